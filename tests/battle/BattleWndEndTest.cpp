// The battle window's end of battle against the network: the end request under the connecting
// mask, the time-out with its resend and the declined resend that lifts the mask and offers sending
// again or leaving (which loses the result), a reply that comes after the time-out, the server's
// replay judging a changed order as DATA_ERROR and the window taking it as not won, a first clear
// with the stage's end story before the report, the way out after a retreat, each road with a store
// that refuses its commits, a window that fails to load and the next battle, and the way back to
// the page that asked for a material's sources.
#include "battle/BattleWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "battle/BattleProtocolHandle.h"
#include "battle/BattleReport.h"
#include "heroes/HeroWnd.h"
#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "stages/OpenMapInfo.h"
#include "stages/StageManager.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/support/BattleCorpus.h"
#include "server/LocalAnswers.h"
#include "tests/support/LogCapture.h"
#include "tests/battle/ShellUIHost.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Request.h"

namespace {

using namespace Velmo::Engine;
using GameCore::BattleSystem::Protocols::C2M_BattleEnd;
using GameCore::BattleSystem::Protocols::M2C_BattleEnd;
using GameCore::BattleSystem::Protocols::M2C_ExitBattle;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
using OrderType = GameCore::BattleSystem::Protocols::Structure::BattleOrder::OrderType;
namespace Corpus = GameCore::BattleSystem::Testing;

// The first stage scenario without cleared stages, as the server sees it here.
const Corpus::BattleScenario& StageScenario() {
    // Built on the first call and kept for the whole run, because the function returns a reference
    // into it. With no match the first scenario is used, so the corpus must not be empty.
    static const auto scenarios = Corpus::CorpusScenarios();
    for (const auto& s : scenarios)
        if (s.Cleared.empty() && s.Kind == BattleKind::NORMAL) return s;
    return scenarios.front();
}

// The dialog creator installed by the fixture writes its arguments through this pointer. It is set
// only while a fixture lives, so a call outside that time stores nothing.
DialogWndCreateArgs* g_Story = nullptr;

// The index of the order after which the replay is decided; the size when none is.
std::size_t DecidingOrder(const GameCore::BattleSystem::Model::CreateBattleDataPtr& setUp,
                          std::span<const GameCore::BattleSystem::Model::BattleOrderPtr> orders) {
    using Model = GameCore::BattleSystem::Model::BattleModel;
    // A fresh model gets the orders one at a time, so the ruling can be looked at after each. If
    // the second of three orders decides the battle the answer is 1; if none does it is 3, one
    // past the last index.
    Model replay(GData::Settings(), setUp, {});
    for (std::size_t i = 0; i < orders.size(); ++i) {
        replay.VerifyOrder(orders.subspan(i, 1));
        if (replay.Result == Model::RulingResult::HERO_WIN || replay.Result == Model::RulingResult::MONSTER_WIN)
            return i;
    }
    return orders.size();
}

// Runs the window against a scripted client. Open or PlayToEnd brings up a battle, the client's
// Sent list holds what went out, and Deliver feeds replies back in through the network component.
// Battles advance as m_Clock is stepped, so a test decides how many frames lie between a request,
// its time-out and its reply.
class BattleWndEndTest : public testing::Test {
protected:
    BattleWndEndTest() {
        GData::Reset();
        GameCore::Testing::LoadBattleData(GData::Settings());
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        ::Network::AddProtocolHandle<BattleProtocolHandle>(RoutingOrder::BattleProtocolHandle);
        PlatformServices::Install(
            {std::make_shared<Velmo::Platform::HeadlessDevice>(Velmo::Platform::HeadlessDeviceSettings{}), m_Prefs,
             nullptr, nullptr});
        auto platform = std::make_unique<Velmo::Testing::ScriptedPlatformNative>();
        // Taken before the platform is moved into PlatformNative, since the local pointer is empty
        // after that. The tests use this client both to read what was sent and to push replies.
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        m_Escape = &m_Scene.createObject("Escape").addComponent<EscapeManager>();
        m_Host.Canvas = GData::AlertCanvas.get();
        m_Host.Stack = m_Escape;
        m_Host.TextTable = &GData::Settings();
        m_Host.RoutineHost = m_Escape;
        UIHost::Install(&m_Shell);
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        MainScreen::Create(GData::MainCanvas.get());
        m_Clock.frames(2);
        // The account the local server's replies name, so its records keep the preferences' keys.
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Velmo::Testing::FixtureHeroes().front()->AccountId;
        GData::Character().SetData(account);
        // The random source belongs to the fixture and is held globally by pointer, which is why
        // the destructor sets it back to null.
        Velmo::Utilities::Probability::SetR(&m_AppRandom);
        // PlayToEnd gives no input, so it relies on the battle playing itself to a result.
        PlayerPrefsManager::SetAutoBattle(true);
        m_ReportTemplate.addComponent<BattleReport>();
        // The template is kept inactive so that it does not act as a report itself; Open hands it
        // to a window whose asset brings none.
        m_ReportTemplate.setActive(false);
        // Notes the arguments and finishes at once without calling BackAction. A test that expects
        // a story calls BackAction itself, and so decides when the story ends.
        WindowCreators::DialogWnd = [](const DialogWndCreateArgs& args) -> Routine {
            if (g_Story) *g_Story = args;
            co_return;
        };
        g_Story = &m_Story;
    }
    // The body runs before the members are destroyed, so the globals that point into them (story,
    // random source, UI host) are cleared while their targets still exist.
    ~BattleWndEndTest() override {
        g_Story = nullptr;
        Velmo::Utilities::Probability::SetR(nullptr);
        WindowCreators::DialogWnd = nullptr;
        // The flag is static and outlives the fixture. Left set by a test that ends with its
        // window open, it would carry over into the next test.
        BattleWnd::IsBattleOpen = false;
        AlertWnd::Delete();
        UIHost::Install(nullptr);
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        GData::Reset();
    }

