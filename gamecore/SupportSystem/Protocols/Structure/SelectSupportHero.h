// One element slot of the support heroes and the hero chosen for it.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::SupportSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class SelectSupportHero : public ProtocolBase {
public:
    uint8_t Element = 0;  // an Element value
    Velmo::Guid HeroUid;
    VELMO_RECORD(SelectSupportHero, "GameCore.SupportSystem.Protocols.Structure.SelectSupportHero", ProtocolBase,
                 Element, HeroUid)
};

}  // namespace GameCore::SupportSystem::Protocols::Structure
