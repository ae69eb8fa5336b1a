/*
 * Joins the home windows to the code that opens them through function slots: Register fills static
 * members of WindowCreators, QuestWndOverlay and ChangeDesignationSlot with creators and small
 * adapters. A caller invokes a slot, and control passes to the window class behind it. Adapters
 * that act on an existing window test its instance or its type first and do nothing when it is
 * absent. Register has to run before a slot is used; running it again assigns the same targets.
 */
#include "home/HomeWindows.h"

#include "app/Screens/WindowCreators.h"
#include "home/MainWnd.h"
#include "home/QuestWndOverlay.h"
#include "home/LoginGiftWnd.h"
#include "home/BannerWnd.h"
#include "home/GiftBoxWnd.h"
#include "home/JiugonggeWnd.h"
#include "home/PresidentWnd.h"
#include "home/PlayerLvUp.h"
#include "home/MainHeroWnd.h"
#include "home/PerformanceWnd.h"
#include "home/GetDesignationWnd.h"
#include "home/ChangeDesignation.h"
#include "home/PresidentFileRoom.h"
#include "app/Screens/MainScreen.h"
#include "ui/Kit/Bound.h"

namespace {
// Ends without waiting for anything, so a slot that must return a Routine has a valid one to give
// when there is no work.
Velmo::Engine::Routine Nothing() { co_return; }
}  // namespace

void HomeWindows::Register() {
    WindowCreators::MainWnd = &MainWnd::Create;
    WindowCreators::QuestWndOverlay = &QuestWndOverlay::CreateSingleton;
    WindowCreators::LoginGiftWnd = &LoginGiftWnd::Create;
    WindowCreators::BannerWnd = &BannerWnd::Create;
    WindowCreators::GiftBoxWnd = &GiftBoxWnd::Create;
    WindowCreators::JiugonggeWnd = &JiugonggeWnd::Create;
    WindowCreators::PresidentWnd = &PresidentWnd::CreateSingleton;
    WindowCreators::PlayerLvUp = &PlayerLvUp::Create;
    WindowCreators::MainHeroWnd = &MainHeroWnd::Create;
    WindowCreators::PresidentCloseHeroImage = []() -> Velmo::Engine::Routine {
        // A caller can await the result whether or not the president window exists.
        if (!PresidentWnd::Instance) return Nothing();
        return PresidentWnd::Instance->CloseHeroImage();
    };
    WindowCreators::MainWndUpdatePlayerInfo = [] {
        // A player update that arrives without a main window is dropped here.
        if (MainWnd::Instance) MainWnd::Instance->UpdatePlayerInfo();
    };
    // The quest overlay's achievements page and new-title popup.
    QuestWndOverlay::CreatePerformanceWnd = [](Velmo::Engine::SceneObject& parent, std::function<void()> back) {
        PerformanceWnd* w = PerformanceWnd::Create(parent, std::move(back));
        // An empty page reports the failed creation to the overlay. The bindings below dereference
        // w, so this test has to come first.
        if (!w) return QuestWndOverlay::PerformancePage{};
        // The page carries the component together with three calls bound to it, so the overlay can
        // drive the page without naming PerformanceWnd.
        return QuestWndOverlay::PerformancePage{w, Kit::Bound(*w, &PerformanceWnd::SetData),
                                                Kit::Bound(*w, &PerformanceWnd::RefreshSendPorotocol),
                                                Kit::Bound(*w, &PerformanceWnd::GetQuestRewardCallBack)};
    };
    QuestWndOverlay::CreateGetDesignationWnd = [](Velmo::Engine::SceneObject& parent,
                                                  std::shared_ptr<const GameCore::QuestSystem::QuestSetting> row,
                                                  std::function<void()> close, std::function<void()> change) {
        GetDesignationWnd::Create(parent, row.get(), std::move(close), std::move(change));
    };
    // After a title reward, "change" leads to the president room's file room and back.
    QuestWndOverlay::OpenFileRoom = [](std::function<void()> back) {
        PresidentWndInfo info;
        info.StartTabType = PresidentType::FileRoom;
        info.BackAction = std::move(back);
        MainScreen::OpenPresidentRoomWnd(info);
    };
    // The file room's title popup.
    ChangeDesignationSlot::Open = [](Velmo::Engine::SceneObject& room) -> Velmo::Engine::Component* {
        return ChangeDesignation::Create(room);
    };
    ChangeDesignationSlot::CloseChangeDesignation = [](Velmo::Engine::Component& c) {
        // The slot passes only the base Component, so the cast finds the real popup; a component
        // of another type is ignored.
        if (auto* d = dynamic_cast<ChangeDesignation*>(&c)) d->CloseChangeDesignation();
    };
    ChangeDesignationSlot::ClearSendProtocol = [](Velmo::Engine::Component& c) {
        if (auto* d = dynamic_cast<ChangeDesignation*>(&c)) d->ClearSendProtocol();
    };
}
