// The expedition result: the item area's rows and placement, the banner by success grade, the
// experience bars with their level-ups, and the restart request.
#include "stages/ExploreResult.h"

#include <gtest/gtest.h>

#include "engine/Audio/AudioSource.h"
#include "tests/engine/LiveTree.h"
#include "tests/stages/ExploreScreenFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::Protocols::Structure::AddExpHero;
using GameCore::ExploreSystem::Protocols::C2M_StartExplore;
using GameCore::ExploreSystem::Protocols::M2C_FinishExplore;
using GameCore::QuestSystem::Protocols::Structure::GetItem;

// The layout functions are static and need no panel. Rows are the item count divided by seven,
// rounded up, but at least two: 15 items give 3. Two rows are 185 high and each further row adds
// 66, so 4 rows give 317.
TEST(ExploreResultRules, ItemsKeepAtLeastTwoRowsOfSevenInView) {
    const struct {
        size_t items;
        int rows;
        float height;
    } cases[] = {{0, 2, 185.0f}, {7, 2, 185.0f}, {14, 2, 185.0f}, {15, 3, 251.0f}, {21, 3, 251.0f}, {22, 4, 317.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExploreResult::ItemRows(c.items), c.rows) << c.items;
        EXPECT_FLOAT_EQ(ExploreResult::ItemAreaHeight(c.items), c.height) << c.items;
    }
    // Columns are 95 apart from -285 and rows 91 apart from -4. Index 15 is column 1 of row 2, so
    // x is -285 + 95 = -190 and y is -4 - 182 = -186.
    const struct {
        size_t index;
        float x, y;
    } places[] = {{0, -285.0f, -4.0f}, {6, 285.0f, -4.0f}, {7, -285.0f, -95.0f}, {15, -190.0f, -186.0f}};
    for (const auto& p : places) {
        const Engine::Vector3 at = ExploreResult::ItemPosition(p.index);
        EXPECT_FLOAT_EQ(at.x, p.x) << p.index;
        EXPECT_FLOAT_EQ(at.y, p.y) << p.index;
    }
}

// Supplies the setting rows that the result screen looks up, and builders for the reply and its
// hero entries. The expected numbers in the tests depend on these rows, so changing one here
// changes them.
class ExploreResultTest : public ExploreScreenTest {
protected:
    ExploreResultTest() {
        ExploreRow(7);
        HeroRow(300, GameCore::HeroSystem::RankType::SR);
        // The rows show the hero's picture by its base group.
        const_cast<GameCore::HeroSystem::HeroSetting*>(GData::Settings().Hero->Find(300))->BaseGroupID = 30;
        ItemRow(40, GameCore::ItemSystem::ItemFeature::NormalItem);
        // Every level from 2 to 50 costs 100 experience, which keeps the sums simple and reaches
        // beyond the cap of 40 that the tests expect.
        for (uint32_t level = 2; level <= 50; ++level) ExpRow(level, 100);
    }
    // The old level and experience are given separately from the hero, so a case can start its bar
    // anywhere without changing the hero's own level.
    static std::shared_ptr<AddExpHero> Gain(const HeroPtr& hero, int32_t oldLevel, int64_t oldExp, int64_t add) {
        auto entry = std::make_shared<AddExpHero>();
        entry->Hero = hero;
        entry->OldLevel = oldLevel;
        entry->OldExp = oldExp;
        entry->AddExp = add;
        return entry;
    }
    // The expedition comes from Running, which also puts it into the store, with no time left and
    // for team 1.
    M2C_FinishExplore Reply(M2C_FinishExplore::SuccessType grade, size_t items,
                            std::vector<std::shared_ptr<AddExpHero>> heros = {}) {
        M2C_FinishExplore reply;
        reply.ResultSuccessType = grade;
        reply.FinishExplore = Running(7, TimeSpan::Zero(), {}, 1);
        for (size_t i = 0; i < items; ++i) {
            auto item = std::make_shared<GetItem>();
            item->ItemId = 40;
            // Amounts count up from 1, so an item's label tells which one it is: the entry at
            // index 21 must read "22".
            item->Amount = static_cast<uint32_t>(i + 1);
            reply.GetItems.push_back(item);
        }
        for (auto& h : heros) reply.UpdateHeros.push_back(h);
        return reply;
    }
    ExploreResult& Open(const M2C_FinishExplore& reply) {
        ExploreResult& screen = Panel<ExploreResult>(BuildExploreResult);
        screen.SetData(reply);
        return screen;
    }
    // A lone hero row filled with its entry.
    ExploreHero& Row(const std::shared_ptr<AddExpHero>& entry) {
        // Builds the row directly under the canvas, so the experience count can be tested without
        // the result screen and its item sequence.
        Engine::SceneObject& root = m_Scene.createObject("Row", m_Canvas);
        BuildExploreHero(root);
        root.setActive(true);
        auto& row = *root.getComponent<ExploreHero>();
        row.SetData(entry);
        return row;
    }
};

