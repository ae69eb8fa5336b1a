// The home window's nine-grid entry: the button and its dot, the opening of the nine-grid window
// above the home window, and the jump to the place where a chosen task is done.
#include <utility>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "home/JiugonggeManager.h"
#include "home/JiugonggeWnd.h"
#include "home/MainWnd.h"
#include "home/PresidentWnd.h"
#include "stages/StageManager.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::JiugonggeSystem::JiugonggeQuestSetting;
using GameCore::JiugonggeSystem::JiugonggeType;

namespace {

// The friend window's tab for adding a friend; the president room's file room.
constexpr int32_t AddFriendTab = 1;

// A missing stage store counts as not passed. The parameter is read as a signed number and tested
// above 0 before the cast, so a negative value cannot turn into a huge stage id.
bool GridStagePassed() {
    const auto* stages = dynamic_cast<const StageManager*>(GData::Find(StoreSlot::StageManager));
    if (!stages) return false;
    const int32_t stage = GameCore::GameSettingContextExtensions::GetIntParameter(
        GData::Settings(), GameCore::ParameterDefine::Open_Quest_Shop_Jiugongge_Stage_Id, 0);
    // A parameter of 0 names no stage: the event stays closed.
    return stage > 0 && stages->StageIsPass(static_cast<uint32_t>(stage));
}

}  // namespace

// Both marks are hidden first, so the early returns leave them hidden. The button and the dot
// follow different rules: the button needs one configured row without a taken reward, the dot
// needs an existing record that is still untaken and whose row is open now. With eight of nine
// rewards taken and no record for the ninth, the button shows but the dot does not.
void MainWnd::UpdateJiugonggeBtn() {
    if (JiugonggeBtn) JiugonggeBtn->setActive(false);
    if (JiugonggePrompt) JiugonggePrompt->setActive(false);
    if (!GridStagePassed()) return;
    const auto& groups = JiugonggeQuestSetting::JiugonggeQuestGroups();
    if (groups.empty()) return;
    const auto* grid = dynamic_cast<const JiugonggeManager*>(GData::Find(StoreSlot::JiugonggeManager));
    bool open = false;
    for (const auto& [group, rows] : groups) {
        for (const auto& row : rows) {
            // Without the store, or for an empty row, the record is null and counts as not taken,
            // so the button opens.
            const auto record = grid && row ? grid->GetQuest(row->Id) : nullptr;
            if (!record || !record->IsGetReward()) {
                open = true;
                break;
            }
        }
        if (open) break;
    }
    if (JiugonggeBtn) JiugonggeBtn->setActive(open);
    bool dot = false;
    if (grid && GData::Settings().JiugonggeQuest) {
        for (const auto& record : grid->QuestDatas()) {
            if (!record || record->IsGetReward()) continue;
            // A record whose row has left the table gives no dot, because its opening time can no
            // longer be judged.
            const auto* row = GData::Settings().JiugonggeQuest->Find(record->JiugonggeQuestId);
            if (row && row->IsOpen(GData::ServerTime())) {
                dot = true;
                break;
            }
        }
    }
    if (JiugonggePrompt) JiugonggePrompt->setActive(dot);
}

// ButtonIsAni turns away further taps from here until the mask callback runs, and the escape lock
// is held for the same stretch. The window is switched inside that callback, once the mask is in.
void MainWnd::ClickJiugongge() {
    if (ButtonIsAni) return;
    ButtonIsAni = true;
    m_EscapeLock.Hold();
    IntoMask(Kit::Bound(*this,
                        [](MainWnd& w) {
                            w.ButtonIsAni = false;
                            // The nine-grid window holds the back key itself while it sets up.
                            w.m_EscapeLock.Release();
                            w.HideWnd();
                            MainScreen::OpenJiugongge(w.sceneObject(), Kit::Bound(w, &MainWnd::ShowWnd),
                                                      Kit::Bound(w, &MainWnd::UpdateJiugonggeBtn),
                                                      Kit::Bound(w, &MainWnd::JiugonggeOpenWnd),
                                                      Kit::Bound(w, &MainWnd::JiugonggeCloseSetWnd));
                        }),
             true, true);
}

void MainWnd::JiugonggeCloseSetWnd(::JiugonggeWnd* wnd) { JiugonggeWnd = wnd; }

// Carries out the jump for the chosen task; a null task changes nothing. Targets that replace the
// home window call Delete first. Targets that return to it use HideWnd instead, and the login
// gifts are handed ShowWnd as the way back.
void MainWnd::JiugonggeOpenWnd(const JiugonggeQuestSetting* questXml) {
    if (!questXml) return;
    switch (questXml->QuestType) {
    case JiugonggeType::CLICK_DAYOFWEEK_BTN: SallyCloud(GData::AlertCanvas.get()); return;
    case JiugonggeType::FINISH_DAILY_QUEST:
        Delete();
        MainScreen::OpenQuestWnd();
        return;
    case JiugonggeType::SHOP_BUY_ITEM:
        Delete();
        MainScreen::OpenShop(0, nullptr);
        return;
    case JiugonggeType::DRAW_CARD:
        Delete();
        // The argument is -1 while a guide window exists and 0 otherwise.
        if (Screen.OpenDrawCardWnd) Screen.OpenDrawCardWnd(GuideWnd::Instance ? -1 : 0);
        return;
    case JiugonggeType::APPLY_FRIEND: OpenFriendWnd(AddFriendTab); return;
    case JiugonggeType::ENTER_GUILD:
        // The nine-grid window's loading mask is up: the request goes at once.
        ButtonIsAni = true;
        m_EscapeLock.Hold();
        SendLoadCrusade();
        return;
    case JiugonggeType::OPEN_PRESIDER_ROOM: {
        Delete();
        // No BackAction is set, since the home window has just been deleted and cannot be returned
        // to. MainHeroWndToPresidentRoom does set one, because there the window is only inactive.
        PresidentWndInfo info{};
        info.StartTabType = PresidentType::FileRoom;
        MainScreen::OpenPresidentRoomWnd(info);
        return;
    }
    case JiugonggeType::SET_PERSONAL_MESSAGE:
        HideWnd();
        // Passing true makes the routine set FromJiugongge on the profile once it has been
        // created.
        startRoutine(OpenMainHeroWndWait(true));
        return;
    case JiugonggeType::SECOND_LOGIN_GIFT:
        HideWnd();
        if (Screen.OpenLoginGift) Screen.OpenLoginGift(&sceneObject(), Kit::Bound(*this, &MainWnd::ShowWnd));
        return;
    default:
        // The nine-grid window closed itself under the loading mask: home is shown again.
        ShowWnd();
        OutMask(nullptr);
        return;
    }
}
