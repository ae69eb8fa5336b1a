// A nine-grid task an account has done.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::JiugonggeSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class JiugonggeQuest : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    uint32_t JiugonggeQuestId = 0;
    int32_t _IsGetReward = 0;

    // Only the value 1 means taken.
    bool IsGetReward() const { return _IsGetReward == 1; }
    void SetGetReward() { _IsGetReward = 1; }

    VELMO_RECORD(JiugonggeQuest, "GameCore.JiugonggeSystem.Protocols.Structure.JiugonggeQuest", ProtocolBase, AccountId,
                 JiugonggeQuestId, _IsGetReward)
};

}  // namespace GameCore::JiugonggeSystem::Protocols::Structure
