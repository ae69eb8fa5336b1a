/*
 * Installs the stage stores, their protocol handlers and windows, and fills the
 * SourceMaterialParts slots. Those slots are functions through which the material-source window
 * creates and drives stage pieces while seeing them as plain Components. Each slot that receives a
 * piece casts it back to its concrete type and does nothing with it when the cast fails. Slots
 * look up their stores at call time, so what they answer follows the current state.
 */
#include "stages/StagesFeature.h"

#include <memory>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "equipment/SourceMaterialParts.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ParameterDefine.h"
#include "stages/FastPassObj.h"
#include "stages/FastPassOverlay.h"
#include "stages/FatigueObj.h"
#include "stages/MaterialStageObj.h"
#include "stages/OpenWeekStageWnd.h"
#include "stages/RestoreStageTimesWnd.h"
#include "stages/StageExtensions.h"
#include "stages/ExploreManager.h"
#include "stages/ExploreProtocolHandle.h"
#include "stages/FatigueManager.h"
#include "stages/FatigueProtocolHandle.h"
#include "stages/StageManager.h"
#include "stages/StageProtocolHandle.h"
#include "stages/StagesWindows.h"
#include "stages/TimeControlManager.h"
#include "stages/TimeControlProtocolHandle.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/UIHost.h"

