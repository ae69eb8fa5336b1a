// Invitation rewards: the figures the reward conditions are judged on (invitees past the stage,
// their highest level), the rewards taken, and the reward table.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamecore/FriendSystem/FriendBase/CharacterInviteRewardManagerBase.h"
#include "gamecore/FriendSystem/InviteRewardSetting.h"
#include "gamecore/GameSettingContext.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore::FriendSystem {
namespace {

using FriendBase::CharacterInviteRewardManagerBase;
using Protocols::Structure::InviteeData;
using Protocols::Structure::InviteRewardData;

// A made-up invitee. The level matters to the manager's figures only when the stage has been
// passed.
std::shared_ptr<InviteeData> Invitee(int32_t level, bool passed) {
    auto i = std::make_shared<InviteeData>();
    i->Level = level;
    i->HavePassStage = passed;
    return i;
}

// The reward window's judgement of a row, from the model's figures.
bool Met(const InviteRewardSetting& row, const CharacterInviteRewardManagerBase& m, bool invited, int32_t level) {
    // Two conditions are judged on the inviter's figures held by the manager, two on the player's
    // own state passed as arguments. Parameter is cast to a signed type so that a negative level
    // is not turned into a huge unsigned number by the comparison.
    switch (row.Condition) {
    case RewardCondition::None: return true;
    case RewardCondition::InvitePeopleAmount: return m.InvitePeopleAmount() >= static_cast<int64_t>(row.Parameter);
    case RewardCondition::Invitee: return invited;
    case RewardCondition::InviteLevel: return m.InviteeMaxLevel() >= static_cast<int64_t>(row.Parameter);
    case RewardCondition::InviteeLevel: return invited && level >= static_cast<int64_t>(row.Parameter);
    }
    // Reached when the row holds a condition outside the cases above: such a reward counts as not
    // met.
    return false;
}

class InviteRewardTest : public ::testing::Test {
protected:
    void SetUp() override { Testing::LoadGameData(m_Context); }
    // Loading also fills indexes that belong to the process, not to m_Context, so destroying the
    // context would leave them behind for the next test.
    void TearDown() override { Testing::ClearProcessWideIndexes(); }
    GameSettingContext m_Context{GameSettingContext::ClientOptions()};
};

TEST_F(InviteRewardTest, FiguresCountOnlyInviteesPastTheStage) {
    CharacterInviteRewardManagerBase m(m_Context);
    EXPECT_EQ(m.InvitePeopleAmount(), 0);
    // The highest level starts at 1, not 0, when no invitee counts. An InviteLevel reward with
    // Parameter 1 would therefore be met with no invitees at all.
    EXPECT_EQ(m.InviteeMaxLevel(), 1);

    const std::shared_ptr<InviteeData> notYet[] = {Invitee(40, false), Invitee(12, false)};
    m.LoadInviteeData(notYet);
    EXPECT_EQ(m.InvitePeopleAmount(), 0);
    EXPECT_EQ(m.InviteeMaxLevel(), 1);

    // Of the five entries the null and the level-40 invitee who has not passed are left out. 25,
    // 31 and 8 remain, so the amount is 3 and the highest level 31, wherever they stand in the
    // list.
    const std::shared_ptr<InviteeData> some[] = {Invitee(40, false), Invitee(25, true), Invitee(31, true), nullptr,
                                                 Invitee(8, true)};
    m.LoadInviteeData(some);  // replaces the list
    EXPECT_EQ(m.InvitePeopleAmount(), 3);
    EXPECT_EQ(m.InviteeMaxLevel(), 31);
}

TEST_F(InviteRewardTest, RewardConditions) {
    ASSERT_EQ(m_Context.InviteReward->Count(), 5);  // id 0 is dropped
    CharacterInviteRewardManagerBase m(m_Context);
    // Two have passed, at levels 29 and 10, so the figures are amount 2 and highest level 29.
    const std::shared_ptr<InviteeData> invitees[] = {Invitee(29, true), Invitee(35, false), Invitee(10, true)};
    m.LoadInviteeData(invitees);
    struct Case {
        uint32_t id;
        bool invited;
        int32_t level;
        bool met;
    };
    const Case cases[] = {
        {1, false, 1, true},    // None
        {2, false, 1, false},   // 2 invitees past the stage, 3 needed
        {3, false, 50, false},  // Invitee, not invited
        {3, true, 1, true},
        {4, false, 1, false},  // highest level past the stage is 29, the level-35 invitee has not passed
        {5, true, 19, false},  // InviteeLevel 20
        {5, true, 20, true},
        {5, false, 60, false},
    };
    for (const auto& c : cases) {
        const auto* row = m_Context.InviteReward->Find(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Met(*row, m, c.invited, c.level), c.met) << "reward " << c.id << " level " << c.level;
    }
    // The same invitees, but the level-35 one has now passed: the amount rises to 3 and the
    // highest level to 35. Both rewards refused above are now met, though the player is neither
    // invited nor above level 1. Reward 4 thus asks for a level from 30 to 35.
    const std::shared_ptr<InviteeData> more[] = {Invitee(29, true), Invitee(35, true), Invitee(10, true)};
    m.LoadInviteeData(more);
    EXPECT_TRUE(Met(*m_Context.InviteReward->Find(2), m, false, 1));
    EXPECT_TRUE(Met(*m_Context.InviteReward->Find(4), m, false, 1));
}

TEST_F(InviteRewardTest, RewardsTaken) {
    CharacterInviteRewardManagerBase m(m_Context);
    auto taken = std::make_shared<InviteRewardData>();
    taken->InviteRewardId = 2;
    const std::shared_ptr<InviteRewardData> load[] = {taken, nullptr};
    m.LoadInviteReward(load);
    EXPECT_TRUE(m.HaveGetReward(2));
    EXPECT_FALSE(m.HaveGetReward(3));
    // The same reward id in a new object: the update must replace the stored record, which the
    // size and the pointer comparison below confirm. A second entry would list the reward twice.
    auto again = std::make_shared<InviteRewardData>(*taken);
    m.UpdateInviteReward(again);
    EXPECT_EQ(m.Datas().size(), 1u);
    EXPECT_EQ(*m.Datas().begin(), again);
}

}  // namespace
}  // namespace GameCore::FriendSystem
