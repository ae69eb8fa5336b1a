// The saved orders of an unfinished battle: a compact JSON array of order objects, oldest first,
// kept in the account's preferences so that a reopened battle can be replayed to where it stood.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/battle/Model/BattleModel.h"

struct BattleRecord {
    using BattleOrderPtr = GameCore::BattleSystem::Model::BattleOrderPtr;

    static std::string ToJson(const std::vector<BattleOrderPtr>& orders);
    // None for text that is not a list of well-formed orders; the reason is logged.
    static std::optional<std::vector<BattleOrderPtr>> Parse(std::string_view text);
};
