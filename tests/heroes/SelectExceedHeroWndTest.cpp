// The exceed item picker: which heroes it lists in which order, the cells, the confirmation and
// its back-key levels.
#include "heroes/SelectExceedHeroWnd.h"

#include <gtest/gtest.h>

#include "gamecore/ItemSystem/ItemSetting.h"
#include "heroes/HeroManager.h"
#include "tests/heroes/ExceedRows.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Escape/EscapeEntry.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::ExceedItemSetting;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using GameCore::ItemSystem::Protocols::Structure::ItemData;

// A row ties item 900 to one base group, so an item that serves several groups is given as several
// rows.
std::shared_ptr<ExceedItemSetting> ItemRow(uint32_t group) {
    auto row = std::make_shared<ExceedItemSetting>();
    row->ExceedItemId = 900;
    row->HeroGroupId = group;
    return row;
}

class SelectExceedHeroWndTest : public KitTest {
protected:
    // The managers are set up afresh before the rows go in, and the rows before the window is
    // built. Item 900 gets a name because the confirmation text shows it.
    SelectExceedHeroWndTest() {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Reset();
        // The cells' atlases answer the loaded tables' names.
        m_Host.TextTable = &GData::Settings();
        Exceed::Rows();
        // Adds hero 101 to base group 10 and hero 201 to group 20. Hero 100 is not added here, so
        // its row has to come from Exceed::Rows().
        Exceed::HeroRow(101, 10);
        Exceed::HeroRow(201, 20);
        auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        item->Id = 900;
        item->Name = "stone";
        item->FolderName = "Item";
        item->Icon = "Stone";
        AddRow(GData::Settings().Item, item);
        Engine::SceneObject& root = m_Scene.createObject("SelectExceedHeroWnd");
        BuildSelectExceedHeroWnd(root);
        root.setActive(true);
        m_Wnd = root.getComponent<SelectExceedHeroWnd>();
    }
    ~SelectExceedHeroWndTest() override { GData::Reset(); }

    // Stores the hero in the manager the window reads and returns the same pointer. The tests
    // compare lists by pointer, so a listed copy with equal values would not match.
    static std::shared_ptr<HeroData> Own(uint32_t heroId, int32_t exceed) {
        auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), heroId);
        hero->ExceedTimes = exceed;
        hero->Level = 12;
        GData::Get<HeroManager>().UpdateHero(hero);
        return hero;
    }
    std::shared_ptr<ItemData> Item() { return std::make_shared<ItemData>(Guid::NewGuid(), Guid(), 900, 4); }

    SelectExceedHeroWnd* m_Wnd = nullptr;
};

// Reversing turns round the exceed levels, not the whole list: levels 0, 0, 2, 2 become 2, 2, 0,
// 0, while the order inside a level stays (b before d, a before c) and the full hero remains last.
TEST_F(SelectExceedHeroWndTest, OpenHeroesByLevelThenFullOnesEachOnce) {
    auto a = Own(100, 2), full = Own(101, 3), b = Own(100, 0), c = Own(201, 2), d = Own(101, 0);
    // No row exists for hero 555, so it is owned but must appear in neither list.
    auto noRow = Own(555, 0);
    // Two rows name base group 10: its heroes are still listed once.
    const SelectExceedHeroWnd::ExceedItemRows rows{ItemRow(10), ItemRow(20), ItemRow(10)};
    EXPECT_EQ(SelectExceedHeroWnd::HeroList(rows, false), (std::vector{b, d, a, c, full}));
    EXPECT_EQ(SelectExceedHeroWnd::HeroList(rows, true), (std::vector{a, c, b, d, full}));

    m_Wnd->SetData(rows, Item());
    EXPECT_EQ(m_Wnd->AllHeros, (std::vector{b, d, a, c, full}));
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    m_Wnd->ClickReverseBtn();
    EXPECT_EQ(m_Wnd->AllHeros, (std::vector{a, c, b, d, full}));
    EXPECT_NEAR(m_Wnd->ReversePic->transform().localEulerAngles().z, 180.0f, 0.01f);

    auto cells = m_Wnd->Scroller->visibleCells();
    ASSERT_FALSE(cells.empty());
    // After the reversal the first cell holds a, hero 100 at exceed level 2: the marks at index 0
    // and 1 belong to it, so index 1 is on and index 2 off.
    auto& first = *cells[0].cell->getComponent<SelectExceedHero>();
    EXPECT_EQ(first.HeroName->text(), "hero100");
    EXPECT_EQ(first.Level->text(), "string#3057 12");
    EXPECT_EQ(first.ExceedPics[1]->activeSelf(), true);
    EXPECT_EQ(first.ExceedPics[2]->activeSelf(), false);
    EXPECT_FALSE(first.BlackPart->activeSelf());
    // A hero at its highest level is covered and shows every mark it has.
    first.SetData(full, nullptr, nullptr);
    EXPECT_TRUE(first.BlackPart->activeSelf());
    EXPECT_TRUE(first.ExceedPics[2]->activeSelf());
    EXPECT_FALSE(first.ExceedPics[3]->activeSelf());
}

