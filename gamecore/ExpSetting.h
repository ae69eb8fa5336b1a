// A row of the level table shared by player and hero levels: the experience of each level, and
// what a player level unlocks (AP cap, friends, team cost) and costs (skill level-up money).
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"

namespace GameCore {

class ExpSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Level = 0;
    int64_t PlayerExp = 0;
    int32_t AP = 0;
    int64_t HeroExp = 0;
    int32_t HeroFavorability = 0;
    int32_t FriendAmount = 0;
    int32_t PartyCostLimit = 0;
    uint32_t SkillLevelUpMoney = 0;
    uint32_t UpanishadsLevelUpMoney = 0;
    int32_t HeroExceedNeedTimes = 0;

    uint32_t Index() const override { return Level; }
    bool OnLoadFinished() override { return Level != 0; }

    VELMO_RECORD(ExpSetting, "GameCore.ExpSetting", ::Velmo::Serialization::Object, Level, PlayerExp, AP, HeroExp,
                 HeroFavorability, FriendAmount, PartyCostLimit, SkillLevelUpMoney, UpanishadsLevelUpMoney,
                 HeroExceedNeedTimes)
    VELMO_SETTING(ExpSetting, VELMO_FILES("exp.xml"), (Level, "level"), (PlayerExp, "player_exp"), (AP, "ap_limit"),
                  (HeroExp, "hero_exp"), (HeroFavorability, "hero_favorability"), (FriendAmount, "friend_num"),
                  (PartyCostLimit, "party_cost_limit"), (SkillLevelUpMoney, "skill_level_up_money"),
                  (UpanishadsLevelUpMoney, "upanishads_level_up_money"), (HeroExceedNeedTimes, "hero_exceed_need_times"))
};

}  // namespace GameCore
