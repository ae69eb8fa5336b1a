// The player's profile: the rename panel against the server's cool-down, what a confirm sends and
// how the replies land, the main-hero picker's guards, and the guild jump whose lock and mask go
// with every reply to it, refusals included.
#include "home/MainHeroWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Handlers/CharacterProtocolHandle.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/WindowCreators.h"
#include "app/Stores/IGuildManager.h"
#include "core/Text/Format.h"
#include "engine/UI/Pointer.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "heroes/HeroManager.h"
#include "home/HomeWindows.h"
#include "home/MainWnd.h"
#include "home/QuestManager.h"
#include "tests/engine/LiveTree.h"
#include "tests/stages/FatigueFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::CharacterSystem::Protocols::C2M_ReName;
using GameCore::CharacterSystem::Protocols::M2C_ReName;
using GameCore::Guilds::Protocols::C2M_LoadCrusadeData;
using GameCore::Guilds::Protocols::M2C_LoadCrusadeData;
using GameCore::HeroSystem::Protocols::C2M_SetMainHero;
using GameCore::HeroSystem::Protocols::Structure::HeroData;

// The guild store as far as the profile hears it: a refused raid load raises the failure event
// after its alert, any other the load event.
class RaidStore final : public IGuildManager {
public:
    // The store counts as loaded from the start, and attempts to change that are ignored.
    bool IsLoad() const override { return true; }
    void SetIsLoad(bool) override {}
    // Nothing is registered with the network here, so a test has to hand each reply to Apply
    // itself.
    void Setup(::Network&) override {}
    void Apply(const M2C_LoadCrusadeData& reply) {
        using E = M2C_LoadCrusadeData::ErrorType;
        // Two errors take the failure path. NoGuild goes with Success through the load event, so a
        // listener to one event alone would miss half of the four codes.
        if (reply.Error == E::ManagerError || reply.Error == E::GuildCharacterError)
            LoadGuildCrusadeFailed.Raise();
        else
            LoadGuildCrusade.Raise();
    }
};

// The constructor already opens the profile, so a test starts with the window standing. The two
// tests that need it opened in another way destroy it first.
class MainHeroWndTest : public FatigueFixture {
protected:
    MainHeroWndTest() : m_Handle(m_Router) {
        GData::Install<HeroManager>();
        GData::Install<RaidStore>();
        GData::Install<QuestManager>();
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        // The rename tests rely on this name as the current one: it fills the input field, and
        // confirming it unchanged sends nothing.
        account->Name = "Mira";
        account->Level = 1;
        GData::Character().LoadAccountData(account);
        // The placeholder takes the time of the next permitted rename, which lets a test compare
        // the whole alert text.
        Text(2454, "Rename from {0}");
        Text(2455, "Banned word");
        Text(2461, "Name empty");
        Text(2066, "Room closed");
        // Open goes through WindowCreators, so the windows have to be registered before it is
        // called.
        HomeWindows::Register();
        Open();
    }
    // The creators are shared by all tests, and the guild test puts in one that refers to a list
    // on its own stack. Left registered, it would outlive that list.
    ~MainHeroWndTest() override { WindowCreators::Clear(); }

    void Open() {
        MainHeroWndLinks links;
        // Both callbacks only count, so the tests can tell a callback that came once from one that
        // came twice or not at all.
        links.RenameAction = [this] { ++m_Renamed; };
        links.CloseAction = [this] { ++m_ClosedCount; };
        (void)m_Network->startRoutine(WindowCreators::MainHeroWnd(*GData::MainCanvas, links));
        m_Clock.frames(2);
        m_Wnd = GData::MainCanvas->getComponentInChildren<MainHeroWnd>();
        // A fatal assertion returns from Open only, not from the constructor that called it.
        // Googletest then skips the test body, so no test runs with a null window.
        ASSERT_TRUE(m_Wnd);
    }
    static void NextReName(DateTime next) {
        // The account is copied and one field changed, so the name and the rest stay as they were
        // and the object already held is not altered.
        auto data =
            std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>(*GData::Character().Data());
        data->NextReNameTime = next;
        GData::Character().SetData(data);
    }
    bool RenameAskShown() const { return m_Wnd->RenameAsk->activeSelf(); }
    // This does what a player does, typing the name and confirming it, and then runs one frame so
    // that a request or an alert can show.
    void Rename(const std::string& name) {
        m_Wnd->NameInput->setText(name);
        m_Wnd->EditNameOKBtn();
        m_Clock.frames(1);
    }

    Network::Protocols::ProtocolRouter<> m_Router;
    CharacterProtocolHandle m_Handle;
    // This is a plain pointer that does not turn null when the window is destroyed. A test that
    // destroys the window must look up the new one and leave this alone.
    MainHeroWnd* m_Wnd = nullptr;
    int m_Renamed = 0;
    int m_ClosedCount = 0;
};