TEST_F(ExploreResultTest, ItemsAppearOneByOneAndTheAreaFollowsTheNewestRow) {
    ExploreResult& screen = Open(Reply(M2C_FinishExplore::SuccessType::NormalSuccess, 22));
    EXPECT_EQ(LabelAt(screen, "Panel/ExploreName"), "Explore7");
    Engine::SceneObject& area = ObjectAt(screen, "Panel/Background/GetItemPart");
    m_Clock.advance(1.0f);
    // The height is fixed for all 22 items from the start, four rows, even though the items
    // themselves come in one at a time.
    EXPECT_FLOAT_EQ(area.transform().size().y, 317.0f);
    // Waits for an exact count, and the list only grows here, so the calls must use rising
    // numbers. Waiting for 14 after 15 had been placed could not succeed.
    const auto placed = [&](size_t n) { return m_Clock.runUntil([&] { return screen.ResultItems.size() == n; }); };
    ASSERT_TRUE(placed(14));
    EXPECT_FLOAT_EQ(area.transform().localPosition().y, 0.0f);
    ASSERT_TRUE(placed(15));
    // With two rows in view the area moves up one row step of 91 for every row beyond the second:
    // the 15th item brings 91, the 22nd brings 182.
    EXPECT_FLOAT_EQ(area.transform().localPosition().y, 91.0f) << "the third row came";
    ASSERT_TRUE(placed(22));
    EXPECT_FLOAT_EQ(area.transform().localPosition().y, 182.0f);
    // Index 7 is the first item of the second row, so x returns to the left edge while y drops by
    // one step.
    EXPECT_FLOAT_EQ(screen.ResultItems[7]->transform().localPosition().x, -285.0f);
    EXPECT_FLOAT_EQ(screen.ResultItems[7]->transform().localPosition().y, -95.0f);
    EXPECT_EQ(LabelAt(*screen.ResultItems[21], "ItemAmount"), "22");
    m_Clock.advance(1.5f);
    EXPECT_TRUE(ObjectAt(screen, "Panel/ReStartBtn").activeSelf());
    EXPECT_FLOAT_EQ(ObjectAt(screen, "Panel/CloseBtn").transform().localScale().x, 1.0f);
}

