// A nine-grid group reward an account has taken.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::JiugonggeSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

// Unlike JiugonggeQuest, this record has no taken flag: that it exists is the mark, so one must
// not be created before the reward is taken.
class JiugonggeReward : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    uint32_t JiugonggeRewardId = 0;
    VELMO_RECORD(JiugonggeReward, "GameCore.JiugonggeSystem.Protocols.Structure.JiugonggeReward", ProtocolBase,
                 AccountId, JiugonggeRewardId)
};

}  // namespace GameCore::JiugonggeSystem::Protocols::Structure
