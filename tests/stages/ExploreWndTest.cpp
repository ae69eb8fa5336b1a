// The expedition window: its list of open destinations and the detail panels' room, what it shows
// on entering with team 1 away or back, the start with its departure and the start button given
// back on a refusal or a time-out, the collect with its result, a refused collect that brings the
// running view back, the cancel, and the guide popup.
#include "stages/ExploreWnd.h"

#include <gtest/gtest.h>

#include "app/Screens/WindowCreators.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "gamecore/StringSettingBase.h"
#include "stages/ExploreObj.h"
#include "stages/ExploreProtocolHandle.h"
#include "stages/ExploreResult.h"
#include "stages/ExploringWnd.h"
#include "tests/engine/LiveTree.h"
#include "tests/stages/ExploreFixture.h"
#include "tests/stages/ExploreScreenFixture.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::ExploreSystem::Protocols;

// Drives a live expedition window with taps, clock steps and hand-made replies, then reads back
// its cards, views, alerts and outgoing messages. The fixture fills the tables and the world
// parent before a window is built, because what the window shows on entering depends on them. A
// request goes out through a card or the running view, a reply comes in through the protocol
// handle, and the window then changes what it shows. Where a request gets no reply, moving the
// clock 10.5 seconds on stands for the time-out. The alert list and the screen hook are shared
// state, so the fixture sets the hook and puts it back.
TEST(ExploreWndRules, FiveCardsFitAndEachMoreAddsARow) {
    EXPECT_FLOAT_EQ(ExploreWnd::ContentHeight(0), 565.0f);
    EXPECT_FLOAT_EQ(ExploreWnd::ContentHeight(5), 565.0f);
    // The base height of 565 holds five cards and each further one adds 112: six give 565 + 112 =
    // 677, eight give 565 + 3 * 112 = 901.
    EXPECT_FLOAT_EQ(ExploreWnd::ContentHeight(6), 677.0f);
    EXPECT_FLOAT_EQ(ExploreWnd::ContentHeight(8), 901.0f);
}

// Fixture with eight open destinations and one closed. The tables are ready when the constructor
// ends, but the window is built only by Open(), so a test can first add a running expedition,
// points or strings.
class ExploreWndTest : public ExploreScreenTest {
protected:
    ExploreWndTest() {
        GData::Install<Explore::TeamStore>();
        GData::Install<Explore::QuestStore>();
        // The hook is static and this lambda holds the fixture's address, so the destructor has to
        // put the shell's own screen back before the fixture is gone. Alerts end up in m_Alerts as
        // bare ids.
        ExploreProtocolHandle::Screen = {[this](uint32_t id) { m_Alerts.push_back(id); }};
        HeroRow(300, GameCore::HeroSystem::RankType::R);
        // The slots show the hero's picture by its base group.
        const_cast<GameCore::HeroSystem::HeroSetting*>(GData::Settings().Hero->Find(300))->BaseGroupID = 30;
        // Ids start at 1 and card indexes at 0, so card i stands for destination i + 1: card 1
        // sends ExploreId 2.
        for (uint32_t id = 1; id <= 8; ++id) ExploreRow(id);
        ExploreRow(9);
        // Find() hands out a const row, so the cast edits it in place. Row 9 is the closed one,
        // which is why nine rows give eight cards.
        const_cast<GameCore::ExploreSystem::ExploreSetting*>(GData::Settings().Explore->Find(9))->IsOpen =
            GameCore::Solution::NO;
        // The result view is parented here and not under the window, so the parent has to exist
        // before a collect is answered.
        m_World = &m_Scene.createObject("World");
        GData::WorldParent = m_World;
    }
    ~ExploreWndTest() override { ExploreProtocolHandle::Screen = ExploreProtocolHandle::ShellScreen(); }

