// The two views of a guild: the summary shown in search and suggestion lists, and the full guild
// its members receive; and its recruitment settings.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/Guilds/GuildEnumerations.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildMessage.h"

namespace GameCore::Guilds::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

// The fields both views share. Never sent by itself; on the wire they follow a view's own fields.
class GuildDataCommon : public ProtocolBase {
public:
    Velmo::Guid Id;
    uint8_t Level = 0;
    int64_t Exp = 0;
    Velmo::String Name;
    Velmo::String Bulletin;
    VELMO_ABSTRACT_RECORD(GuildDataCommon, "GameCore.Guilds.Protocols.Structure.GuildDataCommon", ProtocolBase, Id,
                          Level, Exp, Name, Bulletin)

protected:
    GuildDataCommon() = default;
};

class GuildSummaryData : public GuildDataCommon {
public:
    Velmo::String PresidentName;
    uint16_t MemberCount = 0;
    Velmo::String RecruitDescription;
    bool Public = false;
    bool JoinReview = false;
    uint32_t DeputyHeroId = 0;  // the president's representative hero
    PolicyType Policy = PolicyType::None;
    VELMO_RECORD(GuildSummaryData, "GameCore.Guilds.Protocols.Structure.GuildSummaryData", GuildDataCommon,
                 PresidentName, MemberCount, RecruitDescription, Public, JoinReview, DeputyHeroId, Policy)
};

class GuildRecruitRule : public ProtocolBase {
public:
    PolicyType Policy = PolicyType::None;
    bool Public = false;
    bool JoinReview = false;
    VELMO_RECORD(GuildRecruitRule, "GameCore.Guilds.Protocols.Structure.GuildRecruitRule", ProtocolBase, Policy, Public,
                 JoinReview)
};

class GuildData : public GuildDataCommon {
public:
    uint32_t Resource = 0;
    std::shared_ptr<GuildRecruitRule> RecruitRule;
    Velmo::Array<std::shared_ptr<GuildCharacterData>> Members;
    Velmo::Array<std::shared_ptr<GuildCharacterData>> JoinRequests;
    Velmo::Array<std::shared_ptr<GuildMessage>> GuildMessageDatas;
    int64_t LastMessageTime = 0;  // time stamp of the newest message
    PolicyType Policy = PolicyType::None;
    Velmo::Array<std::shared_ptr<GuildCrusadeData>> GuildCrusadeDatas;
    Velmo::Array<std::shared_ptr<GuildCrusadeRecord>> GuildCrusadeRecords;
    VELMO_RECORD(GuildData, "GameCore.Guilds.Protocols.Structure.GuildData", GuildDataCommon, Resource, RecruitRule,
                 Members, JoinRequests, GuildMessageDatas, LastMessageTime, Policy, GuildCrusadeDatas,
                 GuildCrusadeRecords)
};

}  // namespace GameCore::Guilds::Protocols::Structure
