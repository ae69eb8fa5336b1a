// The expedition hero picker: its order by status, saved key and direction, the cells' covers and
// shares, choosing up to three with the preview, OK, clear and close; and the team confirmation.
#include "stages/SelectExploreHeroWnd.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/Platform/PlatformServices.h"
#include "engine/Scene/Scene.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "stages/ConfirmHeroWnd.h"
#include "ui/Pagers/FilterWnd.h"
#include "tests/stages/ExploreFixture.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

using namespace Explore;
using Engine::Ref;

// Opens the picker on heroes owned by the player and reads its public state directly. The sort
// choice is kept in an in-memory preference store, which lets a test plant saved values and read
// back what the window wrote.
class SelectExploreHeroWndTest : public KitTest {
protected:
    SelectExploreHeroWndTest() {
        InstallStores();
        m_Prefs = std::make_shared<Platform::MemoryPreferences>();
        PlatformServices services;
        services.Preferences = m_Prefs;
        PlatformServices::Install(services);
        m_Host.TextTable = &GData::Settings();
        // Rank and element differ in all three rows, so sorting by either gives one clear order:
        // N, SR, UR by rank, and land, water, fire by element.
        AddHeroRow(1, RankType::N, Element::WATER);
        AddHeroRow(2, RankType::SR, Element::FIRE);
        AddHeroRow(3, RankType::UR, Element::LAND);
    }
    ~SelectExploreHeroWndTest() override {
        // The services and the game data are global, so both are reset here to keep them from
        // reaching the next test.
        PlatformServices::Install({});
        GData::Reset();
    }

    SelectExploreHeroWnd& Open(std::vector<HeroPtr> chosen = {}) {
        Engine::SceneObject& root = m_Scene.createObject("SelectExploreHeroWnd");
        BuildSelectExploreHeroWnd(root);
        root.setActive(true);
        auto& wnd = *root.getComponent<SelectExploreHeroWnd>();
        // Must be set before the window is used. As m_Returned is optional, a test can tell an
        // empty choice handed back from no call at all.
        wnd.SelectAction = [this](const std::vector<HeroPtr>& heroes) { m_Returned = heroes; };
        wnd.SetData(std::move(chosen));
        return wnd;
    }
    // The scroller only has cells for heroes in view, so one scrolled out of sight throws as well.
    // Tests call this again after a change instead of keeping the reference.
    static ExploreHeroObj& Cell(SelectExploreHeroWnd& wnd, const HeroPtr& hero) {
        for (const auto& visible : wnd.Scroller->visibleCells()) {
            auto* obj = visible.cell->getComponent<ExploreHeroObj>();
            if (obj->Hero == hero) return *obj;
        }
        throw std::runtime_error("no cell for the hero");
    }

    std::shared_ptr<Platform::MemoryPreferences> m_Prefs;
    std::optional<std::vector<HeroPtr>> m_Returned;
};

// Sorting goes by status first, then level, then hero id. The two free heroes at level 5 are split
// by id, 2 before 3, and the free level 20 follows them.
TEST_F(SelectExploreHeroWndTest, FreeHeroesComeFirstThenAwayThenInTeamsEachByLevelThenHeroId) {
    // The third argument marks a hero as away on an expedition, and PutInTeam adds the team
    // status.
    HeroPtr team = Owned(1, 2), awayAndTeam = Owned(1, 1, 9), away = Owned(2, 30, 9);
    HeroPtr freeHigh = Owned(1, 20), freeLowB = Owned(3, 5), freeLowA = Owned(2, 5);
    PutInTeam(1, {team, awayAndTeam});
    SelectExploreHeroWnd& wnd = Open();
    // The hero that is both away and in a team counts as in a team. At level 1 it would come
    // before the level 30 one if it were grouped with the away heroes, but it stands after it.
    EXPECT_EQ(wnd.AllHeros, (std::vector{freeLowA, freeLowB, freeHigh, away, awayAndTeam, team}));
    EXPECT_EQ(wnd.SortText->text(), "string#2930");
    EXPECT_EQ(wnd.SelectAmount->text(), "0/3");
    EXPECT_EQ(wnd.BigSuccessProb->text(), "0");
    EXPECT_EQ(Stack().ActionStack.size(), 1u);

    struct Case {
        HeroPtr hero;
        bool cover;
        std::string text;
    };
    const Case cases[] = {{freeHigh, false, ""},
                          {away, true, "string#2929"},
                          {awayAndTeam, true, "string#2928"},
                          {team, true, "string#2928"}};
    for (const Case& c : cases) {
        ExploreHeroObj& cell = Cell(wnd, c.hero);
        SCOPED_TRACE(cell.HeroName->text());
        EXPECT_EQ(cell.InTeamArea->activeSelf(), c.cover);
        EXPECT_EQ(cell.InTeamText->text(), c.text);
        // A covered cell hides its share, since that hero cannot be chosen.
        EXPECT_EQ(cell.BigSuccessPart->activeSelf(), !c.cover);
        EXPECT_FALSE(cell.SeletcBg->activeSelf());
    }
    ExploreHeroObj& high = Cell(wnd, freeHigh);
    EXPECT_EQ(high.HeroLevel->text(), "Lv20");
    EXPECT_EQ(high.BigSuccessProb->text(), "string#2995 11");
    // The asset's atlases name each picture: the hero by its base group, its rank and element.
    const ExploreHeroObj& sr = Cell(wnd, away);
    EXPECT_EQ(sr.HeroPic->spriteName(), "2");
    EXPECT_TRUE(sr.HeroPic->sceneObject().activeSelf());
    EXPECT_EQ(sr.HeroRank->spriteName(), "SR");
    EXPECT_EQ(sr.Background->spriteName(), "SR");
    EXPECT_EQ(sr.HeroElement->spriteName(), "Fire");
}