TEST_F(SelectExceedHeroWndTest, ConfirmingSendsTheChoiceAndTakesBothBackKeyLevels) {
    auto hero = Own(100, 1);
    std::vector<std::shared_ptr<HeroData>> chosen;
    m_Wnd->ClickHeroAction = [&](const auto& h) { chosen.push_back(h); };
    std::vector<SelectExceedHero*> exceedTaps;
    m_Wnd->ClickExceedAction = [&](SelectExceedHero& c) { exceedTaps.push_back(&c); };
    EscapeEntry opener;
    // Stands for whatever opened the window. The stack then holds one entry for the opener, one
    // for the window and one for the confirmation, and the opener's must survive the closing.
    opener.Push([] {});
    m_Wnd->SetData({ItemRow(10)}, Item());
    auto cells = m_Wnd->Scroller->visibleCells();
    ASSERT_EQ(cells.size(), 1u);
    auto& cell = *cells[0].cell->getComponent<SelectExceedHero>();
    cell.ClickExceed();
    EXPECT_EQ(exceedTaps, (std::vector{&cell}));

    cell.ClickObj();
    EXPECT_TRUE(m_Wnd->CheckWnd->activeSelf());
    EXPECT_EQ(m_Wnd->CheckWord->text(), "string#2151 stone,hero100");
    EXPECT_EQ(m_Wnd->BeforeSource->text(), "4");
    EXPECT_EQ(m_Wnd->AfterSource->text(), "3");
    EXPECT_EQ(Stack().ActionStack.size(), 3u);
    // The back key closes the confirmation alone, from three entries to two; the window stays
    // open.
    BackKey();
    EXPECT_FALSE(m_Wnd->CheckWnd->activeSelf());
    EXPECT_EQ(Stack().ActionStack.size(), 2u);

    cell.ClickObj();
    // Choosing again while the confirmation is open must not push a second entry for it, or one
    // would be left behind after OK.
    cell.ClickObj();
    EXPECT_EQ(Stack().ActionStack.size(), 3u);
    // Taken before OK because the window is destroyed by the next frame. From then on m_Wnd
    // dangles, while the Ref turns false.
    Engine::Ref<SelectExceedHeroWnd> wnd(m_Wnd);
    m_Wnd->CheckWndOK();
    EXPECT_EQ(chosen, (std::vector{hero}));
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    m_Clock.frames(1);
    EXPECT_FALSE(wnd);
}

TEST_F(SelectExceedHeroWndTest, WithoutAnActionOkStillClosesWithEveryEntry) {
    Own(100, 1);
    m_Wnd->SetData({ItemRow(10)}, Item());
    // With no opener here, the window and its confirmation make two entries, and OK has to take
    // both even though no action is set.
    m_Wnd->ClickHeroObj(m_Wnd->AllHeros[0]);
    EXPECT_EQ(Stack().ActionStack.size(), 2u);
    m_Wnd->CheckWndOK();
    EXPECT_TRUE(Stack().ActionStack.empty());

    // No rows: nothing is listed and nothing pushed.
    Engine::SceneObject& other = m_Scene.createObject("Other");
    BuildSelectExceedHeroWnd(other);
    other.setActive(true);
    other.getComponent<SelectExceedHeroWnd>()->SetData({}, Item());
    EXPECT_TRUE(other.getComponent<SelectExceedHeroWnd>()->AllHeros.empty());
    EXPECT_TRUE(Stack().ActionStack.empty());
}

}  // namespace
}  // namespace Velmo::Testing
