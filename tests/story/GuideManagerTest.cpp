// The tutorial store: the groups of the guide table and their step succession, which feature
// tutorial comes due (its unlock stage cleared, its bit 2^g not set, in the fixed order 10, 11, 13,
// 14), and the help-window tutorial with its one record request.
#include "story/GuideManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "gamecore/GuideSystem/GuideSetting.h"
#include "stages/StageManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/story/GuideFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using GameCore::GuideSystem::GuideType;
using G = GameCore::GuideSystem::DispersionGroup;
using namespace GameCore::GuideSystem::Protocols;

// Sets bit 2^g for each group: Quest_Shop_Jiugongge is 10 and Hero_Rank_Up is 13, so both together
// give 1024 + 8192 = 9216.
int64_t Bits(std::initializer_list<G> groups) {
    int64_t flag = 0;
    for (G g : groups) flag |= int64_t{1} << static_cast<uint32_t>(g);
    return flag;
}

// Row order is call order, and that is what decides the step order; the groups pick the rows up
// when SetGroup runs afterwards.
void GuideRow(uint32_t id, GuideType type, uint32_t group) {
    auto row = std::make_shared<GameCore::GuideSystem::GuideSetting>();
    row->Id = id;
    row->GuideType = type;
    row->GroupId = group;
    AddRow(GData::Settings().Guide, row);
}

class GuideManagerTest : public testing::Test {
protected:
    GuideManagerTest() {
        GData::Install<GuideManager>();
        GData::Install<StageManager>();
        // Reset comes after both stores are installed and again at the end, so no stage, parameter
        // or progress record passes from one test to the next.
        GData::Reset();
    }
    ~GuideManagerTest() override { GData::Reset(); }
};

TEST_F(GuideManagerTest, AnEmptyGuideTableNeedsNoTutorial) {
    auto& guide = GData::Get<GuideManager>();
    guide.LoadGuideData(std::make_shared<GameCore::GuideSystem::GuideBase::GuideRecord>());
    guide.SetGroup(GData::Settings());
    EXPECT_EQ(guide.FinalMainGroupId(), 0u);
    EXPECT_FALSE(guide.NeedGuide());
    EXPECT_EQ(guide.GetGroupStartID(1), 0u);
}