// All heroes are level 10, so only the chosen key and the status order them. The direction applies
// inside each status group: reversing never moves a team hero ahead of a free one.
TEST_F(SelectExploreHeroWndTest, TheSavedSortAndDirectionAreReadAndEveryChangeIsSaved) {
    HeroPtr n = Owned(1, 10), sr = Owned(2, 10), ur = Owned(3, 10), urTeam = Owned(3, 10), nTeam = Owned(1, 10);
    PutInTeam(1, {urTeam, nTeam});
    // Both values must be stored before Open, which reads them. Key 1 sorts by rank, and a reverse
    // value of 1 puts the highest rank first.
    m_Prefs->SetInt(SelectExploreHeroWnd::SortKey, 1);
    m_Prefs->SetInt(SelectExploreHeroWnd::IsReverseKey, 1);
    SelectExploreHeroWnd& wnd = Open();
    EXPECT_EQ(wnd.AllHeros, (std::vector{ur, sr, n, urTeam, nTeam}));
    EXPECT_EQ(wnd.SortText->text(), "string#2931");
    // The arrow picture shows the direction: turned by 180 degrees when reversed, upright
    // otherwise.
    EXPECT_NEAR(wnd.ReversePic->transform().localEulerAngles().z, 180.0f, 0.01f);

    wnd.ClickReverseBtn();
    EXPECT_EQ(wnd.AllHeros, (std::vector{n, sr, ur, nTeam, urTeam}));
    EXPECT_EQ(m_Prefs->GetInt(SelectExploreHeroWnd::IsReverseKey, -1), 0);
    EXPECT_NEAR(wnd.ReversePic->transform().localEulerAngles().z, 0.0f, 0.01f);

    // By element, chosen in the sort popup: water, fire, land are 2, 3, 1.
    wnd.ClickSelectSort();
    ASSERT_TRUE(wnd.m_FilterWnd);
    EXPECT_EQ(wnd.m_FilterWnd->TitleText->text(), "string#5235");
    ASSERT_EQ(wnd.m_FilterWnd->FilterUnits.size(), 3u);
    // The option's position is also the saved key, so the third one stores 2. The direction was
    // just switched back, so the order is ascending.
    wnd.m_FilterWnd->FilterUnits[2]->ClickButton();
    EXPECT_EQ(wnd.AllHeros, (std::vector{ur, n, sr, urTeam, nTeam}));
    EXPECT_EQ(wnd.SortText->text(), "string#2932");
    EXPECT_EQ(m_Prefs->GetInt(SelectExploreHeroWnd::SortKey, -1), 2);

    // A key out of range keeps the list as it was and names no option.
    m_Prefs->SetInt(SelectExploreHeroWnd::SortKey, 7);
    SelectExploreHeroWnd& other = Open();
    // Five heroes are owned, yet this new window lists none, because the sort that fills the list
    // does not run for an unknown key.
    EXPECT_TRUE(other.AllHeros.empty());
    EXPECT_EQ(other.SortText->text(), "");
}

