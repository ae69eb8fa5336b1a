// Code redemption: the gift code a player typed and the items it gave.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"

namespace GameCore::VItemSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

// Asks for the redemption of one code; M2C_GetVitemForCode carries the outcome.
class C2M_GetVitemForCode : public ProtocolBase {
public:
    // Velmo::String can be null as well as empty, so a reader tests it before dereferencing.
    Velmo::String pVitemCode;
    VELMO_RECORD(C2M_GetVitemForCode, "GameCore.VItemSystem.Protocols.C2M_GetVitemForCode", ProtocolBase, pVitemCode)
};

// Success has the value 0, so a default-constructed reply already reads as Success and a failure
// must set Result explicitly.
class M2C_GetVitemForCode : public ProtocolBase {
public:
    // IsGet: already redeemed; IsTimeOut: expired.
    enum class ResultType : uint8_t { Success = 0, IsGet = 1, IsTimeOut = 2, DataError = 3, CodeError = 4 };
    // The "+" between outer and nested name is the .NET notation for a nested type.
    VELMO_NESTED_ENUM(ResultType, "GameCore.VItemSystem.Protocols.M2C_GetVitemForCode+ResultType")

    ResultType Result{};
    Velmo::Array<std::shared_ptr<ItemSystem::Protocols::Structure::ItemData>> UpdateItems;
    VELMO_RECORD(M2C_GetVitemForCode, "GameCore.VItemSystem.Protocols.M2C_GetVitemForCode", ProtocolBase, Result,
                 UpdateItems)
};

}  // namespace GameCore::VItemSystem::Protocols
