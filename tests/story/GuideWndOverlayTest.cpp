// The tutorial overlay over a small guide table: opening, showing a step (message, highlight,
// arrow), starting a step's action once and only by a name the tutorial knows, walking steps and
// groups, the main and feature saves with their time-outs, and the tutorial draw's request; the
// failed roads leave the step for the player's next touch; a game-data reload moves the step to the new table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Screens/WindowCreators.h"
#include "battle/BattleWnd.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "engine/Math/Quaternion.h"
#include "gacha/DrawCardManager.h"
#include "gacha/GuideDrawState.h"
#include "gamecore/GuideSystem/GuideSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroWnd.h"
#include "home/MainWnd.h"
#include "home/QuestManager.h"
#include "story/GuideWndOverlay.h"
#include "team/EditTeamManager.h"
#include "team/SallyWnd.h"
#include "team/SupportSelect.h"
#include "tests/story/GuideFixture.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::GuideSystem;
using namespace GameCore::GuideSystem::Protocols;

// Takes the place of the battle window's create routine: it stores the battle data it is given and
// ends. Both parameters are by value, so they live in the coroutine frame, but the target of into
// has to outlast the routine.
Engine::Routine Capture(WindowCreators::CreateBattleDataPtr* into, WindowCreators::CreateBattleDataPtr data) {
    *into = std::move(data);
    co_return;
}

// The fields are filled by position, so {11, 1, "NextGuide", true} is step 11 of group 1 that runs
// NextGuide on a tap. Fields left out give a main step with no action and no tap.
struct RowData {
    uint32_t Id;
    uint32_t Group;
    std::string Call = {};
    bool Click = false;
    GuideType Type = GuideType::Main;
};

class GuideWndOverlayTest : public GuideFixture {
protected:
    // Runs after GuideFixture's constructor, so the two stores join those already installed there.
    // The text ids come from the overlay's own constants and so follow a change to them.
    GuideWndOverlayTest() {
        GData::Install<DrawCardManager>();
        GData::Install<EditTeamManager>();
        Text(GuideWndOverlay::TimeoutText, "no answer");
        Text(GuideWndOverlay::DataErrorText, "data error");
        Text(GuideWndOverlay::DrawAlreadyFinishText, "already drawn");
    }

    // Adds one row without rebuilding the groups. Whoever calls it directly has to call SetGroup
    // afterwards, or the step is unknown to GuideManager.
    static const GuideSetting& Row(const RowData& data) {
        auto row = std::make_shared<GuideSetting>();
        row->Id = data.Id;
        row->GroupId = data.Group;
        row->GuideType = data.Type;
        row->CallFunction = data.Call;
        row->SltClick = data.Click ? GameCore::Solution::YES : GameCore::Solution::NO;
        // The frame a tap goes through, as the table sizes it over its target.
        row->SltWeight = 120.0f;
        row->SltHight = 80.0f;
        AddRow(GData::Settings().Guide, row);
        return *row;
    }
    void Rows(std::initializer_list<RowData> rows) {
        for (const RowData& data : rows) Row(data);
        Guide().SetGroup(GData::Settings());
    }
    // Starts the create routine on the hub and gives it three frames. The result is null if no
    // overlay is up, and the existing overlay if one already was.
    GuideWndOverlay* Open(uint32_t group) {
        MainScreen::Instance()->startRoutine(GuideWndOverlay::Create(group));
        m_Clock.frames(3);
        return dynamic_cast<GuideWndOverlay*>(GuideWnd::Instance.get());
    }
    // Moves time half a second past the reply limit, then steps ten frames so the follow-up, a
    // resend or an alert, has happened before the test looks.
    void Timeout() {
        m_Clock.advance(Kit::ReplyTimeoutSecs + 0.5f);
        m_Clock.frames(10);
    }
};

TEST_F(GuideWndOverlayTest, OpeningAtGroupZeroClosesAndAGroupWithoutStepsKeepsTheBlocker) {
    // Group 0 means there is nothing to teach, so the overlay removes itself and leaves no child
    // on the alert canvas.
    Open(0);
    m_Clock.frames(2);
    EXPECT_FALSE(GuideWnd::Instance);
    EXPECT_EQ(GData::AlertCanvas->childCount(), 0u);

    GuideWndOverlay* wnd = Open(7);
    ASSERT_TRUE(wnd);
    // No row belongs to group 7, so its start step is 0 and the lookup of row 0 is what gets
    // logged.
    EXPECT_EQ(m_Log.Count("Guide Setting is null. Guide Id = 0"), 1u);
    EXPECT_TRUE(wnd->TransparentMask->activeSelf());
    EXPECT_EQ(wnd->GuideId(), 0u);
}

