// The local server's hero answers: refusals for what the fixture account or its tables lack,
// level-up, skill level-up and rank-up spending from the account, an exceed item lifting a hero one
// exceed level, the main hero and the shown style changed in the account, and replies that keep
// what they said.
#include <gtest/gtest.h>

#include <algorithm>

#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "server/LocalAnswers.h"
#include "server/LocalTables.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::HeroSystem::Protocols;
using Structure::HeroData;

// Looks up the answer for the request, runs it on the account and returns its one message as
// Reply. Null comes back when no answer is found, when the answer has other than one step, or when
// the message is of another type. Tests that read the result with -> straight away rely on it not
// being null.
template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(const Request& request, LocalAccount& account) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    // The size check also keeps steps[0] in range when an answer gives no step at all.
    if (steps.size() != 1) return nullptr;
    return std::dynamic_pointer_cast<const Reply>(steps[0].Message);
}

// Each pair becomes a cost entry of its own, in the given order and without merging. That lets a
// test name one item twice, such as {5102, 6} and {5102, 5}, which makes 11 in total although
// neither entry alone exceeds the ten owned.
std::shared_ptr<const M2C_AddHeroExp> AddExp(LocalAccount& account, const Guid& hero,
                                             std::initializer_list<std::pair<uint32_t, uint32_t>> items) {
    C2M_AddHeroExp request;
    request.HeroUniqueId = hero;
    for (const auto& [id, amount] : items) {
        auto cost = std::make_shared<AddExpCostItem>();
        cost->ItemId = id;
        cost->Amount = amount;
        request.CostItems.push_back(cost);
    }
    return Ask<M2C_AddHeroExp>(request, account);
}

std::shared_ptr<const M2C_HeroRankup> Rankup(LocalAccount& account, const Guid& hero) {
    C2M_HeroRankup request;
    request.HeroUniqueId = hero;
    return Ask<M2C_HeroRankup>(request, account);
}

std::shared_ptr<const M2C_HeroSkillLevelUp> SkillUp(LocalAccount& account, const Guid& hero, uint32_t group) {
    C2M_HeroSkillLevelUp request;
    request.HeroUniqueId = hero;
    request.SkillGroupId = group;
    return Ask<M2C_HeroSkillLevelUp>(request, account);
}

// Adds up the amounts of all stacks with this item id. A result of 0 does not tell a missing stack
// from one left at amount 0, so a test that needs the stack gone has to look at the entries
// themselves.
uint32_t Owned(const LocalAccount& account, uint32_t itemId) {
    uint32_t owned = 0;
    for (const auto& item : account.Items)
        if (item->ItemId == itemId) owned += item->Amount;
    return owned;
}