    BattleWnd& Open(std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::CreateBattleData> data) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(BattleWnd::Path);
        EXPECT_NE(prefab, nullptr);
        BattleWnd& wnd = m_Scene.instantiate(*prefab->component<BattleWnd>(), &m_World);
        // The set-up and the report template go in before the window is switched on below, so both
        // are there when it starts.
        wnd.BattleData = std::move(data);
        // The asset's own report when it has one.
        if (!wnd.BattleReportTemplate) wnd.BattleReportTemplate = &m_ReportTemplate;
        wnd.sceneObject().setActive(true);
        m_Wnd = &wnd;
        return wnd;
    }
    // The condition is tested before each frame, so one that already holds costs no time. The
    // limit counts frames of 0.1 seconds: 100 allows ten seconds of battle time, 200 allows
    // twenty.
    bool RunUntil(const std::function<bool()>& done, int limit = 100000) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            m_Clock.frames(1);
        }
        return false;
    }
    // Played by itself until the end request is out.
    BattleWnd& PlayToEnd(std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::CreateBattleData> data,
                         const std::function<void(BattleWnd&)>& beforeSend = {}) {
        // Reseeded for each battle, so a second one in the same test draws the same numbers as the
        // first, however many the first used up.
        m_AppRandom = Velmo::Utilities::MersenneTwister(7);
        BattleWnd& wnd = Open(std::move(data));
        using Ruling = GameCore::BattleSystem::Model::BattleModel::RulingResult;
        // Stops in the gap where the model has a winner but the end request is neither pending nor
        // answered. That is the moment in which beforeSend can still alter the orders the request
        // will carry.
        EXPECT_TRUE(RunUntil([&] {
            return wnd.Model && (wnd.Model->Result == Ruling::HERO_WIN || wnd.Model->Result == Ruling::MONSTER_WIN) &&
                   !wnd.EndPending() && !wnd.EndApplied();
        }));
        if (beforeSend) beforeSend(wnd);
        // Any end request in the Sent list satisfies this. A test that plays several battles must
        // clear the list between them, or the wait ends at once on the request of an earlier
        // battle.
        EXPECT_TRUE(RunUntil([&] { return !m_Client->SentOf<C2M_BattleEnd>().empty(); }));
        return wnd;
    }
    // The key depends on the account, so it matches the window's record only because the
    // constructor has set the character's data.
    static std::string RecordKey() { return PlayerPrefsManager::AccountKey("BattleRecord"); }
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    // Boxes that are still children of the canvas but no longer active are passed over, so a
    // question that was just closed is not taken for the next one.
    AlertYesNoWnd* Question() {
        for (std::size_t i = 0; i < GData::AlertCanvas->childCount(); ++i) {
            SceneObject& child = GData::AlertCanvas->child(i);
            if (auto* box = child.getComponent<AlertYesNoWnd>(); box && child.activeInHierarchy()) return box;
        }
        return nullptr;
    }
    // No box gives an empty text, so a comparison fails with a readable message instead of a
    // crash.
    static std::string Comment(AlertYesNoWnd* box) { return box ? box->CommentText->text() : std::string(); }
    // The table's text, or what the kit shows for a missing row.
    static std::string Text(uint32_t id) {
        const auto* row = GData::Settings().String->Find(id);
        return row && row->text ? *row->text : "string#" + std::to_string(id);
    }
    std::size_t Sent() const { return m_Client->SentOf<C2M_BattleEnd>().size(); }
    void TimeOut() {
        // Half a second past the limit makes sure the wait has run out, and the three frames after
        // it let the question appear.
        m_Clock.advance(Kit::ReplyTimeoutSecs + 0.5f);
        m_Clock.frames(3);
    }
    void Deliver(std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase> reply) {
        // The cast only meets the queue's parameter type. Both the server's const answers and
        // replies built in a test come through here, and the same reply may be delivered twice.
        m_Client->PushReceive(std::const_pointer_cast<Velmo::Network::Protocols::ProtocolBase>(std::move(reply)));
        m_Clock.frames(3);
    }
    // The local game server's answer to the request the window sent, judged on the set-up it holds.
    std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase>
    ServerAnswer(std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::CreateBattleData> heldSetUp) {
        Velmo::Testing::LocalAccount account;
        account.Battle = std::make_shared<Velmo::Testing::LocalBattle>();
        account.Battle->Data = std::move(heldSetUp);
        // The settings belong to GData, so the deleter does nothing; a normal one would free them
        // when this account goes out of scope. The pointer is therefore valid only until GData is
        // reset.
        account.Tables = std::shared_ptr<const GameCore::GameSettingContext>(&GData::Settings(), [](const auto*) {});
        // The latest request is answered, which after a resend is the resent one.
        const auto request = m_Client->SentOf<C2M_BattleEnd>().back();
        const auto* answer = Velmo::Testing::LocalAnswers::All().Find(*request);
        EXPECT_NE(answer, nullptr);
        auto steps = (*answer)(*request, account);
        EXPECT_EQ(steps.size(), 1u);
        // One message is expected. With none the result is null, and the caller's cast then fails
        // at its own assertion.
        return steps.empty() ? nullptr : steps.front().Message;
    }
    BattleReport* Report() const {
        // The report is a child of the window, so there is none once the window has gone.
        if (!m_Wnd || !m_Wnd->InterfaceParent) return nullptr;
        for (std::size_t i = 0; i < m_Wnd->InterfaceParent->childCount(); ++i)
            if (auto* report = m_Wnd->InterfaceParent->child(i).getComponent<BattleReport>()) return report;
        return nullptr;
    }

    Velmo::Testing::LogCapture m_Log;
    Velmo::Utilities::MersenneTwister m_AppRandom{7};
    Velmo::Testing::TestUIHost m_Host;
    // Holds a reference to m_Host, so it must be declared after it: members are initialised in the
    // order of declaration and destroyed in reverse.
    Velmo::Testing::ShellUIHost m_Shell{m_Host};
    std::shared_ptr<Velmo::Platform::MemoryPreferences> m_Prefs = std::make_shared<Velmo::Platform::MemoryPreferences>();
    // Declared ahead of the clock, the world and the report template, whose initialisers all use
    // it.
    Scene m_Scene;
    ScriptedClock m_Clock{m_Scene, 0.1f};
    SceneObject& m_World = m_Scene.createObject("World");
    SceneObject& m_ReportTemplate = m_Scene.createObject("BattleReport");
    EscapeManager* m_Escape = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<Velmo::Testing::ScriptedProtocolClient> m_Client;
    // Turns false once the window is destroyed, and the tests wait on that to see that a battle
    // has been left.
    Ref<BattleWnd> m_Wnd;
    DialogWndCreateArgs m_Story;
};

