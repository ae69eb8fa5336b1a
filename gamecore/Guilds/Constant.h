// The server limits of the guild rules. Only the raid material's refresh time is read by the
// client; the others belong to the servers' rules and are kept here with their values.
#pragma once

#include <cstdint>

#include "core/System/TimeSpan.h"

namespace GameCore::Guilds {

class Constant {
public:
    Constant() = delete;

    static constexpr int32_t CharacterJoinRequestLimit = 30;
    static constexpr int32_t Suggests = 30;
    static constexpr Velmo::TimeSpan JoinCooldown = Velmo::TimeSpan::FromDays(1);
    static constexpr int32_t InInviteLimit = 30;
    static constexpr int32_t InFindInviteLimit = 20;
    static constexpr uint32_t InInviteStageID = 30201;
    static constexpr Velmo::TimeSpan SupportAPRefreshTimeOfDay = Velmo::TimeSpan::Zero();
    static constexpr Velmo::TimeSpan CrusadeMaterialRefreshTimeOfDay = Velmo::TimeSpan::Zero();
};

}  // namespace GameCore::Guilds
