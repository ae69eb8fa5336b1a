// The client's AP and fast-pass store over the shared one, with its loaded flag and the AP-full
// local notification that follows every record it applies.
#pragma once

#include <memory>

#include "app/Stores/IFatigueStore.h"
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"

class FatigueManager : public GameCore::FatigueSystem::FatigueBase::CharacterFatigueManagerBase, public IFatigueStore {
public:
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using CharacterFatigueManagerBase::CharacterFatigueManagerBase;

    static constexpr int APNotificationId = 1;
    static constexpr uint32_t NotificationTitleTextId = 2020;
    static constexpr uint32_t NotificationMessageTextId = 2021;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadFatigueData(std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord> data) override;
    // The base update, then the AP-full notification by the account's "APNotification" switch
    // (read only when a notification scheduler is installed).
    void UpdateFatigueData(std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord> data) override;
    // On, with a record whose AP is not yet full on the server clock: notification 1 is replaced
    // by one at the moment AP is full. Off, or AP already full: it is cancelled. On without a
    // record: nothing.
    void SetAPNotification(bool isOpen) const override;
    // The AP at the server time, capped by the player's level, covers needAP.
    bool APIsEnough(int32_t needAP) const;
    // When the fast-pass uses return to the maximum; before the first record, the start of the
    // next server-local day.
    Velmo::DateTime FastPassRefreshTime() const;
};
