// The destination card: its rewards, the lock by its conditions and their texts, opening with
// empty slots, the heroes back from the picker with the preview, and the start button's road to
// the request, through the team confirmation, and back when nothing can go.
#include "stages/ExploreObj.h"

#include <gtest/gtest.h>

#include "stages/ConfirmHeroWnd.h"
#include "stages/ExploreItem.h"
#include "stages/SelectExploreHeroWnd.h"
#include "stages/StageManager.h"
#include "tests/engine/LiveTree.h"
#include "tests/stages/ExploreFixture.h"
#include "tests/stages/ExploreScreenFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ExploreSystem::Condition;
using GameCore::HeroSystem::RankType;
using StartRequest = ExploreObj::StartRequest;

// Drives the destination card the way its list would, with the four callbacks replaced by counters
// and a list of start requests. A test writes a row with Lock, passes it to SetData and then taps.
// The card itself decides between an alert, the running expedition and opening, but it only
// announces the outcome, so tests call OpenExploreInfo or CloseExploreInfo themselves to move the
// panel. Heroes enter through SelectHeroBack, and ClickStartBtn ends in an alert, a confirmation
// or a captured request.
class ExploreObjTest : public ExploreScreenTest {
protected:
    ExploreObjTest() {
        // These two come on top of what the screen fixture provides: the team store backs the
        // confirmation of heroes already in a team, and the stage manager holds the records behind
        // the stage condition.
        GData::Install<Explore::TeamStore>();
        GData::Install<StageManager>();
        ItemRow(40, GameCore::ItemSystem::ItemFeature::NormalItem);
        ItemRow(41, GameCore::ItemSystem::ItemFeature::NormalItem);
        HeroRow(300, RankType::UR);
        // The slots show the hero's picture by its base group.
        const_cast<GameCore::HeroSystem::HeroSetting*>(GData::Settings().Hero->Find(300))->BaseGroupID = 30;
        m_Popups = &m_Scene.createObject("Popups", m_Canvas);
        Engine::SceneObject& root = m_Scene.createObject("Card", m_Canvas);
        BuildExploreObj(root);
        root.setActive(true);
        m_Card = root.getComponent<ExploreObj>();
        m_Card->OpenExploreInfoAction = [this](ExploreObj&) { ++m_Opened; };
        m_Card->CloseExploreInfoAction = [this](ExploreObj&) { ++m_Closed; };
        m_Card->OpenExploreingAction = [this](ExploreObj&) { ++m_Running; };
        // Requests are kept rather than answered, so the card stays in its waiting state after a
        // start.
        m_Card->StartExploreAction = [this](StartRequest send) { m_Sent.push_back(std::move(send)); };
    }
    const GameCore::ExploreSystem::ExploreSetting* Row(uint32_t id) { return GData::Settings().Explore->Find(id); }
    void Lock(uint32_t id, Condition c1, uint32_t p1, Condition c2 = Condition::None, uint32_t p2 = 0) {
        // Of the four rewards only the first and last can be shown: the second has no item id and
        // the third has an amount of 0. The conditions are written into the row afterwards, so
        // SetData must come after Lock.
        ExploreRow(id, {{40, 2}, {0, 5}, {41, 0}, {41, 1}});
        auto* row = const_cast<GameCore::ExploreSystem::ExploreSetting*>(Row(id));
        row->OpenCondition1 = c1;
        row->Parameter1 = p1;
        row->OpenCondition2 = c2;
        row->Parameter2 = p2;
    }
    static void StageRow(uint32_t id) {
        auto row = std::make_shared<GameCore::StageSystem::StageSetting>();
        row->Id = id;
        // The alert for an unfinished stage joins chapter and name, so stage 10 reads as
        // 1-10,Stage10.
        row->Chapter = "1-" + std::to_string(id);
        row->Name = "Stage" + std::to_string(id);
        AddRow(GData::Settings().Stage, row);
    }
    // The button is gray exactly while its image carries a material; a null material is the normal
    // look.
    bool StartGray() { return At<Engine::Image>(*m_Card, "ExploreInfo/StartBtn").material != nullptr; }
    // Returns null while no confirmation window stands under the popup root.
    ConfirmHeroWnd* Confirm() { return m_Popups->getComponentInChildren<ConfirmHeroWnd>(); }

