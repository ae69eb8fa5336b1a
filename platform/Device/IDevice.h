// The device and the application around the client: identity, clipboard, browser, quitting and
// the screen and input switches.
#pragma once

#include "platform/Device/RuntimePlatform.h"

#include <string>
#include <string_view>

namespace Velmo::Platform {

// Values for SetSleepTimeout besides a number of seconds.
namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class IDevice {
public:
    virtual ~IDevice() = default;

    // The application's version code as decimal text, and its version name.
    virtual std::string VersionCode() const = 0;
    virtual std::string VersionName() const = 0;
    virtual std::string DeviceUniqueIdentifier() const = 0;
    virtual RuntimePlatform Platform() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceModel() const = 0;

    virtual void SetClipboard(std::string_view text) = 0;
    virtual std::string Clipboard() const = 0;

    // Opens the address in the system browser or store.
    virtual void OpenUrl(std::string_view url) = 0;
    // Asks the application to end; the frame loop stops at the end of the frame.
    virtual void Quit() = 0;

    virtual void SetRunInBackground(bool run) = 0;
    virtual void SetMultiTouchEnabled(bool enabled) = 0;
    // Seconds of inactivity before the screen dims, or a SleepTimeout value.
    virtual void SetSleepTimeout(int seconds) = 0;
};

}  // namespace Velmo::Platform