    // Builds and initializes a window, then runs one frame, after which the cards or the collect
    // request are there to check. A second call points m_Wnd at a new window without destroying
    // the earlier one, so a test that loops destroys its window itself.
    ExploreWnd& Open() {
        m_Wnd = &Panel<ExploreWnd>(BuildExploreWnd);
        m_Wnd->Initialize();
        m_Clock.frames(1);
        return *m_Wnd;
    }
    // Reads a card's local y, which falls as the list goes down: with no panel open, card i lies
    // at -112 * i - 7.
    float CardY(size_t i) { return m_Wnd->ExploreObjs.at(i)->transform().localPosition().y; }
    float Content() { return ObjectAt(*m_Wnd, "Panel/ExploreList/ExploreObjPart").transform().size().y; }
    bool ListShown() { return ObjectAt(*m_Wnd, "Panel/ExploreList/ExploreObjPart").activeSelf(); }
    // Returns the messages of one type from the start of the test on, not just the newest, so a
    // test that loops has to expect a growing count.
    template <class M>
    std::vector<std::shared_ptr<const M>> Sent() {
        return m_Client->SentOf<M>();
    }
    // A start that the card asks for, with one free hero.
    ExploreObj& AskStart(size_t card) {
        // The argument is the index in the list, not the destination id. The order matters: the
        // tap opens the card's panel, the hero is handed over as the picker would do it, and only
        // then is start pressed.
        ExploreObj& c = *m_Wnd->ExploreObjs.at(card);
        c.ClickObj();
        c.SelectHeroBack({AddHero(300, 5)});
        c.ClickStartBtn();
        return c;
    }
    // Builds a collect reply that counts as a success unless the caller changes Result. The record
    // passed in is the one that was collected, so it has to be the running one of the test.
    M2C_FinishExplore Finished(const ExplorePtr& data) {
        M2C_FinishExplore reply;
        reply.FinishExplore = data;
        reply.CoinData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        return reply;
    }

    // The handle takes a reference to the router, so the router is declared first: it is built
    // before the handle and destroyed after it.
    Network::Protocols::ProtocolRouter<> m_Router;
    ExploreProtocolHandle m_Handle{m_Router};
    Engine::SceneObject* m_World = nullptr;
    ExploreWnd* m_Wnd = nullptr;
    std::vector<uint32_t> m_Alerts;
};

TEST_F(ExploreWndTest, TheListHoldsOneCardPerOpenDestinationInTableOrder) {
    Open();
    ASSERT_EQ(m_Wnd->ExploreObjs.size(), 8u);
    EXPECT_FLOAT_EQ(Content(), 901.0f);
    EXPECT_FLOAT_EQ(CardY(0), -7.0f);
    // The last card lies at -112 * 7 - 7 = -791, inside the content height of 901.
    EXPECT_FLOAT_EQ(CardY(7), -112.0f * 7 - 7.0f);
    EXPECT_EQ(LabelAt(*m_Wnd->ExploreObjs[3], "ExploreName"), "Explore4");
    EXPECT_TRUE(ListShown());
    EXPECT_EQ(m_Wnd->m_ExploringWnd.get(), nullptr);
}

// Both strings have to be in the table before the guide opens, as its labels are filled from them.
// The loop opens the guide twice, which also shows that closing it one way leaves the window able
// to open it again.
TEST_F(ExploreWndTest, TheGuideShowsItsTitleAndTextOverTheScreenUntilItsCloseButtonOrTheBackKey) {
    for (const auto& [id, text] : {std::pair{ExploreComment::TitleText, "About"}, {ExploreComment::ContentText, "How"}}) {
        auto row = std::make_shared<GameCore::StringSetting>();
        row->id = id;
        row->text = text;
        AddRow(GData::Settings().String, row);
    }
    Open();
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        m_Wnd->OpenExploreComment();
        m_Clock.frames(1);
        auto* guide = m_Wnd->sceneObject().getComponentInChildren<ExploreComment>();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(LabelAt(*guide, "Panel/Title"), "About");
        EXPECT_EQ(LabelAt(*guide, "Panel/Content"), "How");
        if (byBackKey)
            m_Hand.back();
        else
            m_Hand.tap(ObjectAt(*guide, "Panel/CloseBtn"));
        // The guide is looked for again only after a frame, so the test does not ask for it to
        // vanish within the tap itself.
        m_Clock.frames(1);
        EXPECT_EQ(m_Wnd->sceneObject().getComponentInChildren<ExploreComment>(), nullptr);
    }
}

