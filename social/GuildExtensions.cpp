#include "social/GuildExtensions.h"

#include <optional>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "battle/GuildCrusadeBattleTip.h"
#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"

namespace GuildExtensions {

namespace {

using GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo;

// A stored reminder that cannot be read counts as none: the reminder is shown again, not lost to
// an error after every battle.
std::optional<GuildCrusadeBattleTipInfo> StoredTip() {
    try {
        return PlayerPrefsManager::GuildCrusadeBattleTip();
    } catch (const Velmo::FormatException& e) {
        Velmo::Loggers::Logger::Instance().Warning("GuildExtensions: {0} Read as new.", e.what());
        return std::nullopt;
    }
}

}  // namespace

bool NeedShowGuildCrusadeBattleTip(const GameCore::Guilds::Protocols::Structure::GuildCharacterData& data) {
    const int32_t need = GameCore::GameSettingContextExtensions::GetIntParameter(
        GData::Settings(), GameCore::ParameterDefine::Join_Crusade_Need_Material, 0);
    if (need <= 0) return false;
    const Velmo::DateTime now = GData::ServerTime();
    const int32_t times = data.GetCrusadeDailyMaterial(data.CrusadeGroup, now) / need;
    if (times <= 0) return false;
    std::optional<GuildCrusadeBattleTipInfo> stored = StoredTip();
    if (stored && GuildCrusadeBattleTip::DontShowTip(*stored, data.CrusadeGroup, times)) return false;
    GuildCrusadeBattleTipInfo info = stored.value_or(GuildCrusadeBattleTipInfo{});
    info.RecordTime = now;
    info.CrusadeGroupId = data.CrusadeGroup;
    info.Times = times;
    PlayerPrefsManager::SetGuildCrusadeBattleTip(info);
    return true;
}

}  // namespace GuildExtensions
