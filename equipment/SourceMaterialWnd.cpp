/*
 * Shows where a material can be obtained and lets the player fight or sweep the stages that drop
 * it. Create loads the window and awaits Initialize, which fills the texts, builds the hosted
 * pieces one by one, adds the stage rows and only then listens for replies. Stage features are
 * reached through the SourceMaterialParts hooks, which are tested before use. Lock is shared by
 * the restore and sweep requests: it is set when a request goes out and released by a reply, a
 * timeout or the end of the sweep report. Closing destroys the window, and onDestroy undoes the
 * subscriptions and hosted pieces.
 */
#include "equipment/SourceMaterialWnd.h"

#include <utility>

#include "ui/Items/ItemAtlases.h"
#include "app/Attribution/AttributionReporter.h"
#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Network/Replies.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "core/Loggers/Logger.h"
#include "core/Serialization/Array.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "gamecore/ParameterDefine.h"
#include "gamecore/StageSystem/Protocols/StageProtocols.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Extensions/ChildrenStarterWaitingExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ParameterDefine;
using GameCore::StageSystem::StageType;
using Parts = SourceMaterialParts;
using Result = SourceMaterialWnd::FastPassReply::ResultType;

const std::string SourceMaterialWnd::Path = WindowPath::InBundles("GUI/SourceOfMaterial/SourceMaterialWnd");

namespace {

// Lays out the parts and binds them to the window's members. The root is left inactive at the end,
// so building alone shows nothing.
void BuildSourceMaterialWnd(SceneObject& root) {
    WindowBuilder<SourceMaterialWnd> b(root);
    // Over the asking window's tabs and pages; the sortie it opens is drawn over it.
    Kit::Blocker(root);
    b.image("Panel/ItemPic", &SourceMaterialWnd::ItemPic);
    b.label("Panel/ItemName", &SourceMaterialWnd::ItemName);
    b.label("Panel/ItemComment", &SourceMaterialWnd::ItemComment);
    b.object("Panel/StagePart", &SourceMaterialWnd::StagePart);
    // The stages that drop the material stack in rows from the top, in the panel's lower part
    // under the material's picture and texts, whatever size the picture takes.
    GridLayout& stages = b.add<GridLayout>("Panel/StagePart");
    // A cell is as wide as the whole part, which leaves room for a single column; 440 divided by
    // 110 gives space for four rows.
    stages.cellSize = {900.0f, 110.0f};
    stages.transform().setSize({900.0f, 440.0f});
    stages.transform().setLocalPosition({0.0f, -120.0f, 0.0f});
    // Behind the sortie window while it is open over this one.
    b.fill("SallyBackground");
    b.image("SallyBackground", nullptr, "source_sally_bg");
    b.object("SallyBackground", &SourceMaterialWnd::SallyBackground).setActive(false);
    b.object("DropItemPart", &SourceMaterialWnd::DropItemPart).setActive(false);
    b.object("DropItemPart/Items", &SourceMaterialWnd::DropItemParent);
    b.label("DropItemPart/Info/ItemName", &SourceMaterialWnd::DropItemName);
    b.label("DropItemPart/Info/ItemComment", &SourceMaterialWnd::DropItemComment);
    b.image("DropItemPart/Mask", nullptr, "common_mask");
    // The mask is also the close button, so a tap beside the drops closes the panel.
    b.button("DropItemPart/Mask", &SourceMaterialWnd::CloseDropItemPart);
    b.fill("DropItemPart/Mask");
    b.image("Panel/BackBtn", nullptr, "common_back_btn");
    b.button("Panel/BackBtn", &SourceMaterialWnd::ClickBackBtn);
    ItemAtlases::Give(b.window());
    root.setActive(false);
}

// Registers the builder during static initialisation. Path has to stay defined above it: within
// one source file such objects are initialised from top to bottom, and this one reads Path.
const AssetRegistration g_Registration(SourceMaterialWnd::Path, BuildSourceMaterialWnd);

// Called when the window is ready, and also when loading fails or the info names no material, so
// that giving up does not leave the player behind the mask.
void FadeMask() {
    if (UIHost* host = UIHost::Current()) host->OutChangeMask();
}

// The guild screen's raid page.
constexpr uint8_t GuildCrusadePage = 1;

// Pieces go under the main screen when there is one. They are then no children of this window and
// do not disappear with it, which is why onDestroy deletes them itself.
SceneObject* PieceParent(SceneObject& fallback) {
    MainScreen* hub = MainScreen::Instance();
    return hub ? &hub->sceneObject() : &fallback;
}

}  // namespace

