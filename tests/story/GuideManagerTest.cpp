// Which feature tutorial comes due: a group is due when its feature's unlock stage is cleared and
// its bit is not set yet, tested in the fixed order 10, 11, 13, 14.
#include "story/GuideManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "stages/StageManager.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using G = GameCore::GuideSystem::DispersionGroup;

class GuideManagerTest : public testing::Test {
protected:
    GuideManagerTest() {
        GData::Install<GuideManager>();
        GData::Install<StageManager>();
        GData::Reset();
    }
    ~GuideManagerTest() override { GData::Reset(); }

    static int64_t Bits(std::initializer_list<G> groups) {
        int64_t flag = 0;
        for (G g : groups) flag |= int64_t{1} << static_cast<uint32_t>(g);
        return flag;
    }
};

TEST_F(GuideManagerTest, TheFirstDueFeatureTutorialInTheFixedOrder) {
    struct Case {
        const char* name;
        std::vector<uint32_t> cleared;
        int64_t done;
        G due;
    };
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
        EXPECT_FALSE(GData::Get<GuideManager>().NeedDispersionGuide(group));
    }
    // Before the progress record arrives nothing counts as done.
    EXPECT_EQ(GData::Get<GuideManager>().GetNeedDispersionGuide(), G::Quest_Shop_Jiugongge);
}

}  // namespace
}  // namespace Velmo::Testing