TEST_F(GuideManagerTest, StepsFollowTheTableOrderAndTheMainGroupsAreLookedUpFirst) {
    // Group 5 has main and dispersion rows; group 100 only dispersion rows; ids out of numeric order.
    GuideRow(9, GuideType::Main, 5);
    // A dispersion row that shares group id 5 with main rows checks that the two kinds are kept
    // apart. Main steps win the lookup, so 70 has no successor even though 71 follows it.
    GuideRow(70, GuideType::Dispersion, 5);
    GuideRow(3, GuideType::Main, 5);
    GuideRow(71, GuideType::Dispersion, 5);
    GuideRow(7, GuideType::Main, 5);
    GuideRow(200, GuideType::Dispersion, 100);
    GuideRow(100, GuideType::Dispersion, 100);
    GuideRow(20, GuideType::Main, 2);
    auto& guide = GData::Get<GuideManager>();
    guide.LoadGuideData(std::make_shared<GameCore::GuideSystem::GuideBase::GuideRecord>());
    guide.SetGroup(GData::Settings());
    // The result is the main group 5, neither the later added main group 2 nor the higher
    // dispersion group 100.
    EXPECT_EQ(guide.FinalMainGroupId(), 5u);
    EXPECT_TRUE(guide.NeedGuide());

    struct Case {
        const char* name;
        uint32_t group, now, next;
    };
    // next is 0 when the step is the last of its group or is not found in it: 7 ends group 5, and
    // 9 is unknown to group 100.
    const Case cases[] = {
        {"main first step after the table's first", 5, 9, 3},
        {"then the table's third", 5, 3, 7},
        {"last step", 5, 7, 0},
        {"a dispersion step of a group that has main steps", 5, 70, 0},
        {"dispersion group", 100, 200, 100},
        {"not in the group", 100, 9, 0},
        {"unknown group", 42, 9, 0},
        {"one-step group", 2, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(guide.GetNextGuideID(c.group, c.now), c.next);
    }
    EXPECT_EQ(guide.GetGroupStartID(5), 9u);
    EXPECT_EQ(guide.GetGroupStartID(100), 200u);
    EXPECT_EQ(guide.GetGroupStartID(42), 0u);
    // A main group left without steps counts as absent for the start step.
    guide.MainGuideGroups[100] = {};
    // The lookup passes over the empty main entry and takes the dispersion list, whose first row
    // is 200.
    EXPECT_EQ(guide.GetGroupStartID(100), 200u);
}

TEST_F(GuideManagerTest, TheOverlayGroupOfAFeatureTutorial) {
    struct Case {
        uint32_t group;
        uint32_t pre, post;
    };
    // A group g from 10 to 14 maps to 100 + 2 * (g - 10) for true and to one more for false: 12
    // gives 104 and 105. The groups tried outside that range give 0 for both.
    const Case cases[] = {{10, 100, 101}, {11, 102, 103}, {12, 104, 105}, {13, 106, 107}, {14, 108, 109},
                          {0, 0, 0},      {4, 0, 0},      {9, 0, 0},      {15, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(GuideManager::GetDispersionGuideGroupId(static_cast<G>(c.group), true), c.pre);
        EXPECT_EQ(GuideManager::GetDispersionGuideGroupId(static_cast<G>(c.group), false), c.post);
    }
}

TEST_F(GuideManagerTest, TheFirstDueFeatureTutorialInTheFixedOrder) {
    struct Case {
        const char* name;
        std::vector<uint32_t> cleared;
        int64_t done;
        G due;
    };
    // Stage 4 is cleared before stage 1 in the second case, yet group 10 is due ahead of 13: the
    // fixed order decides, not the order of clearing. Stage 3 alone gives None because group 12 is
    // not among those asked.
    const Case cases[] = {
        {"nothing unlocked", {}, 0, G::None},
        {"13 and 10 due", {4, 1}, 0, G::Quest_Shop_Jiugongge},
        {"10 done", {4, 1}, Bits({G::Quest_Shop_Jiugongge}), G::Hero_Rank_Up},
        {"only the crystal feature unlocked", {3}, 0, G::None},
        {"11 before 13", {4, 2}, 0, G::Badge_Strengthen},
        {"14 last", {5}, 0, G::Skill_Level_Up},
        {"all done",
         {1, 2, 3, 4, 5},
         Bits({G::Quest_Shop_Jiugongge, G::Badge_Strengthen, G::Hero_Rank_Up, G::Skill_Level_Up}),
         G::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared stages and parameters pile up in the stores, so each case starts from a reset.
        GData::Reset();
        // Groups 10, 11, 12, 13, 14 unlock with stages 1 to 5.
        SetParameters({{ParameterDefine::Open_Quest_Shop_Jiugongge_Stage_Id, 1},
                       {ParameterDefine::Open_Badge_Strengthen_Stage_Id, 2},
                       {ParameterDefine::Open_Crystal_Combine_Stage_Id, 3},
                       {ParameterDefine::Open_Hero_Rank_Up_Stage_Id, 4},
                       {ParameterDefine::Open_Skill_Level_Up_Stage_Id, 5}});
        for (uint32_t stage : c.cleared) GData::Get<StageManager>().UpdateStage(StageRecords({{stage, 1}}));
        auto record = std::make_shared<GameCore::GuideSystem::GuideBase::GuideRecord>();
        record->DispersionFlag = c.done;
        GData::Get<GuideManager>().LoadGuideData(record);
        EXPECT_EQ(GData::Get<GuideManager>().GetNeedDispersionGuide(), c.due);
    }
}

TEST_F(GuideManagerTest, GroupsWithoutAnUnlockStageAreNeverDueEvenWhenEverythingIsOpen) {
    // No parameter rows: every feature counts as open.
    for (G group : {G::Battle, G::Shop, G::FastPass, G::Crystal_Combine, static_cast<G>(15)}) {
        SCOPED_TRACE(static_cast<int>(group));
        // With no parameter rows the stage condition is no bar, so a false here comes from the
        // group not being one of the four that can come due.
        EXPECT_FALSE(GData::Get<GuideManager>().NeedDispersionGuide(group));
    }
    // Before the progress record arrives nothing counts as done.
    EXPECT_EQ(GData::Get<GuideManager>().GetNeedDispersionGuide(), G::Quest_Shop_Jiugongge);
}

// The help-window tutorial, in a logged-in scene.
class DispersionGuideTest : public GuideFixture {
protected:
    // The return value is the number of record requests sent since the test began, not by this
    // call alone. Ten frames let the mask and the request get going before the count is read.
    size_t Run(G group) {
        Guide().RunDispersionGuide(group, [this] { ++m_Closed; });
        m_Clock.frames(10);
        return Sent<C2M_SetDispersionGuide>().size();
    }
    int m_Closed = 0;
};

TEST_F(DispersionGuideTest, WhatOnlyRunsTheCloseAction) {
    struct Case {
        const char* name;
        bool overlay, locked;
        int64_t done;
        G group;
    };
    const Case cases[] = {
        {"the tutorial overlay is up", true, false, 0, G::Shop},
        {"a record request is in flight", false, true, 0, G::Shop},
        {"the group's bit 2^5 is set", false, false, Bits({G::Shop}), G::Shop},
        {"the group's bit 2^4 is set", false, false, Bits({G::Guild}), G::Guild},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Closed = 0;
        Guide().UpdateGuideData(Record(3, c.done));
        Guide().SendDispersionGuideLock = c.locked;
        if (c.overlay) OverlayUp();
        EXPECT_EQ(Run(c.group), 0u);
        EXPECT_EQ(m_Closed, 1);
        EXPECT_FALSE(HelpWnd::Instance);
        EXPECT_FALSE(MaskUp());
        // The lock is left as found: a request already in flight still owns it, and this path must
        // not free it.
        EXPECT_EQ(Guide().SendDispersionGuideLock, c.locked);
        GuideWnd::Instance = nullptr;
    }
}

TEST_F(DispersionGuideTest, AFeatureNotDoneShowsItsHelpAndRecordsItBehindTheMask) {
    // Another group's bit does not count.
    Guide().UpdateGuideData(Record(3, Bits({G::Guild})));
    // Guild's bit 2^4 is 16 while Shop's is 2^5 = 32, so a check for a nonzero flag alone would
    // wrongly count Shop as done.
    ASSERT_EQ(Run(G::Shop), 1u);
    EXPECT_EQ(Sent<C2M_SetDispersionGuide>()[0]->GroupId, G::Shop);
    EXPECT_TRUE(Guide().SendDispersionGuideLock);
    EXPECT_TRUE(MaskUp());
    ASSERT_TRUE(HelpWnd::Instance);
    EXPECT_EQ(HelpWnd::Instance->DispersionGroup, G::Shop);
    EXPECT_EQ(m_Closed, 0);

    // A second ask while the first is in flight sends nothing.
    EXPECT_EQ(Run(G::Explore), 1u);
    // The refused ask runs its close action at once; the first ask's action is still waiting on
    // the help window.
    EXPECT_EQ(m_Closed, 1);

    // The help window runs the close action when the player closes it.
    HelpWnd::Instance->CloseWnd();
    EXPECT_EQ(m_Closed, 2);
}

TEST_F(DispersionGuideTest, NoReplyInTimeLiftsTheMaskAndTheLockWithoutAResend) {
    ASSERT_EQ(Run(G::Explore), 1u);
    // One second past the limit, so the reply counts as late; the frames after it give the mask
    // time to go.
    m_Clock.advance(Kit::ReplyTimeoutSecs + 1.0f);
    m_Clock.frames(10);
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(Guide().SendDispersionGuideLock);
    EXPECT_EQ(Sent<C2M_SetDispersionGuide>().size(), 1u);
    // The bit is set from a reply, not on sending, so the feature stays due for another try.
    EXPECT_FALSE(Guide().GuideData()->CheckDispersion(G::Explore));
}

}  // namespace
}  // namespace Velmo::Testing