TEST_F(ExploreResultTest, TheBannerAndEffectFollowTheGrade) {
    using G = M2C_FinishExplore::SuccessType;
    const struct {
        G grade;
        const char* sprite;
        bool effect;
    } cases[] = {{G::NormalSuccess, "Complete", false},
                 {G::BigSuccess, "BigSuccess", true},
                 {G::SuperSuccess, "SuperSuccess", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        // No items are sent, since the banner and the effect depend only on the grade.
        ExploreResult& screen = Open(Reply(c.grade, 0));
        EXPECT_EQ(At<Engine::Image>(screen, "Panel/SuccessPic").spriteName(), c.sprite);
        EXPECT_EQ(static_cast<bool>(screen.Particle), c.effect);
    }
}

TEST_F(ExploreResultTest, ExperienceFillsTheBarWithLevelUpsShownOnlyWhileCounting) {
    HeroPtr hero = AddHero(300, 3);
    // Worked case: 250 from level 1 pays 100 for level 2 and 100 for level 3, leaving 50 of 100
    // and a half-full bar. At level 40 the gain adds nothing to level or experience, and the bar
    // shows full rather than empty.
    const struct {
        const char* name;
        int32_t oldLevel;
        int64_t oldExp, add;
        int32_t level;
        int64_t exp;
        int shows;
        float bar;
    } cases[] = {
        {"two levels while counting", 1, 0, 250, 3, 50, 2, 0.5f},
        {"one point comes at the end, its level without show", 1, 99, 1, 2, 0, 0, 0.0f},
        {"no gain", 5, 30, 0, 5, 30, 0, 0.3f},
        {"at the cap", 40, 0, 500, 40, 0, 0, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExploreHero& row = Row(Gain(hero, c.oldLevel, c.oldExp, c.add));
        EXPECT_EQ(row.MaxLevel, 40);
        row.PlayExpAnimation();
        // One point is too small to show during the count, so the row must still hold 99 after
        // 0.45 seconds. The point is added when the count ends: 99 + 1 makes level 2 with 0 left,
        // and no level-up show.
        if (c.add == 1) {
            m_Clock.advance(0.45f);
            EXPECT_EQ(row.NowExp, 99) << "nothing during the count";
        }
        m_Clock.advance(1.0f);
        EXPECT_FALSE(row.IsCounting());
        EXPECT_EQ(row.NowLevel, c.level);
        EXPECT_EQ(row.NowExp, c.exp);
        EXPECT_EQ(row.LevelUpShows, c.shows);
        EXPECT_FLOAT_EQ(At<Engine::Image>(row, "ExpBar").fillAmount(), c.bar);
        EXPECT_EQ(LabelAt(row, "HeroLevel"), "Lv" + std::to_string(c.level));
        // The label gives the whole gain from the reply, so it reads "+500" even at the cap, where
        // none of it is used.
        EXPECT_EQ(LabelAt(row, "AddExp"), "+" + std::to_string(c.add));
        // The counting sound has to stop with the count, and must also be silent where nothing was
        // gained.
        EXPECT_FALSE(At<Engine::AudioSource>(row, "AddExpSound").isPlaying());
        // The row is removed and a frame run before the next case, so that the cases do not pile
        // up under the canvas.
        m_Scene.destroy(row.sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(ExploreResultTest, RestartSendsTheSameHeroesToTheSameDestination) {
    HeroPtr a = AddHero(300, 3), b = AddHero(300, 4);
    // The heroes are passed as b, then a, the reverse of their creation, so the checks below show
    // that the request keeps the reply's order and does not sort or follow the store.
    ExploreResult& screen =
        Open(Reply(M2C_FinishExplore::SuccessType::NormalSuccess, 1, {Gain(b, 4, 0, 10), Gain(a, 3, 0, 10)}));
    EXPECT_EQ(screen.ExploreHeros.size(), 2u);
    screen.ReStart();
    const auto sent = m_Client->SentOf<C2M_StartExplore>();
    // Stops the test if the request is missing or doubled, because the lines below index into the
    // list.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->ExploreId, 7u);
    EXPECT_EQ(sent[0]->Team, 1);
    ASSERT_EQ(sent[0]->HeroUIDs.size(), 2u);
    EXPECT_EQ(sent[0]->HeroUIDs[0], b->UniqueId);
    EXPECT_EQ(sent[0]->HeroUIDs[1], a->UniqueId);

    int closed = 0;
    screen.CloseAction = [&] { ++closed; };
    // Closing must report to the owner exactly once, also after a restart has been requested.
    screen.CloseWnd();
    EXPECT_EQ(closed, 1);
}

TEST_F(ExploreResultTest, AMissingDestinationLeavesTheTemplateEmpty) {
    M2C_FinishExplore reply = Reply(M2C_FinishExplore::SuccessType::BigSuccess, 3);
    // Only destination 7 has a setting row, so the lookup for 99 finds nothing and ExploreXml
    // stays null.
    reply.FinishExplore->ExploreId = 99;
    ExploreResult& screen = Open(reply);
    // Lets time pass before checking, so that items arriving late would be noticed too.
    m_Clock.advance(3.0f);
    EXPECT_EQ(screen.ExploreXml, nullptr);
    EXPECT_TRUE(screen.ResultItems.empty());
    // A big success normally brings an effect, so its absence shows that filling the screen ended
    // before the grade was applied.
    EXPECT_FALSE(screen.Particle);
}

}  // namespace
}  // namespace Velmo::Testing
