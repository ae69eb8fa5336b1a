// The local server's tutorial answers over the fixture account: a feature tutorial is recorded
// once, a main-group save moves the step, and the
// tutorial draw's confirmation replays the draws of the seed it handed out (only that seed, once).
// The feature-tutorial accounts each have their one tutorial come due once its stage is cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <tuple>
#include <vector>

#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/GuideSystem/GuideSetting.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "server/LocalAnswers.h"
#include "server/LocalGameServer.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::GuideSystem::Protocols;
using G = GameCore::GuideSystem::DispersionGroup;

template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(LocalAccount& account, const Request& request) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

TEST(LocalAnswersGuideTest, AFeatureTutorialIsRecordedOnce) {
    using R = M2C_SetDispersionGuide::ResultType;
    LocalAccount account;
    struct Case {
        G group;
        R result;
    };
    const Case cases[] = {
        {G::Shop, R::Success},
        {G::Shop, R::AlreadyFinish},
        {G::Quest_Shop_Jiugongge, R::AlreadyFinish},  // done in the fixture account
        {G::None, R::GuideDataError},
        {static_cast<G>(70), R::GuideDataError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        C2M_SetDispersionGuide request;
        request.GroupId = c.group;
        const auto reply = Ask<M2C_SetDispersionGuide>(account, request);
        ASSERT_TRUE(reply && reply->GuideData);
        EXPECT_EQ(reply->Result, c.result);
        EXPECT_TRUE(reply->GuideData->CheckDispersion(G::Shop));
    }
}

TEST(LocalAnswersGuideTest, AMainGroupSaveMovesTheStep) {
    LocalAccount account;
    account.MainGuideStep = 1;
    C2M_SetMainGuide request;
    request.GroupId = 4;
    auto reply = Ask<M2C_SetMainGuide>(account, request);
    ASSERT_TRUE(reply && reply->UpdateGuide);
    EXPECT_EQ(reply->Result, M2C_SetMainGuide::ResultType::Success);
    EXPECT_EQ(reply->UpdateGuide->MainGuideStep, 4u);
    EXPECT_EQ(account.MainGuideStep, 4u);

    request.GroupId = 0;
    reply = Ask<M2C_SetMainGuide>(account, request);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, M2C_SetMainGuide::ResultType::DataError);
    EXPECT_EQ(account.MainGuideStep, 4u);
}

TEST(LocalAnswersGuideTest, ASavePassingATutorialBattleClearsItsStageOnceAndNeverMovesTheStepBack) {
    auto tables = std::make_shared<GameCore::GameSettingContext>(GameCore::GameSettingContext::ClientOptions());
    tables->Guide = std::make_shared<Settings::SettingDictionary<uint32_t, GameCore::GuideSystem::GuideSetting>>();
    std::vector<std::shared_ptr<GameCore::GuideSystem::GuideSetting>> rows;
    for (auto [id, group, call] : {std::tuple{21u, 2u, "CreateBattle1"}, std::tuple{31u, 3u, "OpenMainWnd"}}) {
        auto row = std::make_shared<GameCore::GuideSystem::GuideSetting>();
        row->Id = id;
        row->GroupId = group;
        row->CallFunction = call;
        rows.push_back(row);
    }
    tables->Guide->AddRange(rows);
    LocalAccount account;
    account.Tables = tables;
    account.MainGuideStep = 1;

    C2M_SetMainGuide request;
    request.GroupId = 3;
    auto reply = Ask<M2C_SetMainGuide>(account, request);
    ASSERT_TRUE(reply && reply->UpdateStage);
    EXPECT_EQ(reply->UpdateStage->StageId, 30001u);
    EXPECT_EQ(reply->UpdateStage->WinTimes, 1u);
    EXPECT_EQ(std::count_if(account.Stages.begin(), account.Stages.end(),
                            [](const auto& stage) { return stage->StageId == 30001; }),
              1);

    // The same save again, or an earlier one, settles nothing and keeps the step.
    for (uint32_t group : {3u, 2u}) {
        request.GroupId = group;
        reply = Ask<M2C_SetMainGuide>(account, request);
        ASSERT_TRUE(reply && reply->UpdateGuide);
        EXPECT_EQ(reply->UpdateStage, nullptr);
        EXPECT_EQ(reply->UpdateGuide->MainGuideStep, 3u);
    }
}

TEST(LocalAnswersGuideTest, TheDrawConfirmationReplaysTheSeedItHandedOut) {
    LocalAccount account;
    const size_t heroesBefore = account.Heroes.size();
    const auto draw = Ask<M2C_GuideDrawCard>(account, C2M_GuideDrawCard());
    ASSERT_TRUE(draw);
    ASSERT_EQ(draw->Result, M2C_GuideDrawCard::ResultType::Success);
    ASSERT_NE(draw->Seed, 0);

    C2M_GuideDrawConfirm confirm;
    confirm.Seed = draw->Seed + 1;
    confirm.Times = 2;
    confirm.RecordGuideStep = 5;
    auto reply = Ask<M2C_GuideDrawConfirm>(account, confirm);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, M2C_GuideDrawConfirm::ResultType::DataError);  // another seed

    confirm.Seed = draw->Seed;
    reply = Ask<M2C_GuideDrawConfirm>(account, confirm);
    ASSERT_TRUE(reply && reply->GuideData);
    EXPECT_EQ(reply->Result, M2C_GuideDrawConfirm::ResultType::Success);
    EXPECT_EQ(reply->GuideData->MainGuideStep, 5u);
    // The fixture's tutorial groups 3 and 4 hold heroes 3001, 3002, 1001 and 3002: every hero of
    // the second draw is the account's now, each record once.
    ASSERT_FALSE(reply->Heros.Items().empty());
    for (const auto& hero : reply->Heros.Items()) {
        EXPECT_TRUE(hero->HeroId == 3001 || hero->HeroId == 3002 || hero->HeroId == 1001) << hero->HeroId;
        EXPECT_EQ(std::count_if(reply->Heros.Items().begin(), reply->Heros.Items().end(),
                                [&](const auto& h) { return h->UniqueId == hero->UniqueId; }),
                  1);
    }
    for (const auto& hero : reply->Heros.Items())
        EXPECT_TRUE(std::any_of(account.Heroes.begin(), account.Heroes.end(),
                                [&](const auto& held) { return held->UniqueId == hero->UniqueId; }));
    EXPECT_GT(account.Heroes.size(), heroesBefore);  // the extra draw's 3002 is new to the account

    // Confirmed once: no second confirmation, no second draw.
    reply = Ask<M2C_GuideDrawConfirm>(account, confirm);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, M2C_GuideDrawConfirm::ResultType::DataError);
    const auto again = Ask<M2C_GuideDrawCard>(account, C2M_GuideDrawCard());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Result, M2C_GuideDrawCard::ResultType::AlreadyFinish);
}

