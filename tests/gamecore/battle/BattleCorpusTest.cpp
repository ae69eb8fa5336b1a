// The golden battles: the server's check replays each recorded battle to its recorded result and
// final field, and the battle driver plays each set-up again to the very same orders. Set
// VELMO_WRITE_BATTLE_CORPUS=1 to write the files anew after a deliberate rule change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/support/BattleCorpus.h"

namespace GameCore::BattleSystem::Testing {
namespace {

using Model::BattleModel;
using Model::UsedTriggerReplay;

bool Writing() {
    const char* value = std::getenv("VELMO_WRITE_BATTLE_CORPUS");
    return value && std::string(value) == "1";
}

std::filesystem::path FileOf(const BattleScenario& scenario) { return CorpusDir() / (scenario.Name + ".battle"); }

// The field and result of replaying a corpus battle under a rule.
std::pair<std::string, std::string> Replay(const GameSettingContext& context, const CorpusBattle& battle,
                                           UsedTriggerReplay rule) {
    BattleModel model(context, battle.Data, MakeStages(battle.Cleared));
    model.ReplayUsedTrigger = rule;
    model.VerifyOrder(battle.Orders);
    const std::string field = DescribeField(model);
    return {field, DescribeResult(model.GetBattleEndReslutData())};
}

TEST(BattleCorpusTest, DriverPlaysEverySetUpToItsRecordedOrders) {
    auto context = Model::Testing::LoadContext();
    const std::vector<BattleScenario> scenarios = CorpusScenarios();
    ASSERT_GE(scenarios.size(), 50u);
    if (Writing()) std::filesystem::create_directories(CorpusDir());
    for (const BattleScenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.Name);
        const CorpusBattle played = PlayScenario(*context, scenario);
        const std::string text = WriteCorpusText(played);
        if (Writing()) {
            std::ofstream(FileOf(scenario), std::ios::binary) << text;
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(FileOf(scenario))) << "run with VELMO_WRITE_BATTLE_CORPUS=1 to make it";
        std::ifstream in(FileOf(scenario), std::ios::binary);
        const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const CorpusBattle recorded = ReadCorpusFile(FileOf(scenario));
        EXPECT_EQ(played.OrdersText, recorded.OrdersText);
        EXPECT_EQ(played.ResultText, recorded.ResultText);
        EXPECT_EQ(played.FieldText, recorded.FieldText);
        EXPECT_EQ(text, stored) << "the request's bytes";
    }
}

TEST(BattleCorpusTest, EveryRecordedBattleReplaysToItsResultAndField) {
    auto context = Model::Testing::LoadContext();
    const std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_GE(files.size(), 50u);
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const CorpusBattle battle = ReadCorpusFile(file);
        const auto [field, result] = Replay(*context, battle, battle.Rule);
        EXPECT_EQ(field, battle.FieldText);
        EXPECT_EQ(result, battle.ResultText);
        EXPECT_EQ(DescribeResult(BattleModel::VerifyBattle(*context, battle.Data, MakeStages(battle.Cleared),
                                                           battle.Orders, battle.Rule)),
                  battle.ResultText);

        // The same battle with its last skill use left out no longer passes.
        CorpusBattle tampered = battle;
        for (auto it = tampered.Orders.rbegin(); it != tampered.Orders.rend(); ++it) {
            if ((*it)->Order == Protocols::Structure::BattleOrder::OrderType::USE_SKILL) {
                tampered.Orders.erase(std::next(it).base());
                break;
            }
        }
        EXPECT_NE(Replay(*context, tampered, battle.Rule).first, battle.FieldText);
    }
}

// The corpus covers what the check must get right.
TEST(BattleCorpusTest, CorpusCoversTheRulesThatDecideBattles) {
    auto context = Model::Testing::LoadContext();
    std::set<std::string> seen;
    for (const std::filesystem::path& file : CorpusFiles()) {
        const CorpusBattle battle = ReadCorpusFile(file);
        seen.insert(battle.ResultText.substr(0, battle.ResultText.find(' ')));
        if (battle.Data->Kind == Protocols::Structure::BattleKind::GUILD_CRUSADE) seen.insert("raid");
        if (battle.OrdersText.find("CS:") != std::string::npos) seen.insert("style change");
        if (battle.OrdersText.find("CH:") != std::string::npos) seen.insert("hero change");
        if (battle.OrdersText.find(".101801>") != std::string::npos) seen.insert("hero death skill");
        if (battle.OrdersText.find(".500501>") != std::string::npos) seen.insert("monster death skill");
    }
    for (const char* what :
         {"WIN", "LOSE", "raid", "style change", "hero change", "hero death skill", "monster death skill"})
        EXPECT_TRUE(seen.count(what)) << what;

    int32_t exemptions = 0;
    int32_t fillIns = 0;
    for (const BattleScenario& scenario : CorpusScenarios()) {
        BattleDriver driver(*context, MakeCreateBattleData(scenario), MakeStages(scenario.Cleared), scenario.AppSeed,
                            scenario.Script);
        driver.Play();
        exemptions += driver.DeathExemptions();
        fillIns += driver.FillIns();
        EXPECT_EQ(driver.StalledFrames(), 0) << scenario.Name << ": the bar went on as the window's would";
        EXPECT_GE(driver.Model().Round, 1);
        EXPECT_LE(driver.Model().Round, scenario.Script.RoundLimit) << scenario.Name << " is decided";
    }
    EXPECT_GT(exemptions, 0);
    EXPECT_GT(fillIns, 0);
}

// A replay that leaves used triggers queued keeps a unit whose own death skill was used on the
// field, so some honest battles then fail their check; taking the used trigger off agrees with
// the battle window on every battle.
TEST(BattleCorpusTest, OnlyTakingUsedTriggersOffAgreesWithTheWindow) {
    auto context = Model::Testing::LoadContext();
    int32_t differ = 0;
    for (const std::filesystem::path& file : CorpusFiles()) {
        const CorpusBattle battle = ReadCorpusFile(file);
        ASSERT_EQ(battle.Rule, UsedTriggerReplay::TakeOff) << file.filename();
        if (Replay(*context, battle, UsedTriggerReplay::KeepQueue).first != battle.FieldText) ++differ;
    }
    EXPECT_GT(differ, 0);
}

}  // namespace
}  // namespace GameCore::BattleSystem::Testing
