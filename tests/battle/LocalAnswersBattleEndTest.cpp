// The local server's answers around a battle: the create request built from the stage row and the
// chosen team with its refusals, the end request judged by the replay with the account's changes
// (the clear count going up with each win and kept for the next battle), a battle that does not
// verify refused without any, the retreat, a battle judged with the stage records it was created
// with, and the held battle of the status account.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/support/BattleDriver.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::BattleSystem::Protocols;
using R = CreateBattleResultType;

// Sends requests straight to the local server's registered answers and checks both the typed reply
// and what the answer did to the account. Ask finds the answer, runs it and casts its one message;
// the fixture supplies the settings tables and the account, and Create wraps the create request.
// The longer tests chain these calls: a battle held by the account is played by a BattleDriver,
// and the driver's orders go back in an end request to be judged. The account lives through a
// whole test, so each step sees what the earlier ones changed.
template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(const Request& request, LocalAccount& account) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    // An answer with no step or with several gives null, and so does a message of another type at
    // the cast below. A test that gets a pointer therefore knows that exactly one message of the
    // expected type came back.
    if (steps.size() != 1) return nullptr;
    return std::dynamic_pointer_cast<const Reply>(steps[0].Message);
}

class LocalAnswersBattleEndTest : public testing::Test {
protected:
    LocalAnswersBattleEndTest() {
        // The settings are global, so they are reset before the fixture's rows are loaded and
        // again in the destructor; otherwise the rows of one test would still be there in the
        // next.
        GData::Reset();
        GameCore::Testing::LoadBattleData(GData::Settings());
        // The pointer has an empty deleter because the account only borrows the global settings.
        // With the default deleter, the last account to let go would delete an object it does not
        // own.
        m_Account.Tables = std::shared_ptr<const GameCore::GameSettingContext>(&GData::Settings(), [](const auto*) {});
    }
    ~LocalAnswersBattleEndTest() override { GData::Reset(); }

    // A refusal still comes back as a reply, with its reason in Result and no Data, so null from
    // here means that no single create reply was made at all. The stage argument travels in
    // Parameter, which the guild raid case below also fills, with 7.
    std::shared_ptr<const M2C_CreateBattle> Create(uint32_t stage, int32_t team = 0,
                                                   Structure::BattleKind kind = Structure::BattleKind::NORMAL) {
        C2M_CreateBattle request;
        request.Kind = kind;
        request.Parameter = stage;
        request.Team = team;
        return Ask<M2C_CreateBattle>(request, m_Account);
    }

    LocalAccount m_Account = FixtureBattleAccount();
};

TEST_F(LocalAnswersBattleEndTest, ACreateBuildsTheStagesWavesAndTheTeamsHeroesOrRefuses) {
    auto created = Create(10001);
    ASSERT_TRUE(created && created->Data);
    EXPECT_EQ(created->Result, R::SUCCESS);
    const auto* row = GData::Settings().Stage->Find(10001);
    // The sizes are asserted, not just expected, because the loops below index the reply by the
    // row's positions and would read past the end of a shorter one.
    ASSERT_EQ(created->Data->Monsters.size(), row->Monsters.size());
    for (std::size_t w = 0; w < row->Monsters.size(); ++w) {
        const auto& wave = created->Data->Monsters[w]->Waves;
        ASSERT_EQ(wave.size(), row->Monsters[w].size()) << w;
        for (std::size_t m = 0; m < wave.size(); ++m) EXPECT_EQ(wave[m]->MonsterId, row->Monsters[w][m]);
    }
    // Team 0 holds the initial hero only.
    ASSERT_EQ(created->Data->Heros.size(), 1u);
    EXPECT_EQ(created->Data->Heros[0]->Hero->UniqueId, m_Account.Heroes.front()->UniqueId);
    EXPECT_EQ(created->Data->Parameter, 10001u);
    EXPECT_EQ(m_Account.Battle->Data->Seed, created->Data->Seed) << "the server keeps its own copy for the end";

    struct Case {
        const char* name;
        uint32_t stage;
        int32_t team;
        Structure::BattleKind kind;
        R result;
    };
    // The first two rows each spoil one value of the request that succeeded above, the stage 99999
    // with team 0 and the team 42 with stage 10001, which ties the result to that value.
    const Case refusals[] = {
        {"unknown stage", 99999, 0, Structure::BattleKind::NORMAL, R::STAGE_DATA_ERROR},
        {"unknown team", 10001, 42, Structure::BattleKind::NORMAL, R::TEAM_NOT_FIND},
        {"guild raid without a guild", 7, 0, Structure::BattleKind::GUILD_CRUSADE, R::GUILD_NOT_FIND},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        auto refused = Create(c.stage, c.team, c.kind);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->Result, c.result);
        EXPECT_EQ(refused->Data, nullptr);
    }

    // Team 1 is present in the account but is made with a default Guid, so looking up the team
    // succeeds and the refusal is about its heroes. Without this entry the answer would be a test
    // of TEAM_NOT_FIND again.
    m_Account.Teams[1] = std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>(
        m_Account.Heroes.front()->AccountId, 1, Guid());
    auto empty = Create(10001, 1);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Result, R::NULL_TEAM_HERO);

    // This account is not the fixture's and never gets the Tables pointer set in the constructor,
    // while the stage it asks for is the valid 10001.
    LocalAccount home;
    C2M_CreateBattle request;
    request.Parameter = 10001;
    auto noTables = Ask<M2C_CreateBattle>(request, home);
    ASSERT_TRUE(noTables);
    EXPECT_EQ(noTables->Result, R::MANAGER_NOT_FIND) << "a server without the battle tables cannot judge the end";
}

