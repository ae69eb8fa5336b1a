// The guild-raid, nine-grid, tutorial and login-gift tables load from the fixture game data like every table:
// load checks drop rows, and the raid groups' index lives until the context is cleared.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore {
namespace {

// One loaded context serves all the checks. Clear has to come last, because it empties the indexes
// that the group checks read.
TEST(RulesThreeTablesTest, LoadFromXml) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    Testing::LoadGameData(context);

    EXPECT_EQ(context.CrusadeStage->Count(), 4);                                    // the row with id 0 is dropped ...
    // Reading a group can therefore yield a row that Find on the table does not know. The quest
    // indexes differ: a dropped quest row does not reach them.
    EXPECT_EQ(Guilds::CrusadeStageSetting::CrusadeStageGroups().at(1).size(), 4u);  // ... but joins its group
    const auto* week2 = context.CrusadeStage->Find(2);
    ASSERT_NE(week2, nullptr);
    // Both expected numbers are exact in binary floating point, so plain equality is enough here.
    EXPECT_EQ(week2->ChangeValue, 0.125f);
    EXPECT_EQ(week2->BossSD_X, -120.5f);
    // The arguments are the group and then the week. The week must match exactly: asking for 8
    // does not fall back to an earlier or later week.
    EXPECT_EQ(Guilds::CrusadeStageSetting::GetCrusadeStage(1, 2)->StageId, 90002u);
    EXPECT_EQ(Guilds::CrusadeStageSetting::GetCrusadeStage(1, 8), nullptr);  // week 9 is the last: a gap
    EXPECT_EQ(Guilds::CrusadeStageSetting::GetCrusadeStage(2, 1)->GetChangeMoney(0.5f), 0u);  // no change value

    const auto* reward = context.CrusadeReward->Find(2);
    ASSERT_NE(reward, nullptr);
    // The result always has five slots, and unused ones hold 0, so a caller has to pass over zeros
    // and cannot rely on the size.
    EXPECT_EQ(reward->ItemIds(), (std::array<uint32_t, 5>{1001, 2001, 0, 0, 0}));

    const auto* step = context.Guide->Find(2);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->ArrowType, GuideSystem::ArrowType::DownArrow);
    EXPECT_TRUE(step->IsSltClick());
    EXPECT_TRUE(step->IsSltMask());
    EXPECT_EQ(step->CallFunction, "SaveStep");
    const auto* dispersion = context.Guide->Find(101);
    ASSERT_NE(dispersion, nullptr);
    EXPECT_EQ(dispersion->GuideType, GuideSystem::GuideType::Dispersion);
    EXPECT_FALSE(dispersion->IsSltClick());

    // This table is keyed by group, and Find returns the group's list of rows. Reading it in
    // sequence must give days 1, 2, 3; the title check on element 0 relies on that order.
    std::vector<uint32_t> days;
    const auto* group = context.LoginGift->Find(1);
    ASSERT_NE(group, nullptr);
    for (const auto& row : *group) days.push_back(static_cast<uint32_t>(row->GetOrder));
    EXPECT_EQ(days, (std::vector<uint32_t>{1, 2, 3}));
    ASSERT_NE(context.LoginGift->Find(2), nullptr);
    EXPECT_EQ(context.LoginGift->Find(2)->size(), 1u);  // the id-0 row is dropped
    EXPECT_EQ((*group)[0]->Title, "七日登入禮");

    // The table keeps three rows while group 1 lists four, so here too the index holds a row that
    // the table does not.
    EXPECT_EQ(context.JiugonggeQuest->Count(), 3);
    EXPECT_EQ(JiugonggeSystem::JiugonggeQuestSetting::JiugonggeQuestGroups().at(1).size(), 4u);
    const auto* task = context.JiugonggeQuest->Find(2);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->QuestType, JiugonggeSystem::JiugonggeType::FINISH_DAILY_QUEST);
    EXPECT_EQ(task->StartTime, Velmo::DateTime(2020, 1, 1, 0, 0, 0));
    EXPECT_EQ(task->EndTime(), Velmo::DateTime(2020, 2, 1, 0, 0, 0));
    EXPECT_EQ(context.JiugonggeQuest->Find(3)->StartTime, Velmo::DateTime(2020, 1, 15, 12, 0, 0));
    // Zero ticks is the lowest DateTime there is, so no clock reading comes before this row's
    // start.
    EXPECT_EQ(context.JiugonggeQuest->Find(1)->StartTime.Ticks(), 0);
    EXPECT_EQ(context.JiugonggeReward->Find(2)->FinishAmount, 9);
    EXPECT_EQ(JiugonggeSystem::JiugonggeRewardSetting::JiugonggeRewardGroups().at(1).size(), 2u);

    // The row pointers taken above point into the tables, so they are not used after this call.
    context.Clear();
    EXPECT_TRUE(JiugonggeSystem::JiugonggeQuestSetting::JiugonggeQuestGroups().empty());
    EXPECT_TRUE(JiugonggeSystem::JiugonggeRewardSetting::JiugonggeRewardGroups().empty());
    EXPECT_TRUE(Guilds::CrusadeStageSetting::CrusadeStageGroups().empty());
    EXPECT_TRUE(Guilds::CrusadeRewardSetting::CrusadeRewardGroups().empty());
}

// The indexes are static and outlive the tables, so a second load into the same context gives the
// same counts only if Clear has emptied them: 4, 3 and 4 rows, not 8, 6 and 8.
TEST(RulesThreeTablesTest, ReloadDoesNotDoubleTheRaidGroups) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    Testing::LoadGameData(context);
    context.Clear();
    Testing::LoadGameData(context);
    EXPECT_EQ(Guilds::CrusadeStageSetting::CrusadeStageGroups().at(1).size(), 4u);
    EXPECT_EQ(Guilds::CrusadeRewardSetting::CrusadeRewardGroups().at(1).size(), 3u);
    EXPECT_EQ(JiugonggeSystem::JiugonggeQuestSetting::JiugonggeQuestGroups().at(1).size(), 4u);
}

}  // namespace
}  // namespace GameCore