// The load callback writes `made` by reference, which works because `made` lives in this
// coroutine's frame while the load is awaited. The callbacks are moved in during the load, so they
// are in place before Initialize runs. `parent` is held by address and must outlive the load.
Routine SourceMaterialWnd::Create(SceneObject& parent, std::function<void()> backAction,
                                  std::function<void()> startBattleAction, SourceMaterialInfo info) {
    Ref<SourceMaterialWnd> made;
    Routine load = WindowLoader::Load<SourceMaterialWnd>(
        Path, &parent,
        [&made, backAction = std::move(backAction),
         startBattleAction = std::move(startBattleAction)](SourceMaterialWnd& w) mutable {
            w.BackAction = std::move(backAction);
            w.StartBattleAction = std::move(startBattleAction);
            made = Ref<SourceMaterialWnd>(&w);
        });
    co_await std::move(load);
    if (!made) {
        FadeMask();
        co_return;
    }
    Routine setUp = made->Initialize(info);
    co_await std::move(setUp);
}

// Both data errors share text 210. The value 0 means that the result has no text, so it must not
// be passed on to an alert.
uint32_t SourceMaterialWnd::FastPassFailTextId(Result result) {
    switch (result) {
    case Result::STAGE_DATA_ERROR:
    case Result::AREASTAGE_DATA_ERROR: return 210;
    case Result::STAGE_IS_CLOSE: return 212;
    case Result::STAGE_NOT_CLEAR: return 292;
    case Result::OVER_DAILY_TIMES_LIMIT: return 278;
    case Result::AP_NOT_ENOUGH: return 211;
    case Result::FAST_PASS_TIMES_NOT_ENOUGH: return 293;
    case Result::TIMES_IS_ZERO: return 300;
    default: return 0;
    }
}

