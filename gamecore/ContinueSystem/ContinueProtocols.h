// Account-transfer ("continue") code messages: set a transfer password, take an account over.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::ContinueSystem {

using Velmo::Network::Protocols::ProtocolBase;

class C2M_CreateContinueCode : public ProtocolBase {
public:
    Velmo::String Password;
    VELMO_RECORD(C2M_CreateContinueCode, "GameCore.ContinueSystem.C2M_CreateContinueCode", ProtocolBase, Password)
};

class M2C_CreateContinueCode : public ProtocolBase {
public:
    // Success is 0 and Result is value-initialised, so a freshly made reply already reads as
    // Success; a failure has to be set explicitly.
    enum class ResultType : uint8_t { Success = 0, InvalidPassword = 1, AccountError = 2 };
    // The plus sign is how .NET writes the name of a nested type; the part before it must match
    // the name given to the enclosing record.
    VELMO_NESTED_ENUM(ResultType, "GameCore.ContinueSystem.M2C_CreateContinueCode+ResultType")

    ResultType Result{};
    VELMO_RECORD(M2C_CreateContinueCode, "GameCore.ContinueSystem.M2C_CreateContinueCode", ProtocolBase, Result)
};

class C2M_UseContinueCode : public ProtocolBase {
public:
    Velmo::String InviteId;
    Velmo::String Password;
    VELMO_RECORD(C2M_UseContinueCode, "GameCore.ContinueSystem.C2M_UseContinueCode", ProtocolBase, InviteId, Password)
};

class M2C_UseContinueCode : public ProtocolBase {
public:
    // Not interchangeable with the result of M2C_CreateContinueCode: 1 is InviteIdError here but
    // InvalidPassword there, and 2 is PasswordError here but AccountError there.
    enum class ResultType : uint8_t { Success = 0, InviteIdError = 1, PasswordError = 2 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.ContinueSystem.M2C_UseContinueCode+ResultType")

    ResultType Result{};
    Velmo::String AccountName;
    Velmo::String PlayerName;
    Velmo::String InviteId;
    VELMO_RECORD(M2C_UseContinueCode, "GameCore.ContinueSystem.M2C_UseContinueCode", ProtocolBase, Result, AccountName,
                 PlayerName, InviteId)
};

}  // namespace GameCore::ContinueSystem
