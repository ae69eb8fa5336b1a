// The login push of the month-card and other benefit records.
#pragma once

#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/VIPSystem/Protocols/VIPData.h"

namespace GameCore::VIPSystem::Protocols {

class M2C_LoadVIP : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<VIPData>> VIPDatas;
    VELMO_RECORD(M2C_LoadVIP, "GameCore.VIPSystem.Protocols.M2C_LoadVIP", ProtocolBase, VIPDatas)
};

}  // namespace GameCore::VIPSystem::Protocols
