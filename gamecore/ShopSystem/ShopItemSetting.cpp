/*
 * Turns the sale window's local texts into UTC instants and tests a time against them.
 * TimeInitialize must run before OutExpire, since unset bounds count as open.
 */
#include "gamecore/ShopSystem/ShopItemSetting.h"

#include <string>

#include "gamecore/Settings.h"

namespace GameCore::ShopSystem {

Velmo::DateTime ParseZonedTableTime(const Velmo::String& text, std::string_view timeZone) {
    if (!text || text->empty()) return Velmo::DateTime();
    // With zone +09, "2024/01/01 05:00:00" becomes 20:00 UTC on the day before.
    return Settings::ParseDateTimeToUtc(*text + " " + std::string(timeZone), TableTimeFormat);
}

void ShopItemSetting::TimeInitialize(std::string_view timeZone) {
    StartTime = ParseZonedTableTime(StartTimeInfo, timeZone);
    EndTime = ParseZonedTableTime(EndTimeInfo, timeZone);
}

bool ShopItemSetting::OutExpire(Velmo::DateTime utcNow) const {
    if (StartTime != Velmo::DateTime() && utcNow < StartTime) return true;
    return EndTime != Velmo::DateTime() && utcNow >= EndTime;
}

}  // namespace GameCore::ShopSystem
