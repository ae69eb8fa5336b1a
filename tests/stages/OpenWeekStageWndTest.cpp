// The week-unlock choices and their check: what each choice shows and lets through, the press
// rule, the amounts before and after, and the checks that close at once.
#include "stages/OpenWeekStageWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/Pointer.h"
#include "tests/engine/LiveTree.h"
#include "tests/stages/AreaFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemSetting;

// Covers two windows used in turn: one offers points or a key item as payment, the other shows the
// cost of that choice. Both work on week stage 621, and their callbacks record into m_Selected and
// m_Backs.
class OpenWeekStageWndTest : public AreaTest {
protected:
    OpenWeekStageWndTest() {
        // Points are item 2 with a price of 50, and the key is item 7001, of which one is spent.
        SetParameters({{ParameterDefine::Week_Stage_Open_Shop_Id, 901}, {ParameterDefine::Week_Stage_Open_Item_Id, 7001}});
        Shop(901, 50);
        Item(2, ItemFeature::FreePoint, "Points");
        Item(7001, ItemFeature::NormalItem, "Key");
        Area(62, AreaStageType::WEEK);
        m_Stage = &AddStage(621, StageType::WEEK, 62);
    }
    OpenWeekStageWnd& Unlock() {
        Engine::SceneObject& root = m_Scene.createObject("OpenWeekStageWnd");
        BuildOpenWeekStageWnd(root);
        auto& wnd = *root.getComponent<OpenWeekStageWnd>();
        // Gives the second choice a clip, so that a tap on it leaves an entry in the host's sound
        // list.
        wnd.Itemobjs[1]->ClickSound = std::make_shared<Engine::AudioClip>("click", 0.1f);
        wnd.SelectItemAction = [this](const StageSetting* stage, const ItemSetting* item) {
            m_Selected.emplace_back(stage->Id, item->Id);
        };
        wnd.SetData(m_Stage);
        m_Clock.frames(1);
        return wnd;
    }
    // The check before a frame has passed: one that closes at once is gone after the next.
    OpenWeekStageCheck& Check(uint32_t itemId) {
        Engine::SceneObject& root = m_Scene.createObject("OpenWeekStageCheck");
        BuildOpenWeekStageCheck(root);
        auto& check = *root.getComponent<OpenWeekStageCheck>();
        // Must be set before SetData, because a check that cannot be paid for closes without any
        // tap and still has to report back.
        check.BackAction = [this] { ++m_Backs; };
        check.SetData(m_Stage, GData::Settings().Item->Find(itemId));
        return check;
    }

    const StageSetting* m_Stage = nullptr;
    std::vector<std::pair<uint32_t, uint32_t>> m_Selected;
    int m_Backs = 0;
};

// The choice window lets the player pick points even when they fall short of the price of 50. The
// check then stops the remainder at 0 instead of going below it.
TEST_F(OpenWeekStageWndTest, PointsBelowThePriceCanBeChosenAndCheckShowsThemDownToZero) {
    // The two amounts are shown as one total, 20 + 10 = 30.
    Points(20, 10);
    OpenWeekStageWnd& wnd = Unlock();
    EXPECT_EQ(LabelAt(wnd, "Panel/Point/Amount"), "30");
    EXPECT_FALSE(ObjectAt(wnd, "Panel/Point/BlackPart").activeSelf());
    Engine::Pointer::tap(ObjectAt(wnd, "Panel/Point"));
    EXPECT_EQ(m_Selected, (std::vector<std::pair<uint32_t, uint32_t>>{{621, 2}}));

    OpenWeekStageCheck& check = Check(2);
    EXPECT_TRUE(check.PointPart->activeSelf());
    EXPECT_FALSE(check.TicketPart->activeSelf());
    EXPECT_EQ(LabelAt(check, "Panel/PointPart/BeforePoint"), "30");
    EXPECT_EQ(LabelAt(check, "Panel/PointPart/AfterPoint"), "0");
    EXPECT_EQ(LabelAt(check, "Panel/Message"), "string#6514 Points");
    // The choice window stays open beneath the check, so the back-key stack holds an entry for
    // each.
    EXPECT_EQ(m_Host.Stack->ActionStack.size(), 2u);
}

