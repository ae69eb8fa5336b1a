// One account's progress in one login-gift group.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::LoginGiftSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class LoginGiftData : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    uint32_t GroupId = 0;
    Velmo::DateTime LoginGiftTime;  // from when the group's next gift is due
    int32_t LoginGiftCount = 0;     // gifts of the group taken so far
    VELMO_RECORD(LoginGiftData, "GameCore.LoginGiftSystem.Protocols.Structure.LoginGiftData", ProtocolBase, AccountId,
                 GroupId, LoginGiftTime, LoginGiftCount)
};

}  // namespace GameCore::LoginGiftSystem::Protocols::Structure
