// The account record the servers keep for one player, and the public summary other players see.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::CharacterSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

// The full record. AccountInfo below is built from it and takes only some of the fields, so a
// field added here stays out of the public summary until that constructor copies it.
class AccountData : public ProtocolBase {
public:
    Velmo::Guid UniqueId;
    Velmo::String Account;
    Velmo::String Name;
    Velmo::DateTime CreateRoleTime;
    Velmo::DateTime LoginTime;
    Velmo::DateTime NextReNameTime;
    int32_t Level = 0;
    int64_t Exp = 0;
    Velmo::DateTime LevelUpTime;
    uint32_t Flag = 0;
    Velmo::String Message;
    int32_t LoginDays = 0;
    int32_t ContinuousLoginDays = 0;
    uint32_t DesignationId = 0;
    Velmo::String InviterId;
    VELMO_RECORD(AccountData, "GameCore.CharacterSystem.Protocols.Structure.AccountData", ProtocolBase, UniqueId,
                 Account, Name, CreateRoleTime, LoginTime, NextReNameTime, Level, Exp, LevelUpTime, Flag, Message,
                 LoginDays, ContinuousLoginDays, DesignationId, InviterId)
};

// A copy of eight AccountData fields, taken when the constructor runs; later assignments to the
// source do not reach it. Account, CreateRoleTime, NextReNameTime, Exp, LevelUpTime, Flag and
// InviterId are left behind.
class AccountInfo : public ProtocolBase {
public:
    Velmo::Guid UniqueId;
    Velmo::DateTime LoginTime;
    Velmo::String Name;
    int32_t Level = 0;
    Velmo::String Message;
    int32_t LoginDays = 0;
    int32_t ContinuousLoginDays = 0;
    uint32_t DesignationId = 0;

    // Has to be spelled out, because declaring the constructor below removes the implicit default
    // one.
    AccountInfo() = default;
    explicit AccountInfo(const AccountData& data)
        : UniqueId(data.UniqueId), LoginTime(data.LoginTime), Name(data.Name), Level(data.Level), Message(data.Message),
          LoginDays(data.LoginDays), ContinuousLoginDays(data.ContinuousLoginDays), DesignationId(data.DesignationId) {}

    // LoginTime comes before Name here, while AccountData lists Name first, so the two field
    // orders are not interchangeable.
    VELMO_RECORD(AccountInfo, "GameCore.CharacterSystem.Protocols.Structure.AccountInfo", ProtocolBase, UniqueId,
                 LoginTime, Name, Level, Message, LoginDays, ContinuousLoginDays, DesignationId)
};

}  // namespace GameCore::CharacterSystem::Protocols::Structure
