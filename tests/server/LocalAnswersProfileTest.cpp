// The local server's replies that carry the whole account record (the client replaces its own
// with it) keep what the request did not change: a worn title and the profile message must come
// back with a new name, a new message or a stage's fast pass.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "server/LocalAnswers.h"
#include "server/LocalTables.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::CharacterSystem::Protocols;
using GameCore::BattleSystem::Protocols::C2M_FastPass;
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

TEST(LocalAnswersProfileTest, TheRecordSentBackKeepsTheTitleAndMessage) {
    C2M_ReName rename;
    rename.UpdateName = "Renamed";
    C2M_UpdateMessage message;
    message.UpdateMessage = "Hello";
    C2M_FastPass pass;
    pass.StageId = 10004;
    pass.Times = 1;
    struct Case {
        const char* name;
        const Protocol& request;
        std::function<LocalAccount()> account;
        std::function<std::shared_ptr<AccountData>(const Protocol&)> record;
    };
    const Case cases[] = {
        {"rename", rename, [] { return LocalAccount{}; }, RecordIn<M2C_ReName>},
        {"message", message, [] { return LocalAccount{}; }, RecordIn<M2C_UpdateMessage>},
        {"fast pass", pass,
         [] {
             // The swept stage is on the battle tables the server gives an account with battles.
             LocalAccount account = FixtureStageAccount();
             account.Tables = LoadLocalTables(ReadLocalTableFiles(true));
             return account;
         },
         RecordIn<M2C_FastPass>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAccount account = c.account();
        account.DesignationId = 4003;
        if (&c.request != &message) account.Message = "Kept";
        const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(c.request);
        ASSERT_TRUE(answer);
        const auto steps = (*answer)(c.request, account);
        ASSERT_EQ(steps.size(), 1u);
        const auto record = c.record(*steps[0].Message);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->DesignationId, 4003u);
        EXPECT_EQ(record->Name, account.Name);
        EXPECT_EQ(record->Message, account.Message);
    }
}

}  // namespace
}  // namespace Velmo::Testing
