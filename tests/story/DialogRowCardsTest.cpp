// The story window around title and narration rows: the card or page takes the text box's place
// with the portraits and buttons gone, a run of narration rows shares one page, and a row's end
// goes through its scene-out wait straight to the next row. A first chain that ends on narration
// removes the page when the second chain starts, so the second chain's rows still end.
#include "story/DialogRowCards.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Assets/LoadResourceManager.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Pointer.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "story/DialogScreen.h"
#include "story/DialogWnd.h"
#include "story/TalkLogWnd.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/engine/LiveTree.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::NameType;
using GameCore::SceneOut;

// A row of the story table; the test sets what else it needs.
std::shared_ptr<GameCore::DialogSetting> StoryRow(uint32_t id, uint32_t next, std::string talk = "Hello.") {
    auto row = std::make_shared<GameCore::DialogSetting>();
    row->Id = id;
    row->NextId = next;
    row->NameType = GameCore::NameType::HERO;
    row->Name = std::string("Rin");
    row->Talk = std::move(talk);
    return row;
}

// A logged-in scene with the story window's services: the root with its back-key stack, sound and
// preloader, the canvases, and a network component over a scripted socket client.
class StorySceneTest : public testing::Test {
protected:
    explicit StorySceneTest(float frameSecs) : m_Clock{m_Scene, frameSecs} {
        GData::UninstallAll();
        GData::Reset();
        MainScreen::Reset();
        SoundManager::Reset();
        ::Network::ClearProtocolHandles();
        PlatformServices::Install({m_Device, m_Prefs, nullptr, nullptr});
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        auto& escape = root.addComponent<EscapeManager>();
        m_Main = &root.addComponent<GameMainObject>();
        m_Main->Escape = &escape;
        m_Main->Sound = &root.addComponent<SoundManager>();
        m_Main->LoadResource = &root.addComponent<LoadResourceManager>();
        GData::gameMainObject = m_Main;
        GData::InstallUIHost();
        GData::Sound = m_Main->Sound;
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::MainCanvas->addComponent<Engine::Canvas>();
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        GData::WorldParent = &root;
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        m_Clock.frames(2);
        GData::Settings().Dialog = nullptr;
    }
    ~StorySceneTest() override {
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        MainScreen::Reset();
        UIHost::Install(nullptr);
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        SoundManager::Reset();
        GData::gameMainObject = nullptr;
        GData::Settings().Dialog = nullptr;
        GData::UninstallAll();
        GData::Reset();
    }

    static void AddRows(std::initializer_list<std::shared_ptr<GameCore::DialogSetting>> rows) {
        for (const auto& row : rows) AddRow(GData::Settings().Dialog, row);
    }
    void Open(DialogWndCreateArgs args) {
        if (!args.Parent) args.Parent = GData::MainCanvas;
        m_Main->startRoutine(DialogWnd::Create(std::move(args)));
        m_Clock.frames(3);
    }
    static DialogWnd* Window() {
        return GData::MainCanvas ? GData::MainCanvas->getComponentInChildren<DialogWnd>() : nullptr;
    }
    static DialogScreen* Screen() {
        DialogWnd* wnd = Window();
        return wnd ? wnd->m_DialogScreen.get() : nullptr;
    }
    // Runs frames until the condition holds; the scene time when it does.
    float RunUntil(const std::function<bool()>& condition, int maxFrames = 4000) {
        EXPECT_TRUE(m_Clock.runUntil(condition, maxFrames));
        return static_cast<float>(m_Scene.time().time);
    }
    std::vector<std::vector<uint32_t>> Completions() const {
        std::vector<std::vector<uint32_t>> out;
        for (const auto& sent : m_Client->SentOf<GameCore::QuestSystem::Protocols::C2M_FinsihIntactDialog>())
            out.emplace_back(sent->DialogIds.begin(), sent->DialogIds.end());
        return out;
    }

    std::shared_ptr<Platform::HeadlessDevice> m_Device = std::make_shared<Platform::HeadlessDevice>();
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock;
    GameMainObject* m_Main = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
};

std::shared_ptr<GameCore::DialogSetting> Card(uint32_t id, uint32_t next, NameType type, std::string talk = "Night.") {
    auto row = StoryRow(id, next, std::move(talk));
    row->NameType = type;
    return row;
}

class DialogRowCardsTest : public StorySceneTest {
protected:
    DialogRowCardsTest() : StorySceneTest(0.05f) {
        DialogCards::Factory = [] { return std::make_unique<DialogRowCards>(); };
    }
    ~DialogRowCardsTest() override { DialogCards::Factory = nullptr; }

