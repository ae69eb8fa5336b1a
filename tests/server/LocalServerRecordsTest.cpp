// What the local server keeps and refuses across answers: a won stage keeps its day's counts,
// the game's zone is read in the form the sale windows take (and a zone west of UTC counts a first
// login), and an entry outside its sale window is not sold.
#include <gtest/gtest.h>

#include <regex>

#include "gamecore/GameSettingContext.h"
#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "server/LocalAnswers.h"
#include "server/LocalTables.h"

namespace Velmo::Testing {
namespace {

using GameCore::StageSystem::Protocols::Structure::StageData;

TEST(LocalServerRecordsTest, AWonStageKeepsItsDaysCountsAndRestores) {
    const DateTime now(2024, 5, 2, 9, 0, 0, 0, DateTimeKind::Utc);
    const DateTime tomorrow = now.Date().AddDays(1);
    struct Case {
        const char* name;
        bool held;
        DateTime refresh;  // of the held record
        uint32_t daily, restores;
        uint32_t dailyAfter;
        DateTime refreshAfter;
    };
    const Case cases[] = {
        {"fought today", true, tomorrow, 2, 1, 3, tomorrow},
        {"last fought before today's refresh", true, now.AddHours(-1), 3, 1, 1, tomorrow},
        {"never won", false, DateTime(), 0, 0, 1, tomorrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAccount account;
        account.Stages.clear();
        if (c.held) {
            auto held = std::make_shared<StageData>(LocalAccountId(), 30101);
            held->WinTimes = 4;
            held->DailyTimes = c.daily;
            held->RefreshTime = c.refresh;
            held->DailyTimesRestoreAmount = c.restores;
            held->RefreshRestoreTime = tomorrow;
            account.Stages = {held};
        }
        const auto record = RecordStageWin(account, 30101, 5, now);
        EXPECT_EQ(record->StageId, 30101u);
        EXPECT_EQ(record->WinTimes, 5u);
        EXPECT_EQ(record->DailyTimes, c.dailyAfter);
        EXPECT_EQ(record->RefreshTime, c.refreshAfter);
        EXPECT_EQ(record->DailyTimesRestoreAmount, c.restores);
        if (c.held) {
            EXPECT_EQ(account.Stages[0]->DailyTimes, c.daily) << "the held record is replaced, not changed";
        }
    }
}

LocalTableFiles WithZone(const std::string& zone) {
    LocalTableFiles files = ReadLocalTableFiles(false);
    std::string& env = files.at("environment_variable.xml");
    env = std::regex_replace(env, std::regex("id=\"1\" value=\"[^\"]*\""), "id=\"1\" value=\"" + zone + "\"");
    return files;
}

// The sale windows read the zone as a signed two-digit offset; the served one is such an offset,
// and every window of the shop is then set (the 2019 New Year pack's among them).
TEST(LocalServerRecordsTest, TheServedZoneSetsEverySaleWindowAndCountsLoginsEitherSideOfUtc) {
    const GameCore::GameSettingContext& served = LocalTablesOf(LocalAccount{});
    EXPECT_EQ(served.TimeZone, 8);
    const GameCore::ShopSystem::ShopItemSetting* pack = served.ShopItem->Find(1003);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->EndTime, DateTime(2019, 2, 1, 2, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(pack->OutExpire(DateTime::UtcNow()));

    for (const char* zone : {"+08", "-05"}) {
        SCOPED_TRACE(zone);
        LocalAccount account;
        account.Tables = LoadLocalTables(WithZone(zone));
        const DateTime now(2024, 5, 2, 3, 0, 0, 0, DateTimeKind::Utc);
        CountLogin(account, now);
        EXPECT_EQ(account.LoginDays, 1);
        CountLogin(account, now.AddHours(1));
        EXPECT_EQ(account.LoginDays, 1);
    }
}

TEST(LocalServerRecordsTest, AnEntryOutsideItsSaleWindowIsRefused) {
    LocalAccount account;
    GameCore::ShopSystem::Protocols::C2M_BuyShopProduct request;
    request.ShopId = 1003;
    request.BuyAmount = 1;
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    ASSERT_TRUE(answer);
    const auto steps = (*answer)(request, account);
    ASSERT_EQ(steps.size(), 1u);
    const auto* reply = dynamic_cast<const GameCore::ShopSystem::Protocols::M2C_BuyShopProduct*>(steps[0].Message.get());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->BuyResult, GameCore::ShopSystem::Protocols::M2C_BuyShopProduct::Result::NoOpenShop);
}

}  // namespace
}  // namespace Velmo::Testing
