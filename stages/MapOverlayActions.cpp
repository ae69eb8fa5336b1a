// The world map's stage taps, its requests (story, sweep, daily-limit restore, guild-raid load)
// and the windows it owns besides the HUD.
#include "stages/MapOverlay.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "app/Attribution/AttributionReporter.h"
#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Replies.h"
#include "app/Screens/DialogWndCreateArgs.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "app/Stores/IGuideStore.h"
#include "app/Stores/IGuildManager.h"
#include "core/Loggers/LogManager.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "ui/Guide/GuideWnd.h"
#include "engine/Scene/Scene.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "stages/AreaStageWnd.h"
#include "stages/EventWnd.h"
#include "stages/FastPassObj.h"
#include "stages/FastPassOverlay.h"
#include "stages/FatigueManager.h"
#include "stages/FatigueObj.h"
#include "stages/MapInterface.h"
#include "stages/RestoreStageTimesWnd.h"
#include "stages/StageExtensions.h"
#include "stages/StageManager.h"
#include "stages/StageProtocolHandle.h"
#include "stages/TimeControlManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::ParameterDefine;
using GameCore::BattleSystem::Protocols::C2M_FastPass;
using GameCore::BattleSystem::Protocols::C2M_SaveStageStory;
using GameCore::BattleSystem::Protocols::M2C_FastPass;
using GameCore::BattleSystem::Protocols::M2C_SaveStageStory;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
using GameCore::StageSystem::AreaStageType;
using GameCore::StageSystem::StageType;
using GameCore::StageSystem::Protocols::C2M_RestoreStageLimitTimes;
using GameCore::StageSystem::Protocols::M2C_RestoreStageLimitTimes;

