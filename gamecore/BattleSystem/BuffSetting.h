// A row of the buff table: one buff with its group, priority, type, use rule, stack limit and
// effect, and the pure functions of the row that the buff rules use.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/BattleSystem/BuffEnums.h"
#include "gamecore/Solution.h"

namespace Velmo::Utilities {
class Random;
}

namespace GameCore::BattleSystem {

class BuffSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    uint32_t GroupId = 0;
    int32_t Priority = 0;
    Velmo::String Name;
    Velmo::String Icon;
    Velmo::String HitWord;
    Velmo::String TriggerWord;
    BuffType Type = BuffType::POSITIVE;
    CostTimingPoint CostRule = CostTimingPoint::NONE;
    Solution Show = Solution::NO;
    int32_t Floor = 0;
    BuffEffect Effect = BuffEffect::NONE;
    float Parameter1 = 0;
    int32_t Parameter2 = 0;
    float Parameter3 = 0;
    int32_t Parameter4 = 0;
    int32_t Parameter5 = 0;
    Velmo::String Comment;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    // NONE: never; POSITIVE / NEGATIVE: the row's type; ALL: always; else the row's own effect.
    bool IsSameEffect(BuffEffect effect) const;
    // A non-zero group id matching the row's group, else IsSameEffect.
    bool IsSameBuff(BuffEffect effect, uint32_t groupId) const;
    // The limit rule of the amounts: the smaller of the limits that are at least 1 (0 when neither
    // is); addValue unless that limit is above 0 and below it.
    static int64_t RecoverCalculation(int64_t rateLimit, int64_t addLimit, int64_t addValue);
    // Round-end amounts from maximum (or current) HP; 0 when effect is not the row's.
    int64_t HPRecover(BuffEffect effect, int64_t maxHP) const;
    int64_t DecHP(BuffEffect effect, int64_t maxHP) const;
    // Gauge recovery of a ZOL_RECOVER row; 0 for any other.
    int32_t ZOLRecover(int32_t maxZOL) const;
    // One draw u when effect is the row's and Parameter1 is above 0: u <= Parameter1.
    bool EffectProbability(Velmo::Utilities::Random* seed, BuffEffect effect) const;

    VELMO_RECORD(BuffSetting, "GameCore.BattleSystem.BuffSetting", ::Velmo::Serialization::Object, Id, GroupId,
                 Priority, Name, Icon, HitWord, TriggerWord, Type, CostRule, Show, Floor, Effect, Parameter1,
                 Parameter2, Parameter3, Parameter4, Parameter5, Comment)
    VELMO_SETTING(BuffSetting, VELMO_FILES("buff_character.xml", "buff_common.xml"), (Id, "id"), (GroupId, "group_id"),
                  (Priority, "priority"), (Name, "name"), (Icon, "icon"), (HitWord, "hit_word"),
                  (TriggerWord, "trigger_word"), (Type, "type"), (CostRule, "cost_rule"), (Show, "show"),
                  (Floor, "floor"), (Effect, "effect"), (Parameter1, "parameter1"), (Parameter2, "parameter2"),
                  (Parameter3, "parameter3"), (Parameter4, "parameter4"), (Parameter5, "parameter5"),
                  (Comment, "comment"))

private:
    int64_t Amount(int64_t maxHP) const;
};

}  // namespace GameCore::BattleSystem
