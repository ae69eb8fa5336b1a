// Account messages: login, reconnect, account and coin state, continue codes.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::CharacterSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

class C2M_ClientLogin : public ProtocolBase {
public:
    uint32_t ProtocolHash = 0;
    Velmo::String Account;
    Velmo::String DeviceId;
    uint8_t Platform = 0;
    Velmo::String InviterId;
    VELMO_RECORD(C2M_ClientLogin, "GameCore.CharacterSystem.Protocols.C2M_ClientLogin", ProtocolBase,
                 ProtocolHash, Account, DeviceId, Platform, InviterId)
};

}  // namespace GameCore::CharacterSystem::Protocols
