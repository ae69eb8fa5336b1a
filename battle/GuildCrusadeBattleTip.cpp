/*
 * Decides after a battle whether the raid reminder is due, by turning today's material into whole
 * entries and comparing them with the stored record. The comparison takes the clock and time zone
 * as arguments, and a shorter overload fills them from the game data. A positive answer also
 * rewrites the record, so asking is not free of side effects.
 */
#include "battle/GuildCrusadeBattleTip.h"

#include <optional>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/Guilds/Constant.h"
#include "gamecore/Settings.h"

namespace GuildCrusadeBattleTip {

namespace {

using GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo;

// A stored reminder that cannot be read counts as none: the reminder is shown again, not lost to
// an error after every battle.
std::optional<GuildCrusadeBattleTipInfo> StoredTip() {
    try {
        return PlayerPrefsManager::GuildCrusadeBattleTip();
    } catch (const Velmo::FormatException& e) {
        Velmo::Loggers::Logger::Instance().Warning("GuildCrusadeBattleTip: {0} Read as new.", e.what());
        return std::nullopt;
    }
}

}  // namespace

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
        // The daily refresh is a local time of day, so the record is shifted to local time, moved
        // on to its next refresh and shifted back to compare with serverTime. With an offset of 9,
        // a record at 20:00 is judged as 05:00 the next day.
        const Velmo::DateTime refresh =
            GameCore::Settings::GetNextDailyRefreshTime(info.RecordTime.AddHours(hours),
                                                        GameCore::Guilds::Constant::CrusadeMaterialRefreshTimeOfDay)
                .AddHours(-hours);
        if (serverTime >= refresh) return false;
    }
    // Told for 2 entries, the reminder stays quiet at 1 or 2 and returns at 3; another group
    // brings it back at any count.
    return info.CrusadeGroupId == crusadeGroupId && info.Times >= times;
}

bool NeedShowGuildCrusadeBattleTip(const GameCore::Guilds::Protocols::Structure::GuildCharacterData& character) {
    const int32_t need = GameCore::GameSettingContextExtensions::GetIntParameter(
        GData::Settings(), GameCore::ParameterDefine::Join_Crusade_Need_Material, 0);
    // This also guards the division below, since the parameter falls back to 0.
    if (need <= 0) return false;
    const Velmo::DateTime now = GData::ServerTime();
    // Integer division drops a part entry: 250 material at 100 each gives 2.
    const int32_t times = character.GetCrusadeDailyMaterial(character.CrusadeGroup, now) / need;
    if (times <= 0) return false;
    const std::optional<GuildCrusadeBattleTipInfo> stored = StoredTip();
    if (stored && DontShowTip(*stored, character.CrusadeGroup, times)) return false;
    GuildCrusadeBattleTipInfo info = stored.value_or(GuildCrusadeBattleTipInfo{});
    info.RecordTime = now;
    info.CrusadeGroupId = character.CrusadeGroup;
    info.Times = times;
    // Saved before answering, so a second call with the same material gets false until the
    // refresh.
    PlayerPrefsManager::SetGuildCrusadeBattleTip(info);
    return true;
}

}  // namespace GuildCrusadeBattleTip
