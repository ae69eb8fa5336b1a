// The local server's world-map answers: a story stage recorded as seen (cleared, as the server
// counts a story), and the account that sorties from the map on the battle fixture's tables and
// holds a won week stage to sweep.
#include <iostream>

#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::BattleSystem::Protocols;
using GameCore::EditTeamSystem::Protocols::Structure::EditData;
using GameCore::EditTeamSystem::Protocols::Structure::EditTeamData;
using GameCore::StageSystem::Protocols::Structure::StageData;

namespace {

constexpr uint32_t SweptStageId = 10004;

}  // namespace

LocalAccount FixtureStageAccount() {
    LocalAccount account = FixtureBattleAccount();
    account.UnfinishedBattle = false;
    account.Battle->Data = nullptr;
    // The general fixture's stage records name stages these tables lack; the week stage of the
    // forest gate has been won once, so that it can be swept.
    auto won = std::make_shared<StageData>(LocalAccountId(), SweptStageId);
    won->WinTimes = 1;
    account.Stages = {won};
    account.Battle->WinTimes[SweptStageId] = 1;
    if (!account.Teams.empty() && account.Heroes.size() >= 3) {
        auto team = account.Teams.front()->Clone();
        team->EditDatas = {std::make_shared<EditData>(0, account.Heroes[0]->UniqueId),
                           std::make_shared<EditData>(1, account.Heroes[1]->UniqueId),
                           std::make_shared<EditData>(2, account.Heroes[2]->UniqueId),
                           std::make_shared<EditData>(3, Guid())};
        account.Teams.front() = team;
    }
    return account;
}

void AddLocalAnswersMap(LocalAnswers& answers) {
    answers.Answer<C2M_SaveStageStory>([](const C2M_SaveStageStory& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_SaveStageStory>();
        std::shared_ptr<StageData>* record = nullptr;
        for (auto& stage : account.Stages)
            if (stage && stage->StageId == request.StageId) record = &stage;
        auto stage = record && *record ? std::make_shared<StageData>(**record)
                                       : std::make_shared<StageData>(LocalAccountId(), request.StageId);
        if (stage->WinTimes == 0) stage->WinTimes = 1;
        if (record)
            *record = stage;
        else
            account.Stages.push_back(stage);
        reply->UpdateStage = std::make_shared<StageData>(*stage);
        std::cout << "local-game-server: story of stage " << request.StageId << " seen" << std::endl;
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
