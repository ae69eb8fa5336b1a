/*
 * Starts the store's purchase service and passes its answers on to PurchaserExtensions.
 * InstallStore has to run before the component starts, otherwise start-up ends in
 * PurchasingUnavailable. From start, InitializePurchasing hands the device's product ids and this
 * listener to the service, and OnInitialized or OnInitializeFailed ends that attempt. A non-null
 * m_StoreController marks the service as ready, and buying, confirming and restoring check it
 * first. A purchase begun in BuyProductID comes back later through ProcessPurchase or
 * OnPurchaseFailed.
 */
#include "gacha/Purchaser.h"

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Console.h"
#include "gacha/PurchaserExtensions.h"
#include "gamecore/GameSettingContext.h"
#include "platform/Device/RuntimePlatform.h"

using Velmo::Engine::Console;
using namespace Velmo::Platform;
using GameCore::IAPSystem::Platform;

// Borrowed from s_Store, which owns the service; it must never outlive that shared pointer.
IPurchaseStore* Purchaser::m_StoreController = nullptr;

// The raw pointer is cleared first, because replacing s_Store may destroy the service it points
// to. Purchasing then counts as not initialised until the new service answers.
void Purchaser::InstallStore(std::shared_ptr<IPurchaseStore> store) {
    m_StoreController = nullptr;
    s_Store = std::move(store);
}

Platform Purchaser::StorePlatform() {
    const auto& device = PlatformServices::Current().Device;
    // Without a device service the platform counts as LinuxPlayer, which leads to the Test rows.
    const RuntimePlatform platform = device ? device->Platform() : RuntimePlatform::LinuxPlayer;
    if (platform == RuntimePlatform::IPhonePlayer) return Platform::Apple_Store;
    if (platform == RuntimePlatform::Android) return Platform::Google_Play;
    return Platform::Test;
}

void Purchaser::awake() { s_Instance = this; }

void Purchaser::start() {
    // The controller is static, so a later component can find the service already running; it then
    // just announces success.
    if (m_StoreController)
        PurchaserExtensions::PurchaserInitializeEnd(std::string());
    else
        InitializePurchasing();
}

void Purchaser::update() { PurchaserExtensions::Update(GData::RealtimeSinceStartup()); }

void Purchaser::onDestroy() {
    // A component destroyed after a newer one has awoken must not clear the newer one's pointer.
    if (s_Instance == this) s_Instance = nullptr;
}

// s_Store is kept, so the service can be started again without another InstallStore.
void Purchaser::Reset() {
    s_Instance = nullptr;
    m_StoreController = nullptr;
}