// The window may be destroyed at each wait, so `self` is tested after a wait before a member is
// touched again. `info` is taken by value because a reference could dangle once the coroutine has
// been suspended.
Routine SourceMaterialWnd::Initialize(SourceMaterialInfo info) {
    Ref<SourceMaterialWnd> self(this);
    const GameCore::GameSettingContext* settings = UIHost::Current() ? UIHost::Current()->Settings() : nullptr;
    if (settings)
        OpenFastPassStageId = GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(
            *settings, ParameterDefine::Open_Fast_Pass_Stage_Id);
    SetData(info);
    // Stopping here leaves Started false and nothing subscribed, so the window has no pieces, no
    // rows and no sweep.
    if (Info.SourceOpenType == SourceMaterialInfo::SourceType::NONE || !Info.ItemXml) {
        FadeMask();
        co_return;
    }
    SceneObject* pieces = PieceParent(sceneObject());
    // The callback stores the piece as soon as it is made, so onDestroy can delete it even if the
    // window goes while a later piece is still loading.
    if (Parts::CreateFatigue) {
        Routine r = Parts::CreateFatigue(
            *pieces, FatiguePosition,
            Kit::Bound(*this, [](SourceMaterialWnd& w, Component& c) { w.FatigueObj = Ref<Component>(&c); }));
        co_await std::move(r);
    }
    if (!self) co_return;
    if (Parts::CreateFastPassCounter) {
        Routine r = Parts::CreateFastPassCounter(
            *pieces, FastPassPosition,
            Kit::Bound(*this, [](SourceMaterialWnd& w, Component& c) { w.FastPassObj = Ref<Component>(&c); }));
        co_await std::move(r);
    }
    if (!self) co_return;
    if (Parts::CreateFastPassOverlay) {
        // Ended is the other half of FastPassResponse: after a successful sweep the lock stays on
        // until the overlay makes this call.
        Parts::PassActions actions;
        actions.Send = Kit::Bound(*this, &SourceMaterialWnd::SendFastPass);
        actions.Again = Kit::Bound(*this, &SourceMaterialWnd::AgainFastPass);
        actions.AskCrusade = Kit::Bound(*this, &SourceMaterialWnd::AskNeedJumpToCrusade);
        actions.Ended = Kit::Bound(*this, &SourceMaterialWnd::Unlock);
        Routine r = Parts::CreateFastPassOverlay(
            *pieces, std::move(actions),
            Kit::Bound(*this, [](SourceMaterialWnd& w, Component& c) { w.FastPassOverlay = Ref<Component>(&c); }));
        co_await std::move(r);
    }
    if (!self) co_return;
    if (std::optional<WaitUntil> wait =
            ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(sceneObject(), this)) {
        co_await std::move(*wait);
    }
    if (!self) co_return;
    ShowHeaderPieces();

    // A material without a source row still opens the window, just without stages. `source` can
    // only be set when `settings` is, so the loop below uses `settings` without testing it again.
    const auto* source = settings && settings->ItemSource ? settings->ItemSource->Find(Info.ItemXml->Id) : nullptr;
    if (source && StagePart && Parts::CreateStageRow) {
        Parts::RowActions actions;
        actions.Click = Kit::Bound(*this, &SourceMaterialWnd::ClickStageObj);
        actions.FastPass = Kit::Bound(*this, &SourceMaterialWnd::ClickFastPass);
        actions.Restore = Kit::Bound(*this, &SourceMaterialWnd::OpenRestoreWnd);
        actions.WeekUnlock = Kit::Bound(*this, &SourceMaterialWnd::ClickWeekStageLock);
        actions.Drops = Kit::Bound(*this, &SourceMaterialWnd::OpenDropItem);
        for (uint32_t id : source->StageIds) {
            const auto* stage = settings->Stage ? settings->Stage->Find(id) : nullptr;
            if (!stage) continue;
            if (Component* row = Parts::CreateStageRow(*StagePart, stage, actions)) {
                // StageObjs and StageXmls grow together, so the same index names a row and its
                // stage. A skipped stage or a row that was not made adds to neither.
                // RestoreStageTimesBack and OpenDropItem depend on this pairing.
                StageObjs.emplace_back(row);
                StageXmls.push_back(stage);
            }
        }
        if (Parts::StartRowSwitch)
            for (auto& row : StageObjs)
                if (row) Parts::StartRowSwitch(*row);
    }
    // Back from a battle through the re-battle choice: straight to the sortie of that stage.
    if (Info.StageId != 0) {
        const auto* stage = settings && settings->Stage ? settings->Stage->Find(Info.StageId) : nullptr;
        // Cleared before the click, because Sortie stores a copy of Info as the context to return
        // with, and that copy must not carry the old stage.
        Info.StageId = 0;
        if (stage) ClickStageObj(stage);
    }
    // Comes after the rows are built, since the reply handlers walk them. Started then lets
    // ClickFastPass act.
    ListenReplies();
    Started = true;
    FadeMask();
}

// Must cope with a missing item row, because Initialize calls it before checking for one: the
// texts are emptied and the picture is left alone. The item's kind picks the atlas, and badge
// icons are drawn at three quarters of their size.
void SourceMaterialWnd::SetData(SourceMaterialInfo info) {
    Info = info;
    if (ItemPic && Info.ItemXml) {
        const GameCore::ItemSystem::ItemSetting& row = *Info.ItemXml;
        const std::string& icon = Velmo::StrOrEmpty(row.Icon);
        if (ItemKit::IsBadge(row))
            ItemKit::DrawIcon(*ItemPic, BadgeAtlas, icon, 0.75f);
        else if (ItemKit::IsCrystal(row))
            ItemKit::DrawIcon(*ItemPic, CrystalAtlas, icon, 1.0f);
        else
            ItemKit::DrawIcon(*ItemPic, ItemAtlas, icon, 1.0f);
    }
    if (ItemName) ItemName->setText(Info.ItemXml ? Velmo::StrOrEmpty(Info.ItemXml->Name) : std::string());
    if (ItemComment) ItemComment->setText(Info.ItemXml ? Velmo::StrOrEmpty(Info.ItemXml->Comment) : std::string());
}

// Used on opening and on the way back from a sortie. The fast-pass counter appears only once the
// stage named by the game parameter is passed; without the StageIsPass hook it stays hidden.
void SourceMaterialWnd::ShowHeaderPieces() {
    if (FatigueObj) FatigueObj->sceneObject().setActive(true);
    if (FastPassObj)
        FastPassObj->sceneObject().setActive(Parts::StageIsPass && Parts::StageIsPass(OpenFastPassStageId));
}