// A choice with an amount of zero cannot be selected, unlike a positive amount below the price.
// Nothing gives the player a key or points here, so both taps must be ignored.
TEST_F(OpenWeekStageWndTest, AKeyItemNotOwnedIsDimmedAndSelectsNothing) {
    OpenWeekStageWnd& wnd = Unlock();
    EXPECT_EQ(LabelAt(wnd, "Panel/Ticket/Amount"), "0");
    EXPECT_TRUE(ObjectAt(wnd, "Panel/Ticket/BlackPart").activeSelf());
    Engine::Pointer::tap(ObjectAt(wnd, "Panel/Ticket"));
    // No points either.
    Engine::Pointer::tap(ObjectAt(wnd, "Panel/Point"));
    EXPECT_TRUE(m_Selected.empty());
}

// The length of the press decides: one of 0.6 seconds selects nothing and plays nothing, while one
// of 0.3 seconds does both. The limit therefore lies between these two.
TEST_F(OpenWeekStageWndTest, OnlyAShortPressSelectsWithTheClickSound) {
    Own(7001, 1);
    OpenWeekStageWnd& wnd = Unlock();
    Engine::SceneObject& key = ObjectAt(wnd, "Panel/Ticket");
    Engine::Pointer::down(key);
    m_Clock.advance(0.6f);
    Engine::Pointer::up(key);
    EXPECT_TRUE(m_Selected.empty());
    EXPECT_TRUE(m_Host.Sounds.empty());
    Engine::Pointer::down(key);
    m_Clock.advance(0.3f);
    Engine::Pointer::up(key);
    EXPECT_EQ(m_Selected, (std::vector<std::pair<uint32_t, uint32_t>>{{621, 7001}}));
    EXPECT_EQ(m_Host.Sounds.size(), 1u);
}

// A check that finds no key, or no price for points, must report back once, destroy itself and
// remove its back-key entry. A leftover entry would catch the next back press.
TEST_F(OpenWeekStageWndTest, ChecksThatCannotPayCloseAtOnceAndLeaveTheBackKeyStack) {
    const struct {
        const char* Name;
        uint32_t Item;
        bool Shop;
    } cases[] = {{"no key item owned", 7001, true}, {"point price entry missing", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Drops the whole shop table, so the price lookup fails. This case runs last because the
        // table is not put back.
        if (!c.Shop) GData::Settings().ShopItem = nullptr;
        m_Backs = 0;
        OpenWeekStageCheck& check = Check(c.Item);
        // The plain reference dangles once the window is destroyed, so this Ref, which turns
        // empty, is what the later check uses.
        Engine::Ref<OpenWeekStageCheck> alive(&check);
        m_Clock.frames(1);
        EXPECT_FALSE(alive);
        EXPECT_EQ(m_Backs, 1);
        EXPECT_TRUE(m_Host.Stack->ActionStack.empty());
    }
}

// Unlocking costs one key whatever the player owns, so 3 becomes 2. With nothing wrong the check
// stays open until the back key closes it, which runs BackAction once.
TEST_F(OpenWeekStageWndTest, AKeyItemCheckCountsOneDown) {
    Own(7001, 3);
    OpenWeekStageCheck& check = Check(7001);
    EXPECT_EQ(LabelAt(check, "Panel/TicketPart/BeforeTicketAmount"), "3");
    EXPECT_EQ(LabelAt(check, "Panel/TicketPart/AfterTicketAmount"), "2");
    m_Scene.input().releaseBackKey();
    m_Clock.frames(2);
    EXPECT_EQ(m_Backs, 1);
    EXPECT_TRUE(m_Host.Stack->ActionStack.empty());
}

}  // namespace
}  // namespace Velmo::Testing
