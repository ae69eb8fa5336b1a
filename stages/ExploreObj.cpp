/*
 * Runs one destination card: it fills the card from a settings row, opens and shuts its detail
 * panel, collects heroes and sends the start request. SetData must come first, since it stores the
 * row, team and rest position the later steps read. ClickObj decides what a tap means and reports
 * it through the card's actions, while separate methods play the panel and card movements. Picked
 * heroes return through SelectHeroBack into SelectHeros, which feeds the success chance, the
 * button's look and the request. ClickDelay blocks repeated starts between the tap and its
 * outcome.
 */
#include "stages/ExploreObj.h"

#include <string>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "stages/ConfirmHeroWnd.h"
#include "stages/ExploreExtensions.h"
#include "stages/ExploreItem.h"
#include "stages/ExploreManager.h"
#include "stages/SelectExploreHeroWnd.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;
using GameCore::ExploreSystem::Condition;
using Velmo::UI::TweenAlpha;
using Velmo::UI::TweenPosition;
using Velmo::UI::TweenScale;

namespace {

// Slots stand 200 apart. A larger Slots needs more entries here, or the added slots get 0 and land
// at x 0.
constexpr float SlotX[ExploreObj::Slots] = {-250.0f, -50.0f, 150.0f};
const Vector3 PanelOpen{0.0f, 2.0f, 0.0f};
const Vector3 PanelShut{0.0f, 415.0f, 0.0f};

// A tween that is not bound is skipped, so callers pass their references unchecked. The values are
// written before the restart so that the run uses them.
template <class T, class V>
void Play(T* tween, V from, V to, float duration) {
    if (!tween) return;
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->ResetToPlay(true);
}

// Gives null both for a store that is not there and for one of another type, so each caller has a
// single test to make.
template <class Base>
Base* StoreOf(StoreSlot slot) {
    return dynamic_cast<Base*>(GData::Find(slot));
}

// No store, no record of the stage and a record with zero wins all count as not won.
bool StageWon(uint32_t stageId) {
    auto* stages = StoreOf<GameCore::StageSystem::StageBase::CharacterStageManagerBase>(StoreSlot::StageManager);
    const auto stage = stages ? stages->GetStage(stageId) : nullptr;
    return stage && stage->WinTimes > 0;
}

bool QuestFinished(uint32_t questId) {
    auto* quests = StoreOf<GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase>(StoreSlot::QuestManager);
    const auto quest = quests ? quests->GetQuestData(questId) : nullptr;
    return quest && quest->Step() == GameCore::QuestSystem::Protocols::Structure::QuestData::Status::FINISH;
}

bool OwnsBaseGroup(uint32_t baseGroupId) {
    auto* heros = StoreOf<GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase>(StoreSlot::HeroManager);
    if (!heros) return false;
    for (const auto& hero : heros->GetBaseGroupHeros(baseGroupId))
        if (hero) return true;
    return false;
}

// A condition not listed here holds, so it never locks a card. The parameter means a stage, quest,
// base group or level, depending on the condition.
bool Holds(Condition condition, uint32_t parameter) {
    switch (condition) {
    case Condition::FinishStage: return StageWon(parameter);
    case Condition::FinishQuest: return QuestFinished(parameter);
    case Condition::HaveHero: return OwnsBaseGroup(parameter);
    // Widening the parameter keeps the comparison signed; against a plain uint32_t a negative
    // level would turn into a huge one.
    case Condition::PlayerLevel: return GData::Character().Level() >= static_cast<int64_t>(parameter);
    default: return true;
    }
}

// Card teams count from 0 and record teams from 1, so index 0 looks for Team 1. The store is
// tested first because Get hands back a reference, which cannot stand for a missing store.
ExploreObj::ExplorePtr TeamExplore(int teamIndex) {
    if (!GData::IsInstalled(StoreSlot::ExploreManager)) return nullptr;
    for (const auto& data : GData::Get<ExploreManager>().Datas())
        if (data && data->Team == teamIndex + 1) return data;
    return nullptr;
}

}  // namespace

