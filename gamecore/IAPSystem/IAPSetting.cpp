/*
 * Turns a product's sale window from table text into UTC instants and tests a moment against it.
 * TimeInitialize has to run before OnSale, which takes an unset end as open.
 */
#include "gamecore/IAPSystem/IAPSetting.h"

#include "gamecore/ShopSystem/ShopItemSetting.h"

namespace GameCore::IAPSystem {

void IAPSetting::TimeInitialize(std::string_view timeZone) {
    StartTime = ShopSystem::ParseZonedTableTime(StartTimeInfo, timeZone);
    EndTime = ShopSystem::ParseZonedTableTime(EndTimeInfo, timeZone);
}

bool IAPSetting::OnSale(Velmo::DateTime utcNow) const {
    return Sale == Solution::YES && (StartTime == Velmo::DateTime() || utcNow >= StartTime) &&
           (EndTime == Velmo::DateTime() || utcNow < EndTime);
}

}  // namespace GameCore::IAPSystem
