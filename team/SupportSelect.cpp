/*
 * Runs the support page and builds its object tree. Open restores the saved element, hands the
 * candidates to the card list and plays the slide-ins; the list then reports its selection back
 * through UpdateSelectInfo, which fills the details and the badge of the shown style. Going on
 * runs a fade routine that hides the page and passes the chosen support to SelectSupportAction.
 * Lock and the list's CanAction guard the element, enter and back clicks, so a selection can't
 * change under a running fade.
 */
#include "team/SupportSelect.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "battle/BattleProtocolHandle.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/BadgeInfoWnd.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "heroes/HeroExtensions.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/Request.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;

namespace {

// A value outside the four cases gives an empty name, which UpdateSelectInfo takes as the sign to
// hide the mark.
std::string RelationSprite(SupportInfo::RelationType relation) {
    switch (relation) {
    case SupportInfo::RelationType::System: return "Support_Type_System";
    case SupportInfo::RelationType::Stranger: return "Support_Type_Stranger";
    case SupportInfo::RelationType::Friend: return "Support_Type_Friend";
    case SupportInfo::RelationType::Guild: return "Support_Type_Guild";
    }
    return {};
}

// Used both to name the atlas pictures and to look them up, so the two must go on sharing it.
constexpr const char* StyleFormat = "Style_{0}";

std::string BadgeLine(const std::string& name) {
    return GameSettingContextExtensions::Format(GData::Settings(), SupportSelect::BadgeNameText, name);
}

void Show(const Ref<SceneObject>& part, bool show) {
    if (part) part->setActive(show);
}

}  // namespace

// Scene time in seconds, narrowed to float like UpDataTime; 0 while there is no scene.
float SupportSelect::Now() const { return scene() ? static_cast<float>(scene()->time().time) : 0.0f; }

std::vector<SupportInfoPtr> SupportSelect::SupportInfos() const {
    return Info ? Info->GetSupportInfos() : std::vector<SupportInfoPtr>{};
}

void SupportSelect::awake() {
    transform().setLocalScale(Vector3::one());
    // When the event is raised, RefreshSupport reads the candidates from Info again and passes
    // them to the list.
    m_Events.Listen(BattleProtocolHandle::GetSupportAction, *this, &SupportSelect::RefreshSupport);
}

// The escape entry is held while the page is enabled and goes through ClickBack, so it obeys the
// same Lock and CanAction checks as the button.
void SupportSelect::onEnable() { m_Escape.Push(Kit::Bound(*this, &SupportSelect::ClickBack)); }

void SupportSelect::onDisable() { m_Escape.Remove(); }

// The list gets its element and its callback before it is opened, so a selection reported during
// its Open already reaches UpdateSelectInfo.
void SupportSelect::Open() {
    sceneObject().setActive(true);
    if (Info) {
        SupportElement = PlayerPrefsManager::StageSupportElement();
        // The stored element is used as a ball index and may not fit: with seven balls, 0 to 6
        // move the marker, while -1 or 7 leave it where it was. The value still goes to the list.
        if (SupportElement >= 0 && SupportElement < static_cast<int32_t>(SupportElementBalls.size()) && SelectElement &&
            SupportElementBalls[static_cast<size_t>(SupportElement)])
            SelectElement->transform().setLocalPosition(
                SupportElementBalls[static_cast<size_t>(SupportElement)]->transform().localPosition());
        if (SupportListObj) {
            SupportListObj->SupportElement = SupportElement;
            SupportListObj->SelectSupportAction = Kit::Bound(*this, &SupportSelect::UpdateSelectInfo);
        }
        const SallyData data = Info->GetSallyData();
        // The index is the element number: with Elements holding 1 and 4, icons 1 and 4 are shown
        // and the others hidden.
        for (size_t i = 0; i < MonsterElements.size(); ++i)
            Show(MonsterElements[i],
                 std::find(data.Elements.begin(), data.Elements.end(), static_cast<int32_t>(i)) != data.Elements.end());
    }
    if (SupportListObj) SupportListObj->Open(SupportInfos());
    PlaySlideIns();
}