// Opens the first card, moves to the third and closes that one by a second tap. An open panel
// takes 361 units, pushing down the cards below it but not its own card.
TEST_F(ExploreWndTest, OnePanelIsOpenAtATimeAndTheContentMakesRoomForIt) {
    Open();
    m_Wnd->ExploreObjs[0]->ClickObj();
    m_Clock.advance(0.5f);
    // 901 + 361 = 1262 for the content, and the second card moves from -119 to -480.
    EXPECT_FLOAT_EQ(Content(), 901.0f + 361.0f);
    EXPECT_FLOAT_EQ(CardY(1), -119.0f - 361.0f);
    EXPECT_FLOAT_EQ(CardY(0), -7.0f);

    m_Wnd->ExploreObjs[2]->ClickObj();
    m_Clock.advance(0.5f);
    EXPECT_EQ(m_Wnd->NowExploreObj.get(), m_Wnd->ExploreObjs[2].get());
    EXPECT_FALSE(m_Wnd->ExploreObjs[0]->IsOpenInfo);
    // With the first panel shut, the second card returns to -119 and the third sits at its plain
    // -231. Just the cards from the fourth on make room, so that one goes from -343 to -704.
    EXPECT_FLOAT_EQ(CardY(1), -119.0f);
    EXPECT_FLOAT_EQ(CardY(2), -231.0f);
    EXPECT_FLOAT_EQ(CardY(3), -343.0f - 361.0f);
    // The height is again one panel more than the bare list, not two: the first panel's room has
    // been given back.
    EXPECT_FLOAT_EQ(Content(), 901.0f + 361.0f);
    // The content itself has moved to 226, near the third card's offset of 231, so the list has
    // scrolled towards the card that was opened.
    EXPECT_FLOAT_EQ(ObjectAt(*m_Wnd, "Panel/ExploreList/ExploreObjPart").transform().localPosition().y, 226.0f);

    m_Wnd->ExploreObjs[2]->ClickObj();
    m_Clock.advance(0.5f);
    EXPECT_EQ(m_Wnd->NowExploreObj.get(), nullptr);
    EXPECT_FLOAT_EQ(CardY(3), -343.0f);
    EXPECT_FLOAT_EQ(Content(), 901.0f);
}

// Two hours are left, so entering must neither build cards nor send a collect.
TEST_F(ExploreWndTest, EnteringWhileTeamOneIsAwayShowsItsExpeditionInsteadOfTheCards) {
    Running(3, TimeSpan::FromHours(2));
    Open();
    m_Clock.advance(0.5f);
    ASSERT_NE(m_Wnd->m_ExploringWnd.get(), nullptr);
    EXPECT_EQ(m_Wnd->m_ExploringWnd->ExploreXml->Id, 3u);
    EXPECT_TRUE(m_Wnd->ExploreObjs.empty());
    EXPECT_TRUE(Sent<C2M_FinishExplore>().empty());
}

// Each pass enters with an expedition one second past its finish, which makes the window ask for
// the collect by itself. A failed collect must end in the running view, with nothing pending and
// no new request, or the window would keep asking in a loop.
TEST_F(ExploreWndTest, EnteringAfterTheFinishCollectsAndARefusalOrTimeOutBringsTheRunningViewBack) {
    for (const bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "time-out" : "refused");
        const ExplorePtr data = Running(3, TimeSpan::FromSeconds(-1));
        Open();
        // The client keeps the messages of both passes, so the second pass expects two in all, one
        // of its own.
        ASSERT_EQ(Sent<C2M_FinishExplore>().size(), timeOut ? 2u : 1u);
        EXPECT_TRUE(m_Wnd->ExploreObjs.empty());
        // While the collect is unanswered the window holds neither cards nor running view, so a
        // failure has to bring one of them back.
        EXPECT_EQ(m_Wnd->m_ExploringWnd.get(), nullptr);
        if (timeOut) {
            m_Clock.advance(10.5f);
        } else {
            M2C_FinishExplore reply = Finished(data);
            reply.Result = M2C_FinishExplore::ResultType::NotFinish;
            Deliver(m_Handle, reply);
            EXPECT_EQ(m_Alerts.back(), 2924u);
        }
        EXPECT_EQ(Kit::Request::InFlightCount(), 0u) << "the mask is lifted";
        m_Clock.frames(3);
        ASSERT_NE(m_Wnd->m_ExploringWnd.get(), nullptr) << "never left without cards or view";
        EXPECT_FALSE(m_Wnd->m_ExploringWnd->FinishPending());
        // The finish is already past, and the countdown stops at 0 instead of going negative.
        EXPECT_EQ(LabelAt(*m_Wnd->m_ExploringWnd, "Interface/Time/Hour"), "0");
        EXPECT_EQ(Sent<C2M_FinishExplore>().size(), timeOut ? 2u : 1u)
            << "the refused collect is not repeated by itself";
        // The window and the record are both removed, since a leftover of either would carry over
        // into the second pass.
        m_Scene.destroy(m_Wnd->sceneObject());
        m_Clock.frames(1);
        GData::Get<ExploreManager>().DeleteExplore(data->UniqueId);
    }
}

