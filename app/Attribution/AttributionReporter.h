// The bridge to the install-attribution service, which receives a fixed set of business events,
// and to the push-messaging service, whose token goes to the attribution service and whose
// messages are logged while the player allows activity notifications. The developer key and the
// application id are settings of the deployment; nothing is built in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "platform/Device/AppEvents.h"
#include "platform/Device/AttributionService.h"
#include "platform/EventSource.h"

namespace GameCore::IAPSystem {
class IAPSetting;
}

class AttributionTrackEvent {
public:
    static constexpr const char* MAIN_STAGE = "main_stage_";
    static constexpr const char* BUY_POINT_ITEM = "buy_point_item_";
    static constexpr const char* COST_POINT = "cost_point_";
};

class AttributionReporter : public Velmo::Engine::Component {
public:
    static constexpr const char* ObjectName = "AttributionReporter";

    // The deployment's values for the attribution service.
    static std::string DEV_KEY();
    static std::string PACKAGE_NAME();
    static void Configure(std::string devKey, std::string packageName, bool debug);

    static AttributionReporter* Instance();
    // The services the composition root provides; none: nothing is reported or received.
    static void InstallServices(std::shared_ptr<Velmo::Platform::IAttributionService> attribution,
                                std::shared_ptr<Velmo::Platform::IPushMessaging> push);

    bool MessageSubscribed = false;

    void TrackGuide(uint32_t guideGroupId);
    void TrackPlayerLevel(int32_t recordLevel);
    void TrackPassStage(const std::string& eventName);
    void TrackPurchaseEvent(const std::string& transactionId, const GameCore::IAPSystem::IAPSetting* iapXml);
    void TrackCostPoint(uint32_t shopId);
    void SetPushMessage();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Velmo::Platform::PushMessage& message);
    void didReceiveConversionData(const std::string&) {}
    void didReceiveConversionDataWithError(const std::string&) {}

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine StartUp();
    void Send(const std::string& name);

    Velmo::Platform::SubscriptionId m_TokenId = 0;
    Velmo::Platform::SubscriptionId m_MessageId = 0;
};
