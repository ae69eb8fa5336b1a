// Time-control messages: the full set of opening rules at login, and the set as it now stands
// when the rules change.
#pragma once

#include <memory>

#include "gamecore/TimeControlSystem/Protocols/Structure/TimeControlData.h"

namespace GameCore::TimeControlSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

class M2C_LoadTimeControl : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::TimeControlData>> Datas;
    VELMO_RECORD(M2C_LoadTimeControl, "GameCore.TimeControlSystem.Protocols.M2C_LoadTimeControl", ProtocolBase, Datas)
};

// The client replaces its whole set with these.
class M2C_UpdateTimeControl : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::TimeControlData>> Datas;
    VELMO_RECORD(M2C_UpdateTimeControl, "GameCore.TimeControlSystem.Protocols.M2C_UpdateTimeControl", ProtocolBase, Datas)
};

}  // namespace GameCore::TimeControlSystem::Protocols
