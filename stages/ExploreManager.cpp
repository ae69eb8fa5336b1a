/*
 * Keeps one pending local notification per team in step with that team's expedition. The id comes
 * from the team number, so scheduling and cancelling for a team always meet on the same id. Adding
 * cancels first and schedules only while the finish lies ahead of the server clock. The bulk
 * switch runs these same two methods over the held records.
 */
#include "stages/ExploreManager.h"

#include <optional>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Console.h"
#include "gamecore/GameSettingContextExtensions.h"

using GameCore::GameSettingContextExtensions;

namespace {

// The pointer can be null, so both callers test it before use.
Velmo::Platform::ILocalNotifications* Notifications() { return PlatformServices::Current().Notifications.get(); }

// The team's id, or nothing when it is past the expedition range.
std::optional<int> NotificationId(const ExploreManager::ExploreData& data) {
    // Team 3 gives 1003; team 1001 gives 2001, past the limit, and yields nothing. The narrowing
    // to int comes after this check.
    const int64_t id = ExploreManager::GetNotificationId(data.Team);
    if (id > ExploreManager::MaxNotificationId) return std::nullopt;
    return static_cast<int>(id);
}

}  // namespace

void ExploreManager::LoadExplore(std::span<const std::shared_ptr<ExploreData>> explores) {
    // The flag is raised last, so a base load that throws does not set it.
    CharacterExploreManagerBase::LoadExplore(explores);
    IsLoad = true;
}

void ExploreManager::AddExploreNotification(const std::shared_ptr<ExploreData>& data) const {
    if (!data) return;
    const auto id = NotificationId(*data);
    auto* notifications = Notifications();
    if (!id || !notifications) return;
    const Velmo::DateTime now = GData::ServerTime();
    // Cancelling comes before the finish check, so an expedition already over still loses its old
    // notification.
    notifications->Cancel(*id);
    if (now >= data->FinishTime) return;
    Velmo::Platform::LocalNotification notification;
    notification.Id = *id;
    notification.Delay = data->FinishTime - now;
    notification.Title = GameSettingContextExtensions::GetString(GData::Settings(), NotificationTitleTextId);
    notification.Message = GameSettingContextExtensions::GetString(GData::Settings(), NotificationMessageTextId);
    notifications->Schedule(notification);
    Velmo::Engine::Console::log("Expedition notification " + std::to_string(*id) + " scheduled in " +
                                std::to_string(notification.Delay.Ticks() / Velmo::TimeSpan::TicksPerSecond) + " s");
}

void ExploreManager::CancelExploreNotification(const std::shared_ptr<ExploreData>& data) const {
    if (!data) return;
    const auto id = NotificationId(*data);
    auto* notifications = Notifications();
    if (!id || !notifications) return;
    notifications->Cancel(*id);
    Velmo::Engine::Console::log("Expedition notification " + std::to_string(*id) + " cancelled");
}

void ExploreManager::SetAllExploreNotification(bool isOpen) const {
    // Null records may pass through here, as both methods return on them.
    for (const auto& data : Datas()) {
        if (isOpen)
            AddExploreNotification(data);
        else
            CancelExploreNotification(data);
    }
}
