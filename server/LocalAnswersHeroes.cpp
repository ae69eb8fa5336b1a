// The local server's hero answers. Level-up by items, skill level-up and rank-up spend the
// account's items and money and answer with the changed records; what they cost and give comes
// from the server's game data rows. An exceed item spends one of its stack and lifts the hero one
// exceed level, the points that level needs counted as added; gifts, which the fixture account does
// not hold, are refused with the result a server gives for what is missing; the main hero and the
// shown style change the account's record.
#include <algorithm>
#include <map>

#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/DemandMaterialSetting.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ParameterSetting.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::HeroSystem::Protocols;
using Structure::HeroData;
using HeroPtr = std::shared_ptr<HeroData>;

// Builds three heroes with fixed unique ids, so that a request can name one and find the same hero
// in each new account. Just the first carries the main and starting flags, which lets a main hero
// change be seen as one record losing the flag and another gaining it.
std::vector<HeroPtr> FixtureHeroes() {
    auto make = [&](const char* id, uint32_t heroId, int32_t level, std::initializer_list<uint32_t> skills) {
        auto hero = std::make_shared<HeroData>(Guid::Parse(id), LocalAccountId(), heroId);
        hero->Level = level;
        // The id stored as the skill is its group id: the skill level-up answer looks it up by
        // SkillGroupId. The level is kept beside it and starts at 1.
        for (uint32_t skill : skills) hero->Skills.push_back(std::make_shared<Structure::HeroSkill>(skill, 1));
        return hero;
    };
    auto first = make("1b2c3d4e-0001-4000-8000-000000001001", 1001, 3, {100101, 100102, 100103});
    first->SetFlag(HeroData::HeroFlag::MAIN_HERO, true);
    first->SetFlag(HeroData::HeroFlag::INIT_HERO, true);
    return {first, make("1b2c3d4e-0002-4000-8000-000000001002", 1002, 1, {100101, 100103}),
            make("1b2c3d4e-0003-4000-8000-000000002001", 2001, 1, {200101})};
}

LocalAccount FixtureExceedAccount() {
    LocalAccount account;
    // Exceed item 1 of the fixture's exceed-item rows, which serve base groups 10 and 20.
    account.Rows["item.xml"] =
        R"(<item id="1" folder="Item" icon="x0001" name="突破之證" type="突破素材" rank="3" feature="突破素材" )"
        R"(comment="讓角色突破一次。" can_stacked="是" />)";
    // Without the AP potions and keys, so that the consumables tab lists the exceed stack third,
    // in a cell a finger reaches.
    std::erase_if(account.Items, [](const auto& item) { return item->ItemId == 5201 || item->ItemId == 5401; });
    // Two of item 1 in one stack reach both ends of the exceed answer: the first use leaves one
    // and sends an updated stack, the second empties it and sends a deleted one.
    account.Items.push_back(std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(
        Guid::Parse("2a3b4c5d-0010-4000-8000-000000000001"), LocalAccountId(), 1, 2));
    return account;
}