void SourceMaterialWnd::ClickStageObj(StageXml stage) {
    if (stage) Sortie(stage->Id, 0);
}

// The return context is stored first, then the screen is masked and the change to the sortie
// window happens under the mask. A `weekItem` of 0 means that no unlock item was chosen.
void SourceMaterialWnd::Sortie(uint32_t stageId, uint32_t weekItem) {
    if (Parts::SetSourceInfo) Parts::SetSourceInfo(Info);
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [stageId, weekItem](SourceMaterialWnd& w) {
                                              // These pieces may hang under the main screen, so
                                              // the window's own backdrop cannot be relied on to
                                              // cover them.
                                              if (w.FatigueObj) w.FatigueObj->sceneObject().setActive(false);
                                              if (w.FastPassObj) w.FastPassObj->sceneObject().setActive(false);
                                              if (WindowCreators::SallyWnd && GData::WorldParent) {
                                                  using GameCore::BattleSystem::Protocols::Structure::BattleKind;
                                                  // The host runs this routine and nothing here waits
                                                  // for it; the backdrop and the end of the mask
                                                  // follow at once.
                                                  Routine open = WindowCreators::SallyWnd(
                                                      *GData::WorldParent, BattleKind::NORMAL, stageId, 0,
                                                      Kit::Bound(w, &SourceMaterialWnd::SallyBackAction), weekItem);
                                                  if (UIHost* host = UIHost::Current())
                                                      host->StartCoroutine(std::move(open));
                                              }
                                              if (w.SallyBackground) w.SallyBackground->setActive(true);
                                              MainScreen::OutChangeMask();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

// Frees the window where no reply handler does it: on a request timeout and when the sweep overlay
// reports its end.
void SourceMaterialWnd::Unlock() { Lock = false; }

// Undoes Sortie when the player comes back without a battle. The stored context is dropped, so a
// later battle started elsewhere does not lead back to this material.
void SourceMaterialWnd::SallyBackAction() {
    if (SallyBackground) SallyBackground->setActive(false);
    if (Parts::SetSourceInfo) Parts::SetSourceInfo(std::nullopt);
    ShowHeaderPieces();
}

void SourceMaterialWnd::OpenRestoreWnd(StageXml stage) {
    if (!stage || !Parts::OpenRestoreWnd || !GData::AlertCanvas) return;
    Parts::OpenRestoreWnd(*GData::AlertCanvas, stage, Kit::Bound(*this, &SourceMaterialWnd::StartRestoreStageTime));
}

// The lock is taken only if Send accepts the request, so a refused one leaves the window usable.
// The reply does not arrive here but in RestoreStageTimesBack, through the WatchRestore hook.
void SourceMaterialWnd::StartRestoreStageTime(StageXml stage) {
    if (!stage || Lock) return;
    auto request = std::make_shared<GameCore::StageSystem::Protocols::C2M_RestoreStageLimitTimes>();
    request->StageId = stage->Id;
    if (m_Request.Send<GameCore::StageSystem::Protocols::M2C_RestoreStageLimitTimes>(
            request, {.Blur = false, .OnTimeout = Kit::Bound(*this, &SourceMaterialWnd::Unlock)}))
        Lock = true;
}

// Result 0 is success. A failure is not matched to a stage, so all rows are unlocked; a success
// reloads just the row whose stage matches. A `stageId` of 0 means that the reply brought no
// updated record, and no row is reloaded.
void SourceMaterialWnd::RestoreStageTimesBack(int32_t result, uint32_t stageId) {
    Lock = false;
    if (result != 0) {
        if (Parts::RowUnlock)
            for (auto& row : StageObjs)
                if (row) Parts::RowUnlock(*row);
        return;
    }
    if (stageId == 0 || !Parts::RowRestored) return;
    for (size_t i = 0; i < StageObjs.size(); ++i) {
        if (StageObjs[i] && StageXmls[i]->Id == stageId) {
            Parts::RowRestored(*StageObjs[i]);
            return;
        }
    }
}

// The chosen item's id travels to the sortie as `weekItem`. A confirmation without a stage or an
// item starts nothing.
void SourceMaterialWnd::ClickWeekStageLock(StageXml stage) {
    if (!stage || !Parts::OpenWeekStage) return;
    Parts::OpenWeekStage(
        sceneObject(), stage,
        Kit::Bound(*this, [](SourceMaterialWnd& w, StageXml s, const GameCore::ItemSystem::ItemSetting* item) {
            if (s && item) w.Sortie(s->Id, item->Id);
        }));
}

// Keeps the stage's order, skips ids without a row and lets only the first money row through. If
// 101 and 102 are both money, the ids 101, 30, 102, 31 give the rows 101, 30, 31.
std::vector<const GameCore::ItemSystem::ItemSetting*> SourceMaterialWnd::DropRows(const std::vector<uint32_t>& ids) {
    std::vector<const GameCore::ItemSystem::ItemSetting*> rows;
    const GameCore::GameSettingContext* settings = UIHost::Current() ? UIHost::Current()->Settings() : nullptr;
    if (!settings || !settings->Item) return rows;
    bool money = false;
    for (uint32_t id : ids) {
        const auto* row = settings->Item->Find(id);
        if (!row) continue;
        if (row->ItemFeature == GameCore::ItemSystem::ItemFeature::Money) {
            if (money) continue;
            money = true;
        }
        rows.push_back(row);
    }
    return rows;
}

// Finds the stage by comparing the tapped row with StageObjs; a null or unknown row opens nothing.
// The panel keeps its row copy and item cells between openings and refills them.
void SourceMaterialWnd::OpenDropItem(Component* row) {
    StageXml stage = nullptr;
    for (size_t i = 0; i < StageObjs.size(); ++i)
        if (row && StageObjs[i].get() == row) stage = StageXmls[i];
    DropStageXml = stage;
    if (!stage || !DropItemPart) return;
    // Cells are reused, so the mark from the last opening has to go before another cell is chosen.
    if (SelectItemObj) SelectItemObj->SetChoice(false);
    SelectItemObj = nullptr;
    // The copy is made on the first opening only. It gets empty actions, so it has nothing to
    // forward a tap to.
    if (!SelectStage && Parts::CreateStageRow) {
        if (Component* copy = Parts::CreateStageRow(*DropItemPart, stage, {})) SelectStage = Ref<Component>(copy);
    }
    if (SelectStage) {
        const Vector3 at = row->transform().position();
        Transform& copy = SelectStage->transform();
        // Takes the tapped row's x and y but keeps its own depth, so the copy stands exactly where
        // the row is.
        copy.setPosition({at.x, at.y, copy.position().z});
        if (Parts::SetRowStage) Parts::SetRowStage(*SelectStage, stage, false);
    }
    const auto rows = DropRows(Parts::StageDrops ? Parts::StageDrops(stage) : std::vector<uint32_t>{});
    // Cells are added only when there are too few. After openings with 3 and then 5 drops there
    // are five cells; a third opening with 2 drops fills the first two, and the loop below turns
    // the other three off.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i >= ItemObjs.size()) {
            SceneObject& cellRoot = (DropItemParent ? *DropItemParent : *DropItemPart).createChild("ItemObj");
            BuildItemObj(cellRoot);
            auto* cell = cellRoot.getComponent<ItemObj>();
            if (!cell) break;
            cell->ClickAction = Kit::Bound(*this, &SourceMaterialWnd::ClickItem);
            cell->LongPressAction = Kit::Bound(*this, &SourceMaterialWnd::LongPressItem);
            ItemObjs.emplace_back(cell);
        }
        ItemObj* cell = ItemObjs[i].get();
        if (!cell) continue;
        cell->sceneObject().setActive(true);
        // The first drop starts out chosen, so the info part has something to show at once.
        if (i == 0) {
            SelectItemObj = Ref<ItemObj>(cell);
            cell->SetChoice(true);
        }
        cell->SetData(rows[i], false);
    }
    for (size_t i = rows.size(); i < ItemObjs.size(); ++i)
        if (ItemObjs[i]) ItemObjs[i]->sceneObject().setActive(false);
    // With no drops there is no chosen cell, and this call empties the name and comment left from
    // the last opening.
    ShowDropItemInfo();
    DropItemPart->setActive(true);
    m_DropEscape.Push(Kit::Bound(*this, &SourceMaterialWnd::CloseDropItemPart));
}