void ExploreObj::SetData(const GameCore::ExploreSystem::ExploreSetting* row, SceneObject* parent, int team) {
    NowExploreXml = row;
    SelectHeroPart = parent;
    NowTeamTarget = team;
    // Only the height given by the list is kept. MoveObj measures from this point, so the card
    // must already be in its place when SetData runs.
    Position = {0.0f, transform().localPosition().y, 0.0f};
    if (!row) return;
    const auto& settings = GData::Settings();
    if (ExploreName) ExploreName->setText(Velmo::StrOrEmpty(row->Name));
    if (Time) Time->setText(GameSettingContextExtensions::Format(settings, TimeText, row->FinishNeedTime));
    const auto ids = row->ItemIds();
    const auto amounts = row->ItemAmounts();
    const auto probs = row->ItemProbs();
    // The bound covers the icons and the ids only; amounts and probs are read at the same index
    // and must be at least as long as ids.
    for (size_t i = 0; i < GetItems.size() && i < ids.size(); ++i) {
        ExploreItem* icon = GetItems[i].get();
        if (!icon) continue;
        // A tap on an icon counts as a tap on the card, while a long press passes the icon's own
        // item row to the owner.
        icon->ClickAction = Kit::Bound(*this, [](ExploreObj& card, ExploreItem&) { card.ClickObj(); });
        icon->LongPressAction = Kit::Bound(*this, [](ExploreObj& card, ExploreItem& item) {
            if (card.OpenItemInfoAction) card.OpenItemInfoAction(item.ItemXml);
        });
        const bool shown = ids[i] != 0 && amounts[i] != 0;
        icon->sceneObject().setActive(shown);
        if (shown) icon->SetData(ids[i], probs[i]);
    }
    // This result sets the cover at fill time. ClickObj does not read it but tests the conditions
    // again through LockText, so progress made since then counts on the tap.
    OpenGroup = Holds(row->OpenCondition1, row->Parameter1) && Holds(row->OpenCondition2, row->Parameter2);
    if (BlackObj) BlackObj->setActive(!OpenGroup);
    ShowPreview();
}

// Empty slots are squeezed out: {A, null, C} becomes {A, C}. Callers rely on this and dereference
// the entries without a null check.
std::vector<ExploreObj::HeroPtr> ExploreObj::ChosenHeros() const {
    std::vector<HeroPtr> heros;
    for (const auto& hero : SelectHeros)
        if (hero) heros.push_back(hero);
    return heros;
}

void ExploreObj::ShowPreview() {
    const auto heros = ChosenHeros();
    if (BigSuccessProb) BigSuccessProb->setText(std::to_string(ExploreExtensions::BigSuccessProb(heros)));
}

// Changes the look only. With no hero chosen the button is gray but still takes the tap, and
// ClickStartBtn answers with an alert. A locked card is made non-interactable separately.
void ExploreObj::SetStartGray(bool gray) {
    if (StartBtnPic) StartBtnPic->material = gray ? std::make_shared<Material>(GrayShader) : nullptr;
}

// There are three outcomes: false when the settings lack the stage or hero row, true with text
// untouched when the condition holds, and true with text written when it locks. A second failing
// condition overwrites the first one's text, so an unfinished stage plus a low level shows the
// level message.
bool ExploreObj::LockText(Condition condition, uint32_t parameter, std::string& text) const {
    const auto& settings = GData::Settings();
    switch (condition) {
    case Condition::FinishStage: {
        const auto* stage = settings.Stage ? settings.Stage->Find(parameter) : nullptr;
        if (!stage) return false;
        if (!StageWon(parameter))
            text = GameSettingContextExtensions::Format(settings, StageLockText, Velmo::StrOrEmpty(stage->Chapter),
                                                        Velmo::StrOrEmpty(stage->Name));
        return true;
    }
    case Condition::FinishQuest: {
        if (QuestFinished(parameter)) return true;
        // A quest the data lacks still locks; its name is then unknown.
        const auto* quest = settings.Quest ? settings.Quest->Find(parameter) : nullptr;
        text = GameSettingContextExtensions::Format(settings, QuestLockText,
                                                    quest ? Velmo::StrOrEmpty(quest->Name) : std::string());
        return true;
    }
    case Condition::HaveHero: {
        // The same parameter is the key of the book row, which supplies the name, and the base
        // group looked up among the owned heroes.
        const auto* book = settings.HeroBook ? settings.HeroBook->Find(parameter) : nullptr;
        if (!book) return false;
        if (!OwnsBaseGroup(parameter))
            text = GameSettingContextExtensions::Format(settings, HeroLockText, Velmo::StrOrEmpty(book->HeroName));
        return true;
    }
    case Condition::PlayerLevel: {
        const int32_t level = GData::Character().Level();
        if (level < static_cast<int64_t>(parameter))
            text = GameSettingContextExtensions::Format(settings, LevelLockText, static_cast<uint32_t>(level));
        return true;
    }
    default: return true;
    }
}

