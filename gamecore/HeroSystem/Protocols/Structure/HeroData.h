// One hero of an account, with its skill levels and battle style.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::HeroSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

enum class NowBattleStyle : uint8_t { StyleA = 0, StyleB = 1 };
VELMO_ENUM(NowBattleStyle, "GameCore.HeroSystem.Protocols.Structure.NowBattleStyle")

class HeroSkill : public ProtocolBase {
public:
    uint32_t SkillId = 0;
    int32_t Level = 0;

    HeroSkill() = default;
    HeroSkill(uint32_t skillId, int32_t level) : SkillId(skillId), Level(level) {}

    VELMO_RECORD(HeroSkill, "GameCore.HeroSystem.Protocols.Structure.HeroSkill", ProtocolBase, SkillId, Level)
};

class HeroData : public ProtocolBase {
public:
    enum class HeroFlag : uint32_t { NONE = 0, INIT_HERO = 1, EXPLORE = 2, MAIN_HERO = 4, GUIDE = 8 };
    VELMO_NESTED_ENUM(HeroFlag, "GameCore.HeroSystem.Protocols.Structure.HeroData+HeroFlag")

    Velmo::Guid UniqueId;
    Velmo::Guid AccountId;
    uint32_t HeroId = 0;
    uint32_t _Flag = 0;
    int32_t Level = 1;
    Velmo::DateTime LevelUpTime;
    int64_t Exp = 0;
    Velmo::Array<std::shared_ptr<HeroSkill>> Skills;
    uint32_t ExploreId = 0;
    int32_t FavorabilityLevel = 1;
    int32_t FavorabilityExp = 0;
    int32_t ExceedTimes = 0;
    int32_t ExceedAccumulationTimes = 0;
    NowBattleStyle NowStyle{};

    HeroData() = default;
    HeroData(Velmo::Guid uniqueId, Velmo::Guid accountId, uint32_t heroId)
        : UniqueId(uniqueId), AccountId(accountId), HeroId(heroId) {}

    HeroFlag Flag() const { return static_cast<HeroFlag>(_Flag); }
    // Property setter of the whole word; named like the getter because SetFlag sets single bits.
    void Flag(HeroFlag value) { _Flag = static_cast<uint32_t>(value); }
    // True when any of the bits of `flag` is set.
    bool GetFlag(HeroFlag flag) const { return (_Flag & static_cast<uint32_t>(flag)) != 0; }
    void SetFlag(HeroFlag flag, bool isSet) {
        if (isSet)
            _Flag |= static_cast<uint32_t>(flag);
        else
            _Flag &= ~static_cast<uint32_t>(flag);
    }
    // True when the EXPLORE bit is clear: the name reads the other way round, the callers rely on it.
    bool IsExplore() const { return !GetFlag(HeroFlag::EXPLORE); }

    VELMO_RECORD(HeroData, "GameCore.HeroSystem.Protocols.Structure.HeroData", ProtocolBase, UniqueId, AccountId,
                 HeroId, _Flag, Level, LevelUpTime, Exp, Skills, ExploreId, FavorabilityLevel, FavorabilityExp,
                 ExceedTimes, ExceedAccumulationTimes, NowStyle)
};

}  // namespace GameCore::HeroSystem::Protocols::Structure
