// The local server's workshop answers over the workshop account: a badge level-up spends the
// strengthen row's materials and money and turns the badge into its next row, a combine spends two
// free crystals of the recipe and its price for the recipe's crystal, a resolve takes crystals
// for their items; whatever a server refuses is refused with the reply's result and changes
// nothing.
#include <gtest/gtest.h>

#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::ItemSystem::Protocols;

const Guid Badge = Guid::Parse("2a3b4c5d-0008-11f0-8000-000000006001");  // 6001, strengthen row 1
const Guid Red1 = Guid::Parse("2a3b4c5d-0009-11f0-8000-000000007001");
const Guid Red2 = Guid::Parse("2a3b4c5d-000a-11f0-8000-000000007001");
const Guid Red3 = Guid::Parse("2a3b4c5d-000b-11f0-8000-000000007001");
const Guid Blue1 = Guid::Parse("2a3b4c5d-000d-11f0-8000-000000007002");
const Guid Stone = Guid::Parse("2a3b4c5d-0003-4000-8000-000000005001");  // 10 of 5001
const Guid Ore = Guid::Parse("2a3b4c5d-0004-4000-8000-000000005002");    // 5 of 5002

// Null stands for no answer found, an answer of other than one step, or a message that is not a
// Reply, so the tests assert the pointer before reading a result from it.
template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(LocalAccount& account, const Request& request) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

std::shared_ptr<const M2C_BadgeLevelUp> LevelUp(LocalAccount& account, const Guid& badge) {
    C2M_BadgeLevelUp request;
    request.ItemUniqueId = badge;
    return Ask<M2C_BadgeLevelUp>(account, request);
}

// The two materials are sent in the order given, which lets a test pass them the other way round
// from the recipe.
std::shared_ptr<const M2C_CombineCrystal> Combine(LocalAccount& account, uint32_t crystal, const Guid& a, const Guid& b) {
    C2M_CombineCrystal request;
    request.CrystalId = crystal;
    request.MaterialCrystalA = a;
    request.MaterialCrystalB = b;
    return Ask<M2C_CombineCrystal>(account, request);
}

// Order and repeats are kept: the order decides how the returned items are listed, and a repeated
// id is one of the refusals tested.
std::shared_ptr<const M2C_ResolveCrystal> Resolve(LocalAccount& account, std::vector<Guid> ids) {
    C2M_ResolveCrystal request;
    for (const Guid& id : ids) request.CrystalIds.push_back(id);
    return Ask<M2C_ResolveCrystal>(account, request);
}

// The account is const but the record handed back is not, since the list holds shared pointers.
// Tests use this both to alter an account before a request and to hold on to a record that the
// answer should replace.
std::shared_ptr<Structure::ItemData> Record(const LocalAccount& account, const Guid& id) {
    for (const auto& item : account.Items)
        if (item->UniqueId == id) return item;
    return nullptr;
}
// A missing record counts as 0, so a stack that has been removed and one that is empty read the
// same.
uint32_t Amount(const LocalAccount& account, const Guid& id) {
    auto item = Record(account, id);
    return item ? item->Amount : 0;
}

TEST(LocalAnswersWorkshopTest, ALevelUpSpendsTheRowsMaterialsAndMoneyUntilTheTopLevel) {
    LocalAccount account = FixtureWorkshopAccount();
    // Holding the pointer lets the test compare the old record with the one later found under the
    // same unique id: the old one must still say 6001 when the lookup says 6002.
    const auto before = Record(account, Badge);
    auto reply = LevelUp(account, Badge);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, M2C_BadgeLevelUp::ResultType::Success);
    // Row 1: 5001 twice (2 + 3), 5002 once, 300 money.
    EXPECT_EQ(Amount(account, Stone), 5u);
    // One Ore goes, 5 - 1 = 4, while Stone pays both of its entries, 10 - 2 - 3 = 5.
    EXPECT_EQ(Amount(account, Ore), 4u);
    ASSERT_TRUE(reply->CoinData);
    EXPECT_EQ(reply->CoinData->Money, 50000u - 300u);
    EXPECT_EQ(account.Coin->Money, 49700u);
    EXPECT_EQ(Record(account, Badge)->ItemId, 6002u);
    EXPECT_EQ(before->ItemId, 6001u) << "a record handed out keeps what it said";
    // Stone, Ore and the badge make three updates: the two Stone entries of the row end in one
    // record. The badge comes last, which the next check relies on.
    ASSERT_EQ(reply->UpdateItems.size(), 3u);
    EXPECT_EQ(reply->UpdateItems.back()->ItemId, 6002u);
    EXPECT_TRUE(reply->DeleteItems.empty());

    // Row 2 costs 600 and nothing else; 6003 is the top.
    reply = LevelUp(account, Badge);
    EXPECT_EQ(reply->Result, M2C_BadgeLevelUp::ResultType::Success);
    EXPECT_EQ(account.Coin->Money, 49100u);
    // The steps run 6001 to 6002 to 6003 and cost 300 and then 600, leaving 49100. The third
    // request finds no further row and has to leave the badge at 6003.
    reply = LevelUp(account, Badge);
    EXPECT_EQ(reply->Result, M2C_BadgeLevelUp::ResultType::AlreadyMax);
    EXPECT_EQ(Record(account, Badge)->ItemId, 6003u);
}

