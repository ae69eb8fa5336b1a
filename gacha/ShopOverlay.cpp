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
#include "ui/UIHost.h"

using namespace Velmo::Engine;

const std::string ShopOverlay::Path = WindowPath::InBundles("GUI/Shop/ShopOverlay");

namespace {

void BuildShopOverlay(SceneObject& root) {
    WindowBuilder<ShopOverlay> b(root);
    SceneObject& list = b.object("Templates/ShopMainWnd");
    BuildShopMainWnd(list);
    list.setActive(false);
    b.bind(&ShopOverlay::ShopMainWndTemplate, *list.getComponent<ShopMainWnd>());
    SceneObject& shop = b.object("Templates/ShopWnd");
    BuildShopWnd(shop);
    shop.setActive(false);
    b.bind(&ShopOverlay::ShopWndTemplate, *shop.getComponent<ShopWnd>());
    root.setActive(false);
}

const AssetRegistration g_Registration(ShopOverlay::Path, BuildShopOverlay);

}  // namespace

Routine ShopOverlay::Create(SceneObject& parent, uint32_t shopId, std::function<void()> backAction) {
    Routine load = WindowLoader::Load<ShopOverlay>(Path, &parent, [shopId, backAction = std::move(backAction)](ShopOverlay& w) mutable {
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
    Ref<ShopOverlay> self(this);
    list.OpenShopAction = [self](const ShopSetting* shop) {
        if (self) self->OpenShop(shop);
    };
    list.HomeAction = [self] {
        if (self) self->BackToMainWnd();
    };
    list.sceneObject().setActive(true);
}

void ShopOverlay::OpenShop(const ShopSetting* shop) {
    const ShopManager& shops = GData::Get<ShopManager>();
    if (!shop || shop->Id == shops.APRestoreShopId) return;
    Ref<ShopOverlay> self(this);
    auto back = [self] {
        if (self) self->FromShopWndBack();
    };
    if (shop->Id == shops.PointShopId) {
        if (BuyPointWnd) BuyPointWnd(sceneObject(), shop, back);
        return;
    }
    if (!ShopWndTemplate) return;
    ShopWnd& wnd = ComponentExtension::Duplicate(*ShopWndTemplate, &sceneObject(), false);
    wnd.ShopXml = shop;
    wnd.BackAction = back;
    wnd.StartBattleCloseAction = [self] {
        if (self) self->DestroyAndReleaseSource();
    };
    wnd.OpenHeroItemAction = [self](bool open) {
        if (self) self->OpenHeroItemWnd(open);
    };
    wnd.sceneObject().setActive(true);
}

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
    auto back = BackAction;
    DestroyAndReleaseSource();
    back();
}

void ShopOverlay::DestroyAndReleaseSource() {
    UIHost::ReleaseAsset(Path);
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
}

void ShopOverlay::BackToMainWnd() {
    Ref<ShopOverlay> self(this);
    MainScreen::IntoChangeMask(
        [self] {
            if (self) self->DestroyAndReleaseSource();
            MainScreen::OpenMainWnd();
        },
        ChangeMask::MaskType::LOADING, true);
}
