// What the local server keeps and refuses across answers: a won stage keeps its day's counts, every
// daily count turns over at the game's midnight with the login day (and a count taken after its
// refresh lasts the day), a claimed daily quest and chest are reset at that midnight too, the game's
// zone is read in the form the sale windows take (and a zone west of UTC counts a first login), and
// an entry outside its sale window is not sold.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <vector>

#include "core/System/DateTime.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/LoginGiftSystem/Protocols/LoginGiftProtocols.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "gamecore/StageSystem/Protocols/StageProtocols.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "server/LocalAnswers.h"
#include "server/LocalTables.h"

namespace Velmo::Testing {
namespace {

using GameCore::StageSystem::Protocols::Structure::StageData;

// The fixture's zone is 8 hours east of UTC: 17:00 UTC on 2 May is 01:00 on 3 May there, whose day
// ends at 16:00 UTC on 3 May.
TEST(LocalServerRecordsTest, AWonStageKeepsItsDaysCountsAndRestores) {
    const DateTime now(2024, 5, 2, 17, 0, 0, 0, DateTimeKind::Utc);
    const DateTime tomorrow(2024, 5, 3, 16, 0, 0, 0, DateTimeKind::Utc);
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
        {"last fought before today's refresh", true, DateTime(2024, 5, 2, 16, 0, 0, 0, DateTimeKind::Utc), 3, 1, 1,
         tomorrow},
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

template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(const Request& request, LocalAccount& account) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

TEST(LocalServerRecordsTest, TheServersDaysWeeksAndMonthsStartAtTheGamesMidnight) {
    const GameCore::GameSettingContext& tables = LocalTablesOf(LocalAccount{});
    const auto utc = [](int month, int day, int hour) {
        return DateTime(2024, month, day, hour, 0, 0, 0, DateTimeKind::Utc);
    };
    const struct {
        const char* name;
        DateTime time;
        LocalPeriod period;
        DateTime next;
    } cases[] = {
        // 31 May 15:00 UTC is 23:00 there, a Friday; 17:00 is 01:00 on Saturday 1 June.
        {"late on a day", utc(5, 31, 15), LocalPeriod::Day, utc(5, 31, 16)},
        {"at the day's start", utc(5, 31, 16), LocalPeriod::Day, utc(6, 1, 16)},
        {"after UTC's evening", utc(5, 31, 17), LocalPeriod::Day, utc(6, 1, 16)},
        {"a Saturday there, a Friday in UTC", utc(5, 31, 17), LocalPeriod::Week, utc(6, 1, 16)},
        {"the 1st there, the 31st in UTC", utc(5, 31, 17), LocalPeriod::Month, utc(6, 30, 16)},
        {"the 31st in both", utc(5, 31, 15), LocalPeriod::Month, utc(5, 31, 16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NextLocalStart(tables, c.time, c.period), c.next);
    }
}

// A player who logs in at 23:30 there (15:30 UTC), wins a stage, buys the day's potions and takes
// the day's login gift, then logs in again at 01:00 (17:00 UTC), is on a new day for every count.
TEST(LocalServerRecordsTest, EveryDailyCountTurnsOverWithTheLoginDay) {
    ScopedTimeOverride restore;
    DateTime clock(2024, 5, 2, 15, 30, 0, 0, DateTimeKind::Utc);
    Clock::SetUtcNowSource([&clock] { return clock; });
    LocalAccount account = FixtureLoginGiftAccount();
    CountLogin(account, clock);
    const auto stage = RecordStageWin(account, 30101, 5, clock);
    GameCore::ShopSystem::Protocols::C2M_BuyShopProduct buy;
    buy.ShopId = 1005;  // 20 a day
    buy.BuyAmount = 3;
    const auto bought = Ask<GameCore::ShopSystem::Protocols::M2C_BuyShopProduct>(buy, account);
    ASSERT_TRUE(bought);
    ASSERT_EQ(bought->BuyResult, GameCore::ShopSystem::Protocols::M2C_BuyShopProduct::Result::Success);
    ASSERT_EQ(bought->UpdateShops.size(), 1u);
    GameCore::LoginGiftSystem::Protocols::C2M_CrossDayRefreshLoginGift refresh;
    using Refreshed = GameCore::LoginGiftSystem::Protocols::M2C_CrossDayRefreshLoginGift;
    const auto gift = Ask<Refreshed>(refresh, account);
    ASSERT_TRUE(gift);
    ASSERT_EQ(gift->Result, Refreshed::ResultType::Success) << "the event calendar's day has come";

    clock = DateTime(2024, 5, 2, 17, 0, 0, 0, DateTimeKind::Utc);
    CountLogin(account, clock);
    EXPECT_EQ(account.LoginDays, 2);
    EXPECT_EQ(account.ContinuousLoginDays, 2);
    EXPECT_TRUE(stage->NeedRefresh(clock));
    EXPECT_EQ(bought->UpdateShops[0]->GetBuyAmount(clock), 0u);
    const auto next = Ask<Refreshed>(refresh, account);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Result, Refreshed::ResultType::Success) << "the daily calendar's next day has come";
}

// The quests' day too: a daily quest and the day's first chest claimed at 23:30 there are reset at
// 00:00 (16:00 UTC), so that at 01:00 the client's model counts neither and the server judges
// them afresh; a quest done once is never reset.
TEST(LocalServerRecordsTest, AClaimedDailyQuestAndChestAreResetAtTheGamesMidnight) {
    using namespace GameCore::QuestSystem::Protocols;
    using Structure::QuestData;
    ScopedTimeOverride restore;
    DateTime clock(2024, 5, 2, 15, 30, 0, 0, DateTimeKind::Utc);
    Clock::SetUtcNowSource([&clock] { return clock; });
    const DateTime midnight(2024, 5, 2, 16, 0, 0, 0, DateTimeKind::Utc);
    LocalAccount account;
    // Of today's daily quests, 2001 (20 points) is done and not yet claimed, 2002 (30) was claimed
    // earlier today.
    for (auto& quest : account.Quests) {
        if (!quest || (quest->QuestId != 2001 && quest->QuestId != 2002)) continue;
        quest = std::make_shared<QuestData>(*quest);
        quest->SetStep(quest->QuestId == 2001 ? QuestData::Status::COMPLETE : QuestData::Status::FINISH);
        quest->RefreshTime = quest->QuestId == 2001 ? DateTime() : midnight;
    }
    const auto claim = [&](uint32_t id) {
        C2M_GetQuestReward request;
        request.QuestId = id;
        return Ask<M2C_GetQuestReward>(request, account);
    };
    const auto chest = [&] { return Ask<M2C_GetDailyActiveReward>(C2M_GetDailyActiveReward{}, account); };
    const auto points = [&] {
        GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase quests(LocalTablesOf(account));
        quests.LoadQuest(account.Quests);
        return quests.GetNowActiveValue(clock);
    };

    const auto daily = claim(2001);
    ASSERT_TRUE(daily && daily->UpdateQuests.size() == 1);
    EXPECT_EQ(daily->Result, M2C_GetQuestReward::ResultType::Success);
    EXPECT_EQ(daily->UpdateQuests[0]->RefreshTime, midnight);
    const auto once = claim(4001);
    ASSERT_TRUE(once && once->UpdateQuests.size() == 1);
    EXPECT_EQ(once->UpdateQuests[0]->RefreshTime, DateTime());
    EXPECT_EQ(points(), 50u);
    const auto taken = chest();
    ASSERT_TRUE(taken && taken->UpdateQuests.size() == 1);
    EXPECT_EQ(taken->Result, M2C_GetDailyActiveReward::ResultType::Success);
    EXPECT_EQ(taken->UpdateQuests[0]->RefreshTime, midnight);

    clock = DateTime(2024, 5, 2, 17, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(points(), 0u);
    EXPECT_EQ(claim(2001)->Result, M2C_GetQuestReward::ResultType::NotComplete);
    EXPECT_EQ(claim(4001)->Result, M2C_GetQuestReward::ResultType::AlreadyReport);
    EXPECT_EQ(chest()->Result, M2C_GetDailyActiveReward::ResultType::NoRewardCanGet);
    for (const auto& quest : account.Quests) {
        if (quest && quest->QuestId == 2003) {
            EXPECT_FALSE(quest->CheckDailyActiveIsGet(QuestData::DailyActiveStep::FIRST_STEP));
        }
    }
}

// The guild's day too: a member supported at 23:30 there can be supported again at 01:00, and the
// raid material made at 23:30 is refreshed by then.
TEST(LocalServerRecordsTest, TheGuildsDailyCountsTurnOverWithTheLoginDay) {
    using namespace GameCore::Guilds::Protocols;
    ScopedTimeOverride restore;
    DateTime clock(2024, 5, 2, 15, 30, 0, 0, DateTimeKind::Utc);
    Clock::SetUtcNowSource([&clock] { return clock; });
    LocalAccount guild = FixtureGuildAccount();
    LocalAccount raid = FixtureCrusadeAccount();
    C2M_SupportGuildMember support;
    for (const auto& member : OwnGuildOf(guild)->Members)
        if (member && StrOrEmpty(member->Name) == "Vera") support.MemberAccountId = member->Id;
    const auto given = Ask<M2C_SupportGuildMember>(support, guild);
    ASSERT_TRUE(given);
    ASSERT_EQ(given->SupportError, M2C_SupportGuildMember::GuildSupportError::None);

    clock = DateTime(2024, 5, 2, 17, 0, 0, 0, DateTimeKind::Utc);
    const auto again = Ask<M2C_SupportGuildMember>(support, guild);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->SupportError, M2C_SupportGuildMember::GuildSupportError::None);
    const auto& members = OwnGuildOf(raid)->Members;
    const auto self = std::find_if(members.begin(), members.end(),
                                   [](const auto& member) { return member && member->Id == LocalAccountId(); });
    ASSERT_NE(self, members.end());
    EXPECT_LE((*self)->CrusadeMaterialRefreshTime, clock);
}

// A count taken once its refresh has passed starts the day's count: the day's limit holds again.
TEST(LocalServerRecordsTest, ACountTakenAfterItsRefreshLastsTheDay) {
    ScopedTimeOverride restore;
    const DateTime now(2024, 5, 2, 17, 0, 0, 0, DateTimeKind::Utc);
    Clock::SetUtcNowSource([now] { return now; });
    {
        SCOPED_TRACE("stage restores, 3 a day");
        LocalAccount account;
        account.Coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
        account.Coin->Point = 1000;
        auto stage = std::make_shared<StageData>(*account.Stages.front());
        stage->RefreshRestoreTime = now.AddDays(-1);
        stage->DailyTimesRestoreAmount = 3;
        account.Stages = {stage};
        using Restored = GameCore::StageSystem::Protocols::M2C_RestoreStageLimitTimes;
        GameCore::StageSystem::Protocols::C2M_RestoreStageLimitTimes request;
        request.StageId = stage->StageId;
        std::vector<Restored::ResultType> results;
        for (int i = 0; i < 4; ++i) {
            account.Stages.front()->DailyTimes = 3;  // the day's clears used up again
            const auto reply = Ask<Restored>(request, account);
            ASSERT_TRUE(reply);
            results.push_back(reply->Result);
        }
        EXPECT_EQ(results, (std::vector<Restored::ResultType>{
                               Restored::ResultType::Success, Restored::ResultType::Success,
                               Restored::ResultType::Success, Restored::ResultType::RestoreLimitError}));
    }
    {
        SCOPED_TRACE("sweeps");
        LocalAccount account;
        account.Battle = std::make_shared<LocalBattle>();
        account.Battle->WinTimes[10101] = 1;
        auto fatigue = std::make_shared<GameCore::FatigueSystem::Protocols::Structure::FatigueData>(*account.Fatigue);
        fatigue->FastPassTimes = 0;
        fatigue->FastPassRefreshTime = now.AddDays(-1);
        account.Fatigue = fatigue;
        GameCore::BattleSystem::Protocols::C2M_FastPass request;
        request.StageId = 10101;
        request.Times = 1;
        using Swept = GameCore::BattleSystem::Protocols::M2C_FastPass;
        const auto first = Ask<Swept>(request, account);
        const auto second = Ask<Swept>(request, account);
        ASSERT_TRUE(first && second);
        ASSERT_EQ(first->Result, Swept::ResultType::SUCCESS);
        ASSERT_EQ(second->Result, Swept::ResultType::SUCCESS);
        ASSERT_TRUE(first->UpdateFatigueData && second->UpdateFatigueData);
        EXPECT_EQ(second->UpdateFatigueData->FastPassTimes + 1, first->UpdateFatigueData->FastPassTimes);
        EXPECT_EQ(second->UpdateFatigueData->FastPassRefreshTime, DateTime(2024, 5, 3, 16, 0, 0, 0, DateTimeKind::Utc));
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
