// The time-controlled openings the server pushes, by their unique id, with the loaded flag. The
// stages subsystem completes it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/Collections/Dictionary.h"
#include "gamecore/TimeControlSystem/Protocols/Structure/TimeControlData.h"

class TimeControlManager {
public:
    using TimeControlData = GameCore::TimeControlSystem::Protocols::Structure::TimeControlData;

    bool IsLoad = false;
    Velmo::Collections::Dictionary<int64_t, std::shared_ptr<TimeControlData>> Datas;

    // Stores each record under its UniqueId, replacing a held one; missing records are skipped.
    void UpdateTimeControl(std::span<const std::shared_ptr<TimeControlData>> datas);
    // The update, then IsLoad.
    void LoadTimeControl(std::span<const std::shared_ptr<TimeControlData>> datas);
};
