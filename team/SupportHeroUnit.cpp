/*
 * Paints one carousel card from a candidate, sets it in the row by its x, and turns it over.
 * SetData stores the candidate and fills in its pictures and texts, or leaves a blank face.
 * CoverUnit puts the back forward at once, and FlopUnit then starts the Flop routine, which brings
 * the card round to its face. _Playing stays raised during that turn, and the owning row polls it
 * through Playing() to learn when the cards are done.
 */
#include "team/SupportHeroUnit.h"

#include <cmath>
#include <string>

#include "app/GData.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "heroes/HeroExtensions.h"

using namespace Velmo::Engine;

namespace {

const char* RelationSprite(SupportInfo::RelationType relation) {
    switch (relation) {
    case SupportInfo::RelationType::System: return "Relation_System";
    case SupportInfo::RelationType::Stranger: return "Relation_Stranger";
    case SupportInfo::RelationType::Friend: return "Relation_Friend";
    case SupportInfo::RelationType::Guild: return "Relation_Guild";
    }
    return nullptr;
}

// Returns a text id for GetString, or 0 for a value outside the enum, in which case SetData leaves
// the label as it was.
uint32_t RelationText(SupportInfo::RelationType relation) {
    switch (relation) {
    case SupportInfo::RelationType::System: return 251;
    case SupportInfo::RelationType::Stranger: return 252;
    case SupportInfo::RelationType::Friend: return 250;
    case SupportInfo::RelationType::Guild: return 5769;
    }
    return 0;
}

void Show(const Ref<SceneObject>& part, bool show) {
    if (part) part->setActive(show);
}

void Show(const Ref<Image>& part, bool show) {
    if (part) part->sceneObject().setActive(show);
}

}  // namespace

float SupportHeroUnit::PositionX() const { return sceneObject().transform().localPosition().x; }

// Depth follows the distance from the centre, so both sides mirror each other: with spacings of
// 250, -20 and 180, x = -500 and x = 500 both give y = -40 and z = 360. A zero xSpace is kept out
// of the division.
void SupportHeroUnit::SetPositionX(float x, float ySpace, float zSpace, float xSpace) {
    const float distance = std::fabs(x);
    const float y = xSpace != 0.0f ? distance * ySpace / xSpace : distance * ySpace;
    const float z = xSpace != 0.0f ? distance * zSpace / xSpace : distance * zSpace;
    sceneObject().transform().setLocalPosition({x, y, z});
}

void SupportHeroUnit::SetData(int32_t index, SupportInfoPtr info) {
    Index = index;
    Info = std::move(info);
    if (!Info) {
        // The index passed in is dropped here, because the row reads -1 as a blank card.
        Index = -1;
        Show(RankBackground, false);
        Show(NoneBakground, true);
        return;
    }
    Show(RankBackground, true);
    Show(NoneBakground, false);
    if (Info->Hero) {
        if (const auto* row = Info->Hero->HeroXml) {
            if (HeroPic) {
                Show(HeroPic, static_cast<bool>(HeroAtlas));
                if (HeroAtlas) {
                    HeroPic->sprite = HeroAtlas->getSprite(std::to_string(row->BaseGroupID));
                    HeroPic->setNativeSize();
                }
            }
            HeroExtensions::SetRankPic(row->Rank, HeroRank.get(), RankAtlas, "{0}");
            HeroExtensions::SetRankPic(row->Rank, RankBackground.get(), SupportHeroUnitAtlas, "{0}");
            HeroExtensions::SetElement(row->Element, HeroElement.get(), ElementAtlas, "{0}");
        }
        // A hero's name is data, shown as it is.
        if (HeroName) HeroName->setText(Info->Hero->Name());
        if (HeroLevel) HeroLevel->setText("Lv" + std::to_string(Info->Hero->Level()));
    }
    if (const char* sprite = RelationSprite(Info->Relation); sprite && Relation && SupportHeroUnitAtlas)
        Relation->sprite = SupportHeroUnitAtlas->getSprite(sprite);
    if (const uint32_t text = RelationText(Info->Relation); text && RelationWord)
        RelationWord->setText(GameCore::GameSettingContextExtensions::GetString(GData::Settings(), text));
}

// The frame's active flag is itself the selection state that IsSelect reads. SelectAction fires on
// each call with `on` set, even if the card was already selected.
void SupportHeroUnit::Select(bool on) {
    Show(SelectFrame, on);
    if (on && SelectAction) SelectAction(Info);
}

void SupportHeroUnit::CoverUnit() {
    sceneObject().transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    Show(HidePart, false);
    Show(CoverBackground, true);
}

float SupportHeroUnit::FlipAngle(float elapsed) {
    if (elapsed <= 0.0f) return 180.0f;
    if (elapsed >= 2 * FlipHalfSecs) return 0.0f;
    // With halves of 0.15 s, 0.075 s gives 135 degrees here and 0.225 s gives 45 on the next line.
    if (elapsed < FlipHalfSecs) return 180.0f - 90.0f * (elapsed / FlipHalfSecs);
    return 90.0f - 90.0f * ((elapsed - FlipHalfSecs) / FlipHalfSecs);
}

void SupportHeroUnit::FlopUnit() {
    // An inactive card must not raise _Playing, or the row would wait for a turn that is not
    // running.
    if (Playing() || !sceneObject().activeInHierarchy()) return;
    _Playing = true;
    startRoutine(Flop());
}

void SupportHeroUnit::onDisable() {
    if (!_Playing) return;
    sceneObject().transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    Show(HidePart, true);
    Show(CoverBackground, false);
    _Playing = false;
}

Routine SupportHeroUnit::Flop() {
    Transform& transform = sceneObject().transform();
    const double start = scene()->time().time;
    float elapsed = 0.0f;
    while (elapsed < FlipHalfSecs) {
        transform.setLocalEulerAngles({0.0f, FlipAngle(elapsed), 0.0f});
        co_await NextFrame{};
        elapsed = static_cast<float>(scene()->time().time - start);
    }
    // Edge-on at 90 degrees, the swap from back to face is not seen. The angle is set outright
    // because the last frame may have run past the half.
    transform.setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    Show(HidePart, true);
    Show(CoverBackground, false);
    while (elapsed < 2 * FlipHalfSecs) {
        transform.setLocalEulerAngles({0.0f, FlipAngle(elapsed), 0.0f});
        co_await NextFrame{};
        elapsed = static_cast<float>(scene()->time().time - start);
    }
    transform.setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    _Playing = false;
}