// A choice toggles: tapping a free hero adds it, and tapping it again removes it. Once three are
// chosen, the remaining free heroes are covered until a place opens.
TEST_F(SelectExploreHeroWndTest, UpToThreeFreeHeroesAreChosenAndAFullChoiceCoversTheRest) {
    HeroPtr a = Owned(3, 40), b = Owned(3, 40), c = Owned(3, 40), d = Owned(1, 50), away = Owned(2, 3, 4);
    HeroPtr team = Owned(2, 1);
    PutInTeam(1, {team});
    SelectExploreHeroWnd& wnd = Open();
    // Heroes that are away or in a team are refused by the window itself, not just by their cells.
    wnd.ClickHeroObj(away);
    wnd.ClickHeroObj(team);
    EXPECT_TRUE(wnd.SelectHeros.empty());
    for (const HeroPtr& h : {a, b, c, d}) wnd.ClickHeroObj(h);
    // The fourth hero is ignored and does not push out an earlier one. The list keeps the order of
    // the taps.
    EXPECT_EQ(wnd.SelectHeros, (std::vector{a, b, c}));
    EXPECT_EQ(wnd.SelectAmount->text(), "3/3");
    // Each of these level 40 heroes adds 25, so three give 75, and removing one below leaves 50.
    EXPECT_EQ(wnd.BigSuccessProb->text(), "75");
    EXPECT_TRUE(Cell(wnd, a).SeletcBg->activeSelf());
    EXPECT_TRUE(Cell(wnd, d).InTeamArea->activeSelf());
    // The cover has no text here, which sets a full choice apart from heroes that are away or in a
    // team.
    EXPECT_EQ(Cell(wnd, d).InTeamText->text(), "");
    EXPECT_FALSE(Cell(wnd, d).BigSuccessPart->activeSelf());

    wnd.ClickHeroObj(b);
    EXPECT_EQ(wnd.SelectHeros, (std::vector{a, c}));
    EXPECT_EQ(wnd.BigSuccessProb->text(), "50");
    EXPECT_FALSE(Cell(wnd, d).InTeamArea->activeSelf());
    // The cell itself ignores a hero that is away.
    Cell(wnd, away).ClickEvent();
    Cell(wnd, d).ClickEvent();
    // The hero that is away adds nothing, while the free one takes the freed place at the end of
    // the list.
    EXPECT_EQ(wnd.SelectHeros, (std::vector{a, c, d}));

    wnd.ClearSelect();
    EXPECT_TRUE(wnd.SelectHeros.empty());
    EXPECT_EQ(wnd.SelectAmount->text(), "0/3");
    EXPECT_EQ(wnd.BigSuccessProb->text(), "0");
}

// An arrow moves the offset by six cell widths. Refreshing after a choice must keep the offset,
// while a new sort order must reset it, since the old place would show different heroes.
TEST_F(SelectExploreHeroWndTest, TheArrowsMoveTheListBySixCellsAndAChoiceKeepsThePlace) {
    SelectExploreHeroWnd& empty = Open();
    empty.ClickArrow(true);
    // With no heroes there is nothing to scroll, so the offset must not leave 0.
    EXPECT_FLOAT_EQ(empty.Scroller->scrollOffset(), 0.0f);
    std::vector<HeroPtr> heroes;
    // Levels 1 to 14 rise with the index, so the list has the same order as this vector. heroes[7]
    // is the eighth cell and is in view once six cells have been scrolled past.
    for (int i = 0; i < 14; ++i) heroes.push_back(Owned(1, i + 1));
    SelectExploreHeroWnd& wnd = Open();
    const float cell = SelectExploreHeroWnd::CellWidth;
    wnd.ClickArrow(true);
    EXPECT_FLOAT_EQ(wnd.Scroller->scrollOffset(), 6 * cell);
    wnd.ClickHeroObj(heroes[7]);
    EXPECT_FLOAT_EQ(wnd.Scroller->scrollOffset(), 6 * cell);
    EXPECT_TRUE(Cell(wnd, heroes[7]).SeletcBg->activeSelf());
    wnd.ClickArrow(false);
    EXPECT_FLOAT_EQ(wnd.Scroller->scrollOffset(), 0.0f);
    // A new order starts from the beginning.
    wnd.ClickArrow(true);
    wnd.ClickReverseBtn();
    EXPECT_FLOAT_EQ(wnd.Scroller->scrollOffset(), 0.0f);
}

