/*
 * Shows what restoring a stage's daily clears would cost and change, then passes the stage to
 * StartRestoreAction on confirmation. Create loads the window, stores the action and has SetData
 * look up the stage record and shop row and fill the labels. ClickEnter depends on those stored
 * pointers and tests the conditions again, and both buttons end in CloseWnd.
 */
#include "stages/RestoreStageTimesWnd.h"

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "stages/StageExtensions.h"
#include "stages/StageManager.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Blocker.h"

using namespace Velmo::Engine;
using GameCore::ParameterDefine;
using Params = GameCore::GameSettingContextExtensions;

const std::string RestoreStageTimesWnd::Path = WindowPath::InBundles("GUI/Map/RestoreStageTimesWnd");

Routine RestoreStageTimesWnd::Create(SceneObject& parent, const StageSetting* setting,
                                     std::function<void(const StageSetting*)> startRestoreAction) {
    Routine load = WindowLoader::Load<RestoreStageTimesWnd>(
        Path, &parent,
        [action = std::move(startRestoreAction)](RestoreStageTimesWnd& w) mutable {
            // Moving the action out empties the lambda's copy, so this setup is good for one call.
            w.StartRestoreAction = std::move(action);
        },
        [setting](RestoreStageTimesWnd& w) { w.SetData(setting); });
    co_await std::move(load);
}

void RestoreStageTimesWnd::SetData(const StageSetting* setting) {
    const auto& settings = GData::Settings();
    StageXml = setting;
    Stage = setting ? GData::Get<StageManager>().GetStage(setting->Id) : nullptr;
    ShopXml = settings.ShopItem ? settings.ShopItem->Find(Params::GetParameter<uint32_t>(
                                      settings, ParameterDefine::Add_Stage_Limit_Times_Shop_Id))
                                : nullptr;
    // Pushed before the early return, so a dialog with missing data can still be closed through
    // its escape entry.
    m_Escape.Push([this] { CloseWnd(); });
    if (!StageXml || !Stage || !ShopXml) return;

    const auto now = GData::ServerTime();
    const uint32_t perPeriod = Params::GetParameter<uint32_t>(settings, ParameterDefine::Add_Stage_Limit_Times);
    // A count left from an earlier period is taken as 0 once NeedRefreshRestore says so.
    const uint32_t used = Stage->NeedRefreshRestore(now) ? 0 : Stage->DailyTimesRestoreAmount;
    // Unsigned values, so the comparison prevents wrapping: 3 allowed and 1 used leaves 2, while 3
    // allowed and 4 used leaves 0.
    const uint32_t left = perPeriod > used ? perPeriod - used : 0;
    const uint32_t price = ShopXml->Price;
    const uint32_t points = GData::CoinManager().TotalPoint();
    if (Comment) Comment->setText(ItemKit::Format(CommentTextId, price, left, perPeriod));
    if (OldPoint) OldPoint->setText(std::to_string(points));
    // With 50 points and a price of 80 this shows 0; a plain unsigned subtraction would wrap to a
    // huge number.
    if (AfterPoint) AfterPoint->setText(std::to_string(points >= price ? points - price : 0));
    if (OldTimes) OldTimes->setText(std::to_string(StageExtensions::GetRemainingTimes(*StageXml, Stage.get(), now)));
    if (AfterTimes) AfterTimes->setText(std::to_string(StageXml->TimesLimit));
}

void RestoreStageTimesWnd::ClickEnter() {
    if (m_Closed) return;
    // Balance and server time are read anew, since either may have changed while the dialog stood
    // open. The stage must also be used up and its refresh time still ahead. If a test fails the
    // action is skipped, and the dialog closes all the same.
    if (StageXml && Stage && ShopXml && GData::CoinManager().TotalPoint() >= ShopXml->Price &&
        GData::ServerTime() < Stage->RefreshTime && Stage->DailyTimes >= StageXml->TimesLimit && StartRestoreAction)
        StartRestoreAction(StageXml);
    CloseWnd();
}

void RestoreStageTimesWnd::CloseWnd() {
    // Makes a second call harmless, for instance when the restore action has already closed the
    // dialog before ClickEnter does.
    if (m_Closed) return;
    m_Closed = true;
    m_Escape.Remove();
    destroy(&sceneObject());
}

void BuildRestoreStageTimesWnd(SceneObject& root) {
    using W = RestoreStageTimesWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.label("Panel/Comment", &W::Comment);
    b.label("Panel/Point/OldPoint", &W::OldPoint);
    b.label("Panel/Point/AfterPoint", &W::AfterPoint);
    b.label("Panel/Times/OldTimes", &W::OldTimes);
    b.label("Panel/Times/AfterTimes", &W::AfterTimes);
    b.image("Panel/EnterBtn", nullptr, "common_ok_btn");
    b.button("Panel/EnterBtn", &W::ClickEnter);
    b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    root.setActive(false);
}

namespace {
// Registers the builder during static initialisation. Path is defined earlier in the same source
// file, so it is already constructed here.
const AssetRegistration g_Registration(RestoreStageTimesWnd::Path, BuildRestoreStageTimesWnd);
}  // namespace