TEST_F(GuideWndOverlayTest, OpeningIsIgnoredWhileAnOverlayExists) {
    Rows({{11, 1}});
    GuideWndOverlay* first = Open(1);
    ASSERT_TRUE(first);
    // Open returns the current instance, so an equal pointer and a single child on the canvas
    // together show that no second overlay was made.
    EXPECT_EQ(Open(1), first);
    EXPECT_EQ(GData::AlertCanvas->childCount(), 1u);
}

TEST_F(GuideWndOverlayTest, AStepWithoutAHighlightRunsAtOnceAndOneWithAHighlightWaitsForItsTap) {
    Rows({{11, 1, "NextGuide"}, {12, 1, "NextGuide", true}, {13, 1}});
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    // Step 11 has no highlight, so its NextGuide ran while opening and the first step seen is
    // already 12.
    EXPECT_EQ(wnd->GuideId(), 12u);
    EXPECT_TRUE(wnd->SelectFrame->activeSelf());

    // A tap on the blocker beside the highlight changes nothing.
    wnd->ClickMask();
    EXPECT_EQ(wnd->GuideId(), 12u);
    wnd->ClickEvent();
    EXPECT_EQ(wnd->GuideId(), 13u);
    // A step with nothing to tap goes on with a tap anywhere.
    wnd->ClickMask();
    m_Clock.frames(2);
    EXPECT_FALSE(GuideWnd::Instance);
}

TEST_F(GuideWndOverlayTest, ADoubleTapStartsTheActionOnce) {
    Rows({{11, 1, "OpenDrawWnd", true}, {12, 1}});
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    wnd->ClickEvent();
    wnd->Lock = false;  // even with the request's lock gone, the step ran already
    wnd->ClickEvent();
    m_Clock.frames(5);
    // One request for two taps: the step's own mark that it has run, not the lock alone, stops the
    // second.
    EXPECT_EQ(Sent<C2M_GuideDrawCard>().size(), 1u);
}

TEST_F(GuideWndOverlayTest, AnUnknownStepNameIsLoggedAndChangesNothing) {
    // DestroyWnd is a real method of the overlay, yet not a step name the tutorial accepts, so a
    // row's text cannot reach a method just by naming it.
    Rows({{11, 1, "DestroyWnd", true}, {12, 1}});
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    wnd->ClickEvent();
    m_Clock.frames(2);
    ASSERT_TRUE(GuideWnd::Instance);
    EXPECT_EQ(wnd->GuideId(), 11u);
    EXPECT_FALSE(wnd->SetEvent);
    EXPECT_EQ(m_Log.Count("Guide step 11 has no method named DestroyWnd; ignored."), 1u);
}

TEST_F(GuideWndOverlayTest, TheLastStepOfAGroupGoesOnToTheNextGroupWithoutARequest) {
    Rows({{31, 3}, {41, 4}});
    GuideWndOverlay* wnd = Open(3);
    ASSERT_TRUE(wnd);
    // 31 is the last step of group 3, so the walk moves to group 3 + 1 = 4 and its first step, 41.
    // Going on from there asks for group 5, which has no steps, and closes.
    wnd->NextGuide();
    EXPECT_EQ(wnd->GuideId(), 41u);
    EXPECT_EQ(wnd->NowGroupId(), 4u);
    m_Clock.frames(3);
    EXPECT_TRUE(Sent<C2M_SetMainGuide>().empty());

    wnd->NextGuide();
    EXPECT_EQ(m_Log.Count("Next Guide Id is zero, Group Id = 5"), 1u);
    m_Clock.frames(2);
    EXPECT_FALSE(GuideWnd::Instance);
}