// The builder leaves both tweens disabled, so the slides run when started here, from Open and from
// TeamSelectBack.
void SupportSelect::PlaySlideIns() {
    if (TitleTweenPosition) TitleTweenPosition->ResetToPlay(true);
    if (DownPartTweenPosition) DownPartTweenPosition->ResetToPlay(true);
}

// Called by the list with the selected candidate. Null means there is none: the fields go to
// dashes, the pictures are hidden and SelectBadge is dropped, so a click on the badge line opens
// nothing.
void SupportSelect::UpdateSelectInfo(const SupportInfoPtr& info) {
    SelectSupport = info;
    if (!info) {
        if (Relation) Relation->sceneObject().setActive(false);
        for (const auto* label : {&SupportName, &HPValue, &ATKValue})
            if (*label) (*label)->setText("--");
        if (BadgeName) BadgeName->setText(BadgeLine("-"));
        if (StyleA) StyleA->sceneObject().setActive(false);
        if (StyleB) StyleB->sceneObject().setActive(false);
        SelectBadge = nullptr;
        Show(Magnifier, false);
        return;
    }
    if (Relation) {
        const std::string sprite = RelationSprite(info->Relation);
        // Hidden when the relation has no picture, so the mark of the previous candidate doesn't
        // stay on screen.
        Relation->sceneObject().setActive(!sprite.empty());
        if (!sprite.empty() && SupportSelectAtlas) {
            Relation->sprite = SupportSelectAtlas->getSprite(sprite);
            Relation->setNativeSize();
        }
    }
    if (SupportName) SupportName->setText(info->Name);
    if (HPValue) HPValue->setText(std::to_string(info->HP()));
    if (ATKValue) ATKValue->setText(std::to_string(info->ATK()));
    auto style = [this](const Ref<Image>& pic, const GameCore::BattleSystem::BattleStyleSetting* row) {
        if (!pic) return;
        // An emblem needs both a style row and a word for its style; a candidate without a second
        // style just loses that picture.
        pic->sceneObject().setActive(row != nullptr && !HeroExtensions::StyleWord(row->Style).empty());
        HeroExtensions::SetStylePic(row, pic.get(), SupportSelectAtlas, StyleFormat);
    };
    style(StyleA, info->StyleA());
    style(StyleB, info->StyleB());
    // Comes after SelectSupport is set, because the badge is looked up in that candidate.
    UpdateStyleSelect();
}

// Resets the badge line, SelectBadge and the magnifier before searching, so each early return
// below leaves the page showing no badge instead of the one from the previous style or candidate.
void SupportSelect::UpdateStyleSelect() {
    if (SelectStyles.size() > 0) Show(SelectStyles[0], IsStyleA);
    if (SelectStyles.size() > 1) Show(SelectStyles[1], !IsStyleA);
    if (BadgeName) BadgeName->setText(BadgeLine("-"));
    SelectBadge = nullptr;
    Show(Magnifier, false);
    if (!SelectSupport || !SelectSupport->SupportHeroInfo) return;
    // Style A takes the badge at EquipPosition 0 and style B the one at 5. The first badge at that
    // position wins, and null entries are skipped.
    const int32_t position = IsStyleA ? 0 : 5;
    for (const auto& badge : SelectSupport->SupportHeroInfo->SupportBadges.Items()) {
        if (!badge || badge->EquipPosition != position) continue;
        SelectBadge = badge;
        break;
    }
    const auto& settings = GData::Settings();
    const auto* row = SelectBadge && settings.Item ? settings.Item->Find(SelectBadge->ItemId) : nullptr;
    // The magnifier and the name need the item's settings row; without it the line keeps its dash.
    if (!row) return;
    Show(Magnifier, true);
    if (BadgeName) BadgeName->setText(BadgeLine(Velmo::StrOrEmpty(row->Name)));
}