TEST_F(MainHeroWndTest, TheMainHerosIconIsItsBookPictureFromTheRegisteredAsset) {
    auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
    book->Id = 10001;
    AddRow(GData::Settings().HeroBook, book);
    // The window from the constructor was opened without a source for the book row, so it is
    // replaced by one whose links have it.
    Engine::destroy(&m_Wnd->sceneObject());
    m_Clock.frames(1);
    MainHeroWndLinks links;
    // The callback holds a plain pointer; the settings table shares ownership of the row and keeps
    // it alive.
    links.GetHeroBookFunc = [row = book.get()] { return row; };
    (void)m_Network->startRoutine(WindowCreators::MainHeroWnd(*GData::MainCanvas, links));
    m_Clock.frames(2);
    auto* wnd = GData::MainCanvas->getComponentInChildren<MainHeroWnd>();
    ASSERT_TRUE(wnd);
    // The picture is named after the id of the row, 10001, as text.
    EXPECT_EQ(wnd->HeroPic->spriteName(), "10001");
}

TEST_F(MainHeroWndTest, TheRenamePanelOpensOnlyFromTheServersNextRenameTime) {
    const struct {
        const char* name;
        TimeSpan beforeNext;
        // The boundary is inclusive: with one second left the panel stays shut, with none left it
        // opens.
        bool opens;
    } cases[] = {{"one second early", TimeSpan::FromSeconds(1), false}, {"at the time", TimeSpan::FromSeconds(0), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GData::SetServerTime(Now);
        NextReName(Now + c.beforeNext);
        m_Wnd->OpenRenameAsk();
        EXPECT_EQ(RenameAskShown(), c.opens);
        if (c.opens) {
            // The panel starts from the current name, both as the text and as the placeholder.
            EXPECT_EQ(m_Wnd->NameInput->text(), "Mira");
            EXPECT_EQ(m_Wnd->NamePlaceholder->text(), "Mira");
            EXPECT_EQ(AlertBody(), "");
        } else {
            // The alert gives the time in the local zone. The expected text is converted in the
            // same way, so the test holds in any time zone.
            EXPECT_EQ(AlertBody(),
                      "Rename from " + Velmo::Text::Format(MainHeroWnd::TimeFormat, (Now + c.beforeNext).ToLocalTime()));
            // The next case expects no alert text, so this one has to be closed first.
            CloseAlert();
        }
    }
}

TEST_F(MainHeroWndTest, AConfirmSendsOnlyANewNameAndTheRepliesLand) {
    // A default time lies in the past, so the cool-down does not stand in the way of the panel.
    NextReName(DateTime());
    m_Wnd->OpenRenameAsk();
    Rename("Mira");
    EXPECT_TRUE(Sent<C2M_ReName>().empty()) << "the unchanged name";
    EXPECT_TRUE(RenameAskShown());
    // An empty name is stopped on this side with an alert, and no request goes out.
    Rename("");
    EXPECT_TRUE(Sent<C2M_ReName>().empty());
    EXPECT_EQ(AlertBody(), "Name empty");
    CloseAlert();

    // The client does not judge the word itself: the name is sent and the refusal comes from the
    // reply. The count of one also confirms that the two earlier confirms sent nothing.
    Rename("badword");
    ASSERT_EQ(Sent<C2M_ReName>().size(), 1u);
    EXPECT_EQ(StrOrEmpty(Sent<C2M_ReName>()[0]->UpdateName), "badword");
    // The mask covers the window from the request until its reply.
    EXPECT_TRUE(MaskUp());
    auto refused = std::make_shared<M2C_ReName>();
    refused->Result = M2C_ReName::ResultType::BannedWord;
    Deliver(m_Handle, *refused);
    m_Clock.frames(3);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(AlertBody(), "Banned word");
    // After a refusal the panel stays open, so that another name can be tried at once.
    EXPECT_TRUE(RenameAskShown());
    CloseAlert();

    Rename("Rin");
    // The list of sent messages keeps growing, so this is the second request after the refused
    // one.
    ASSERT_EQ(Sent<C2M_ReName>().size(), 2u);
    auto done = std::make_shared<M2C_ReName>();
    // The reply carries its own copy of the account. Changing the name in the stored object would
    // make the label check pass without the reply being applied.
    done->AccountData =
        std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>(*GData::Character().Data());
    done->AccountData->Name = "Rin";
    done->AccountData->NextReNameTime = Now + TimeSpan::FromHours(24);
    Deliver(m_Handle, *done);
    m_Clock.frames(3);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(m_Wnd->PlayerName->text(), "Rin");
    // The input panel gives way to the result panel, which shows the next permitted time, 24 hours
    // on.
    EXPECT_FALSE(RenameAskShown());
    EXPECT_TRUE(m_Wnd->RenameResult->activeSelf());
    EXPECT_EQ(m_Wnd->NextTime->text(),
              Velmo::Text::Format(MainHeroWnd::TimeFormat, (Now + TimeSpan::FromHours(24)).ToLocalTime()));
    // The refused attempt must not have called back, so the count is one after two replies.
    EXPECT_EQ(m_Renamed, 1);
    EXPECT_EQ(PlayerPrefsManager::PlayerName(), "Rin");
}

TEST_F(MainHeroWndTest, TheMainHeroPickerNeedsThePinAndANewHero) {
    auto main = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 1);
    main->SetFlag(HeroData::HeroFlag::MAIN_HERO, true);
    GData::Get<HeroManager>().UpdateHero(main);
    // With the pin off, the request to open the picker is ignored.
    PlayerPrefsManager::SetPermanentMainHero(false);
    m_Wnd->OpenHeroSelectWnd();
    EXPECT_FALSE(m_Wnd->SelectHeroWnd) << "the pin is off";

    // No hero and the hero who is already the main one are both turned away without a request.
    m_Wnd->SelectHero(nullptr);
    m_Wnd->SelectHero(main);
    EXPECT_TRUE(Sent<C2M_SetMainHero>().empty());
    auto other = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 2);
    // The pin is still off here and the message goes out all the same: it guards the opening of
    // the picker, not the choice.
    m_Wnd->SelectHero(other);
    ASSERT_EQ(Sent<C2M_SetMainHero>().size(), 1u);
    // The hero is named by its unique id, not by the hero number 2.
    EXPECT_EQ(Sent<C2M_SetMainHero>()[0]->HeroUniqueId, other->UniqueId);
}