// The fixture account: hero 1001 at level 3 of 25 (N, ranks up to 1002 for 1000 money, three of
// 5001 and one of 5002) with skill group 100101 at level 1 of 2 (two of 5003), 2001 without a
// further rank; 50000 money, twenty of 5101 (50 experience), ten of 5102 (200), ten of 5001 and
// 5003, five of 5002.
TEST(LocalAnswersHeroesTest, SpendingRequestsAreRefusedForWhatTheAccountOrTheTablesLack) {
    LocalAccount account;
    // Indices 0 and 2 are read next, so the test stops here if the fixture has another number of
    // heroes.
    ASSERT_EQ(account.Heroes.size(), 3u);
    // The id in first is also used on the accounts built further down, so a fresh LocalAccount
    // must give its first hero the same id each time.
    const Guid first = account.Heroes[0]->UniqueId, last = account.Heroes[2]->UniqueId, unknown = Guid::NewGuid();
    using Exp = M2C_AddHeroExp::ResultType;
    const struct {
        const char* Name;
        Guid Hero;
        // An initializer_list is only a view of its array. The arrays live as long as exps because
        // the cases are brace-initialised in place; cases gathered in a vector would be left with
        // dangling views.
        std::initializer_list<std::pair<uint32_t, uint32_t>> Items;
        Exp Result;
    } exps[] = {
        {"unknown hero", unknown, {{5101, 1}}, Exp::NoHero},
        {"nothing fed", first, {}, Exp::DataError},
        {"not an experience item", first, {{5001, 1}}, Exp::DataError},
        {"an amount of 0", first, {{5101, 0}}, Exp::DataError},
        {"more than owned", first, {{5101, 21}}, Exp::ItemNumError},
        {"more than owned in two entries", first, {{5102, 6}, {5102, 5}}, Exp::ItemNumError},
    };
    // The cases share one account, so a refusal that spent something would shift the amounts the
    // later cases count on. The two limits are 21 asked of twenty owned, and 6 + 5 = 11 asked of
    // ten, which is caught only if entries of the same item are summed.
    for (const auto& c : exps) {
        SCOPED_TRACE(c.Name);
        auto reply = AddExp(account, c.Hero, c.Items);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.Result);
        EXPECT_EQ(reply->UpdateHero, nullptr);
    }
    // The refusals left the account as it was, including the entry of 6 that the stack of ten
    // could have paid by itself.
    EXPECT_EQ(Owned(account, 5101), 20u);
    EXPECT_EQ(Owned(account, 5102), 10u);
    EXPECT_EQ(account.Heroes[0]->Level, 3);

    using Rank = M2C_HeroRankup::ResultType;
    EXPECT_EQ(Rankup(account, unknown)->Result, Rank::HeroError);
    EXPECT_EQ(Rankup(account, last)->Result, Rank::HeroMaxRank);
    // Money and materials would do here: 50000 against 1000, ten against three, five against one.
    // The level, 3 where 25 is asked, is the one thing missing.
    EXPECT_EQ(Rankup(account, first)->Result, Rank::LevelError);
    {
        LocalAccount atCap;
        // The account holds its records by shared pointer, so the hero and the coins are replaced
        // by copies before they are edited. Writing through the old pointers would also change the
        // record for whoever else holds it.
        atCap.Heroes[0] = std::make_shared<HeroData>(*atCap.Heroes[0]);
        atCap.Heroes[0]->Level = 25;
        atCap.Coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*atCap.Coin);
        // One short of the 1000 asked. Setting exactly 1000 below moves the refusal on to the
        // materials, so the price itself is enough.
        atCap.Coin->Money = 999;
        EXPECT_EQ(Rankup(atCap, first)->Result, Rank::MoneyError);
        atCap.Coin->Money = 1000;
        // Takes away every stack of 5002 and leaves the ten of 5001, so just one of the two
        // materials is missing.
        std::erase_if(atCap.Items, [](const auto& item) { return item->ItemId == 5002; });
        EXPECT_EQ(Rankup(atCap, first)->Result, Rank::MaterialError);
        // A refused rank-up takes nothing, not even the part that could be paid: the three of 5001
        // and the 1000 money stay, and the hero keeps its id.
        EXPECT_EQ(Owned(atCap, 5001), 10u);
        EXPECT_EQ(atCap.Coin->Money, 1000u);
        EXPECT_EQ(atCap.Heroes[0]->HeroId, 1001u);
    }

    using Skill = M2C_HeroSkillLevelUp::ResultType;
    // The last two cases differ in what is missing. The last hero does not have group 100101 at
    // all, while the first hero has group 100102 but the tables hold no level for it.
    const struct {
        const char* Name;
        Guid Hero;
        uint32_t Group;
        Skill Result;
    } skills[] = {
        {"unknown hero", unknown, 100101, Skill::NoHero},
        {"a group the hero has not learned", last, 100101, Skill::NoSkill},
        {"a learned group without rows", first, 100102, Skill::DataError},
    };
    for (const auto& c : skills) {
        SCOPED_TRACE(c.Name);
        auto reply = SkillUp(account, c.Hero, c.Group);
        ASSERT_TRUE(reply);
        // The reply names the requested group even when it refuses.
        EXPECT_EQ(reply->SkillGroupId, c.Group);
        EXPECT_EQ(reply->Result, c.Result);
    }
    {
        // The underscore is needed because short is a keyword. This account is separate so that
        // the other checks keep their ten of 5003.
        LocalAccount short_;
        std::erase_if(short_.Items, [](const auto& item) { return item->ItemId == 5003; });
        EXPECT_EQ(SkillUp(short_, first, 100101)->Result, Skill::ItemNumError);
        EXPECT_EQ(short_.Heroes[0]->Skills[0]->Level, 1);
    }

    // Both requests carry a hero and nothing else. With the known hero the missing item is
    // reported, with the unknown one the hero is, so the hero is judged before the item.
    for (const Guid& hero : {first, unknown}) {
        SCOPED_TRACE(hero.ToString());
        const bool isKnown = hero == first;
        C2M_AddFavorability gift;
        gift.HeroUniqueId = hero;
        auto giftReply = Ask<M2C_AddFavorability>(gift, account);
        ASSERT_TRUE(giftReply);
        EXPECT_EQ(giftReply->Result, isKnown ? M2C_AddFavorability::ResultType::NoFavorabilityItem
                                             : M2C_AddFavorability::ResultType::HeroDataError);
        C2M_HeroUseItemExceed exceed;
        exceed.HeroUID = hero;
        auto exceedReply = Ask<M2C_HeroUseItemExceed>(exceed, account);
        ASSERT_TRUE(exceedReply);
        EXPECT_EQ(exceedReply->Result, isKnown ? M2C_HeroUseItemExceed::ResultType::ItemError
                                               : M2C_HeroUseItemExceed::ResultType::HeroError);
    }
}