// Takes back the escape entry pushed by OpenDropItem, so that closing through the mask does not
// leave it registered.
void SourceMaterialWnd::CloseDropItemPart() {
    if (DropItemPart) DropItemPart->setActive(false);
    m_DropEscape.Remove();
}

void SourceMaterialWnd::ShowDropItemInfo() {
    const auto* row = SelectItemObj ? SelectItemObj->ItemXml : nullptr;
    if (DropItemName) DropItemName->setText(row ? Velmo::StrOrEmpty(row->Name) : std::string());
    if (DropItemComment) DropItemComment->setText(row ? Velmo::StrOrEmpty(row->Comment) : std::string());
}

// The old mark is removed before the new one is set; the other way round, tapping the chosen cell
// again would leave it unmarked.
void SourceMaterialWnd::ClickItem(ItemObj* cell) {
    if (!cell) return;
    if (SelectItemObj) SelectItemObj->SetChoice(false);
    SelectItemObj = Ref<ItemObj>(cell);
    cell->SetChoice(true);
    ShowDropItemInfo();
}

void SourceMaterialWnd::LongPressItem(ItemObj* cell) { ItemInfoPopup::Open(cell ? cell->ItemXml : nullptr); }

// The silent checks come first, because SortieCheck may already show an alert or a chooser. After
// it, the remaining sweeps decide: with some left the sweep window opens, with none the refill
// chooser is tried. Without the FastPassTimes hook the count is 0.
void SourceMaterialWnd::ClickFastPass(StageXml stage) {
    if (!stage || !Started || Lock) return;
    if (!Parts::StageIsPass || !Parts::StageIsPass(stage->Id)) return;
    if (Parts::SortieCheck && !Parts::SortieCheck(stage, FatigueObj.get())) return;
    const uint32_t uses = Parts::FastPassTimes ? Parts::FastPassTimes() : 0;
    if (uses > 0) {
        // Story stages and stages without a type are not swept; the tap only leaves a warning in
        // the log.
        if (stage->Type == StageType::NONE || stage->Type == StageType::MAIN_STORY ||
            stage->Type == StageType::EVENT_STORY) {
            Velmo::Loggers::Logger::Instance().Warning("Fast Pass, StageType Error, Stage Id = " +
                                                       std::to_string(stage->Id));
            return;
        }
        if (FastPassOverlay && Parts::OpenFastPassWnd) Parts::OpenFastPassWnd(*FastPassOverlay, stage);
        return;
    }
    // Evaluated from left to right, so the refill hook is called only when the counter exists. The
    // alert covers all three cases: no counter, no hook, or nothing to refill with.
    if (!FastPassObj || !Parts::OpenFastPassRefill || !Parts::OpenFastPassRefill(*FastPassObj))
        AlertWnd::Create(FastPassFailTextId(Result::FAST_PASS_TIMES_NOT_ENOUGH), 0);
}

