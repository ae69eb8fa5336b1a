// The tutorial replies: a main-group save applies its records and reports group 9 once; a failed
// save alerts after the mask has gone and tells the overlay; the feature-tutorial record always
// ends the request and tells the overlay, changing the record only on success; the tutorial draw
// keeps the first generator of the run; a success without its progress record keeps the one held.
#include "story/GuideProtocolHandle.h"

#include <gtest/gtest.h>

#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "tests/story/GuideFixture.h"
#include "ui/Kit/Subscriptions.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::GuideSystem::Protocols;
using G = GameCore::GuideSystem::DispersionGroup;

class GuideProtocolHandleTest : public GuideFixture {
protected:
    // The two text rows are what the alerts are expected to show. The listeners just record that
    // they were called, so a test can tell a reply that stayed silent from one that told the
    // overlay.
    GuideProtocolHandleTest() {
        Text(1003, "data error");
        Text(4604, "already drawn");
        m_Events.Listen(GuideProtocolHandle::SetMainGuideAction,
                        [this](M2C_SetMainGuide::ResultType r) { m_MainResults.push_back(r); });
        m_Events.Listen(GuideProtocolHandle::SetDispersionGuideAction, [this] { ++m_DispersionHeard; });
        m_Events.Listen(GuideProtocolHandle::GuidDrawCardAction, [this](const M2C_GuideDrawCard&) { ++m_DrawHeard; });
        m_Events.Listen(GuideProtocolHandle::GuidDrawCardConfirmAction, [this] { ++m_ConfirmHeard; });
    }
    // The events are static and the listeners capture this, so they have to be removed before the
    // fixture goes.
    ~GuideProtocolHandleTest() override { m_Events.Clear(); }

    // The save of a main group, as the overlay asks for it.
    void RaiseMask(bool blur = false) {
        MainScreen::IntoChangeMask(nullptr, ChangeMask::MaskType::CONNECTING, blur);
        m_Clock.frames(10);
        // A failed assertion here leaves just this helper; the calling test runs on.
        ASSERT_TRUE(MaskUp());
    }

    Kit::Subscriptions m_Events;
    std::vector<M2C_SetMainGuide::ResultType> m_MainResults;
    int m_DispersionHeard = 0, m_DrawHeard = 0, m_ConfirmHeard = 0;
};

TEST_F(GuideProtocolHandleTest, ASavedMainGroupAppliesItsRecordsAndKeepsTheMask) {
    RaiseMask();
    // Each part of the reply goes to a different store, so each is given a value that can be told
    // apart afterwards.
    M2C_SetMainGuide reply;
    reply.UpdateAccount = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
    reply.UpdateAccount->Level = 4;
    reply.UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
    reply.UpdateCoin->Money = 500;
    reply.UpdateGuide = Record(4);
    reply.UpdateStage = std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>();
    reply.UpdateStage->StageId = 10101;
    reply.UpdateStage->WinTimes = 1;
    reply.UpdateFatigue = std::make_shared<GameCore::FatigueSystem::FatigueBase::FatigueRecord>();
    reply.UpdateFatigue->ExtraAP = 6;
    reply.UpdateHeros.push_back(
        std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(), 1001u));
    // Starts at -1, which no step can be, and is set inside the event. Reading 4 there proves the
    // new record was in place before the overlay was told.
    int stepHeard = -1;
    Kit::Subscriptions check;
    check.Listen(GuideProtocolHandle::SetMainGuideAction,
                 [&](M2C_SetMainGuide::ResultType) { stepHeard = static_cast<int>(Guide().MainGuideStep()); });
    Deliver(reply);
    // The listener captures locals of this test by reference, so it is taken out as soon as the
    // reply is handled.
    check.Clear();
    m_Clock.frames(10);

    EXPECT_EQ(m_MainResults, std::vector{M2C_SetMainGuide::ResultType::Success});
    EXPECT_EQ(stepHeard, 4);
    EXPECT_EQ(GData::Character().Data()->Level, 4);
    EXPECT_EQ(GData::CoinManager().CoinData()->Money, 500u);
    EXPECT_EQ(GData::Get<FatigueManager>().Data()->ExtraAP, 6);
    ASSERT_TRUE(GData::Get<StageManager>().GetStage(10101));
    EXPECT_EQ(GData::Get<HeroManager>().Datas().size(), 1u);
    EXPECT_TRUE(MaskUp());  // the overlay lifts it when it goes on
    EXPECT_FALSE(AlertWnd::Instance);
    // Group 4 was saved; the completion event is tied to group 9.
    EXPECT_TRUE(TrackedEvents().empty());
}