TEST(LocalAnswersWorkshopTest, ALevelUpTheAccountCannotPayOrHoldIsRefused) {
    using Result = M2C_BadgeLevelUp::ResultType;
    // The shortages sit just under the price: 299 money against 300, and 4 Stone against 5. Four
    // would cover the row's Stone entries of 2 and 3 taken one at a time, so that case passes only
    // if the two are added up first. A material with no record at all is refused like one that is
    // short.
    struct Case {
        const char* name;
        std::function<void(LocalAccount&)> change;
        Guid badge;
        Result result;
    } cases[] = {
        {"no such item", [](LocalAccount&) {}, Guid::NewGuid(), Result::NoItem},
        {"not a badge", [](LocalAccount&) {}, Red1, Result::DataError},
        {"short of money", [](LocalAccount& a) { a.Coin->Money = 299; }, Badge, Result::CoinError},
        {"short of a material", [](LocalAccount& a) { Record(a, Stone)->Amount = 4; }, Badge, Result::ItemNumError},
        {"the material gone", [](LocalAccount& a) { std::erase_if(a.Items, [](auto& i) { return i->UniqueId == Ore; }); },
         Badge, Result::ItemNumError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAccount account = FixtureWorkshopAccount();
        c.change(account);
        // Taken after the case's change, so the comparison is with the altered account. Comparing
        // the lists compares pointers: it shows a record added, removed or replaced, but not one
        // edited in place.
        const auto items = account.Items;
        // The number itself is copied because the account's coin record could change under a held
        // pointer.
        const uint32_t money = account.Coin->Money;
        auto reply = LevelUp(account, c.badge);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.result);
        EXPECT_EQ(account.Items, items);
        EXPECT_EQ(account.Coin->Money, money);
    }
}

TEST(LocalAnswersWorkshopTest, ACombineTakesTwoFreeCrystalsOfTheRecipeAndItsPrice) {
    LocalAccount account = FixtureWorkshopAccount();
    auto reply = Combine(account, 7003, Blue1, Red1);  // the recipe says 7001 + 7002: either order
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, M2C_CombineCrystal::ResultType::Success);
    ASSERT_TRUE(reply->Crystal);
    EXPECT_EQ(reply->Crystal->ItemId, 7003u);
    // The new crystal has to be in the account under the unique id the reply names, not only in
    // the reply.
    EXPECT_TRUE(Record(account, reply->Crystal->UniqueId));
    EXPECT_FALSE(Record(account, Red1));
    EXPECT_FALSE(Record(account, Blue1));
    ASSERT_EQ(reply->DeleteItems.size(), 2u);
    // Besides the crystal itself, the reply carries one record naming the crystal that was
    // combined.
    ASSERT_EQ(reply->UpdateRecords.size(), 1u);
    EXPECT_EQ(reply->UpdateRecords[0]->CrystalId, 7003u);
    EXPECT_EQ(account.Coin->Money, 50000u - 500u);
    EXPECT_EQ(reply->CoinData->Money, 49500u);
}

