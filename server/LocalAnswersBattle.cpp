// The local server's battle answers: the restore question after login, which hands back the
// battle the account holds (or drops it), and the battle-end request, answered by replaying its
// orders on the server's own copy of the set-up with the shared core, as a real server checks them.
#include <iomanip>
#include <iostream>
#include <sstream>

#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::BattleSystem::Protocols;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using GameCore::HeroSystem::Protocols::Structure::NowBattleStyle;
using Structure::CreateBattleData;

namespace {

// Heroes 1, 2 and 3 of the battle fixture at level 5; hero 2 has the one-ally heal.
std::vector<std::shared_ptr<HeroData>> BattleHeroes() {
    std::vector<std::shared_ptr<HeroData>> heroes;
    const char* ids[] = {"2b3c4d5e-0001-4000-8000-000000000001", "2b3c4d5e-0002-4000-8000-000000000002",
                         "2b3c4d5e-0003-4000-8000-000000000003"};
    for (uint32_t heroId = 1; heroId <= 3; ++heroId) {
        auto hero = std::make_shared<HeroData>(Guid::Parse(ids[heroId - 1]), LocalAccountId(), heroId);
        hero->Level = 5;
        hero->NowStyle = NowBattleStyle::StyleA;
        heroes.push_back(hero);
    }
    heroes.front()->SetFlag(HeroData::HeroFlag::MAIN_HERO, true);
    heroes.front()->SetFlag(HeroData::HeroFlag::INIT_HERO, true);
    return heroes;
}

// A held battle on stage 10001: the heroes against the waves' monsters, each with its own unique id.
std::shared_ptr<CreateBattleData> HeldSetUp(const std::vector<std::shared_ptr<HeroData>>& heroes, int32_t seed,
                                            const std::vector<std::vector<uint32_t>>& waves) {
    auto data = std::make_shared<CreateBattleData>();
    data->Seed = seed;
    data->Kind = Structure::BattleKind::NORMAL;
    data->Parameter = 10001;
    for (const auto& hero : heroes) {
        auto entry = std::make_shared<Structure::CreateBattleHero>();
        entry->Hero = std::make_shared<HeroData>(*hero);
        data->Heros.push_back(entry);
    }
    uint32_t n = 4;
    for (const auto& ids : waves) {
        auto wave = std::make_shared<Structure::MonsterWave>();
        for (uint32_t monsterId : ids) {
            auto monster = std::make_shared<Structure::CreateBattleMonster>();
            std::ostringstream id;
            id << "2b3c4d5e-" << std::setfill('0') << std::setw(4) << n++ << "-4000-8000-000000000" << std::setw(3)
               << monsterId % 1000;
            monster->UniqueId = Guid::Parse(id.str());
            monster->MonsterId = monsterId;
            wave->Waves.push_back(monster);
        }
        data->Monsters.push_back(wave);
    }
    return data;
}

std::shared_ptr<CreateBattleData> BattleSetUp(const std::vector<std::shared_ptr<HeroData>>& heroes) {
    return HeldSetUp(heroes, 24680, {{501}, {501}});
}

}  // namespace

LocalAccount FixtureBattleAccount() {
    LocalAccount account;
    account.Heroes = BattleHeroes();
    // The general fixture's item rows are not among the battle fixture's tables.
    account.Items.clear();
    for (auto& team : account.Teams)
        team = std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>(
            LocalAccountId(), team->Team, account.Heroes.front()->UniqueId);
    account.UnfinishedBattle = true;
    account.Battle = std::make_shared<LocalBattle>();
    account.Battle->Data = BattleSetUp(account.Heroes);
    account.Battle->Stages = account.Stages;
    return account;
}

LocalAccount FixtureUltimateAccount() {
    LocalAccount account = FixtureBattleAccount();
    // Stage 10002 cleared gives Aren the ultimate Purgatory in place of Inferno.
    for (uint32_t stageId : {10001u, 10002u}) {
        auto cleared =
            std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>(LocalAccountId(), stageId);
        cleared->WinTimes = 1;
        account.Stages.push_back(cleared);
        account.Battle->WinTimes[stageId] = 1;
    }
    auto aren = std::make_shared<HeroData>(*account.Heroes.front());
    aren->Level = 10;
    account.Heroes.front() = aren;
    // Alone against stage 10001's waves he wins only with the ultimate's blow.
    account.Battle->Data = HeldSetUp({aren}, 24680, {{501, 501}, {501, 502}});
    account.Battle->Stages = account.Stages;
    return account;
}

LocalAccount FixtureStatusAccount() {
    LocalAccount account = FixtureBattleAccount();
    // The Jester holds its Mockery from the start, so its status shows before any turn is played.
    account.Battle->Data = HeldSetUp(account.Heroes, 24680, {{507}, {501}});
    return account;
}

void AddLocalAnswersBattle(LocalAnswers& answers) {
    answers.Answer<C2M_RestoreBattle>([](const C2M_RestoreBattle& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_RestoreBattle>();
        if (account.Battle) {
            // The client always asks to drop; the battle this server holds is handed back anyway, the
            // road by which the client reopens a battle from its set-up.
            reply->Result = M2C_RestoreBattle::ResultType::RESTORE_SUCCESS;
            reply->Data = std::make_shared<CreateBattleData>(*account.Battle->Data);
        } else if (request.IsRestore) {
            reply->Result = M2C_RestoreBattle::ResultType::FAIL;
        } else {
            account.UnfinishedBattle = false;
            reply->Result = M2C_RestoreBattle::ResultType::REMOVE_SUCCESS;
        }
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
