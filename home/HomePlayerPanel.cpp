// The home window's player panel: name, level, experience bar and the experience still needed,
// the coins, the level tip, the fold-out menu and the settings, premium shop, login-gift and
// profile buttons.
#include <utility>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "core/Text/Format.h"
#include "gacha/ShopMainWnd.h"
#include "gacha/ShopManager.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "home/MainHeroWnd.h"
#include "home/MainWnd.h"
#include "home/PresidentWnd.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;

namespace {

// The level row after this level, or none (in unsigned arithmetic, so no level overflows).
const GameCore::ExpSetting* NextLevelRow(int32_t level) {
    const auto& table = GData::Settings().Exp;
    return table ? table->Find(static_cast<uint32_t>(level) + 1u) : nullptr;
}

}  // namespace

// Redraws the panel from the account data. The bar and the percentage share one rate, so they
// cannot disagree. Widgets are tested one by one, so an unset reference skips its own label and
// the rest still update.
void MainWnd::UpdatePlayerInfo() {
    UpdateName();
    const ::Character& character = GData::Character();
    const int32_t level = character.Level();
    const int64_t exp = character.Exp();
    if (PlayerLevel) PlayerLevel->setText(GameSettingContextExtensions::Format(GData::Settings(), LevelText, level));
    const float rate = GetExpRate(level, exp);
    if (ExpBar) ExpBar->setFillAmount(rate);
    if (ExpValue) ExpValue->setText(ExpPercent(rate));
    // At the highest level there is no next row to count from: the label keeps what it showed.
    if (const auto* next = NextLevelRow(level); next && NextLevelNeedExp) {
        // The difference is taken in 64 bits. With 13,845 experience and a next row at 15,000, the
        // label gets 1,155, grouped by thousands.
        const int64_t need = next->PlayerExp - exp;
        NextLevelNeedExp->setText(GameSettingContextExtensions::Format(GData::Settings(), NeedExpText,
                                                                       Velmo::Text::Format("{0:###,###}", need)));
    }
    UpdateCoin();
}

void MainWnd::UpdateName() {
    if (PlayerName) PlayerName->setText(GData::Character().Name());
}

void MainWnd::UpdateCoin() {
    if (Point) Point->setText(std::to_string(GData::CoinManager().TotalPoint()));
    if (Money) Money->setText(std::to_string(GData::CoinManager().Money()));
}

// Gives the filled share of the experience bar. The experience is measured against the next row's
// PlayerExp alone; the current level's row is not subtracted. 1200 of 1500 gives 0.8. Without a
// next row, as at the highest level, the result is 0, and a requirement below 1 also gives 0,
// which keeps the division away from zero.
float MainWnd::GetExpRate(int32_t level, int64_t exp) {
    const auto* next = NextLevelRow(level);
    if (!next || next->PlayerExp < 1) return 0.0f;
    // Compared as integers before the conversion to float, so reaching the requirement gives
    // exactly 1 and a surplus never overfills the bar.
    if (exp >= next->PlayerExp) return 1.0f;
    const float have = static_cast<float>(exp);
    const float need = static_cast<float>(next->PlayerExp);
    return have / need;
}

std::string MainWnd::ExpPercent(float rate) {
    // The cast cuts off the fraction instead of rounding: a rate of 0.999 becomes 99.9 and is
    // shown as 99%.
    const float percent = rate * 100.0f;
    return std::to_string(static_cast<int32_t>(percent)) + "%";
}

void MainWnd::OpenLevelTip() {
    // The fatigue tip is closed first, so opening this tip does not leave both up.
    if (FatigueObj) FatigueObj->CloseFatigueTip();
    if (NextLevelTip) NextLevelTip->setActive(true);
}

void MainWnd::CloseLevelTip() {
    if (NextLevelTip) NextLevelTip->setActive(false);
}

void MainWnd::ClickMenu() {
    MenuIsOpen = !MenuIsOpen;
    SetMenuPart();
}