TEST_F(LocalAnswersBattleEndTest, TheEndIsJudgedByTheReplayAndCarriesTheAccountsChanges) {
    // The whole party in team 2.
    auto& team = m_Account.Teams[2];
    // The variable is a reference to the map's slot, so the assignment replaces the team in the
    // account itself. The account id is read from the old record first, which means that team 2
    // must already exist in the fixture.
    team = std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>(team->AccountId, 2, Guid());
    // Emptied so that the three entries pushed next are the whole team, whatever the constructor
    // put there.
    team->EditDatas.clear();
    for (int32_t i = 0; i < 3; ++i)
        team->EditDatas.push_back(std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditData>(
            i, m_Account.Heroes[static_cast<std::size_t>(i)]->UniqueId));
    auto created = Create(10001, 2);
    ASSERT_TRUE(created && created->Data);
    // The driver gets its own CreateBattleData, and the empty braces in the place of the stage
    // records mean that this party is played without any.
    GameCore::BattleSystem::Testing::BattleDriver driver(
        GData::Settings(), std::make_shared<Structure::CreateBattleData>(*created->Data), {}, 3);
    const auto ruling = driver.Play();
    ASSERT_EQ(ruling, GameCore::BattleSystem::Model::BattleModel::RulingResult::HERO_WIN);
    // The rewards of the driver's own play are the expected values for every amount below, so the
    // test holds no figures that would have to follow the fixture's tables.
    const auto rewards = driver.Rewards();
    C2M_BattleEnd request;
    request.Data = created->Data;
    for (const auto& order : driver.Orders()) request.Orders.push_back(order);

    // The same end request is answered twice with no create in between. Both rounds must win and
    // pay money and experience; WinTimes goes from 1 to 2, and the first-pass items come in round
    // 1 only.
    for (uint32_t clears = 1; clears <= 2; ++clears) {
        SCOPED_TRACE(clears);
        // Money and experience are read anew in each round because the win of round 1 has already
        // raised both.
        const uint32_t moneyBefore = m_Account.Coin->Money;
        const int64_t expBefore = m_Account.Exp;
        // A copy of the hero is levelled before the request is sent, since the answer changes the
        // hero in the account. The copy then gives the level and the remaining experience that the
        // reply must show.
        GameCore::HeroSystem::Protocols::Structure::HeroData levelled = *m_Account.Heroes.front();
        GainHeroExperience(m_Account, levelled, rewards.HeroExp);
        auto reply = Ask<M2C_BattleEnd>(request, m_Account);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, M2C_BattleEnd::ResultType::WIN);
        EXPECT_EQ(reply->Parameter, 10001u);
        EXPECT_EQ(reply->AddCharacterExp, rewards.CharacterExp);
        ASSERT_TRUE(reply->UpdateAccount);
        EXPECT_EQ(reply->UpdateAccount->UniqueId, m_Account.Heroes.front()->AccountId) << "the login's account";
        ASSERT_EQ(reply->UpdateHeros.size(), 3u);
        EXPECT_EQ(reply->UpdateHeros[0]->AddExp, static_cast<int64_t>(rewards.HeroExp));
        // The experience levels the hero by the level table, as a hero's experience items do.
        EXPECT_EQ(reply->UpdateHeros[0]->Hero->Level, levelled.Level);
        EXPECT_EQ(reply->UpdateHeros[0]->Hero->Exp, levelled.Exp);
        // A win pays the money, the account's experience and the stage's AP, and its first clear
        // the stage's item.
        ASSERT_TRUE(reply->UpdateCointData);
        EXPECT_EQ(reply->UpdateCointData->Money, moneyBefore + rewards.AddMoney);
        EXPECT_EQ(m_Account.Coin->Money, moneyBefore + rewards.AddMoney);
        EXPECT_EQ(reply->OldCharacterExp, expBefore);
        EXPECT_EQ(reply->UpdateAccount->Exp, expBefore + rewards.CharacterExp);
        const auto* stage = GData::Settings().Stage->Find(10001);
        ASSERT_TRUE(stage);
        // The check compares two conditions, so it holds for a stage with a cost, where the record
        // must be present, and for one that costs 0, where it must be absent.
        EXPECT_EQ(reply->UpdateFatigueData != nullptr, stage->CostAP > 0);
        EXPECT_EQ(reply->GetFirstPassItems.size(), clears == 1 ? rewards.FirstPassItems.size() : 0u);
        if (clears == 1 && !rewards.FirstPassItems.empty()) {
            const uint32_t item = rewards.FirstPassItems.front().ItemId;
            EXPECT_TRUE(std::any_of(reply->UpdateItems.begin(), reply->UpdateItems.end(),
                                    [&](const auto& i) { return i->ItemId == item; }));
        }
        EXPECT_EQ(m_Account.Heroes.front()->Exp, reply->UpdateHeros[0]->Hero->Exp)
            << "the account keeps the new record";
        ASSERT_TRUE(reply->UpdateStage);
        EXPECT_EQ(reply->UpdateStage->StageId, 10001u);
        EXPECT_EQ(reply->UpdateStage->WinTimes, clears);
        // The account keeps the record the client now holds, for the next battle's judgement.
        const auto held = std::count_if(m_Account.Stages.begin(), m_Account.Stages.end(), [&](const auto& stage) {
            return stage && stage->StageId == 10001u && stage->WinTimes == clears;
        });
        // The count must be exactly one: a record left at the old number of wins would give 0, and
        // a second record added beside the updated one could give 2.
        EXPECT_EQ(held, 1);
    }
    auto next = Create(10001, 2);
    ASSERT_TRUE(next && next->Data);
    // The create must put the account's stage records into the battle it holds. Both rounds above
    // are over by now, so the record for 10001 has to say 2.
    EXPECT_TRUE(std::any_of(m_Account.Battle->Stages.begin(), m_Account.Battle->Stages.end(), [](const auto& stage) {
        return stage && stage->StageId == 10001u && stage->WinTimes == 2;
    })) << "a new battle is judged with the clears won before it";

    // Orders that never decide the battle: refused, and nothing changes.
    C2M_BattleEnd cut;
    cut.Data = created->Data;
    cut.Orders.push_back(request.Orders[0]);
    auto refused = Ask<M2C_BattleEnd>(cut, m_Account);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Result, M2C_BattleEnd::ResultType::DATA_ERROR);
    EXPECT_EQ(refused->UpdateAccount, nullptr);
    EXPECT_TRUE(refused->UpdateHeros.empty());
    EXPECT_EQ(refused->UpdateStage, nullptr);

    // The request has no field to fill in. What matters is that a reply comes and that the account
    // no longer counts a battle as unfinished.
    auto left = Ask<M2C_ExitBattle>(C2M_ExitBattle{}, m_Account);
    EXPECT_TRUE(left);
    EXPECT_FALSE(m_Account.UnfinishedBattle);
}

