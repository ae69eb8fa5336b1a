// A message-board entry of a guild and an invitation.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::Guilds::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

// Bit flags.
enum class GuildMessageType : int32_t { General = 1, Strategy = 2, Informl = 4, All = 7 };
// All is 1 + 2 + 4, so a new flag 8 must also raise All to 15, or a filter of All would miss
// entries that carry only the new bit.
VELMO_ENUM(GuildMessageType, "GameCore.Guilds.Protocols.Structure.GuildMessageType")

class GuildMessage : public ProtocolBase {
public:
    Velmo::Guid MessageId;
    Velmo::Guid GuildId;
    Velmo::String PlayerName;
    uint32_t DeputyHeroId = 0;
    // Starts as 0, which is no enumerator: until it is set, IsSameType returns false even for All.
    GuildMessageType MessageType{};
    Velmo::String Message;

    // True when `type` and the entry's type share a bit.
    bool IsSameType(GuildMessageType type) const {
        // A filter of 3 (General and Strategy) against Strategy gives 3 & 2 = 2, a match; against
        // Informl it gives 3 & 4 = 0.
        return (static_cast<int32_t>(type) & static_cast<int32_t>(MessageType)) != 0;
    }

    VELMO_RECORD(GuildMessage, "GameCore.Guilds.Protocols.Structure.GuildMessage", ProtocolBase, MessageId, GuildId,
                 PlayerName, DeputyHeroId, MessageType, Message)
};

class GuildInvite : public ProtocolBase {
public:
    // A number here, whereas GuildCharacterData holds its InviteId as a string.
    int64_t InviteId = 0;
    Velmo::Guid GuildId;
    Velmo::Guid AccountId;
    VELMO_RECORD(GuildInvite, "GameCore.Guilds.Protocols.Structure.GuildInvite", ProtocolBase, InviteId, GuildId,
                 AccountId)
};

}  // namespace GameCore::Guilds::Protocols::Structure
