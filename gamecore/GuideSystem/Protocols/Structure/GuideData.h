// One account's tutorial progress: the last main-line group and the finished feature tutorials.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"

namespace GameCore::GuideSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class GuideData : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    uint32_t MainGuideStep = 0;
    // Feature tutorial g is done when bit 2^g is set.
    int64_t DispersionFlag = 0;

    GuideData() = default;
    explicit GuideData(Velmo::Guid accountId) : AccountId(accountId) {}

    // Groups past 63 have no bit and read as not done.
    bool CheckDispersion(DispersionGroup dispersionGroup) const {
        const auto g = static_cast<uint32_t>(dispersionGroup);
        return g < 64 && (static_cast<uint64_t>(DispersionFlag) >> g & 1u) != 0;
    }

    VELMO_RECORD(GuideData, "GameCore.GuideSystem.Protocols.Structure.GuideData", ProtocolBase, AccountId,
                 MainGuideStep, DispersionFlag)
};

}  // namespace GameCore::GuideSystem::Protocols::Structure
