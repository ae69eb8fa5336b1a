/*
 * Puts a copy of the guild window under a host object, requests the guild data and handles the
 * ways out. Create loads the host with the wanted page, start() passes that page and two exit
 * actions to the copy, and both exits go through Leave, which covers the screen, destroys the host
 * and then opens the next screen. MainScreen can also close the host directly through the
 * registered DestroyWnd. m_Leaving and m_Destroyed are never reset, so a host leaves and is torn
 * down once.
 */
#include "social/GuildWndOverlay.h"

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IGuildManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/ShopManager.h"
#include "social/GuildWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

const std::string GuildWndOverlay::Path = WindowPath::InBundles("GUI/Guild/GuildWndOverlay");

namespace {

// Statics in one source file are built from top to bottom, so this has to stay below Path, which
// it reads.
const AssetRegistration g_Registration(GuildWndOverlay::Path, BuildGuildWndOverlay);

}  // namespace

void BuildGuildWndOverlay(SceneObject& root) {
    WindowBuilder<GuildWndOverlay> b(root);
    b.bindTemplate("Templates/GuildWnd", BuildGuildWnd, &GuildWndOverlay::GuildWndTemplate);
    root.setActive(false);
}

Routine GuildWndOverlay::Create(SceneObject& parent, OpenType type) {
    Routine load =
        WindowLoader::Load<GuildWndOverlay>(Path, &parent, [type](GuildWndOverlay& w) { w.NowOpenType = type; });
    co_await std::move(load);
}

void GuildWndOverlay::start() {
    if (GuildWndTemplate) {
        // The copy gets its page and actions before setActive(true), so code that runs on
        // activation finds them in place.
        GuildWnd& wnd = ComponentExtension::Duplicate(*GuildWndTemplate, &sceneObject(), true);
        wnd.NowOpenType = NowOpenType;
        wnd.BackAction = Kit::Bound(*this, &GuildWndOverlay::BackToMainWnd);
        wnd.OpenCrusadeShopAction = Kit::Bound(*this, &GuildWndOverlay::OpenCrusadeShop);
        wnd.sceneObject().setActive(true);
        m_GuildWnd = &wnd;
    }
    if (auto* guild = dynamic_cast<IGuildManager*>(GData::Find(StoreSlot::GuildManager))) guild->SendRequestGuildData();
    m_BattleActionId = MainScreen::AddCreateBattleAction(Kit::Bound(*this, &GuildWndOverlay::DestroyWnd));
}

void GuildWndOverlay::onEnable() { m_Escape.Push(Kit::Bound(*this, &GuildWndOverlay::BackToMainWnd)); }

void GuildWndOverlay::onDisable() { m_Escape.Remove(); }

// Repeats part of DestroyWnd for a host that is destroyed some other way. After DestroyWnd the id
// is already -1, so the action is not removed twice.
void GuildWndOverlay::onDestroy() {
    m_Escape.Remove();
    if (m_BattleActionId >= 0) MainScreen::RemoveCreateBattleAction(m_BattleActionId);
    m_BattleActionId = -1;
}

void GuildWndOverlay::Leave(std::function<void()> then) {
    if (m_Leaving) return;
    m_Leaving = true;
    m_LeaveLock.Hold();
    // The host is gone by the time `then` runs, so `then` may capture values but nothing that
    // belongs to the host.
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [then = std::move(then)](GuildWndOverlay& w) {
                                              w.DestroyWnd();
                                              then();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

void GuildWndOverlay::BackToMainWnd() {
    Leave([] { MainScreen::OpenMainWnd(); });
}

void GuildWndOverlay::OpenCrusadeShop() {
    const auto* shops = dynamic_cast<const ShopManager*>(GData::Find(StoreSlot::ShopManager));
    // Returning before Leave keeps the guild screen open and m_Leaving unset, so the player can
    // still go back.
    if (!shops) return;
    const uint32_t shopId = shops->CrusdeShopId;
    Leave([shopId] {
        MainScreen::OpenShop(shopId, [] { MainScreen::OpenGuild(GuildWndOverlayOpenType::GUILD_CRUSADE); });
    });
}

// Reached from Leave and from the battle action; the guard keeps a second call from releasing the
// asset twice.
void GuildWndOverlay::DestroyWnd() {
    if (m_Destroyed) return;
    m_Destroyed = true;
    m_Escape.Remove();
    if (m_BattleActionId >= 0) MainScreen::RemoveCreateBattleAction(m_BattleActionId);
    m_BattleActionId = -1;
    UIHost::ReleaseAsset(Path);
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
}