void ExploreObj::ClickObj() {
    if (IsOpenInfo) {
        if (CloseExploreInfoAction) CloseExploreInfoAction(*this);
        // Cleared here as well as in CloseExploreInfo, so the card counts as shut even when no
        // close action is set.
        IsOpenInfo = false;
        if (BigSuccessProb) BigSuccessProb->setText("0");
        return;
    }
    // A running expedition is looked up before the locks, so its view opens whatever the
    // conditions now say.
    NowExplore = TeamExplore(NowTeamTarget);
    if (NowExplore) {
        IsOpenInfo = true;
        if (OpenExploreingAction) OpenExploreingAction(*this);
        return;
    }
    if (!NowExploreXml) return;
    std::string text;
    // False means the settings row is missing; the tap then ends without an alert.
    if (!LockText(NowExploreXml->OpenCondition1, NowExploreXml->Parameter1, text)) return;
    if (!LockText(NowExploreXml->OpenCondition2, NowExploreXml->Parameter2, text)) return;
    // Any text means a lock. IsOpenInfo stays false on this path, so the next tap tests the
    // conditions afresh instead of closing a panel.
    if (!text.empty()) {
        if (StartBtn) StartBtn->setInteractable(false);
        SetStartGray(true);
        AlertWnd::Create(std::string(), text, std::string());
        return;
    }
    IsOpenInfo = true;
    if (StartBtn) StartBtn->setInteractable(true);
    SetStartGray(false);
    // Slots are created on the first opening and reused afterwards; without the empty check each
    // opening would add another set.
    if (ExploreHeros.empty() && ExploreHeroUnitPrefab && HeroPart) {
        for (int i = 0; i < Slots; ++i) {
            ExploreHeroUnit& slot = scene()->instantiate(*ExploreHeroUnitPrefab, HeroPart.get());
            slot.sceneObject().setName("ExploreHeroUnit" + std::to_string(i));
            slot.transform().setLocalPosition({SlotX[i], 0.0f, 0.0f});
            slot.Target = i;
            slot.ClickAction = Kit::Bound(*this, &ExploreObj::SelectHero);
            slot.sceneObject().setActive(true);
            ExploreHeros.emplace_back(&slot);
        }
    }
    // Each opening starts without heroes, so picks from an earlier one are dropped and the button
    // goes gray again until SelectHeroBack brings new ones.
    SelectHeros = {};
    for (auto& slot : ExploreHeros)
        if (slot) slot->SetData(nullptr);
    SetStartGray(true);
    const auto ids = NowExploreXml->ItemIds();
    const auto amounts = NowExploreXml->ItemAmounts();
    for (size_t i = 0; i < GetItems.size() && i < ids.size(); ++i) {
        ExploreItem* icon = GetItems[i].get();
        if (!icon) continue;
        const bool shown = ids[i] != 0 && amounts[i] != 0;
        icon->sceneObject().setActive(shown);
        if (shown) icon->SetAmount(amounts[i]);
    }
    // No panel animation starts here; the card only reports, and OpenExploreInfo is a separate
    // call.
    if (OpenExploreInfoAction) OpenExploreInfoAction(*this);
}

void ExploreObj::OpenExploreInfo() {
    Routine opening = OpeningPanel();
    startRoutine(std::move(opening));
}