void Purchaser::InitializePurchasing() {
    if (IsInitialized()) {
        Console::log("InitializePurchasing Failed. It's Initialized.");
        PurchaserExtensions::PurchaserInitializeEnd(std::string());
        return;
    }
    // The answer to the start already asked for will come.
    if (m_Initializing) return;
    if (!s_Store) {
        Console::log("InitializePurchasing: no purchase service.");
        // Takes the same path as a failure reported by the service, so listeners to the start-up
        // event get an answer here too.
        OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    std::vector<std::string> ids = GetStoreProductID();
    for (const std::string& id : ids) Console::log("Add ProductID:" + id);
    // Set before the call, since a service may answer inside Initialize; set afterwards, the flag
    // would stay true and block every later attempt.
    m_Initializing = true;
    s_Store->Initialize(ids, *this);
}

std::vector<std::string> Purchaser::GetStoreProductID() const {
    const auto& table = GData::Settings().IAP;
    if (!table) {
        Console::error("Call IAP GetStoreProductID before setting load, will return empty list.");
        return {};
    }
    const Platform store = StorePlatform();
    std::vector<std::string> ids;
    for (const auto& row : *table)
        if (row->PayPlatform == store && row->ProductID && !row->ProductID->empty()) ids.push_back(*row->ProductID);
    return ids;
}

void Purchaser::OnInitialized() {
    Console::log("OnInitialized: PASS");
    m_Initializing = false;
    // Assigned before the event is raised, so that listeners already find IsInitialized true and
    // can buy at once.
    m_StoreController = s_Store.get();
    PurchaserExtensions::PurchaserInitializeEnd(std::string());
}

void Purchaser::OnInitializeFailed(InitializationFailureReason reason) {
    // Clearing the flag lets a later InitializePurchasing try again.
    m_Initializing = false;
    const std::string name(ToString(reason));
    Console::log("OnInitializeFailed InitializationFailureReason:" + name);
    PurchaserExtensions::PurchaserInitializeEnd(name);
}

// Both refusals end in BuyProductFail, which releases the click lock that
// PurchaserExtensions::BuyProduct took before calling here.
void Purchaser::BuyProductID(std::string_view productId) {
    if (!IsInitialized()) {
        Console::log("BuyProductID FAIL. Not initialized.");
        PurchaserExtensions::BuyProductFail(2378);
        return;
    }
    const std::optional<StoreProduct> product = m_StoreController->FindProduct(productId);
    if (!product || !product->AvailableToPurchase) {
        Console::log(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        PurchaserExtensions::BuyProductFail(2377);
        return;
    }
    Console::log("Purchasing product asychronously: '" + product->DefinitionId + "'");
    m_StoreController->InitiatePurchase(product->DefinitionId);
}

// CheckConfirm relies on the result: false keeps the transaction queued for another try, true lets
// it be removed.
bool Purchaser::ConfirmPurchase(const PurchasedProduct& product) {
    if (!IsInitialized()) {
        Console::log("ConfirmPurchase FAIL. Not initialized.");
        PurchaserExtensions::BuyProductFail(2379);
        return false;
    }
    m_StoreController->ConfirmPendingPurchase(product.TransactionId);
    return true;
}

// Only the Apple stores restore; the restored transactions come back as purchases to process.
void Purchaser::RestorePurchases() {
    if (!IsInitialized()) {
        Console::log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const auto& device = PlatformServices::Current().Device;
    const RuntimePlatform platform = device ? device->Platform() : RuntimePlatform::LinuxPlayer;
    if (platform != RuntimePlatform::IPhonePlayer && platform != RuntimePlatform::OSXPlayer) {
        Console::log("RestorePurchases FAIL. Not supported on this platform. Current = " +
                     std::string(ToString(platform)));
        return;
    }
    Console::log("RestorePurchases started ...");
    // The callback captures nothing, so it stays valid even if this component is gone when the
    // store answers.
    m_StoreController->RestoreTransactions([](bool result) {
        Console::log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                     ". If no further messages, no purchases available to restore.");
    });
}

PurchaseProcessingResult Purchaser::ProcessPurchase(const PurchasedProduct& purchase) {
    PurchaserExtensions::OnProcessPurchase(purchase);
    // Pending keeps the transaction open at the store until ConfirmPendingPurchase, which leaves
    // time for the server to check the receipt first.
    return PurchaseProcessingResult::Pending;
}

uint32_t Purchaser::FailureTextId(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return 2369;
    case PurchaseFailureReason::ExistingPurchasePending: return 2370;
    case PurchaseFailureReason::ProductUnavailable: return 2371;
    case PurchaseFailureReason::SignatureInvalid: return 2372;
    case PurchaseFailureReason::UserCancelled: return 2373;
    case PurchaseFailureReason::PaymentDeclined: return 2374;
    case PurchaseFailureReason::DuplicateTransaction: return 2375;
    // Any other reason gets 2376. The result is therefore never 0, the id for which BuyProductFail
    // would show no alert.
    default: return 2376;
    }
}

void Purchaser::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    Console::log("OnPurchaseFailed: FAIL. Product: '" + product.StoreSpecificId +
                 "', PurchaseFailureReason: " + std::string(ToString(reason)));
    // A cancelled purchase comes through here as well, with text 2373, and releases the click lock
    // like any other failure.
    PurchaserExtensions::BuyProductFail(FailureTextId(reason));
}
