// Local notifications the device shows at a later time, scheduled and cancelled by id.
#pragma once

#include "core/System/TimeSpan.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Platform {

struct NotificationColor {
    std::uint8_t R = 255, G = 255, B = 255, A = 255;
    bool operator==(const NotificationColor&) const = default;
};

struct NotificationAction {
    std::string Identifier{};
    std::string Title{};
    bool operator==(const NotificationAction&) const = default;
};

struct LocalNotification {
    int Id = 0;
    // From the moment of scheduling; never negative.
    TimeSpan Delay{};
    std::string Title{};
    std::string Message{};
    NotificationColor BackgroundColor{};
    bool Sound = true;
    bool Vibrate = true;
    bool Lights = true;
    std::string BigIcon{};
    // Nothing plays the device's default sound.
    std::optional<std::string> SoundName{};
    std::string Channel{"default"};
    std::vector<NotificationAction> Actions{};
    bool operator==(const LocalNotification&) const = default;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Replaces a notification already scheduled under the same id. A negative delay is refused.
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Cancelling an id that is not scheduled does nothing.
    virtual void Cancel(int id) = 0;
};

// The headless scheduler: keeps what is scheduled, since nothing is shown.
class RecordingNotifications final : public ILocalNotifications {
public:
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;

    // What would fire, by id.
    const std::map<int, LocalNotification>& Scheduled() const { return m_Scheduled; }
    const LocalNotification* Find(int id) const;
    // Every Cancel call's id, in order, scheduled or not.
    const std::vector<int>& CancelCalls() const { return m_CancelCalls; }

private:
    std::map<int, LocalNotification> m_Scheduled;
    std::vector<int> m_CancelCalls;
};

}  // namespace Velmo::Platform
