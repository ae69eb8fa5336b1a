// The hub's store slots with stand-in stores: what the all-loaded test reads, what a reconnect
// clears, and what a caller gets from a slot that holds nothing or something else.
#include "app/GData.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Stores/IGuideStore.h"
#include "core/System/Errors.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "tests/app/FakeStores.h"

namespace Velmo::Testing {
namespace {

class GDataSlotsTest : public testing::Test {
protected:
    GDataSlotsTest() {
        GData::UninstallAll();
        GData::Reset();
        InstallFakeStores();
    }
    ~GDataSlotsTest() override {
        GData::UninstallAll();
        GData::Reset();
    }

    // The account and the coins are not store slots and go through their real load calls with
    // empty records; the slots only need their flag set. Leaving out either part keeps the
    // all-loaded test false.
    static void LoadEverything() {
        GData::Character().LoadAccountData(
            std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>());
        GData::CoinManager().LoadCoinData(std::make_shared<GameCore::CoinSystem::CoinBase::CoinRecord>());
        SetFakeStoresLoaded(true);
    }
};

TEST_F(GDataSlotsTest, AllLoadedNeedsTheAccountTheCoinsAndEveryInstalledStore) {
    EXPECT_FALSE(GData::IsAllDataLoad());
    LoadEverything();
    EXPECT_TRUE(GData::IsAllDataLoad());
    EXPECT_EQ(GData::NotLoadedStores(), "");

    // One flag is taken back while the rest stay loaded, so the list must hold exactly that name,
    // without a separator.
    GData::Get<FakeStore<StoreSlot::IAPShopManager>>().Loaded = false;
    EXPECT_FALSE(GData::IsAllDataLoad());
    EXPECT_EQ(GData::NotLoadedStores(), "IAPShopManager");
}

TEST_F(GDataSlotsTest, NotLoadedStoresFollowTheAllLoadedOrder) {
    // Nothing loaded: the account first, the coins after the gift box, the premium shop last.
    const std::string names = GData::NotLoadedStores();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the slots between the prefix and the last two names are left open.
    EXPECT_EQ(
        names.rfind("Character, FatigueManager, ItemManager, GiftBoxManager, CoinManager, ShopManager, HeroManager, "
                    "DrawCardManager, LoginGiftManager",
                    0),
        0u)
        << names;
    EXPECT_EQ(names.substr(names.size() - std::string("VIPManager, IAPShopManager").size()),
              "VIPManager, IAPShopManager");
}

TEST_F(GDataSlotsTest, ASlotWithoutAStoreCountsAsNotLoadedAndGetFailsNamingIt) {
    LoadEverything();
    // Installing null empties the slot. Everything else is loaded, so the empty slot is the sole
    // reason for the result.
    GData::Install(StoreSlot::GuildManager, nullptr);
    EXPECT_FALSE(GData::IsInstalled(StoreSlot::GuildManager));
    EXPECT_FALSE(GData::IsAllDataLoad());
    EXPECT_EQ(GData::NotLoadedStores(), "GuildManager");
    // The exception is caught by hand because its text is checked too; the FAIL line covers a Get
    // that returns normally.
    try {
        GData::Get<FakeGuildManager>();
        FAIL() << "no store";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "GData: no GuildManager is installed.");
    }
}

TEST_F(GDataSlotsTest, ReachingASlotThroughAnInterfaceItsStoreDoesNotHaveFails) {
    EXPECT_NO_THROW(GData::Get<IGuideStore>());
    EXPECT_NO_THROW(GData::Get<FakeGuideStore>());
    // A plain stand-in in the tutorial's slot is no tutorial store.
    GData::Install<FakeStore<StoreSlot::GuideManager>>();
    EXPECT_THROW(GData::Get<IGuideStore>(), InvalidOperationException);
    EXPECT_THROW(GData::Get<FakeGuideStore>(), InvalidOperationException);
    EXPECT_NO_THROW(GData::Get<FakeStore<StoreSlot::GuideManager>>());
}

TEST_F(GDataSlotsTest, AResetClearsEveryFlagButTheInvitationRewardsAndThePremiumShop) {
    LoadEverything();
    GData::ResetIsLoad();
    EXPECT_FALSE(GData::IsAllDataLoad());
    EXPECT_FALSE(GData::Character().IsLoad);
    EXPECT_FALSE(GData::CoinManager().IsLoad);
    // These two flags outlive the reset, so after a reconnect they still read as loaded without
    // new data; the hub as a whole does not.
    EXPECT_TRUE(GData::Get<FakeStore<StoreSlot::InviteRewardManager>>().Loaded);
    EXPECT_TRUE(GData::Get<FakeStore<StoreSlot::IAPShopManager>>().Loaded);
    EXPECT_FALSE(GData::Get<FakeFatigueStore>().Loaded);
    EXPECT_FALSE(GData::Get<FakeStore<StoreSlot::VIPManager>>().Loaded);
}

TEST_F(GDataSlotsTest, ARebuiltHubBuildsEveryStoreAgainFromItsFactory) {
    using Hero = FakeStore<StoreSlot::HeroManager>;
    GData::Get<Hero>().Loaded = true;
    // The counter is static and grows over the whole run, so only differences mean anything.
    // Reading it after the Get keeps a store built by that call out of the difference.
    const int builds = Hero::Builds;
    GData::Reset();
    // The old instance had its flag set, so a false flag shows a new object. No Install comes
    // between the reset and this Get: the factory survives Reset.
    EXPECT_FALSE(GData::Get<Hero>().Loaded);
    EXPECT_EQ(Hero::Builds, builds + 1);
    // Installing again replaces the slot's store at once.
    GData::Install<Hero>();
    EXPECT_EQ(Hero::Builds, builds + 2);
}

}  // namespace
}  // namespace Velmo::Testing