// Two hours cost 10 points, so 20 are enough to get the dialog both before and after the refusal.
TEST_F(ExploreWndTest, ARefusedSpeedupLeavesTheRunningViewAbleToAskAgain) {
    SetPoints(0, 20);
    const ExplorePtr data = Running(3, TimeSpan::FromHours(2));
    Open();
    m_Clock.advance(0.5f);
    ExploringWnd* view = m_Wnd->m_ExploringWnd.get();
    ASSERT_NE(view, nullptr);
    view->ClickSpeedupBtn();
    ASSERT_NE(YesNo(), nullptr);
    YesNo()->ClickYesBtn();
    EXPECT_TRUE(view->FinishPending());
    M2C_FinishExplore refused = Finished(data);
    refused.Result = M2C_FinishExplore::ResultType::SpeedPointError;
    Deliver(m_Handle, refused);
    EXPECT_EQ(m_Alerts.back(), 2960u);
    m_Clock.frames(1);
    // The same view object is still there: a refused speed-up clears the pending mark and does not
    // rebuild the view.
    EXPECT_EQ(m_Wnd->m_ExploringWnd.get(), view);
    EXPECT_FALSE(view->FinishPending());
    view->ClickSpeedupBtn();
    EXPECT_NE(YesNo(), nullptr);
}

// The book row is added before the window opens, because the window already holds its pointer once
// Open() returns.
TEST_F(ExploreWndTest, TheHostSpeaksForThreeSecondsAndIgnoresTapsMeanwhile) {
    auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
    book->Id = ExploreWnd::HostBookId;
    book->HeroName = "Mira";
    AddRow(GData::Settings().HeroBook, book);
    Open();
    EXPECT_EQ(m_Wnd->HeroBook, book.get());
    Engine::SceneObject& bubble = ObjectAt(*m_Wnd, "Panel/Host/HeroDialogPart");
    m_Wnd->ClickHero();
    EXPECT_TRUE(bubble.activeSelf());
    const std::string said = LabelAt(*m_Wnd, "Panel/Host/HeroDialogPart/Dialog");
    // The line is drawn from five texts. Comparing them as strings works because the ids have four
    // digits each, so alphabetical and numeric order agree.
    EXPECT_TRUE(said >= "string#2971" && said <= "string#2975") << said;
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/Host/HeroDialogPart/DialogHeroFrame/DialogHeroName"), "Mira");
    EXPECT_FLOAT_EQ(ObjectAt(*m_Wnd, "Panel/Host/HeroDialogPart/HeroDialogBg").transform().size().y, 153.0f);
    EXPECT_FLOAT_EQ(ObjectAt(*m_Wnd, "Panel/Host/HeroDialogPart/DialogHeroFrame").transform().size().x, 138.0f);
    m_Clock.advance(2.0f);
    // The second tap comes at 2.0 seconds and the bubble is gone by 3.2. Had that tap restarted
    // the three seconds, it would still be open until 5.0.
    m_Wnd->ClickHero();
    EXPECT_TRUE(m_Wnd->DialogOpen);
    m_Clock.advance(1.2f);
    EXPECT_FALSE(bubble.activeSelf());
    EXPECT_FALSE(m_Wnd->DialogOpen);
}

