#include "battle/GuildCrusadeBattleTip.h"

#include "app/GData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/Guilds/Constant.h"
#include "gamecore/Settings.h"

namespace GuildCrusadeBattleTip {

bool DontShowTip(const GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo& info, uint32_t crusadeGroupId,
                 int32_t times) {
    return DontShowTip(info, crusadeGroupId, times, GData::ServerTime(), GData::Settings().TimeZone);
}

bool DontShowTip(const GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo& info, uint32_t crusadeGroupId,
                 int32_t times, Velmo::DateTime serverTime, int timeZoneHours) {
    // A record never shown has no refresh moment (shifting the minimum date back would leave the
    // calendar); it falls through to the comparison, which its zero group fails.
    if (info.RecordTime.Ticks() != Velmo::DateTime::MinValue().Ticks()) {
        const auto hours = static_cast<double>(timeZoneHours);
        const Velmo::DateTime refresh =
            GameCore::Settings::GetNextDailyRefreshTime(info.RecordTime.AddHours(hours),
                                                        GameCore::Guilds::Constant::CrusadeMaterialRefreshTimeOfDay)
                .AddHours(-hours);
        if (serverTime >= refresh) return false;
    }
    return info.CrusadeGroupId == crusadeGroupId && info.Times >= times;
}

}  // namespace GuildCrusadeBattleTip
