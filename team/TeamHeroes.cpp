/*
 * Builds battle heroes from hero records and turns table rows into the costs, texts, emblems and
 * pictures that team screens show. Build, HasRow and Cost all go through Row, so they give their
 * empty answer when the hero, the hero table or the row is missing. Settings and managers are
 * looked up in GData when a call needs them. The Cells half drives a card's two blocks: RestBlocks
 * sets a view at once, while SwitchBlocks first puts the old view in place and then plays tweens
 * to the new one.
 */
#include "team/TeamHeroes.h"

#include <cmath>
#include <exception>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "core/Loggers/Logger.h"
#include "engine/UI/Canvas.h"
#include "equipment/ItemManager.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/VoiceSetting.h"
#include "app/Sound/SoundManager.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "heroes/HeroExtensions.h"
#include "ui/Atlases/Atlases.h"

namespace TeamHeroes {

using GameCore::GameSettingContextExtensions;

namespace {

constexpr uint32_t PlusText = 3154;
constexpr uint32_t MinusText = 3155;

// Null for a null hero, for a hero table that is not loaded and for an id without a row, so
// callers need one test for all three.
const GameCore::HeroSystem::HeroSetting* Row(const HeroPtr& hero) {
    const auto& settings = GData::Settings();
    return hero && settings.Hero ? settings.Hero->Find(hero->HeroId) : nullptr;
}

}  // namespace

BattleHeroPtr Build(const HeroPtr& hero, NowBattleStyle style) {
    // A row also proves that hero is not null, which the uses of hero->UniqueId below rely on.
    if (!Row(hero)) return nullptr;
    std::vector<GameCore::BattleSystem::Model::StageDataPtr> stages;
    using GameCore::StageSystem::StageBase::ICharacterStageManagerBase;
    // The cast gives null when the store is absent or of another type; the hero is then built with
    // an empty stage list instead of failing.
    if (auto* store = dynamic_cast<ICharacterStageManagerBase*>(GData::Find(StoreSlot::StageManager)))
        for (const auto& stage : store->Datas()) stages.push_back(stage);
    auto battle = std::make_shared<GameCore::BattleSystem::Model::BattleHero>(GData::Settings(), hero, stages, style);
    // Without an item manager the two Initialize calls are skipped and the hero is returned
    // without its worn items.
    if (GData::IsInstalled(StoreSlot::ItemManager)) {
        const ItemManager& items = GData::Get<ItemManager>();
        std::vector<GameCore::ItemSystem::ItemBase::ItemPtr> badges, crystals;
        for (const auto& item : items.GetHeroEquipBadge(hero->UniqueId)) badges.push_back(item);
        for (const auto& item : items.GetHeroEquipCrystal(hero->UniqueId)) crystals.push_back(item);
        battle->InitializeBadge(badges);
        battle->InitializeCrystal(crystals);
    }
    return battle;
}

bool HasRow(const HeroPtr& hero) { return Row(hero) != nullptr; }

// Walks from the hero's row through its SubGroupID to the book, then by the book's Id to the voice
// list. Any missing step ends in silence.
void PlayEditTeamVoice(const HeroPtr& hero) {
    if (!hero) return;
    const auto& settings = GData::Settings();
    const auto* heroRow = settings.Hero ? settings.Hero->Find(hero->HeroId) : nullptr;
    const auto* book = heroRow && settings.HeroBook ? settings.HeroBook->Find(heroRow->SubGroupID) : nullptr;
    const auto* voices = book && settings.Voice ? settings.Voice->Find(book->Id) : nullptr;
    if (!voices) return;
    for (const auto& voice : *voices) {
        if (!voice || voice->Use != GameCore::HeroSystem::VoiceUse::Edit_Team) continue;
        const std::string file = Velmo::StrOrEmpty(voice->FileName);
        if (!file.empty() && GData::Sound)
            GData::Sound->PlayVoice(file, GData::AssetBundlePath + SoundManager::VOICE_PATH, false);
        // The first Edit_Team entry decides: the search ends here even when its file name is empty
        // or there is no sound manager.
        return;
    }
}

int32_t Cost(const HeroPtr& hero) {
    const auto* row = Row(hero);
    return row ? row->Cost : 0;
}

std::optional<int32_t> CostLimit() {
    const auto& settings = GData::Settings();
    const int32_t level = GData::Character().Level();
    // The level is tested before the cast because -1 would turn into 4294967295 as an unsigned
    // key.
    const GameCore::ExpSetting* row =
        settings.Exp && level >= 0 ? settings.Exp->Find(static_cast<uint32_t>(level)) : nullptr;
    if (!row) return std::nullopt;
    return row->PartyCostLimit;
}

std::vector<std::string> StyleSprites() {
    // All plain words come first, then the same words with "_Dark". Both forms must be in the
    // atlas, since SetStylePics asks for one of each.
    std::vector<std::string> names = Atlases::StyleWords("{0}");
    for (std::string& dark : Atlases::StyleWords("{0}_Dark")) names.push_back(std::move(dark));
    return names;
}

std::shared_ptr<Velmo::Engine::SpriteAtlas> StyleAtlas() {
    return Atlases::Named("HeroStyleAtlas", StyleSprites(), {64.0f, 64.0f});
}

void SetStylePics(const GameCore::BattleSystem::Model::BattleHero& hero, bool styleAShown, Velmo::Engine::Image* styleA,
                  Velmo::Engine::Image* styleB, const std::shared_ptr<Velmo::Engine::SpriteAtlas>& atlas) {
    // The two name patterns are crossed, so one emblem is always plain and the other dark. With
    // styleAShown false, A takes "{0}_Dark" and B takes "{0}".
    HeroExtensions::SetStylePic(hero.StyleA(), styleA, atlas, styleAShown ? "{0}" : "{0}_Dark");
    HeroExtensions::SetStylePic(hero.StyleB(), styleB, atlas, styleAShown ? "{0}_Dark" : "{0}");
}

Percent PercentOf(float value) {
    const float scaled = value * 100.0f;
    // The sign comes from the value and the number from its size, so the fraction is cut towards
    // zero on both sides: -0.125 gives 3155 and 12, not 13. Zero counts as plus.
    return {value >= 0.0f ? PlusText : MinusText, static_cast<int64_t>(std::floor(std::fabs(scaled)))};
}

std::string PercentText(uint32_t formatText, float value) {
    const auto& settings = GData::Settings();
    const Percent p = PercentOf(value);
    return GameSettingContextExtensions::Format(settings, formatText,
                                                GameSettingContextExtensions::GetString(settings, p.SignText), p.Whole);
}

}  // namespace TeamHeroes

