// The container of every shop, as the screen router opens it. With shop id 0 it shows the shop
// list and returns to it from each shop; with a shop id it opens that shop at once. Currency
// shops open their shop window, the point shop the point purchase window; the AP-restore shop
// never opens here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "gacha/ShopMainWnd.h"
#include "gacha/ShopWnd.h"
#include "gamecore/ShopSystem/ShopSetting.h"

class ShopOverlay : public Velmo::Engine::Component {
public:
    using ShopSetting = GameCore::ShopSystem::ShopSetting;

    static const std::string Path;

    // The point purchase window, made under the container with the shop and the back action.
    static inline std::function<void(Velmo::Engine::SceneObject& parent, const ShopSetting* shop,
                                     std::function<void()> backAction)>
        BuyPointWnd;

    Velmo::Engine::AssetRef<ShopMainWnd> ShopMainWndTemplate{"ShopOverlay.ShopMainWndTemplate"};
    Velmo::Engine::AssetRef<ShopWnd> ShopWndTemplate{"ShopOverlay.ShopWndTemplate"};
    uint32_t OpenShopId = 0;
    std::function<void()> BackAction{};

    // Ends once the container is shown; a missing asset ends it without a container.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, uint32_t shopId,
                                         std::function<void()> backAction);

    // Nothing for no shop or the AP-restore shop.
    void OpenShop(const ShopSetting* shop);
    // Hides the whole container while a full-screen result is open.
    void OpenHeroItemWnd(bool open);
    // A shop closed by its back button: back to the list, or out of the container.
    void FromShopWndBack();
    void DestroyAndReleaseSource();
    void BackToMainWnd();

protected:
    void start() override;

private:
    void CreateShopMainWnd();
};