    static DialogRowCards* Cards() {
        DialogWnd* wnd = Window();
        return wnd ? dynamic_cast<DialogRowCards*>(wnd->Cards.get()) : nullptr;
    }
    static DialogNarratingStory* Page() { return Cards() ? Cards()->m_DialogNarratingStory.get() : nullptr; }
    static DialogTitle* TitleCard() { return Cards() ? Cards()->m_DialogTitle.get() : nullptr; }
    static uint32_t NowId() { return Window() && Window()->NowDialog ? Window()->NowDialog->Id : 0; }
    static bool PortraitsShown() { return Window() && Window()->LeftHeroPart && Window()->LeftHeroPart->activeSelf(); }
    static bool ButtonsShown() {
        return Screen() && Screen()->MenuBtnGroup && Screen()->MenuBtnGroup->sceneObject().activeSelf();
    }
    static size_t Logged() {
        return Screen() && Screen()->DialogLogWnd ? static_cast<size_t>(Screen()->DialogLogWnd->cellCount()) : 0;
    }
    // Waits for the page's line to be complete, then taps it to the end.
    void EndLine() {
        RunUntil([] { return Page() && Page()->Arrow && Page()->Arrow->activeSelf(); });
        Engine::Pointer::tap(ObjectAt(*Page(), "ClickArea"));
    }
    void TapTitle() {
        RunUntil([] { return TitleCard() && TitleCard()->TitleClickArea && TitleCard()->TitleClickArea->activeSelf(); });
        Engine::Pointer::tap(ObjectAt(*TitleCard(), "TitleClickArea"));
    }
};

TEST_F(DialogRowCardsTest, ARunOfNarrationRowsSharesOnePage) {
    AddRows({Card(1, 2, NameType::NARRATING_STORY), Card(2, 3, NameType::NARRATING_STORY),
             Card(3, 4, NameType::NARRATING_STORY), StoryRow(4, 0)});
    Open({.DialogId = 1, .CanSkip = true});
    RunUntil([] { return Page() != nullptr; });
    const DialogNarratingStory* page = Page();
    for (uint32_t id : {1u, 2u}) {
        SCOPED_TRACE(id);
        EndLine();
        RunUntil([id] { return NowId() == id + 1 && Page() && Page()->NowDialog && Page()->NowDialog->Id == id + 1; });
        EXPECT_EQ(Page(), page);
        EXPECT_FALSE(PortraitsShown());
        EXPECT_EQ(Logged(), id);
    }
    EndLine();
    RunUntil([] { return NowId() == 4; });
    EXPECT_EQ(Logged(), 3u);
    EXPECT_TRUE(PortraitsShown());
    EXPECT_FALSE(Page());  // SceneOut NONE: removed at once
    EXPECT_TRUE(ButtonsShown());
}

TEST_F(DialogRowCardsTest, ASlowSceneOutHoldsTheTitleRowForItsWaitAfterTheCardCloses) {
    auto title = Card(11, 12, NameType::TITLE);
    title->SceneOut = SceneOut::BLACK_ALPHA_IN_SLOW;
    AddRows({title, StoryRow(12, 0)});
    Open({.DialogId = 11, .CanSkip = true});
    TapTitle();
    const float closed = RunUntil([] { return !TitleCard(); });
    EXPECT_TRUE(Window()->IsTitleAni);
    EXPECT_TRUE(PortraitsShown());
    const float chosen = RunUntil([] { return !Window()->IsTitleAni; });
    EXPECT_NEAR(chosen - closed, 1.3f, 0.11f);
    RunUntil([] { return NowId() == 12; });
}

TEST_F(DialogRowCardsTest, ATitleFollowedByNarrationLeavesTheButtonsHidden) {
    AddRows({Card(21, 22, NameType::TITLE), Card(22, 0, NameType::NARRATING_STORY)});
    Open({.DialogId = 21, .CanSkip = true});
    RunUntil([] { return TitleCard() != nullptr; });
    EXPECT_FALSE(ButtonsShown());
    EXPECT_FALSE(PortraitsShown());
    TapTitle();
    RunUntil([] { return Page() != nullptr; });
    EXPECT_FALSE(ButtonsShown());
}

TEST_F(DialogRowCardsTest, AFirstChainEndingOnNarrationLetsTheSecondChainEnd) {
    AddRows({Card(31, 0, NameType::NARRATING_STORY), StoryRow(41, 0, "Second.")});
    Open({.DialogId = 31, .SecondDialog = 41, .CanSkip = true});
    EndLine();
    RunUntil([] { return NowId() == 41; });
    EXPECT_FALSE(Page());
    EXPECT_TRUE(PortraitsShown());
    // The second chain's row ends through the screen and the window closes.
    RunUntil([] { return Screen() && !Screen()->ShowDilogTalk && Screen()->IsDialogShow; });
    Window()->ClickNext();
    RunUntil([] { return Window() == nullptr; });
    EXPECT_EQ(Completions(), (std::vector<std::vector<uint32_t>>{{31, 41}}));
}

}  // namespace
}  // namespace Velmo::Testing