TEST_F(BattleWndEndTest, TheEndGoesOutUnderTheMaskAndADeclinedResendOffersSendingAgainOrLeaving) {
    BattleWnd& wnd = PlayToEnd(Corpus::MakeCreateBattleData(StageScenario()));
    EXPECT_TRUE(MaskUp());
    EXPECT_TRUE(wnd.EndPending());
    const auto request = m_Client->SentOf<C2M_BattleEnd>().front();
    // The server judges the battle by replaying it, so the request needs each recorded order
    // together with the set-up they were played on.
    EXPECT_EQ(request->Orders.size(), wnd.Model->BattleOrders.size());
    EXPECT_EQ(request->Data, wnd.Model->BattleData());

    // The time-out asks to send again; two quick yeses send once.
    TimeOut();
    EXPECT_FALSE(wnd.EndPending());
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Comment(Question()), Text(BattleWnd::ResendText));
    Question()->ClickYesBtn();
    // Stands for the second yes. The click has already put a request on its way, so this call must
    // add nothing: one first request and one resend make two.
    wnd.SendBattleEnd();
    m_Clock.frames(2);
    EXPECT_EQ(Sent(), 2u);
    EXPECT_TRUE(MaskUp());

    // Declined: the mask goes and the player may send again or leave.
    TimeOut();
    ASSERT_NE(Question(), nullptr);
    Question()->ClickNoBtn();
    // Ten frames, or one second, let the first question close and the second one open before the
    // canvas is searched again.
    m_Clock.frames(10);
    EXPECT_FALSE(MaskUp());
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Comment(Question()), Text(BattleWnd::LeaveOrResendText));
    Question()->ClickYesBtn();
    m_Clock.frames(2);
    EXPECT_EQ(Sent(), 3u);
    EXPECT_TRUE(MaskUp());

    // Leaving drops the record with the result and takes the window away.
    TimeOut();
    Question()->ClickNoBtn();
    m_Clock.frames(10);
    ASSERT_NE(Question(), nullptr);
    // The record has lasted through three time-outs and two declined resends. It is the choice to
    // leave, just below, that removes it.
    EXPECT_FALSE(m_Prefs->GetString(RecordKey(), "").empty());
    Question()->ClickNoBtn();
    EXPECT_TRUE(RunUntil([&] { return !m_Wnd; }, 200));
    EXPECT_TRUE(m_Prefs->GetString(RecordKey(), "").empty());
    EXPECT_EQ(Sent(), 3u);
    EXPECT_EQ(Question(), nullptr);
}

