/*
 * Keeps the shop list and the shop windows as copies under one container and moves between them
 * through callbacks. Create stores the shop id and back action, start chooses list or shop by that
 * id, and FromShopWndBack consults the same id when a shop closes. With id 0 the container stays
 * and gets a new list; otherwise it is destroyed before control goes back to the caller.
 */
#include "gacha/ShopOverlay.h"

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/ShopManager.h"
#include "gamecore/GameSettingContext.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

const std::string ShopOverlay::Path = WindowPath::InBundles("GUI/Shop/ShopOverlay");

namespace {

void BuildShopOverlay(SceneObject& root) {
    WindowBuilder<ShopOverlay> b(root);
    b.bindTemplate("Templates/ShopMainWnd", BuildShopMainWnd, &ShopOverlay::ShopMainWndTemplate);
    b.bindTemplate("Templates/ShopWnd", BuildShopWnd, &ShopOverlay::ShopWndTemplate);
    root.setActive(false);
}

const AssetRegistration g_Registration(ShopOverlay::Path, BuildShopOverlay);

}  // namespace

Routine ShopOverlay::Create(SceneObject& parent, uint32_t shopId, std::function<void()> backAction) {
    Routine load = WindowLoader::Load<ShopOverlay>(Path, &parent,
                                                   [shopId, backAction = std::move(backAction)](ShopOverlay& w) mutable {
                                                       // The id has to be in place before start reads it,
                                                       // since the default 0 would open the list instead of
                                                       // the shop.
                                                       w.OpenShopId = shopId;
                                                       w.BackAction = std::move(backAction);
                                                   });
    co_await std::move(load);
}

void ShopOverlay::start() {
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (OpenShopId == 0) {
        CreateShopMainWnd();
        return;
    }
    const auto& table = GData::Settings().Shop;
    const ShopSetting* shop = table ? table->Find(OpenShopId) : nullptr;
    // OpenShop returns silently for a missing shop or the AP-restore shop, so both are sorted out
    // here, where leaving is still possible.
    const bool opens = shop && shop->Id != GData::Get<ShopManager>().APRestoreShopId;
    if (opens) {
        OpenShop(shop);
        return;
    }
    // Nothing to show: leave as a shop's back button would rather than stand empty behind the mask.
    FromShopWndBack();
}

void ShopOverlay::CreateShopMainWnd() {
    if (!ShopMainWndTemplate) return;
    ShopMainWnd& list = ComponentExtension::Duplicate(*ShopMainWndTemplate, &sceneObject(), false);
    // The callbacks are set before the list is activated, so it has its ways out by the time it is
    // shown.
    list.OpenShopAction = Kit::Bound(*this, &ShopOverlay::OpenShop);
    list.HomeAction = Kit::Bound(*this, &ShopOverlay::BackToMainWnd);
    list.sceneObject().setActive(true);
}

void ShopOverlay::OpenShop(const ShopSetting* shop) {
    const ShopManager& shops = GData::Get<ShopManager>();
    if (!shop || shop->Id == shops.APRestoreShopId) return;
    auto back = Kit::Bound(*this, &ShopOverlay::FromShopWndBack);
    if (shop->Id == shops.PointShopId) {
        if (BuyPointWnd) BuyPointWnd(sceneObject(), shop, back);
        return;
    }
    if (!ShopWndTemplate) return;
    ShopWnd& wnd = ComponentExtension::Duplicate(*ShopWndTemplate, &sceneObject(), false);
    // ShopWnd::start builds its tabs and keeper from ShopXml, so this is set before the window is
    // activated.
    wnd.ShopXml = shop;
    wnd.BackAction = back;
    wnd.StartBattleCloseAction = Kit::Bound(*this, &ShopOverlay::DestroyAndReleaseSource);
    wnd.OpenHeroItemAction = Kit::Bound(*this, &ShopOverlay::OpenHeroItemWnd);
    wnd.sceneObject().setActive(true);
}

// ShopWnd passes true before it shows received heroes and false from OpenGetItemWnd; without the
// second call the container would stay hidden.
void ShopOverlay::OpenHeroItemWnd(bool open) { sceneObject().setActive(!open); }

void ShopOverlay::FromShopWndBack() {
    if (OpenShopId == 0) {
        CreateShopMainWnd();
        return;
    }
    if (!BackAction) {
        BackToMainWnd();
        return;
    }
    // BackAction is a member of the component about to be destroyed, so a local copy is what gets
    // called afterwards.
    auto back = BackAction;
    DestroyAndReleaseSource();
    back();
}

void ShopOverlay::DestroyAndReleaseSource() {
    UIHost::ReleaseAsset(Path);
    destroy(&sceneObject());
    // Comes last, once the path is released and the object is handed to destroy.
    UIHost::FreeUnusedAssets();
}

void ShopOverlay::BackToMainWnd() {
    MainScreen::IntoChangeMask(
        [release = Kit::Bound(*this, &ShopOverlay::DestroyAndReleaseSource)]() mutable {
            release();
            MainScreen::OpenMainWnd();
        },
        ChangeMask::MaskType::LOADING, true);
}
