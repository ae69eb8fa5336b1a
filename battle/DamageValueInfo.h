// What one floating graphic over a unit shows (a number, a word, a badge, a hit counter) and how
// it moves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamecore/battle/Model/AddBuffInfo.h"
#include "gamecore/battle/Model/DamageInfo.h"

class DamageValueInfo {
public:
    enum class Direction : int32_t { RIGHT = 0, UP = 1, LEFT = 2 };

    GameCore::BattleSystem::Model::DamageInfo::EffectEnum Effect =
        GameCore::BattleSystem::Model::DamageInfo::EffectEnum::NONE;
    float DelayTime = 0;
    int64_t Value = 0;
    int32_t Hit = 0;
    bool IsMiss = false;
    bool IsCrit = false;
    bool IsDamageNoEffect = false;
    bool IsTotal = false;
    bool IsLeft = false;
    bool IsFinalShow = false;
    float ElementRate = 0;
    std::optional<GameCore::BattleSystem::Model::AddBuffInfo> AddBuff;
    Direction JumpDirection = Direction::UP;
    int32_t OrderInLayer = 11;

    // A miss or a running total of an attack stays where it was built.
    bool IsJumpShow() const;
    const std::string& BuffMessagePic() const;
};