// Hero 1 of the ultimate account holds Purgatory only by its clear of stage 10002, and alone it
// wins stage 10001 only by that skill's blow: the replay must build the hero as the client did.
TEST_F(LocalAnswersBattleEndTest, TheReplayJudgesWithTheStageRecordsTheBattleWasCreatedWith) {
    using GameCore::BattleSystem::Model::BattleModel;
    using GameCore::StageSystem::Protocols::Structure::StageData;
    // One id serves two checks below: the hero must hold this skill, and a USE_SKILL order must
    // name it in its Parameter.
    constexpr uint32_t kPurgatory = 101301;
    // Held uses the battle that comes with the account, Created replaces it through a create
    // request, and the third case also creates one but then removes a stage record from the
    // account before the end is sent.
    enum class SetUp { Held, Created, RecordsChangedAfterCreate };
    const std::pair<const char*, SetUp> cases[] = {{"held at login", SetUp::Held},
                                                   {"created from team 0", SetUp::Created},
                                                   {"records changed after the create", SetUp::RecordsChangedAfterCreate}};
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        // The whole account is replaced in each case, so a battle created or a record erased in
        // one does not reach the next. The tables pointer goes with the old account and has to be
        // set again.
        m_Account = FixtureUltimateAccount();
        m_Account.Tables = std::shared_ptr<const GameCore::GameSettingContext>(&GData::Settings(), [](const auto*) {});
        if (setUp != SetUp::Held) {
            auto created = Create(10001, 0);
            ASSERT_TRUE(created && created->Data);
            // The hero must stand alone, because a second one might win the battle without the
            // skill that this test is about.
            ASSERT_EQ(created->Data->Heros.size(), 1u);
        }
        // The client's model: the set-up and the stage records the client holds when it opens.
        const std::vector<std::shared_ptr<StageData>> clientStages = m_Account.Stages;
        // From here the account's own list no longer gives the hero its skill. The end can only be
        // a win if it is judged with the records kept in the battle at its creation.
        if (setUp == SetUp::RecordsChangedAfterCreate)
            std::erase_if(m_Account.Stages, [](const auto& stage) { return stage->StageId == 10002u; });
        const auto data = std::make_shared<Structure::CreateBattleData>(*m_Account.Battle->Data);
        GameCore::BattleSystem::Testing::BattleDriver client(GData::Settings(), data, clientStages, 3);
        ASSERT_EQ(client.Play(), BattleModel::RulingResult::HERO_WIN);
        ASSERT_EQ(client.Model().AllHeros()[0]->Upanishads()->Id(), kPurgatory);
        const auto& orders = client.Orders();
        ASSERT_TRUE(std::any_of(orders.begin(), orders.end(), [](const auto& order) {
            return order->Order == Structure::BattleOrder::OrderType::USE_SKILL && order->Parameter == kPurgatory;
        }));
        // The same data and orders are verified with no stage records. If this were a win as well,
        // the WIN expected from the server below would say nothing about which records it used.
        ASSERT_NE(BattleModel::VerifyBattle(GData::Settings(), data, {}, orders).Result,
                  GameCore::BattleSystem::Structure::BattleEndResultType::WIN)
            << "without the clear the use does nothing and the battle is not won";

        C2M_BattleEnd request;
        request.Data = data;
        for (const auto& order : orders) request.Orders.push_back(order);
        auto reply = Ask<M2C_BattleEnd>(request, m_Account);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, M2C_BattleEnd::ResultType::WIN);
        EXPECT_EQ(m_Account.Battle->Verdict, "WIN");
    }
}

