/*
 * Writes battle orders as JSON text and reads them back under strict checks. ToJson and Parse
 * spell the same member names, so a change to one needs the same change in the other, and a null
 * unit travels as JSON null both ways. Parse is all or nothing: a bad member throws, and its catch
 * turns that into a logged nullopt, so the caller never gets half a record.
 */
#include "battle/BattleRecord.h"

#include <nlohmann/json.hpp>

#include "engine/Console.h"

using GameCore::BattleSystem::Protocols::Structure::BattleOrder;
using GameCore::BattleSystem::Protocols::Structure::OrderUnit;
using Json = nlohmann::ordered_json;

namespace {

Json UnitJson(const std::shared_ptr<OrderUnit>& unit) {
    if (!unit) return nullptr;
    // ordered_json keeps members in the order they are set, so the text is the same for the same
    // orders.
    Json out = Json::object();
    out["UnitType"] = static_cast<int>(unit->UnitType);
    out["Position"] = static_cast<int>(unit->Position);
    return out;
}

Json UnitsJson(const Velmo::Array<std::shared_ptr<OrderUnit>>& units) {
    Json out = Json::array();
    for (const auto& unit : units.Items()) out.push_back(UnitJson(unit));
    return out;
}

// Throws on a malformed member; the caller turns that into "no record".
int64_t Integer(const Json& value, int64_t low, int64_t high) {
    // Strings and fractions fail here, and so does 3.0, which JSON parsing stores as a
    // floating-point number.
    if (!value.is_number_integer()) throw std::runtime_error("a member is not a whole number");
    // An unsigned number above INT64_MAX turns negative in this conversion and then fails the
    // lower bound, which is 0 for every caller.
    const int64_t n = value.get<int64_t>();
    if (n < low || n > high) throw std::runtime_error("a member is out of range");
    return n;
}

std::shared_ptr<OrderUnit> ParseUnit(const Json& value) {
    if (value.is_null()) return nullptr;
    if (!value.is_object()) throw std::runtime_error("a unit is not an object");
    auto unit = std::make_shared<OrderUnit>();
    // The bound 2 guards the cast to the enum. A new unit type needs a higher bound, or saved
    // records that use it are rejected.
    unit->UnitType = static_cast<OrderUnit::UnitTypeEnum>(Integer(value.at("UnitType"), 0, 2));
    unit->Position = static_cast<uint8_t>(Integer(value.at("Position"), 0, 255));
    return unit;
}

Velmo::Array<std::shared_ptr<OrderUnit>> ParseUnits(const Json& value) {
    if (!value.is_array()) throw std::runtime_error("a unit list is not an array");
    std::vector<std::shared_ptr<OrderUnit>> units;
    // Null entries are kept, so the other units hold their places in the list.
    for (const auto& item : value) units.push_back(ParseUnit(item));
    return Velmo::Array<std::shared_ptr<OrderUnit>>(std::move(units));
}

}  // namespace

std::string BattleRecord::ToJson(const std::vector<BattleOrderPtr>& orders) {
    Json out = Json::array();
    for (const auto& order : orders) {
        // Null orders are left out, so the array can be shorter than the input.
        if (!order) continue;
        Json item = Json::object();
        item["Order"] = static_cast<int>(order->Order);
        item["Unit"] = UnitJson(order->Unit);
        item["Parameter"] = order->Parameter;
        item["SelectTarget"] = UnitJson(order->SelectTarget);
        item["ActivtiyHeros"] = UnitsJson(order->ActivtiyHeros);
        item["AllHeros"] = UnitsJson(order->AllHeros);
        out.push_back(std::move(item));
    }
    return out.dump();
}

std::optional<std::vector<BattleRecord::BattleOrderPtr>> BattleRecord::Parse(std::string_view text) {
    try {
        // Empty or cut-off text throws here and ends in the catch below, as does a member that
        // at() cannot find.
        const Json json = Json::parse(text);
        if (!json.is_array()) throw std::runtime_error("the record is not an array");
        std::vector<BattleOrderPtr> orders;
        for (const auto& item : json) {
            if (!item.is_object()) throw std::runtime_error("an order is not an object");
            auto order = std::make_shared<BattleOrder>();
            // As with the unit type, the bound 6 must grow with the order types.
            order->Order = static_cast<BattleOrder::OrderType>(Integer(item.at("Order"), 0, 6));
            order->Unit = ParseUnit(item.at("Unit"));
            // The upper bound keeps the cast from cutting off high bits.
            order->Parameter = static_cast<uint32_t>(Integer(item.at("Parameter"), 0, UINT32_MAX));
            order->SelectTarget = ParseUnit(item.at("SelectTarget"));
            order->ActivtiyHeros = ParseUnits(item.at("ActivtiyHeros"));
            order->AllHeros = ParseUnits(item.at("AllHeros"));
            orders.push_back(std::move(order));
        }
        return orders;
    } catch (const std::exception& e) {
        Velmo::Engine::Console::warning(std::string("Battle record unreadable, starting afresh: ") + e.what());
        return std::nullopt;
    }
}
