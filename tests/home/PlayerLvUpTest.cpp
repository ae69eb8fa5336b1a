// The player level-up popup: the five lines' values from the level table and the AP store (each
// level gained filled the AP by its own limit; a level without a row reads 0), the two seconds in
// which nothing skips or closes, the skip that shows every line at its end at once, and the close
// that hands back to the opener once.
#include "home/PlayerLvUp.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "app/Screens/WindowCreators.h"
#include "engine/Input/Hand.h"
#include "engine/UI/Canvas.h"
#include "home/HomeWindows.h"
#include "tests/engine/LiveTree.h"
#include "tests/stages/FatigueFixture.h"

namespace Velmo::Testing {
namespace {

class PlayerLvUpTest : public FatigueFixture {
protected:
    PlayerLvUpTest() {
        GData::Settings().Exp = nullptr;
        // level, AP limit, friends, cost; level 8 has no row.
        for (auto [level, ap, friends, cost] :
             {std::array<int32_t, 4>{9, 40, 20, 30}, {10, 41, 21, 30}, {11, 42, 21, 30}, {12, 42, 21, 32}}) {
            auto row = std::make_shared<GameCore::ExpSetting>();
            row->Level = static_cast<uint32_t>(level);
            row->AP = ap;
            row->FriendAmount = friends;
            row->PartyCostLimit = cost;
            AddRow(GData::Settings().Exp, row);
        }
        // Full, with 53 above the limit: 95 at a limit of 42, 93 at 40.
        Load(Record(TimeSpan::FromSeconds(0), 53));
        HomeWindows::Register();
    }
    ~PlayerLvUpTest() override { WindowCreators::Clear(); }

    PlayerLvUp& Open(int32_t oldLevel, int32_t nowLevel) {
        WindowCreators::PlayerLvUp(*GData::MainCanvas, oldLevel, nowLevel, [this] { ++m_Closed; });
        m_Clock.frames(1);
        auto* popup = GData::MainCanvas->getComponentInChildren<PlayerLvUp>();
        if (!popup) throw std::runtime_error("no popup");
        return *popup;
    }
    static float Alpha(const PlayerLvUp& popup, const std::string& path) {
        return At<Engine::CanvasGroup>(popup, "Panel/" + path).alpha();
    }
    static bool Shown(const PlayerLvUp& popup, const std::string& path) {
        return ObjectAt(popup, path).activeInHierarchy();
    }

    int m_Closed = 0;
    Engine::Hand m_Hand{m_Scene, [this] { m_Clock.frames(1); }};
};

TEST_F(PlayerLvUpTest, TheLinesShowWhatTheRiseBrought) {
    struct Case {
        const char* name;
        int32_t oldLevel, nowLevel;
        // before and after of level, AP, AP limit, friend limit, cost limit
        std::array<std::pair<const char*, const char*>, 5> lines;
    };
    const Case cases[] = {
        {"two levels: the AP before is less both limits",
         9,
         11,
         {{{"Lv9", "Lv11"}, {"12", "95"}, {"40", "42"}, {"20", "21"}, {"30", ""}}}},
        {"equal AP limits show no after value",
         11,
         12,
         {{{"Lv11", "Lv12"}, {"53", "95"}, {"42", ""}, {"21", ""}, {"30", "32"}}}},
        {"a level without a row reads 0", 8, 9, {{{"Lv8", "Lv9"}, {"53", "93"}, {"20", "40"}, {"0", "20"}, {"0", "30"}}}},
    };
    const char* const paths[] = {"Level", "NowAP", "LimitAP", "LimitFriend", "LimitCost"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerLvUp& popup = Open(c.oldLevel, c.nowLevel);
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(paths[i]);
            const std::string line = std::string("Panel/") + paths[i];
            EXPECT_EQ(LabelAt(popup, line + "/Before"), c.lines[i].first);
            EXPECT_EQ(LabelAt(popup, line + "/After"), c.lines[i].second);
        }
        Engine::destroy(&popup.sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(PlayerLvUpTest, NothingSkipsOrClosesInTheFirstTwoSecondsThenASkipShowsEveryLineAndEnablesClosing) {
    PlayerLvUp& popup = Open(9, 11);
    EXPECT_EQ(Alpha(popup, "Level/Title"), 0.0f) << "every part starts hidden";
    m_Clock.advance(1.8f);
    EXPECT_FALSE(Shown(popup, "SkipMask"));
    EXPECT_FALSE(Shown(popup, "CloseMask"));
    m_Hand.back();
    m_Hand.back();
    popup.ClickCloseBtn();
    EXPECT_EQ(m_Closed, 0);
    m_Clock.advance(0.3f);
    ASSERT_TRUE(Shown(popup, "SkipMask"));
    EXPECT_FALSE(popup.IsEnd);

    popup.ClickSkipBtn();
    EXPECT_TRUE(popup.IsEnd);
    EXPECT_FALSE(Shown(popup, "SkipMask"));
    EXPECT_TRUE(Shown(popup, "CloseMask"));
    EXPECT_TRUE(Shown(popup, "Panel/CloseText"));
    for (const char* part : {"LimitAP/Title", "LimitAP/Before", "LimitAP/Arrow", "LimitAP/After", "LimitCost/Before"})
        EXPECT_EQ(Alpha(popup, part), 1.0f) << part;
    // The cost did not grow: its arrow and after value never appear, not even after the reveal's
    // time has gone by.
    m_Clock.advance(5.0f);
    EXPECT_EQ(Alpha(popup, "LimitCost/Arrow"), 0.0f);
    EXPECT_EQ(Alpha(popup, "LimitCost/After"), 0.0f);

    const size_t entries = GData::gameMainObject->Escape->ActionStack.size();
    m_Hand.back();
    EXPECT_EQ(m_Closed, 1);
    m_Clock.frames(1);
    EXPECT_EQ(GData::MainCanvas->getComponentInChildren<PlayerLvUp>(), nullptr);
    EXPECT_EQ(GData::gameMainObject->Escape->ActionStack.size(), entries - 1);
}

TEST_F(PlayerLvUpTest, TheRevealEndsByItselfAndATouchThenClosesOnce) {
    PlayerLvUp& popup = Open(10, 11);
    m_Clock.advance(8.0f);
    ASSERT_TRUE(popup.IsEnd);
    EXPECT_EQ(Alpha(popup, "LimitAP/After"), 1.0f);
    EXPECT_EQ(Alpha(popup, "LimitFriend/Arrow"), 0.0f);
    popup.ClickCloseBtn();
    popup.ClickCloseBtn();
    EXPECT_EQ(m_Closed, 1);
}

TEST_F(PlayerLvUpTest, NoRiseClosesAtOnceWithoutABackKeyEntry) {
    const size_t entries = GData::gameMainObject->Escape->ActionStack.size();
    WindowCreators::PlayerLvUp(*GData::MainCanvas, 11, 11, [this] { ++m_Closed; });
    m_Clock.frames(2);
    EXPECT_EQ(m_Closed, 1);
    EXPECT_EQ(GData::MainCanvas->getComponentInChildren<PlayerLvUp>(), nullptr);
    EXPECT_EQ(GData::gameMainObject->Escape->ActionStack.size(), entries);
}

}  // namespace
}  // namespace Velmo::Testing
