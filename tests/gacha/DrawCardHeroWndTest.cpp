// The hero preview popup: the skill list's order by kind and the wrapping hero index.
#include "gacha/DrawCardHeroWnd.h"

#include <gtest/gtest.h>

#include "app/GData.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/BattleSystem/SkillSetting.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::SkillSetting;
using GameCore::BattleSystem::SkillTypeEnum;

class DrawCardHeroWndTest : public testing::Test {
protected:
    ~DrawCardHeroWndTest() override { SkillSetting::StaticDataClear(); }
    // A group's rows for levels 1 to `levels`, all of one kind; row ids group * 10 + level.
    void Group(uint32_t group, SkillTypeEnum kind, int32_t levels = 1) {
        for (int32_t level = 1; level <= levels; ++level) {
            auto row = std::make_shared<SkillSetting>();
            row->Id = group * 10 + static_cast<uint32_t>(level);
            row->GroupId = group;
            row->Level = level;
            row->SkillType = kind;
            row->OnLoadFinished();
            m_Rows.push_back(row);
        }
    }
    std::vector<std::shared_ptr<SkillSetting>> m_Rows;
};

TEST_F(DrawCardHeroWndTest, SkillsByKindThenGroup) {
    Group(10, SkillTypeEnum::BUFF);
    Group(20, SkillTypeEnum::NORMAL);
    Group(30, SkillTypeEnum::INITIATIVE);
    Group(40, SkillTypeEnum::UPANISHADS);
    Group(50, SkillTypeEnum::TRIGGET);
    Group(60, SkillTypeEnum::LINK);
    Group(5, SkillTypeEnum::INITIATIVE);
    // Normal and ultimate, then active, then buff and trigger, then other kinds and groups
    // without rows (70), each by group id.
    EXPECT_EQ(DrawCardHeroWnd::SortSkillGroups({70, 60, 50, 40, 30, 20, 10, 5}),
              (std::vector<uint32_t>{20, 40, 5, 30, 10, 50, 60, 70}));
    // A buff group and a normal one: the normal comes first.
    EXPECT_EQ(DrawCardHeroWnd::SortSkillGroups({10, 20}), (std::vector<uint32_t>{20, 10}));
}

TEST_F(DrawCardHeroWndTest, IndexWrapsAtBothEnds) {
    GData::Reset();
    Engine::Scene scene;
    auto& wnd = scene.createObject("DrawCardHeroWnd").addComponent<DrawCardHeroWnd>();
    wnd.HeroXmls = {nullptr, nullptr, nullptr};
    const struct { int32_t From, Add, To; } cases[] = {{2, 1, 0}, {0, -1, 2}, {1, 1, 2}, {1, -1, 0}};
    for (const auto& c : cases) {
        wnd.SetIndex(c.From);
        wnd.SetIndex(wnd.Index() + c.Add);
        EXPECT_EQ(wnd.Index(), c.To) << c.From << " " << c.Add;
    }
}

}  // namespace
}  // namespace Velmo::Testing
