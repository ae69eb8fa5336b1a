// An account's support settings: its invitation code and the hero it lends per element.
#pragma once

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::SupportSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class SupportData : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    Velmo::String InviteId;
    Velmo::Guid SupportHeroUid_Land;
    Velmo::Guid SupportHeroUid_Water;
    Velmo::Guid SupportHeroUid_Fire;
    Velmo::Guid SupportHeroUid_Wind;
    Velmo::Guid SupportHeroUid_Light;
    Velmo::Guid SupportHeroUid_Dark;
    Velmo::Guid SupportHeroUid_Any;
    Velmo::String Introduction;
    VELMO_RECORD(SupportData, "GameCore.SupportSystem.Protocols.Structure.SupportData", ProtocolBase, AccountId,
                 InviteId, SupportHeroUid_Land, SupportHeroUid_Water, SupportHeroUid_Fire, SupportHeroUid_Wind,
                 SupportHeroUid_Light, SupportHeroUid_Dark, SupportHeroUid_Any, Introduction)
};

}  // namespace GameCore::SupportSystem::Protocols::Structure