namespace {

using GameCore::BattleSystem::SkillSetting;
using GameCore::CoinSystem::Protocols::Structure::CoinData;
using GameCore::ItemSystem::ItemSetting;
using GameCore::ItemSystem::Protocols::Structure::ItemData;
using ItemPtr = std::shared_ptr<ItemData>;

const SkillSetting* Skill(const GameCore::GameSettingContext& tables, uint32_t group, int32_t level) {
    return SkillSetting::GetSetting(tables, group, level);
}
// The group's rows are ordered by level, so the last key is the highest level: rows 1 to 10 give
// 10. A group that is unknown or has no rows gives 0, which makes a learned skill count as being
// at its top.
int32_t TopSkillLevel(const GameCore::GameSettingContext& tables, uint32_t group) {
    const SkillSetting::GroupIndex& groups = SkillSetting::GroupSkills(tables);
    const auto levels = groups.find(group);
    return levels == groups.end() || levels->second.empty() ? 0 : levels->second.rbegin()->first;
}
int32_t MaxLevel(const GameCore::GameSettingContext& tables, const GameCore::HeroSystem::HeroSetting& hero) {
    return GameCore::HeroSystem::GameSettingContextExtensions::GetMaxLevel(hero, tables);
}

// Returns the slot in the account's list, not the hero, so that a caller can put a changed copy in
// its place. The pointer holds only while the list is not resized. Empty slots are passed over,
// and an unknown id gives null.
HeroPtr* FindHero(LocalAccount& account, const Guid& id) {
    for (HeroPtr& hero : account.Heroes)
        if (hero && hero->UniqueId == id) return &hero;
    return nullptr;
}

// Skills are held by pointer, so a plain member copy shares them with the old record. To change a
// skill, put a new entry in the copy, as skill level-up does, and do not write through the old
// pointer.
HeroPtr Copy(const HeroPtr& hero) { return std::make_shared<HeroData>(*hero); }

// An account without a coin record counts as having no money, so it can still pay a cost of zero.
uint32_t Money(const LocalAccount& account) { return account.Coin ? account.Coin->Money : 0; }

// What a spending answer changed: the item stacks left and the ones used up, as a reply lists them.
struct Spent {
    // A stack is in one list or the other, never both: Deleted when its amount came to 0, Updated
    // when some is left. The entries are copies, apart from the records the account keeps.
    std::vector<ItemPtr> Updated, Deleted;
};

// Takes the wanted amounts (item id to amount) from the account's free stacks, first stack first;
// when any is short nothing is taken. Changed stacks are replaced, so records handed out before
// keep what they said.
bool SpendItems(LocalAccount& account, const std::map<uint32_t, uint64_t>& wanted, Spent& spent) {
    // The first pass only counts, over all wanted items, so that a shortage in the last item is
    // found before the first is touched. An empty map passes and spends nothing.
    for (const auto& [itemId, amount] : wanted) {
        // Summed in 64 bits, since several stacks together can hold more than 32 bits can. Items a
        // hero wears are not counted.
        uint64_t owned = 0;
        for (const ItemPtr& item : account.Items)
            if (item && item->ItemId == itemId && item->EquipHero == Guid()) owned += item->Amount;
        if (owned < amount) return false;
    }
    // The second pass cannot fall short, as the first has counted the same stacks by the same
    // test. Wanting 5 from stacks of 3 and 4 takes 3, which empties the first, then 2, which
    // leaves 2 in the second.
    for (const auto& [itemId, amount] : wanted) {
        uint64_t left = amount;
        for (ItemPtr& item : account.Items) {
            if (left == 0) break;
            if (!item || item->ItemId != itemId || item->EquipHero != Guid() || item->Amount == 0) continue;
            // The smaller of the two is never above the stack's own amount, so the narrowing loses
            // nothing and the subtraction below cannot wrap.
            const auto take = static_cast<uint32_t>(std::min<uint64_t>(left, item->Amount));
            left -= take;
            item = std::make_shared<ItemData>(*item);
            item->Amount -= take;
            (item->Amount == 0 ? spent.Deleted : spent.Updated).push_back(std::make_shared<ItemData>(*item));
        }
    }
    // Emptied stacks are removed only now, since erasing inside the loops would break their
    // iteration over the list.
    std::erase_if(account.Items, [](const ItemPtr& item) { return item && item->Amount == 0; });
    return true;
}

// Replaces the account's coin record with one holding `cost` less; the copy is for the reply.
std::shared_ptr<CoinData> SpendMoney(LocalAccount& account, uint32_t cost) {
    auto coin = account.Coin ? std::make_shared<CoinData>(*account.Coin) : std::make_shared<CoinData>();
    // Money is unsigned, so the cost is held to what is there: 500 taken from 300 leaves 0 instead
    // of wrapping to a huge sum. The answers compare the money with the cost before they call
    // this.
    coin->Money -= std::min(cost, coin->Money);
    account.Coin = coin;
    return std::make_shared<CoinData>(*coin);
}

// Serves the replies that carry lists of stacks. The exceed reply has a single updated and a
// single deleted item and fills them itself.
template <class Reply>
void ListItems(Reply& reply, const Spent& spent) {
    for (const ItemPtr& item : spent.Updated) reply.UpdateItems.push_back(item);
    for (const ItemPtr& item : spent.Deleted) reply.DeleteItems.push_back(item);
}

// The level and experience a hero reaches with `exp` more, by the level table: each level takes
// the next row's experience, a row asking for none is passed at once, and what is left at the cap
// or past the table's end is dropped at the cap and kept inside the level otherwise.
void GainExperience(const GameCore::GameSettingContext& tables, HeroData& hero, int64_t exp, int32_t maxLevel) {
    const auto& levels = *tables.Exp;
    // At level 3 with 20 experience and rows asking 100 and 150 for levels 4 and 5, a gain of 200
    // uses 80 to reach level 4 and leaves 120 inside it. A gain of exactly 80 reaches level 4 with
    // 0.
    while (exp > 0 && hero.Level < maxLevel) {
        const GameCore::ExpSetting* row = levels.Find(static_cast<uint32_t>(hero.Level + 1));
        if (!row) break;
        // The row for level N holds what the step from N - 1 to N takes, and what the hero already
        // has inside the level is counted towards it.
        const int64_t need = row->HeroExp - hero.Exp;
        if (need > 0 && exp < need) {
            hero.Exp += exp;
            exp = 0;
        } else if (need > 0) {
            hero.Exp = 0;
            exp -= need;
            ++hero.Level;
        } else {
            // The hero already holds enough for this step, so the gain is not touched and the
            // surplus is carried on: 130 held against a row of 100 makes need -30, and the next
            // level starts with 30.
            ++hero.Level;
            hero.Exp = -need;
        }
    }
    // Runs even when the loop did not, so a hero already at the cap also ends with no experience
    // inside the level.
    if (hero.Level >= maxLevel) hero.Exp = 0;
}

}  // namespace

