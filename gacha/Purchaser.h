// The connection to the platform store's purchase service, a component on the root object for the
// application's lifetime: it starts the service with the product ids of the device's store,
// answers the service's callbacks and runs the shared purchase work every frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/Component.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "platform/Device/PurchaseStore.h"

class Purchaser final : public Velmo::Engine::Component, public Velmo::Platform::IStoreListener {
public:
    // The composition root's purchase service; none: the service cannot start.
    static void InstallStore(std::shared_ptr<Velmo::Platform::IPurchaseStore> store);

    static Purchaser* Instance() { return s_Instance; }
    // Set once the service has started; shared by every instance.
    static Velmo::Platform::IPurchaseStore* m_StoreController;

    // The store of the paid-product rows this device buys from: the platform's on iOS and
    // Android, the stand-in store's test rows on any other device.
    static GameCore::IAPSystem::Platform StorePlatform();

    static bool IsInitialized() { return m_StoreController != nullptr; }
    void InitializePurchasing();
    // The store ids of the device's rows, in table order.
    std::vector<std::string> GetStoreProductID() const;
    void BuyProductID(std::string_view productId);
    bool ConfirmPurchase(const Velmo::Platform::PurchasedProduct& product);
    // On the Apple stores asks the store to hand back its transactions; elsewhere logs that it cannot.
    void RestorePurchases();

    void OnInitialized() override;
    void OnInitializeFailed(Velmo::Platform::InitializationFailureReason reason) override;
    Velmo::Platform::PurchaseProcessingResult ProcessPurchase(const Velmo::Platform::PurchasedProduct& purchase) override;
    void OnPurchaseFailed(const Velmo::Platform::StoreProduct& product,
                          Velmo::Platform::PurchaseFailureReason reason) override;

    // The alert text of a store failure.
    static uint32_t FailureTextId(Velmo::Platform::PurchaseFailureReason reason);

    // Forgets the started service and the instance (tests).
    static void Reset();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static inline Purchaser* s_Instance = nullptr;
    static inline std::shared_ptr<Velmo::Platform::IPurchaseStore> s_Store;
    // Between asking the service to start and its answer.
    bool m_Initializing = false;
};