// A client that resumes behind the server (killed after a later save) confirms its draw with an
// earlier group: the record keeps the later one.
TEST(LocalAnswersGuideTest, TheDrawConfirmationNeverMovesTheStepBack) {
    LocalAccount account;
    account.MainGuideStep = 3;
    const auto draw = Ask<M2C_GuideDrawCard>(account, C2M_GuideDrawCard());
    ASSERT_TRUE(draw);
    C2M_GuideDrawConfirm confirm;
    confirm.Seed = draw->Seed;
    confirm.Times = 1;
    confirm.RecordGuideStep = 2;
    const auto reply = Ask<M2C_GuideDrawConfirm>(account, confirm);
    ASSERT_TRUE(reply && reply->GuideData);
    EXPECT_EQ(reply->Result, M2C_GuideDrawConfirm::ResultType::Success);
    EXPECT_EQ(reply->GuideData->MainGuideStep, 3u);
    EXPECT_EQ(account.MainGuideStep, 3u);
}

// The client's rule over what the server hands out: a feature tutorial is due when its bit is
// clear and the stage its parameter names (none: at once) has been won.
std::vector<G> DueFeatureTutorials(const LocalAccount& account) {
    using P = GameCore::ParameterDefine;
    const std::pair<G, P> tutorials[] = {{G::Quest_Shop_Jiugongge, P::Open_Quest_Shop_Jiugongge_Stage_Id},
                                         {G::Badge_Strengthen, P::Open_Badge_Strengthen_Stage_Id},
                                         {G::Hero_Rank_Up, P::Open_Hero_Rank_Up_Stage_Id},
                                         {G::Skill_Level_Up, P::Open_Skill_Level_Up_Stage_Id}};
    auto guide = std::make_shared<Structure::GuideData>();
    guide->DispersionFlag = account.GuideDispersionFlag;
    std::vector<G> due;
    for (const auto& [group, parameter] : tutorials) {
        const auto stageId =
            GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(LocalTablesOf(account), parameter);
        const bool won = std::any_of(account.Stages.begin(), account.Stages.end(), [&](const auto& stage) {
            return stage->StageId == stageId && stage->WinTimes > 0;
        });
        if (!guide->CheckDispersion(group) && (stageId == 0 || won)) due.push_back(group);
    }
    return due;
}

// Each account opens its own tutorial and no other: before the stage none is due (the other
// accounts on these tables keep these features unlocked), after it only the account's group.
TEST(LocalAnswersGuideTest, AFeatureTutorialAccountHasOnlyItsTutorialDueOnceItsStageIsWon) {
    for (const G group : {G::Quest_Shop_Jiugongge, G::Badge_Strengthen, G::Hero_Rank_Up, G::Skill_Level_Up}) {
        SCOPED_TRACE(static_cast<int>(group));
        for (const bool cleared : {false, true}) {
            LocalGameServer::Options options;
            options.Account = FixtureFeatureTutorialAccount(group, cleared);
            LocalGameServer server(options);
            const LocalAccount account = server.Account();
            EXPECT_EQ(DueFeatureTutorials(account), cleared ? std::vector<G>{group} : std::vector<G>{});
            // The map can sortie the stage: it is one of the tables served.
            ASSERT_TRUE(account.Tables->Stage);
            EXPECT_NE(account.Tables->Stage->Find(10001), nullptr);
        }
    }
    // Every other account on these tables finds those features open from the start.
    LocalGameServer::Options options;
    options.Account = FixtureStageAccount();
    LocalGameServer server(options);
    using P = GameCore::ParameterDefine;
    for (const P parameter :
         {P::Open_Badge_Strengthen_Stage_Id, P::Open_Hero_Rank_Up_Stage_Id, P::Open_Skill_Level_Up_Stage_Id})
        EXPECT_EQ(GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(*server.Account().Tables, parameter),
                  0u);
}

// The accounts start with the main tutorial over: their step is the fixture guide table's last main
// group, so that none of them opens the tutorial.
TEST(LocalAnswersGuideTest, TheFixtureAccountHasFinishedTheMainTutorial) {
    const LocalAccount account;
    const auto& guide = LocalTablesOf(account).Guide;
    ASSERT_TRUE(guide);
    uint32_t last = 0;
    for (const auto& row : *guide)
        if (row && row->GuideType == GameCore::GuideSystem::GuideType::Main) last = std::max(last, row->GroupId);
    EXPECT_GT(last, 1u);
    EXPECT_EQ(account.MainGuideStep, last);
}

}  // namespace
}  // namespace Velmo::Testing