// Covers both ways a start can fail. ClickDelay blocks the button while a request is out, so it
// must be cleared by a refusal as well as by silence.
TEST_F(ExploreWndTest, ARefusedOrTimedOutStartGivesTheStartButtonBack) {
    Open();
    ExploreObj& card = AskStart(1);
    ASSERT_EQ(Sent<C2M_StartExplore>().size(), 1u);
    EXPECT_EQ(Sent<C2M_StartExplore>()[0]->ExploreId, 2u);
    EXPECT_TRUE(card.ClickDelay);
    M2C_StartExplore refused;
    refused.Result = M2C_StartExplore::ResultType::TeamAlreadyExplore;
    Deliver(m_Handle, refused);
    EXPECT_EQ(m_Alerts.back(), 2938u);
    EXPECT_FALSE(card.ClickDelay);

    // The card still has its hero after the refusal, so one press is enough to send the second
    // request.
    card.ClickStartBtn();
    ASSERT_EQ(Sent<C2M_StartExplore>().size(), 2u);
    EXPECT_TRUE(card.ClickDelay);
    // No reply is delivered this time; the time-out alone has to release the button.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(card.ClickDelay);
}

// The running view must wait for the departure to end, so the test looks once during the animation
// and once after it.
TEST_F(ExploreWndTest, AStartPlaysTheDepartureThenShowsTheRunningExpedition) {
    Open();
    AskStart(4);
    auto data = std::make_shared<ExploreData>();
    data->UniqueId = Guid::NewGuid();
    data->Team = 1;
    // Card 4 stands for destination 5, so the reply names the destination that was asked for.
    data->ExploreId = 5;
    data->FinishTime = Now + TimeSpan::FromHours(1);
    M2C_StartExplore reply;
    reply.UpdateExplore = data;
    Deliver(m_Handle, reply);
    ASSERT_NE(m_Wnd->m_ExploreAni.get(), nullptr);
    EXPECT_TRUE(ObjectAt(*m_Wnd, "Panel/ExploreAniPart").activeSelf());
    // At 3.0 seconds the animation is still playing and at 4.0 the running view has replaced it.
    m_Clock.advance(3.0f);
    EXPECT_EQ(m_Wnd->m_ExploringWnd.get(), nullptr);
    m_Clock.advance(1.0f);
    ASSERT_NE(m_Wnd->m_ExploringWnd.get(), nullptr);
    // The view holds the very record from the reply, not a copy of it.
    EXPECT_EQ(m_Wnd->m_ExploringWnd->NowExplore, data);
    EXPECT_FALSE(ListShown());
    EXPECT_FALSE(ObjectAt(*m_Wnd, "Panel/ExploreAniPart").activeSelf());
}

TEST_F(ExploreWndTest, ACollectShowsTheResultOverTheWorldAndClosingItRebuildsTheList) {
    const ExplorePtr data = Running(3, TimeSpan::FromSeconds(2));
    Open();
    // The finish is two seconds away on entering, so 2.5 seconds carry the running view past it.
    m_Clock.advance(2.5f);
    ASSERT_EQ(Sent<C2M_FinishExplore>().size(), 1u) << "the running view collects by itself";
    Deliver(m_Handle, Finished(data));
    m_Clock.frames(1);
    ASSERT_NE(m_Wnd->m_ExploreResult.get(), nullptr);
    EXPECT_EQ(m_Wnd->m_ExploreResult->sceneObject().parent(), m_World);
    EXPECT_EQ(m_Wnd->m_ExploringWnd.get(), nullptr);

    // The back key closes the result first.
    m_Hand.back();
    // No frame is run after the back key: the reference is already empty and the list is already
    // rebuilt when the key press returns.
    EXPECT_EQ(m_Wnd->m_ExploreResult.get(), nullptr);
    EXPECT_EQ(m_Wnd->ExploreObjs.size(), 8u);
    EXPECT_TRUE(ListShown());
}

