/*
 * Passes game events to the attribution service and follows the push messaging service. Configure
 * and InstallServices fill a mutex-guarded Config shared by the whole process, and StartUp reads
 * it when the component starts, so both belong before that. The Track methods build event names
 * and send them; with no attribution service installed they send nothing. Push subscriptions made
 * by this component are taken back in onDestroy.
 */
#include "app/Attribution/AttributionReporter.h"

#include <mutex>

#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Console.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "ui/Kit/Bound.h"

using Velmo::Engine::Console;

namespace {

struct Config {
    std::mutex Mutex;
    std::string DevKey;
    std::string PackageName;
    bool Debug = false;
    std::shared_ptr<Velmo::Platform::IAttributionService> Attribution;
    std::shared_ptr<Velmo::Platform::IPushMessaging> Push;
};

Config& TheConfig() {
    static Config config;
    return config;
}

Velmo::Engine::Ref<AttributionReporter> g_Instance;
constexpr const char* ServiceCallbackObject = "AttributionServiceCallbacks";

Velmo::Platform::IAttributionService* Service() {
    std::lock_guard lock(TheConfig().Mutex);
    return TheConfig().Attribution.get();
}

// The shared pointer keeps the service alive for the caller after the lock is released.
std::shared_ptr<Velmo::Platform::IPushMessaging> Push() {
    std::lock_guard lock(TheConfig().Mutex);
    return TheConfig().Push;
}

std::string ProductTypeName(GameCore::IAPSystem::ProductType type) {
    switch (type) {
    case GameCore::IAPSystem::ProductType::Point: return "Point";
    case GameCore::IAPSystem::ProductType::MonthCard: return "MonthCard";
    case GameCore::IAPSystem::ProductType::GiftPackage: return "GiftPackage";
    }
    // A value outside the cases above is reported as its number, 7 as "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace

std::string AttributionReporter::DEV_KEY() {
    std::lock_guard lock(TheConfig().Mutex);
    return TheConfig().DevKey;
}

std::string AttributionReporter::PACKAGE_NAME() {
    std::lock_guard lock(TheConfig().Mutex);
    return TheConfig().PackageName;
}

// Calls made after StartUp has configured the service change what DEV_KEY and PACKAGE_NAME return
// but are not passed on to the service.
void AttributionReporter::Configure(std::string devKey, std::string packageName, bool debug) {
    std::lock_guard lock(TheConfig().Mutex);
    TheConfig().DevKey = std::move(devKey);
    TheConfig().PackageName = std::move(packageName);
    TheConfig().Debug = debug;
}

AttributionReporter* AttributionReporter::Instance() { return g_Instance.get(); }

void AttributionReporter::InstallServices(std::shared_ptr<Velmo::Platform::IAttributionService> attribution,
                                          std::shared_ptr<Velmo::Platform::IPushMessaging> push) {
    std::lock_guard lock(TheConfig().Mutex);
    TheConfig().Attribution = std::move(attribution);
    TheConfig().Push = std::move(push);
}

void AttributionReporter::awake() { g_Instance = this; }

void AttributionReporter::onDestroy() {
    // Another component may have registered itself in awake since then, and it stays registered.
    if (g_Instance.get() == this) g_Instance = nullptr;
    if (const auto push = Push()) {
        // An id of 0 stands for no subscription.
        if (m_TokenId) push->TokenReceived().Unsubscribe(m_TokenId);
        if (m_MessageId) push->MessageReceived().Unsubscribe(m_MessageId);
    }
}

void AttributionReporter::start() { startRoutine(StartUp()); }

Velmo::Engine::Routine AttributionReporter::StartUp() {
    if (auto* service = Service()) {
        bool debug;
        {
            // The lock ends with this block, because DEV_KEY and PACKAGE_NAME below take the same
            // mutex, and one thread must not lock a std::mutex twice.
            std::lock_guard lock(TheConfig().Mutex);
            debug = TheConfig().Debug;
        }
        service->Configure({DEV_KEY(), PACKAGE_NAME(), debug});
        // The service's own callback object, under the name its package expects.
        service->Start(ServiceCallbackObject);
        service->RequestConversionData({ServiceCallbackObject, "OnConversionSuccess", "OnConversionFailure"});
        service->RequestConversionData({ObjectName, "didReceiveConversionData", "didReceiveConversionDataWithError"});
    }
    if (const auto push = Push()) {
        m_TokenId = push->TokenReceived().Subscribe(Kit::Bound(*this, &AttributionReporter::OnTokenReceived));
    }
    SetPushMessage();
    co_await Velmo::Engine::WaitForSeconds{1.0f};
    // Looked up again, as the installed service may have changed during the wait.
    if (auto* service = Service()) service->SetCurrencyCode("JPY");
}

void AttributionReporter::Send(const std::string& name) {
    if (auto* service = Service()) service->TrackEvent(name, {});
}

void AttributionReporter::TrackGuide(uint32_t guideGroupId) {
    // Only group 9 is reported, as "tutorial_completion_9"; other groups send nothing.
    if (guideGroupId == 9) Send("tutorial_completion_" + std::to_string(guideGroupId));
}

// Sends each milestone crossed since the stored level: going from 45 to 85 gives player_level_50
// and player_level_80. The stored level is exclusive and the new one inclusive, so reaching
// exactly 50 is reported then and not again at 51. A lower level sends nothing but is still
// stored.
void AttributionReporter::TrackPlayerLevel(int32_t recordLevel) {
    const int32_t last = PlayerPrefsManager::PlayerLevel();
    if (recordLevel == last) return;
    // Only the milestones are visited, so a level far out of range costs nothing and cannot overflow.
    for (const int32_t n : {20, 50, 80, 100})
        if (last < n && n <= recordLevel) Send("player_level_" + std::to_string(n));
    PlayerPrefsManager::SetPlayerLevel(recordLevel);
}

void AttributionReporter::TrackPassStage(const std::string& eventName) { Send(eventName); }

void AttributionReporter::TrackPurchaseEvent(const std::string& transactionId,
                                             const GameCore::IAPSystem::IAPSetting* iapXml) {
    if (!iapXml) return;
    const std::string productId = Velmo::StrOrEmpty(iapXml->ProductID);
    // A purchase goes out as two events: af_purchase with price, type, product and order, and
    // below one without values whose name ends in the product id. A null setting sends neither.
    if (auto* service = Service()) {
        service->TrackEvent("af_purchase", {{"af_revenue", std::to_string(iapXml->Price)},
                                            {"af_content_type", ProductTypeName(iapXml->Type)},
                                            {"af_content_id", productId},
                                            {"af_order_id", transactionId}});
    }
    Send(AttributionTrackEvent::BUY_POINT_ITEM + productId);
}

void AttributionReporter::TrackCostPoint(uint32_t shopId) {
    Send(AttributionTrackEvent::COST_POINT + std::to_string(shopId));
}

void AttributionReporter::SetPushMessage() {
    const auto push = Push();
    const bool allowed = PlayerPrefsManager::ActivityNotification();
    // Calling this again is harmless to the count of subscriptions, as MessageSubscribed keeps a
    // repeated call from subscribing twice. The flag follows the preference even with no push
    // service, where m_MessageId stays 0, so unsubscribing checks the id as well.
    if (allowed && !MessageSubscribed) {
        if (push) {
            m_MessageId = push->MessageReceived().Subscribe(Kit::Bound(*this, &AttributionReporter::OnMessageReceived));
        }
        MessageSubscribed = true;
    } else if (!allowed && MessageSubscribed) {
        if (push && m_MessageId) push->MessageReceived().Unsubscribe(m_MessageId);
        m_MessageId = 0;
        MessageSubscribed = false;
    }
}

void AttributionReporter::OnTokenReceived(const std::string& token) {
    if (auto* service = Service()) service->SetUninstallToken(token);
    // The token itself stays out of the log.
    Console::log("Received a new messaging token.");
}

void AttributionReporter::OnMessageReceived(const Velmo::Platform::PushMessage& message) {
    // Only the sender is logged; nothing else is done with the message here.
    Console::log("Received a new message from: " + message.From);
}