// The steps build on one another and cannot be reordered freely: the level-up to 25 makes the
// rank-up possible, the skill level gained is looked for again after the rank-up, and the eight of
// 5102 left by the first step are what the last one uses up.
TEST(LocalAnswersHeroesTest, LevelUpSkillUpAndRankUpSpendFromTheAccountAndReplyWithTheNewRecords) {
    LocalAccount account;
    const Guid hero = account.Heroes[0]->UniqueId;
    // This pointer and stackBefore are kept to show that the server puts new records into the
    // account instead of writing into those it has already handed out.
    const auto before = account.Heroes[0];
    const auto stackBefore = account.Items[1];
    ASSERT_EQ(stackBefore->ItemId, 5102u);

    // 400 of level 4's 400: level 4 with nothing left over.
    auto exp = AddExp(account, hero, {{5102, 1}, {5102, 1}});
    ASSERT_TRUE(exp && exp->UpdateHero);
    EXPECT_EQ(exp->Result, M2C_AddHeroExp::ResultType::Success);
    EXPECT_EQ(exp->UpdateHero->Level, 4);
    EXPECT_EQ(exp->UpdateHero->Exp, 0);
    // Two entries of the same item give one updated stack, 10 - 2 = 8, not one update for each
    // entry.
    ASSERT_EQ(exp->UpdateItems.size(), 1u);
    EXPECT_EQ(exp->UpdateItems[0]->Amount, 8u);
    EXPECT_EQ(Owned(account, 5102), 8u);
    EXPECT_EQ(before->Level, 3);  // the record handed out before keeps what it said
    EXPECT_EQ(stackBefore->Amount, 10u);
    // 50 of level 5's... none: the levels that ask for nothing pass at once up to the cap, where
    // the rest is dropped.
    exp = AddExp(account, hero, {{5101, 1}});
    ASSERT_TRUE(exp && exp->UpdateHero);
    EXPECT_EQ(exp->UpdateHero->Level, 25);
    EXPECT_EQ(exp->UpdateHero->Exp, 0);
    // A hero at the cap is refused before anything is spent, so of the twenty only the one from
    // the step above is gone and 19 remain.
    EXPECT_EQ(AddExp(account, hero, {{5101, 1}})->Result, M2C_AddHeroExp::ResultType::AleradyMax);
    EXPECT_EQ(Owned(account, 5101), 19u);
    // Inside a level the experience is kept.
    exp = AddExp(account, account.Heroes[1]->UniqueId, {{5101, 3}});
    // Three of 5101 bring 3 * 50 = 150 experience. The hero stands at level 2 with 100 towards the
    // next level, and the stack is down to 16.
    ASSERT_TRUE(exp && exp->UpdateHero);
    EXPECT_EQ(exp->UpdateHero->Level, 2);
    EXPECT_EQ(exp->UpdateHero->Exp, 100);

    auto skill = SkillUp(account, hero, 100101);
    ASSERT_TRUE(skill && skill->UpdateHero && skill->CoinData);
    EXPECT_EQ(skill->Result, M2C_HeroSkillLevelUp::ResultType::Success);
    // Only the requested group rises; the hero's other group stays at level 1.
    EXPECT_EQ(skill->UpdateHero->Skills[0]->Level, 2);
    EXPECT_EQ(skill->UpdateHero->Skills[1]->Level, 1);
    EXPECT_EQ(skill->CoinData->Money, 50000u);  // level 1 costs nothing
    // The step from level 1 to 2 takes two of 5003. Level 2 is the last, so the next request is
    // refused.
    EXPECT_EQ(Owned(account, 5003), 8u);
    EXPECT_EQ(SkillUp(account, hero, 100101)->Result, M2C_HeroSkillLevelUp::ResultType::SkillLevelMax);

    // The same hero was refused with LevelError at level 3; it passes now because the experience
    // above took it to 25.
    auto rank = Rankup(account, hero);
    ASSERT_TRUE(rank && rank->UpdateHero && rank->UpdateCoin);
    EXPECT_EQ(rank->Result, M2C_HeroRankup::ResultType::Success);
    EXPECT_EQ(rank->UpdateHero->HeroId, 1002u);
    // Ranking up changes the hero's id from 1001 to 1002 but keeps its level and its skill levels.
    EXPECT_EQ(rank->UpdateHero->Level, 25);
    EXPECT_EQ(rank->UpdateHero->Skills[0]->Level, 2);
    // The price is taken once from each source: 50000 - 1000 money, 10 - 3 of 5001 and 5 - 1 of
    // 5002.
    EXPECT_EQ(rank->UpdateCoin->Money, 49000u);
    EXPECT_EQ(account.Coin->Money, 49000u);
    EXPECT_EQ(Owned(account, 5001), 7u);
    EXPECT_EQ(Owned(account, 5002), 4u);
    EXPECT_EQ(account.Heroes[0]->HeroId, 1002u);

    // A stack used up is deleted from the account and listed as such.
    exp = AddExp(account, account.Heroes[2]->UniqueId, {{5102, 8}});
    ASSERT_TRUE(exp && exp->UpdateHero);
    // A stack appears in one of the two lists: as it is used up, it is in the deleted ones and not
    // in the updated ones.
    EXPECT_TRUE(exp->UpdateItems.empty());
    ASSERT_EQ(exp->DeleteItems.size(), 1u);
    // The old record still says ten, but its id goes on naming the stack through all the
    // replacements.
    EXPECT_EQ(exp->DeleteItems[0]->UniqueId, stackBefore->UniqueId);
    EXPECT_EQ(Owned(account, 5102), 0u);
    // Counts entries, because Owned would also give 0 for a stack kept at amount 0.
    EXPECT_EQ(std::count_if(account.Items.begin(), account.Items.end(),
                            [](const auto& item) { return item->ItemId == 5102; }),
              0);
}