// Draws the menu from MenuIsOpen and changes no state, so it can be called again at will. If the
// atlas lacks the sprite, the button keeps its present picture.
void MainWnd::SetMenuPart() {
    if (MenuBtn && MainAtlas) {
        if (auto sprite = MainAtlas->getSprite(MenuIsOpen ? "Menu_Btn_p" : "Menu_Btn_n")) MenuBtn->sprite = sprite;
    }
    if (HideMenuParent) HideMenuParent->setActive(MenuIsOpen);
}

void MainWnd::ClickSetting() {
    if (ButtonIsAni) return;
    ButtonIsAni = true;
    m_EscapeLock.Hold();
    IntoMask(Kit::Bound(*this,
                        [](MainWnd& w) {
                            w.HideWnd();
                            // The hero book is null when there is no hero picture. UpdatePrompt is
                            // passed along because the dots it redraws depend on a player
                            // preference.
                            MainScreen::OpenSetting(w.sceneObject(), w.HeroPicWnd ? w.HeroPicWnd->HeroBook() : nullptr,
                                                    Kit::Bound(w, &MainWnd::ShowWnd),
                                                    Kit::Bound(w, &MainWnd::UpdatePrompt));
                            w.m_EscapeLock.Release();
                            w.ButtonIsAni = false;
                        }),
             true, true);
}

// The flag and the escape lock taken here are not given back in the mask callback: they stay until
// PurchaserInitializeEnd reports how the store start went. A missing store service is reported
// through the same function with a non-empty reason, so it takes the ordinary failure path.
void MainWnd::OpenBuyPoint() {
    if (ButtonIsAni) return;
    ButtonIsAni = true;
    m_EscapeLock.Hold();
    IntoMask(Kit::Bound(*this,
                        [](MainWnd& w) {
                            auto end = Kit::Bound(w, &MainWnd::PurchaserInitializeEnd);
                            if (ShopMainWnd::PurchaserStart)
                                ShopMainWnd::PurchaserStart(end);
                            else
                                end("no store service");
                        }),
             true, true);
}

// An empty reason means success. The home window is then deleted and the shop opened, with shop id
// 0 if the shop store is absent. On failure the window stays, so the mask is taken away first, and
// then the buttons and the back key are given back and a fixed text is shown; the reason itself is
// not displayed.
void MainWnd::PurchaserInitializeEnd(const std::string& failureReason) {
    if (failureReason.empty()) {
        const auto* shops = dynamic_cast<const ShopManager*>(GData::Find(StoreSlot::ShopManager));
        const uint32_t shop = shops ? shops->PointShopId : 0;
        m_EscapeLock.Release();
        Delete();
        MainScreen::OpenShop(shop, nullptr);
        return;
    }
    OutMask(Kit::Bound(*this, [](MainWnd& w) {
        w.ButtonIsAni = false;
        w.m_EscapeLock.Release();
        AlertWnd::Create(StoreFailedText, 0u);
    }));
}

void MainWnd::ClickLoginGift() {
    if (ButtonIsAni) return;
    startRoutine(SwitchPic(LoginGiftPicN, LoginGiftPicP));
    ButtonIsAni = true;
    m_EscapeLock.Hold();
    IntoMask(Kit::Bound(*this,
                        [](MainWnd& w) {
                            w.ButtonIsAni = false;
                            w.HideWnd();
                            // The login gifts hold the back key themselves until they stand.
                            w.m_EscapeLock.Release();
                            if (Screen.OpenLoginGift)
                                Screen.OpenLoginGift(&w.sceneObject(), Kit::Bound(w, &MainWnd::ShowWnd));
                        }),
             true, true);
}

// Shows the second picture in place of the first for PicFlashSecs, then swaps them back. The
// references are taken by value so that the coroutine keeps its own copies across the wait.
Routine MainWnd::SwitchPic(ImageRef picN, ImageRef picP) {
    if (picN) picN->sceneObject().setActive(false);
    if (picP) picP->sceneObject().setActive(true);
    co_await WaitForSeconds{PicFlashSecs};
    if (picN) picN->sceneObject().setActive(true);
    if (picP) picP->sceneObject().setActive(false);
}

