/*
 * Holds the schedule in a dictionary by UniqueId and answers open queries by scanning it for a
 * type and parameter. A load goes through the same replacing update as a later message and then
 * raises the loaded flag. The stage and area-stage checks pass through the overload that reads the
 * server time.
 */
#include "stages/TimeControlManager.h"

std::vector<TimeControlManager::TimeControlPtr> TimeControlManager::Datas() const {
    std::vector<TimeControlPtr> all;
    for (const auto& [id, data] : TimeControlDatas) all.push_back(data);
    return all;
}

void TimeControlManager::UpdateTimeControlData(const TimeControlPtr& data) {
    // Null records stop here, which lets the scans dereference what they find without a test.
    if (data) TimeControlDatas.Set(data->UniqueId, data);
}

void TimeControlManager::UpdateDatas(std::span<const TimeControlPtr> datas) {
    // Without the clear, periods absent from the new message would stay in force.
    TimeControlDatas.Clear();
    for (const auto& data : datas) UpdateTimeControlData(data);
}

void TimeControlManager::LoadDatas(std::span<const TimeControlPtr> datas) {
    UpdateDatas(datas);
    IsLoad = true;
}

TimeControlManager::TimeControlPtr TimeControlManager::GetTimeControlData(TimeControlType type, uint32_t parameter) const {
    for (const auto& [id, data] : TimeControlDatas)
        if (data->ControlType == type && data->Parameter == parameter) return data;
    return nullptr;
}

bool TimeControlManager::IsOpen(TimeControlType type, uint32_t parameter, Velmo::DateTime now) const {
    const TimeControlPtr data = GetTimeControlData(type, parameter);
    return !data || data->IsOpen(now);
}

bool TimeControlManager::IsOpen(TimeControlType type, uint32_t parameter) const {
    return IsOpen(type, parameter, GData::ServerTime());
}

bool TimeControlManager::StageIsOpen(uint32_t stageId) const { return IsOpen(TimeControlType::STAGE, stageId); }

bool TimeControlManager::AreaStageIsOpen(uint32_t areaStageId) const {
    return IsOpen(TimeControlType::AREA_STAGE, areaStageId);
}

std::vector<TimeControlManager::TimeControlPtr> TimeControlManager::GetLoginDatas() const {
    // One reading of the clock serves the whole list, so records are judged at the same moment.
    const Velmo::DateTime now = GData::ServerTime();
    std::vector<TimeControlPtr> open;
    for (const auto& [id, data] : TimeControlDatas)
        if (data->ControlType == TimeControlType::LOGINGIFT_GROUP && data->IsOpen(now)) open.push_back(data);
    return open;
}
