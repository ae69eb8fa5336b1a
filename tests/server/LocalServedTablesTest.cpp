// What the local server's tables offer: a shop tab's entry whose item the item table lacks is not
// served (its cell would show neither name nor icon, and could not be tapped), and is refused when
// bought; every tab entry of the fixtures sells an item both fixtures hold, so no tab goes missing;
// the rows the features read are there on both fixtures: the AP bought with points and the
// invitation rewards' items.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "gamecore/FriendSystem/InviteRewardSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "server/LocalAnswers.h"
#include "server/LocalGameServer.h"
#include "server/LocalTables.h"

namespace Velmo::Testing {
namespace {

using GameCore::ShopSystem::ShopEffect;
using GameCore::ShopSystem::Protocols::C2M_BuyShopProduct;
using GameCore::ShopSystem::Protocols::M2C_BuyShopProduct;
using testing::HasSubstr;

template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(const Request& request, LocalAccount& account) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

std::set<uint32_t> ServedEntries(const GameCore::GameSettingContext& tables) {
    std::set<uint32_t> ids;
    for (const auto& entry : *tables.ShopItem) ids.insert(entry->Id);
    return ids;
}

TEST(LocalServedTablesTest, TabEntriesAreServedOnlyWithTheirItems) {
    struct Case {
        const char* name;
        LocalAccount account;
        std::set<uint32_t> offered, withheld;
    };
    // Every tab of shop 101 keeps its entries: 1001 is the only one of the recommended tab.
    const std::set<uint32_t> all = {1001, 1002, 1003, 1004, 1005, 2101, 2203, 2204};
    const Case cases[] = {
        {"home", LocalAccount{}, all, {}},
        {"battle tables", FixtureStageAccount(), all, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalGameServer::Options options;
        options.Account = c.account;
        LocalGameServer server(options);
        const GameCore::GameSettingContext& tables = LocalTablesOf(server.Account());
        const std::set<uint32_t> served = ServedEntries(tables);
        for (uint32_t id : c.offered) EXPECT_TRUE(served.count(id)) << "entry " << id;
        for (uint32_t id : c.withheld) EXPECT_FALSE(served.count(id)) << "entry " << id;
        for (const auto& entry : *tables.ShopItem) {
            if (entry->ShopTabId == 0) continue;
            EXPECT_TRUE(tables.Item->Find(static_cast<uint32_t>(entry->Parameter1)))
                << "entry " << entry->Id << " sells item " << entry->Parameter1;
        }
    }
}

TEST(LocalServedTablesTest, OnlyTabEntriesWithoutAHeldItemAreTakenOut) {
    struct Case {
        const char* name;
        const char* entry;
        bool kept;
    };
    const Case cases[] = {
        {"a tab entry of a held item", R"(<shop_item id="7" shop_tab_id="2" effect_parameter1="5" />)", true},
        {"a tab entry of an item not held", R"(<shop_item id="7" shop_tab_id="2" effect_parameter1="6" />)", false},
        // A tab's cell shows the item sold; an entry naming none has nothing to show.
        {"a tab entry of no item", R"(<shop_item id="7" shop_tab_id="2" effect="AP_RESTORE" />)", false},
        {"a refill of no tab", R"(<shop_item id="7" shop_tab_id="0" effect="AP_RESTORE" />)", true},
        // Row 0 of the item table is never loaded, so it holds nothing.
        {"a tab entry of item 0", R"(<shop_item id="7" shop_tab_id="2" effect_parameter1="0" />)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalTableFiles files;
        files["item.xml"] = R"(<root><item id="5" /><item id="0" /></root>)";
        files["shop_item.xml"] =
            std::string(R"(<root><shop_item id="1" shop_tab_id="2" effect_parameter1="5" />)") + c.entry + "</root>";
        OfferHeldShopEntries(files);
        EXPECT_THAT(files["shop_item.xml"], HasSubstr(R"(id="1")"));
        EXPECT_EQ(files["shop_item.xml"].find(R"(id="7")") != std::string::npos, c.kept) << files["shop_item.xml"];
    }
}

TEST(LocalServedTablesTest, ShopEntriesOfFilesItCannotReadAreAnErrorNamingTheFile) {
    struct Case {
        const char* name;
        const char* items;    // none: no item file
        const char* entries;  // none: no shop entry file
        const char* named;
    };
    const char* entries = R"(<root><shop_item id="1" shop_tab_id="2" effect_parameter1="5" /></root>)";
    const Case cases[] = {
        {"no item file", nullptr, entries, "item.xml"},
        {"no entry file", "<root />", nullptr, "shop_item.xml"},
        {"entries cut off", "<root />", "<root><shop_item id=\"1\" ", "shop_item.xml"},
        {"items without root", "<items />", entries, "item.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalTableFiles files;
        if (c.items) files["item.xml"] = c.items;
        if (c.entries) files["shop_item.xml"] = c.entries;
        try {
            OfferHeldShopEntries(files);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.named));
        }
    }
}

// Tables that were not filtered (an account asked without a server) whose items lack the stone
// entry 1002 sells: the purchase is refused and nothing is paid.
TEST(LocalServedTablesTest, AnEntryWhoseItemTheTablesLackIsNotSold) {
    LocalAccount account = FixtureStageAccount();
    LocalTableFiles files = ReadLocalTableFiles(true);
    std::string& itemRows = files["item.xml"];
    const size_t stone = itemRows.find(R"(<item id="2001")");
    ASSERT_NE(stone, std::string::npos);
    itemRows.erase(stone, itemRows.find('\n', stone) - stone);
    account.Tables = LoadLocalTables(files);
    ASSERT_FALSE(account.Tables->Item->Find(2001));
    ASSERT_TRUE(account.Tables->ShopItem->Find(1002));
    const uint32_t money = account.Coin->Money;
    const auto items = account.Items;
    C2M_BuyShopProduct buy;
    buy.ShopId = 1002;
    buy.BuyAmount = 1;
    const auto reply = Ask<M2C_BuyShopProduct>(buy, account);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->BuyResult, M2C_BuyShopProduct::Result::DataError);
    EXPECT_EQ(account.Coin->Money, money);
    EXPECT_EQ(account.Items, items);
    EXPECT_TRUE(account.Shops.empty());
}

// The AP refill bought with points reads the entry of parameter 302 on either fixture.
TEST(LocalServedTablesTest, APIsBoughtWithPointsOnBothFixtures) {
    using GameCore::FatigueSystem::Protocols::C2M_AddAP;
    using GameCore::FatigueSystem::Protocols::M2C_AddAP;
    for (const bool battle : {false, true}) {
        SCOPED_TRACE(battle ? "battle tables" : "general tables");
        LocalAccount account = battle ? FixtureStageAccount() : LocalAccount{};
        account.Tables = LoadLocalTables(ReadLocalTableFiles(battle));
        const auto* entry = account.Tables->ShopItem->Find(GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(
            *account.Tables, GameCore::ParameterDefine::Add_AP_Shop_Id));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->Effect, ShopEffect::AP_RESTORE);
        SpendAP(account, 18);
        account.Coin->FreePoint = entry->Price;
        C2M_AddAP add;
        add.Type = GameCore::FatigueSystem::Protocols::Structure::FatigueUseType::Point;
        add.Amount = 1;
        const auto reply = Ask<M2C_AddAP>(add, account);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, M2C_AddAP::ResultType::SUCCESS);
        EXPECT_EQ(account.Coin->FreePoint, 0u);
    }
}

// The invitation reward cells show the reward's item, on the battle accounts as well.
TEST(LocalServedTablesTest, EveryInvitationRewardIsAnItemOfTheTables) {
    for (const bool battle : {false, true}) {
        SCOPED_TRACE(battle ? "battle tables" : "general tables");
        const auto tables = LoadLocalTables(ReadLocalTableFiles(battle));
        ASSERT_TRUE(tables->InviteReward);
        ASSERT_GT(tables->InviteReward->Count(), 0);
        for (const auto& row : *tables->InviteReward)
            EXPECT_TRUE(tables->Item->Find(row->ItemId)) << "reward " << row->Id << " gives item " << row->ItemId;
    }
}

}  // namespace
}  // namespace Velmo::Testing
