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

namespace {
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
        if (!PresidentWnd::Instance) return Nothing();
        return PresidentWnd::Instance->CloseHeroImage();
    };
    WindowCreators::MainWndUpdatePlayerInfo = [] {
        if (MainWnd::Instance) MainWnd::Instance->UpdatePlayerInfo();
    };
}
