// The records a battle step reports: one effect on one unit (DamageInfo), and the results of a
// death check, a fill-in, the action order, a round end, a style change and a hero change. They
// point at the live units (owned by the battle) and carry no behaviour beyond small queries.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/System/Guid.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/battle/Model/AddBuffInfo.h"

namespace GameCore::BattleSystem::Model {

class BattleUnit;
class BattleHero;

using HeroSystem::MonsterDropItem;

class DamageInfo {
public:
    enum class EffectEnum : uint8_t {
        NONE = 0,
        ATTACK = 1,
        RECOVER_HP = 2,
        RECOVER_ZOL = 3,
        ADD_BUFF = 4,
        REMOVE_BUFF = 5,
        DEC_ZOL = 6,
        SKILL_COOLDOWN_CHANGE = 7,
        STEAL_ITEM = 8,
        STEAL_MONEY = 9,
        COMBUSTION = 10,
        SOUL_EROSION = 11,
        FROZEN = 12,
        POISON = 13,
        VICIOUS = 14,
        DEATH_EXEMPTION = 15,
        DEATH_DECLARATION = 16,
    };
    // Success is also the value of every record that is not a steal.
    enum class StealResultEnum : uint8_t { DontSteal = 0, IsSteal = 1, StealFail = 2, Success = 3 };

    BattleUnit* Attacker = nullptr;
    BattleUnit* Defender = nullptr;
    EffectEnum Effect = EffectEnum::NONE;
    bool IsMyParty = false;
    bool IsDamageNoEffect = false;
    bool IsMiss = false;
    bool IsCrit = false;
    bool IsDead = false;
    float ElementRate = 1;
    int64_t Value = 0;
    std::vector<AddBuffInfo> Buffs;
    std::optional<RemoveBuffInfo> RemoveBuff;
    StealResultEnum StealResult = StealResultEnum::Success;
    // The stolen item of a successful STEAL_ITEM.
    std::optional<MonsterDropItem> StealItem;

    // The defender's unique id; the empty id without a defender.
    Velmo::Guid DefenderUID() const;
    bool IsSameUnitEffectInfo(const Velmo::Guid& uniqueId, EffectEnum effect) const {
        return Effect == effect && DefenderUID() == uniqueId;
    }
};

using DamageInfoPtr = std::shared_ptr<DamageInfo>;

// One dead unit; a monster that really died carries what it dropped.
struct DeadUnit {
    Velmo::Guid UniqueId;
    std::vector<MonsterDropItem> DropItems;
};

// One death check: the units found at 0 HP in front slots (heroes first, slot order) and the
// death-exemption records of those a buff saved (listed in both; they keep their slots).
struct DeadInfo {
    std::vector<DeadUnit> DeadUnits;
    std::vector<DamageInfoPtr> DeathExemptionInfos;
};

// A front slot (0 to 2) that was empty and now holds Unit.
struct FillInInfo {
    int32_t Position = 0;
    BattleUnit* Unit = nullptr;
    bool IsHero() const;
};

// One unit of an action order, with the speed it had when the order was made.
struct InitialActionInfo {
    BattleUnit* Unit = nullptr;
    int32_t Speed = 0;

    InitialActionInfo() = default;
    InitialActionInfo(BattleUnit* unit, int32_t speed) : Unit(unit), Speed(speed) {}
    bool IsHero() const;
};

struct RoundEndInfo {
    std::vector<DamageInfoPtr> DeathDeclarationInfos;
    std::vector<DamageInfoPtr> BuffInfos;
};

// RemoveBuffs: the buff ids to take from the other active heroes; absent when Success is false.
struct ChangeStyleInfo {
    bool Success = false;
    std::optional<std::vector<uint32_t>> RemoveBuffs;
};

// A front slot that a hero change filled; InActivity: the hero was already in another front slot.
struct ChangeActivityHeroInfo {
    int32_t Position = 0;
    BattleHero* Hero = nullptr;
    bool InActivity = false;
};

}  // namespace GameCore::BattleSystem::Model
