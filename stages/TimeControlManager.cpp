#include "stages/TimeControlManager.h"

void TimeControlManager::UpdateTimeControl(std::span<const std::shared_ptr<TimeControlData>> datas) {
    for (const auto& data : datas)
        if (data) Datas.Set(data->UniqueId, data);
}

void TimeControlManager::LoadTimeControl(std::span<const std::shared_ptr<TimeControlData>> datas) {
    UpdateTimeControl(datas);
    IsLoad = true;
}
