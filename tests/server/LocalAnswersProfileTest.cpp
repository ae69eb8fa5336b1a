// The local server's replies that carry the whole account record (the client replaces its own
// with it) keep what the request did not change: the account's id, creation and login times, a
// worn title and the profile message must come back with a new name, a new message, a title
// change, a stage's fast pass or a battle's end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "server/LocalAnswers.h"
#include "server/LocalTables.h"
#include "tests/support/BattleCorpus.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::CharacterSystem::Protocols;
using GameCore::BattleSystem::Protocols::C2M_BattleEnd;
using GameCore::BattleSystem::Protocols::C2M_FastPass;
using GameCore::BattleSystem::Protocols::M2C_BattleEnd;
using GameCore::BattleSystem::Protocols::M2C_FastPass;
using GameCore::CharacterSystem::Protocols::Structure::AccountData;
using Protocol = Network::Protocols::ProtocolBase;

template <class Reply>
std::shared_ptr<AccountData> RecordIn(const Protocol& message) {
    if (auto reply = dynamic_cast<const Reply*>(&message)) {
        if constexpr (requires { reply->AccountData; })
            return reply->AccountData;
        else
            return reply->UpdateAccount;
    }
    return nullptr;
}

// An account on the battle tables the server gives an account with battles.
LocalAccount OnBattleTables(LocalAccount account) {
    account.Tables = LoadLocalTables(ReadLocalTableFiles(true));
    return account;
}

TEST(LocalAnswersProfileTest, TheRecordSentBackIsTheStoredAccount) {
    C2M_ReName rename;
    rename.UpdateName = "Renamed";
    C2M_UpdateMessage message;
    message.UpdateMessage = "Hello";
    C2M_ChangeDesignation takeOff;
    takeOff.NewDesignationId = 0;
    C2M_FastPass pass;
    pass.StageId = 10004;
    pass.Times = 1;
    // A won battle of the corpus, replayed by the server on its own copy of the set-up.
    const auto files = GameCore::BattleSystem::Testing::CorpusFiles();
    ASSERT_FALSE(files.empty());
    const auto won = GameCore::BattleSystem::Testing::ReadCorpusFile(files.front());
    C2M_BattleEnd end;
    for (const auto& order : won.Orders) end.Orders.push_back(order);
    struct Case {
        const char* name;
        const Protocol& request;
        std::function<LocalAccount()> account;
        std::function<std::shared_ptr<AccountData>(const Protocol&)> record;
        uint32_t designation;
    };
    const Case cases[] = {
        {"rename", rename, [] { return LocalAccount{}; }, RecordIn<M2C_ReName>, 4003},
        {"message", message, [] { return LocalAccount{}; }, RecordIn<M2C_UpdateMessage>, 4003},
        {"title taken off", takeOff, [] { return LocalAccount{}; }, RecordIn<M2C_ChangeDesignation>, 0},
        {"fast pass", pass, [] { return OnBattleTables(FixtureStageAccount()); }, RecordIn<M2C_FastPass>, 4003},
        {"battle end", end,
         [&won] {
             LocalAccount account = OnBattleTables(FixtureBattleAccount());
             account.Battle->Data = won.Data;
             return account;
         },
         RecordIn<M2C_BattleEnd>, 4003},
    };
    const DateTime created(2024, 3, 1, 8, 30, 0, 0, DateTimeKind::Utc);
    const DateTime loggedIn(2024, 5, 2, 9, 0, 0, 0, DateTimeKind::Utc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAccount account = c.account();
        account.CreateRoleTime = created;
        account.LoginTime = loggedIn;
        account.DesignationId = 4003;
        if (&c.request != &message) account.Message = "Kept";
        const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(c.request);
        ASSERT_TRUE(answer);
        const auto steps = (*answer)(c.request, account);
        ASSERT_EQ(steps.size(), 1u);
        const auto record = c.record(*steps[0].Message);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->UniqueId, FixtureHeroes().front()->AccountId);
        EXPECT_EQ(record->Account, account.Account);
        EXPECT_EQ(record->CreateRoleTime, created);
        EXPECT_EQ(record->LoginTime, loggedIn);
        EXPECT_EQ(record->DesignationId, c.designation);
        EXPECT_EQ(record->Name, account.Name);
        EXPECT_EQ(record->Level, account.Level);
        EXPECT_EQ(record->Exp, account.Exp);
        EXPECT_EQ(record->Message, account.Message);
    }
}

// A role made on this server is dated when it was made, and keeps that date in what follows.
TEST(LocalAnswersProfileTest, ANewRoleKeepsItsCreationTime) {
    LocalAccount account;
    account.Name.clear();
    C2M_CreateRole create;
    create.Name = "Newcomer";
    const auto made = (*LocalAnswers::All().Find(create))(create, account);
    ASSERT_EQ(made.size(), 1u);
    const auto* reply = dynamic_cast<const M2C_CreateRole*>(made[0].Message.get());
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->Result, M2C_CreateRole::ResultType::Success);
    EXPECT_NE(reply->CreateRoleTime, DateTime());
    C2M_UpdateMessage message;
    message.UpdateMessage = "Hello";
    const auto steps = (*LocalAnswers::All().Find(message))(message, account);
    ASSERT_EQ(steps.size(), 1u);
    const auto record = RecordIn<M2C_UpdateMessage>(*steps[0].Message);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->CreateRoleTime, reply->CreateRoleTime);
    EXPECT_EQ(record->Name, "Newcomer");
}

// Logins count by the game's local day, 8 hours ahead of UTC in the fixture: the counts the
// profile shows come with the account record.
TEST(LocalAnswersProfileTest, LoginsCountByTheGamesLocalDay) {
    const auto utc = [](int day, int hour, int minute = 0) {
        return DateTime(2024, 5, day, hour, minute, 0, 0, DateTimeKind::Utc);
    };
    struct Case {
        const char* name;
        DateTime last;  // unset: never logged in
        DateTime now;
        int32_t days, inARow;  // before
        int32_t daysAfter, inARowAfter;
    };
    const Case cases[] = {
        {"the first login", DateTime(), utc(2, 9), 0, 0, 1, 1},
        {"again the same day", utc(2, 1), utc(2, 15, 59), 4, 2, 4, 2},
        {"the next day", utc(2, 9), utc(3, 9), 4, 2, 5, 3},
        {"a day left out", utc(2, 9), utc(4, 9), 4, 2, 5, 1},
        // 23:30 and 00:30 the next morning in local time, the same UTC date.
        {"past local midnight", utc(2, 15, 30), utc(2, 16, 30), 4, 2, 5, 3},
        // 07:00 and 09:00 local time of one day across a UTC midnight.
        {"past UTC midnight only", utc(1, 23), utc(2, 1), 4, 2, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAccount account;
        account.LoginTime = c.last;
        account.LoginDays = c.days;
        account.ContinuousLoginDays = c.inARow;
        CountLogin(account, c.now);
        EXPECT_EQ(account.LoginTime, c.now);
        const auto record = AccountRecord(account);
        EXPECT_EQ(record->LoginDays, c.daysAfter);
        EXPECT_EQ(record->ContinuousLoginDays, c.inARowAfter);
    }
}

}  // namespace
}  // namespace Velmo::Testing
