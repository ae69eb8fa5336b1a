// Support-hero messages: the login push and the lending of heroes per element slot.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"
#include "gamecore/SupportSystem/Protocols/Structure/SelectSupportHero.h"
#include "gamecore/SupportSystem/Protocols/Structure/SupportData.h"

namespace GameCore::SupportSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace FriendStructure = FriendSystem::Protocols::Structure;

class M2C_LoadSupport : public ProtocolBase {
public:
    // The member has the same name as its type, which is why the type is written with Structure::
    // in front. It is null until assigned.
    std::shared_ptr<Structure::SupportData> SupportData;
    VELMO_RECORD(M2C_LoadSupport, "GameCore.SupportSystem.Protocols.M2C_LoadSupport", ProtocolBase, SupportData)
};

// Changes a single slot: the pair of hero and element says which hero is to be lent there.
// C2M_AutoEditSupport carries several such pairs at once.
class C2M_UpdateSupportHero : public ProtocolBase {
public:
    Velmo::Guid HeroUid;
    uint8_t Element = 0;  // NONE for the any-element slot, LAND to DARK for theirs
    VELMO_RECORD(C2M_UpdateSupportHero, "GameCore.SupportSystem.Protocols.C2M_UpdateSupportHero", ProtocolBase, HeroUid,
                 Element)
};

class M2C_UpdateSupportHero : public ProtocolBase {
public:
    // Result{} starts as Success because that is 0, so an error has to be set explicitly.
    enum class ResultType : uint8_t { Success = 0, HeroDataError = 1, DataError = 2 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.SupportSystem.Protocols.M2C_UpdateSupportHero+ResultType")

    ResultType Result{};
    // Holds the whole support record, not just the changed slot. Like FriendInfo it starts as
    // null, so test it before reading.
    std::shared_ptr<Structure::SupportData> UpdateSupport;
    std::shared_ptr<FriendStructure::FriendInfo> FriendInfo;
    VELMO_RECORD(M2C_UpdateSupportHero, "GameCore.SupportSystem.Protocols.M2C_UpdateSupportHero", ProtocolBase, Result,
                 UpdateSupport, FriendInfo)
};

class C2M_AutoEditSupport : public ProtocolBase {
public:
    // Each entry names its own slot, so position in the array carries no meaning. The type itself
    // rules out neither null entries nor two entries for one element.
    Velmo::Array<std::shared_ptr<Structure::SelectSupportHero>> SupportHeros;
    VELMO_RECORD(C2M_AutoEditSupport, "GameCore.SupportSystem.Protocols.C2M_AutoEditSupport", ProtocolBase, SupportHeros)
};

// Its error members are ordered unlike those of M2C_UpdateSupportHero.
class M2C_AutoEditSupport : public ProtocolBase {
public:
    // Do not share error handling by number with the single-slot reply: 1 means DataError here but
    // HeroDataError there, and 2 is the reverse.
    enum class ResultType : uint8_t { Success = 0, DataError = 1, HeroDataError = 2 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.SupportSystem.Protocols.M2C_AutoEditSupport+ResultType")

    ResultType Result{};
    std::shared_ptr<Structure::SupportData> UpdateSupport;
    std::shared_ptr<FriendStructure::FriendInfo> FriendInfo;
    // The record lists the same members in the same order as M2C_UpdateSupportHero, yet Result has
    // its own enumeration type, so the two replies are not interchangeable.
    VELMO_RECORD(M2C_AutoEditSupport, "GameCore.SupportSystem.Protocols.M2C_AutoEditSupport", ProtocolBase, Result,
                 UpdateSupport, FriendInfo)
};

}  // namespace GameCore::SupportSystem::Protocols