TEST_F(BattleWndEndTest, AReplyAfterTheTimeOutClosesTheQuestionAndOpensTheReport) {
    BattleWnd& wnd = PlayToEnd(Corpus::MakeCreateBattleData(StageScenario()));
    TimeOut();
    ASSERT_NE(Question(), nullptr);
    auto reply = std::make_shared<M2C_BattleEnd>();
    reply->Result = M2C_BattleEnd::ResultType::WIN;
    Deliver(reply);
    EXPECT_EQ(Question(), nullptr) << "the reply answers the question";
    // The record goes as soon as the reply is taken in, without waiting for the report to open.
    EXPECT_TRUE(m_Prefs->GetString(RecordKey(), "").empty());
    EXPECT_TRUE(RunUntil([&] { return Report() && Report()->Started; }, 100));
    BattleReport& report = *Report();
    EXPECT_EQ(report.transform().localPosition(), BattleWnd::ReportPosition);
    ASSERT_TRUE(report.Data);
    EXPECT_EQ(report.Data->Result, M2C_BattleEnd::ResultType::WIN);
    EXPECT_EQ(report.FinalAttackHero, wnd.Model->FinalAttackHero());
    EXPECT_EQ(report.LoadInfo, wnd.LoadInfo);
    EXPECT_FALSE(MaskUp());
    m_Clock.frames(2);
    EXPECT_TRUE(wnd.MissonComplete->isInState("P2"));
    EXPECT_TRUE(wnd.EndApplied()) << "no second end request after the reply";
    // Called directly, past the closed question. With the end already applied it must send
    // nothing, so the count stays at the one original request.
    wnd.SendBattleEnd();
    m_Clock.frames(2);
    EXPECT_EQ(Sent(), 1u);

    // A second reply (to a resend) changes nothing; the report leaves through the window.
    Deliver(reply);
    // Compared by address: a second reply must neither replace the report nor open another in
    // front of it.
    EXPECT_EQ(Report(), &report);
    ASSERT_TRUE(report.CloseAction);
    // The report keeps the back key dead on its way out; the key comes back with the battle gone,
    // whichever window opens next.
    report.ClickHomeBtn();
    EXPECT_TRUE(m_Escape->Locked());
    EXPECT_TRUE(RunUntil([&] { return !m_Wnd; }, 200));
    EXPECT_FALSE(m_Escape->Locked());
}