std::shared_ptr<const M2C_HeroUseItemExceed> UseExceed(LocalAccount& account, const Guid& item, const Guid& hero) {
    C2M_HeroUseItemExceed request;
    request.SelectItemUID = item;
    request.HeroUID = hero;
    return Ask<M2C_HeroUseItemExceed>(request, account);
}

// The exceed account on the tables a server makes for it: two of exceed item 1, which serves base
// groups 10 (heroes 1001 and 1002, up to exceed level 3) and 20 (hero 2001, whose exceed group has
// no level); every level asks for no points.
LocalAccount ExceedAccount() {
    LocalAccount account = FixtureExceedAccount();
    // The account's own rows have to join the files before the tables are loaded from them; rows
    // added later would not be in account.Tables.
    LocalTableFiles files = ReadLocalTableFiles(false);
    AddLocalRows(files, account.Rows);
    account.Tables = LoadLocalTables(files);
    return account;
}

// Gives the id of the first stack of the item, or a default Guid when there is none, which callers
// compare against to see that a stack is gone.
Guid StackOf(const LocalAccount& account, uint32_t itemId) {
    for (const auto& item : account.Items)
        if (item->ItemId == itemId) return item->UniqueId;
    return {};
}

TEST(LocalAnswersHeroesTest, AnExceedItemIsRefusedForWhatTheAccountOrTheTablesLack) {
    using Result = M2C_HeroUseItemExceed::ResultType;
    LocalAccount account = ExceedAccount();
    const Guid exceedItem = StackOf(account, 1);
    // Without the stack, the cases below that expect a refusal for the hero would be testing a
    // missing item instead.
    ASSERT_NE(exceedItem, Guid());
    const Guid first = account.Heroes[0]->UniqueId;
    // A hero of group 30, which the item does not serve, and a stack whose item has no row.
    account.Heroes.push_back(std::make_shared<HeroData>(Guid::NewGuid(), account.Heroes[0]->AccountId, 3001));
    account.Items.push_back(std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(
        Guid::NewGuid(), account.Heroes[0]->AccountId, 424242, 1));
    const Guid unlisted = account.Items.back()->UniqueId;
    // Each case breaks one thing and keeps the rest valid, so the result tells which check
    // refused. Index 3 is the hero added above, behind the fixture's three. A wrong kind of item
    // and a hero the item does not serve share one result.
    const struct {
        const char* Name;
        Guid Item, Hero;
        Result Expected;
    } cases[] = {
        {"unknown hero", exceedItem, Guid::NewGuid(), Result::HeroError},
        {"unknown stack", Guid::NewGuid(), first, Result::ItemError},
        {"an item without a row", unlisted, first, Result::ItemXmlError},
        {"not an exceed item", StackOf(account, 5101), first, Result::MaterialItemerror},
        {"a hero the item does not serve", exceedItem, account.Heroes[3]->UniqueId, Result::MaterialItemerror},
        {"a hero with no exceed level to reach", exceedItem, account.Heroes[2]->UniqueId, Result::MaxExceed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto reply = UseExceed(account, c.Item, c.Hero);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.Expected);
        EXPECT_EQ(reply->ExceedHero, nullptr);
        EXPECT_EQ(reply->UpdateItem, nullptr);
        EXPECT_EQ(reply->DeleteItem, nullptr);
    }
    EXPECT_EQ(Owned(account, 1), 2u);
    EXPECT_EQ(account.Heroes[0]->ExceedTimes, 0);

    // At the group's highest level the item is kept.
    account.Heroes[0] = std::make_shared<HeroData>(*account.Heroes[0]);
    // The level is set by hand, since the two items owned could lift the hero only to 2 and the
    // highest level of its group is 3.
    account.Heroes[0]->ExceedTimes = 3;
    EXPECT_EQ(UseExceed(account, exceedItem, first)->Result, Result::MaxExceed);
    EXPECT_EQ(Owned(account, 1), 2u);
}

