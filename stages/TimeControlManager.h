// The server's opening periods of timed content (stages, area stages, login-gift groups) and
// whether a piece of content is open now. Content without a record is always open; each message
// from the server is the complete schedule.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/GData.h"
#include "core/Collections/Dictionary.h"
#include "core/System/DateTime.h"
#include "gamecore/TimeControlSystem/Protocols/Structure/TimeControlData.h"

class TimeControlManager : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::TimeControlManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using TimeControlData = GameCore::TimeControlSystem::Protocols::Structure::TimeControlData;
    using TimeControlType = GameCore::TimeControlSystem::Protocols::Structure::TimeControlType;
    using TimeControlPtr = std::shared_ptr<TimeControlData>;

    bool IsLoad = false;
    // By UniqueId, enumerated in insertion order.
    Velmo::Collections::Dictionary<int64_t, TimeControlPtr> TimeControlDatas;

    // Every current record, in insertion order.
    std::vector<TimeControlPtr> Datas() const;
    // Replaces the whole set with the records, in message order; missing records are skipped.
    void UpdateDatas(std::span<const TimeControlPtr> datas);
    void UpdateTimeControlData(const TimeControlPtr& data);
    // The update, then IsLoad.
    void LoadDatas(std::span<const TimeControlPtr> datas);

    // The first record of that type and parameter decides, at the server time; open without one.
    bool IsOpen(TimeControlType type, uint32_t parameter) const;
    bool IsOpen(TimeControlType type, uint32_t parameter, Velmo::DateTime now) const;
    bool StageIsOpen(uint32_t stageId) const;
    bool AreaStageIsOpen(uint32_t areaStageId) const;
    TimeControlPtr GetTimeControlData(TimeControlType type, uint32_t parameter) const;
    // The login-gift group records open now, in insertion order.
    std::vector<TimeControlPtr> GetLoginDatas() const;
};