TEST_F(BattleWndEndTest, TheServersReplayRefusesAChangedOrderAndTheWindowShowsItAsNotWon) {
    struct Case {
        const char* name;
        bool change;
    };
    const Case cases[] = {{"as played", false}, {"one order changed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's copy. The window, the search for the deciding order and the server each get
        // a set-up made anew, so whatever one of them does to its own does not reach the others.
        const auto setUp = Corpus::MakeCreateBattleData(StageScenario());
        BattleWnd& wnd = PlayToEnd(Corpus::MakeCreateBattleData(StageScenario()), [&](BattleWnd& w) {
            if (!c.change) return;
            // The order that decides the battle no longer does: a use names a skill the attacker
            // lacks, a round end becomes a round start.
            auto& orders = w.Model->BattleOrders;
            const std::size_t at = DecidingOrder(Corpus::MakeCreateBattleData(StageScenario()), orders);
            ASSERT_LT(at, orders.size());
            // The list holds shared pointers, so the order is copied and the entry replaced.
            // Changing it in place would also alter it for anyone else holding the same pointer.
            auto changed = std::make_shared<GameCore::BattleSystem::Protocols::Structure::BattleOrder>(*orders[at]);
            if (changed->Order == OrderType::USE_SKILL)
                changed->Parameter = 0;
            else
                changed->Order = OrderType::ROUND_INITIALIZE;
            orders[at] = changed;
        });
        const bool won = wnd.Model->Result == GameCore::BattleSystem::Model::BattleModel::RulingResult::HERO_WIN;
        // The change is made after the window's model has reached its result, so the window may
        // still hold a win. The server's replay comes out differently, and its DATA_ERROR is what
        // the report must show.
        const auto verdict = c.change ? M2C_BattleEnd::ResultType::DATA_ERROR
                             : won    ? M2C_BattleEnd::ResultType::WIN
                                      : M2C_BattleEnd::ResultType::LOSE;
        auto answer = ServerAnswer(setUp);
        auto reply = std::dynamic_pointer_cast<const M2C_BattleEnd>(answer);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, verdict);
        Deliver(answer);
        EXPECT_TRUE(RunUntil([&] { return Report() && Report()->Started; }, 100));
        m_Clock.frames(2);
        ASSERT_TRUE(Report() && Report()->Data);
        EXPECT_EQ(Report()->Data->Result, verdict);
        EXPECT_EQ(wnd.MissonComplete->isInState("P2"), verdict == M2C_BattleEnd::ResultType::WIN);
        EXPECT_EQ(m_Story.DialogId, 0u) << "no story without a first clear";
        // The next case needs a clean start: the window gone, its request out of the Sent list
        // that PlayToEnd waits on, and the static flag lowered.
        destroy(&wnd.sceneObject());
        m_Clock.frames(1);
        m_Client->Sent.clear();
        BattleWnd::IsBattleOpen = false;
    }
}

TEST_F(BattleWndEndTest, AFirstClearOfAStageWithAnEndStoryPlaysItBeforeTheReport) {
    struct Case {
        const char* name;
        uint32_t winTimes;
        bool story;
    };
    for (const Case& c : {Case{"first clear", 1, true}, Case{"a later clear", 2, false}}) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, or the story noted in the first would be read as one played in
        // the second.
        m_Story = {};
        auto setUp = Corpus::MakeCreateBattleData(StageScenario());
        setUp->Parameter = 30005;
        BattleWnd& wnd = Open(setUp);
        ASSERT_TRUE(RunUntil([&] { return wnd.InitailIsFinished; }));
        // Makes sure the stage does have an end story. Without this the later clear would pass
        // simply because there was nothing to play.
        ASSERT_EQ(wnd.Model->EndDialog(), 1002u);
        auto reply = std::make_shared<M2C_BattleEnd>();
        reply->Result = M2C_BattleEnd::ResultType::WIN;
        reply->UpdateStage =
            std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>(Velmo::Guid(), 30005);
        reply->UpdateStage->WinTimes = c.winTimes;
        // The battle is not played out here: the window takes an end reply as soon as it has
        // finished setting up. A WinTimes of 1 makes the win a first clear, and 2 a later one.
        Deliver(reply);
        m_Clock.frames(10);
        if (c.story) {
            EXPECT_EQ(m_Story.DialogId, 1002u);
            EXPECT_TRUE(m_Story.CanSkip);
            EXPECT_TRUE(m_Story.RestoreOriginBgm);
            EXPECT_EQ(m_Story.Parent.get(), GData::MainCanvas.get());
            EXPECT_EQ(Report(), nullptr) << "the report waits for the story";
            ASSERT_TRUE(m_Story.BackAction);
            // Ends the story by hand, since the dialog creator does not. The report may open only
            // after this.
            m_Story.BackAction();
        } else {
            EXPECT_EQ(m_Story.DialogId, 0u);
        }
        EXPECT_TRUE(RunUntil([&] { return Report() && Report()->Started; }, 100));
        destroy(&wnd.sceneObject());
        m_Clock.frames(1);
        BattleWnd::IsBattleOpen = false;
    }
}

