/*
 * Keeps the scheduled notifications in a map by id, so an id has at most one entry, and logs
 * cancellations separately.
 */
#include "platform/Device/LocalNotifications.h"

#include <stdexcept>

namespace Velmo::Platform {

void RecordingNotifications::Schedule(const LocalNotification& notification) {
    if (notification.Delay < TimeSpan::Zero())
        throw std::invalid_argument("Local notification " + std::to_string(notification.Id) +
                                    " has a negative delay of " + std::to_string(notification.Delay.Ticks()) + " ticks");
    m_Scheduled.insert_or_assign(notification.Id, notification);
}

void RecordingNotifications::Cancel(int id) {
    m_CancelCalls.push_back(id);
    m_Scheduled.erase(id);
}

// The pointer refers into the map: it stays valid until that id is cancelled, and rescheduling the
// id changes what it points to.
const LocalNotification* RecordingNotifications::Find(int id) const {
    auto it = m_Scheduled.find(id);
    return it == m_Scheduled.end() ? nullptr : &it->second;
}

}  // namespace Velmo::Platform