// Called by the overlay with the player's choice. The answer comes back through the subscription
// made in ListenReplies and ends in FastPassResponse.
void SourceMaterialWnd::SendFastPass(uint32_t stageId, uint32_t times) {
    auto request = std::make_shared<GameCore::BattleSystem::Protocols::C2M_FastPass>();
    request->StageId = stageId;
    request->Times = times;
    if (m_Request.Send<FastPassReply>(request,
                                      {.Blur = false, .OnTimeout = Kit::Bound(*this, &SourceMaterialWnd::Unlock)}))
        Lock = true;
}

void SourceMaterialWnd::FastPassResponse(const FastPassReply& reply) {
    // The handler only has a reference to the reply, so the report gets a shared copy it can keep.
    // If no report can be shown, nobody would call Ended, and the lock is released right away.
    if (reply.Result == Result::SUCCESS) {
        // Stays locked until the report closes.
        if (FastPassOverlay && Parts::ShowFastPassReport)
            Parts::ShowFastPassReport(*FastPassOverlay, std::make_shared<const FastPassReply>(reply));
        else
            Lock = false;
        // Read after the report hook, which applies the reply to the stores, so that a level
        // gained by this sweep is included.
        if (AttributionReporter* reporter = AttributionReporter::Instance())
            reporter->TrackPlayerLevel(GData::Character().Level());
        return;
    }
    const uint32_t text = FastPassFailTextId(reply.Result);
    if (text == 0) return;
    Lock = false;
    AlertWnd::Create(text, 0);
}