TEST_F(BattleWndEndTest, AnAcceptedRetreatLeavesTheBattleForTheStage) {
    BattleWnd& wnd = Open(Corpus::MakeCreateBattleData(StageScenario()));
    ASSERT_TRUE(RunUntil([&] { return wnd.InitailIsFinished; }));
    // Puts a record in place, so that finding none afterwards shows the retreat removed it.
    m_Prefs->SetString(RecordKey(), "[]");
    Deliver(std::make_shared<M2C_ExitBattle>());
    EXPECT_TRUE(RunUntil([&] { return !m_Wnd; }, 200));
    EXPECT_TRUE(m_Prefs->GetString(RecordKey(), "").empty());
    // Gone, the window hears no more replies.
    EXPECT_EQ(BattleProtocolHandle::ExitBattleResponse.SubscriberCount(), 0u);
    EXPECT_EQ(BattleProtocolHandle::BattleEndResponse.SubscriberCount(), 0u);
}

// A store that refuses its commits (a full disk, a locked file) stops no road of the battle: a
// start that drops an unreadable record plays, the end reply shows its report, an accepted retreat
// takes the window away. The record's removal waits for the next commit.
TEST_F(BattleWndEndTest, AStoreThatRefusesItsCommitsStopsNoRoadOfTheBattle) {
    struct Case {
        const char* name;
        const char* record;  // stored before the window opens
        std::function<bool(BattleWnd&)> road;
    };
    const Case cases[] = {
        {"a start dropping an unreadable record", "{",
         [this](BattleWnd& wnd) { return RunUntil([&] { return wnd.InitailIsFinished; }); }},
        {"the end reply", nullptr,
         [this](BattleWnd&) {
             // Also stops when the window disappears, so a battle that breaks off is reported at
             // once instead of after the full frame limit.
             EXPECT_TRUE(RunUntil([&] { return Sent() != 0 || !m_Wnd; })) << "the end request goes out";
             if (!m_Wnd) return false;
             auto reply = std::make_shared<M2C_BattleEnd>();
             reply->Result = M2C_BattleEnd::ResultType::WIN;
             Deliver(reply);
             return RunUntil([&] { return Report() && Report()->Started && Report()->Data; }, 100);
         }},
        {"an accepted retreat", nullptr,
         [this](BattleWnd& wnd) {
             EXPECT_TRUE(RunUntil([&] { return wnd.InitailIsFinished; }));
             Deliver(std::make_shared<M2C_ExitBattle>());
             return RunUntil([&] { return !m_Wnd; }, 200);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Prefs->RefuseSaves = false;
        // The record is stored and committed while saves still work, and only then are they
        // refused. This way there is a committed copy whose removal the store can turn down.
        m_Prefs->SetString(RecordKey(), c.record ? c.record : "[]");
        m_Prefs->Save();
        m_Prefs->RefuseSaves = true;
        m_Log.Clear();
        m_AppRandom = Velmo::Utilities::MersenneTwister(7);
        BattleWnd& wnd = Open(Corpus::MakeCreateBattleData(StageScenario()));
        EXPECT_TRUE(c.road(wnd));
        // HasKey looks at the current values, where the record is gone at once. Saved() below
        // looks at the committed ones, where it goes only when a later commit succeeds.
        EXPECT_FALSE(m_Prefs->HasKey(RecordKey()));
        EXPECT_TRUE(m_Log.Contains("Preferences not saved, kept for the next save"));
        m_Prefs->RefuseSaves = false;
        EXPECT_TRUE(PlayerPrefsManager::Commit());
        EXPECT_FALSE(m_Prefs->Saved().Has(RecordKey()));
        // The retreat has already taken its window away, so there may be nothing left to destroy.
        if (m_Wnd) destroy(&m_Wnd->sceneObject());
        m_Clock.frames(1);
        m_Client->Sent.clear();
        BattleWnd::IsBattleOpen = false;
    }
}

// A battle whose window cannot load (its bundle failed to download) leaves no battle open, so the
// next create reply opens its window.
TEST_F(BattleWndEndTest, ABattleWhoseWindowFailsToLoadLetsTheNextOneOpen) {
    // Clears the hooks when the test ends. The loader refers to local variables of this test, so
    // it must not stay installed after them.
    struct Unset {
        Velmo::Testing::TestUIHost& host;
        ~Unset() {
            WindowCreators::BattleWnd = nullptr;
            host.Loader = nullptr;
        }
    } unset{m_Host};
    WindowCreators::BattleWnd = &BattleWnd::Create;
    GData::WorldParent = &m_World;
    const std::string failure = "Bundle 'assets-bundles-gui-battle' could not be downloaded.";
    bool fails = true;
    // Only the battle window's own path fails, and only while the switch is on. Other assets, such
    // as the alert that shows the message, still load.
    m_Host.Loader = [&](std::string_view path) {
        if (!fails || path != BattleWnd::Path) return AssetCatalogue::instance().loadAsync(path);
        auto failed = std::make_shared<AssetRequest>();
        failed->complete(nullptr, failure);
        return failed;
    };
    const auto create = [] {
        auto reply = std::make_shared<GameCore::BattleSystem::Protocols::M2C_CreateBattle>();
        reply->Result = GameCore::BattleSystem::Protocols::CreateBattleResultType::SUCCESS;
        reply->Data = Corpus::MakeCreateBattleData(StageScenario());
        return reply;
    };
    const auto battleWnd = [this]() -> BattleWnd* { return m_World.getComponentInChildren<BattleWnd>(true); };

    Deliver(create());
    // The flag goes up while the window is still loading, so the failed load has to lower it
    // again. If it stayed up, the second reply below would open nothing.
    EXPECT_TRUE(BattleWnd::IsBattleOpen);
    EXPECT_TRUE(RunUntil([] { return AlertWnd::Instance && AlertWnd::Instance->sceneObject().activeSelf(); }, 100));
    EXPECT_EQ(AlertWnd::Instance->CommentText->text(), failure);
    EXPECT_EQ(battleWnd(), nullptr);
    EXPECT_FALSE(BattleWnd::IsBattleOpen);
    AlertWnd::Delete();

    fails = false;
    Deliver(create());
    EXPECT_TRUE(RunUntil([&] { return battleWnd() != nullptr; }, 100)) << "the next battle opens";
    EXPECT_TRUE(BattleWnd::IsBattleOpen);
    if (BattleWnd* wnd = battleWnd()) destroy(&wnd->sceneObject());
    m_Clock.frames(1);
    // Here the flag is not reset by the test: destroying the window must lower it.
    EXPECT_FALSE(BattleWnd::IsBattleOpen);
}

// A report left after a sortie from a material's sources goes back to the page that asked, with
// the context (and the stage fought, for a re-battle); the context is forgotten either way. The
// windows other than the map open with the back key free again.
TEST_F(BattleWndEndTest, LeavingAfterASortieFromAMaterialsSourcesReturnsToTheAskingPage) {
    using Type = BattleWnd::ReportEndActionType;
    using Source = SourceMaterialInfo::SourceType;
    using Tab = HeroWndInfo::TabType;
    // Filled by the creators below, so an empty value means that the window was not opened.
    std::optional<HeroWndInfo> hero;
    std::optional<OpenMapInfo> map;
    struct Unset {
        ~Unset() {
            WindowCreators::HeroWnd = nullptr;
            WindowCreators::MapOverlay = nullptr;
        }
    } unset;
    WindowCreators::HeroWnd = [&hero](Velmo::Engine::SceneObject&, const HeroWndInfo& info) -> Routine {
        hero = info;
        co_return;
    };
    WindowCreators::MapOverlay = [&map](const OpenMapInfo& info) -> Routine {
        map = info;
        co_return;
    };
    GData::Install<StageManager>();
    // The strengthen page's source leads back to the badge window: the composed program's tests.
    struct Case {
        Type Action;
        std::optional<Source> Kind;
        std::optional<Tab> HeroTab;  // none: the map opens on the stage
        uint32_t StageId;
    };
    const Case cases[] = {
        {Type::OpenSourceWnd, Source::HERO_RANKUP, Tab::RANKUP, 0},
        {Type::SourceReBattle, Source::HERO_RANKUP, Tab::RANKUP, 10001},
        {Type::OpenSourceWnd, Source::HERO_SKILL, Tab::SKILL, 0},
        {Type::SourceReBattle, Source::HERO_SKILL, Tab::SKILL, 10001},
        {Type::OpenSourceWnd, std::nullopt, std::nullopt, 0},
    };
    const Velmo::Guid heroId = Velmo::Testing::FixtureHeroes().front()->UniqueId;
    for (const Case& c : cases) {
        // Packs both values into one number for the trace: the action times ten plus the source
        // type, or minus one when there is no source.
        SCOPED_TRACE(static_cast<int>(c.Action) * 10 + (c.Kind ? static_cast<int>(*c.Kind) : -1));
        hero.reset();
        map.reset();
        // The last case sets no context, so the same OpenSourceWnd action has no page to return to
        // and opens the map on the stage instead.
        if (c.Kind) {
            SourceMaterialInfo info;
            info.SourceOpenType = *c.Kind;
            info.HeroUID = heroId;
            GData::Get<StageManager>().SetSourceInfo(info);
        }
        BattleWnd::OpenScreen(c.Action, 10001);
        m_Clock.frames(2);
        EXPECT_FALSE(GData::Get<StageManager>().OpenSourceInfo());
        if (c.HeroTab) {
            ASSERT_TRUE(hero);
            EXPECT_FALSE(map);
            EXPECT_EQ(hero->StartTabType, *c.HeroTab);
            EXPECT_FALSE(hero->SelectHeroData);
            ASSERT_TRUE(hero->SourceInfo);
            EXPECT_EQ(hero->SourceInfo->HeroUID, heroId);
            // Only the re-battle action passes the fought stage on. OpenSourceWnd leaves it at 0,
            // although both were called with 10001.
            EXPECT_EQ(hero->SourceInfo->StageId, c.StageId);
        } else {
            EXPECT_FALSE(hero);
            ASSERT_TRUE(map);
            EXPECT_EQ(map->Type, OpenMapInfo::OpenType::OpenStage);
            EXPECT_EQ(map->StageId, 10001u);
        }
    }
}

// Leaving a tutorial battle hands the way on to the tutorial, which opens what comes next.
TEST_F(BattleWndEndTest, LeavingDuringTheTutorialAdvancesItInsteadOfOpeningTheNextScreen) {
    struct CountingGuide final : GuideWnd {
        int Steps = 0;
        void NextGuide() override { ++Steps; }
    };
    int maps = 0;
    struct Unset {
        ~Unset() {
            WindowCreators::MapOverlay = nullptr;
            GuideWnd::Instance = nullptr;
        }
    } unset;
    WindowCreators::MapOverlay = [&maps](const OpenMapInfo&) -> Routine {
        ++maps;
        co_return;
    };
    // The pass without a guide comes first and shows that this exit does open the map. The zero in
    // the second pass can then be put down to the tutorial.
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        maps = 0;
        CountingGuide* guide = nullptr;
        if (tutorial) {
            guide = &m_Scene.createObject("GuideWnd").addComponent<CountingGuide>();
            GuideWnd::Instance = guide;
        }
        BattleWnd& wnd = Open(Corpus::MakeCreateBattleData(StageScenario()));
        ASSERT_TRUE(RunUntil([&] { return wnd.InitailIsFinished; }));
        wnd.ExitBattle(BattleWnd::ReportEndActionType::OpenMap, 0);
        EXPECT_TRUE(RunUntil([&] { return !m_Wnd; }, 200));
        // Gives the next screen time to open after the window has gone, so that a map opened late
        // would still be counted.
        m_Clock.frames(5);
        EXPECT_EQ(maps, tutorial ? 0 : 1);
        if (guide) {
            EXPECT_EQ(guide->Steps, 1);
        }
    }
}

}  // namespace