    Engine::SceneObject* m_Popups = nullptr;
    ExploreObj* m_Card = nullptr;
    int m_Opened = 0, m_Closed = 0, m_Running = 0;
    std::vector<StartRequest> m_Sent;
};

TEST_F(ExploreObjTest, AClosedCardShowsItsNameAndTheRewardsWithAnIdAndAnAmount) {
    Lock(7, Condition::None, 0);
    m_Card->SetData(Row(7), m_Popups, 0);
    EXPECT_EQ(LabelAt(*m_Card, "ExploreName"), "Explore7");
    EXPECT_EQ(LabelAt(*m_Card, "Time"), "string#2993 1");
    // Rewards keep their places: the gaps at 1 and 2 stay hidden, and the last reward does not
    // move up.
    const bool shown[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ObjectAt(*m_Card, "GetItems/Item" + std::to_string(i)).activeSelf(), shown[i]) << i;
    EXPECT_FALSE(ObjectAt(*m_Card, "BlackObj").activeSelf());
    EXPECT_EQ(LabelAt(*m_Card, "ExploreInfo/BigSuccessProb"), "0");
}

TEST_F(ExploreObjTest, ALockedCardAlertsAtEveryTapWithItsLastFailingCondition) {
    StageRow(10);
    auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
    book->Id = 600;
    book->HeroName = "Mira";
    AddRow(GData::Settings().HeroBook, book);
    // Only stage 11 has a record, so the condition on stage 10 fails although its row exists.
    GData::Get<StageManager>().LoadStage(StageRecords({{11, 1}}));
    const struct {
        const char* name;
        Condition c1;
        uint32_t p1;
        Condition c2;
        uint32_t p2;
        std::string text;
    } cases[] = {
        {"stage not won", Condition::FinishStage, 10, Condition::None, 0, "string#2986 1-10,Stage10"},
        {"no hero of the group", Condition::HaveHero, 600, Condition::None, 0, "string#2988 Mira"},
        {"level too low", Condition::PlayerLevel, 5, Condition::None, 0, "string#2989 1"},
        {"quest not finished", Condition::FinishQuest, 77, Condition::None, 0, "string#2987 "},
        {"both fail, the second tells", Condition::FinishStage, 10, Condition::PlayerLevel, 5, "string#2989 1"},
    };
    uint32_t id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The id goes up before use, so the cases get rows 101 to 105 and none reuses a row
        // already in the table.
        Lock(++id, c.c1, c.p1, c.c2, c.p2);
        m_Card->SetData(Row(id), m_Popups, 0);
        EXPECT_TRUE(ObjectAt(*m_Card, "BlackObj").activeSelf());
        for (int tap = 0; tap < 2; ++tap) {
            // Removing the old alert before each tap shows that the second tap raises one of its
            // own.
            AlertWnd::Delete();
            m_Card->ClickObj();
            EXPECT_EQ(AlertComment(), c.text);
            EXPECT_FALSE(m_Card->IsOpenInfo);
        }
        EXPECT_TRUE(StartGray());
    }
    EXPECT_EQ(m_Opened, 0);
}

TEST_F(ExploreObjTest, ConditionsThatHoldOpenTheCardAndAMissingRowEndsTheTapSilently) {
    StageRow(10);
    // Now stage 10 itself has a record, and the player level of 1 is enough for the second
    // condition, so both hold and the cover goes away.
    GData::Get<StageManager>().LoadStage(StageRecords({{10, 2}}));
    Lock(7, Condition::FinishStage, 10, Condition::PlayerLevel, 1);
    m_Card->SetData(Row(7), m_Popups, 0);
    EXPECT_FALSE(ObjectAt(*m_Card, "BlackObj").activeSelf());

    // Stage 99 has no row, so there is no name to put in an alert. The card stays locked all the
    // same; the tap simply ends without a window.
    Lock(8, Condition::FinishStage, 99);
    m_Card->SetData(Row(8), m_Popups, 0);
    EXPECT_TRUE(ObjectAt(*m_Card, "BlackObj").activeSelf());
    m_Card->ClickObj();
    EXPECT_EQ(AlertWnd::Instance.get(), nullptr);
    EXPECT_FALSE(m_Card->IsOpenInfo);
    EXPECT_EQ(m_Opened, 0);
}