void MainWnd::OpenMainHeroWnd() {
    if (ButtonIsAni) return;
    ButtonIsAni = true;
    m_EscapeLock.Hold();
    IntoMask(Kit::Bound(*this, [](MainWnd& w) { w.startRoutine(w.OpenMainHeroWndWait()); }), true, true);
}

// Runs under the mask: hides the home window, builds the profile beneath it and lifts the mask
// when that is done. The buttons are freed at the start, but the escape lock is released only at
// the end.
Routine MainWnd::OpenMainHeroWndWait(bool fromJiugongge) {
    ButtonIsAni = false;
    HideWnd();
    if (WindowCreators::MainHeroWnd) {
        MainHeroWndLinks links;
        // This link has to return a value, so it tests the window itself at each call and answers
        // null when there is no window or no hero picture.
        links.GetHeroBookFunc = [self = Ref<MainWnd>(this)]() -> const GameCore::HeroSystem::HeroBookSetting* {
            return self && self->HeroPicWnd ? self->HeroPicWnd->HeroBook() : nullptr;
        };
        links.ResetHeroAction = Kit::Bound(*this, [](MainWnd& w) {
            if (w.HeroPicWnd) w.HeroPicWnd->SetHero();
        });
        links.RenameAction = Kit::Bound(*this, &MainWnd::UpdateName);
        links.CloseAction = Kit::Bound(*this, &MainWnd::MainHeroWndBack);
        links.OpenPresidentRoomAction = Kit::Bound(*this, &MainWnd::MainHeroWndToPresidentRoom);
        Routine create = WindowCreators::MainHeroWnd(sceneObject(), links);
        // The wait must come before the search below, since the profile is looked up among this
        // window's children and has to exist by then. The links live in the coroutine frame and so
        // outlast the wait.
        co_await std::move(create);
        if (fromJiugongge)
            for (::MainHeroWnd* profile : sceneObject().getComponentsInChildren<::MainHeroWnd>(true))
                profile->FromJiugongge = true;
    } else {
        // With no creator registered there is nothing to open, so the HideWnd above is undone.
        ShowWnd();
    }
    // The profile takes the back key and the mask once it stands; without one the home is back.
    OutMask(nullptr);
    m_EscapeLock.Release();
}

void MainWnd::MainHeroWndBack() { startRoutine(WaitUpdateHeroPic()); }

void MainWnd::MainHeroWndToPresidentRoom() {
    IntoMask(Kit::Bound(*this,
                        [](MainWnd& w) {
                            // The profile stands under the home window and hides with it.
                            w.sceneObject().setActive(false);
                            PresidentWndInfo info;
                            info.StartTabType = PresidentType::FileRoom;
                            info.BackAction = Kit::Bound(w, &MainWnd::PresidentBacktoMainHero);
                            MainScreen::OpenPresidentRoomWnd(info);
                        }),
             true, true);
}

// The way back from MainHeroWndToPresidentRoom. The profiles are told first, then the home object
// that holds them is made active again, and the mask goes last so that it covers the change.
void MainWnd::PresidentBacktoMainHero() {
    for (::MainHeroWnd* profile : sceneObject().getComponentsInChildren<::MainHeroWnd>(true)) profile->PresidentBack();
    sceneObject().setActive(true);
    OutMask(nullptr);
}

// Waits for the hero picture to be redrawn before the home window is shown and the mask lifted, so
// the old picture does not appear for a moment after the profile closes.
Routine MainWnd::WaitUpdateHeroPic() {
    if (HeroPicWnd) {
        Routine draw = HeroPicWnd->UpdateHeroPic();
        co_await std::move(draw);
    }
    ShowWnd();
    UpdateSwitchHeroBtn();
    OutMask(nullptr);
}
