/*
 * Duplicates the count dialog and the sweep report from templates, wires their callbacks to its
 * own methods and passes the player's choices on through actions its owner sets. A count chosen in
 * the dialog leaves through FastPassAction; after a successful reply the owner updates the stores
 * and calls OpenFastPassReport. That plays the sweep animation and then opens the report, which
 * can lead to another sweep or to the end action. The stores must be updated first, because the
 * report reads the character's level and the uses left from them.
 */
#include "stages/FastPassOverlay.h"

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Stores/IGuildManager.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/ChildrenStarterWaitingExtension.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "stages/FatigueManager.h"

using namespace Velmo::Engine;

const std::string FastPassOverlay::Path = WindowPath::InBundles("GUI/Map/FastPassOverlay");

Routine FastPassOverlay::Create(SceneObject& parent, std::function<void(FastPassOverlay&)> created) {
    Routine load = WindowLoader::Load<FastPassOverlay>(Path, &parent, std::move(created));
    co_await std::move(load);
}

namespace {

// Alert texts of the refused results 1 to 8, indexed by the result.
constexpr uint32_t FailTexts[] = {0, 210, 210, 212, 292, 278, 211, 293, 300};

// The cast yields null both when Find gives null and when the object is of another type, so the
// callers below skip that part of the reply.
template <class Store>
Store* StoreAs(StoreSlot slot) {
    return dynamic_cast<Store*>(GData::Find(slot));
}

}  // namespace

void FastPassOverlay::ApplyFastPassReply(const FastPassReport::Reply& reply) {
    if (reply.UpdateAccount) GData::Character().SetData(reply.UpdateAccount);
    if (reply.UpdateCointData) GData::CoinManager().UpdateCoinData(reply.UpdateCointData);
    if (auto* fatigue = StoreAs<FatigueManager>(StoreSlot::FatigueManager))
        fatigue->UpdateFatigueData(reply.UpdateFatigueData);
    if (reply.UpdateStage)
        if (auto* stages = StoreAs<GameCore::StageSystem::StageBase::ICharacterStageManagerBase>(StoreSlot::StageManager))
            stages->UpdateStage(reply.UpdateStage);
    if (auto* items = StoreAs<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase>(StoreSlot::ItemManager))
        items->UpdateItem(std::span(reply.UpdateItems.Items()));
    if (auto* quests = StoreAs<GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase>(StoreSlot::QuestManager))
        quests->UpdateQuest(std::span(reply.UpdateQuests.Items()));
    if (reply.GuildCharacter)
        if (auto* guild = StoreAs<IGuildManager>(StoreSlot::GuildManager))
            guild->UpdateGuildCharacter(reply.GuildCharacter);
}

// Result 3 reads entry 3 and gives 212; result 9 is past the nine entries and gives 0, so an
// unknown result cannot read outside the table.
uint32_t FastPassOverlay::FastPassFailTextId(FastPassReport::Reply::ResultType result) {
    const auto index = static_cast<size_t>(result);
    return index < std::size(FailTexts) ? FailTexts[index] : 0;
}

void FastPassOverlay::start() { startRoutine(StartUp()); }

Routine FastPassOverlay::StartUp() {
    transform().setLocalScale(Vector3::one());
    // Inside this class the member FastPassWnd hides the type of the same name, hence the leading
    // :: on the type. The actions are set before the copy is switched on.
    if (FastPassWndPrefab) {
        ::FastPassWnd& wnd = ComponentExtension::Duplicate(*FastPassWndPrefab, &sceneObject(), false);
        wnd.EnterAction = Kit::Bound(*this, &FastPassOverlay::SendFastPass);
        wnd.BackAction = Kit::Bound(*this, &FastPassOverlay::Close);
        wnd.sceneObject().setActive(true);
        FastPassWnd = &wnd;
    }
    if (FastPassReportPrefab) {
        ::FastPassReport& report = ComponentExtension::Duplicate(*FastPassReportPrefab, &sceneObject(), false);
        report.AgainAction = Kit::Bound(*this, &FastPassOverlay::AgainFastPass);
        report.EndAction = Kit::Bound(*this, &FastPassOverlay::Close);
        report.AskJumpToCrusadeAction = Kit::Bound(*this, &FastPassOverlay::AskJumpToCrusade);
        report.sceneObject().setActive(true);
        FastPassReport = &report;
    }
    // The overlay counts as started once its children do, or at once when there is no waiter.
    // Opening the report before its own start has run does nothing.
    if (auto waiter = ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(sceneObject(), this))
        while (!waiter->condition()) co_await NextFrame{};
    m_Started = true;
}

void FastPassOverlay::OpenFastPassWnd(const GameCore::StageSystem::StageSetting* stageXml) {
    if (FastPassWnd) FastPassWnd->Open(stageXml);
}

void FastPassOverlay::OpenFastPassReport(std::shared_ptr<const FastPassReport::Reply> protocol) {
    if (!StageSkip2Ani) {
        // Without the animation the report opens at once.
        if (FastPassReport) FastPassReport->Open(std::move(protocol));
        return;
    }
    StageSkip2& ani = ComponentExtension::Duplicate(*StageSkip2Ani, &sceneObject(), false);
    // The callback holds the shared reply, which keeps it alive until the animation ends. The
    // finished copy is then destroyed, so the next sweep makes a new one.
    ani.EndAction = Kit::Bound(*this, [protocol = std::move(protocol)](FastPassOverlay& overlay, StageSkip2* played) {
        if (played) destroy(&played->sceneObject());
        if (overlay.FastPassReport) overlay.FastPassReport->Open(protocol);
    });
    ani.sceneObject().setActive(true);
}

void FastPassOverlay::SendFastPass(uint32_t stageId, uint32_t times) {
    if (FastPassAction) FastPassAction(stageId, times);
}

// Hides the report directly instead of through ClickEnd, so the end action does not run and the
// owner hears just of the new sweep.
void FastPassOverlay::AgainFastPass(uint32_t stageId) {
    if (FastPassReport) FastPassReport->sceneObject().setActive(false);
    if (AgainFastPassAction) AgainFastPassAction(stageId);
}

void FastPassOverlay::AskJumpToCrusade() {
    if (AskJumpToCrusadeAction) AskJumpToCrusadeAction();
}

// Reached from the dialog's back action and the report's end action. It tells the owner and leaves
// the overlay in place; Delete is what destroys it.
void FastPassOverlay::Close() {
    if (EndAction) EndAction();
}

void FastPassOverlay::Delete() {
    if (Scene* s = scene()) s->destroy(sceneObject());
}

void BuildFastPassOverlay(SceneObject& root) {
    using W = FastPassOverlay;
    WindowBuilder<W> b(root);
    // The parent hides them; the copies show as before.
    b.object("Templates").setActive(false);
    b.bindTemplate("Templates/FastPassWnd", BuildFastPassWnd, &W::FastPassWndPrefab).sceneObject().setActive(true);
    b.bindTemplate("Templates/FastPassReport", BuildFastPassReport, &W::FastPassReportPrefab).sceneObject().setActive(true);
    b.bindTemplate("Templates/StageSkip2", BuildStageSkip2, &W::StageSkip2Ani).sceneObject().setActive(true);
    root.setActive(false);
}

namespace {
// Path is defined earlier in this same source file, so it is initialised before this registration
// uses it.
const AssetRegistration g_Registration(FastPassOverlay::Path, BuildFastPassOverlay);
}  // namespace
