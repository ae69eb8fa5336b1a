#include "gamecore/JiugonggeSystem/JiugonggeBase/CharacterJiugonggeManagerBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace GameCore::JiugonggeSystem::JiugonggeBase {
namespace {

std::shared_ptr<QuestRecord> Quest(uint32_t id, int32_t rewarded = 0) {
    auto q = std::make_shared<QuestRecord>();
    q->JiugonggeQuestId = id;
    q->_IsGetReward = rewarded;
    return q;
}

std::shared_ptr<RewardRecord> Reward(uint32_t id) {
    auto r = std::make_shared<RewardRecord>();
    r->JiugonggeRewardId = id;
    return r;
}

TEST(JiugonggeTest, IsGetRewardOnlyForOne) {
    struct Case { int32_t value; bool rewarded; };
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& c : cases) EXPECT_EQ(Quest(1, c.value)->IsGetReward(), c.rewarded) << c.value;
    auto q = Quest(1, 2);
    q->SetGetReward();
    EXPECT_EQ(q->_IsGetReward, 1);
    EXPECT_TRUE(q->IsGetReward());
}

TEST(JiugonggeTest, LoadAndUpdate) {
    CharacterJiugonggeManagerBase board;
    const std::vector<std::shared_ptr<QuestRecord>> quests = {Quest(101), Quest(102), nullptr};
    const std::vector<std::shared_ptr<RewardRecord>> rewards = {Reward(7)};
    board.LoadJiugongge(quests, rewards);
    EXPECT_EQ(board.GetQuest(101), quests[0]);
    EXPECT_EQ(board.GetQuest(999), nullptr);  // a task never done
    EXPECT_EQ(board.GetReward(7), rewards[0]);
    EXPECT_EQ(board.GetReward(8), nullptr);

    auto rewarded = Quest(101, 1);
    board.UpdateQuest(rewarded);  // replaces the record, keeps its place
    const auto all = board.QuestDatas();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], rewarded);
    EXPECT_EQ(board.RewardDatas().size(), 1u);
}

}  // namespace
}  // namespace GameCore::JiugonggeSystem::JiugonggeBase