TEST(LocalAnswersWorkshopTest, ACombineAServerWouldNotMakeIsRefused) {
    using Result = M2C_CombineCrystal::ResultType;
    // A missing recipe (7999) and a recipe whose crystal is missing (7004) have different results.
    // Red1 with Red2 fails because both are 7001 and the recipe needs a 7002 as well. One crystal
    // given for both materials is DataError rather than MaterialError, and 499 is one short of the
    // price of 500.
    struct Case {
        const char* name;
        std::function<void(LocalAccount&)> change;
        uint32_t crystal;
        Guid a, b;
        Result result;
    } cases[] = {
        {"the same crystal twice", [](LocalAccount&) {}, 7003, Red1, Red1, Result::DataError},
        {"no recipe", [](LocalAccount&) {}, 7999, Red1, Blue1, Result::CrystalCombineXmlError},
        {"a recipe of no crystal", [](LocalAccount&) {}, 7004, Red1, Red2, Result::CrystalXmlError},
        {"a material missing", [](LocalAccount&) {}, 7003, Red1, Guid::NewGuid(), Result::MaterialError},
        {"the wrong materials", [](LocalAccount&) {}, 7003, Red1, Red2, Result::MaterialError},
        {"not a crystal", [](LocalAccount&) {}, 7003, Red1, Badge, Result::MaterialError},
        {"a worn material", [](LocalAccount& a) { Record(a, Blue1)->EquipHero = a.Heroes.front()->UniqueId; }, 7003,
         Red1, Blue1, Result::MaterialError},
        {"short of money", [](LocalAccount& a) { a.Coin->Money = 499; }, 7003, Red1, Blue1, Result::MoneyError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAccount account = FixtureWorkshopAccount();
        c.change(account);
        // The list is copied after the case's change, so the worn or impoverished account is
        // itself the state that must survive the refusal.
        const auto items = account.Items;
        auto reply = Combine(account, c.crystal, c.a, c.b);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.result);
        EXPECT_EQ(account.Items, items);
    }
}

TEST(LocalAnswersWorkshopTest, AResolveTakesTheCrystalsForTheirItemsSummedInTheOrderMet) {
    LocalAccount account = FixtureWorkshopAccount();
    // A worn crystal is resolved too: the page asks first.
    Record(account, Red3)->EquipHero = account.Heroes.front()->UniqueId;
    // 7001 gives 5001 x1; 7002 gives 5002 x1 and its odd last piece is ignored.
    auto reply = Resolve(account, {Red1, Blue1, Red3});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, M2C_ResolveCrystal::ResultType::Success);
    for (const Guid& id : {Red1, Blue1, Red3}) EXPECT_FALSE(Record(account, id));
    EXPECT_EQ(reply->DeleteItems.size(), 3u);
    // Red1 and Red3 both give 5001 and are added into one entry, 1 + 1 = 2. That entry comes first
    // because Red1 was met before Blue1.
    ASSERT_EQ(reply->GetItems.size(), 2u);
    EXPECT_EQ(reply->GetItems[0]->ItemId, 5001u);
    EXPECT_EQ(reply->GetItems[0]->Amount, 2u);
    EXPECT_EQ(reply->GetItems[1]->ItemId, 5002u);
    EXPECT_EQ(reply->GetItems[1]->Amount, 1u);
    // The gains go onto the stacks already held, 10 + 2 = 12 and 5 + 1 = 6, so both are reported
    // as updates.
    EXPECT_EQ(Amount(account, Stone), 12u);
    EXPECT_EQ(Amount(account, Ore), 6u);
    EXPECT_EQ(reply->UpdateItems.size(), 2u);
    EXPECT_TRUE(Record(account, Red2));

    using Result = M2C_ResolveCrystal::ResultType;
    // These cases use the account left by the resolve above, where Red1 is really gone and Red2 is
    // still held. In the third case Red2 comes first, so an answer that took crystals one by one
    // would lose it before reaching the refusal.
    struct Case {
        const char* name;
        std::vector<Guid> ids;
        Result result;
    } cases[] = {
        {"nothing picked", {}, Result::NoSelectCrystal},
        {"a crystal twice", {Red2, Red2}, Result::DataError},
        {"one already gone", {Red2, Red1}, Result::CrystalDataError},
        {"not a crystal", {Badge}, Result::CrystalDataError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied for each case, so every refusal is measured against the state just before it.
        const auto items = account.Items;
        auto refused = Resolve(account, c.ids);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->Result, c.result);
        EXPECT_EQ(account.Items, items);
    }
}

}  // namespace
}  // namespace Velmo::Testing