// The shut state is set directly before the tweens start, so leftovers of an earlier run do not
// show. The panel takes 0.2 s, and the button appears at 0.3 s, grows to 1.1 until 0.5 s and
// settles to 1 by about 0.58 s.
Routine ExploreObj::OpeningPanel() {
    if (BigSuccessProb) BigSuccessProb->setText("0");
    if (ExploreInfoTweenP) ExploreInfoTweenP->setValue(PanelShut);
    if (ExploreInfoTweenA) ExploreInfoTweenA->setValue(0.0f);
    if (StartBtnTweenS) StartBtnTweenS->transform().setLocalScale(Vector3::zero());
    Play(ExploreInfoTweenP.get(), PanelShut, PanelOpen, 0.2f);
    Play(ExploreInfoTweenA.get(), 0.0f, 1.0f, 0.2f);
    co_await WaitForSeconds{0.3f};
    if (StartBtn) StartBtn->sceneObject().setActive(true);
    Play(StartBtnTweenS.get(), Vector3::zero(), Vector3{1.1f, 1.1f, 1.0f}, 0.2f);
    co_await WaitForSeconds{0.2f};
    Play(StartBtnTweenS.get(), Vector3{1.1f, 1.1f, 1.0f}, Vector3::one(), 0.08f);
}

// The picks stay in SelectHeros after closing; the next opening through ClickObj empties them.
void ExploreObj::CloseExploreInfo() {
    IsOpenInfo = false;
    // A shut panel's start button takes no touches.
    if (StartBtn) StartBtn->sceneObject().setActive(false);
    Play(ExploreInfoTweenP.get(), PanelOpen, PanelShut, 0.3f);
    Play(ExploreInfoTweenA.get(), 1.0f, 0.0f, 0.3f);
    for (auto& icon : GetItems)
        if (icon) icon->ClearAmount();
}

void ExploreObj::MoveObj(bool isReverse) {
    // Both ends derive from the stored Position, never from where the card is now, so repeated
    // moves do not add up. A card resting at y 0 goes to -PanelHeight, and the reverse run brings
    // it back to 0.
    const Vector3 down = Position - Vector3{0.0f, PanelHeight, 0.0f};
    if (MoveTweenP)
        Play(MoveTweenP.get(), isReverse ? down : Position, isReverse ? Position : down, 0.2f);
    else
        transform().setLocalPosition(isReverse ? Position : down);
}

// The slot's index is ignored: every slot opens the same window with the whole current choice.
// While m_SelectExploreHeroWnd is set no second window is created; the last callback fills it.
void ExploreObj::SelectHero(int) {
    if (!m_SelectExploreHeroWnd && SelectHeroPart) {
        Routine create = SelectExploreHeroWnd::Create(
            *SelectHeroPart, ChosenHeros(), Kit::Bound(*this, &ExploreObj::SelectHeroBack),
            Kit::Bound(*this, [](ExploreObj& card, SelectExploreHeroWnd& wnd) { card.m_SelectExploreHeroWnd = &wnd; }));
        startRoutine(std::move(create));
    }
    SetStartGray(ChosenHeros().empty());
}

// The list replaces the whole choice. With three slots, {A} gives A, null, null and clears the
// other two pictures; entries beyond the slots are dropped.
void ExploreObj::SelectHeroBack(const std::vector<HeroPtr>& heros) {
    for (size_t k = 0; k < SelectHeros.size(); ++k) {
        SelectHeros[k] = k < heros.size() ? heros[k] : nullptr;
        if (k < ExploreHeros.size() && ExploreHeros[k]) ExploreHeros[k]->SetData(SelectHeros[k]);
    }
    SetStartGray(ChosenHeros().empty());
    ShowPreview();
}

void ExploreObj::ClickStartBtn() {
    // Paths that end without a request must clear this flag, or the button stays dead. After a
    // request is handed over it remains set, so a second tap cannot send another.
    if (ClickDelay) return;
    ClickDelay = true;
    const auto chosen = ChosenHeros();
    std::vector<HeroPtr> inTeam;
    for (const auto& hero : chosen)
        if (ExploreExtensions::InTeam(*hero)) inTeam.push_back(hero);
    if (chosen.empty()) {
        AlertWnd::Create(NoHeroText, 0u);
        ClickDelay = false;
        return;
    }
    if (inTeam.empty()) {
        SendStartProtocol();
        return;
    }
    // Confirm dereferences this parent, so it has to be tested before the routine starts.
    if (!SelectHeroPart) {
        ClickDelay = false;
        return;
    }
    Routine confirm = Confirm(std::move(inTeam));
    startRoutine(std::move(confirm));
}

