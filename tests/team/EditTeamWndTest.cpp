// The team editor window and its support page: tabs made on first show, the support-tab mark, the
// detail switch's look, the support cards' candidate check, the support choice that sends only a
// change, the home button that waits while a slot is held, the hero window opened on the team's
// heroes, and the tutorial's hold on the window.
#include "team/EditTeamWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/SupportSystem/Protocols/SupportProtocols.h"
#include "heroes/HeroWnd.h"
#include "ui/Guide/GuideWnd.h"
#include "tests/app/GameDataRows.h"
#include "tests/team/TeamFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::Element;
using GameCore::SupportSystem::Protocols::C2M_UpdateSupportHero;
using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;
using SupportRecord = GameCore::SupportSystem::Protocols::Structure::SupportData;

// The same n yields the same id, so tests can name a hero by a small number. 10 + n must keep two
// digits to complete the id, which limits n to 0 to 89.
Guid HeroId(int n) { return *Guid::TryParse("00000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }

// The co_return makes this a coroutine that ends at once, which gives the caller a routine to run
// without any window being made.
Engine::Routine NoWindow() { co_return; }

// A running tutorial that counts its steps.
class CountingGuide final : public GuideWnd {
public:
    int Steps = 0;
    // The base method is not called, so a step is counted but no tutorial content runs.
    void NextGuide() override { ++Steps; }
};

class EditTeamWndTest : public TeamFixture {
protected:
    // Rows, teams and an empty support record are loaded here because the windows read them when
    // they open; each test then replaces only what it needs.
    EditTeamWndTest() {
        // Hero rows 1001 (wind) and 1002 (fire).
        for (auto [id, element] : {std::pair{1001u, Element::WIND}, std::pair{1002u, Element::FIRE}}) {
            auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
            row->Id = id;
            row->Element = element;
            AddRow(GData::Settings().Hero, row);
        }
        EightTeams();
        Support({});
    }
    // The owned heroes: n is the hero's id number, the row its table row.
    static void Heroes(const std::vector<std::pair<int, uint32_t>>& heroes) {
        std::vector<std::shared_ptr<HeroData>> list;
        for (auto [n, row] : heroes) list.push_back(std::make_shared<HeroData>(HeroId(n), Guid(), row));
        // A load adds to what the store holds: a new store holds exactly these.
        GData::Install<HeroManager>();
        GData::Get<HeroManager>().LoadHero(list);
    }
    // Each call loads a fresh record, in which the slots that are not named are empty. The element
    // slots other than wind cannot be filled through this helper.
    static void Support(Guid wind, Guid any = Guid()) {
        auto record = std::make_shared<SupportRecord>();
        record->SupportHeroUid_Wind = wind;
        record->SupportHeroUid_Any = any;
        GData::Get<SupportManager>().LoadSupportData(record);
    }
    // Create is a coroutine, so the window appears only after the clock has run some frames.
    EditTeamWnd& Open(EditTeamWnd::EditType type) {
        m_Network->startRoutine(EditTeamWnd::Create(*GData::MainCanvas, type));
        m_Clock.frames(3);
        // The lookup returns a single window, so a test that opens several in turn has to destroy
        // each one before opening the next.
        auto* wnd = GData::MainCanvas->getComponentInChildren<EditTeamWnd>();
        // An ASSERT macro returns void on failure and so would not compile in a function that
        // returns a reference.
        EXPECT_NE(wnd, nullptr);
        return *wnd;
    }
};

// Tab 0 is the team editor and tab 1 the support page. Opening on one must leave the other unmade,
// and the shown tab's button is the disabled one.
TEST_F(EditTeamWndTest, EachTabIsMadeTheFirstTimeItIsShown) {
    EditTeamWnd& wnd = Open(EditTeamWnd::EditType::SupportEdit);
    ASSERT_TRUE(wnd.m_SupportEditWnd);
    EXPECT_FALSE(wnd.m_EditTeam);
    EXPECT_FALSE(wnd.Tabs[1]->interactable());
    EXPECT_EQ(wnd.m_SupportEditWnd->EditHeros.size(), 7u);
    // The last of the seven cards takes a hero of any element, which is written as Element::NONE.
    EXPECT_EQ(wnd.m_SupportEditWnd->EditHeros[6]->SupportElement(), Element::NONE);
    wnd.ClickTabBtn(0);
    m_Clock.frames(2);
    ASSERT_TRUE(wnd.m_EditTeam);
    // The page left behind is hidden, not destroyed, so it is there when its tab is chosen again.
    EXPECT_FALSE(wnd.m_SupportEditWnd->sceneObject().activeSelf());
    EXPECT_TRUE(wnd.Tabs[1]->interactable());
    EXPECT_FALSE(wnd.Tabs[0]->interactable());
}

TEST_F(EditTeamWndTest, TheSupportMarkShowsOnlyWithPromptsOnAndAHeroThatCouldFillAnEmptySlot) {
    struct Case {
        const char* name;
        bool prompt;
        std::vector<std::pair<int, uint32_t>> heroes;
        Guid wind, any;
        bool mark;
    };
    // The first two rows differ only in the prompt setting. In the third the wind slot is empty,
    // yet hero 1, the only wind hero, already stands in the any-element slot and so cannot fill
    // it. Slots of elements for which no hero is owned do not raise the mark.
    const Case cases[] = {
        // The fire hero fills the any-element slot, so only the wind slot can call for the mark.
        {"an owned wind hero for the empty wind slot", true, {{1, 1001}, {2, 1002}}, Guid(), HeroId(2), true},
        {"prompts off", false, {{1, 1001}, {2, 1002}}, Guid(), HeroId(2), false},
        {"the only wind hero fills the any-element slot", true, {{1, 1001}}, Guid(), HeroId(1), false},
        {"the only wind hero is the any-element slot's and every slot it could fill is taken",
         true,
         {{1, 1001}},
         HeroId(1),
         HeroId(1),
         false},
        {"no hero at all", true, {}, Guid(), Guid(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting, heroes and support record are all in place before the window opens, so no round
        // sees the data of the one before.
        PlayerPrefsManager::SetOpenPrompt(c.prompt);
        Heroes(c.heroes);
        Support(c.wind, c.any);
        EditTeamWnd& wnd = Open(EditTeamWnd::EditType::EditTeam);
        // Called directly, so the result does not depend on when the window refreshes the mark by
        // itself.
        wnd.UpdatePrompt();
        EXPECT_EQ(wnd.Mark->activeSelf(), c.mark);
        m_Scene.destroy(wnd.sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(EditTeamWndTest, TheSupportPagesDetailSwitchLooksOrangeWithTheOverlayWhileOn) {
    EditTeamWnd& wnd = Open(EditTeamWnd::EditType::SupportEdit);
    EditSupportWnd& page = *wnd.m_SupportEditWnd;
    for (bool on : {false, true, false}) {
        // The click toggles, so it is made only when the state differs from the wanted one. The
        // rounds off, on, off cover both changes.
        if (page.ShowDetail != on) page.ClickDetailBtn();
        const auto& look = on ? page.OrangeBtns : page.BlueBtns;
        EXPECT_EQ(page.DetailBtn->targetGraphic->sprite, look[0]) << on;
        EXPECT_EQ(page.DetailBtn->spriteState.pressed, look[1]) << on;
        EXPECT_EQ(page.DarkOverlay->activeSelf(), on);
    }
}

// Row 1001 is a wind hero. The fire card therefore has no candidate and alerts, while the wind
// card and the any-element card accept the hero.
TEST_F(EditTeamWndTest, ACardWithoutAHeroOfItsElementAlerts3130) {
    Heroes({{1, 1001}});
    EditTeamWnd& wnd = Open(EditTeamWnd::EditType::SupportEdit);
    EditSupportWnd& page = *wnd.m_SupportEditWnd;
    struct Case {
        Element element;
        const char* alert;
    };
    for (const Case c : {Case{Element::FIRE, "string#3130"}, Case{Element::WIND, ""}, Case{Element::NONE, ""}}) {
        page.ClickHeroObj(*page.Card(c.element));
        EXPECT_EQ(AlertBody(), c.alert) << static_cast<int>(c.element);
        // An alert left open by the fire round would be read again in the next one, which expects
        // none.
        CloseAlert();
    }
    // The heroes are removed while the page is open, so the alert below shows that the check is
    // made at the click and not when the page was built.
    Heroes({});
    page.ClickHeroObj(*page.Card(Element::NONE));
    EXPECT_EQ(AlertBody(), "string#3130") << "the any-element card with no hero at all";
}

TEST_F(EditTeamWndTest, PickingTheHeroAlreadyInTheCardSendsNothingAndAnotherIsSentAndTold) {
    // Both heroes share row 1001, so they differ only in their id. The comparison with the card's
    // hero must use the id, or the second pick would send nothing.
    Heroes({{1, 1001}, {2, 1001}});
    Support(HeroId(1));
    EditTeamWnd& wnd = Open(EditTeamWnd::EditType::SupportEdit);
    EditSupportWnd& page = *wnd.m_SupportEditWnd;
    // SelectHero is given no card; it works on the one clicked last, so this click must come
    // first.
    page.ClickHeroObj(*page.Card(Element::WIND));
    page.SelectHero(GData::Get<HeroManager>().GetHero(HeroId(1)));
    m_Clock.frames(5);
    EXPECT_TRUE(Sent<C2M_UpdateSupportHero>().empty());
    EXPECT_EQ(wnd.TargetHero, nullptr);

    // The card is not clicked again: a pick that changes nothing leaves it chosen.
    page.SelectHero(GData::Get<HeroManager>().GetHero(HeroId(2)));
    m_Clock.frames(5);
    const auto sent = Sent<C2M_UpdateSupportHero>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->HeroUid, HeroId(2));
    EXPECT_EQ(sent[0]->Element, static_cast<uint8_t>(Element::WIND));
    ASSERT_NE(wnd.TargetHero, nullptr);
    EXPECT_EQ(wnd.TargetHero->UniqueId, HeroId(2));
    // No reply: the time-out lifts the mask.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(MaskUp());
}

TEST_F(EditTeamWndTest, TheHomeButtonWaitsWhileASwipeThatBeganOnASlotRuns) {
    EditTeamWnd& wnd = Open(EditTeamWnd::EditType::EditTeam);
    ASSERT_TRUE(wnd.m_EditTeam);
    Team& centre = *wnd.m_EditTeam->TeamDragObj->Teams[1];
    // The flag is set by hand in place of a real touch on the middle page.
    centre.IsTeamDrag = true;
    wnd.ClickHomeBtn();
    m_Clock.frames(20);
    EXPECT_NE(GData::MainCanvas->getComponentInChildren<EditTeamWnd>(), nullptr);
    // The ignored press must not leave a mask up, or the button could not be pressed again after
    // the swipe.
    EXPECT_FALSE(MaskUp());

    centre.IsTeamDrag = false;
    // A number written straight into the panel is enough to show that leaving the window stores
    // the selected team.
    wnd.m_EditTeam->SelectTeam = 5;
    wnd.ClickHomeBtn();
    m_Clock.frames(20);
    EXPECT_EQ(GData::MainCanvas->getComponentInChildren<EditTeamWnd>(), nullptr);
    EXPECT_EQ(PlayerPrefsManager::SallyTeam(), 5);
}

TEST_F(EditTeamWndTest, ALongPressedSlotOpensTheHeroWindowOnTheTeamsHeroesInSlotOrder) {
    Heroes({{1, 1001}, {2, 1002}});
    auto team = GData::Get<EditTeamManager>().GetEditTeam(0)->Clone();
    // The slots are listed as 4, 2, 0 on purpose: only code that goes by position, not by list
    // order, gives hero 2 before hero 1. The empty id at position 2 marks the support slot.
    team->EditDatas = {std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditData>(4, HeroId(1)),
                       std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditData>(2, Guid()),
                       std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditData>(0, HeroId(2))};
    GData::Get<EditTeamManager>().UpdateEditTeam(team);
    std::optional<HeroWndInfo> shown;
    // The lambda writes to a local variable through a reference, so the creator has to be cleared
    // before the test ends. The info is copied because it arrives as a reference.
    WindowCreators::HeroWnd = [&shown](Engine::SceneObject&, const HeroWndInfo& info) {
        shown = info;
        return NoWindow();
    };
    EditTeamWnd& wnd = Open(EditTeamWnd::EditType::EditTeam);
    Team& page = *wnd.m_EditTeam->TeamDragObj->Teams[1];
    // The index into the page's heroes is the slot position, and position 4 holds hero 1, the one
    // the window must open on.
    page.LongPressHero(*page.TeamHeros[4]);
    m_Clock.frames(20);
    WindowCreators::HeroWnd = nullptr;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->StartTabType, HeroWndInfo::TabType::STYLE);
    ASSERT_NE(shown->SelectHeroData, nullptr);
    EXPECT_EQ(shown->SelectHeroData->UniqueId, HeroId(1));
    std::vector<Guid> pages;
    for (const auto& hero : shown->EditHeros) pages.push_back(hero->UniqueId);
    EXPECT_EQ(pages, (std::vector<Guid>{HeroId(2), HeroId(1)})) << "slot order; the support marker is no hero";
}

TEST_F(EditTeamWndTest, WhileATutorialRunsTheWindowRegistersWithItAndEachSlotChangeAdvancesIt) {
    Engine::SceneObject& overlay = m_Scene.createObject("GuideWnd");
    CountingGuide& guide = overlay.addComponent<CountingGuide>();
    // The instance is global and must be set before the window opens, since the window registers
    // with it as it starts.
    GuideWnd::Instance = &guide;
    EditTeamWnd& wnd = Open(EditTeamWnd::EditType::EditTeam);
    m_Clock.frames(10);
    EXPECT_EQ(guide.EditTeamWnd.get(), &wnd);
    // Opening the window counts as one step, so the slot change below brings the count to two.
    EXPECT_EQ(guide.Steps, 1);
    wnd.UpdateEditTeamCallBack();
    EXPECT_EQ(guide.Steps, 2);
    // Clearing the global keeps it from pointing at this test's guide later on. The guide itself
    // still lives in the scene, so its link to the window can be read after the close.
    GuideWnd::Instance = nullptr;
    wnd.ClickHomeBtn();
    m_Clock.frames(20);
    EXPECT_FALSE(guide.EditTeamWnd);
}

}  // namespace
}  // namespace Velmo::Testing
