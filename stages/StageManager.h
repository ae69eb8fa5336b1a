// The client's stage store over the shared one: every open rule (stages, area stages, map tabs,
// features), the stage lists and marks of the map, the open event areas, the home background of
// the account's progress, and the draw banner it preloads when the records arrive. Every answer is
// worked out again from the tables, the records and the schedule each time it is asked.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/Stores/IStageStore.h"
#include "core/System/DateTime.h"
#include "equipment/SourceMaterialInfo.h"
#include "gamecore/ParameterDefine.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "gamecore/StageSystem/StageSetting.h"

// One event area of the event window.
class EventInfo {
public:
    // Text ids of the period: without a schedule record, and with one ({0} start, {1} end).
    static constexpr uint32_t AlwaysOpenTextId = 281;
    static constexpr uint32_t PeriodTextId = 282;

    // A missing row gives an open area without stages.
    explicit EventInfo(const GameCore::StageSystem::AreaStageSetting* xml);

    bool IsOpen = true;
    uint32_t AreaStageId = 0;
    // The ticks of the schedule's start; 0 without a record.
    int64_t TimeOrder = 0;
    std::string Pic;
    std::string ShowTime;
    bool HasStages = false;

    // "yyyy/MM/dd(ddd)" of the device's local time, the weekday as the Japanese abbreviation.
    static std::string FormatPeriodDate(Velmo::DateTime utc);
};

class StageManager : public GameCore::StageSystem::StageBase::CharacterStageManagerBase, public IStageStore {
public:
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using CharacterStageManagerBase::CharacterStageManagerBase;
    using StageSetting = GameCore::StageSystem::StageSetting;
    using AreaStageSetting = GameCore::StageSystem::AreaStageSetting;
    using StageRow = std::shared_ptr<const StageSetting>;

    // The home background when no cleared main stage names one.
    static constexpr const char* DefaultMainWndBackground = "100701";

    bool IsLoad = false;

    // The material window that sent the player into a stage, so the battle screens can lead back.
    const std::optional<SourceMaterialInfo>& OpenSourceInfo() const { return m_OpenSourceInfo; }
    void SetSourceInfo(std::optional<SourceMaterialInfo> info) { m_OpenSourceInfo = std::move(info); }

    // The base load; then the picture of the main-story draw banner starts downloading (when the
    // picture loader exists), then IsLoad.
    void LoadStage(std::span<const GameCore::StageSystem::StageBase::StagePtr> stages) override;

    // Open rules. A stage is open when its own and its area's schedule are open and the stage
    // before it is none or cleared; an area when its schedule is open and one of its stages is.
    bool StageIsOpen(const StageSetting* xml) const;
    bool StageIsOpen(uint32_t stageId) const;
    bool AreaStageIsOpen(const AreaStageSetting* xml) const;
    // Sweeping unlocks with its parameter's stage cleared; a parameter of 0 keeps it shut.
    bool FastPassIsOpen() const;
    // A feature is open when the stage its parameter names is 0 or cleared (a negative stage id
    // in the parameter table throws OverflowException).
    bool SystemIsOpen(GameCore::ParameterDefine define) const;
    // A map tab opens once its unlock stage is playable, and wears the pre-story tag until that
    // stage is cleared.
    bool AreaStageTypeIsOpen(GameCore::StageSystem::AreaStageType type) const;
    bool AreaStageTypeNeedPreDialog(GameCore::StageSystem::AreaStageType type) const;

    // Lists. None when the area has no stage rows; else its cleared stages (those hidden once
    // cleared only with needPassNoShow) and its open uncleared ones, by Type ascending then Id
    // descending.
    std::optional<std::vector<StageRow>> GetOpenStages(uint32_t areaStageId, bool needPassNoShow) const;
    // The same, but an uncleared week stage does not ask its area's schedule.
    std::optional<std::vector<StageRow>> GetWeekOpenStages(uint32_t areaStageId, bool needPassNoShow) const;
    // The markers of the map of that degree, by their highest listed stage; ties keep table order.
    std::vector<const AreaStageSetting*> GetOpenAreaStages(GameCore::StageSystem::AreaStageDegree degree) const;
    // The open main stage with the highest id over the open main areas of that degree: the next tag.
    const StageSetting* GetLastOpenMainStage(GameCore::StageSystem::AreaStageDegree degree) const;
    // The new mark: some stage of the area is open and not cleared.
    bool AreaStageHaveNewStage(const AreaStageSetting* areaStage) const;
    // The next arrow: some main stage of the area is not cleared.
    bool AreaStageHaveNewMainStage(uint32_t areaStageId) const;
    // The event areas open now, the latest start first, equal starts by area id descending.
    std::vector<EventInfo> GetOpenEvents() const;

    // The bundle path of the home background: the picture of the highest cleared main stage of a
    // main area that names one.
    std::string GetMainWndBackground() const override;

private:
    std::optional<std::vector<StageRow>> OpenStages(uint32_t areaStageId, bool needPassNoShow, bool askArea) const;
    std::optional<SourceMaterialInfo> m_OpenSourceInfo;
};