TEST_F(ExploreObjTest, OpeningGivesThreeEmptySlotsCountsTheRewardsAndASecondTapCloses) {
    Lock(7, Condition::None, 0);
    m_Card->SetData(Row(7), m_Popups, 0);
    // The tap creates the slots, sets IsOpenInfo and fires the callback, but the panel has not
    // moved yet; that is why the start button is still hidden below.
    m_Card->ClickObj();
    EXPECT_TRUE(m_Card->IsOpenInfo);
    EXPECT_EQ(m_Opened, 1);
    ASSERT_EQ(m_Card->ExploreHeros.size(), 3u);
    // The slots stand 200 apart starting from -250.
    const float xs[] = {-250.0f, -50.0f, 150.0f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(m_Card->ExploreHeros[i]->transform().localPosition().x, xs[i]);
    EXPECT_TRUE(StartGray());
    // The start button takes touches only while the panel stands open.
    const auto startShown = [this] { return ObjectAt(*m_Card, "ExploreInfo/StartBtn").activeSelf(); };
    EXPECT_FALSE(startShown());
    m_Card->OpenExploreInfo();
    // Long enough for both the panel's slide and the reward's count-up to finish, so the final
    // position and amount can be compared.
    m_Clock.advance(0.8f);
    EXPECT_EQ(LabelAt(*m_Card, "GetItems/Item0/ItemAmount"), "2");
    EXPECT_FLOAT_EQ(ObjectAt(*m_Card, "ExploreInfo").transform().localPosition().y, 2.0f);
    EXPECT_TRUE(startShown());

    // As with opening, the tap only changes the state and reports it. The amounts and the button
    // go when CloseExploreInfo is called.
    m_Card->ClickObj();
    EXPECT_EQ(m_Closed, 1);
    EXPECT_FALSE(m_Card->IsOpenInfo);
    m_Card->CloseExploreInfo();
    EXPECT_EQ(LabelAt(*m_Card, "GetItems/Item0/ItemAmount"), "");
    EXPECT_FALSE(startShown());
}

TEST_F(ExploreObjTest, WhileTheTeamIsAwayATapShowsTheRunningExpedition) {
    // A level of 50 would lock the card, yet no alert appears: the running expedition is looked at
    // before the conditions.
    Lock(7, Condition::PlayerLevel, 50);
    Running(3, TimeSpan::FromHours(1));
    m_Card->SetData(Row(7), m_Popups, 0);
    m_Card->ClickObj();
    EXPECT_EQ(m_Running, 1);
    EXPECT_EQ(AlertWnd::Instance.get(), nullptr);
}

TEST_F(ExploreObjTest, HeroesBackFromThePickerFillTheSlotsAndThePreview) {
    Lock(7, Condition::None, 0);
    m_Card->SetData(Row(7), m_Popups, 0);
    m_Card->ClickObj();
    m_Card->SelectHero(1);
    m_Clock.frames(2);
    ASSERT_NE(m_Card->m_SelectExploreHeroWnd.get(), nullptr);
    // Asking for another slot while the picker is open must not put a second one on top of it.
    m_Card->SelectHero(0);
    m_Clock.frames(2);
    EXPECT_EQ(m_Popups->getComponentsInChildren<SelectExploreHeroWnd>().size(), 1u) << "one picker at a time";

    // Three UR heroes at level 40 reach both limits, 45 for levels and 30 for ranks, hence 75. One
    // of them alone gives 15 + 10 = 25.
    const std::vector<HeroPtr> three = {AddHero(300, 40), AddHero(300, 40), AddHero(300, 40)};
    m_Card->SelectHeroBack(three);
    EXPECT_EQ(LabelAt(*m_Card, "ExploreInfo/BigSuccessProb"), "75");
    EXPECT_EQ(LabelAt(*m_Card->ExploreHeros[2], "HeroLevel"), "Lv40");
    EXPECT_FALSE(StartGray());
    // The new list replaces the old party as a whole: slots beyond its end are emptied and the
    // preview is worked out anew.
    m_Card->SelectHeroBack({three[0]});
    EXPECT_EQ(LabelAt(*m_Card->ExploreHeros[1], "HeroLevel"), "");
    EXPECT_EQ(LabelAt(*m_Card, "ExploreInfo/BigSuccessProb"), "25");
    // An empty list is a valid answer from the picker and turns the button gray again.
    m_Card->SelectHeroBack({});
    EXPECT_TRUE(StartGray());
}

TEST_F(ExploreObjTest, StartWithoutHeroesAlertsAndTheButtonAnswersAgain) {
    Lock(7, Condition::None, 0);
    m_Card->SetData(Row(7), m_Popups, 0);
    m_Card->ClickObj();
    // ClickDelay blocks the button while a start is pending. If it stayed set after the alert, the
    // second tap would do nothing and find no alert.
    for (int tap = 0; tap < 2; ++tap) {
        AlertWnd::Delete();
        m_Card->ClickStartBtn();
        EXPECT_EQ(AlertComment(), "string#2939");
        EXPECT_FALSE(m_Card->ClickDelay);
    }
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(ExploreObjTest, FreeHeroesGoAtOnceInSlotOrderAndTheButtonWaitsForTheAnswer) {
    Lock(7, Condition::None, 0);
    m_Card->SetData(Row(7), m_Popups, 0);
    m_Card->ClickObj();
    HeroPtr a = AddHero(300, 3), b = AddHero(300, 5);
    // The order b, a differs from the order of creation, so the request must follow the slots to
    // pass.
    m_Card->SelectHeroBack({b, a});
    m_Card->ClickStartBtn();
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0]->ExploreId, 7u);
    EXPECT_EQ(m_Sent[0]->Team, 1);
    ASSERT_EQ(m_Sent[0]->HeroUIDs.size(), 2u);
    EXPECT_EQ(m_Sent[0]->HeroUIDs[0], b->UniqueId);
    EXPECT_EQ(m_Sent[0]->HeroUIDs[1], a->UniqueId);
    EXPECT_TRUE(m_Card->ClickDelay);
    // No answer has arrived, so ClickDelay still holds and the tap must not send the party twice.
    m_Card->ClickStartBtn();
    EXPECT_EQ(m_Sent.size(), 1u);
}

