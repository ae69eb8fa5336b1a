#include "battle/GuildCrusadeBattleTip.h"

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "gamecore/GameSettingContextExtensions.h"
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

bool NeedShowGuildCrusadeBattleTip(const GameCore::Guilds::Protocols::Structure::GuildCharacterData& character) {
    const int32_t need = GameCore::GameSettingContextExtensions::GetIntParameter(
        GData::Settings(), GameCore::ParameterDefine::Join_Crusade_Need_Material, 0);
    if (need <= 0) return false;
    const Velmo::DateTime now = GData::ServerTime();
    const int32_t times = character.GetCrusadeDailyMaterial(character.CrusadeGroup, now) / need;
    if (times <= 0) return false;
    auto info = PlayerPrefsManager::GuildCrusadeBattleTip().value_or(
        GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo{});
    if (DontShowTip(info, character.CrusadeGroup, times)) return false;
    info.RecordTime = now;
    info.CrusadeGroupId = character.CrusadeGroup;
    info.Times = times;
    PlayerPrefsManager::SetGuildCrusadeBattleTip(info);
    return true;
}

}  // namespace GuildCrusadeBattleTip
