// The local server's sell answer: it pays the rows' recycle prices from the fixture account's
// stacks, replaces what it changes, and refuses whole what the account cannot sell. Its equip
// answers move the account's badge and crystal records onto a hero's positions and off again.
#include <gtest/gtest.h>

#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/Protocols/Structure/EquipInfo.h"

#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::ItemSystem::Protocols;
using Result = M2C_SellItem::ResultType;

// The ids carry a whole test: each amount and price noted here is the starting point of the sums
// checked below, so a changed fixture stack changes the expected values with it.
const Guid Sellable = Guid::Parse("2a3b4c5d-0007-4000-8000-000000005301");  // 4 of 5301 at 100
const Guid ApItem = Guid::Parse("2a3b4c5d-0006-4000-8000-000000005201");    // 3 of 5201, no price
const Guid Material = Guid::Parse("2a3b4c5d-0003-4000-8000-000000005001");  // 10 of 5001 at 10

// Each pair becomes its own request entry in the order given, so an id listed twice stays two
// entries. Null comes back when no answer is found for the request, when the answer gives other
// than one step, or when its message has another type; ASSERT_TRUE on the result covers all three.
std::shared_ptr<const M2C_SellItem> Sell(LocalAccount& account, std::initializer_list<std::pair<Guid, uint32_t>> items) {
    C2M_SellItem request;
    for (const auto& [id, amount] : items) {
        auto info = std::make_shared<Structure::SellItemInfo>();
        info->ItemUniqueId = id;
        info->Amount = amount;
        request.SellItems.push_back(info);
    }
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const M2C_SellItem>(steps[0].Message) : nullptr;
}

// Zero means either no record or a record holding nothing, so a caller that must tell a deleted
// stack from an emptied one has to look at the reply's DeleteItems as well.
uint32_t Held(const LocalAccount& account, const Guid& id) {
    for (const auto& item : account.Items)
        if (item->UniqueId == id) return item->Amount;
    return 0;
}

TEST(LocalAnswersEquipmentTest, SellingPaysTheRecyclePricesAndReplacesTheStacks) {
    LocalAccount account;
    // The copy holds the same record pointers as the account. An answer that edited a record in
    // place would therefore show through it, while one that swaps in a new record would not.
    const auto before = account.Items;
    // Sellable is named twice and pays for both entries: 2 at 100 make 200 and 3 of Material at 10
    // make 30, so 50000 becomes 50230.
    auto reply = Sell(account, {{Sellable, 1}, {Material, 3}, {Sellable, 1}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, Result::Success);
    ASSERT_TRUE(reply->CoinData);
    EXPECT_EQ(reply->CoinData->Money, 50000u + 200u + 30u);
    EXPECT_EQ(account.Coin->Money, 50230u);
    // Three entries give two updates, because the two Sellable entries end in one record: 4 - 1 -
    // 1 = 2, and Material goes 10 - 3 = 7.
    ASSERT_EQ(reply->UpdateItems.size(), 2u);
    EXPECT_EQ(Held(account, Sellable), 2u);
    EXPECT_EQ(Held(account, Material), 7u);
    // Records handed out before keep what they said.
    for (const auto& item : before)
        if (item->UniqueId == Sellable) {
            EXPECT_EQ(item->Amount, 4u);
        }

    // The account carries on from the first sale, so these 2 are all that is left. An exhausted
    // stack is reported under DeleteItems with Amount 0.
    reply = Sell(account, {{Sellable, 2}});
    ASSERT_EQ(reply->DeleteItems.size(), 1u);
    EXPECT_EQ(reply->DeleteItems[0]->Amount, 0u);
    EXPECT_EQ(Held(account, Sellable), 0u);
}

TEST(LocalAnswersEquipmentTest, WhatCannotBeSoldIsRefusedWholeAndChangesNothing) {
    struct Case {
        // The lists sit in an array initialised in its declaration, which keeps their backing
        // arrays alive as long as the array. A Case filled by later assignment would not have that
        // guarantee.
        std::initializer_list<std::pair<Guid, uint32_t>> items;
        Result result;
    };
    // Two cases put a sellable Material entry before the bad one, so an answer that paid entry by
    // entry would show in the money or the stacks. Selling 3 and then 2 of Sellable fits entry by
    // entry but not together, 5 against 4 held, so amounts have to be summed per item.
    const Case cases[] = {
        {{{Guid::NewGuid(), 1}}, Result::ItemDataError},
        {{{Material, 1}, {Sellable, 5}}, Result::ItemAmountError},
        {{{Sellable, 3}, {Sellable, 2}}, Result::ItemAmountError},
        {{{Sellable, 0}}, Result::ItemAmountError},
        {{{Material, 1}, {ApItem, 1}}, Result::CanNotSell},
    };
    for (const Case& c : cases) {
        // A fresh account for each case lets the same starting numbers be checked every time.
        LocalAccount account;
        auto reply = Sell(account, c.items);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.result);
        EXPECT_EQ(account.Coin->Money, 50000u);
        EXPECT_EQ(Held(account, Material), 10u);
        EXPECT_EQ(Held(account, Sellable), 4u);
    }
}

