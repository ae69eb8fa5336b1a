// The decisions the stage rows and the area-stage window take from the stores: whether a stage's
// clears are used up today, what a tap on a row's lock leads to, and which area a weekday tab
// lists.
#pragma once

#include <cstdint>

#include "core/System/DateTime.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"
#include "gamecore/StageSystem/StageSetting.h"

struct StageAreaRules {
    using StageSetting = GameCore::StageSystem::StageSetting;
    using StageData = GameCore::StageSystem::Protocols::Structure::StageData;

    // The texts of the restore replies that fail for the same reasons.
    static constexpr uint32_t PointsShortTextId = 6413;
    static constexpr uint32_t ShopMissingTextId = 6415;

    enum class LockReply : uint8_t {
        Restore,        // the owner's restore dialog
        NoRestoreLeft,  // the period's restores are spent
        PointsShort,    // a restore is allowed but the points do not cover its price
        ShopMissing,    // a restore is allowed but its shop entry is missing
        WeekOpen,       // the owner's week-unlock dialog
        NotOpen,        // nothing can open the stage now
    };

    // The record's daily count, not yet refreshed, has reached a non-zero limit.
    static bool DailyLimitReached(const StageSetting& xml, const StageData* record, Velmo::DateTime now);
    // A restore of the daily limit is left in the record's restore period.
    static bool RestoreAllowed(const StageData& record, Velmo::DateTime now);
    // The week lock's test: the record was last played on today's date and reached the limit.
    static bool UsedUpToday(const StageSetting& xml, const StageData* record, Velmo::DateTime now);
    // What a tap on the lock of the row leads to; inWeekList for the rows of the weekday list.
    static LockReply LockTap(const StageSetting& xml, const StageData* record, bool inWeekList, Velmo::DateTime now);
    // The week area a weekday tab lists (Sunday 0 to Saturday 6): the area of the first area
    // schedule record that opens on that day and names an area of type WEEK; none without one.
    static const GameCore::StageSystem::AreaStageSetting* WeekdayArea(int weekday);
};
