// The client's expeditions over the shared store, with its loaded flag and the local notification
// of each running expedition (one per team).
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "app/Stores/IExploreStore.h"
#include "gamecore/ExploreSystem/ExploreBase/CharacterExploreManagerBase.h"

class ExploreManager : public GameCore::ExploreSystem::ExploreBase::CharacterExploreManagerBase, public IExploreStore {
public:
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using ExploreData = GameCore::ExploreSystem::ExploreBase::ExploreData;

    // Ids above this are not expedition notifications and are never touched.
    static constexpr int MaxNotificationId = 2000;
    static constexpr uint32_t NotificationTitleTextId = 2022;
    static constexpr uint32_t NotificationMessageTextId = 2023;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadExplore(std::span<const std::shared_ptr<ExploreData>> explores) override;

    // In 64 bits: the team number comes from the server and must not wrap into the range.
    static int64_t GetNotificationId(int32_t team) { return static_cast<int64_t>(team) + 1000; }
    // Replaces the team's notification with one at the expedition's finish on the server clock;
    // an expedition already finished only cancels it. Nothing for a missing record.
    void AddExploreNotification(const std::shared_ptr<ExploreData>& data) const;
    void CancelExploreNotification(const std::shared_ptr<ExploreData>& data) const;
    // Adds (true) or cancels (false) the notification of every expedition held.
    void SetAllExploreNotification(bool isOpen) const override;
};