namespace Hero = GameCore::HeroSystem::Protocols;

const Guid FirstHero = Guid::Parse("1b2c3d4e-0001-4000-8000-000000001001");
const Guid SecondHero = Guid::Parse("1b2c3d4e-0002-4000-8000-000000001002");
const Guid Badge = Guid::Parse("2a3b4c5d-0008-11f0-8000-000000006001");
const Guid Crystal1 = Guid::Parse("2a3b4c5d-0009-11f0-8000-000000007001");
const Guid Crystal2 = Guid::Parse("2a3b4c5d-000a-11f0-8000-000000007001");

// Only Reply has to be named by the caller, since Request is deduced. A reply of another type than
// the one named comes back as null, like a missing answer or one of several steps.
template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(LocalAccount& account, const Request& request) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

// An unknown id gives an empty hero and position 0, the same pair an unworn record gives, so
// comparing with that pair does not prove that the record exists.
std::pair<Guid, int32_t> Worn(const LocalAccount& account, const Guid& id) {
    for (const auto& item : account.Items)
        if (item->UniqueId == id) return {item->EquipHero, item->EquipPosition};
    return {};
}

// An entry with {} as its crystal still goes into the request, carrying an empty Guid; that is how
// a position is asked to be empty. Nothing is checked here, so the refusal cases can pass an empty
// hero or a wrong item.
std::shared_ptr<Hero::C2M_UpdateCrystal> Crystals(const Guid& hero,
                                                  std::initializer_list<std::pair<int32_t, Guid>> slots) {
    auto request = std::make_shared<Hero::C2M_UpdateCrystal>();
    request->HeroUniqueId = hero;
    for (const auto& [position, crystal] : slots) {
        auto entry = std::make_shared<Structure::EquipCrystalInfo>();
        entry->Position = position;
        entry->Crystal = crystal;
        request->Crystals.push_back(entry);
    }
    return request;
}

