// The home window's banner carousel: the banners with a carousel picture, one page dot each, a
// slide to the next every few seconds, a touch that leads where the banner points, and the banner
// button that opens the banner window.
#include <utility>

#include "app/Assets/LoadTextureManager.h"
#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "engine/Scene/Scene.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "home/BannerManager.h"
#include "home/MainWnd.h"
#include "stages/OpenMapInfo.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using Connect = GameCore::BannerSystem::Structure::BannerData::BannerConnect;

namespace {

// Scene time as a float, or 0 while the component is in no scene; the waits and the slide below
// are measured as differences of it.
float Now(const Component& c) { return c.scene() ? static_cast<float>(c.scene()->time().time) : 0.0f; }

// Does nothing without an image or a texture manager, so callers pass their references unchecked.
// A null name counts as an empty one.
void SetPicture(const MainWnd::ImageRef& image, const Velmo::String& name) {
    LoadTextureManager* pictures = GData::LoadTexture();
    if (!image || !pictures) return;
    (void)pictures->SetImage(image.get(), std::string(LoadTextureManager::BANNER_PATH) + Velmo::StrOrEmpty(name));
}

}  // namespace

void MainWnd::InitializeBanner() {
    BannerIndex = 0;
    Banners.clear();
    if (const auto* store = dynamic_cast<const BannerManager*>(GData::Find(StoreSlot::BannerManager)))
        for (const auto& banner : store->GetBanners())
            if (!Velmo::StrOrEmpty(banner->MainPic).empty()) Banners.push_back(banner);
    // With nothing to show the carousel is switched off, and no dots or start time are set up.
    if (Banners.empty()) {
        if (BannerTweenP) BannerTweenP->sceneObject().setActive(false);
        return;
    }
    if (CheckBoxPrefab && CheckBoxParent)
        for (size_t i = 0; i < Banners.size(); ++i) {
            // Dots are made in the order of Banners, so dot i stands for banner i; SetCheckBox
            // relies on that. Without a prefab or a parent CheckBoxs gets no dots and SetCheckBox
            // has nothing to mark.
            CheckBox& dot = ComponentExtension::Duplicate(*CheckBoxPrefab, CheckBoxParent.get(), false);
            dot.sceneObject().setActive(true);
            CheckBoxs.emplace_back(&dot);
        }
    SetBanner();
    SetCheckBox();
    // The first picture gets its full showing time, counted from here.
    LastChangeTime = Now(*this);
}

// The range check matters because LoopBannerShow raises BannerIndex without wrapping it, so the
// index can be one past the end until ChangeBanner corrects it.
void MainWnd::SetBanner() {
    if (BannerIndex >= 0 && static_cast<size_t>(BannerIndex) < Banners.size())
        SetPicture(ShowBannerPic, Banners[static_cast<size_t>(BannerIndex)]->MainPic);
}

void MainWnd::SetCheckBox() {
    if (BannerIndex < 0 || static_cast<size_t>(BannerIndex) >= CheckBoxs.size()) return;
    // Every dot is set, not just the new one, so the previous mark goes out: with three dots and
    // index 1 they get false, true, false.
    for (size_t i = 0; i < CheckBoxs.size(); ++i)
        if (CheckBoxs[i]) CheckBoxs[i]->SetPic(i == static_cast<size_t>(BannerIndex));
}

Routine MainWnd::LoopBannerShow() {
    // A single banner has nothing to slide to, so the loop ends at once.
    if (Banners.size() < 2) co_return;
    while (true) {
        while (Now(*this) - LastChangeTime < BannerChangeSecs || ChangeBannerRunning) co_await NextFrame{};
        // May step past the last banner; ChangeBanner wraps it, so with three banners 2 becomes 3
        // and then 0.
        ++BannerIndex;
        // Set before the slide starts and cleared by the slide's finish step. The wait above holds
        // while it is set, so a slide that ended without clearing it would stop the carousel for
        // good.
        ChangeBannerRunning = true;
        Routine slide = ChangeBanner();
        co_await std::move(slide);
    }
}

// Slides with two images: ChangeBannerPic lies at the centre with the new picture while
// ShowBannerPic, still with the old one, moves away. Afterwards ShowBannerPic takes over the new
// picture and returns to the centre, and ChangeBannerPic is parked to the side.
Routine MainWnd::ChangeBanner() {
    const auto finish = [this] {
        // The showing time counts from the end of a slide, not from its start. Every way out of
        // this routine has to run this step.
        LastChangeTime = Now(*this);
        ChangeBannerRunning = false;
    };
    if (Banners.size() < 2) {
        finish();
        co_return;
    }
    if (BannerIndex < 0 || static_cast<size_t>(BannerIndex) >= Banners.size()) BannerIndex = 0;
    SetPicture(ChangeBannerPic, Banners[static_cast<size_t>(BannerIndex)]->MainPic);
    if (ChangeBannerPic) ChangeBannerPic->transform().setLocalPosition(Vector3::zero());
    const float start = Now(*this);
    // MoveSpeed is a duration in seconds here, not a speed: after half of it t is 0.5 and the
    // picture has moved half of BannerSlideX.
    while (Now(*this) - start < MoveSpeed) {
        const float t = (Now(*this) - start) / MoveSpeed;
        if (ShowBannerPic) ShowBannerPic->transform().setLocalPosition({BannerSlideX * t, 0.0f, 0.0f});
        co_await NextFrame{};
    }
    // The loop's last step can fall short of t = 1, so the end position is set exactly.
    if (ShowBannerPic) ShowBannerPic->transform().setLocalPosition({BannerSlideX, 0.0f, 0.0f});
    // From here to the end no frame is awaited, so the new picture, the dots and both positions
    // change together and no half-swapped state is left for a later frame.
    SetBanner();
    SetCheckBox();
    if (ShowBannerPic) ShowBannerPic->transform().setLocalPosition(Vector3::zero());
    if (ChangeBannerPic) ChangeBannerPic->transform().setLocalPosition({BannerSlideX, 0.0f, 0.0f});
    finish();
}

