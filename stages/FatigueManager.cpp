/*
 * Adds two client concerns to the shared stamina bookkeeping: a flag that a record has been
 * loaded, and a local notification timed for the moment AP is full. A load raises the flag, while
 * an update reschedules the notification, so the two entry points are not interchangeable. The AP
 * checks run on GData's server time.
 */
#include "stages/FatigueManager.h"

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "gamecore/GameSettingContextExtensions.h"

using GameCore::GameSettingContextExtensions;

void FatigueManager::LoadFatigueData(std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord> data) {
    CharacterFatigueManagerBase::LoadFatigueData(std::move(data));
    IsLoad = true;
}

void FatigueManager::UpdateFatigueData(std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord> data) {
    CharacterFatigueManagerBase::UpdateFatigueData(std::move(data));
    if (PlatformServices::Current().Notifications) SetAPNotification(PlayerPrefsManager::APNotification());
}

void FatigueManager::SetAPNotification(bool isOpen) const {
    auto* notifications = PlatformServices::Current().Notifications.get();
    if (!notifications) return;
    const auto& data = Data();
    if (isOpen && !data) return;
    const Velmo::DateTime now = GData::ServerTime();
    // Cancelling comes before the AP-full test, so a refill that fills AP also removes the
    // notification set for the old time.
    notifications->Cancel(APNotificationId);
    // With the switch off data may be null, and !isOpen ends the test before APTime is read.
    if (!isOpen || now >= data->APTime) return;
    Velmo::Platform::LocalNotification notification;
    notification.Id = APNotificationId;
    notification.Delay = data->APTime - now;
    notification.Title = GameSettingContextExtensions::GetString(GData::Settings(), NotificationTitleTextId);
    notification.Message = GameSettingContextExtensions::GetString(GData::Settings(), NotificationMessageTextId);
    notifications->Schedule(notification);
}

bool FatigueManager::APIsEnough(int32_t needAP) const {
    return GetAP(GData::ServerTime(), GetMaxAP(GData::Character().Level())) >= needAP;
}

Velmo::DateTime FatigueManager::FastPassRefreshTime() const {
    if (const auto& data = Data()) return data->FastPassRefreshTime;
    // Date() drops the time of day, so 15:30 on the 3rd gives 00:00 on the 4th.
    return GData::ServerLocalTime().Date().AddDays(1);
}