TEST(LocalAnswersEquipmentTest, EquipAnswersMoveTheRecordsOnAndOffAHerosPositions) {
    // One account runs through the whole test and each step starts from what the last one left, so
    // moving a step changes the later expectations.
    LocalAccount account;
    const auto before = account.Items;

    Hero::C2M_HeroChangeBadge change;
    change.EquipHero = FirstHero;
    auto badgeInfo = std::make_shared<Structure::EquipBadgeInfo>();
    badgeInfo->Badge = Badge;
    // Position 5 takes a badge; the refusals below send a crystal to the same position and get
    // DataError.
    badgeInfo->Position = 5;
    change.EquipBadges.push_back(badgeInfo);
    auto changed = Ask<Hero::M2C_HeroChangeBadge>(account, change);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->Result, Hero::M2C_HeroChangeBadge::ResultType::Success);
    ASSERT_EQ(changed->UpdateItems.size(), 1u);
    EXPECT_EQ(Worn(account, Badge), std::make_pair(FirstHero, 5));
    // The earlier pointers still show no hero, so the badge was moved by replacing its record.
    for (const auto& item : before) EXPECT_TRUE(item->EquipHero.IsEmpty());
    EXPECT_EQ(Ask<Hero::M2C_HeroChangeBadge>(account, change)->Result,
              Hero::M2C_HeroChangeBadge::ResultType::AlreadyEquip);

    // Crystal 1 on slot 1, then moved to slot 2 with slot 1 empty; another hero takes crystal 2.
    auto reply =
        Ask<Hero::M2C_UpdateCrystal>(account, *Crystals(FirstHero, {{1, Crystal1}, {2, Crystal2}, {3, {}}, {4, {}}}));
    ASSERT_EQ(reply->Result, Hero::M2C_UpdateCrystal::ResultType::Success);
    // Only the two crystals put on are updated; the empty positions 3 and 4 add nothing.
    EXPECT_EQ(reply->UpdateItems.size(), 2u);
    // Crystal2 is not named, yet it comes off, because its position 2 is given to Crystal1.
    reply = Ask<Hero::M2C_UpdateCrystal>(account, *Crystals(FirstHero, {{1, {}}, {2, Crystal1}, {3, {}}, {4, {}}}));
    EXPECT_EQ(Worn(account, Crystal1), std::make_pair(FirstHero, 2));
    EXPECT_EQ(Worn(account, Crystal2), std::make_pair(Guid(), 0));
    // Crystal1 is still worn by the first hero and moves over without being taken off first. That
    // leaves the first hero with the badge alone, which the unload below counts on.
    Ask<Hero::M2C_UpdateCrystal>(account, *Crystals(SecondHero, {{6, Crystal1}}));
    EXPECT_EQ(Worn(account, Crystal1), std::make_pair(SecondHero, 6));

    struct Refusal {
        const char* name;
        std::shared_ptr<Hero::C2M_UpdateCrystal> request;
        Hero::M2C_UpdateCrystal::ResultType result;
    };
    using R = Hero::M2C_UpdateCrystal::ResultType;
    // Each request is wrong in one respect. Crystal2 is free by now, so being worn cannot be the
    // cause, and an empty list is refused although a list of empty positions is not.
    const Refusal refusals[] = {
        {"unknown hero", Crystals(Guid(), {{1, Crystal2}}), R::HeroError},
        {"badge position", Crystals(FirstHero, {{5, Crystal2}}), R::DataError},
        {"unknown item", Crystals(FirstHero, {{1, Guid::Parse("2a3b4c5d-00ff-4000-8000-000000007001")}}), R::ItemError},
        {"a badge", Crystals(FirstHero, {{1, Badge}}), R::NotCrystal},
        {"nothing", Crystals(FirstHero, {}), R::CrystalAmountError},
    };
    for (const Refusal& r : refusals)
        EXPECT_EQ(Ask<Hero::M2C_UpdateCrystal>(account, *r.request)->Result, r.result) << r.name;

    Hero::C2M_HeroUnloadAllEquip unload;
    unload.HeroUniqueId = FirstHero;
    // The badge is still on at this point, but with IsStyleA set nothing is found to take off;
    // only the request with false reaches it.
    unload.IsStyleA = true;
    EXPECT_EQ(Ask<Hero::M2C_HeroUnloadAllEquip>(account, unload)->Result,
              Hero::M2C_HeroUnloadAllEquip::ResultType::NoEquip);
    unload.IsStyleA = false;
    auto unloaded = Ask<Hero::M2C_HeroUnloadAllEquip>(account, unload);
    ASSERT_EQ(unloaded->Result, Hero::M2C_HeroUnloadAllEquip::ResultType::Success);
    ASSERT_EQ(unloaded->UpdateItems.size(), 1u);
    EXPECT_EQ(Worn(account, Badge), std::make_pair(Guid(), 0));

    Hero::C2M_HeroAutoEquip autoEquip;
    autoEquip.HeroUniqueId = FirstHero;
    EXPECT_EQ(Ask<Hero::M2C_HeroAutoEquip>(account, autoEquip)->Result,
              Hero::M2C_HeroAutoEquip::ResultType::NoSelectEquip);
    // A crystal's id in a badge entry gets past the empty-list refusal above, so this answer has
    // to come from the kind of the item.
    auto wrong = std::make_shared<Structure::EquipBadgeInfo>();
    wrong->Badge = Crystal2;
    autoEquip.EquipBadges.push_back(wrong);
    EXPECT_EQ(Ask<Hero::M2C_HeroAutoEquip>(account, autoEquip)->Result, Hero::M2C_HeroAutoEquip::ResultType::NotBadge);
}

}  // namespace
}  // namespace Velmo::Testing