namespace TeamHeroes::Cells {

using namespace Velmo::Engine;

namespace {

void SetAlpha(const Ref<SceneObject>& part, float alpha) {
    if (!part) return;
    if (auto* group = part->getComponent<CanvasGroup>()) group->setAlpha(alpha);
}
void Place(const Ref<SceneObject>& part, float y) {
    if (part) part->transform().setLocalPosition({0.0f, y, 0.0f});
}
void Scale(const Ref<SceneObject>& part, Vector3 scale) {
    if (part) part->transform().setLocalScale(scale);
}
template <class Tween, class V>
void Play(const Ref<Tween>& tween, V from, V to, float duration) {
    if (!tween) return;
    // The ends and times are set before the reset and the start, so both work with this run's
    // values and not those of the last switch.
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->delay = 0.0f;
    tween->ResetToBeginning(true);
    tween->PlayForward();
}
Vector3 At(float y) { return {0.0f, y, 0.0f}; }

}  // namespace

// The path is copied into the routine, but `into` stays a reference across the waits, so its
// target must outlive the load. It is cleared first, so a failed load leaves no old picture
// behind.
Routine LoadPicture(std::string path, SpritePtr& into) {
    into = nullptr;
    PictureLoad load;
    try {
        load = PictureLoader ? PictureLoader(path) : nullptr;
    } catch (const std::exception& e) {
        // A picture that cannot be asked for is left out like one that is missing.
        Velmo::Loggers::Logger::Instance().Warning("TeamHeroes: {0}: {1}", path, e.what());
    }
    // Covers an unset loader, one that threw and one that returned nothing; `into` stays null in
    // each case.
    if (!load) co_return;
    while (!load->isDone()) co_await NextFrame{};
    into = load->GetAsset();
}

// With CardLayout the detail view puts Detail at -50 and Compact at -280; the compact view puts
// Compact at -105 and Detail at -395, scaled to 0.85. The compact block's scale is not touched.
void RestBlocks(const Blocks& blocks, bool detail, const BlockLayout& layout) {
    SetAlpha(blocks.Detail, detail ? 1.0f : 0.0f);
    SetAlpha(blocks.Compact, detail ? 0.0f : 1.0f);
    Place(blocks.Detail, detail ? layout.DetailShownY : layout.DetailHiddenY);
    Place(blocks.Compact, detail ? layout.CompactHiddenY : layout.CompactShownY);
    Scale(blocks.Detail, detail ? Vector3::one() : layout.DetailHiddenScale);
}

Routine SwitchBlocks(Blocks blocks, bool toDetail, BlockLayout layout) {
    Show(blocks.Compact, true);
    Show(blocks.Detail, true);
    // Starts from the view being left, so a switch that follows an interrupted one does not begin
    // from half-faded blocks.
    RestBlocks(blocks, !toDetail, layout);
    Scale(blocks.Compact, Vector3::one());
    if (toDetail) {
        Play(blocks.CompactA, 1.0f, 0.0f, 0.15f);
        Play(blocks.CompactP, At(layout.CompactShownY), At(layout.CompactHiddenY), 0.15f);
        // The detail block starts 0.05 s before the compact one has finished its 0.15 s, so the
        // two overlap. The routine ends after 0.4 s, when the detail tweens are due to end.
        co_await WaitForSeconds{0.1f};
        Play(blocks.DetailA, 0.0f, 1.0f, 0.3f);
        Play(blocks.DetailP, At(layout.DetailHiddenY), At(layout.DetailShownY), 0.3f);
        Play(blocks.DetailS, layout.DetailHiddenScale, Vector3::one(), 0.3f);
        co_await WaitForSeconds{0.3f};
    } else {
        Play(blocks.DetailA, 1.0f, 0.0f, 0.3f);
        Play(blocks.DetailP, At(layout.DetailShownY), At(layout.DetailHiddenY), 0.3f);
        Play(blocks.DetailS, Vector3::one(), layout.DetailHiddenScale, 0.3f);
        co_await WaitForSeconds{0.2f};
        Play(blocks.CompactA, 0.0f, 1.0f, 0.2f);
        Play(blocks.CompactP, At(layout.CompactHiddenY), At(layout.CompactShownY), 0.2f);
        // The compact tweens start at 0.2 s and last 0.2 s, so the routine, ending at 0.65 s,
        // outlasts the motion by about 0.25 s.
        co_await WaitForSeconds{0.45f};
    }
}

}  // namespace TeamHeroes::Cells

namespace TeamHeroes {

// Sets every look of the swap at once, so calling it again after a mode change leaves nothing of
// the other colour in these states. A null button is ignored.
void SetSwitchLook(Velmo::Engine::Button* button, bool on, const SwitchSprites& orange, const SwitchSprites& blue) {
    if (!button) return;
    const SwitchSprites& look = on ? orange : blue;
    button->transition = Velmo::Engine::Button::Transition::SpriteSwap;
    if (button->targetGraphic) button->targetGraphic->sprite = look[0];
    button->spriteState.disabled = look[0];
    button->spriteState.highlighted = look[1];
    button->spriteState.pressed = look[1];
}

}  // namespace TeamHeroes
