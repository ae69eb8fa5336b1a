// The records of buff changes that a skill makes: one attempt to add a buff, with its result,
// and one removal by effect or group.
#pragma once

#include <cstdint>

#include "core/System/Guid.h"
#include "gamecore/BattleSystem/BuffSetting.h"

namespace GameCore::BattleSystem::Model {

class AddBuffInfo {
public:
    enum class AddResult : uint8_t { BUFF_IMMUNOLOGY = 0, FAIL = 1, NO_EFFECT = 2, SUCCESS = 3 };

    AddResult Result = AddResult::FAIL;
    Velmo::Guid Attacker;
    const BuffSetting* Xml = nullptr;
    int32_t Round = 0;
    int32_t Times = 0;

    uint32_t BuffId() const { return Xml ? Xml->Id : 0; }
    BuffType Type() const { return Xml ? Xml->Type : BuffType::POSITIVE; }
};

class RemoveBuffInfo {
public:
    // The removal's chance check passed.
    bool Success = false;
    // An effect, or the selectors POSITIVE, NEGATIVE and ALL.
    BuffEffect Effect = BuffEffect::NONE;
    uint32_t GroupId = 0;
    // Most buffs removed; 0 or below removes every match.
    int32_t Number = 0;
};

}  // namespace GameCore::BattleSystem::Model