void SupportSelect::ClickStyle(bool isStyleA) {
    // Kept apart from the selected support, so the next candidate is shown with the same style
    // side.
    IsStyleA = isStyleA;
    UpdateStyleSelect();
}

void SupportSelect::ClickBadgeName() {
    if (SelectBadge) BadgeInfoWnd::Open(SelectBadge);
}

void SupportSelect::ClickElement(int32_t element) {
    // A click on the current element is ignored, which spares the list a needless new filtering.
    if (!SupportListObj || !SupportListObj->CanAction() || element == SupportElement || Lock) return;
    // Stored at once, so the next Open starts on this element.
    PlayerPrefsManager::SetStageSupportElement(element);
    SupportElement = element;
    SupportListObj->SelectSupportElement(element);
}

// Moves just the marker; the filter is ClickElement's work. Both refuse while the list is busy or
// the page is locked, which keeps marker and filter together.
void SupportSelect::CliclElementSetSelect(int32_t ball) {
    if ((SupportListObj && !SupportListObj->CanAction()) || Lock) return;
    if (ball < 0 || ball >= static_cast<int32_t>(SupportElementBalls.size()) || !SelectElement) return;
    if (const auto& target = SupportElementBalls[static_cast<size_t>(ball)])
        SelectElement->transform().setLocalPosition(target->transform().localPosition());
}

void SupportSelect::ClickRefreshSupport() {
    if (!Info) return;
    // After a request at 100 seconds, a click at 115 gives 15 and shows the alert, while one at
    // 130 gives 30 and is let through.
    if (Now() - UpDataTime < RefreshSecs) {
        AlertWnd::Create(RefreshTooSoonText, 0);
        return;
    }
    Kit::Request::Post(std::make_shared<GameCore::BattleSystem::Protocols::C2M_GetSupport>());
    // Counted from the sending, not from the answer, so a slow reply doesn't lengthen the wait.
    UpDataTime = Now();
}

void SupportSelect::RefreshSupport() {
    if (SupportListObj) SupportListObj->RefreshSupport(SupportInfos());
}

void SupportSelect::ClickEnter() {
    // Lock, set by the routine, turns away further clicks while the fade runs. A candidate without
    // a hero can't be taken along.
    if (!SelectSupport || !SelectSupport->Hero || Lock) return;
    if (SupportListObj && !SupportListObj->CanAction()) return;
    startRoutine(EnterToSelectTeam());
}

// Fades page and list together, rewinds both fades, hides the page and only then calls the action.
Routine SupportSelect::EnterToSelectTeam() {
    Lock = true;
    if (AllTweenAlpha) AllTweenAlpha->ResetToPlay(true);
    if (SupportListObj) SupportListObj->AlphaResetToPlay(true);
    // Looks once a frame until neither tween is enabled; a missing tween counts as finished.
    while ((AllTweenAlpha && AllTweenAlpha->enabled()) || (SupportListObj && SupportListObj->TweenAlphaEnabled()))
        co_await NextFrame{};
    // The action may hide this page, which ends the routine: everything it needs is done first.
    const SupportInfoPtr chosen = SelectSupport;
    // Rewinds the fades to their opaque start, otherwise the page and the list would still be
    // transparent when shown again.
    if (AllTweenAlpha) AllTweenAlpha->ResetToBeginning(true);
    if (SupportListObj) {
        SupportListObj->sceneObject().setActive(false);
        SupportListObj->AlphaResetToBeginning(true);
    }
    // Released before the page is hidden, since hiding may end the routine and a Lock left on
    // would block the enter, back and element clicks.
    Lock = false;
    // The copy keeps the callable alive even if the call replaces the member.
    auto action = SelectSupportAction;
    // Hidden before the call, so an action that brings the page back isn't undone afterwards.
    sceneObject().setActive(false);
    if (action) action(chosen);
}

// The return from the next step. Unlike Open it reads neither Info nor the stored element again,
// and the list is opened without new candidates.
void SupportSelect::TeamSelectBack() {
    sceneObject().setActive(true);
    if (SupportListObj) SupportListObj->Open();
    PlaySlideIns();
}

