/*
 * Answers the stage rows' questions about daily limits, restores and week locks from the record,
 * the settings tables and the point balance. LockTap combines DailyLimitReached and RestoreAllowed
 * with shop and predecessor lookups into one reply; WeekdayArea finds a weekday's area in the
 * time-control records. Nothing here changes state.
 */
#include "stages/StageAreaRules.h"

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "stages/StageManager.h"
#include "stages/TimeControlManager.h"

using GameCore::ParameterDefine;
using GameCore::StageSystem::AreaStageType;
using GameCore::StageSystem::StageType;
using Params = GameCore::GameSettingContextExtensions;

namespace {

// A table that is not loaded gives null, just like an unknown id.
template <class Table>
auto FindRow(const Table& table, uint32_t id) -> decltype(table->Find(id)) {
    return table ? table->Find(id) : nullptr;
}

uint32_t Parameter(ParameterDefine define) { return Params::GetParameter<uint32_t>(GData::Settings(), define); }

}  // namespace

// With a limit of 3, a current record at 3 clears has reached it. No record, a record due for
// refresh or a limit of 0 has not.
bool StageAreaRules::DailyLimitReached(const StageSetting& xml, const StageData* record, Velmo::DateTime now) {
    return record && !record->NeedRefresh(now) && xml.TimesLimit != 0 && record->DailyTimes >= xml.TimesLimit;
}

bool StageAreaRules::RestoreAllowed(const StageData& record, Velmo::DateTime now) {
    // Once the restore period is due for refresh the stored amount is stale, so it is not
    // compared.
    return record.NeedRefreshRestore(now) ||
           record.DailyTimesRestoreAmount < Parameter(ParameterDefine::Add_Stage_Limit_Times);
}

// Compares calendar dates, where DailyLimitReached asks NeedRefresh.
bool StageAreaRules::UsedUpToday(const StageSetting& xml, const StageData* record, Velmo::DateTime now) {
    return record && xml.TimesLimit != 0 && record->UpdateTime.Date() == now.Date() &&
           record->DailyTimes >= xml.TimesLimit;
}

StageAreaRules::LockReply StageAreaRules::LockTap(const StageSetting& xml, const StageData* record, bool inWeekList,
                                                  Velmo::DateTime now) {
    const auto& settings = GData::Settings();
    if (DailyLimitReached(xml, record, now)) {
        // DailyLimitReached is true only with a record, so it can be dereferenced here.
        if (!RestoreAllowed(*record, now)) return LockReply::NoRestoreLeft;
        const auto* shop = FindRow(settings.ShopItem, Parameter(ParameterDefine::Add_Stage_Limit_Times_Shop_Id));
        if (!shop) return LockReply::ShopMissing;
        // Points equal to the price are enough.
        return GData::CoinManager().TotalPoint() >= shop->Price ? LockReply::Restore : LockReply::PointsShort;
    }
    if (inWeekList && xml.Type == StageType::WEEK) {
        const auto* before = xml.BeforeStage != 0 ? FindRow(settings.Stage, xml.BeforeStage) : nullptr;
        // An unknown predecessor does not block, as in the row's own week lock.
        const bool beforeCleared = !before || GData::Get<StageManager>().StageIsPass(before->Id);
        if (beforeCleared && FindRow(settings.ShopItem, Parameter(ParameterDefine::Week_Stage_Open_Shop_Id)) &&
            FindRow(settings.Item, Parameter(ParameterDefine::Week_Stage_Open_Item_Id)))
            return LockReply::WeekOpen;
    }
    return LockReply::NotOpen;
}

const GameCore::StageSystem::AreaStageSetting* StageAreaRules::WeekdayArea(int weekday) {
    // The range is checked before the cast to DayOfWeek, and the store before it is fetched.
    if (weekday < 0 || weekday > 6 || !GData::IsInstalled(StoreSlot::TimeControlManager)) return nullptr;
    const auto day = static_cast<Velmo::DayOfWeek>(weekday);
    const auto& areas = GData::Settings().AreaStage;
    for (const auto& record : GData::Get<TimeControlManager>().Datas()) {
        if (record->ControlType != TimeControlManager::TimeControlType::AREA_STAGE || !record->IsOpenDay(day)) continue;
        const auto* area = FindRow(areas, record->Parameter);
        // A record naming a missing or non-WEEK area is passed over and the search goes on.
        if (area && area->Type == AreaStageType::WEEK) return area;
    }
    return nullptr;
}
