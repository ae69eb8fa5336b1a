// A guild member, applicant or invited player: level, lent heroes, rights, AP support state and
// guild-raid material.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/Guilds/GuildEnumerations.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"

namespace GameCore::Guilds::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

// One lent hero of a member, in the support slot of one element.
class GuildCharacterSupportHeroData : public ProtocolBase {
public:
    HeroSystem::Element Element = HeroSystem::Element::NONE;
    std::shared_ptr<HeroSystem::Protocols::Structure::HeroData> Hero;
    Velmo::Array<std::shared_ptr<ItemSystem::Protocols::Structure::ItemData>> Badges;
    // The name is part of the type code.
    Velmo::Array<std::shared_ptr<ItemSystem::Protocols::Structure::ItemData>> Crysatals;

    uint32_t HeroXid() const { return Hero ? Hero->HeroId : 0; }
    int32_t HeroLevel() const { return Hero ? Hero->Level : 1; }

    VELMO_RECORD(GuildCharacterSupportHeroData, "GameCore.Guilds.Protocols.Structure.GuildCharacterSupportHeroData",
                 ProtocolBase, Element, Hero, Badges, Crysatals)
};

// The AP support of one member: what it received and whom it supported since the last reset.
class GuildSupportCharacter : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    int32_t GetAp = 0;
    Velmo::Array<Velmo::Guid> SupportChars;
    Velmo::DateTime UpdateTime;
    Velmo::DateTime RefreshTime;
    int32_t BeSupportTimes = 0;
    VELMO_RECORD(GuildSupportCharacter, "GameCore.Guilds.Protocols.Structure.GuildSupportCharacter", ProtocolBase,
                 AccountId, GetAp, SupportChars, UpdateTime, RefreshTime, BeSupportTimes)
};

class GuildCharacterData : public ProtocolBase {
public:
    Velmo::Guid Id;
    uint32_t Level = 0;
    Velmo::String Name;
    Velmo::Array<std::shared_ptr<GuildCharacterSupportHeroData>> SupportHeros;
    Velmo::TimeSpan OnlineTimes;  // time since last online
    GuildMemberPermission Permission = GuildMemberPermission::None;
    std::shared_ptr<GuildSupportCharacter> GuildSupportChar;
    uint32_t DeputyHeroId = 0;
    Velmo::String InviteId = std::string();
    uint32_t CrusadeGroup = 0;  // the raid group the material belongs to
    int32_t CrusadeMaterial = 0;
    int32_t CrusadeDailyMaterial = 0;
    Velmo::DateTime CrusadeMaterialUpdateTime;
    Velmo::DateTime CrusadeMaterialRefreshTime;
    Velmo::Array<std::shared_ptr<GuildCrusadePersonalRecord>> GuildCrusadeRecords;
    Velmo::DateTime JoinGuildUpdateTime;

    // Raid entries left in `crusadeGroup`; the material counts only until its refresh time.
    int32_t GetCrusadeMaterial(uint32_t crusadeGroup, Velmo::DateTime nowTime) const {
        return crusadeGroup == CrusadeGroup && nowTime < CrusadeMaterialRefreshTime ? CrusadeMaterial : 0;
    }
    int32_t GetCrusadeDailyMaterial(uint32_t crusadeGroup, Velmo::DateTime nowTime) const {
        return crusadeGroup == CrusadeGroup && nowTime < CrusadeMaterialRefreshTime ? CrusadeDailyMaterial : 0;
    }

    VELMO_RECORD(GuildCharacterData, "GameCore.Guilds.Protocols.Structure.GuildCharacterData", ProtocolBase, Id, Level,
                 Name, SupportHeros, OnlineTimes, Permission, GuildSupportChar, DeputyHeroId, InviteId, CrusadeGroup,
                 CrusadeMaterial, CrusadeDailyMaterial, CrusadeMaterialUpdateTime, CrusadeMaterialRefreshTime,
                 GuildCrusadeRecords, JoinGuildUpdateTime)
};

}  // namespace GameCore::Guilds::Protocols::Structure