namespace {

// Null when the store is absent or of another type; both users below handle that.
FatigueManager* Fatigue() { return dynamic_cast<FatigueManager*>(GData::Find(StoreSlot::FatigueManager)); }

// The pieces the material-source window hosts.
void FillSourceMaterialParts() {
    using P = SourceMaterialParts;
    using Velmo::Engine::Component;
    P::CreateFatigue = [](P::Parent parent, Velmo::Engine::Vector3 position, P::Made made) {
        // Forwards the new piece to the host's callback, which may be unset.
        return FatigueObj::Create(parent, position, [made](FatigueObj& o) {
            if (made) made(o);
        });
    };
    P::CreateFastPassCounter = [](P::Parent parent, Velmo::Engine::Vector3 position, P::Made made) {
        return FastPassObj::Create(parent, position, [made](FastPassObj& o) {
            if (made) made(o);
        });
    };
    P::CreateFastPassOverlay = [](P::Parent parent, P::PassActions actions, P::Made made) {
        return FastPassOverlay::Create(parent, [actions, made](FastPassOverlay& o) {
            // The actions are set before made runs, so the host receives an overlay that is
            // already wired.
            o.FastPassAction = actions.Send;
            o.AgainFastPassAction = actions.Again;
            o.AskJumpToCrusadeAction = actions.AskCrusade;
            o.EndAction = actions.Ended;
            if (made) made(o);
        });
    };
    // Each piece type has its own Delete, so the concrete type must be found first. A component of
    // another type is left alone.
    P::DeletePiece = [](Component& piece) {
        if (auto* o = dynamic_cast<FatigueObj*>(&piece))
            o->Delete();
        else if (auto* c = dynamic_cast<FastPassObj*>(&piece))
            c->Delete();
        else if (auto* v = dynamic_cast<FastPassOverlay*>(&piece))
            v->Delete();
    };
    P::CreateStageRow = [](P::Parent parent, P::StageXml stage, P::RowActions actions) -> Component* {
        Velmo::Engine::SceneObject& object = parent.createChild("MaterialStageObj");
        BuildMaterialStageObj(object);
        auto* row = object.getComponent<MaterialStageObj>();
        if (!row) return nullptr;
        // The row is activated and its actions are connected before SetData fills it, so the row
        // is complete when the caller gets it.
        object.setActive(true);
        row->ClickAction = actions.Click;
        row->FastPassAction = actions.FastPass;
        // Holds its own copy of the callback, so the row does not depend on the caller's actions
        // object staying alive.
        row->DropItemAction = [drops = actions.Drops](MaterialStageObj* r) {
            if (drops) drops(r);
        };
        row->RestoreDailyTimesAction = actions.Restore;
        row->WeekStageOpenAction = actions.WeekUnlock;
        row->SetData(stage);
        return row;
    };
    P::SetRowStage = [](Component& row, P::StageXml stage, bool dropButton) {
        if (auto* r = dynamic_cast<MaterialStageObj*>(&row)) {
            r->SetData(stage);
            r->SetDropItemInteractable(dropButton);
        }
    };
    P::StageDrops = [](P::StageXml stage) {
        return stage ? StageExtensions::GetDropItem(*stage) : std::vector<uint32_t>{};
    };
    P::StartRowSwitch = [](Component& row) {
        if (auto* r = dynamic_cast<MaterialStageObj*>(&row)) r->ShowSwitchApOrTime();
    };
    P::StageIsPass = [](uint32_t id) {
        // Without a stage store a stage counts as not cleared.
        return GData::IsInstalled(StoreSlot::StageManager) && GData::Get<StageManager>().StageIsPass(id);
    };
    // True means the sortie may go ahead; each refusal has already shown its own alert or window.
    // Daily clears are checked before AP, so a stage short of both reports the clears. The stage
    // must not be null, as it is dereferenced at once.
    P::SortieCheck = [](P::StageXml stage, Component* bar) {
        if (!StageExtensions::HaveTimes(*stage)) {
            AlertWnd::Create(MaterialStageObj::NoTimesText, 0);
            return false;
        }
        const FatigueManager* fatigue = Fatigue();
        // A missing fatigue store counts as too little AP.
        if (fatigue && fatigue->APIsEnough(stage->CostAP)) return true;
        auto* apBar = dynamic_cast<FatigueObj*>(bar);
        // The refill window needs both an AP bar and at least one AP item; otherwise the alert
        // appears. Either way the answer is false, so the caller has to ask again after a refill.
        if (apBar && !FatigueObj::GetAddAPItem().empty())
            apBar->OpenSelectItemWnd();
        else
            AlertWnd::Create(FastPassOverlay::FastPassFailTextId(FastPassReport::Reply::ResultType::AP_NOT_ENOUGH), 0);
        return false;
    };
    P::FastPassTimes = [] {
        const FatigueManager* fatigue = Fatigue();
        const uint32_t max = GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(
            GData::Settings(), GameCore::ParameterDefine::Max_Fast_Pass_Times);
        return fatigue ? fatigue->GetFastPassTimes(GData::ServerTime(), max) : 0u;
    };
    P::OpenFastPassRefill = [](Component& counter) {
        auto* c = dynamic_cast<FastPassObj*>(&counter);
        std::vector<FastPassObj::ItemPtr> items = FastPassObj::GetAddFastPassTimeItem();
        // False tells the caller that no window was opened. The list is tested before it is moved
        // into the window.
        if (!c || items.empty()) return false;
        c->OpenSelectItemWnd(std::move(items));
        return true;
    };
    P::OpenFastPassWnd = [](Component& overlay, P::StageXml stage) {
        if (auto* o = dynamic_cast<FastPassOverlay*>(&overlay)) o->OpenFastPassWnd(stage);
    };
    P::ShowFastPassReport = [](Component& overlay, std::shared_ptr<const FastPassReport::Reply> reply) {
        // The reply is applied even when the overlay is not the expected type, and before the
        // pointer is moved away on the next line. The reply must not be null.
        FastPassOverlay::ApplyFastPassReply(*reply);
        if (auto* o = dynamic_cast<FastPassOverlay*>(&overlay)) o->OpenFastPassReport(std::move(reply));
    };
    P::OpenRestoreWnd = [](P::Parent parent, P::StageXml stage, P::StageAction start) {
        // Create hands back a routine for the current host to run; without a host it is not
        // started.
        Velmo::Engine::Routine open = RestoreStageTimesWnd::Create(parent, stage, std::move(start));
        if (UIHost* host = UIHost::Current()) host->StartCoroutine(std::move(open));
    };
    P::WatchRestore = [](std::function<void(int32_t, uint32_t)> heard) -> std::function<void()> {
        // The returned function shares ownership of the subscription, so the caller keeps it while
        // listening and calls it to stop.
        auto watch = std::make_shared<Kit::Subscriptions>();
        watch->Listen(StageProtocolHandle::RestoreStageTimeAction(),
                      [heard](const StageProtocolHandle::RestoreReply& reply) {
                          // A reply without a stage record is passed on with stage id 0.
                          heard(static_cast<int32_t>(reply.Result), reply.UpdateStage ? reply.UpdateStage->StageId : 0);
                      });
        return [watch] { watch->Clear(); };
    };
    P::RowRestored = [](Component& row) {
        if (auto* r = dynamic_cast<MaterialStageObj*>(&row)) r->RestoreTimesback();
    };
    P::RowUnlock = [](Component& row) {
        if (auto* r = dynamic_cast<MaterialStageObj*>(&row)) r->RestoreErrorUnlock();
    };
    P::OpenWeekStage = [](P::Parent parent, P::StageXml stage, auto confirmed) {
        // Closes any unlock window already under this parent, so that two do not stack.
        for (OpenWeekStageWnd* open : parent.getComponentsInChildren<OpenWeekStageWnd>(true)) open->CloseWnd();
        Velmo::Engine::SceneObject& root = parent.createChild("OpenWeekStageWnd");
        BuildOpenWeekStageWnd(root);
        auto* unlock = root.getComponent<OpenWeekStageWnd>();
        if (!unlock) return;
        root.setActive(true);
        // The callbacks run later, when the window or its parent may be gone, so they hold Refs
        // and test them before use.
        Velmo::Engine::Ref<OpenWeekStageWnd> unlockRef(unlock);
        Velmo::Engine::Ref<Velmo::Engine::SceneObject> host(&parent);
        unlock->SelectItemAction = [unlockRef, host, confirmed](P::StageXml s,
                                                                const GameCore::ItemSystem::ItemSetting* item) {
            if (!host) return;
            // Hidden instead of closed, so that BackAction can bring the same window back from the
            // check.
            if (unlockRef) unlockRef->sceneObject().setActive(false);
            Velmo::Engine::SceneObject& checkRoot = host->createChild("OpenWeekStageCheck");
            BuildOpenWeekStageCheck(checkRoot);
            auto* check = checkRoot.getComponent<OpenWeekStageCheck>();
            if (!check) return;
            checkRoot.setActive(true);
            check->BackAction = [unlockRef] {
                if (unlockRef) unlockRef->sceneObject().setActive(true);
            };
            check->ClickOKAction = [unlockRef, confirmed](P::StageXml st, const GameCore::ItemSystem::ItemSetting* it) {
                // A missing stage or item ends here, leaving the unlock window hidden and
                // confirmed uncalled.
                if (!st || !it) return;
                // The unlock window closes before confirmed runs; confirmed still runs if that
                // window has already gone.
                if (unlockRef) unlockRef->CloseWnd();
                confirmed(st, it);
            };
            check->SetData(s, item);
        };
        // Filled last, once SelectItemAction is in place.
        unlock->SetData(stage);
    };
    P::SetSourceInfo = [](std::optional<SourceMaterialInfo> info) {
        if (GData::IsInstalled(StoreSlot::StageManager)) GData::Get<StageManager>().SetSourceInfo(std::move(info));
    };
}

}  // namespace

void StagesFeature::Install() {
    // Stores go in before the handlers, because the handlers write incoming messages into them;
    // StageProtocolHandle, for one, fetches StageManager without testing that it is installed.
    GData::Install<FatigueManager>();
    GData::Install<ExploreManager>();
    GData::Install<StageManager>();
    GData::Install<TimeControlManager>();
    Network::AddProtocolHandle<FatigueProtocolHandle>(RoutingOrder::FatigueProtocolHandle);
    Network::AddProtocolHandle<ExploreProtocolHandle>(RoutingOrder::ExploreProtocolHandle);
    Network::AddProtocolHandle<StageProtocolHandle>(RoutingOrder::StageProtocolHandle);
    Network::AddProtocolHandle<TimeControlProtocolHandle>(RoutingOrder::TimeControlProtocolHandle);
    StagesWindows::Register();
    FillSourceMaterialParts();
}