// The status account's Jester holds its Mockery from the start, the status its unit view shows at
// once; the held battle is still one the end's replay wins.
TEST_F(LocalAnswersBattleEndTest, TheStatusAccountsJesterHoldsItsRidiculeFromTheStartOfAWonBattle) {
    using GameCore::BattleSystem::Model::BattleModel;
    m_Account = FixtureStatusAccount();
    m_Account.Tables = std::shared_ptr<const GameCore::GameSettingContext>(&GData::Settings(), [](const auto*) {});
    const auto data = std::make_shared<Structure::CreateBattleData>(*m_Account.Battle->Data);
    ASSERT_EQ(data->Monsters.front()->Waves.front()->MonsterId, 507u);
    GameCore::BattleSystem::Testing::BattleDriver client(GData::Settings(), data, m_Account.Stages, 3);
    // Both this and the size of the wave are asserted because front() on an empty list is
    // undefined.
    ASSERT_FALSE(client.Model().MonsterWaves.empty());
    const auto& wave = client.Model().MonsterWaves.front().Monsters;
    ASSERT_EQ(wave.size(), 1u);
    // The status is read before Play, so it comes from opening the battle and not from an order.
    // Sleep being off here, and Ridicule being off on the heroes below, shows that the flag
    // belongs to this status and this unit alone.
    EXPECT_TRUE(wave.front()->Ridicule());
    EXPECT_FALSE(wave.front()->Sleep());
    for (const auto* hero : client.Model().AllHeros()) EXPECT_FALSE(hero->Ridicule());
    ASSERT_EQ(client.Play(), BattleModel::RulingResult::HERO_WIN);

    C2M_BattleEnd request;
    request.Data = data;
    for (const auto& order : client.Orders()) request.Orders.push_back(order);
    auto reply = Ask<M2C_BattleEnd>(request, m_Account);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, M2C_BattleEnd::ResultType::WIN);
}

}  // namespace
}  // namespace Velmo::Testing
