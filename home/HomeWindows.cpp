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
    WindowCreators::MainWndUpdatePlayerInfo = [] {
        if (MainWnd::Instance) MainWnd::Instance->UpdatePlayerInfo();
    };
}