TEST_F(MainHeroWndTest, EveryReplyToTheGuildJumpLiftsItsMaskAndLock) {
    using E = M2C_LoadCrusadeData::ErrorType;
    for (E error : {E::Success, E::NoGuild, E::ManagerError, E::GuildCharacterError}) {
        SCOPED_TRACE(static_cast<int>(error));
        // Messages of earlier rounds stay in the list, so each round compares with the count it
        // started from.
        const size_t sent = Sent<C2M_LoadCrusadeData>().size();
        m_Wnd->OpenGuildWnd();
        ASSERT_EQ(Sent<C2M_LoadCrusadeData>().size(), sent + 1);
        EXPECT_TRUE(m_Wnd->Lock);
        // The lock makes this close do nothing. That also keeps the window standing for the next
        // round and the count at 0 for the end of the test.
        m_Wnd->CloseWnd();
        EXPECT_EQ(m_ClosedCount, 0) << "no close while the jump is under way";
        auto reply = std::make_shared<M2C_LoadCrusadeData>();
        reply->Error = error;
        // The arrival ends the request, and Apply then raises the store's event. Both are needed,
        // because this store does not listen to the network.
        Arrive<M2C_LoadCrusadeData>();
        GData::Get<RaidStore>().Apply(*reply);
        m_Clock.frames(3);
        EXPECT_FALSE(m_Wnd->Lock);
        EXPECT_FALSE(MaskUp());
        EXPECT_EQ(Kit::Request::InFlightCount(), 0u);
    }
    // The time-out ends the jump too.
    m_Wnd->OpenGuildWnd();
    // No reply comes this time; the clock is taken half a second past the limit.
    m_Clock.advance(Kit::ReplyTimeoutSecs + 0.5f);
    EXPECT_FALSE(m_Wnd->Lock);
    EXPECT_FALSE(MaskUp());
    // With the lock gone the close works again, and it is the first one to be counted.
    m_Wnd->CloseWnd();
    EXPECT_EQ(m_ClosedCount, 1);
}

// The back key stays live while a new main hero's picture loads behind the mask; the close it
// brings takes that mask with it.
TEST_F(MainHeroWndTest, TheBackKeyWhileANewMainHeroLoadsLeavesNoMask) {
    // The opening may still hold a mask of its own. The wait is limited to 30 frames, so a mask
    // that never goes fails the assertion instead of hanging the test.
    for (int i = 0; i < 30 && MaskUp(); ++i) m_Clock.frames(1);
    ASSERT_FALSE(MaskUp());
    m_Wnd->SetHeroCallBack();
    m_Clock.frames(1);
    // The mask has to be up at this point, or the back key would not be tried during the load.
    ASSERT_TRUE(MaskUp());
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    EXPECT_EQ(m_ClosedCount, 1);
    // The mask may take some frames to go after the close, so it gets the same limited wait.
    for (int i = 0; i < 30 && MaskUp(); ++i) m_Clock.frames(1);
    EXPECT_FALSE(MaskUp());
}