void SupportSelect::ClickBack() {
    // Without a BackAction the click does nothing; the page doesn't hide itself, that is left to
    // the owner.
    if (!BackAction || Lock || (SupportListObj && !SupportListObj->CanAction())) return;
    BackAction();
}

void SupportSelect::Hide() {
    sceneObject().setActive(false);
    if (SupportListObj) SupportListObj->sceneObject().setActive(false);
}

namespace {

constexpr float SlideSeconds = 0.3f;
constexpr float FadeSeconds = 0.3f;

// The tween ends at zero, so from is the offset from the resting place: 160 starts the part above
// it and -240 below. It stays disabled until PlaySlideIns.
void SlideIn(Velmo::UI::TweenPosition& tween, Vector3 from) {
    tween.from = from;
    tween.to = Vector3::zero();
    tween.duration = SlideSeconds;
    tween.method = Velmo::UI::UITweener::Method::EaseOut;
    tween.setEnabled(false);
}

// Goes from opaque to transparent and stays disabled until EnterToSelectTeam starts it.
void Fade(Velmo::UI::TweenAlpha& tween) {
    tween.from = 1.0f;
    tween.to = 0.0f;
    tween.duration = FadeSeconds;
    tween.setEnabled(false);
}

}  // namespace

// Creates the page's objects under root and ties them to the window's fields and click methods.
// The paths are relative to root, and the order of the append calls fixes the indexes that the
// methods rely on.
void BuildSupportSelect(SceneObject& root) {
    WindowBuilder<SupportSelect> b(root);
    std::vector<std::string> pictures = Atlases::StyleWords(StyleFormat);
    // The names come from the same function as the later lookup, so a new relation has to be added
    // both there and in this list.
    for (const auto relation : {SupportInfo::RelationType::System, SupportInfo::RelationType::Stranger,
                                SupportInfo::RelationType::Friend, SupportInfo::RelationType::Guild})
        pictures.push_back(RelationSprite(relation));
    b.window().SupportSelectAtlas = Atlases::Named("SupportSelectAtlas", std::move(pictures));
    SupportList& list = b.add<SupportList>("SupportList");
    b.bind(&SupportSelect::SupportListObj, list);
    WindowBuilder<SupportSelect>::bind(list, &SupportList::MainCamera, b.add<Camera>("SupportList/Camera"));
    // The card's own sprites: the owner's relation marks and the rank backgrounds.
    std::vector<std::string> unitSprites{"Relation_System", "Relation_Stranger", "Relation_Friend", "Relation_Guild"};
    for (std::string& rank : Atlases::RankWords()) unitSprites.push_back(std::move(rank));
    list.SupportHeroUnitAtlas = Atlases::Named("SupportHeroUnitAtlas", std::move(unitSprites));
    list.RankAtlas = Atlases::Named("HeroRankAtlas", Atlases::RankWords());
    list.ElementAtlas = Atlases::Named("HeroElementAtlas", Atlases::ElementWords());
    list.HeroAtlas = Atlases::FromTables("HeroGroupAtlas", Atlases::Columns::HeroBaseGroups);
    // The carousel fades out with the page when a support is chosen.
    b.add<CanvasGroup>("SupportList");
    Velmo::UI::TweenAlpha& listFade = b.add<Velmo::UI::TweenAlpha>("SupportList");
    WindowBuilder<SupportSelect>::bind(list, &SupportList::ListTweenAlpha, listFade);
    Fade(listFade);
    b.object("Elements/SelectElement", &SupportSelect::SelectElement);
    // The loop index serves as picture number, ball index and element number, so the balls must be
    // appended in this order.
    for (int32_t i = 0; i <= 6; ++i) {
        b.image("Elements/Ball" + std::to_string(i), nullptr, "support_element_" + std::to_string(i));
        Button& ball = b.button("Elements/Ball" + std::to_string(i), nullptr);
        // A row of seven balls centred in the element strip, each the size of a fingertip.
        ball.transform().setSize({80.0f, 80.0f});
        // Ball 0 lies at -300, ball 3 at 0 and ball 6 at 300; at a width of 80 that leaves a gap
        // of 20 between neighbours.
        ball.transform().setLocalPosition({static_cast<float>(i - 3) * 100.0f, 0, 0});
        // The marker moves first, while the list can still act; after ClickElement has handed over
        // the element, CanAction may refuse. The index is captured by value because the handler
        // outlives the loop.
        ball.onClick.bind(b.window(), [i](SupportSelect& w) {
            w.CliclElementSetSelect(i);
            w.ClickElement(i);
        });
        b.append(&SupportSelect::SupportElementBalls, ball.sceneObject());
    }
    for (int32_t i = 0; i <= 6; ++i)
        b.append(&SupportSelect::MonsterElements, b.object("MonsterElements/Element" + std::to_string(i)));
    // Display only: with raycastTarget off, the picture takes no clicks from what lies beneath.
    b.image("Info/Relation", &SupportSelect::Relation).raycastTarget = false;
    b.label("Info/SupportName", &SupportSelect::SupportName);
    b.label("Info/HPValue", &SupportSelect::HPValue);
    b.label("Info/ATKValue", &SupportSelect::ATKValue);
    b.image("Info/StyleA", &SupportSelect::StyleA).raycastTarget = false;
    b.image("Info/StyleB", &SupportSelect::StyleB).raycastTarget = false;
    b.image("Info/StyleABtn", nullptr, "support_style_a");
    Button& styleA = b.button("Info/StyleABtn", nullptr);
    styleA.onClick.bind(b.window(), [](SupportSelect& w) { w.ClickStyle(true); });
    b.image("Info/StyleBBtn", nullptr, "support_style_b");
    Button& styleB = b.button("Info/StyleBBtn", nullptr);
    styleB.onClick.bind(b.window(), [](SupportSelect& w) { w.ClickStyle(false); });
    // Frame A must be appended before frame B, as UpdateStyleSelect takes index 0 for style A and
    // 1 for style B.
    b.append(&SupportSelect::SelectStyles, b.object("Info/StyleABtn/Frame"));
    b.append(&SupportSelect::SelectStyles, b.object("Info/StyleBBtn/Frame"));
    b.image("Info/BadgeName", nullptr, "support_badge_bg");
    b.button("Info/BadgeName", &SupportSelect::ClickBadgeName);
    b.bind(&SupportSelect::BadgeName, b.add<Label>("Info/BadgeName/Text"));
    // Starts hidden; UpdateStyleSelect shows it once a badge with a settings row is found.
    b.object("Info/BadgeName/Magnifier", &SupportSelect::Magnifier).setActive(false);
    b.image("RefreshBtn", nullptr, "support_refresh_btn");
    b.button("RefreshBtn", &SupportSelect::ClickRefreshSupport);
    b.image("EnterBtn", nullptr, "support_enter_btn");
    b.button("EnterBtn", &SupportSelect::ClickEnter);
    b.image("BackBtn", nullptr, "BackBtn");
    b.button("BackBtn", &SupportSelect::ClickBack);
    // The element row slides down and the support's details slide up as the page comes on.
    SlideIn(b.add<Velmo::UI::TweenPosition>("Elements", &SupportSelect::TitleTweenPosition), {0.0f, 160.0f, 0.0f});
    SlideIn(b.add<Velmo::UI::TweenPosition>("Info", &SupportSelect::DownPartTweenPosition), {0.0f, -240.0f, 0.0f});
    b.add<CanvasGroup>("");
    Fade(b.add<Velmo::UI::TweenAlpha>("", &SupportSelect::AllTweenAlpha));
    // The page is left inactive until Open shows it.
    root.setActive(false);
}

namespace {
// Constructed at static initialization, which ties the builder to Path without a direct call to
// BuildSupportSelect.
const AssetRegistration g_Registration(SupportSelect::Path, BuildSupportSelect);
}  // namespace