// Writes into the hero it is given, so a caller whose record is shared must pass a copy. A hero
// without a data row is capped at its present level and gains none.
void GainHeroExperience(const LocalAccount& account, HeroData& hero, int64_t exp) {
    const GameCore::GameSettingContext& tables = LocalTablesOf(account);
    const auto* row = tables.Hero->Find(hero.HeroId);
    GainExperience(tables, hero, exp, row ? MaxLevel(tables, *row) : hero.Level);
}

// With 50 held, a gain of 120 and next rows of 100 and 100, the account goes up one level and
// keeps 70. Unlike the hero rule, a row asking for nothing stops the climb, and at the table's end
// the surplus stays in the account.
void GainAccountExperience(LocalAccount& account, int64_t exp) {
    const auto& levels = *LocalTablesOf(account).Exp;
    account.Exp += exp;
    while (const GameCore::ExpSetting* next = levels.Find(static_cast<uint32_t>(account.Level + 1))) {
        if (next->PlayerExp <= 0 || account.Exp < next->PlayerExp) break;
        account.Exp -= next->PlayerExp;
        ++account.Level;
    }
}

// Every answer here makes its checks before it changes the account, so a refusal costs the player
// nothing. Changed heroes are replaced by copies, and the reply gets a further copy, so a sent
// record does not follow later changes.
void AddLocalAnswersHeroes(LocalAnswers& answers) {
    answers.Answer<C2M_AddHeroExp>([](const C2M_AddHeroExp& request, LocalAccount& account) {
        using Result = M2C_AddHeroExp::ResultType;
        auto reply = std::make_shared<M2C_AddHeroExp>();
        auto answer = [&](Result result) {
            reply->Result = result;
            return LocalAnswers::Reply(reply);
        };
        HeroPtr* hero = FindHero(account, request.HeroUniqueId);
        if (!hero) return answer(Result::NoHero);
        const auto* heroRow = LocalTablesOf(account).Hero->Find((*hero)->HeroId);
        if (!heroRow || request.CostItems.empty()) return answer(Result::DataError);
        // Amounts are added up by item, so an item listed twice, as 3 and 3, is checked as 6
        // against the stacks and not twice as 3.
        std::map<uint32_t, uint64_t> wanted;
        int64_t exp = 0;
        for (const auto& cost : request.CostItems) {
            // An empty entry gives a null row, and the test below then stops before it reads the
            // entry's amount.
            const ItemSetting* item = cost ? LocalTablesOf(account).Item->Find(cost->ItemId) : nullptr;
            if (!item || item->ItemFeature != GameCore::ItemSystem::ItemFeature::AddHeroExp || item->Parameter1 <= 0 ||
                cost->Amount == 0)
                return answer(Result::DataError);
            wanted[cost->ItemId] += cost->Amount;
            // Widened before the product: 5000 experience times 1,000,000 items is 5,000,000,000,
            // more than 32 bits hold.
            exp += static_cast<int64_t>(item->Parameter1) * cost->Amount;
        }
        const int32_t maxLevel = MaxLevel(LocalTablesOf(account), *heroRow);
        // Asked before the items are spent, so a hero at the cap keeps them. A hero below the cap
        // pays for all the items named, even when part of their experience goes past it.
        if ((*hero)->Level >= maxLevel) return answer(Result::AleradyMax);
        Spent spent;
        if (!SpendItems(account, wanted, spent)) return answer(Result::ItemNumError);
        *hero = Copy(*hero);
        GainExperience(LocalTablesOf(account), **hero, exp, maxLevel);
        reply->UpdateHero = Copy(*hero);
        ListItems(*reply, spent);
        return answer(Result::Success);
    });
    answers.Answer<C2M_HeroRankup>([](const C2M_HeroRankup& request, LocalAccount& account) {
        using Result = M2C_HeroRankup::ResultType;
        auto reply = std::make_shared<M2C_HeroRankup>();
        auto answer = [&](Result result) {
            reply->Result = result;
            return LocalAnswers::Reply(reply);
        };
        HeroPtr* hero = FindHero(account, request.HeroUniqueId);
        if (!hero) return answer(Result::HeroError);
        const auto* row = LocalTablesOf(account).Hero->Find((*hero)->HeroId);
        if (!row) return answer(Result::DataError);
        // Ranks are separate hero rows chained by RankUpId. Ranking up moves the hero to the next
        // row's id and keeps its unique id, level and skills.
        const auto* next = LocalTablesOf(account).Hero->Find(row->RankUpId);
        if (row->Rank == GameCore::HeroSystem::RankType::UR || !next) return answer(Result::HeroMaxRank);
        const auto* demand = LocalTablesOf(account).DemandMaterial->Find(row->RankUpMaterialId);
        if (!demand) return answer(Result::DataError);
        // The level must have reached the cap of the present rank's row, not that of the next.
        if ((*hero)->Level < MaxLevel(LocalTablesOf(account), *row)) return answer(Result::LevelError);
        // Money is checked before SpendItems, because that call is the first to change the account
        // and nothing after it may refuse.
        if (Money(account) < demand->CostMoney) return answer(Result::MoneyError);
        std::map<uint32_t, uint64_t> wanted;
        // Unused material slots are left out, and an item named in two slots is summed: 20 and 30
        // ask for 50.
        for (const auto& material : demand->Materials())
            if (material.ItemId != 0 && material.Amount != 0) wanted[material.ItemId] += material.Amount;
        Spent spent;
        if (!SpendItems(account, wanted, spent)) return answer(Result::MaterialError);
        reply->UpdateCoin = SpendMoney(account, demand->CostMoney);
        *hero = Copy(*hero);
        (*hero)->HeroId = next->Id;
        reply->UpdateHero = Copy(*hero);
        ListItems(*reply, spent);
        return answer(Result::Success);
    });
    answers.Answer<C2M_HeroSkillLevelUp>([](const C2M_HeroSkillLevelUp& request, LocalAccount& account) {
        using Result = M2C_HeroSkillLevelUp::ResultType;
        auto reply = std::make_shared<M2C_HeroSkillLevelUp>();
        // Set before the checks, so that a refusal also tells which skill it is about.
        reply->SkillGroupId = request.SkillGroupId;
        auto answer = [&](Result result) {
            reply->Result = result;
            return LocalAnswers::Reply(reply);
        };
        HeroPtr* hero = FindHero(account, request.HeroUniqueId);
        if (!hero) return answer(Result::NoHero);
        auto& skills = (*hero)->Skills;
        const auto learned = std::find_if(skills.begin(), skills.end(), [&](const auto& skill) {
            return skill && skill->SkillId == request.SkillGroupId;
        });
        if (learned == skills.end()) return answer(Result::NoSkill);
        // The row of the level the skill has now holds the price of the next one: going from 1 to
        // 2 is paid by row 1.
        const SkillSetting* row = Skill(LocalTablesOf(account), request.SkillGroupId, (*learned)->Level);
        if (!row) return answer(Result::DataError);
        // With rows up to level 10, a skill at 9 passes and becomes 10, while one at 10 is
        // refused.
        if ((*learned)->Level >= TopSkillLevel(LocalTablesOf(account), request.SkillGroupId))
            return answer(Result::SkillLevelMax);
        const auto materials = row->LevelUpMaterials();
        // A row that names no materials means the skill cannot be raised from here, even when a
        // higher level exists.
        if (materials.empty()) return answer(Result::SkillCanNotLevelUp);
        const uint32_t cost = row->LevelUpCostMoney(&LocalTablesOf(account));
        if (Money(account) < cost) return answer(Result::CoinError);
        std::map<uint32_t, uint64_t> wanted;
        for (const auto& material : materials) wanted[material.ItemId] += material.Amount;
        Spent spent;
        if (!SpendItems(account, wanted, spent)) return answer(Result::ItemNumError);
        reply->CoinData = SpendMoney(account, cost);
        // The old record, and with it `skills`, may go with the replacement.
        const size_t index = static_cast<size_t>(learned - skills.begin());
        const int32_t level = (*learned)->Level;
        *hero = Copy(*hero);
        (*hero)->Skills[index] = std::make_shared<Structure::HeroSkill>(request.SkillGroupId, level + 1);
        reply->UpdateHero = Copy(*hero);
        ListItems(*reply, spent);
        return answer(Result::Success);
    });
    answers.Answer<C2M_AddFavorability>([](const C2M_AddFavorability& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_AddFavorability>();
        // Only the hero is looked up, and the account is not changed.
        reply->Result = FindHero(account, request.HeroUniqueId) ? M2C_AddFavorability::ResultType::NoFavorabilityItem
                                                                : M2C_AddFavorability::ResultType::HeroDataError;
        return LocalAnswers::Reply(reply);
    });
    answers.Answer<C2M_HeroUseItemExceed>([](const C2M_HeroUseItemExceed& request, LocalAccount& account) {
        using Result = M2C_HeroUseItemExceed::ResultType;
        auto reply = std::make_shared<M2C_HeroUseItemExceed>();
        auto answer = [&](Result result) {
            reply->Result = result;
            return LocalAnswers::Reply(reply);
        };
        const GameCore::GameSettingContext& tables = LocalTablesOf(account);
        HeroPtr* hero = FindHero(account, request.HeroUID);
        if (!hero) return answer(Result::HeroError);
        const auto* heroRow = tables.Hero->Find((*hero)->HeroId);
        if (!heroRow) return answer(Result::HeroXmlError);
        // The request names one stack by its unique id, so SpendItems, which takes from any free
        // stack of an item, does not fit here. An empty stack or one bound to a hero is refused.
        const auto stack = std::find_if(account.Items.begin(), account.Items.end(), [&](const ItemPtr& item) {
            return item && item->UniqueId == request.SelectItemUID;
        });
        if (stack == account.Items.end() || (*stack)->Amount == 0 || (*stack)->EquipHero != Guid())
            return answer(Result::ItemError);
        const ItemSetting* itemRow = tables.Item->Find((*stack)->ItemId);
        if (!itemRow) return answer(Result::ItemXmlError);
        // The item serves the hero when one of its exceed rows names the hero's base group.
        const auto* serves = itemRow->ItemType == GameCore::ItemSystem::ItemType::ExceedMaterial &&
                                     itemRow->ItemFeature == GameCore::ItemSystem::ItemFeature::ExceedMaterial &&
                                     tables.ExceedItem
                                 ? tables.ExceedItem->Find(itemRow->Id)
                                 : nullptr;
        // The null test must come first, as an item of another type or without exceed rows leaves
        // nothing to search. An empty row list is refused too, since none of its rows can match.
        if (!serves || std::none_of(serves->begin(), serves->end(),
                                    [&](const auto& row) { return row && row->HeroGroupId == heroRow->BaseGroupID; }))
            return answer(Result::MaterialItemerror);
        const int32_t top =
            static_cast<int32_t>(GameCore::HeroSystem::GameSettingContextExtensions::GetMaxExceedTimes(*heroRow, tables));
        // The last check: from here on the item is spent and the answer cannot fail.
        if ((*hero)->ExceedTimes >= top) return answer(Result::MaxExceed);

        auto used = std::make_shared<ItemData>(**stack);
        used->Amount -= 1;
        if (used->Amount == 0) {
            // The erase ends the use of the iterator. The account no longer holds this record, so
            // the reply can take it as it is; in the other branch the account keeps it and the
            // reply needs a copy.
            account.Items.erase(stack);
            reply->DeleteItem = used;
        } else {
            *stack = used;
            reply->UpdateItem = std::make_shared<ItemData>(*used);
        }
        auto result = std::make_shared<Structure::DrawCardResultData>();
        result->HeroId = (*hero)->HeroId;
        // The old counts are read before the hero is replaced and raised, or the reply would show
        // no change.
        result->OldExceedTimes = (*hero)->ExceedTimes;
        result->OldExceedAccumulationTimes = (*hero)->ExceedAccumulationTimes;
        // The points are listed under the level being reached, so a hero at exceed 0 reads row 1.
        // If that asks for 5 and 2 are held, 3 are reported as added. Holding more than enough, or
        // having no row, reports 0.
        const auto* need = tables.Exp->Find(static_cast<uint32_t>((*hero)->ExceedTimes + 1));
        result->AddExceedAccumnlationTimes =
            std::max(0, (need ? need->HeroExceedNeedTimes : 0) - (*hero)->ExceedAccumulationTimes);
        *hero = Copy(*hero);
        (*hero)->ExceedTimes += 1;
        (*hero)->ExceedAccumulationTimes = 0;
        result->NowExceedTimes = (*hero)->ExceedTimes;
        // The points held are used up by the new level, so the count begins again from zero.
        result->NowExceedAccumulationTimes = 0;
        result->Hero = Copy(*hero);
        reply->ExceedHero = result;
        return answer(Result::Success);
    });
    // The main hero moves: the old one loses the flag, the new one gains it; both records are sent.
    answers.Answer<C2M_SetMainHero>([](const C2M_SetMainHero& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_SetMainHero>();
        HeroPtr* chosen = FindHero(account, request.HeroUniqueId);
        if (!chosen) {
            reply->Result = M2C_SetMainHero::ResultType::HeroError;
            return LocalAnswers::Reply(reply);
        }
        // Slots are compared by address, which still works after a slot's hero is replaced, since
        // the list itself is not resized. With A as main and B chosen, A and B are changed and
        // sent, while the rest already have the right flag and are skipped. Choosing the present
        // main hero succeeds with no records.
        for (HeroPtr& hero : account.Heroes) {
            const bool isMain = &hero == chosen;
            if (!hero || hero->GetFlag(HeroData::HeroFlag::MAIN_HERO) == isMain) continue;
            hero = Copy(hero);
            hero->SetFlag(HeroData::HeroFlag::MAIN_HERO, isMain);
            reply->UpdateHero.push_back(Copy(hero));
        }
        reply->Result = M2C_SetMainHero::ResultType::Success;
        return LocalAnswers::Reply(reply);
    });
    // An unknown hero gets an empty reply, which the client's handler skips.
    answers.Answer<C2M_HeroChangeNowStyle>([](const C2M_HeroChangeNowStyle& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_HeroChangeNowStyle>();
        // The style is stored as the request gives it, and there is no result code to set.
        if (HeroPtr* hero = FindHero(account, request.HeroUniqueId)) {
            *hero = Copy(*hero);
            (*hero)->NowStyle = request.NowStlye;
            reply->UpdateHero = Copy(*hero);
        }
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
