// The device services the shell runs on, installed once by the composition root (the headless
// client, or a test) before the first frame and read by the platform bridge, the preferences
// store and the server options.
#pragma once

#include <memory>

#include "platform/Device/AppEvents.h"
#include "platform/Device/IDevice.h"
#include "platform/Device/LocalNotifications.h"
#include "platform/Http/IHttpClient.h"
#include "platform/Preferences/IPreferences.h"

class PlatformServices {
public:
    std::shared_ptr<Velmo::Platform::IDevice> Device;
    std::shared_ptr<Velmo::Platform::IPreferences> Preferences;
    std::shared_ptr<Velmo::Platform::IHttpClient> Http;
    std::shared_ptr<Velmo::Platform::IDeepLinkService> DeepLinks;
    // Optional: without a scheduler no local notification is scheduled or cancelled.
    std::shared_ptr<Velmo::Platform::ILocalNotifications> Notifications{};

    static const PlatformServices& Current();
    static void Install(PlatformServices services);

    // Each throws InvalidOperationException naming the service when it was not installed.
    static Velmo::Platform::IDevice& RequireDevice();
    static Velmo::Platform::IPreferences& RequirePreferences();
    static Velmo::Platform::IHttpClient& RequireHttp();
};