// During a slide BannerIndex already names the incoming banner, so a touch then leads to the new
// one, not to the one moving away.
void MainWnd::ClickBanner() {
    if (BannerIndex < 0 || static_cast<size_t>(BannerIndex) >= Banners.size()) return;
    if (ClickBannerSound)
        if (UIHost* host = UIHost::Current()) host->PlaySound(ClickBannerSound, false, 1.0f);
    const auto& banner = *Banners[static_cast<size_t>(BannerIndex)];
    // Copied out because the callbacks below run later, once the mask covers the screen, and must
    // not depend on the banner reference.
    const uint32_t parameter = banner.Parameter;
    switch (banner.BannerType) {
    case Connect::Banner:
        m_EscapeLock.Hold();
        IntoMask(Kit::Bound(*this,
                            [](MainWnd& w) {
                                w.m_EscapeLock.Release();
                                w.ButtonIsAni = false;
                                // Home is hidden rather than deleted here, because the banner
                                // window gets callbacks that show it again, check its banners or
                                // delete it.
                                w.HideWnd();
                                MainScreen::OpenBanner(w.sceneObject(), Kit::Bound(w, &MainWnd::ShowWnd),
                                                       Kit::Bound(w, &MainWnd::CheckBanner),
                                                       Kit::Bound(w, &MainWnd::Delete),
                                                       w.HeroPicWnd ? w.HeroPicWnd->HeroBook() : nullptr);
                            }),
                 true, true);
        break;
    case Connect::Drawcard:
        IntoMask(Kit::Bound(*this,
                            [parameter](MainWnd& w) {
                                // The parameter lives in the callback, so it can still be used
                                // after the window is deleted.
                                w.Delete();
                                if (Screen.OpenDrawCardWnd) Screen.OpenDrawCardWnd(parameter);
                            }),
                 true, true);
        break;
    case Connect::Stage:
        IntoMask(Kit::Bound(*this,
                            [parameter](MainWnd& w) {
                                w.Delete();
                                MainScreen::OpenMapWnd(OpenMapInfo(OpenMapInfo::OpenType::OpenStage, parameter));
                            }),
                 true, true);
        break;
    case Connect::Explore:
        IntoMask(Kit::Bound(*this,
                            [](MainWnd& w) {
                                // The book row is fetched before Delete, as the hero picture that
                                // supplies it belongs to the window being closed.
                                const auto* book = w.HeroPicWnd ? w.HeroPicWnd->HeroBook() : nullptr;
                                w.Delete();
                                MainScreen::OpenExplore(book);
                            }),
                 true, true);
        break;
    case Connect::Friend_Invite:
        // Nothing opens yet: LoadInviteeDataCallBack goes on when the reply comes, and only while
        // this flag is set.
        m_WaitInvitee = true;
        (void)m_Invitee.Send<GameCore::FriendSystem::Protocols::M2C_LoadInviteeData>(
            std::make_shared<GameCore::FriendSystem::Protocols::C2M_LoadInviteeData>(),
            {.Blur = false, .WhenCovered = true, .OnTimeout = Kit::Bound(*this, &MainWnd::SendProtocolFailed)});
        break;
    default: break;
    }
}

// Clearing the flag makes LoadInviteeDataCallBack ignore a reply that arrives after the timeout.
void MainWnd::SendProtocolFailed() { m_WaitInvitee = false; }

void MainWnd::ClickBannerBtn() {
    if (ButtonIsAni) return;
    // Checked before the busy flag and the back-key hold are taken, so the notice leaves nothing
    // to undo.
    if (Banners.empty()) {
        AlertWnd::Create(NoBannerText, 0u);
        return;
    }
    ButtonIsAni = true;
    m_EscapeLock.Hold();
    // Started without waiting for it, so the button's picture change and the mask run side by
    // side; OpenGiftBox, by contrast, waits for its own.
    startRoutine(SwitchPic(BannerPicN, BannerPicP));
    IntoMask(Kit::Bound(*this,
                        [](MainWnd& w) {
                            w.ButtonIsAni = false;
                            // The banner window holds the back key itself while it sets up.
                            w.m_EscapeLock.Release();
                            w.HideWnd();
                            MainScreen::OpenBanner(w.sceneObject(), Kit::Bound(w, &MainWnd::ShowWnd),
                                                   Kit::Bound(w, &MainWnd::CheckBanner), Kit::Bound(w, &MainWnd::Delete),
                                                   w.HeroPicWnd ? w.HeroPicWnd->HeroBook() : nullptr);
                        }),
             true, true);
}