TEST_F(MainHeroWndTest, APresidentRoomJumpThatCannotGoLeavesTheWindowUsable) {
    m_Wnd->OpenPresidentRoom();
    EXPECT_EQ(AlertBody(), "Room closed") << "no quest record";
    EXPECT_FALSE(m_Wnd->Lock);
    CloseAlert();
    auto quest = std::make_shared<GameCore::QuestSystem::Protocols::Structure::QuestData>();
    quest->QuestId = 30001;
    // The finished quest is what lets the jump past its check, so the alert about the closed room
    // no longer comes.
    quest->_Step = static_cast<uint32_t>(GameCore::QuestSystem::Protocols::Structure::QuestData::Status::FINISH);
    GData::Get<QuestManager>().UpdateQuest(quest);
    m_Wnd->OpenPresidentRoom();
    EXPECT_EQ(AlertBody(), "");
    // The home menu is not open in this test, so the jump has nowhere to go. It must give the lock
    // back, or the close below would be ignored.
    EXPECT_FALSE(m_Wnd->Lock) << "no room to hand over to";
    m_Wnd->CloseWnd();
    EXPECT_EQ(m_ClosedCount, 1);
}

TEST_F(MainHeroWndTest, TheGuildButtonUnderTheHomeMenuEndsOnTheGuildScreen) {
    // The profile has to be opened by the home menu here, so the one from the constructor goes
    // first.
    Engine::destroy(&m_Wnd->sceneObject());
    m_Clock.frames(1);
    std::vector<GuildWndOverlayOpenType> guildScreens;
    // The guild screen is replaced by a stub that notes how it was asked to open and ends at once.
    WindowCreators::GuildWndOverlay = [&guildScreens](Engine::SceneObject&,
                                                      GuildWndOverlayOpenType type) -> Engine::Routine {
        guildScreens.push_back(type);
        co_return;
    };
    (void)m_Network->startRoutine(MainWnd::Create(*GData::MainCanvas));
    m_Clock.frames(4);
    m_Clock.advance(1.0f);
    // A Ref is used for the home menu and for the profile, since the test has to see both of them
    // go.
    Engine::Ref<MainWnd> home = MainWnd::Instance;
    ASSERT_TRUE(home);
    home->OpenMainHeroWnd();
    m_Clock.advance(1.0f);
    // The profile is searched for beneath the home menu, which is why it disappears together with
    // it.
    Engine::Ref<MainHeroWnd> profile = home->sceneObject().getComponentInChildren<MainHeroWnd>();
    ASSERT_TRUE(profile);

    profile->OpenGuildWnd();
    ASSERT_EQ(Sent<C2M_LoadCrusadeData>().size(), 1u);
    Arrive<M2C_LoadCrusadeData>();
    GData::Get<RaidStore>().Apply(M2C_LoadCrusadeData{});
    m_Clock.frames(3);
    // The guild screen must be asked for exactly once.
    EXPECT_EQ(guildScreens, std::vector{GuildWndOverlayOpenType{}}) << "the guild screen on its main page";
    EXPECT_FALSE(home) << "the home menu left, the profile with it";
    EXPECT_FALSE(profile);
    EXPECT_FALSE(MaskUp());
}

TEST_F(MainHeroWndTest, AFingerScrollsTheInformationToItsFootAndBackAndTheArrowsFollow) {
    const auto arrows = [this] { return std::pair{m_Wnd->TopArrow->activeSelf(), m_Wnd->DownArrow->activeSelf()}; };
    // At the top there is nothing above to scroll to, so only the lower arrow shows.
    EXPECT_EQ(arrows(), std::pair(false, true));
    struct Case {
        const char* name;
        float fingerY, contentY;
        bool top, down;
    };
    // The content is 858 high in a view of 500.
    for (const Case& c :
         {Case{"up to the foot", 1000, 358, true, false}, Case{"back to the top", -1000, 0, false, true}}) {
        SCOPED_TRACE(c.name);
        // Both drags go far past the ends. The first stops at 858 minus 500, which is 358. The
        // second starts from there and would reach -642, but stops at 0, so the order of the cases
        // matters.
        EXPECT_TRUE(Engine::Pointer::send(*m_Wnd->DragPart, Engine::Pointer::Kind::Drag, {{}, {0, c.fingerY}, 0}));
        EXPECT_FLOAT_EQ(m_Wnd->DragArea->transform().localPosition().y, c.contentY);
        EXPECT_EQ(arrows(), std::pair(c.top, c.down));
    }
}

}  // namespace
}  // namespace Velmo::Testing
