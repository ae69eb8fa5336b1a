// Recording the battle's decisions as orders, and replaying them on a fresh model: the server's
// check and the client's resume run exactly the model operations the battle window ran for each
// order, so both draw the same numbers in the same order.
#include "core/System/Errors.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/battle/Model/BattleArena.h"
#include "gamecore/battle/Model/BattleModel.h"

namespace GameCore::BattleSystem::Model {

using Protocols::Structure::BattleOrder;
using Protocols::Structure::OrderUnit;
using OrderType = BattleOrder::OrderType;

namespace {

// A hero's 1-based place in the map order; 0 for the empty id or a hero not in it.
OrderUnitPtr HeroPosition(const std::vector<BattleHero*>& heros, const Velmo::Guid& id) {
    int32_t position = 0;
    if (id != Velmo::Guid()) {
        for (size_t i = 0; i < heros.size(); ++i) {
            if (heros[i]->UniqueId() == id) {
                position = static_cast<int32_t>(i + 1);
                break;
            }
        }
    }
    return std::make_shared<OrderUnit>(OrderUnit::UnitTypeEnum::HERO, position);
}

// Keeps one entry per id, so an index in the result is still the slot index. In the map order A,
// B, C, the ids B, empty, A become 2, 0, 1.
Velmo::Array<OrderUnitPtr> HeroPositions(const std::vector<BattleHero*>& heros, std::span<const Velmo::Guid> ids) {
    Velmo::Array<OrderUnitPtr> out;
    for (const Velmo::Guid& id : ids) out.push_back(HeroPosition(heros, id));
    return out;
}

}  // namespace

// Units are stored as field slots, looked up as the field stands at this call. Once a unit has
// left its slot it is recorded as NONE, so the order has to be recorded before its effects change
// the field.
void BattleModel::RecordBattleOrder(OrderType order, const Velmo::Guid& unitUniqueId, uint32_t skillId,
                                    const Velmo::Guid& selectTarget) {
    AddOrder(std::make_shared<BattleOrder>(order, GetBattleOrderUnit(unitUniqueId), skillId,
                                           GetBattleOrderUnit(selectTarget)));
}

void BattleModel::RecordBattleOrder(OrderType order, const Velmo::Guid& unit, uint32_t parameter) {
    AddOrder(std::make_shared<BattleOrder>(order, GetBattleOrderUnit(unit), parameter));
}

void BattleModel::RecordBattleOrder(OrderType order) { AddOrder(std::make_shared<BattleOrder>(order)); }

// Positions refer to the current map order, so this must run before ChangeHero rebuilds the map:
// the replay decodes them against the order it has before the change.
void BattleModel::RecordBattleOrder(OrderType order, std::span<const Velmo::Guid> activityHeros,
                                    std::span<const Velmo::Guid> allHeros) {
    const std::vector<BattleHero*> heros = AllHeros();
    AddOrder(std::make_shared<BattleOrder>(order, HeroPositions(heros, activityHeros), HeroPositions(heros, allHeros)));
}

void BattleModel::RecordBattleOrder(OrderType order, uint32_t index, const Velmo::Guid& selectTarget) {
    AddOrder(std::make_shared<BattleOrder>(order, index, GetBattleOrderUnit(selectTarget)));
}

void BattleModel::RecordBattleOrder(OrderType order, const Velmo::Guid& unit) {
    AddOrder(std::make_shared<BattleOrder>(order, GetBattleOrderUnit(unit)));
}

void BattleModel::AddOrder(BattleOrderPtr order) {
    if (order) BattleOrders.push_back(std::move(order));
}

// Gives the 0-based slot of a unit on the field, unlike HeroPosition, which counts from 1 in map
// order. Slot 0 is a real place, so an absent unit is told by the type NONE and not by its
// position. The result is never null.
OrderUnitPtr BattleModel::GetBattleOrderUnit(const Velmo::Guid& uniqueId) const {
    if (uniqueId != Velmo::Guid()) {
        for (int32_t slot = 0; slot < kSlots; ++slot) {
            const BattleHero* hero = m_ActivityHeros[static_cast<size_t>(slot)];
            if (hero && hero->UniqueId() == uniqueId)
                return std::make_shared<OrderUnit>(OrderUnit::UnitTypeEnum::HERO, slot);
        }
        for (int32_t slot = 0; slot < kSlots; ++slot) {
            const BattleMonster* monster = m_ActivityMonsters[static_cast<size_t>(slot)];
            if (monster && monster->UniqueId() == uniqueId)
                return std::make_shared<OrderUnit>(OrderUnit::UnitTypeEnum::MONSTER, slot);
        }
    }
    return std::make_shared<OrderUnit>(OrderUnit::UnitTypeEnum::NONE, 0);
}

// The reverse of GetBattleOrderUnit: a slot is read against the present field, so it names the
// same unit only if the replay has reached the same state as the recording.
BattleUnit* BattleModel::GetBattleUnit(const OrderUnit* unit) const {
    if (!unit) return nullptr;
    switch (unit->UnitType) {
    case OrderUnit::UnitTypeEnum::MONSTER: return GetActivityMonster(unit->Position);
    case OrderUnit::UnitTypeEnum::HERO: return GetActivityHero(unit->Position);
    default: return nullptr;
    }
}

void BattleModel::VerifyOrder(std::span<const BattleOrderPtr> orders) {
    for (const BattleOrderPtr& order : orders) CalculateBattleOrder(order.get());
}

// Runs one order against the model. Each order builds on the state and the draws left by those
// before it, so none can be skipped or moved. Order types without a case leave the model
// unchanged.
void BattleModel::CalculateBattleOrder(const BattleOrder* order) {
    if (!order) return;
    switch (order->Order) {
    case OrderType::WAVE_INITIALIZE: WaveInitialize(false); break;
    case OrderType::WAVE_END: WaveEnd(); break;
    case OrderType::ROUND_INITIALIZE: RoundInitialize(false); break;
    case OrderType::ROUND_END: ReproduceRoundEnd(); break;
    case OrderType::USE_SKILL: ReproduceUseSkill(order->Unit.get(), order->Parameter, order->SelectTarget.get()); break;
    case OrderType::CHANGE_STYLE: ChangeBattleStyle(GetBattleUnit(order->Unit.get()), order->Parameter); break;
    case OrderType::CHANGE_HERO: ReproduceChangeHero(order->ActivtiyHeros.Items(), order->AllHeros.Items()); break;
    default: break;
    }
}

void BattleModel::ReproduceUseSkill(const OrderUnit* attacker, uint32_t skillId, const OrderUnit* target) {
    BattleUnit* a = GetBattleUnit(attacker);
    // With no attacker in the recorded slot the order has no effect at all, and TimeLineEnd does
    // not run either.
    if (!a) return;
    // The battle window took this trigger off the queue before it recorded the use.
    if (ReplayUsedTrigger == UsedTriggerReplay::TakeOff && !TriggerSkillInfos.empty()) {
        // Both the unit and the skill id must match the front of the queue; otherwise the use was
        // not that trigger and the queue stays as it is. head refers to the queue's own element,
        // so it must not be read after GetNextTriggerSkill.
        const TriggerSkillInfoPtr& head = TriggerSkillInfos.front();
        if (head && head->UniqueId() == a->UniqueId() && head->Skill && head->Skill->Id() == skillId)
            GetNextTriggerSkill();
    }
    const SkillSetting* row = Context.Skill ? Context.Skill->Find(skillId) : nullptr;
    const SkillInfoPtr skill = row ? a->GetSkill(row) : nullptr;
    const CheckSkillResult check = CanUseSkillAndCost(a, skill);
    UseSkillInfo info;
    info.Attacker = a;
    // Resolved before the skill is calculated, while the slots still hold the units the order was
    // recorded against.
    info.SelectTarget = GetBattleUnit(target);
    UseSkillResultPtr result;
    // SUCCESS calculates the use. DONT_USE_SKILL and DONT_ACTIVE calculate nothing but still go
    // through TimeLineEnd, with a null result. Any other refusal ends the order here.
    if (check == CheckSkillResult::SUCCESS) {
        result = CalculateUseSkill(skill, info);
    } else if (check != CheckSkillResult::DONT_USE_SKILL && check != CheckSkillResult::DONT_ACTIVE) {
        return;
    }
    TimeLineEnd(a, skill, result);
    // The replay keeps nothing of the use.
    if (result) ReuseRecordStorage(*result);
}

// The ruling follows CheckDead because a death exemption can bring a unit at 0 HP back to life;
// ruled earlier, that unit would count as dead. No attacker is passed, so no unit is credited with
// these deaths. Ruling's return value is not needed, as it also stores the outcome in Result.
void BattleModel::ReproduceRoundEnd() {
    RoundEnd();
    CheckDead(nullptr);
    Ruling();
}

void BattleModel::ReproduceChangeHero(std::span<const OrderUnitPtr> activityHeros,
                                      std::span<const OrderUnitPtr> allHeros) {
    std::vector<Velmo::Guid> keys;
    // Copies the map order before ChangeHero replaces it, since the recorded positions count in
    // the old order.
    for (const auto& [id, hero] : m_Heros) keys.push_back(id);
    auto ids = [&](std::span<const OrderUnitPtr> units) {
        std::vector<Velmo::Guid> out;
        for (const OrderUnitPtr& unit : units) {
            const size_t position = unit ? unit->Position : 0;
            // Undoes HeroPosition: with keys A, B, C, the positions 2, 0, 1 give B, empty, A.
            // Position 0 or one past the end becomes the empty id, which clears a slot in
            // ChangeHero and is skipped in the full list.
            out.push_back(position == 0 || position > keys.size() ? Velmo::Guid() : keys[position - 1]);
        }
        return out;
    };
    const std::vector<Velmo::Guid> activity = ids(activityHeros);
    const std::vector<Velmo::Guid> all = ids(allHeros);
    ChangeHero(activity, all);
    SetChangeHeroCooldownTime();
    CalculateStyleBuff();
}

// Plays the orders on a new model built from the battle's data and returns the end data that this
// model arrives at.
Structure::BattleEndReslutData BattleModel::VerifyBattle(const GameSettingContext& context, CreateBattleDataPtr data,
                                                         std::vector<StageDataPtr> stages,
                                                         std::span<const BattleOrderPtr> orders, UsedTriggerReplay rule) {
    // The check's units and records live in one arena: a handful of allocations instead of hundreds.
    BattleArenaScope arena;
    // Declared after the arena, so the model is destroyed first, while the arena holding its units
    // still exists.
    BattleModel model(context, std::move(data), std::move(stages));
    // Has to be set before the orders run, since ReproduceUseSkill reads it to decide whether a
    // used trigger comes off the queue.
    model.ReplayUsedTrigger = rule;
    model.VerifyOrder(orders);
    return model.GetBattleEndReslutData();
}

}  // namespace GameCore::BattleSystem::Model
