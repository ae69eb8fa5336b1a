// One relation between two accounts: an application, or a friendship once accepted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::FriendSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class FriendData : public ProtocolBase {
public:
    static constexpr uint32_t FLAG_BE_FRIEND = 1;

    Velmo::Guid UniqueId;
    Velmo::String InviteId;     // the applicant
    Velmo::String BeInvitedId;  // the account applied to
    uint32_t Flag = 0;
    Velmo::DateTime CreateTime;
    Velmo::DateTime DeleteTime;
    Velmo::DateTime BecomeFriendTime;

    bool IsFriend() const { return (Flag & FLAG_BE_FRIEND) != 0; }
    // The other side of the relation as seen from `inviteId`.
    const Velmo::String& GetFriendInviteId(std::string_view inviteId) const {
        return InviteId && *InviteId == inviteId ? BeInvitedId : InviteId;
    }

    VELMO_RECORD(FriendData, "GameCore.FriendSystem.Protocols.Structure.FriendData", ProtocolBase, UniqueId, InviteId,
                 BeInvitedId, Flag, CreateTime, DeleteTime, BecomeFriendTime)
};

}  // namespace GameCore::FriendSystem::Protocols::Structure
