// One recorded battle decision and the unit reference it carries. The orders of a battle are sent
// with the battle-end request and replayed by the server; they are also saved for resuming.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::BattleSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

// A unit on the field (a slot 0-2 of heroes or monsters), or in a hero swap a 1-based position in
// the battle's hero map (0: no hero).
class OrderUnit : public ProtocolBase {
public:
    enum class UnitTypeEnum : uint8_t { NONE = 0, HERO = 1, MONSTER = 2 };
    VELMO_NESTED_ENUM(UnitTypeEnum, "GameCore.BattleSystem.Protocols.Structure.OrderUnit+UnitTypeEnum")

    UnitTypeEnum UnitType = UnitTypeEnum::HERO;
    uint8_t Position = 0;

    OrderUnit() = default;
    // The index keeps its low 8 bits, like the system's narrowing.
    OrderUnit(UnitTypeEnum unit, int32_t unitIndex)
        : UnitType(unit), Position(static_cast<uint8_t>(static_cast<uint32_t>(unitIndex) & 0xFFu)) {}

    VELMO_RECORD(OrderUnit, "GameCore.BattleSystem.Protocols.Structure.OrderUnit", ProtocolBase, UnitType, Position)
};

class BattleOrder : public ProtocolBase {
public:
    enum class OrderType : uint8_t {
        WAVE_INITIALIZE = 0,
        WAVE_END = 1,
        ROUND_INITIALIZE = 2,
        ROUND_END = 3,
        USE_SKILL = 4,
        CHANGE_STYLE = 5,
        CHANGE_HERO = 6,
    };
    VELMO_NESTED_ENUM(OrderType, "GameCore.BattleSystem.Protocols.Structure.BattleOrder+OrderType")

    OrderType Order = OrderType::USE_SKILL;
    std::shared_ptr<OrderUnit> Unit;
    uint32_t Parameter = 0;
    std::shared_ptr<OrderUnit> SelectTarget;
    // The name is part of the type code and of saved records.
    Velmo::Array<std::shared_ptr<OrderUnit>> ActivtiyHeros;
    Velmo::Array<std::shared_ptr<OrderUnit>> AllHeros;

    BattleOrder() = default;
    // Wave and round starts and ends.
    explicit BattleOrder(OrderType order) : Order(order) {}
    // A unit alone.
    BattleOrder(OrderType order, std::shared_ptr<OrderUnit> unit) : Order(order), Unit(std::move(unit)) {}
    // A style change: the unit and the style id.
    BattleOrder(OrderType order, std::shared_ptr<OrderUnit> unit, uint32_t parameter)
        : Order(order), Unit(std::move(unit)), Parameter(parameter) {}
    // A skill use: the user, the skill id and the chosen target.
    BattleOrder(OrderType order, std::shared_ptr<OrderUnit> unit, uint32_t skillId,
                std::shared_ptr<OrderUnit> selectTarget)
        : Order(order), Unit(std::move(unit)), Parameter(skillId), SelectTarget(std::move(selectTarget)) {}
    // An index with a target.
    BattleOrder(OrderType order, uint32_t index, std::shared_ptr<OrderUnit> selectTarget)
        : Order(order), Parameter(index), SelectTarget(std::move(selectTarget)) {}
    // A hero swap: the new field line-up and the new order of all heroes.
    BattleOrder(OrderType order, Velmo::Array<std::shared_ptr<OrderUnit>> activityHeros,
                Velmo::Array<std::shared_ptr<OrderUnit>> allHeros)
        : Order(order), ActivtiyHeros(std::move(activityHeros)), AllHeros(std::move(allHeros)) {}

    VELMO_RECORD(BattleOrder, "GameCore.BattleSystem.Protocols.Structure.BattleOrder", ProtocolBase, Order, Unit,
                 Parameter, SelectTarget, ActivtiyHeros, AllHeros)
};

}  // namespace GameCore::BattleSystem::Protocols::Structure