TEST(LocalAnswersHeroesTest, AnExceedItemLiftsTheHeroOneLevelAndIsSpent) {
    using Result = M2C_HeroUseItemExceed::ResultType;
    LocalAccount account = ExceedAccount();
    const Guid stack = StackOf(account, 1), hero = account.Heroes[0]->UniqueId;
    const auto before = account.Heroes[0];

    auto reply = UseExceed(account, stack, hero);
    // The checks run from left to right, so the inner Hero is read only once ExceedHero is known
    // to be set.
    ASSERT_TRUE(reply && reply->ExceedHero && reply->ExceedHero->Hero && reply->UpdateItem);
    EXPECT_EQ(reply->Result, Result::Success);
    EXPECT_EQ(reply->DeleteItem, nullptr);
    EXPECT_EQ(reply->UpdateItem->UniqueId, stack);
    // One item is spent for each level: 2 - 1 = 1, and the stack stays, so it is reported as
    // updated and not as deleted.
    EXPECT_EQ(reply->UpdateItem->Amount, 1u);
    const auto& result = *reply->ExceedHero;
    EXPECT_EQ(result.HeroId, 1001u);
    EXPECT_FALSE(result.IsNew);
    EXPECT_EQ(result.OldExceedTimes, 0);
    EXPECT_EQ(result.NowExceedTimes, 1);
    EXPECT_TRUE(result.IsExceed());
    EXPECT_EQ(result.AddExceedAccumnlationTimes, 0);  // level 1 asks for no points
    EXPECT_EQ(result.Hero->UniqueId, hero);
    EXPECT_EQ(result.Hero->ExceedTimes, 1);
    EXPECT_EQ(account.Heroes[0]->ExceedTimes, 1);
    EXPECT_EQ(before->ExceedTimes, 0);  // the record handed out before keeps what it said
    EXPECT_EQ(Owned(account, 1), 1u);

    // The last of the stack: deleted from the account and listed as such; then nothing is left.
    reply = UseExceed(account, stack, hero);
    ASSERT_TRUE(reply && reply->ExceedHero && reply->DeleteItem);
    EXPECT_EQ(reply->Result, Result::Success);
    EXPECT_EQ(reply->UpdateItem, nullptr);
    EXPECT_EQ(reply->DeleteItem->UniqueId, stack);
    // The deleted stack is reported with the amount it ended on, 0.
    EXPECT_EQ(reply->DeleteItem->Amount, 0u);
    EXPECT_EQ(reply->ExceedHero->OldExceedTimes, 1);
    EXPECT_EQ(reply->ExceedHero->NowExceedTimes, 2);
    EXPECT_EQ(StackOf(account, 1), Guid());
    // The stack's id no longer names anything, so the request fails like one with an unknown
    // stack. Level 3 would still have been open to the hero; the item is what is missing.
    EXPECT_EQ(UseExceed(account, stack, hero)->Result, Result::ItemError);
    EXPECT_EQ(account.Heroes[0]->ExceedTimes, 2);
}

