// The device of the headless client: identity comes from a settings file, and everything the
// client asks of the device is kept so the frame loop and tests can see it.
#pragma once

#include "platform/Device/IDevice.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace Velmo::Platform {

struct HeadlessDeviceSettings {
    std::string VersionCode{};
    std::string VersionName{};
    std::string DeviceId{"headless"};
    RuntimePlatform Platform = RuntimePlatform::LinuxPlayer;
    std::string OperatingSystem{"Linux"};
    std::string DeviceModel{"Headless"};

    // A JSON object with any of "VersionCode" (decimal text), "VersionName", "DeviceId",
    // "Platform" (a RuntimePlatform name), "OperatingSystem", "DeviceModel"; all text. Anything
    // else, or a value of the wrong form, is refused with a message naming the field.
    static HeadlessDeviceSettings FromJson(std::string_view text);
};

class HeadlessDevice final : public IDevice {
public:
    explicit HeadlessDevice(HeadlessDeviceSettings settings = {}) : m_Settings(std::move(settings)) {}

    std::string VersionCode() const override { return m_Settings.VersionCode; }
    std::string VersionName() const override { return m_Settings.VersionName; }
    std::string DeviceUniqueIdentifier() const override { return m_Settings.DeviceId; }
    RuntimePlatform Platform() const override { return m_Settings.Platform; }
    std::string OperatingSystem() const override { return m_Settings.OperatingSystem; }
    std::string DeviceModel() const override { return m_Settings.DeviceModel; }

    // The clipboard may be used from any thread.
    void SetClipboard(std::string_view text) override;
    std::string Clipboard() const override;

    void OpenUrl(std::string_view url) override { m_OpenedUrls.emplace_back(url); }
    void Quit() override { m_QuitRequested.store(true); }

    void SetRunInBackground(bool run) override { m_RunInBackground = run; }
    void SetMultiTouchEnabled(bool enabled) override { m_MultiTouchEnabled = enabled; }
    void SetSleepTimeout(int seconds) override { m_SleepTimeout = seconds; }

    const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }
    bool QuitRequested() const { return m_QuitRequested.load(); }
    bool RunInBackground() const { return m_RunInBackground; }
    bool MultiTouchEnabled() const { return m_MultiTouchEnabled; }
    int SleepTimeoutSeconds() const { return m_SleepTimeout; }

private:
    HeadlessDeviceSettings m_Settings;
    mutable std::mutex m_ClipboardMutex;
    std::string m_Clipboard;
    std::vector<std::string> m_OpenedUrls;
    std::atomic<bool> m_QuitRequested{false};
    // The engine's defaults.
    bool m_RunInBackground = false;
    bool m_MultiTouchEnabled = true;
    int m_SleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace Velmo::Platform
