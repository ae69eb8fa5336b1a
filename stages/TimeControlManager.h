// The time-controlled openings the server pushes, by their unique id, with the loaded flag.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "app/GData.h"
#include "core/Collections/Dictionary.h"
#include "gamecore/TimeControlSystem/Protocols/Structure/TimeControlData.h"

class TimeControlManager : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::TimeControlManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using TimeControlData = GameCore::TimeControlSystem::Protocols::Structure::TimeControlData;

    bool IsLoad = false;
    Velmo::Collections::Dictionary<int64_t, std::shared_ptr<TimeControlData>> Datas;

    // Stores each record under its UniqueId, replacing a held one; missing records are skipped.
    void UpdateTimeControl(std::span<const std::shared_ptr<TimeControlData>> datas);
    // The update, then IsLoad.
    void LoadTimeControl(std::span<const std::shared_ptr<TimeControlData>> datas);
};