// Starting again from the result sends a request first. The departure and the closed result are
// checked once the start reply has come in.
TEST_F(ExploreWndTest, ARestartFromTheResultClosesItAndDeparts) {
    const ExplorePtr data = Running(3, TimeSpan::FromSeconds(-1));
    Open();
    Deliver(m_Handle, Finished(data));
    m_Clock.frames(1);
    ASSERT_NE(m_Wnd->m_ExploreResult.get(), nullptr);
    m_Wnd->m_ExploreResult->ReStart();
    EXPECT_EQ(Sent<C2M_StartExplore>().size(), 1u);
    M2C_StartExplore reply;
    // Running() also enters the record among the running expeditions, so the reply and the stored
    // data agree.
    reply.UpdateExplore = Running(3, TimeSpan::FromHours(1));
    Deliver(m_Handle, reply);
    m_Clock.frames(1);
    EXPECT_EQ(m_Wnd->m_ExploreResult.get(), nullptr);
    EXPECT_NE(m_Wnd->m_ExploreAni.get(), nullptr);
}

// A refusal must clear CancelPending and leave the view up. A success removes the view and builds
// the eight cards.
TEST_F(ExploreWndTest, ACancelRebuildsTheCardsAndARefusalLetsTheViewAskAgain) {
    const ExplorePtr data = Running(3, TimeSpan::FromHours(2));
    Open();
    m_Clock.advance(0.5f);
    ExploringWnd* view = m_Wnd->m_ExploringWnd.get();
    ASSERT_NE(view, nullptr);
    view->ClickCancelBtn();
    ASSERT_NE(YesNo(), nullptr);
    YesNo()->ClickYesBtn();
    EXPECT_TRUE(view->CancelPending());
    M2C_CancelExplore refused;
    refused.Result = M2C_CancelExplore::ResultType::ExploreDataError;
    Deliver(m_Handle, refused);
    EXPECT_FALSE(view->CancelPending());

    M2C_CancelExplore done;
    done.DeleteExplore = data;
    // The second reply is delivered without a new request, so the window acts on the reply itself
    // and not on a pending mark.
    Deliver(m_Handle, done);
    m_Clock.frames(1);
    EXPECT_EQ(m_Wnd->m_ExploringWnd.get(), nullptr);
    EXPECT_EQ(m_Wnd->ExploreObjs.size(), 8u);
    EXPECT_TRUE(ListShown());
}

// The expedition's help comes first when the window is opened (it shows itself once per account),
// and the list is laid out after it.
TEST_F(ExploreWndTest, OpeningRunsTheExpeditionHelpThenLaysOutTheList) {
    std::vector<GameCore::GuideSystem::DispersionGroup> helps;
    // 99 is a count the list cannot have here, so it tells a help that never ran, or found no
    // window, from one that saw 0 cards.
    size_t cardsAtHelp = 99;
    // The hook is static and the lambda refers to locals of this test. The destructor clears it
    // even when an ASSERT leaves the test early.
    struct Unset {
        ~Unset() { WindowCreators::RunDispersionGuide = nullptr; }
    } unset;
    // The second argument is ignored and never called, yet the list is still laid out afterwards.
    WindowCreators::RunDispersionGuide = [&](GameCore::GuideSystem::DispersionGroup group, WindowCreators::Action) {
        helps.push_back(group);
        ExploreWnd* wnd = m_World->childCount() ? m_World->child(0).getComponent<ExploreWnd>() : nullptr;
        cardsAtHelp = wnd ? wnd->ExploreObjs.size() : 99;
    };
    UIHost::Current()->StartCoroutine(ExploreWnd::Create(*m_World, nullptr));
    // Create() runs as a coroutine over several frames, so the loop waits for the help to show up,
    // at most 50 frames. One more frame then lets the list be built.
    for (int i = 0; i < 50 && helps.empty(); ++i) m_Clock.frames(1);
    m_Clock.frames(1);
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps.front(), GameCore::GuideSystem::DispersionGroup::Explore);
    EXPECT_EQ(cardsAtHelp, 0u);
    ASSERT_GT(m_World->childCount(), 0u);
    auto* wnd = m_World->child(0).getComponent<ExploreWnd>();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->ExploreObjs.size(), 8u);
}

}  // namespace
}  // namespace Velmo::Testing