// The lock left on by the last sweep must go first, or ClickFastPass would refuse. Going through
// it repeats the checks, since that sweep may have used up AP or clears. An unknown stage id
// becomes null and is ignored there.
void SourceMaterialWnd::AgainFastPass(uint32_t stageId) {
    Lock = false;
    const GameCore::GameSettingContext* settings = UIHost::Current() ? UIHost::Current()->Settings() : nullptr;
    ClickFastPass(settings && settings->Stage ? settings->Stage->Find(stageId) : nullptr);
}

// A yes requests the guild's raid data, and the answer arrives in CrusadeReply. A timeout asks the
// question again instead of giving up.
void SourceMaterialWnd::AskNeedJumpToCrusade() {
    AlertYesNoWnd::Create(
        CrusadeAskText,
        Kit::Bound(*this,
                   [](SourceMaterialWnd& w) {
                       w.m_Crusade.Send<GameCore::Guilds::Protocols::M2C_LoadCrusadeData>(
                           std::make_shared<GameCore::Guilds::Protocols::C2M_LoadCrusadeData>(),
                           {.Blur = false, .OnTimeout = Kit::Bound(w, &SourceMaterialWnd::AskNeedJumpToCrusade)});
                   }),
        nullptr, CrusadeAskMaskAlpha);
}

// A refused load leaves the window open. Otherwise it closes with no action, so BackAction does
// not run and the guild screen opens instead.
void SourceMaterialWnd::CrusadeReply(bool loaded) {
    if (!loaded) return;
    Close(nullptr);
    MainScreen::OpenGuild(static_cast<GuildWndOverlayOpenType>(GuildCrusadePage));
}

// The flag keeps a second call from subscribing twice. The battle id and the two stop calls are
// kept because Unsubscribe needs them.
void SourceMaterialWnd::ListenReplies() {
    if (m_Subscribed) return;
    m_Subscribed = true;
    m_CreateBattleId = MainScreen::AddCreateBattleAction(Kit::Bound(*this, &SourceMaterialWnd::StartBattle));
    m_Events.Listen(Replies<FastPassReply>::Handled, *this, &SourceMaterialWnd::FastPassResponse);
    if (Parts::WatchRestore)
        m_StopRestore = Parts::WatchRestore(Kit::Bound(*this, &SourceMaterialWnd::RestoreStageTimesBack));
    if (Parts::WatchCrusade) m_StopCrusade = Parts::WatchCrusade(Kit::Bound(*this, &SourceMaterialWnd::CrusadeReply));
}

// Does nothing if Initialize gave up before subscribing. Each stop call is moved out of its member
// before it runs, so it cannot be run a second time.
void SourceMaterialWnd::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    MainScreen::RemoveCreateBattleAction(m_CreateBattleId);
    m_Events.Clear();
    if (m_StopRestore) std::exchange(m_StopRestore, nullptr)();
    if (m_StopCrusade) std::exchange(m_StopCrusade, nullptr)();
}

void SourceMaterialWnd::ClickBackBtn() { Close(BackAction); }

void SourceMaterialWnd::StartBattle() { Close(StartBattleAction); }

// Subscriptions go first, so no reply reaches a window that is being taken apart. The base class
// is called last, after the hosted pieces are gone.
void SourceMaterialWnd::onDestroy() {
    Unsubscribe();
    m_DropEscape.Remove();
    if (Parts::DeletePiece)
        for (Ref<Component>* piece : {&FatigueObj, &FastPassObj, &FastPassOverlay})
            if (*piece) Parts::DeletePiece(**piece);
    Component::onDestroy();
}

// The object goes at the frame's end, so the action may still close the screen beneath.
void SourceMaterialWnd::Close(const std::function<void()>& action) {
    // `action` may refer to a member of this window, such as BackAction, so a copy is taken that
    // does not depend on the window being destroyed below.
    const std::function<void()> run = action;
    UIHost::ReleaseAsset(Path);
    UIHost::FreeUnusedAssets();
    destroy(&sceneObject());
    if (run) run();
}