// The list is taken by value because the coroutine can outlive the call in ClickStartBtn and needs
// its own copy.
Routine ExploreObj::Confirm(std::vector<HeroPtr> inTeam) {
    // Declining, or a confirmation that cannot open, gives the button back.
    auto cancel = Kit::Bound(*this, [](ExploreObj& card) { card.ClickDelay = false; });
    // Lives in the coroutine frame, so the callback that captures it by reference must run while
    // Create is still awaited.
    bool opened = false;
    Routine create =
        ConfirmHeroWnd::Create(*SelectHeroPart, std::move(inTeam), Kit::Bound(*this, &ExploreObj::SendStartProtocol),
                               cancel, [&opened](ConfirmHeroWnd&) { opened = true; });
    co_await std::move(create);
    if (!opened) ClickDelay = false;
}

void ExploreObj::SendStartProtocol() {
    // The choice is read again here because this can also run later, from the confirmation, when
    // it may have changed since the tap.
    const auto chosen = ChosenHeros();
    if (chosen.empty() || !NowExploreXml) {
        ClickDelay = false;
        return;
    }
    auto request = std::make_shared<GameCore::ExploreSystem::Protocols::C2M_StartExplore>();
    for (const auto& hero : chosen) request->HeroUIDs.push_back(hero->UniqueId);
    request->ExploreId = NowExploreXml->Id;
    // Turned back to counting from 1, matching the comparison in TeamExplore.
    request->Team = NowTeamTarget + 1;
    if (StartExploreAction)
        StartExploreAction(std::move(request));
    else
        ClickDelay = false;
}

// Parts are made before they are looked up, and the tweens start disabled so that nothing moves
// until Play restarts them.
void BuildExploreObj(SceneObject& root) {
    WindowBuilder<ExploreObj> b(root);
    // A card stands where its list places it, with a size of its own.
    root.transform().setSize({790.0f, 104.0f});
    b.button("", &ExploreObj::ClickObj);
    b.add<TweenPosition>("", &ExploreObj::MoveTweenP).setEnabled(false);
    b.label("ExploreName", &ExploreObj::ExploreName);
    b.label("Time", &ExploreObj::Time);
    for (int i = 0; i < 4; ++i) {
        SceneObject& icon = b.object("GetItems/Item" + std::to_string(i));
        BuildExploreItem(icon);
        // The four icons stand at x -150, -50, 50 and 150.
        icon.transform().setLocalPosition({-150.0f + 100.0f * static_cast<float>(i), -40.0f, 0.0f});
        b.append(&ExploreObj::GetItems, *icon.getComponent<ExploreItem>());
    }
    // Darkens a destination not open yet; a tap still reaches the card and says why.
    Image& black = b.image("BlackObj", nullptr, "common_mask");
    black.color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    black.raycastTarget = false;
    b.object("BlackObj", &ExploreObj::BlackObj).setActive(false);
    // Transparent and at PanelShut is the same state CloseExploreInfo ends in, so the first
    // opening looks like later ones.
    b.add<CanvasGroup>("ExploreInfo").setAlpha(0.0f);
    b.part("ExploreInfo").transform().setLocalPosition(PanelShut);
    b.add<TweenPosition>("ExploreInfo", &ExploreObj::ExploreInfoTweenP).setEnabled(false);
    b.add<TweenAlpha>("ExploreInfo", &ExploreObj::ExploreInfoTweenA).setEnabled(false);
    b.object("ExploreInfo/HeroPart", &ExploreObj::HeroPart);
    b.label("ExploreInfo/BigSuccessProb", &ExploreObj::BigSuccessProb, "0");
    b.image("ExploreInfo/StartBtn", nullptr, "explore_start_btn");
    b.button("ExploreInfo/StartBtn", &ExploreObj::ClickStartBtn, &ExploreObj::StartBtn)
        .transform()
        .setLocalScale(Vector3::zero());
    // The start button shows once the panel has opened.
    b.part("ExploreInfo/StartBtn").setActive(false);
    // The image must already have been added to this part, as the result of getComponent is
    // dereferenced at once.
    b.bind(&ExploreObj::StartBtnPic, *b.part("ExploreInfo/StartBtn").getComponent<Image>());
    b.add<TweenScale>("ExploreInfo/StartBtn", &ExploreObj::StartBtnTweenS).setEnabled(false);
    // ClickObj instantiates this template for its slots; without it the panel opens with none.
    b.bindTemplate("Templates/ExploreHeroUnit", BuildExploreHeroUnit, &ExploreObj::ExploreHeroUnitPrefab);
    root.setActive(false);
}