namespace {

// Stage taps, sorties and server requests are kept from overlapping by one shared flag, Lock: a
// tap is refused while it is set, a flow sets it once its checks have passed, and the step that
// ends the flow clears it. Requests only send; their replies come back through the handlers that
// Listen registers, so Listen has to run first. Story and fast-pass replies update the stores
// before a window is opened or refreshed, because the later steps read those stores. The windows
// arrive from load routines and may be absent, so their pointers are tested before use. A sortie
// hides the window it began in and returns to it through a bound callback.
constexpr uint32_t NoClearsLeftText = 278;
constexpr uint32_t APShortText = 211;
constexpr uint32_t NoFastPassText = 293;
constexpr uint32_t StoryErrorText = 4106;
constexpr uint32_t JumpToCrusadeText = 230;
// Clearing this one stage is reported to attribution from the story reply, and only while its
// settings row is still of type MAIN_STORY.
constexpr uint32_t PassStageEventId = 30005;

// The store is found by slot and then cast at run time, so the result is null both when the slot
// is empty and when the object does not implement the interface. Callers have to test it.
template <class Interface>
Interface* StoreAs(StoreSlot slot) {
    return dynamic_cast<Interface*>(GData::Find(slot));
}

// Null when the stage table is not loaded, so a caller cannot tell that from an id the table does
// not hold. The row belongs to the settings; callers keep the bare pointer, even across a whole
// dialog, and rely on the table staying in place.
const GameCore::StageSystem::StageSetting* StageRow(uint32_t id) {
    const auto& stages = GData::Settings().Stage;
    return stages ? stages->Find(id) : nullptr;
}

const GameCore::StageSystem::AreaStageSetting* AreaRow(uint32_t id) {
    const auto& areas = GData::Settings().AreaStage;
    return areas ? areas->Find(id) : nullptr;
}

StageManager* Stages() { return dynamic_cast<StageManager*>(GData::Find(StoreSlot::StageManager)); }
FatigueManager* Fatigue() { return dynamic_cast<FatigueManager*>(GData::Find(StoreSlot::FatigueManager)); }

// The story reply may carry no stage, and then the store is left as it was. The manager updated
// here sits in the same slot that Stages() reads, so a later GetOpenAreaStages call works from the
// updated manager.
void UpdateStage(const std::shared_ptr<GameCore::StageSystem::Protocols::Structure::StageData>& stage) {
    if (!stage) return;
    if (auto* s = StoreAs<GameCore::StageSystem::StageBase::ICharacterStageManagerBase>(StoreSlot::StageManager))
        s->UpdateStage(stage);
}

template <class Array>
void UpdateItems(const Array& items) {
    if (auto* i = StoreAs<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase>(StoreSlot::ItemManager))
        i->UpdateItem(std::span(items.Items()));
}

template <class Array>
void UpdateQuests(const Array& quests) {
    if (auto* q = StoreAs<GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase>(StoreSlot::QuestManager))
        q->UpdateQuest(std::span(quests.Items()));
}

const char* Name(AreaStageType type) {
    switch (type) {
    case AreaStageType::MAIN: return "MAIN";
    case AreaStageType::EVENT: return "EVENT";
    case AreaStageType::WEEK: return "WEEK";
    case AreaStageType::CHALLENGE: return "CHALLENGE";
    default: return "NONE";
    }
}

// Returns a string rather than a literal because a value without a case here is written as its
// number. ClickStage lets types above CHALLENGE through, so such values are expected.
std::string Name(StageType type) {
    switch (type) {
    case StageType::NONE: return "NONE";
    case StageType::MAIN: return "MAIN";
    case StageType::MAIN_STORY: return "MAIN_STORY";
    case StageType::EVENT: return "EVENT";
    case StageType::EVENT_STORY: return "EVENT_STORY";
    case StageType::FREE: return "FREE";
    case StageType::WEEK: return "WEEK";
    case StageType::CHALLENGE: return "CHALLENGE";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// Frees the map's taps, if the map is still there.
std::function<void()> Unlocker(MapOverlay& map) {
    return Kit::Bound(map, [](MapOverlay& m) { m.Lock = false; });
}

}  // namespace

// --- the windows the map owns -----------------------------------------------------------------

void MapOverlay::CreateFeatureWindows(SceneObject& parent) {
    // Each window delivers itself to a callback bound to the map, which stores the pointer and
    // wires the window's actions to map methods. The handles of these four loads are kept so that
    // WindowsStarted can tell a load still running from one that ended without a window.
    m_WindowLoads.push_back(startRoutine(
        ::AreaStageWnd::Create(parent, Kit::Bound(*this, [](MapOverlay& map, ::AreaStageWnd& wnd) {
                                   map.AreaStageWnd = &wnd;
                                   wnd.ClickStageAction = Kit::Bound(map, &MapOverlay::ClickStage);
                                   wnd.ClickFastPassAction = Kit::Bound(map, &MapOverlay::ClickFastPass);
                                   wnd.BackAction = Kit::Bound(map, &MapOverlay::AreaStageWndOrEventWndBackToMap);
                                   wnd.RestoreDailyTimesAction = Kit::Bound(map, &MapOverlay::RestoreStageTime);
                                   wnd.OpenWeekStageAction = Kit::Bound(map, &MapOverlay::OpenWeekStageSelectItem);
                               }))));
    m_WindowLoads.push_back(startRoutine(
        ::EventWnd::Create(parent, Kit::Bound(*this, [](MapOverlay& map, ::EventWnd& wnd) {
                               map.EventWnd = &wnd;
                               wnd.ClickStageAction = Kit::Bound(map, &MapOverlay::ClickStage);
                               wnd.ClickFastPassAction = Kit::Bound(map, &MapOverlay::ClickFastPass);
                               wnd.BackAction = Kit::Bound(map, &MapOverlay::AreaStageWndOrEventWndBackToMap);
                           }))));
    m_WindowLoads.push_back(startRoutine(
        ::FatigueObj::Create(parent, FatigueObjPosition,
                             Kit::Bound(*this, [](MapOverlay& map, ::FatigueObj& bar) { map.FatigueObj = &bar; }))));
    m_WindowLoads.push_back(startRoutine(::FastPassObj::Create(
        parent, FastPassObjPosition,
        Kit::Bound(*this, [](MapOverlay& map, ::FastPassObj& counter) { map.FastPassObj = &counter; }))));
    // The controller is not waited for.
    startRoutine(::FastPassOverlay::Create(parent, Kit::Bound(*this, [](MapOverlay& map, ::FastPassOverlay& controller) {
                                               map.FastPassOverlay = &controller;
                                               controller.FastPassAction = Kit::Bound(map, &MapOverlay::SendFastPass);
                                               controller.AgainFastPassAction =
                                                   Kit::Bound(map, &MapOverlay::AgainFastPass);
                                               controller.AskJumpToCrusadeAction =
                                                   Kit::Bound(map, &MapOverlay::AskNeedJumpToCrusade);
                                               // A successful fast pass leaves Lock set while its
                                               // report is up. This action is what frees the map
                                               // when the controller has finished.
                                               controller.EndAction = Unlocker(map);
                                           })));
}

bool MapOverlay::WindowsStarted() const {
    // A window whose asset is missing never comes; the map goes on without it.
    const auto ready = [](const auto& wnd) { return !wnd || wnd->Started(); };
    // An absent window counts as ready, and that alone would also pass while its load is still on
    // the way. The check that no load routine is running closes that gap: a null pointer is
    // accepted only after the loads have ended.
    return ready(MapInterface) && ready(AreaStageWnd) && ready(EventWnd) && ready(FatigueObj) && ready(FastPassObj) &&
           std::none_of(m_WindowLoads.begin(), m_WindowLoads.end(), [](const RoutineHandle& h) { return h.isRunning(); });
}

void MapOverlay::DeleteFeatureWindows() {
    if (AreaStageWnd) AreaStageWnd->Delete();
    if (EventWnd) EventWnd->Delete();
    if (FatigueObj) FatigueObj->Delete();
    if (FastPassObj) FastPassObj->Delete();
    if (FastPassOverlay) FastPassOverlay->Delete();
}

void MapOverlay::ShowFastPassObj(bool show) {
    if (FastPassObj) FastPassObj->sceneObject().setActive(show);
}

void MapOverlay::ShowFatigueObj(bool show) {
    if (FatigueObj) FatigueObj->sceneObject().setActive(show);
}

// Connects the replies to their handlers. The battle action and the guild event are registered
// only if that has not been done yet, so calling this again does not make one event run Delete or
// OpenGuildCrusade twice.
void MapOverlay::Listen() {
    m_Events.Listen(Replies<M2C_SaveStageStory>::Handled, *this, &MapOverlay::SaveStageStoryCallBack);
    if (m_BattleActionId == 0)
        m_BattleActionId = MainScreen::AddCreateBattleAction(Kit::Bound(*this, &MapOverlay::Delete));
    // A refused load has shown its alert; the request has lifted the mask.
    if (auto* guild = dynamic_cast<IGuildManager*>(GData::Find(StoreSlot::GuildManager));
        guild && m_GuildEvents.Count() == 0)
        m_GuildEvents.Listen(guild->LoadGuildCrusade, *this, &MapOverlay::OpenGuildCrusade);
    m_Events.Listen(Replies<M2C_FastPass>::Handled, *this, &MapOverlay::FastPassResponse);
    m_Events.Listen(StageProtocolHandle::RestoreStageTimeAction(), *this, &MapOverlay::RestoreStageTimesBack);
}

// --- views the stage list and event window open -----------------------------------------------

Routine MapOverlay::OpenAreaStageWnd(Ref<AreaStage> marker) {
    // The map's own interface is hidden and the map blurred before the list opens. Lock is cleared
    // only after the opening has been awaited, and also when there is no window or marker, so a
    // failed open does not leave the map locked. A caller that needs the lock afterwards must set
    // it again, as OpenSallyHandle does.
    if (MapInterface) MapInterface->sceneObject().setActive(false);
    HideMapObjAndBlurMap();
    if (AreaStageWnd && marker) {
        Ref<::AreaStageWnd> wnd = AreaStageWnd;
        Routine open = wnd->OpenShow(marker->AreaStageXml, marker->transform().position());
        co_await std::move(open);
    }
    Lock = false;
}

Routine MapOverlay::OpenEventWnd() {
    if (MapInterface) MapInterface->sceneObject().setActive(false);
    HideMapObjAndBlurMap();
    if (EventWnd) {
        Ref<::EventWnd> wnd = EventWnd;
        Routine open = wnd->OpenShow();
        co_await std::move(open);
    }
    // The guide is started after the window has finished opening, and only once the fast-pass
    // stage has been passed.
    if (FastPassStagePassed()) RunFastPassGuide();
    Lock = false;
}

// --- stage taps -------------------------------------------------------------------------------

bool MapOverlay::CheckStageCanSally(const StageSetting* xml) {
    if (!xml) return false;
    if (!StageExtensions::HaveTimes(*xml)) {
        AlertWnd::Create(NoClearsLeftText, 0);
        return false;
    }
    FatigueManager* fatigue = Fatigue();
    if (fatigue && fatigue->APIsEnough(xml->CostAP)) return true;
    // Reached when points are short or there is no fatigue store. With items to spend and the bar
    // present, the player is offered the items; if either is missing, a plain alert is shown
    // instead.
    auto items = ::FatigueObj::GetAddAPItem();
    if (!items.empty() && FatigueObj)
        FatigueObj->OpenSelectItemWnd(std::move(items));
    else
        AlertWnd::Create(APShortText, 0);
    return false;
}

void MapOverlay::ClickStage(const StageSetting* xml) {
    // Taps are dropped until the map has started and while another flow holds Lock. Without this
    // test a second tap during the hide animation or a pending request would start a second flow.
    if (!xml || !Started || Lock) return;
    StageManager* stages = Stages();
    if (!stages || !stages->StageIsOpen(xml)) return;
    const auto* area = AreaRow(xml->AreaStage);
    if (!area) {
        LogManager::LogWarning("ClickStage, areaStageXml == null, Stage Id = " + std::to_string(xml->Id));
        return;
    }
    if (!CheckStageCanSally(xml)) return;
    // Set only after every check that returns early. From here each path has to release it: the
    // sortie on its way back, the story through its reply, its time-out or the end of its dialog,
    // and an unmatched type at the bottom of this method.
    Lock = true;
    const int32_t type = static_cast<int32_t>(xml->Type);
    // Types numbered above CHALLENGE are treated as sortie stages in either kind of area, so a new
    // type added at the end opens the sortie window without a case of its own.
    const bool above = type > static_cast<int32_t>(StageType::CHALLENGE);
    // The area decides which window the sortie leaves through, and the stage type decides between
    // sortie and story. A FREE stage goes through EventWnd in an EVENT area and through
    // AreaStageWnd in a MAIN one. A MAIN_STORY stage in an EVENT area matches neither branch, so
    // it is logged and the lock is released.
    if (area->Type == AreaStageType::EVENT) {
        if (xml->Type == StageType::EVENT || xml->Type == StageType::FREE || above) {
            startRoutine(HideThenOpenSally(&MapOverlay::EventWnd, xml->Id, 0));
            return;
        }
        if (xml->Type == StageType::EVENT_STORY) {
            SendSaveStageStory(xml->Id);
            return;
        }
    } else {
        if (xml->Type == StageType::MAIN || xml->Type == StageType::FREE || xml->Type == StageType::WEEK ||
            xml->Type == StageType::CHALLENGE || above) {
            startRoutine(HideThenOpenSally(&MapOverlay::AreaStageWnd, xml->Id, 0));
            return;
        }
        if (xml->Type == StageType::MAIN_STORY) {
            SendSaveStageStory(xml->Id);
            return;
        }
    }
    LogManager::LogWarning(std::string("ClickStage, AreaStageType is ") + Name(area->Type) + ", but StageType is " +
                           Name(xml->Type) + ", Stage Id = " + std::to_string(xml->Id));
    Lock = false;
}

void MapOverlay::OpenSallyWnd(uint32_t stageId, std::function<void()> backAction, uint32_t openWeekItem) {
    SceneObject* parent = GData::WorldParent.get();
    if (!WindowCreators::SallyWnd || !parent) {
        // No sortie window to come back from: come back at once, so the map is not left locked.
        if (backAction) backAction();
        return;
    }
    startRoutine(WindowCreators::SallyWnd(*parent, BattleKind::NORMAL, stageId, 0, std::move(backAction), openWeekItem));
}

// The sortie leaves through the stage list or the event window and comes back to the same one;
// the window is read again on the way back, as it may be gone by then.
template <class Wnd>
Routine MapOverlay::HideThenOpenSally(Ref<Wnd> MapOverlay::*window, uint32_t stageId, uint32_t openWeekStageItem) {
    // The two counters go before the window does, and SallyWndBackTo puts them back. The hide
    // animation is awaited so that the sortie window opens only once the old window has finished
    // leaving.
    ShowFatigueObj(false);
    ShowFastPassObj(false);
    if (this->*window) {
        Ref<Wnd> wnd = this->*window;
        Routine hide = wnd->OpenSallyWndHide();
        co_await std::move(hide);
    }
    // The callback carries a pointer to the map's member, not the window itself. When the sortie
    // closes, SallyWndBackTo reads the member afresh and skips the window if it is no longer
    // there.
    OpenSallyWnd(stageId, Kit::Bound(*this, [window](MapOverlay& map) { map.startRoutine(map.SallyWndBackTo(window)); }),
                 openWeekStageItem);
}

template <class Wnd>
Routine MapOverlay::SallyWndBackTo(Ref<Wnd> MapOverlay::*window) {
    if (this->*window) {
        Ref<Wnd> wnd = this->*window;
        Routine show = wnd->SallyWndBackShow();
        co_await std::move(show);
    }
    // Mirrors the hiding in HideThenOpenSally, except that the fast-pass counter returns only if
    // its stage has been passed. Lock is cleared last, after the window has finished showing, so
    // no tap lands during the animation.
    ShowFatigueObj(true);
    ShowFastPassObj(FastPassStagePassed());
    Lock = false;
}

void MapOverlay::OpenWeekStageSelectItem(const StageSetting* stageXml, const GameCore::ItemSystem::ItemSetting* itemXml) {
    if (!stageXml || !Started || Lock) return;
    if (!AreaRow(stageXml->AreaStage)) {
        LogManager::LogWarning("ClickStage, areaStageXml == null, Stage Id = " + std::to_string(stageXml->Id));
        return;
    }
    if (!CheckStageCanSally(stageXml)) return;
    Lock = true;
    // The item chosen for the weekly stage travels to the sortie window as its id, with 0 standing
    // for no item. An ordinary stage tap passes the same 0.
    startRoutine(HideThenOpenSally(&MapOverlay::AreaStageWnd, stageXml->Id, itemXml ? itemXml->Id : 0));
}

// --- opened for a stage or a sortie -----------------------------------------------------------

Routine MapOverlay::OpenEventWndFor(uint32_t areaStageId) {
    // The map is hidden and blurred even if there is no event window to open. Unlike OpenEventWnd,
    // this leaves Lock and the guide to the caller.
    if (MapInterface) MapInterface->sceneObject().setActive(false);
    HideMapObjAndBlurMap();
    if (!EventWnd) co_return;
    Ref<::EventWnd> wnd = EventWnd;
    Routine open = wnd->OpenShow(areaStageId);
    co_await std::move(open);
}

// The marker of the area, or the last one when the area has none.
Ref<AreaStage> MapOverlay::MarkerOf(uint32_t areaStageId) const {
    for (const auto& m : AreaStages)
        if (m && m->AreaStageId == areaStageId) return m;
    // With no markers at all the result is an empty Ref, and both users test for it: MoveToAndOpen
    // returns without doing anything and OpenSallyHandle stops there.
    return AreaStages.empty() ? Ref<AreaStage>() : AreaStages.back();
}

Routine MapOverlay::MoveToAndOpen(Ref<AreaStage> marker) {
    if (!marker) co_return;
    // The move is awaited before the list opens, because OpenAreaStageWnd passes on the marker's
    // position as it stands at that moment.
    Routine move = MoveToAreaStage(marker);
    co_await std::move(move);
    Routine open = OpenAreaStageWnd(marker);
    co_await std::move(open);
}

Routine MapOverlay::OpenStageHandle() {
    if (Info.AreaStageType == AreaStageType::EVENT) {
        Routine open = OpenEventWndFor(Info.AreaStageId());
        co_await std::move(open);
    } else {
        uint32_t target = Info.AreaStageId();
        const auto* row = AreaRow(target);
        // Without a time-control store there is no timetable to ask, so the area counts as open
        // and the requested target is kept.
        const bool weekOpen = !GData::IsInstalled(StoreSlot::TimeControlManager) ||
                              GData::Get<TimeControlManager>().AreaStageIsOpen(target);
        // A weekly area that is closed now is replaced by the first weekly area in the open list.
        // If 501 is asked for but closed, and the list holds MAIN 12, WEEK 503 and WEEK 504, the
        // target becomes 503. If no weekly area is open, the target stays 501 and MarkerOf picks
        // the marker.
        if (row && row->Type == AreaStageType::WEEK && !weekOpen)
            for (const auto* open :
                 Stages() ? Stages()->GetOpenAreaStages(NowDegree) : std::vector<const AreaStageSetting*>{})
                if (open && open->Type == AreaStageType::WEEK) {
                    target = open->Id;
                    break;
                }
        Routine open = MoveToAndOpen(MarkerOf(target));
        co_await std::move(open);
    }
    if (FastPassStagePassed()) RunFastPassGuide();
}

Routine MapOverlay::OpenSallyHandle() {
    const bool event = Info.AreaStageType == AreaStageType::EVENT;
    if (event) {
        Routine open = OpenEventWndFor(Info.AreaStageId());
        co_await std::move(open);
    } else {
        Ref<AreaStage> marker = MarkerOf(Info.AreaStageId());
        if (!marker) co_return;
        Routine open = MoveToAndOpen(marker);
        co_await std::move(open);
    }
    // A request without a stage ends here, with only the stage list or event window open. Opening
    // the list has just cleared Lock, which is why it is set again below for the sortie.
    if (Info.StageId == 0) co_return;
    // Held while the sortie window is up, as for a tapped stage.
    Lock = true;
    Routine hide = event ? HideThenOpenSally(&MapOverlay::EventWnd, Info.StageId, 0)
                         : HideThenOpenSally(&MapOverlay::AreaStageWnd, Info.StageId, 0);
    co_await std::move(hide);
}

// --- story stages -----------------------------------------------------------------------------

void MapOverlay::SendSaveStageStory(uint32_t stageId) {
    // ClickStage has already set Lock. A time-out frees it here; an answer goes to
    // SaveStageStoryCallBack, which then takes charge of it.
    auto request = std::make_shared<C2M_SaveStageStory>();
    request->StageId = stageId;
    m_StoryRequest.Send<M2C_SaveStageStory>(request, {.Blur = false, .WhenCovered = true, .OnTimeout = Unlocker(*this)});
}

void MapOverlay::SaveStageStoryCallBack(const M2C_SaveStageStory& reply) {
    // The request's mask is already going.
    if (reply.ErrorType == M2C_SaveStageStory::Error::DataError) {
        AlertWnd::Create(StoryErrorText, 0);
        Lock = false;
        return;
    }
    // The stores are brought up to date before the dialog opens. Once the dialog ends, the map
    // works out its open areas from the stage store and would otherwise miss what this clear has
    // opened.
    UpdateQuests(reply.UpdateQuests);
    UpdateStage(reply.UpdateStage);
    UpdateItems(reply.UpdateItems);
    if (reply.UpdateCointData) GData::CoinManager().UpdateCoinData(reply.UpdateCointData);
    // The list is copied out of the reply because the dialog outlasts this call and the items are
    // needed only when it closes.
    std::vector<std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::DropItemData>> firstPass(
        reply.GetFirstPassItems.Items().begin(), reply.GetFirstPassItems.Items().end());
    OpenDialogWnd(reply.UpdateStage, std::move(firstPass));
    AttributionReporter* reporter = AttributionReporter::Instance();
    if (reporter && reply.UpdateStage && reply.UpdateStage->StageId == PassStageEventId) {
        const auto* row = StageRow(PassStageEventId);
        if (row && row->Type == StageType::MAIN_STORY)
            reporter->TrackPassStage("main_stage_" + std::to_string(PassStageEventId));
    }
}

void MapOverlay::OpenDialogWnd(
    std::shared_ptr<const GameCore::StageSystem::Protocols::Structure::StageData> data,
    std::vector<std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::DropItemData>> firstPassItems) {
    const StageSetting* row = data ? StageRow(data->StageId) : nullptr;
    // Without a stage or its settings row there is no dialog to play, so the flow ends here and
    // has to free the map itself. Otherwise Lock stays set until the dialog and the steps after it
    // are done.
    if (!row) {
        Lock = false;
        return;
    }
    DialogWndCreateArgs args;
    args.Parent = GData::MainCanvas;
    args.CanSkip = true;
    args.DialogId = row->StartDialog;
    args.RestoreOriginBgm = false;
    // Runs when the dialog closes. It holds its own copy of the reward list and the bare settings
    // row, and DialogEnd decides from them whether a reward is shown before the map is refreshed.
    args.BackAction = Kit::Bound(*this, [row, firstPassItems](MapOverlay& map) { map.DialogEnd(row, firstPassItems); });
    MainScreen::IntoChangeMask([args] { MainScreen::OpenDialog(args); }, ChangeMask::MaskType::LOADING, true);
}

void MapOverlay::DialogEnd(
    const StageSetting* xml,
    std::vector<std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::DropItemData>> firstPassItems) {
    PlayBGM();
    if (firstPassItems.empty()) {
        AfterStageStoryHandle(xml);
        return;
    }
    // Only the first item is stamped; all of them are already in the stores.
    ShowFirstPassReward(firstPassItems.front(), xml);
}

void MapOverlay::ShowFirstPassReward(std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::DropItemData> data,
                                     const StageSetting* xml) {
    if (!data) {
        Lock = false;
        return;
    }
    // When the reward window cannot be shown, the flow goes straight to its next step. Skipping
    // that step would leave the map locked and without its refresh.
    if (!WindowCreators::ShowFirstPassItem || !GData::MainCanvas) {
        AfterStageStoryHandle(xml);
        return;
    }
    WindowCreators::ShowFirstPassItem(*GData::MainCanvas, std::move(data),
                                      Kit::Bound(*this, [xml](MapOverlay& map) { map.AfterStageStoryHandle(xml); }));
}

// Stages that open a new part of the map are tested first: the weekly areas, the challenge areas,
// then the hard degree. Each of those switches the map over instead of running the ordinary
// refresh, so a stage matching one of them never reaches AfterStageStoryUpdateInfo.
void MapOverlay::AfterStageStoryHandle(const StageSetting* xml) {
    if (!xml) {
        Lock = false;
        return;
    }
    if (xml->Id == OpenWeekStageId) {
        startRoutine(SetAreaStageTypeThenMoveToAreaStage(AreaStageType::WEEK, true));
    } else if (xml->Id == OpenChallengeStageId) {
        startRoutine(SetAreaStageTypeThenMoveToAreaStage(AreaStageType::CHALLENGE, true));
    } else if (MapInterface && xml->Id == MapInterface->OpenHardStageId()) {
        MapInterface->SetNightBtnStatus();
        startRoutine(ChangeDegree(GameCore::StageSystem::AreaStageDegree::HARD));
    } else {
        startRoutine(AfterStageStoryUpdateInfo(xml));
    }
}

// Refreshes the map after a story stage that opened no new mode, and frees it at the end whatever
// the type. The row must not be null; AfterStageStoryHandle has checked it.
Routine MapOverlay::AfterStageStoryUpdateInfo(const StageSetting* xml) {
    if (xml->Type == StageType::EVENT_STORY) {
        if (EventWnd) {
            Ref<::EventWnd> wnd = EventWnd;
            Routine update = wnd->UpdateStage();
            co_await std::move(update);
        }
    } else if (xml->Type == StageType::MAIN_STORY) {
        if (xml->Id == OpenFastPassStageId) {
            ShowFastPassObj(true);
            RunFastPassGuide();
        }
        if (MapInterface) {
            MapInterface->SetAreaStageTypeBtnStatus();
            MapInterface->SetNightBtnStatus();
        }
        std::vector<const AreaStageSetting*> open =
            Stages() ? Stages()->GetOpenAreaStages(NowDegree) : std::vector<const AreaStageSetting*>{};
        const AreaStageSetting* lastMain = nullptr;
        // Keeps the last main area in the order of the list. With MAIN 1, MAIN 2 and WEEK 50 open,
        // the result is area 2. A story cleared in area 2 then only refreshes markers and list,
        // while one cleared in area 1 takes the last branch, which adds or removes markers and
        // shows the areas again.
        for (const auto* row : open)
            if (row && row->Type == AreaStageType::MAIN) lastMain = row;
        const uint32_t guideGroup =
            GData::IsInstalled(StoreSlot::GuideManager) ? GData::Get<IGuideStore>().NeedDispersionGuideGroupId() : 0;
        // The order of these branches matters: a pending guide goes ahead of both kinds of
        // refresh, since it closes the stage list and takes over the map.
        if (!lastMain) {
            // No main area open: nothing on the map to refresh.
        } else if (guideGroup != 0) {
            if (AreaStageWnd) {
                Ref<::AreaStageWnd> wnd = AreaStageWnd;
                Routine close = wnd->ClickBackInternal();
                co_await std::move(close);
            }
            // The store's group id uses 0 for none, so the number passed on is one lower: a stored
            // 3 opens the guide with 2.
            MainScreen::OpenGuideWnd(guideGroup - 1);
            // The guide window does not exist as soon as it is asked for. CheckGuide is held back
            // until the instance is there.
            WaitUntil overlay{[] { return static_cast<bool>(GuideWnd::Instance); }};
            co_await overlay;
            CheckGuide();
        } else if (xml->AreaStage == lastMain->Id) {
            for (const auto& marker : AreaStages)
                if (marker) marker->UpdatStatus();
            if (AreaStageWnd) {
                Ref<::AreaStageWnd> wnd = AreaStageWnd;
                Routine update = wnd->UpdateStage();
                co_await std::move(update);
            }
        } else {
            // The markers are matched to the open areas before the show information is gathered,
            // and the list is closed in between, so the areas are shown with the new set of
            // markers.
            Routine check = CheckAreaStagesNeedAddOrDelete(open);
            co_await std::move(check);
            if (AreaStageWnd) {
                Ref<::AreaStageWnd> wnd = AreaStageWnd;
                Routine close = wnd->ClickBackInternal();
                co_await std::move(close);
            }
            std::vector<AreaStageShowInfo> infos = GetAreaStageShowInfosAndSetBackgroundPosition(
                OpenMapInfo::OpenType::OpenMap, NowAreaStageType, nullptr, false);
            Routine show = AreaStageShow(std::move(infos));
            co_await std::move(show);
        }
    }
    Lock = false;
}

// --- fast pass --------------------------------------------------------------------------------

void MapOverlay::ClickFastPass(const StageSetting* xml) {
    // Unlike a stage tap, this does not set Lock, because it only opens the fast-pass window. The
    // lock is taken in SendFastPass, when the player confirms.
    if (!xml || !Started || Lock) return;
    StageManager* stages = Stages();
    // Only a stage that has already been passed can be swept. The clears and action points are
    // then tested just as for a sortie, with the same alerts.
    if (!stages || !stages->StageIsPass(xml->Id)) return;
    if (!CheckStageCanSally(xml)) return;
    const uint32_t max = GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(
        GData::Settings(), ParameterDefine::Max_Fast_Pass_Times);
    FatigueManager* fatigue = Fatigue();
    if (fatigue && fatigue->GetFastPassTimes(GData::ServerTime(), max) != 0) {
        // Story stages and stages without a type have no battle to sweep. They are logged and
        // refused without an alert, and as Lock is not held there is nothing to release.
        if (xml->Type == StageType::NONE || xml->Type == StageType::MAIN_STORY || xml->Type == StageType::EVENT_STORY) {
            LogManager::LogWarning("Fast Pass, StageType Error, Stage Id = " + std::to_string(xml->Id));
            return;
        }
        if (FastPassOverlay) FastPassOverlay->OpenFastPassWnd(xml);
        return;
    }
    auto items = ::FastPassObj::GetAddFastPassTimeItem();
    if (!items.empty() && FastPassObj)
        FastPassObj->OpenSelectItemWnd(std::move(items));
    else
        AlertWnd::Create(NoFastPassText, 0);
}

void MapOverlay::SendFastPass(uint32_t stageId, uint32_t times) {
    // On success this stays set beyond the reply, until the report closes through EndAction or the
    // player asks for another round. A failed reply or a time-out clears it at once.
    Lock = true;
    auto request = std::make_shared<C2M_FastPass>();
    request->StageId = stageId;
    request->Times = times;
    m_FastPassRequest.Send<M2C_FastPass>(request, {.Blur = false, .WhenCovered = true, .OnTimeout = Unlocker(*this)});
}

void MapOverlay::FastPassResponse(const M2C_FastPass& protocol) {
    if (protocol.Result != M2C_FastPass::ResultType::SUCCESS) {
        Lock = false;
        // A text id of 0 means that this result has no message, so only the lock is released.
        if (const uint32_t text = ::FastPassOverlay::FastPassFailTextId(protocol.Result)) AlertWnd::Create(text, 0);
        return;
    }
    ::FastPassOverlay::ApplyFastPassReply(protocol);
    // The report gets its own copy of the reply, since the one passed in is only borrowed for this
    // call. The reply has been applied to the stores by now, so the refresh below can show the new
    // state.
    if (FastPassOverlay) FastPassOverlay->OpenFastPassReport(std::make_shared<M2C_FastPass>(protocol));
    const auto* row = StageRow(protocol.StageId);
    const auto* area = row ? AreaRow(row->AreaStage) : nullptr;
    if (area) {
        if (area->Type == AreaStageType::EVENT) {
            if (EventWnd) startRoutine(EventWnd->UpdateStage());
        } else if (AreaStageWnd) {
            startRoutine(AreaStageWnd->UpdateStage());
        }
    }
    if (AttributionReporter* reporter = AttributionReporter::Instance())
        reporter->TrackPlayerLevel(GData::Character().Level());
}

void MapOverlay::AgainFastPass(uint32_t stageId) {
    // The finished round still holds Lock, and ClickFastPass refuses while it is set. Clearing it
    // first lets the new round pass through all the checks again, clears, points and remaining
    // passes included.
    Lock = false;
    ClickFastPass(StageRow(stageId));
}

// --- daily-limit restore ----------------------------------------------------------------------

void MapOverlay::RestoreStageTime(const StageSetting* xml) {
    // Only opens the confirmation window and sends nothing. The request goes out from
    // StartRestoreStageTime once the player agrees, and that is where Lock is taken.
    if (!xml || !GData::AlertCanvas) return;
    startRoutine(::RestoreStageTimesWnd::Create(*GData::AlertCanvas, xml,
                                                Kit::Bound(*this, &MapOverlay::StartRestoreStageTime)));
}

void MapOverlay::StartRestoreStageTime(const StageSetting* setting) {
    if (Lock || !setting) return;
    Lock = true;
    auto request = std::make_shared<C2M_RestoreStageLimitTimes>();
    request->StageId = setting->Id;
    m_RestoreRequest.Send<M2C_RestoreStageLimitTimes>(
        request, {.Blur = false, .WhenCovered = true, .OnTimeout = Unlocker(*this)});
}

void MapOverlay::RestoreStageTimesBack(const M2C_RestoreStageLimitTimes& protocol) {
    // Cleared before the result is looked at, so success, refusal and a reply without a stage all
    // free the map. The stage list is told about a refusal separately, through its own unlock
    // call.
    Lock = false;
    if (protocol.Result != M2C_RestoreStageLimitTimes::ResultType::Success) {
        if (AreaStageWnd) AreaStageWnd->RestoreErrorUnlock();
        return;
    }
    if (!protocol.UpdateStage || !AreaStageWnd) return;
    if (const auto* row = StageRow(protocol.UpdateStage->StageId)) AreaStageWnd->RestoreStageTimesBack(row);
}

// --- the guild raid ---------------------------------------------------------------------------

void MapOverlay::AskNeedJumpToCrusade() {
    // Agreeing sends the load request with this same question as its time-out action, so the
    // player is asked again after each time-out until an answer comes or they decline. The answer
    // itself arrives through the guild event set up in Listen.
    AlertYesNoWnd::Create(
        JumpToCrusadeText,
        Kit::Bound(*this,
                   [](MapOverlay& map) { map.SendLoadCrusadeData(Kit::Bound(map, &MapOverlay::AskNeedJumpToCrusade)); }),
        nullptr, 0.5f);
}

void MapOverlay::SendLoadCrusadeData(std::function<void()> action) {
    auto request = std::make_shared<GameCore::Guilds::Protocols::C2M_LoadCrusadeData>();
    // A time-out asks again once the mask is gone.
    m_CrusadeRequest.Send<GameCore::Guilds::Protocols::M2C_LoadCrusadeData>(
        request, {.Blur = false, .WhenCovered = true, .OnTimeout = std::move(action)});
}

void MapOverlay::OpenGuildCrusade() {
    // The load's mask is already going.
    Delete();
    // The guild screen is opened by a static call that needs nothing from the map, so it can
    // follow Delete.
    MainScreen::OpenGuild(static_cast<GuildWndOverlayOpenType>(1));
}