TEST_F(GuideWndOverlayTest, TheArrowStandsInFrontAtItsAngle) {
    const std::pair<ArrowType, float> cases[] = {
        {ArrowType::UpArrow, 180.0f},
        {ArrowType::DownArrow, 0.0f},
        {ArrowType::LeftArrow, -90.0f},
        {ArrowType::RightArrow, 90.0f},
    };
    // The rows get ids 11 to 14 in the order of the cases, so one NextGuide per pass keeps the
    // overlay on the row being checked.
    uint32_t id = 11;
    for (const auto& [type, angle] : cases) {
        auto row = std::make_shared<GuideSetting>();
        row->Id = id++;
        row->GroupId = 1;
        row->ArrowType = type;
        row->ArrowPosX = 40.0f;
        row->ArrowPosY = -60.0f;
        AddRow(GData::Settings().Guide, row);
    }
    Guide().SetGroup(GData::Settings());
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    for (const auto& [type, angle] : cases) {
        SCOPED_TRACE(angle);
        ASSERT_TRUE(wnd->Arrow->activeSelf());
        EXPECT_EQ(wnd->Arrow->transform().localPosition(), Engine::Vector3(40.0f, -60.0f, -15.0f));
        const Engine::Quaternion expected = Engine::Quaternion::euler(0.0f, 0.0f, angle);
        const Engine::Quaternion actual = wnd->Arrow->transform().localRotation();
        // q and -q are the same rotation, so the quaternions are compared through the absolute
        // value of their dot product, which is 1 when they match.
        EXPECT_NEAR(
            std::abs(expected.x * actual.x + expected.y * actual.y + expected.z * actual.z + expected.w * actual.w),
            1.0f, 1e-5f);
        // With an arrow the frame does not pulse.
        EXPECT_FALSE(wnd->FrameTweenS->enabled());
        wnd->NextGuide();
    }
}

TEST_F(GuideWndOverlayTest, AFeatureSaveRecordsTheOddGroupsFeatureAndNoOther) {
    using D = DispersionGroup;
    // Odd groups from 101 to 109 map to 10 + (group - 101) / 2, so 107 gives 13, Hero_Rank_Up. The
    // even groups and a main group such as 5 give 0, meaning nothing to save.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {101, static_cast<uint32_t>(D::Quest_Shop_Jiugongge)},
        {103, static_cast<uint32_t>(D::Badge_Strengthen)},
        {105, static_cast<uint32_t>(D::Crystal_Combine)},
        {107, static_cast<uint32_t>(D::Hero_Rank_Up)},
        {109, static_cast<uint32_t>(D::Skill_Level_Up)},
        {100, 0},
        {102, 0},
        {108, 0},
        {5, 0},
    };
    for (const auto& [group, feature] : cases)
        EXPECT_EQ(GuideWndOverlay::SavedDispersionGroup(group), feature) << group;

    // 102 is an even group, so SavedDispersionGroup gives 0 for it. The save is logged and
    // dropped, and the lock has to be free afterwards, or the step would be stuck.
    Rows({{1021, 102, "SaveStep", true, GuideType::Dispersion}});
    GuideWndOverlay* wnd = Open(102);
    ASSERT_TRUE(wnd);
    wnd->ClickEvent();
    m_Clock.frames(5);
    EXPECT_EQ(m_Log.Count("Unknow Dispersion Group Id = 102"), 1u);
    EXPECT_FALSE(wnd->Lock);
    EXPECT_TRUE(Sent<C2M_SetDispersionGuide>().empty());
}

TEST_F(GuideWndOverlayTest, AFeatureSaveIsAskedAgainUntilAReplyComesWhichClosesTheOverlay) {
    Rows({{1011, 101, "SaveStep", true, GuideType::Dispersion}});
    GuideWndOverlay* wnd = Open(101);
    ASSERT_TRUE(wnd);
    wnd->ClickEvent();
    m_Clock.frames(5);
    ASSERT_EQ(Sent<C2M_SetDispersionGuide>().size(), 1u);
    EXPECT_EQ(Sent<C2M_SetDispersionGuide>()[0]->GroupId, DispersionGroup::Quest_Shop_Jiugongge);
    // Each time-out brings one more request, so two of them make three in all. The lock stays on
    // throughout, so a tap in between cannot add another.
    Timeout();
    Timeout();
    EXPECT_EQ(Sent<C2M_SetDispersionGuide>().size(), 3u);
    EXPECT_TRUE(wnd->Lock);

    M2C_SetDispersionGuide reply;
    reply.Result = M2C_SetDispersionGuide::ResultType::AlreadyFinish;
    Deliver(reply);
    m_Clock.frames(5);
    EXPECT_FALSE(GuideWnd::Instance);
    EXPECT_FALSE(MaskUp());
}

