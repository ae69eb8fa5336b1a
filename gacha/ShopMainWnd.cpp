/*
 * Runs the shop selection window: one button per open shop, and an animated exit into the shop
 * that was tapped. Startup passes through the optional guide, then starts the music, creates the
 * buttons and lifts the change mask. OpenShop records the choice in SelectShopXml and goes to
 * OpenShopInternal, for the point shop after the store service has started. That routine slides
 * the buttons and title away, waits for the tweens, and then replaces the window behind the mask.
 * While ClickLock is set, OpenShop and ClickHome ignore further taps.
 */
#include "gacha/ShopMainWnd.h"

#include <algorithm>
#include <string>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "app/Sound/SoundManager.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/GachaSprites.h"
#include "gacha/ShopManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using Velmo::UI::TweenPosition;
using Velmo::UI::TweenScale;

namespace {

template <class T>
T& Tween(SceneObject& object, float duration) {
    T& tween = object.addComponent<T>();
    tween.duration = duration;
    // Left disabled so nothing moves while the window is being built. OpenShopInternal also takes
    // an enabled tween to be a running one, so this state is part of its wait.
    tween.setEnabled(false);
    return tween;
}

}  // namespace

void BuildShopMainWnd(SceneObject& root) {
    using W = ShopMainWnd;
    WindowBuilder<W> b(root);
    SceneObject& board = b.image("Background").sceneObject();
    // Its target is not set here, because it depends on the chosen shop's map point and is filled
    // in by OpenShopInternal.
    b.bind(&W::BackgroundTweenP, Tween<TweenPosition>(board, 0.4f));
    TweenScale& zoom = Tween<TweenScale>(board, 0.4f);
    zoom.to = {1.5f, 1.5f, 1.0f};
    b.bind(&W::BackgroundTweenS, zoom);
    SceneObject& title = b.object("Title");
    TweenPosition& titleOut = Tween<TweenPosition>(title, 0.3f);
    titleOut.to = {0.0f, 200.0f, 0.0f};
    b.bind(&W::TitleTweenP, titleOut);
    b.bind(&W::ShopButtonParent, b.holder("ShopButtonParent"));
    b.image("HomeBtn", nullptr, "HomeBtn");
    b.button("HomeBtn", &W::ClickHome);

    b.bindTemplate(
        "Templates/ShopButton",
        [](SceneObject& button) {
            using B = ShopButton;
            WindowBuilder<B> c(button);
            c.button("", &B::Click);
            c.image("BtnPic", &B::BtnPic);
            c.label("ShopName", &B::ShopName);
            c.image("NewTip", nullptr, "NewTip");
            c.object("NewTip", &B::NewTip).setActive(false);
            TweenPosition& slide = Tween<TweenPosition>(button, 0.3f);
            slide.to = {-800.0f, 0.0f, 0.0f};
            c.bind(&B::TweenP, slide);
            c.window().BtnPicAtlas = Atlases::FromTables("BtnPicAtlas", GachaSprites::ShopButtons);
        },
        &W::ShopButtonTemplate);
    b.window().BGM = std::make_shared<AudioClip>("ShopBgm", 120.0f);
}

// --- ShopButton

void ShopButton::start() {
    // CreateButtons sets ShopXml before activating the copy; a button without a shop removes
    // itself.
    if (!ShopXml) {
        destroy(&sceneObject());
        return;
    }
    if (BtnPic) ItemKit::DrawIcon(*BtnPic, BtnPicAtlas, Velmo::StrOrEmpty(ShopXml->ButtonPic), 1.0f);
    if (ShopName) ShopName->setText(Velmo::StrOrEmpty(ShopXml->Name));
    // Checked once at start, so the tip does not change while the button stays on screen.
    if (NewTip) NewTip->setActive(GData::Get<ShopManager>().ShopHaveNewItem(ShopXml->Id));
}

void ShopButton::Click() {
    if (ShopXml && ClickAciton) ClickAciton(ShopXml);
}

void ShopButton::SlideOut(float delayTime) {
    if (!TweenP) return;
    // The delay is set before the tween is rewound and played, which lets the caller stagger
    // several buttons.
    TweenP->delay = delayTime;
    TweenP->ResetToBeginning(true);
    TweenP->PlayForward();
}

// --- ShopMainWnd

void ShopMainWnd::start() {
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    // The escape handler does the same as the home button. It is removed again on both ways out,
    // before the window is destroyed.
    m_Escape.Push(Kit::Bound(*this, &ShopMainWnd::ClickHome));
    // The shop's help on the first visit; the rest of the start waits for it to close.
    auto rest = Kit::Bound(*this, &ShopMainWnd::DispersionGuideEnd);
    // Without a guide runner the rest runs at once; otherwise the runner has to call it, or the
    // window stays without buttons and music.
    if (WindowCreators::RunDispersionGuide)
        WindowCreators::RunDispersionGuide(GameCore::GuideSystem::DispersionGroup::Shop, rest);
    else
        rest();
}

void ShopMainWnd::DispersionGuideEnd() {
    if (BGM && GData::Sound) GData::Sound->PlayBgm(BGM, true);
    // The buttons are made before the mask is lifted, so the player does not see the window empty.
    CreateButtons();
    MainScreen::OutChangeMask();
}

