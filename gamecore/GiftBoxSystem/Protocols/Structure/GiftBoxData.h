// The gift box's records: a personal gift, a gift offered to every player in a time window, and
// one player's taking of such a system gift. A time equal to the zero date is unset.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::GiftBoxSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class GiftBoxData : public ProtocolBase {
public:
    enum class OriginType : int32_t { SYSTEM = 0, FINISH_STAGE = 1 };
    VELMO_NESTED_ENUM(OriginType, "GameCore.GiftBoxSystem.Protocols.Structure.GiftBoxData+OriginType")
    // The gift box's list filter.
    enum class GiftItemType : int32_t { ALL = 0, EQUIPITEM = 1, CONSUMEITEM = 2, ANOTHER = 3 };
    VELMO_NESTED_ENUM(GiftItemType, "GameCore.GiftBoxSystem.Protocols.Structure.GiftBoxData+GiftItemType")

    Velmo::Guid UniqueId;
    Velmo::Guid AccountId;
    int32_t GiftOrigin = 0;  // an OriginType value
    uint32_t ItemId = 0;
    uint32_t Amount = 0;
    Velmo::String Comment;
    Velmo::DateTime CreateTime;
    Velmo::DateTime DeleteTime;
    Velmo::DateTime GetTime;
    Velmo::DateTime ExpireTime;

    // Past its expiry (inclusive); a gift without one never expires.
    bool OutExpireTime(Velmo::DateTime nowTime) const {
        return ExpireTime != Velmo::DateTime() && nowTime >= ExpireTime;
    }
    // Only a gift already taken may be purged, from its delete time on.
    bool CanDelete(Velmo::DateTime nowTime) const {
        return GetTime != Velmo::DateTime() && DeleteTime != Velmo::DateTime() && nowTime >= DeleteTime;
    }

    VELMO_RECORD(GiftBoxData, "GameCore.GiftBoxSystem.Protocols.Structure.GiftBoxData", ProtocolBase, UniqueId,
                 AccountId, GiftOrigin, ItemId, Amount, Comment, CreateTime, DeleteTime, GetTime, ExpireTime)
};

class SystemGift : public ProtocolBase {
public:
    Velmo::Guid UniqueId;
    uint32_t ItemId = 0;
    uint32_t Amount = 0;
    Velmo::String Comment;
    Velmo::DateTime CreateTime;
    Velmo::DateTime StartTime;
    Velmo::DateTime EndTime;

    // Before its end, or without one; the start does not count here.
    bool Valid(Velmo::DateTime nowTime) const { return EndTime == Velmo::DateTime() || nowTime < EndTime; }
    // Outside the window [StartTime, EndTime).
    bool OutExpireTime(Velmo::DateTime nowTime) const {
        if (StartTime != Velmo::DateTime() && nowTime < StartTime) return true;
        return EndTime != Velmo::DateTime() && nowTime >= EndTime;
    }

    VELMO_RECORD(SystemGift, "GameCore.GiftBoxSystem.Protocols.Structure.SystemGift", ProtocolBase, UniqueId, ItemId,
                 Amount, Comment, CreateTime, StartTime, EndTime)
};

class SystemGiftRecord : public ProtocolBase {
public:
    Velmo::Guid UniqueId;  // the system gift's id
    Velmo::Guid AccountId;
    Velmo::DateTime GetTime;
    VELMO_RECORD(SystemGiftRecord, "GameCore.GiftBoxSystem.Protocols.Structure.SystemGiftRecord", ProtocolBase,
                 UniqueId, AccountId, GetTime)
};

}  // namespace GameCore::GiftBoxSystem::Protocols::Structure
