// The golden battles: a fixed list of set-ups over the battle fixture data (seeds, stages and
// guild raids, teams, equipment, the player's script), the battle driver's play of each, and the
// corpus files under tests/data/battles that keep what the server receives (the battle-end request
// with the set-up and every order), the replay rule it was checked with, the result and the final
// field.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gamecore/battle/Model/BattleModel.h"
#include "tests/support/BattleDriver.h"

namespace GameCore::BattleSystem::Testing {

struct CorpusHero {
    uint32_t HeroId = 0;
    int32_t Level = 1;
    int32_t SkillLevel = 1;
    bool StyleB = false;
    std::vector<uint32_t> Badges;
    std::vector<uint32_t> Crystals;
};

struct BattleScenario {
    std::string Name;
    int32_t Seed = 0;
    uint32_t AppSeed = 0;
    Protocols::Structure::BattleKind Kind = Protocols::Structure::BattleKind::NORMAL;
    // The stage id, or the raid group.
    uint32_t Stage = 0;
    int32_t CrusadeWeek = 0;
    int64_t RecordDamage = 0;
    std::vector<CorpusHero> Heros;
    std::vector<std::vector<uint32_t>> Waves;
    // Stages the player has cleared before.
    std::vector<uint32_t> Cleared;
    BattleScript Script;
};

// What one corpus file holds.
struct CorpusBattle {
    std::string Name;
    Model::UsedTriggerReplay Rule = Model::UsedTriggerReplay::TakeOff;
    std::vector<uint32_t> Cleared;
    Model::CreateBattleDataPtr Data;
    std::vector<Model::BattleOrderPtr> Orders;
    std::string OrdersText;
    std::string ResultText;
    std::string FieldText;
};

std::vector<BattleScenario> CorpusScenarios();
Model::CreateBattleDataPtr MakeCreateBattleData(const BattleScenario& scenario);
std::vector<Model::StageDataPtr> MakeStages(std::span<const uint32_t> cleared);

// Plays the scenario with the driver and records it with the default replay rule.
CorpusBattle PlayScenario(const GameSettingContext& context, const BattleScenario& scenario);

std::string DescribeOrders(std::span<const Model::BattleOrderPtr> orders);
std::string DescribeResult(const Structure::BattleEndReslutData& result);
// Waves, rounds, the ruling, stolen money, drops, the queue and every unit's HP and gauge.
std::string DescribeField(const Model::BattleModel& model);

std::filesystem::path CorpusDir();
std::string WriteCorpusText(const CorpusBattle& battle);
// Throws std::runtime_error naming the file and what is wrong with it.
CorpusBattle ReadCorpusFile(const std::filesystem::path& path);
std::vector<std::filesystem::path> CorpusFiles();

}  // namespace GameCore::BattleSystem::Testing