TEST(LocalAnswersHeroesTest, TheMainHeroAndTheShownStyleChangeInTheAccount) {
    LocalAccount account;
    // The change below means something only if hero 0 holds the flag at the start.
    ASSERT_TRUE(account.Heroes[0]->GetFlag(HeroData::HeroFlag::MAIN_HERO));
    const auto before = account.Heroes[0];
    C2M_SetMainHero main;
    main.HeroUniqueId = account.Heroes[2]->UniqueId;
    auto reply = Ask<M2C_SetMainHero>(main, account);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, M2C_SetMainHero::ResultType::Success);
    // Both heroes are in the reply, the one that lost the flag and the one that gained it, so that
    // a client can update the two together.
    ASSERT_EQ(reply->UpdateHero.size(), 2u);
    EXPECT_FALSE(account.Heroes[0]->GetFlag(HeroData::HeroFlag::MAIN_HERO));
    EXPECT_TRUE(account.Heroes[2]->GetFlag(HeroData::HeroFlag::MAIN_HERO));
    // The record handed out before keeps what it said.
    EXPECT_TRUE(before->GetFlag(HeroData::HeroFlag::MAIN_HERO));
    C2M_SetMainHero unknown;
    unknown.HeroUniqueId = Guid::NewGuid();
    EXPECT_EQ(Ask<M2C_SetMainHero>(unknown, account)->Result, M2C_SetMainHero::ResultType::HeroError);

    C2M_HeroChangeNowStyle style;
    style.HeroUniqueId = account.Heroes[1]->UniqueId;
    style.NowStlye = Structure::NowBattleStyle::StyleB;
    auto styleReply = Ask<M2C_HeroChangeNowStyle>(style, account);
    ASSERT_TRUE(styleReply && styleReply->UpdateHero);
    EXPECT_EQ(styleReply->UpdateHero->NowStyle, Structure::NowBattleStyle::StyleB);
    EXPECT_EQ(account.Heroes[1]->NowStyle, Structure::NowBattleStyle::StyleB);
    style.HeroUniqueId = Guid::NewGuid();
    // The request is reused with only the hero changed. A refusal shows here as a reply without a
    // hero record.
    EXPECT_EQ(Ask<M2C_HeroChangeNowStyle>(style, account)->UpdateHero, nullptr);
}

}  // namespace
}  // namespace Velmo::Testing
