// The team editor panel: the cost text's colour, the automatic filling's choice under the cost
// limit, team switching with wrap-around, the mode switches' looks, names shown as typed, and
// renaming.
#include "team/EditTeam.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "tests/app/GameDataRows.h"
#include "tests/team/TeamFixture.h"
#include "ui/Dialogs/InputWnd.h"

namespace Velmo::Testing {
namespace {

using GameCore::EditTeamSystem::Protocols::C2M_AutoEditTeam;
using GameCore::EditTeamSystem::Protocols::C2M_UpdateTeamInfo;
using GameCore::HeroSystem::Element;
using GameCore::HeroSystem::RankType;
using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;

// The number 10 + n fills the last two digits of the id's final group, so n must stay from 0 to
// 89. HeroId(1) ends in 11. Outside that range the text is no longer a well-formed id and there
// would be nothing to dereference.
Guid HeroId(int n) { return *Guid::TryParse("00000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }

// The comparison is strict: a cost of 21 under a limit of 20 is red (FF0000), while a cost equal
// to the limit stays white (FFFFFF), even at 0 of 0. The colour, the cost and the limit follow the
// text key in that order.
TEST(EditTeamTexts, TheCostTurnsRedOnlyAboveTheLimit) {
    EXPECT_EQ(EditTeam::CostText(21, 20), "string#3161 FF0000,21,20");
    EXPECT_EQ(EditTeam::CostText(20, 20), "string#3161 FFFFFF,20,20");
    EXPECT_EQ(EditTeam::CostText(0, 0), "string#3161 FFFFFF,0,0");
}

// The choice is greedy and does not stop at the first hero that is too dear. With a limit of 20,
// 12 is taken, 10 would make 22 and is passed over, 8 makes exactly 20, and 5 would make 25. The
// result holds indexes into the cost list, not costs.
TEST(EditTeamAutoFill, TakesHeroesInKeyOrderWhileTheCostFits) {
    using Costs = std::vector<std::optional<int32_t>>;
    struct Case {
        const char* name;
        // An empty entry is a hero whose cost is unknown. It still takes up an index, so in the
        // second case the chosen heroes are 1 and 2, not 0 and 1.
        Costs costs;
        int32_t limit;
        std::vector<size_t> chosen;
    };
    const Case cases[] = {
        {"12 + 8 of 12, 10, 8, 5", {12, 10, 8, 5}, 20, {0, 2}},
        {"a hero without a row is skipped", {std::nullopt, 12, 8}, 20, {1, 2}},
        {"at most five", {1, 1, 1, 1, 1, 1}, 20, {0, 1, 2, 3, 4}},
        {"none fits", {21, 30}, 20, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(EditTeam::ChooseWithin(c.costs, c.limit), c.chosen) << c.name;
}

class EditTeamTest : public TeamFixture {
protected:
    // Builds a running panel from its prefab. The teams and the stored team number must be in
    // place first, because the panel reads both as it starts. The reference lasts only as long as
    // the panel's scene object.
    EditTeam& Panel(int32_t sallyTeam) {
        EightTeams();
        PlayerPrefsManager::SetSallyTeam(sallyTeam);
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(EditTeam::Path);
        EditTeam& panel = m_Scene.instantiate(*prefab->component<EditTeam>(), GData::MainCanvas.get());
        panel.sceneObject().setActive(true);
        // Two frames let the panel finish starting before a test looks at it.
        m_Clock.frames(2);
        return panel;
    }
};

// Teams run from 0 to 7, so starting at 7 lets one step forward and one step back cross the wrap
// in both directions.
TEST_F(EditTeamTest, NextAndPreviousWrapBetweenTheLastAndTheFirstTeam) {
    EditTeam& panel = Panel(7);
    EXPECT_EQ(panel.SelectTeam, 7);
    // The selected team's own button is disabled and comes back once another team is chosen.
    EXPECT_FALSE(panel.Teams[7]->interactable());
    panel.ClickNextTeam(true);
    EXPECT_EQ(panel.SelectTeam, 0);
    // The middle one of the draggable pages must carry the newly selected team's data, not just
    // the panel's number.
    EXPECT_EQ(panel.TeamDragObj->Teams[1]->Data->Team, 0);
    EXPECT_TRUE(panel.Teams[7]->interactable());
    panel.ClickNextTeam(false);
    EXPECT_EQ(panel.SelectTeam, 7);
    EXPECT_EQ(panel.TeamDragObj->Teams[1]->Data->Team, 7);
}

TEST_F(EditTeamTest, EachModeSwitchLooksOrangeWhileItsModeIsOnAndBlueWhileOff) {
    EditTeam& panel = Panel(0);
    struct Case {
        const char* name;
        // Members are held as pointers to members so that one loop can test both switches. A row's
        // button, click method and mode flag must belong to the same switch.
        Engine::AssetRef<Engine::Button> EditTeam::*button;
        void (EditTeam::*click)();
        bool EditTeam::*mode;
    };
    const Case cases[] = {
        {"detail", &EditTeam::DetailBtn, &EditTeam::ClickDetailBtn, &EditTeam::ShowDetail},
        {"hero drag", &EditTeam::SwitchPosBtn, &EditTeam::ClickCanDrag, &EditTeam::CanDrag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Button& button = *(panel.*c.button);
        for (bool on : {false, true, false}) {
            // A click toggles the mode, so it is made only when the mode differs from the wanted
            // one. If the mode is already off, the first round checks the look set at start-up
            // without any click.
            if (panel.*c.mode != on) (panel.*c.click)();
            ASSERT_EQ(panel.*c.mode, on);
            const auto& look = on ? panel.OrangeBtns : panel.BlueBtns;
            EXPECT_EQ(button.transition, Engine::Button::Transition::SpriteSwap);
            EXPECT_EQ(button.targetGraphic->sprite, look[0]);
            EXPECT_EQ(button.spriteState.disabled, look[0]);
            EXPECT_EQ(button.spriteState.highlighted, look[1]);
            EXPECT_EQ(button.spriteState.pressed, look[1]);
        }
    }
    // The comparisons above would also hold if both looks were empty, so this proves that sprites
    // are there before their names are read.
    ASSERT_TRUE(panel.OrangeBtns[0] && panel.BlueBtns[0]) << "the builder fills both looks";
    // If both looks used one sprite, the loop would pass whichever look was applied.
    EXPECT_NE(panel.OrangeBtns[0]->name(), panel.BlueBtns[0]->name());
}

TEST_F(EditTeamTest, ANameIsShownAsTypedAndRenamingToTheShownNameSendsNothing) {
    EditTeam& panel = Panel(2);
    EXPECT_EQ(panel.m_InputField->text(), "string#3017") << "team 2's default name";
    panel.InputNameBack("string#3017");
    // Twenty frames give a request time to go out, so an empty list means that none was made, not
    // that it is late.
    m_Clock.frames(20);
    EXPECT_TRUE(Sent<C2M_UpdateTeamInfo>().empty());

    // Braces and tags would be changed by text formatting or markup handling, so this name shows
    // that it passes through untouched.
    panel.InputNameBack("{0} <b>Ace</b>");
    m_Clock.frames(20);
    const auto sent = Sent<C2M_UpdateTeamInfo>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Team, 2);
    EXPECT_EQ(Velmo::StrOrEmpty(sent[0]->NewName), "{0} <b>Ace</b>");
    EXPECT_EQ(sent[0]->Color, 0);

    // The test stores the renamed team itself and then calls the callback. It works on a clone, so
    // the stored team is not edited in place.
    auto renamed = GData::Get<EditTeamManager>().GetEditTeam(2)->Clone();
    renamed->TeamName = std::string("{0} <b>Ace</b>");
    GData::Get<EditTeamManager>().UpdateEditTeam(renamed);
    panel.UpdateEditTeamInfoCallBack();
    EXPECT_EQ(panel.m_InputField->text(), "{0} <b>Ace</b>");
}

// The name box takes no part in the back key: the key closes the team editor beneath it and the
// box stays. Its enter and close then reach no destroyed editor: nothing is sent, the typed name
// is lost and the box goes.
TEST_F(EditTeamTest, ANameBoxLeftByItsEditorSendsNothingOnEnterOrClose) {
    for (bool enter : {true, false}) {
        SCOPED_TRACE(enter);
        EditTeam& panel = Panel(2);
        panel.ClickEditBtn();
        m_Clock.frames(1);
        InputWnd* box = GData::AlertCanvas->getComponentInChildren<InputWnd>();
        ASSERT_NE(box, nullptr);
        // The box hangs under the alert canvas, not under the panel, so its pointer is still good
        // after the panel is destroyed.
        m_Scene.destroy(panel.sceneObject());
        m_Clock.frames(1);
        // The typed text differs from the shown name, so the rule that an unchanged name sends
        // nothing cannot be what keeps the list empty.
        box->Input->setText("Typed");
        if (enter)
            box->ClickEnter();
        else
            box->ClickClose();
        m_Clock.frames(20);
        EXPECT_TRUE(Sent<C2M_UpdateTeamInfo>().empty());
        EXPECT_EQ(GData::AlertCanvas->getComponentInChildren<InputWnd>(), nullptr);
    }
}

// Heroes n = 1.. with table rows 2000 + n; a hero on an expedition when `away`.
struct Owned {
    int32_t cost;
    int32_t speed;
    // The defaults let a test name only what matters: {1, 5} is a fire SSR hero who is at home.
    Element element = Element::FIRE;
    RankType rank = RankType::SSR;
    bool away = false;
};
void Own(const std::vector<Owned>& heroes, int32_t costLimit) {
    auto level = std::make_shared<GameCore::ExpSetting>();
    level->Level = 1;
    // The cost limit reaches the panel through the row for level 1, not through a setting of the
    // panel.
    level->PartyCostLimit = costLimit;
    AddRow(GData::Settings().Exp, level);
    std::vector<std::shared_ptr<HeroData>> list;
    for (size_t i = 0; i < heroes.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        row->Id = 2000 + static_cast<uint32_t>(n);
        row->Cost = heroes[i].cost;
        row->Speed = heroes[i].speed;
        row->Element = heroes[i].element;
        row->Rank = heroes[i].rank;
        AddRow(GData::Settings().Hero, row);
        auto hero = std::make_shared<HeroData>(HeroId(n), Guid(), row->Id);
        if (heroes[i].away) {
            hero->_Flag = 2;
            hero->ExploreId = 7;
        }
        list.push_back(hero);
    }
    // Loading adds to the heroes already held, so a test passes its whole list in one call.
    GData::Get<HeroManager>().LoadHero(list);
}

// Opens the dialog, sets the filters with speed as the order and confirms.
void AutoFillBySpeed(EditTeam& panel, int32_t element, int32_t rank) {
    panel.OpenAutoArea();
    panel.SelectAutoElement(element);
    panel.SelectAutoRank(rank);
    panel.SelectAutoEffectt(2);
    panel.ClickAutoEdit();
    // The dialog must be closed as soon as the click returns, before any frame has run.
    EXPECT_FALSE(panel.AutoParent->activeSelf());
}

TEST_F(EditTeamTest, AutomaticFillingTakesTheHeroesThatFitTheLimitInKeyOrder) {
    // Costs 12, 10, 8, 5 in key order under a limit of 20: 12 + 8; the faster hero away on an
    // expedition is not a candidate.
    Own({{12, 40}, {10, 30}, {8, 20}, {5, 10}, {1, 99, Element::FIRE, RankType::SSR, true}}, 20);
    EditTeam& panel = Panel(1);
    AutoFillBySpeed(panel, 0, 0);
    m_Clock.frames(20);
    const auto sent = Sent<C2M_AutoEditTeam>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Team, 1);
    EXPECT_EQ(std::vector<Guid>(sent[0]->HeroUIDs.begin(), sent[0]->HeroUIDs.end()),
              (std::vector<Guid>{HeroId(1), HeroId(3)}));
}

TEST_F(EditTeamTest, AutomaticFillingWithElement3AndRank4KeepsOnlyFireSSRHeroes) {
    // The costs add up to 3, far below 20, so only the filters can drop a hero. Hero 1 fails on
    // element and hero 2 on rank, which leaves the slowest of the three.
    Own({{1, 10, Element::WIND}, {1, 20, Element::FIRE, RankType::SR}, {1, 5}}, 20);
    EditTeam& panel = Panel(1);
    AutoFillBySpeed(panel, 3, 4);
    m_Clock.frames(20);
    const auto sent = Sent<C2M_AutoEditTeam>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::vector<Guid>(sent[0]->HeroUIDs.begin(), sent[0]->HeroUIDs.end()), std::vector<Guid>{HeroId(3)});
}

TEST_F(EditTeamTest, AutomaticFillingWithoutAnyHeroShowsAlert3054AndSendsNothing) {
    EditTeam& panel = Panel(0);
    panel.OpenAutoArea();
    panel.ClickAutoEdit();
    EXPECT_EQ(AlertBody(), "string#3054");
    m_Clock.frames(20);
    EXPECT_TRUE(Sent<C2M_AutoEditTeam>().empty());
    // No request went out, so no reply could lift a mask; none may be left up.
    EXPECT_FALSE(MaskUp());
}

}  // namespace
}  // namespace Velmo::Testing
