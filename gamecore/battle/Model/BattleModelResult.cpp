// What a decided battle earned. Opening treasures and rolling the first-clear reward draw from the
// battle's generator after every draw of the fight, in the order GetBattleEndReslutData reads them.
#include "core/Utilities/Arithmetic.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/ItemSystem/SettingContextExtendions.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/battle/Model/BattleModel.h"

namespace GameCore::BattleSystem::Model {

using Protocols::Structure::BattleKind;
using Velmo::Utilities::WrapAdd;

namespace {

// Adds amount to the entry of itemId, or appends a new entry.
void Merge(std::vector<DropItemData>& items, uint32_t itemId, uint32_t amount) {
    // Entries keep the order of first appearance: ids 5, 9, 5 with amount 1 each become 5 x2, then
    // 9 x1.
    for (DropItemData& item : items) {
        if (item.ItemId == itemId) {
            item.Amount = WrapAdd(item.Amount, amount);
            return;
        }
    }
    items.emplace_back(itemId, amount);
}

}  // namespace

// Outside a guild crusade, anything but a hero win pays nothing, stolen money included. A crusade
// ignores the result and pays by the damage done to the boss. With stage money 100, stolen money
// 20 and heroes adding 5 and 10, a normal win yields 135.
uint32_t BattleModel::Money() const {
    uint32_t total = StealTotalMoney;
    if (Kind() != BattleKind::GUILD_CRUSADE) {
        if (Result != RulingResult::HERO_WIN) return 0;
        if (StageXml) total = WrapAdd(total, StageXml->Money);
    } else if (StageXml && CrusadeStageXml) {
        const BattleMonster* boss = Boss();
        if (boss && boss->MaxHP() >= 1) {
            const int64_t taken = Velmo::Utilities::WrapSub(InitialBossHP, boss->HP());
            if (taken >= 1) {
                // The rate measures this battle's damage against the full HP bar: a boss that
                // began at 800 of 1000 and ended at 500 gives 0.3.
                const float rate = static_cast<float>(taken) / static_cast<float>(boss->MaxHP());
                total = WrapAdd(total, CrusadeStageXml->GetChangeMoney(rate));
            }
        }
    }
    // The heroes' bonuses only raise an existing sum; they do not create one from zero.
    if (total == 0) return 0;
    for (const auto& [id, hero] : m_Heros) total = WrapAdd(total, static_cast<uint32_t>(hero->MoneyAdd()));
    return total;
}

uint32_t BattleModel::CharacterExp() const {
    if (Result != RulingResult::HERO_WIN || !StageXml || StageXml->PlayerExp == 0) return 0;
    uint32_t total = StageXml->PlayerExp;
    for (const auto& [id, hero] : m_Heros) total = WrapAdd(total, static_cast<uint32_t>(hero->CharacterExpAdd()));
    return total;
}

uint32_t BattleModel::HeroExp() const { return Result == RulingResult::HERO_WIN && StageXml ? StageXml->HeroExp : 0; }

int64_t BattleModel::CrusadeAccumulationDamage() const {
    if (Kind() != BattleKind::GUILD_CRUSADE) return 0;
    const BattleMonster* boss = Boss();
    if (!boss) return 0;
    const int64_t taken = Velmo::Utilities::WrapSub(InitialBossHP, boss->HP());
    // A boss healed above its starting HP gives a negative difference, which counts as 0.
    return taken < 1 ? 0 : taken;
}

// Each drop counts as one item. StealItem appends to the same list, so stolen items are awarded
// along with the drops.
std::vector<DropItemData> BattleModel::GetAwardsInNormal() const {
    std::vector<DropItemData> items;
    for (const MonsterDropItem& drop : MonsterDropItems) Merge(items, drop.ItemId, 1);
    return items;
}

// Can advance the battle's generator, so a second call may open the same treasures with other
// contents.
std::vector<DropItemData> BattleModel::GetAwards() {
    if (Result != RulingResult::HERO_WIN || Kind() == BattleKind::GUILD_CRUSADE) return {};
    return OpenTreasure(Context, BattleSeed(), GetAwardsInNormal());
}

// A crusade is looked up by its GroupId instead of the stage's Id. An absent row leaves 0, which
// goes through the same checks.
std::vector<DropItemData> BattleModel::FirstPassAwards() {
    if (Result != RulingResult::HERO_WIN) return {};
    uint32_t id = 0;
    if (Kind() == BattleKind::GUILD_CRUSADE)
        id = CrusadeStageXml ? CrusadeStageXml->GroupId : 0;
    else
        id = StageXml ? StageXml->Id : 0;
    return GetFirstPassAwards(Context, BattleSeed(), RecordStages, id);
}

std::vector<DropItemData> BattleModel::GetFirstPassAwards(const GameSettingContext& context,
                                                          Velmo::Utilities::MersenneTwister* seed,
                                                          std::span<const StageDataPtr> stages, uint32_t stageId) {
    // The records must still show the wins from before this battle: once WinTimes for the stage is
    // above 0, the reward is gone.
    for (const StageDataPtr& stage : stages)
        if (stage && stage->StageId == stageId && stage->WinTimes > 0) return {};
    if (!context.Stage || !context.Item) return {};
    const StageSystem::StageSetting* row = context.Stage->Find(stageId);
    if (!row || !context.Item->Find(row->FirstPassItemId)) return {};
    const DropItemData reward(row->FirstPassItemId, row->FirstPassItemAmount);
    // The span points at the local reward, which lives until the call returns. If that item is
    // itself a treasure, its contents are given instead.
    return OpenTreasure(context, seed, std::span<const DropItemData>(&reward, 1));
}

std::vector<DropItemData> BattleModel::OpenTreasure(const GameSettingContext& context,
                                                    Velmo::Utilities::MersenneTwister* seed,
                                                    std::span<const DropItemData> treasures) {
    std::vector<DropItemData> result;
    if (!context.Item) return result;
    for (const DropItemData& treasure : treasures) {
        const ItemSystem::ItemSetting* row = context.Item->Find(treasure.ItemId);
        if (!row) continue;
        // With no generator a treasure is passed on unopened. Items without a row were already
        // dropped above.
        if (row->CanOpenTreasure() && seed) {
            ItemSystem::SettingContextExtendions::Counts opened;
            ItemSystem::SettingContextExtendions::OpenTreasure(*row, context, treasure.Amount, *seed, opened);
            for (const auto& [itemId, amount] : opened) Merge(result, itemId, amount);
        } else {
            Merge(result, treasure.ItemId, treasure.Amount);
        }
    }
    return result;
}

Structure::BattleEndReslutData BattleModel::GetBattleEndReslutData() {
    Structure::BattleEndReslutData data;
    // An undecided battle also reports LOSE.
    data.Result =
        Result == RulingResult::HERO_WIN ? Structure::BattleEndResultType::WIN : Structure::BattleEndResultType::LOSE;
    data.AddMoney = Money();
    data.CharacterExp = CharacterExp();
    data.HeroExp = HeroExp();
    // GetAwards must stay ahead of FirstPassAwards: both use the same generator, so swapping them
    // could change the rolls of each.
    data.DropItems = GetAwards();
    for (const auto& [id, hero] : m_Heros) data.UpdateHeros.push_back(id);
    data.FirstPassItems = FirstPassAwards();
    data.AccumulationDamage = CrusadeAccumulationDamage();
    return data;
}

}  // namespace GameCore::BattleSystem::Model
