// Invitation-reward records: a player this player invited, and a reward already taken.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::FriendSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class InviteeData : public ProtocolBase {
public:
    int32_t Level = 1;
    bool HavePassStage = false;  // the invitee has won the required stage
    VELMO_RECORD(InviteeData, "GameCore.FriendSystem.Protocols.Structure.InviteeData", ProtocolBase, Level, HavePassStage)
};

class InviteRewardData : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    uint32_t InviteRewardId = 0;
    VELMO_RECORD(InviteRewardData, "GameCore.FriendSystem.Protocols.Structure.InviteRewardData", ProtocolBase,
                 AccountId, InviteRewardId)
};

}  // namespace GameCore::FriendSystem::Protocols::Structure