// Only OK calls SelectAction, and it does so even for an empty choice. Closing with the back key
// drops the changes, so the caller keeps what it had. Both ways clear the back-key stack.
TEST_F(SelectExploreHeroWndTest, OkHandsTheChoiceBackAndClosingLeavesItAlone) {
    HeroPtr a = Owned(1, 5), b = Owned(2, 5);
    SelectExploreHeroWnd& first = Open({a});
    EXPECT_EQ(first.SelectAmount->text(), "1/3");
    first.ClickHeroObj(b);
    first.ClickOKBtn();
    ASSERT_TRUE(m_Returned);
    EXPECT_EQ(*m_Returned, (std::vector{a, b}));
    EXPECT_TRUE(Stack().ActionStack.empty());

    m_Returned.reset();
    SelectExploreHeroWnd& second = Open();
    second.ClickOKBtn();
    ASSERT_TRUE(m_Returned);
    // An empty list is a real answer, as it tells the caller that no hero is chosen.
    EXPECT_TRUE(m_Returned->empty());

    m_Returned.reset();
    Ref<SelectExploreHeroWnd> third(&Open({a}));
    third->ClickHeroObj(b);
    BackKey();
    m_Clock.frames(1);
    EXPECT_FALSE(third);
    // Hero b was added before closing, but the change is not reported.
    EXPECT_FALSE(m_Returned);
    EXPECT_TRUE(Stack().ActionStack.empty());
}

TEST_F(SelectExploreHeroWndTest, TheCreateRoutineOpensThePickerUnderItsParent) {
    HeroPtr a = Owned(1, 5);
    Engine::SceneObject& parent = m_Scene.createObject("Popups");
    SelectExploreHeroWnd* opened = nullptr;
    // The routine needs a component to run on, so one is added to the parent. The last callback
    // hands over the window once it is open.
    parent.addComponent<EscapeManager>().startRoutine(SelectExploreHeroWnd::Create(
        parent, {a}, [this](const std::vector<HeroPtr>& heroes) { m_Returned = heroes; },
        [&](SelectExploreHeroWnd& wnd) { opened = &wnd; }));
    m_Clock.frames(2);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->sceneObject().parent(), &parent);
    // The heroes passed to Create are already chosen when the window opens.
    EXPECT_EQ(opened->SelectHeros, (std::vector{a}));
    opened->ClickOKBtn();
    ASSERT_TRUE(m_Returned);
    EXPECT_EQ(*m_Returned, (std::vector{a}));
}

// Answers 0, 1 and 2 stand for OK, cancel and the back key. The back key must act as cancel, so
// that the caller gets exactly one answer however the window is closed.
TEST_F(SelectExploreHeroWndTest, TheConfirmationShowsOneEntryPerHeroAndRunsTheAnsweredAction) {
    // No hero row 77 was added, so this hero has no picture to show.
    HeroPtr a = Owned(1, 5), unknown = Hero(77, 5);
    for (int answer = 0; answer < 3; ++answer) {
        SCOPED_TRACE(answer);
        Engine::SceneObject& root = m_Scene.createObject("ConfirmHeroWnd");
        BuildConfirmHeroWnd(root);
        root.setActive(true);
        Ref<ConfirmHeroWnd> wnd(root.getComponent<ConfirmHeroWnd>());
        std::vector<std::string> ran;
        wnd->OKAction = [&] { ran.push_back("ok"); };
        wnd->CancelAction = [&] { ran.push_back("cancel"); };
        wnd->SetData({a, unknown});
        ASSERT_EQ(wnd->HeroParent->childCount(), 2u);
        EXPECT_TRUE(wnd->HeroParent->child(0).activeSelf());
        EXPECT_EQ(wnd->HeroParent->child(0).getComponent<ConfirmHero>()->HeroPic->spriteName(), "1");
        // The unknown hero still gets an entry, keeping one per hero, but that entry is hidden.
        EXPECT_FALSE(wnd->HeroParent->child(1).activeSelf());
        if (answer == 0) wnd->ClickOKBtn();
        if (answer == 1) wnd->ClickCancelBtn();
        if (answer == 2) BackKey();
        m_Clock.frames(1);
        EXPECT_EQ(ran, std::vector<std::string>{answer == 0 ? "ok" : "cancel"});
        // The window is destroyed by the next frame after any of the three answers.
        EXPECT_FALSE(wnd);
        EXPECT_TRUE(Stack().ActionStack.empty());
    }
}

}  // namespace
}  // namespace Velmo::Testing
