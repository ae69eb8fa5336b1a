// What the friend pages and cards show of a player the same way: the detail's name, the time since
// a last login, the worn title and the friend count against the level's limit.
#pragma once

#include <cstdint>
#include <string>

#include "core/System/DateTime.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"

struct FriendExtensions {
    // The detail's account name; "" without account data.
    static std::string FriendName(const GameCore::FriendSystem::Protocols::Structure::FriendInfo* info);
    // Whole days (3231), else hours (3206), else minutes (3207), else seconds (3230) since
    // `loginTime` by the server time; a login ahead of the server time reads 0 seconds.
    static std::string LoginTimeText(Velmo::DateTime loginTime);
    // The quest row's title for a worn designation (empty for a missing row); 3260 for none.
    static std::string DesignationText(uint32_t designation);
    // Text 3217 with the friend count and the player's level limit; "" without the level row.
    static std::string FriendAmountText(int32_t friendCount);
};