TEST_F(GuideWndOverlayTest, ASecondSilentMainSaveShowsItsTextAndTheNextTouchTriesAgain) {
    Rows({{11, 1, "SaveStep", true}, {21, 2}});
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    wnd->ClickEvent();
    m_Clock.frames(5);
    ASSERT_EQ(Sent<C2M_SetMainGuide>().size(), 1u);
    EXPECT_EQ(Sent<C2M_SetMainGuide>()[0]->GroupId, 1u);
    // The first time-out resends without a word to the player, so the count goes to 2 and the
    // alert text stays empty.
    Timeout();
    EXPECT_EQ(Sent<C2M_SetMainGuide>().size(), 2u);  // one resend
    EXPECT_EQ(AlertBody(), "");
    // The second one gives up: no third request, the text is shown, and mask, lock and SetEvent
    // are all cleared. Without the last, the next tap would do nothing.
    Timeout();
    EXPECT_EQ(Sent<C2M_SetMainGuide>().size(), 2u);
    EXPECT_EQ(AlertBody(), "no answer");
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(wnd->Lock);
    EXPECT_FALSE(wnd->SetEvent);
    EXPECT_EQ(wnd->GuideId(), 11u);

    wnd->ClickEvent();
    m_Clock.frames(5);
    EXPECT_EQ(Sent<C2M_SetMainGuide>().size(), 3u);
}

TEST_F(GuideWndOverlayTest, AMainSaveReplyGoesOnOrEndsTheTutorial) {
    Rows({{11, 1, "SaveStep", true}, {21, 2}});
    struct Case {
        M2C_SetMainGuide::ResultType Result;
        uint32_t Recorded;
        uint32_t StepAfter;  // 0: the overlay closed
    };
    // Recorded 1 is below the final main group 2, so the tutorial goes on to step 21; Recorded 2
    // reaches it and the overlay closes. After DataError step 11 stays.
    const Case cases[] = {
        {M2C_SetMainGuide::ResultType::Success, 1, 21},
        {M2C_SetMainGuide::ResultType::Success, 2, 0},
        {M2C_SetMainGuide::ResultType::DataError, 0, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.StepAfter);
        // Puts progress back to 0. Otherwise the 2 left by the second case would carry over into
        // the third.
        Guide().UpdateGuideData(Record(0));
        GuideWndOverlay* wnd = Open(1);
        ASSERT_TRUE(wnd);
        wnd->ClickEvent();
        m_Clock.frames(5);
        M2C_SetMainGuide reply;
        reply.Result = c.Result;
        if (c.Recorded) reply.UpdateGuide = Record(c.Recorded);
        Deliver(reply);
        m_Clock.frames(10);
        EXPECT_FALSE(MaskUp());
        if (c.StepAfter == 0) {
            EXPECT_FALSE(GuideWnd::Instance);
            // The overlay is destroyed here, so wnd dangles and the checks below must not touch
            // it.
            continue;
        }
        ASSERT_EQ(GuideWnd::Instance.get(), wnd);
        EXPECT_EQ(wnd->GuideId(), c.StepAfter);
        EXPECT_FALSE(wnd->Lock);
        // A refused save is the step's action still to do.
        EXPECT_EQ(wnd->SetEvent, false);
        // An overlay left up would make the next Open return it unchanged, so it is destroyed and
        // given two frames.
        wnd->DestroyWnd();
        m_Clock.frames(2);
        AlertWnd::Delete();
    }
}