TEST_F(ExploreObjTest, AHeroInATeamIsConfirmedFirstAndDecliningGivesTheButtonBack) {
    Lock(7, Condition::None, 0);
    m_Card->SetData(Row(7), m_Popups, 0);
    m_Card->ClickObj();
    HeroPtr free = AddHero(300, 3), busy = AddHero(300, 5);
    // One hero in a team is enough to need the confirmation, even with a free hero in the first
    // slot.
    Explore::PutInTeam(2, {busy});
    m_Card->SelectHeroBack({free, busy});

    m_Card->ClickStartBtn();
    m_Clock.frames(2);
    ASSERT_NE(Confirm(), nullptr);
    // The request waits for the player's choice; nothing is sent while the window is up.
    EXPECT_TRUE(m_Sent.empty());
    // Declining clears ClickDelay and keeps the heroes in their slots, so the same party can be
    // started again below.
    Confirm()->ClickCancelBtn();
    EXPECT_FALSE(m_Card->ClickDelay);
    // Gives the declined window a frame to go away, since Confirm takes the first one it finds
    // under the popups.
    m_Clock.frames(1);

    m_Card->ClickStartBtn();
    m_Clock.frames(2);
    ASSERT_NE(Confirm(), nullptr);
    // Agreeing sends the whole party, including the hero from the team, without another tap on the
    // start button.
    Confirm()->ClickOKBtn();
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0]->HeroUIDs.size(), 2u);
}

}  // namespace
}  // namespace Velmo::Testing