void ShopMainWnd::CreateButtons() {
    if (!ShopButtonTemplate) return;
    for (const ShopSetting* shop : GData::Get<ShopManager>().GetOpenShop()) {
        ShopButton& button = ComponentExtension::Duplicate(
            *ShopButtonTemplate, ShopButtonParent ? ShopButtonParent.get() : &sceneObject(), false);
        // Named by place, as the other lists name their cells, so a path can tell them apart.
        button.sceneObject().setName("ShopButton" + std::to_string(ShopButtons.size()));
        // Shop and callback are in place before the button is activated, as ShopButton::start
        // needs ShopXml.
        button.ShopXml = shop;
        button.ClickAciton = Kit::Bound(*this, &ShopMainWnd::OpenShop);
        button.sceneObject().setActive(true);
        ShopButtons.emplace_back(&button);
    }
    // Makes the last button created the first to slide out. With three buttons the list runs
    // ShopButton2, ShopButton1, ShopButton0, so a list index no longer matches the number in the
    // name.
    std::reverse(ShopButtons.begin(), ShopButtons.end());
}

void ShopMainWnd::OpenShop(const ShopSetting* shop) {
    if (!shop || ClickLock) return;
    SelectShopXml = shop;
    ClickLock = true;
    const ShopManager& shops = GData::Get<ShopManager>();
    if (shop->Id == shops.APRestoreShopId) {
        ClickLock = false;
        return;
    }
    if (shop->Id == shops.PointShopId) {
        // The point shop needs the store service, so its start is covered by the loading mask and
        // the opening continues in PurchaserInitializeEnd.
        MainScreen::IntoChangeMask(Kit::Bound(*this,
                                              [](ShopMainWnd& w) {
                                                  // Both outcomes share this callback: an empty string
                                                  // means success, and a missing PurchaserStart is
                                                  // reported as a failure with a text.
                                                  auto end = Kit::Bound(w, &ShopMainWnd::PurchaserInitializeEnd);
                                                  if (PurchaserStart)
                                                      PurchaserStart(end);
                                                  else
                                                      end("no store service");
                                              }),
                                   ChangeMask::MaskType::LOADING, false);
        return;
    }
    startRoutine(OpenShopInternal());
}

void ShopMainWnd::PurchaserInitializeEnd(const std::string& failureReason) {
    // The reason is captured by value, because the lambda can run after the referenced string is
    // gone.
    MainScreen::OutChangeMask(Kit::Bound(*this, [failureReason](ShopMainWnd& w) {
        // Released once the mask is out, so that after a failed start the player can pick another
        // shop or go home.
        w.ClickLock = false;
        if (!failureReason.empty()) {
            AlertWnd::Create(StoreFailedText, 0u);
            return;
        }
        w.startRoutine(w.OpenShopInternal());
    }));
}

Routine ShopMainWnd::OpenShopInternal() {
    if (!SelectShopXml) {
        ClickLock = false;
        co_return;
    }
    float delay = 0.0f;
    for (auto& button : ShopButtons) {
        if (!button) continue;
        button->SlideOut(delay);
        // Each existing button starts one SlideOutStep after the one before, and the title follows
        // after the last. Three buttons get delays of 0, 1 and 2 steps and the title 3; missing
        // buttons add no delay.
        delay += SlideOutStep;
    }
    if (TitleTweenP) {
        TitleTweenP->delay = delay;
        TitleTweenP->ResetToBeginning(true);
        TitleTweenP->PlayForward();
    }
    // The background moves and zooms as a pair; without a map point or either tween it stays still
    // and the wait below is shorter.
    if (SelectShopXml->HaveMapPoint() && BackgroundTweenP && BackgroundTweenS) {
        BackgroundTweenP->to = {SelectShopXml->MapPositionX, SelectShopXml->MapPositionY, 0.0f};
        BackgroundTweenP->ResetToBeginning(true);
        BackgroundTweenP->PlayForward();
        BackgroundTweenS->ResetToBeginning(true);
        BackgroundTweenS->PlayForward();
    }
    // Asked again each frame until the buttons, title and background have finished. Missing tweens
    // count as finished, so a partly bound window can still open its shop.
    const auto playing = [this] {
        const bool buttons = std::any_of(ShopButtons.begin(), ShopButtons.end(),
                                         [](const Ref<ShopButton>& b) { return b && b->Playing(); });
        return buttons || (TitleTweenP && TitleTweenP->enabled()) ||
               (BackgroundTweenP && BackgroundTweenP->enabled()) || (BackgroundTweenS && BackgroundTweenS->enabled());
    };
    while (playing()) co_await NextFrame{};
    m_Escape.Remove();
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [](ShopMainWnd& w) {
                                              // The action and the shop are copied to locals
                                              // first, so nothing is read from the window once
                                              // destroy has been called on it.
                                              auto open = w.OpenShopAction;
                                              const ShopSetting* shop = w.SelectShopXml;
                                              destroy(&w.sceneObject());
                                              if (open) open(shop);
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

void ShopMainWnd::ClickHome() {
    if (ClickLock) return;
    // Not released on this path, since the window is destroyed behind the mask; it also blocks a
    // shop tap in the meantime.
    ClickLock = true;
    m_Escape.Remove();
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [](ShopMainWnd& w) {
                                              // Taken out before destroy for the same reason as
                                              // when a shop opens.
                                              auto home = w.HomeAction;
                                              destroy(&w.sceneObject());
                                              if (home) home();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}