TEST_F(GuideProtocolHandleTest, OnlyGroupNineIsReportedAsACompletedTutorial) {
    struct Case {
        uint32_t step;
        bool confirm;  // through the draw confirmation instead of a main-group save
        std::vector<std::string> tracked;
    };
    const Case cases[] = {
        {8, false, {}}, {9, false, {"tutorial_completion_9"}}, {10, false, {}}, {9, true, {"tutorial_completion_9"}},
        {7, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << (c.confirm ? " confirm" : " save"));
        // Events add up over the cases, so each case looks at those that came after this count. In
        // the fourth case one event is already there, and the slice from index 1 holds the second.
        const size_t before = TrackedEvents().size();
        if (c.confirm) {
            M2C_GuideDrawConfirm reply;
            reply.GuideData = Record(c.step);
            Deliver(reply);
        } else {
            M2C_SetMainGuide reply;
            reply.UpdateGuide = Record(c.step);
            Deliver(reply);
        }
        const auto all = TrackedEvents();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<ptrdiff_t>(before), all.end()), c.tracked);
        EXPECT_EQ(Guide().MainGuideStep(), c.step);
    }
}

TEST_F(GuideProtocolHandleTest, AFailedSaveAlertsOnceTheMaskHasGoneAndTellsTheOverlay) {
    RaiseMask(true);  // a blurred mask fades out over frames
    M2C_SetMainGuide reply;
    reply.Result = M2C_SetMainGuide::ResultType::DataError;
    // The refused reply still carries a record for group 9. Had it been applied, the step would be
    // 9 instead of 3 and the completion would be tracked.
    reply.UpdateGuide = Record(9);
    Deliver(reply);
    EXPECT_TRUE(m_MainResults.empty());  // the mask is still fading
    m_Clock.frames(10);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(m_MainResults, std::vector{M2C_SetMainGuide::ResultType::DataError});
    EXPECT_EQ(AlertBody(), "data error");
    EXPECT_EQ(Guide().MainGuideStep(), 3u);
    EXPECT_TRUE(TrackedEvents().empty());
}

