// Messages of the multi-server system; they pass between servers only.
#pragma once

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::MultipleServerSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

class M2W_MapServerLogin : public ProtocolBase {
public:
    Velmo::Guid ServerID;
    VELMO_RECORD(M2W_MapServerLogin, "GameCore.MultipleServerSystem.Protocols.M2W_MapServerLogin", ProtocolBase, ServerID)
};

}  // namespace GameCore::MultipleServerSystem::Protocols
