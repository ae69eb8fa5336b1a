// The summary of a player that friend lists and searches show.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"
#include "gamecore/FriendSystem/Protocols/Structure/ShowSupportHero.h"

namespace GameCore::FriendSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class FriendSimpleInfo : public ProtocolBase {
public:
    Velmo::String InviteId;
    Velmo::Guid AccountId;
    Velmo::String PlayerName;
    int32_t PlayerLevel = 0;
    Velmo::String Message;
    Velmo::DateTime LoginTime;
    uint32_t Designation = 0;
    Velmo::Array<std::shared_ptr<ShowSupportHero>> HeroInfos;

    FriendSimpleInfo() = default;
    // Throws ArgumentException ("info") when the detail carries no account summary.
    explicit FriendSimpleInfo(const FriendInfo& info);

    // The first entry of the slot; 0 when there is none.
    uint32_t GetHeroId(uint8_t type) const;
    int32_t GetHeroLevel(uint8_t type) const;

    VELMO_RECORD(FriendSimpleInfo, "GameCore.FriendSystem.Protocols.Structure.FriendSimpleInfo", ProtocolBase, InviteId,
                 AccountId, PlayerName, PlayerLevel, Message, LoginTime, Designation, HeroInfos)

private:
    const ShowSupportHero* FindSlot(uint8_t type) const;
};

}  // namespace GameCore::FriendSystem::Protocols::Structure