TEST_F(GuideProtocolHandleTest, EveryFeatureRecordReplyEndsTheRequestAndTellsTheOverlay) {
    using R = M2C_SetDispersionGuide::ResultType;
    struct Case {
        R result;
        bool recorded;
    };
    const Case cases[] = {
        {R::Success, true}, {R::DataError, false}, {R::AlreadyFinish, false}, {R::GuideDataError, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // Success records bit 2^7 in the first case; without a fresh record RunDispersionGuide
        // would take President as done and send nothing in the next ones.
        Guide().UpdateGuideData(Record(3));
        m_DispersionHeard = 0;
        Guide().RunDispersionGuide(G::President, nullptr);
        m_Clock.frames(10);
        ASSERT_TRUE(Guide().SendDispersionGuideLock);
        ASSERT_TRUE(MaskUp());
        M2C_SetDispersionGuide reply;
        reply.Result = c.result;
        // 2^7 = 128 is President's bit. It is in each reply, the refused ones too, so a result
        // other than Success has to leave it unapplied.
        reply.GuideData = Record(3, int64_t{1} << 7);
        Deliver(reply);
        m_Clock.frames(10);
        EXPECT_FALSE(Guide().SendDispersionGuideLock);
        EXPECT_FALSE(MaskUp());
        EXPECT_EQ(m_DispersionHeard, 1);
        EXPECT_EQ(Guide().GuideData()->CheckDispersion(G::President), c.recorded);
        // A help window left open would carry over into the next case, so it is closed and given a
        // frame to go.
        if (HelpWnd::Instance) HelpWnd::Instance->CloseWnd();
        m_Clock.frames(1);
    }
}

TEST_F(GuideProtocolHandleTest, ASuccessWithoutItsProgressRecordKeepsTheOneHeld) {
    // Holds the pointer itself: the later comparison is by identity, so a new record with equal
    // contents would fail it as well.
    const auto held = Guide().GuideData();
    M2C_SetDispersionGuide dispersion;
    // GuideData is left null and Result at its default; the overlay is still told once, so it is
    // not left waiting.
    Deliver(dispersion);
    M2C_GuideDrawConfirm confirm;
    Deliver(confirm);
    EXPECT_EQ(Guide().GuideData(), held);
    EXPECT_EQ(m_DispersionHeard, 1);
    EXPECT_EQ(m_ConfirmHeard, 1);
    EXPECT_EQ(m_Log.Count("M2C_SetDispersionGuide without GuideData: the progress record stays."), 1u);
    EXPECT_EQ(m_Log.Count("M2C_GuideDrawConfirm without GuideData: the progress record stays."), 1u);
    EXPECT_TRUE(TrackedEvents().empty());
}

TEST_F(GuideProtocolHandleTest, ASecondDrawReplyReplacesTheSeedButNotTheGenerator) {
    M2C_GuideDrawCard first;
    first.Seed = 11;
    Deliver(first);
    EXPECT_EQ(GuideDrawState::Seed, 11);
    EXPECT_EQ(m_DrawHeard, 1);
    // The draw window makes the generator on its first tutorial draw.
    GuideDrawState::Rand = std::make_unique<Velmo::Utilities::MersenneTwister>(GuideDrawState::Seed);
    // The raw address is kept to compare identity after the second reply; ownership stays with
    // GuideDrawState.
    const auto* generator = GuideDrawState::Rand.get();
    M2C_GuideDrawCard second;
    second.Seed = 22;
    Deliver(second);
    EXPECT_EQ(GuideDrawState::Seed, 22);
    // A new generator would restart the number sequence partway through a run of draws.
    EXPECT_EQ(GuideDrawState::Rand.get(), generator);
    EXPECT_EQ(m_DrawHeard, 2);
}

TEST_F(GuideProtocolHandleTest, FailedDrawRepliesOnlyAlert) {
    struct Case {
        M2C_GuideDrawCard::ResultType result;
        std::string alert;
    };
    const Case cases[] = {{M2C_GuideDrawCard::ResultType::AlreadyFinish, "already drawn"},
                          {M2C_GuideDrawCard::ResultType::DataError, "data error"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert);
        M2C_GuideDrawCard reply;
        // A seed comes with the failure as well; it must not land, so the state is still 0 below.
        reply.Seed = 5;
        reply.Result = c.result;
        Deliver(reply);
        EXPECT_EQ(AlertBody(), c.alert);
        EXPECT_EQ(GuideDrawState::Seed, 0);
        EXPECT_EQ(m_DrawHeard, 0);
        // Cleared so the text read in the next case belongs to that case's own alert.
        AlertWnd::Delete();
        m_Clock.frames(1);
    }
    M2C_GuideDrawConfirm confirm;
    confirm.Result = M2C_GuideDrawConfirm::ResultType::DataError;
    // As with the failed save, a group 9 record in a refused confirmation leaves the step at 3.
    confirm.GuideData = Record(9);
    Deliver(confirm);
    EXPECT_EQ(AlertBody(), "data error");
    EXPECT_EQ(m_ConfirmHeard, 0);
    EXPECT_EQ(Guide().MainGuideStep(), 3u);
}

}  // namespace
}  // namespace Velmo::Testing