TEST_F(GuideWndOverlayTest, AFailedTutorialDrawLeavesTheStepForTheNextTouch) {
    struct Case {
        const char* Name;
        std::optional<M2C_GuideDrawCard::ResultType> Result;  // none: no reply in time
        std::string Text;
    };
    const Case cases[] = {
        {"already finished", M2C_GuideDrawCard::ResultType::AlreadyFinish, "already drawn"},
        {"data error", M2C_GuideDrawCard::ResultType::DataError, "data error"},
        {"time-out", std::nullopt, "no answer"},
    };
    Rows({{11, 1, "OpenDrawWnd", true}, {12, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GuideWndOverlay* wnd = Open(1);
        ASSERT_TRUE(wnd);
        // Requests add up over the cases: the third starts from 4 and expects 5, then 6. Reaching
        // just before + 2 after the second tap also shows that the time-out caused no resend.
        const size_t before = Sent<C2M_GuideDrawCard>().size();
        wnd->ClickEvent();
        m_Clock.frames(5);
        ASSERT_EQ(Sent<C2M_GuideDrawCard>().size(), before + 1);
        EXPECT_TRUE(wnd->Lock);
        if (c.Result) {
            M2C_GuideDrawCard reply;
            reply.Result = *c.Result;
            Deliver(reply);
            m_Clock.frames(10);
        } else {
            Timeout();
        }
        EXPECT_EQ(AlertBody(), c.Text);
        EXPECT_FALSE(MaskUp());
        EXPECT_FALSE(wnd->Lock);
        EXPECT_FALSE(wnd->SetEvent);
        EXPECT_EQ(wnd->GuideId(), 11u);
        EXPECT_EQ(GuideDrawState::Seed, 0);
        wnd->ClickEvent();
        m_Clock.frames(5);
        EXPECT_EQ(Sent<C2M_GuideDrawCard>().size(), before + 2);
        wnd->DestroyWnd();
        m_Clock.frames(2);
        AlertWnd::Delete();
    }
}

TEST_F(GuideWndOverlayTest, ASuccessfulTutorialDrawTakesTheSeedAndFreesTheStep) {
    Rows({{21, 2, "OpenDrawWnd", true}, {22, 2}});
    GuideWndOverlay* wnd = Open(2);
    ASSERT_TRUE(wnd);
    wnd->ClickEvent();
    m_Clock.frames(5);
    ASSERT_EQ(Sent<C2M_GuideDrawCard>().size(), 1u);
    M2C_GuideDrawCard reply;
    reply.Result = M2C_GuideDrawCard::ResultType::Success;
    reply.Seed = 77;
    Deliver(reply);
    m_Clock.frames(10);
    EXPECT_EQ(GuideDrawState::Seed, 77);
    EXPECT_FALSE(wnd->Lock);
    EXPECT_FALSE(wnd->SelectFrame->activeSelf());
    EXPECT_FALSE(MaskUp());
}

TEST_F(GuideWndOverlayTest, ARefusedDrawConfirmationLetsTheConfirmationBeTappedAgain) {
    Rows({{11, 1}});
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    // Set as a confirmation in flight would have it. If the refusal did not clear it, the
    // confirmation could not be tapped again.
    GData::Get<DrawCardManager>().DrawBtnLock = true;
    M2C_GuideDrawConfirm reply;
    reply.Result = M2C_GuideDrawConfirm::ResultType::DataError;
    Deliver(reply);
    m_Clock.frames(5);
    EXPECT_EQ(AlertBody(), "data error");
    EXPECT_FALSE(GData::Get<DrawCardManager>().DrawBtnLock);
}

TEST_F(GuideWndOverlayTest, TheFirstTutorialBattleWithAnEmptyTeamHasNoHeroesAndTheStagesWaves) {
    auto stage = std::make_shared<GameCore::StageSystem::StageSetting>();
    stage->Id = GuideWndOverlay::Battle1StageId;
    // Each inner list becomes one entry of opened->Monsters and its ids become that entry's Waves,
    // so 3000102 is found at entry 0, wave 1 and 3000103 at entry 1, wave 0.
    stage->Monsters = {{3000101, 3000102}, {3000103}};
    AddRow(GData::Settings().Stage, stage);
    WindowCreators::CreateBattleDataPtr opened;
    // The factory is swapped for a lambda that hands the data to Capture. It holds opened by
    // reference, so it has to be reset before the test returns.
    WindowCreators::BattleWnd = [&opened](WindowCreators::Parent, WindowCreators::CreateBattleDataPtr data) {
        return Capture(&opened, std::move(data));
    };
    GData::WorldParent = &m_Scene.createObject("World");
    Rows({{11, 1, "CreateBattle1"}});
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    m_Clock.frames(60);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->Seed, 0);
    EXPECT_EQ(opened->Parameter, GuideWndOverlay::Battle1StageId);
    EXPECT_TRUE(opened->Heros.Items().empty());
    ASSERT_EQ(opened->Monsters.Items().size(), 2u);
    EXPECT_EQ(opened->Monsters.Items()[0]->Waves.Items()[1]->MonsterId, 3000102u);
    EXPECT_EQ(opened->Monsters.Items()[1]->Waves.Items()[0]->MonsterId, 3000103u);
    EXPECT_TRUE(BattleWnd::IsBattleOpen);
    WindowCreators::BattleWnd = nullptr;
    // IsBattleOpen is static and nothing here closes the battle, so it is cleared by hand for the
    // tests that follow.
    BattleWnd::IsBattleOpen = false;
}

TEST_F(GuideWndOverlayTest, TheSecondTutorialBattleGivesEachEmptySlotTheChosenSupport) {
    using GameCore::EditTeamSystem::Protocols::Structure::EditData;
    using GameCore::HeroSystem::Protocols::Structure::HeroData;
    const Guid account = Guid::Parse("7a000000-0000-4000-8000-000000000001");
    auto owned = std::make_shared<HeroData>(Guid::Parse("7a000000-0000-4000-8000-000000000002"), account, 11);
    // The store holds this hero alone, so the id ending in 9 that the team names in slot 1 finds
    // nothing.
    GData::Get<HeroManager>().LoadHero(std::vector{owned});
    auto team = std::make_shared<GameCore::EditTeamSystem::EditTeamBase::EditTeamData>();
    // Out of order, a hero the store lacks, and two empty slots.
    team->EditDatas = {std::make_shared<EditData>(2, owned->UniqueId), std::make_shared<EditData>(0, Guid()),
                       std::make_shared<EditData>(1, Guid::Parse("7a000000-0000-4000-8000-000000000009")),
                       std::make_shared<EditData>(3, Guid())};
    GData::Get<EditTeamManager>().LoadEditTeam(std::vector{team});
    auto lent = std::make_shared<GameCore::FriendSystem::Protocols::Structure::SupportHero>();
    lent->Hero = std::make_shared<HeroData>(Guid::Parse("7a000000-0000-4000-8000-000000000003"), Guid(), 22);

    WindowCreators::CreateBattleDataPtr opened;
    WindowCreators::BattleWnd = [&opened](WindowCreators::Parent, WindowCreators::CreateBattleDataPtr data) {
        return Capture(&opened, std::move(data));
    };
    GData::WorldParent = &m_Scene.createObject("World");
    Rows({{11, 1, "CreateBattle2", true}});
    // The sortie window as the tutorial leaves it behind: its support chosen (it never starts here).
    Engine::SceneObject& sortie = m_Scene.createObject("SallyWnd");
    sortie.setActive(false);
    auto& sally = sortie.addComponent<SallyWnd>();
    sally.Info =
        std::make_shared<SallyInfo>(SallyInfo::BattleKind::NORMAL, GuideWndOverlay::Battle2StageId, 0, nullptr, 0);
    sally.Info->SelectHero = std::make_shared<SupportInfo>(SupportInfo::FriendPtr());
    sally.Info->SelectHero->SupportHeroInfo = lent;

    struct Case {
        const char* Name;
        bool Registered;
        std::vector<uint32_t> Heroes;
    };
    // Slots are taken by number, not in list order. Slot 0 is empty and gets the support 22, slot
    // 1 is unknown and drops out, slot 2 is 11, slot 3 gets 22 again: {22, 11, 22}. Without a
    // support the empty slots drop out too, leaving {11}.
    const Case cases[] = {{"support chosen", true, {22, 11, 22}}, {"no sortie window", false, {11}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Cleared so that the assertion below cannot pass on the data of the case before.
        opened = nullptr;
        GuideWndOverlay* wnd = Open(1);
        ASSERT_TRUE(wnd);
        if (c.Registered) wnd->SallyWnd = &sally;
        wnd->ClickEvent();
        m_Clock.frames(60);
        ASSERT_TRUE(opened);
        EXPECT_FALSE(wnd->SelectFrame->activeSelf());
        EXPECT_EQ(opened->Parameter, GuideWndOverlay::Battle2StageId);
        std::vector<uint32_t> heroes;
        for (const auto& hero : opened->Heros.Items()) heroes.push_back(hero->Hero->HeroId);
        EXPECT_EQ(heroes, c.Heroes);
        wnd->DestroyWnd();
        m_Clock.frames(2);
    }
    WindowCreators::BattleWnd = nullptr;
    BattleWnd::IsBattleOpen = false;
}

TEST_F(GuideWndOverlayTest, AHeroTabStepOnAWindowAlreadyOnItsTabLeavesTheTabAndGoesOn) {
    using Tab = HeroWnd::TabType;
    const std::pair<const char*, Tab> cases[] = {
        {"ChangeToStyle", Tab::STYLE},
        {"ChangeToAddExp", Tab::ADDEXP},
        {"ChangeToHeroRankUp", Tab::RANKUP},
        // The skill level-up is taught on the style tab.
        {"ChangeToSkillLevelUp", Tab::STYLE},
    };
    uint32_t id = 11;
    // Four pairs of steps share group 1: 11 and 12, 21 and 22, and so on. The second of a pair has
    // no action, so the overlay rests there and GuideId can be read.
    for (const auto& [name, tab] : cases) {
        Row({id, 1, name, true});
        Row({id + 1, 1});
        id += 10;
    }
    Guide().SetGroup(GData::Settings());
    auto& hero = m_Scene.createObject("HeroWnd").addComponent<HeroWnd>();
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    wnd->HeroWnd = &hero;
    id = 11;
    for (const auto& [name, tab] : cases) {
        SCOPED_TRACE(name);
        // The window is put on the target tab beforehand, so the step finds no change to make; it
        // has to advance all the same or the tutorial would stall.
        hero.NowTabType = tab;
        wnd->SetData(id);
        wnd->ClickEvent();
        EXPECT_EQ(hero.NowTabType, tab);
        EXPECT_EQ(wnd->GuideId(), id + 1);
        id += 10;
    }
}

TEST_F(GuideWndOverlayTest, BattleStepsWithoutTheBattleWindowAdvanceOnlyWhereTheyMust) {
    // The flag tells whether the step goes on when no battle window is registered. SelectSkill4
    // and GuideSelectMonster do; the other five leave the overlay where it is.
    const std::pair<const char*, bool> cases[] = {
        {"SelectSkill4", true},  {"GuideSelectMonster", true}, {"SelectSkill1", false},     {"SelectSkill2", false},
        {"SelectSkill3", false}, {"ClickNormalATK", false},    {"GuideChangeStyle", false},
    };
    uint32_t id = 11;
    for (const auto& [name, advances] : cases) {
        Row({id, 1, name, true});
        Row({id + 1, 1});
        id += 10;
    }
    Guide().SetGroup(GData::Settings());
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    id = 11;
    for (const auto& [name, advances] : cases) {
        SCOPED_TRACE(name);
        wnd->SetData(id);
        wnd->ClickEvent();
        EXPECT_EQ(wnd->GuideId(), advances ? id + 1 : id);
        id += 10;
    }
}

// The support page takes the enter only once its list has settled on a support; a tap before that
// leaves the step to be tapped again.
TEST_F(GuideWndOverlayTest, ASupportTapBeforeTheListHasASupportKeepsTheStep) {
    Rows({{11, 1, "SupportSelect", true}, {12, 1}});
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    Engine::SceneObject& sallyObject = m_Scene.createObject("SallyWnd");
    sallyObject.setActive(false);
    auto& sally = sallyObject.addComponent<::SallyWnd>();
    // The page has no data loaded, so its list holds no support for the tap to pick.
    sally.SupportSelectPage = &sallyObject.createChild("SupportSelect").addComponent<::SupportSelect>();
    wnd->SallyWnd = &sally;
    wnd->ClickEvent();
    EXPECT_FALSE(wnd->SetEvent);
    EXPECT_EQ(wnd->GuideId(), 11u);
    EXPECT_TRUE(wnd->SelectFrame->activeSelf());
}

TEST_F(GuideWndOverlayTest, TheBlackMaskGoesUpAndTheBattleUnlockFreesTheScreenBeneath) {
    Rows({{11, 1, "SetBlackEventMask", true}, {12, 1, "BattleUnlock", true}, {13, 1}});
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    wnd->ClickEvent();
    EXPECT_EQ(wnd->GuideId(), 12u);
    EXPECT_TRUE(wnd->EvenetMask->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(wnd->EvenetMask->color.a, 0.5f);
    wnd->ClickEvent();
    EXPECT_FALSE(wnd->TransparentMask->activeSelf());
    EXPECT_FALSE(wnd->EvenetMask->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(wnd->EvenetMask->color.a, 0.0f);
    EXPECT_EQ(wnd->GuideId(), 12u);  // the battle goes on from here
}

TEST_F(GuideWndOverlayTest, AnExplanationPanelClosesOnItsTapAndTheTutorialGoesOn) {
    // 11 has no highlight, so the panel opens with the overlay. Step 11 stays current while the
    // panel is up, and it is ClosePanels that moves on to 12.
    Rows({{11, 1, "OpenElementGuide"}, {12, 1, "NextGuide", true}});
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(wnd->ElementGuide->activeSelf());
    EXPECT_EQ(wnd->GuideId(), 11u);
    wnd->ClosePanels();
    EXPECT_FALSE(wnd->ElementGuide->activeSelf());
    EXPECT_EQ(wnd->GuideId(), 12u);
}

// The home window's reload after the server announced new game data: the tables are emptied in
// place and filled anew while the overlay waits on a step.
class GuideWndOverlayReloadTest : public GuideWndOverlayTest {
protected:
    GuideWndOverlayReloadTest() {
        GData::Install<QuestManager>();
        m_Home.setActive(false);  // only its load end is under test
        m_Wnd = &m_Home.addComponent<MainWnd>();
    }
    // Adds a row but leaves the chapters alone; they change when SetGroupDatas runs, called
    // directly or reached through SettingLoadEnd.
    static void Quest(uint32_t id, uint32_t group) {
        auto row = std::make_shared<GameCore::QuestSystem::QuestSetting>();
        row->Id = id;
        row->QuestGroupId = group;
        row->QuestPlace = GameCore::QuestSystem::QuestPlace::Normal;
        AddRow(GData::Settings().Quest, row);
    }
    static size_t Chapter(uint32_t group) {
        const auto* rows = GData::Get<QuestManager>().m_ChapterDatas.Find(group);
        return rows ? rows->size() : 0;
    }
    // The reload: the old rows go, the new ones come, then the window's end of the load.
    void Reload(const std::function<void()>& newRows) {
        // Clear must come first and SettingLoadEnd last. From Clear until then the overlay's old
        // row is gone, so no frame is stepped in between.
        GData::Settings().Clear();
        newRows();
        m_Wnd->SettingLoadEnd();
        m_Clock.frames(1);
    }

    Engine::SceneObject& m_Home = m_Scene.createObject("MainWnd");
    MainWnd* m_Wnd = nullptr;
};

TEST_F(GuideWndOverlayReloadTest, TheHomeReloadRebuildsBothGroupsAndTheStepReadsTheNewRow) {
    Rows({{11, 1, "", true}, {12, 1}});
    Quest(501, 5);
    // Chapters are built from the old table first, so the count of 2 after the reload shows a
    // rebuild; appending to the old list would give 3.
    GData::Get<QuestManager>().SetGroupDatas();
    GuideWndOverlay* wnd = Open(1);
    ASSERT_TRUE(wnd);
    ASSERT_EQ(wnd->GuideId(), 11u);

    Reload([] {
        Row({11, 1, "", true});
        Row({12, 1, "NextGuide", true});
        Row({13, 1});
        Quest(501, 5);
        Quest(502, 5);
    });
    // The list is made anew: adding to the old one would read 11, 12, 11, 12, 13.
    EXPECT_EQ(Guide().MainGuideGroups[1], (std::vector<uint32_t>{11, 12, 13}));
    EXPECT_EQ(Chapter(5), 2u);
    ASSERT_EQ(GuideWnd::Instance.get(), wnd);
    // Compares addresses: the row now has to be the object in the new table, as the old one went
    // with Clear.
    EXPECT_EQ(wnd->GuideXml.get(), GData::Settings().Guide->Find(11));
    // The step goes on through the new table: 12 now waits for its tap, 13 is new to the group.
    wnd->ClickEvent();
    EXPECT_EQ(wnd->GuideId(), 12u);
    EXPECT_TRUE(wnd->SelectFrame->activeSelf());
    wnd->ClickEvent();
    EXPECT_EQ(wnd->GuideId(), 13u);
}

TEST_F(GuideWndOverlayReloadTest, AStepTheReloadedTableLacksEndsTheOverlay) {
    Rows({{11, 1, "", true}, {12, 1}});
    ASSERT_TRUE(Open(1));
    // The new table holds nothing but step 21 of group 2, so step 11 finds no row and the overlay
    // closes rather than jump there.
    Reload([] { Row({21, 2}); });
    EXPECT_EQ(m_Log.Count("Guide step 11 is not in the reloaded game data; the tutorial closes."), 1u);
    m_Clock.frames(1);
    EXPECT_FALSE(GuideWnd::Instance);
    EXPECT_EQ(GData::AlertCanvas->childCount(), 0u);
}

}  // namespace
}  // namespace Velmo::Testing
