// The battle report: what a won and a lost battle show, where each end button leaves to, the
// experience counting with level-ups and caps, the popup chain (level-up popup, first-clear stamp,
// add-friend question), the back key before and after the presentation, the guild raid's panel
// and its raid-data load with a time-out and a refused reply.
#include "battle/BattleReport.h"
#include "ui/Extensions/ComponentExtension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetAudit.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "heroes/HeroExtensions.h"
#include "battle/BattleExtensions.h"
#include "battle/InviteFriendAskWnd.h"
#include "battle/MaterialInfo.h"
#include "battle/ShowFirstPassItem.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "app/Screens/WindowCreators.h"
#include "engine/Input/Hand.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Canvas.h"
#include "equipment/SourceMaterialInfo.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "gamecore/StringSettingBase.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "social/FriendManager.h"
#include "social/GuildManager.h"
#include "stages/FatigueManager.h"
#include "stages/StageManager.h"
#include "team/SupportManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/engine/LiveTree.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/battle/ShellUIHost.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Items/ItemObj.h"

namespace {

using namespace Velmo::Engine;
using GameCore::BattleSystem::Protocols::M2C_BattleEnd;
using GameCore::BattleSystem::Protocols::Structure::AddExpHero;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
using GameCore::BattleSystem::Protocols::Structure::DropItemData;
using GameCore::BattleSystem::Protocols::Structure::InviteFriendInfo;
using Action = BattleReport::ReportEndActionType;
using Result = M2C_BattleEnd::ResultType;

// The battle fixture's stages plus a story stage after the second, so that "next" can lead to a
// story as well as to a sortie.
const char* const kStages = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <stage id="10001" type="主線" name="Meadow" next_stage="10002" cost_ap="5" level="1" background="1" monster="501" />
  <stage id="10002" type="主線" name="Thicket" before_stage="10001" next_stage="10004" cost_ap="6" level="3" background="1" monster="502" />
  <stage id="10003" type="主線" name="Frozen Lake" before_stage="10002" cost_ap="8" level="6" background="2" monster="501#503" />
  <stage id="10004" type="主線故事" name="Tale" before_stage="10002" cost_ap="0" level="1" background="1" monster="501" />
</root>)";

// The smallest battle-end message a report opens with. Only the result, the stage id in Parameter
// and the old level are set here, so a test adds the experience, heroes, rewards or guild record
// it is about. A test that needs another old level or kind overwrites it before calling Open.
std::shared_ptr<M2C_BattleEnd> End(Result result, uint32_t stage) {
    auto end = std::make_shared<M2C_BattleEnd>();
    end->Result = result;
    end->Parameter = stage;
    end->OldLevel = 1;
    return end;
}

// A hero entry as it stood before the gain: the hero's own level and OldLevel are the same, exp is
// what it had at that level, and addExp is still to be counted. Hero(1, 10, 60) is level 1 with 10
// experience and 60 to come.
std::shared_ptr<AddExpHero> Hero(int32_t level, int64_t exp, int64_t addExp) {
    auto hero = std::make_shared<AddExpHero>();
    hero->Hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>();
    // A new id for each entry, so that two heroes of the same row in one report remain two
    // different heroes.
    hero->Hero->UniqueId = Velmo::Guid::NewGuid();
    hero->Hero->HeroId = 1;
    hero->Hero->Level = level;
    hero->Hero->FavorabilityLevel = 1;
    hero->OldFavorabilityLevel = 1;
    hero->OldLevel = level;
    hero->OldExp = exp;
    hero->AddExp = addExp;
    return hero;
}

// Fixture for one report at a time, in a scene with a scripted clock and a scripted server. A test
// builds its message, calls Open, usually runs Present, then presses a button and reads m_Actions.
// m_Report is the report opened last, so a test that opens several destroys the old one before the
// next Open.
class BattleReportTest : public testing::Test {
protected:
    // The order counts. The global data is emptied before the settings and managers are put into
    // it, the canvases exist before the host takes a pointer to one, and the network and main
    // screen come last, when the host they may ask is installed.
    BattleReportTest() {
        GData::Reset();
        SoundManager::Reset();
        // One raid entry needs 10 material (the battle data's parameter 1003).
        GameCore::Testing::LoadBattleData(GData::Settings(), {{"stage.xml", kStages}});
        // A fixed clock, 15 hours before the refresh time that the raid tests give their guild
        // member. The member's material therefore still counts as today's when a report opens.
        GData::SetServerTime(Velmo::DateTime(2026, 12, 28, 9, 0, 0, 0, Velmo::DateTimeKind::Utc));
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        PlatformServices::Install(
            {std::make_shared<Velmo::Platform::HeadlessDevice>(Velmo::Platform::HeadlessDeviceSettings{}), m_Prefs,
             nullptr, nullptr});
        GData::Install<FatigueManager>();
        GData::Install<StageManager>();
        GData::Install<FriendManager>();
        GData::Install<SupportManager>();
        GData::Install<GuildManager>();
        // An empty record is enough here: the tests look at where the sortie buttons lead, not at
        // the action points left.
        auto fatigue = std::make_shared<GameCore::FatigueSystem::FatigueBase::FatigueRecord>();
        GData::Get<FatigueManager>().UpdateFatigueData(fatigue);
        // The client has to be fetched before SetInstance takes the platform, because the local
        // pointer is null after the move. m_Client shares ownership with the platform, so the
        // tests can read what was sent and push replies.
        auto platform = std::make_unique<Velmo::Testing::ScriptedPlatformNative>();
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        // Question() searches this canvas, and the host below opens its windows on the same one.
        // If the two differed, a question could be up and the tests would not find it.
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        GData::Sound = &m_Scene.createObject("Sound").addComponent<SoundManager>();
        // One escape manager for both the host and the tests: m_Escape->Locked() is how a test
        // sees that the back key is held while the report leaves or loads.
        m_Escape = &m_Scene.createObject("Escape").addComponent<EscapeManager>();
        m_Host.Canvas = GData::AlertCanvas.get();
        m_Host.Stack = m_Escape;
        m_Host.TextTable = &GData::Settings();
        m_Host.RoutineHost = m_Escape;
        // The shell wraps m_Host, so the canvas, stack and texts set above are the ones it works
        // with.
        UIHost::Install(&m_Shell);
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        // The connection runs as a routine on the network component, so it moves on with the
        // clock's frames. The raid tests need it, since they expect the report's request to arrive
        // at m_Client.
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        MainScreen::Create(GData::MainCanvas.get());
        m_Clock.frames(2);
    }
    // This body runs before the members are destroyed, so m_Scene and m_Shell still exist here.
    // The globals that point at them are cleared now; left alone, they would dangle into the next
    // test once the scene is gone.
    ~BattleReportTest() override {
        GuideWnd::Instance = nullptr;
        AlertWnd::Delete();
        UIHost::Install(nullptr);
        MainScreen::Reset();
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        SoundManager::Reset();
        GData::Reset();
    }

    // Loads the real prefab, copies it under a new canvas and gives it its data. The message,
    // sound and close action must be in place before the single frame below, because the report
    // starts in that frame and fills its panels from Data. The presentation does not run yet: a
    // test can look at the opening state first and then call Present.
    BattleReport& Open(std::shared_ptr<M2C_BattleEnd> data) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(BattleReport::Path);
        EXPECT_NE(prefab, nullptr);
        // Beside the screen, as the battle places it; the panel's slide brings it on.
        SceneObject& interface = m_Scene.createObject("Interface");
        interface.addComponent<Canvas>();
        m_Report = &ComponentExtension::Duplicate(*prefab->component<BattleReport>(), &interface,
                                                  BattleWnd::ReportPosition, false);
        m_Report->sceneObject().setActive(true);
        m_Report->Data = std::move(data);
        m_Report->LevelUpSound = m_LevelUpSound;
        // In place of leaving for another screen, the end action and its parameter are recorded.
        // The number of entries matters as much as their content, since a report may leave once.
        m_Report->CloseAction = [this](Action action, uint32_t parameter) { m_Actions.emplace_back(action, parameter); };
        m_Clock.frames(1);
        EXPECT_TRUE(m_Report->Started);
        return *m_Report;
    }
    // Starts the presentation and lets it run for `seconds`.
    void Present(float seconds) {
        // The routine belongs to the report, so destroying the report's object between two cases
        // also ends a presentation still under way.
        m_Report->startRoutine(m_Report->PlayAnimation());
        m_Clock.advance(seconds);
    }
    // Finds the first active popup of the given type among the panel's direct children. Null means
    // not opened, hidden or already destroyed, which is why the tests use it both to see a popup
    // come and to see it go.
    template <class T>
    T* Popup() {
        // The popups open on the sliding panel, which is on the screen.
        SceneObject& panel = Velmo::Testing::ObjectAt(*m_Report, "Panel");
        for (std::size_t i = 0; i < panel.childCount(); ++i)
            if (auto* c = panel.child(i).getComponent<T>(); c && c->sceneObject().activeSelf()) return c;
        return nullptr;
    }
    // Asks for visibility in the whole hierarchy: a button that is active itself but sits under a
    // hidden parent counts as not shown.
    bool Shown(std::string_view path) { return Velmo::Testing::ObjectAt(*m_Report, path).activeInHierarchy(); }
    // A full tap through the input system, with frames running in between. Use it where the test
    // is about what a player can really reach.
    void Tap(std::string_view path) { m_Hand.tap(Velmo::Testing::ObjectAt(*m_Report, path)); }
    // Calls the button directly, without the input system and without a frame passing. Several
    // calls in a row therefore fall into the same frame, which Tap cannot do.
    void Click(std::string_view path) {
        Velmo::Testing::ObjectAt(*m_Report, path).getComponent<Button>()->onPointerClick(PointerEventData{});
    }
    // Counts players by the clip object, not by its name. Two plays of one clip at the same time
    // give 2, so overlapping level-up sounds can be told apart from a single one.
    std::size_t Plays(const std::shared_ptr<AudioClip>& clip) const {
        std::size_t n = 0;
        for (const auto& player : SoundManager::SoundPlayers())
            if (player && player->Clip() == clip) ++n;
        return n;
    }
    // The report holds a fixed row of cells, more than a battle may have heroes. The unused ones
    // stay in the list but hidden, so the size of ReportHeros is not the number of heroes shown.
    std::size_t HeroCellsShown() const {
        std::size_t n = 0;
        for (const auto& cell : m_Report->ReportHeros)
            if (cell && cell->sceneObject().activeSelf()) ++n;
        return n;
    }
    // Also false when there is no main screen, so a test that expects the mask to be up fails
    // instead of reading a null instance.
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    // The yes/no question that is visible now, or null. Windows on the alert canvas that are of
    // another type or hidden are passed over.
    AlertYesNoWnd* Question() {
        for (std::size_t i = 0; i < GData::AlertCanvas->childCount(); ++i) {
            SceneObject& child = GData::AlertCanvas->child(i);
            if (auto* box = child.getComponent<AlertYesNoWnd>(); box && child.activeInHierarchy()) return box;
        }
        return nullptr;
    }

    Velmo::Testing::LogCapture m_Log;
    // Member order matters from here on: m_Shell refers to m_Host, and the clock and the hand
    // refer to m_Scene. Members are built from top to bottom and destroyed in reverse, so what is
    // referred to must stand above what refers to it.
    Velmo::Testing::TestUIHost m_Host;
    Velmo::Testing::ShellUIHost m_Shell{m_Host};
    std::shared_ptr<Velmo::Platform::MemoryPreferences> m_Prefs = std::make_shared<Velmo::Platform::MemoryPreferences>();
    Scene m_Scene;
    // Frames of 0.1 s. The waits in the tests leave a few frames beyond the times they check,
    // because a routine moves on only when a frame runs.
    ScriptedClock m_Clock{m_Scene, 0.1f};
    // The hand runs one frame through this callback between the steps of an input, so a tap takes
    // scene time of its own.
    Hand m_Hand{m_Scene, [this] { m_Clock.frames(1); }};
    EscapeManager* m_Escape = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<Velmo::Testing::ScriptedProtocolClient> m_Client;
    BattleReport* m_Report = nullptr;
    // Thirty seconds is far longer than the experience counting, so a player started for the first
    // level-up is still there when the test counts the plays at the end.
    std::shared_ptr<AudioClip> m_LevelUpSound = std::make_shared<AudioClip>("levelup", 30.0f);
    std::vector<std::pair<Action, uint32_t>> m_Actions;
};

// ---- What the result shows and where its buttons lead ----------------------------------------

TEST_F(BattleReportTest, ALossShowsNoHeroCellsNoSortieButtonsAndBackReopensTheStagePlayed) {
    auto end = End(Result::LOSE, 10001);
    // The lost battle still carries a hero with a gain of 40, so the missing cells below come from
    // the result and not from an empty hero list.
    end->UpdateHeros.push_back(Hero(3, 0, 40));
    Open(end);
    EXPECT_EQ(m_Report->ReportHeros.size(), 0u);
    EXPECT_FALSE(Shown("Panel/ReBattleBtn"));
    EXPECT_FALSE(Shown("Panel/NextBtn"));
    EXPECT_TRUE(Shown("Panel/Lose"));
    EXPECT_FALSE(Shown("Panel/Win"));
    EXPECT_EQ(Velmo::Testing::LabelAt(*m_Report, "Panel/StageName"), "Meadow");
    Present(3.0f);
    Tap("Panel/BackBtn");
    ASSERT_EQ(m_Actions.size(), 1u);
    // Stage 10001 has a next stage, but after a loss Back returns to 10001 itself. The same button
    // after a win leads to 10002.
    EXPECT_EQ(m_Actions[0], std::make_pair(Action::OpenStage, 10001u));
}

TEST_F(BattleReportTest, AWonMainStageLeadsOnToItsNextStageBySortieOrByStory) {
    // A win moves Back on to the next stage: 10001 gives 10002, while 10003 names no next stage
    // and gives itself. Next opens a sortie to 10002, but after 10002 comes 10004, a story, which
    // has no sortie and is opened as a stage. ReBattle and Home both carry the stage just played.
    const struct {
        uint32_t stage;
        const char* button;
        Action action;
        uint32_t parameter;
    } cases[] = {
        {10001, "Panel/BackBtn", Action::OpenStage, 10002},     {10001, "Panel/NextBtn", Action::OpenSally, 10002},
        {10001, "Panel/ReBattleBtn", Action::OpenSally, 10001}, {10002, "Panel/NextBtn", Action::OpenStage, 10004},
        {10003, "Panel/BackBtn", Action::OpenStage, 10003},     {10001, "Panel/HomeBtn", Action::GoToMainWnd, 10001},
    };
    for (const auto& c : cases) {
        m_Actions.clear();
        // The fixture lives for the whole test, so the report of the previous case goes first. The
        // frame after it lets the destruction take effect before a new report opens. In the first
        // case there is nothing to destroy yet.
        if (m_Report) destroy(&m_Report->sceneObject());
        m_Clock.frames(1);
        Open(End(Result::WIN, c.stage));
        Present(3.0f);
        Tap(c.button);
        ASSERT_EQ(m_Actions.size(), 1u) << c.stage << " " << c.button;
        EXPECT_EQ(m_Actions[0], std::make_pair(c.action, c.parameter)) << c.stage << " " << c.button;
    }
}

TEST_F(BattleReportTest, AStageWithoutRowOpensTheMapAndHidesTheSortieButtons) {
    Open(End(Result::WIN, 424242));
    EXPECT_FALSE(Shown("Panel/ReBattleBtn"));
    EXPECT_FALSE(Shown("Panel/NextBtn"));
    EXPECT_EQ(Velmo::Testing::LabelAt(*m_Report, "Panel/StageName"), "");
    Present(3.0f);
    Tap("Panel/BackBtn");
    ASSERT_EQ(m_Actions.size(), 1u);
    // Without a stage row there is neither a next stage nor a chapter to return to, so the
    // parameter is 0 and not the unknown id.
    EXPECT_EQ(m_Actions[0], std::make_pair(Action::OpenMap, 0u));
}

TEST_F(BattleReportTest, AMaterialSourceContextLeadsBackToTheSourceAndHidesNext) {
    // Must be set before Open, as the report reads the context when it starts. Next is then hidden
    // although stage 10001 has a next stage.
    GData::Get<StageManager>().SetSourceInfo(SourceMaterialInfo{});
    Open(End(Result::WIN, 10001));
    EXPECT_FALSE(Shown("Panel/NextBtn"));
    Present(3.0f);
    Tap("Panel/ReBattleBtn");
    ASSERT_EQ(m_Actions.size(), 1u);
    // The same button without a source context gives OpenSally with 10001; the context changes the
    // action and keeps the stage.
    EXPECT_EQ(m_Actions[0], std::make_pair(Action::SourceReBattle, 10001u));
}

TEST_F(BattleReportTest, TwoEndButtonsInOneFrameGiveOneEndAction) {
    Open(End(Result::WIN, 10001));
    Present(3.0f);
    // No frame runs between these three clicks, so none of the buttons has had time to disappear.
    // The report itself has to remember that it is leaving: the first click wins and the other two
    // add nothing to m_Actions.
    Click("Panel/HomeBtn");
    Click("Panel/BackBtn");
    Click("Panel/NextBtn");
    m_Clock.frames(1);
    ASSERT_EQ(m_Actions.size(), 1u);
    EXPECT_EQ(m_Actions[0].first, Action::GoToMainWnd);
    // The lock stays on after the end action, so the back key cannot start a second way out while
    // the screen changes.
    EXPECT_TRUE(m_Escape->Locked());
}

TEST_F(BattleReportTest, HomeLeavesAtOnceDuringThePresentationAndIsHiddenInTheTutorial) {
    Open(End(Result::WIN, 10001));
    // At 0.2 s the opening fade of 1 s is still running. Home does not wait for the presentation,
    // unlike the back key in the next test.
    Present(0.2f);
    Tap("Panel/HomeBtn");
    ASSERT_EQ(m_Actions.size(), 1u);
    EXPECT_EQ(m_Actions[0], std::make_pair(Action::GoToMainWnd, 10001u));

    destroy(&m_Report->sceneObject());
    // A guide window that exists is what marks the tutorial. It is set before Open because the
    // report decides at its start whether to show Home; the fixture's destructor clears the
    // pointer again.
    GuideWnd::Instance = &m_Scene.createObject("Guide").addComponent<GuideWnd>();
    Open(End(Result::WIN, 10001));
    EXPECT_FALSE(Shown("Panel/HomeBtn"));
}

TEST_F(BattleReportTest, TheBackKeyDoesNothingDuringThePresentationAndActsAsBackAfterIt) {
    Open(End(Result::WIN, 10001));
    // The press falls into the fade and is dropped, not kept for later: after the following 3 s
    // there must be just the one action of the second press.
    Present(0.3f);
    m_Hand.back();
    m_Clock.frames(1);
    EXPECT_TRUE(m_Actions.empty());
    m_Clock.advance(3.0f);
    m_Hand.back();
    m_Clock.frames(1);
    ASSERT_EQ(m_Actions.size(), 1u);
    // The back key takes the way of BackBtn, which after a win on 10001 is the next stage, 10002.
    EXPECT_EQ(m_Actions[0], std::make_pair(Action::OpenStage, 10002u));
}

// ---- Experience ------------------------------------------------------------------------------

TEST_F(BattleReportTest, TwoPlayerLevelUpsCountWithinTheTimeAndShowOnePopupWithBothLevels) {
    auto end = End(Result::WIN, 10001);
    end->OldLevel = 1;
    end->OldCharacterExp = 0;
    end->AddCharacterExp = 400;  // 100 to level 2, 250 to level 3, 50 left
    // The popup is the home feature's; the report opens it through the screen router's slot.
    struct Opened {
        SceneObject* Parent;
        int32_t OldLevel, NowLevel;
        std::function<void()> Closed;
    };
    std::vector<Opened> popups;
    // Clears the global slot when the test ends, also when an ASSERT returns early. It is declared
    // after popups and so destroyed before it, which means the lambda is gone before the vector it
    // refers to.
    struct SlotReset {
        ~SlotReset() { WindowCreators::PlayerLvUp = nullptr; }
    } reset;
    WindowCreators::PlayerLvUp = [&popups](SceneObject& parent, int32_t oldLevel, int32_t nowLevel,
                                           std::function<void()> closed) {
        // The popup is only noted and its callback kept. The report waits for that callback, so
        // the test decides when the popup closes.
        popups.push_back({&parent, oldLevel, nowLevel, std::move(closed)});
    };
    Open(end);
    // The fade takes 1 s, the counting 2 s, then one frame per level.
    Present(1.0f + 2.0f + 0.4f);
    EXPECT_EQ(m_Report->NowLevel, 3);
    // 400 gained, less 100 for level 2 and 250 for level 3, leaves 50. NowAddExp keeps the whole
    // gain, because it is the figure shown beside EXP and not what remains.
    EXPECT_EQ(m_Report->NowExp, 50);
    EXPECT_EQ(m_Report->NowAddExp, 400);
    EXPECT_EQ(Plays(m_LevelUpSound), 2u);
    EXPECT_EQ(Velmo::Testing::LabelAt(*m_Report, "Panel/Win/GetExp"), "EXP  +  400");
    // The sound plays per level, but the popup comes once after the counting and spans both
    // levels, from 1 to 3.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Parent, &Velmo::Testing::ObjectAt(*m_Report, "Panel"));
    EXPECT_EQ(popups[0].OldLevel, 1);
    EXPECT_EQ(popups[0].NowLevel, 3);
    // The end buttons stay locked until the popup closes.
    EXPECT_FALSE(m_Report->BackBtn->enabled());
    // Closing lets the popup chain go on. Nothing else waits in this message, so the end buttons
    // are freed and no second popup opens.
    popups[0].Closed();
    m_Clock.frames(2);
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_TRUE(m_Report->BackBtn->enabled());
}

TEST_F(BattleReportTest, HeroCellsSitInARowAndAHeroAtItsCapShowsAFullBarAndDoesNotCount) {
    // The level-up mark's opacity: it shows only on a hero who levelled.
    const auto markAlpha = [](const ReportHero& cell) {
        return Velmo::Testing::ObjectAt(cell, "LvUp").getComponent<CanvasGroup>()->alpha();
    };
    auto end = End(Result::WIN, 10001);
    auto probe = Hero(1, 0, 0);
    // The cap is asked for instead of written down, so the test follows the hero data. It has to
    // be above 1, or the second hero, at level 1, would be capped as well.
    const int32_t cap = BattleExtensions::GetMaxLevel(probe.get());
    ASSERT_GT(cap, 1);
    // This hero offers 500 experience at its cap. None of it may count: the figure stays at +0 and
    // the bar is full although the experience within the level is 0.
    end->UpdateHeros.push_back(Hero(cap, 0, 500));
    end->UpdateHeros.push_back(Hero(1, 10, 60));  // 50 to level 2, 20 of the next 120
    Open(end);
    ASSERT_EQ(m_Report->ReportHeros.size(), BattleReport::HeroCells);
    for (std::size_t i = 0; i < BattleReport::HeroCells; ++i) {
        const Vector3 p = m_Report->ReportHeros[i]->transform().localPosition();
        // The cells stand 172.5 apart from -345, so cell 2 is at x = 0. Hidden cells keep their
        // places too, which is why the loop checks the whole row.
        EXPECT_FLOAT_EQ(p.x, -345.0f + 172.5f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(p.y, 33.0f);
    }
    EXPECT_EQ(HeroCellsShown(), 2u);
    EXPECT_EQ(markAlpha(*m_Report->ReportHeros[1]), 0.0f);
    Present(1.0f + 2.0f + 0.4f);
    const ReportHero& capped = *m_Report->ReportHeros[0];
    EXPECT_EQ(markAlpha(capped), 0.0f);
    EXPECT_EQ(capped.NowLevel, cap);
    EXPECT_EQ(capped.NowAddExp, 0);
    EXPECT_FLOAT_EQ(capped.ExpBar->fillAmount(), 1.0f);
    EXPECT_EQ(capped.AddExpValue->text(), "+0");
    const ReportHero& growing = *m_Report->ReportHeros[1];
    EXPECT_EQ(growing.NowLevel, 2);
    // 10 + 60 = 70; level 2 takes 50 and leaves 20. Level 3 needs 120, so the bar stands at
    // 20/120.
    EXPECT_EQ(growing.NowExp, 20);
    EXPECT_EQ(growing.Level->text(), "Lv2");
    EXPECT_FLOAT_EQ(growing.ExpBar->fillAmount(), 20.0f / 120.0f);
    EXPECT_EQ(markAlpha(growing), 1.0f);
}

// ---- The popup chain -------------------------------------------------------------------------

TEST_F(BattleReportTest, OnlyTheFirstFirstClearRewardIsStampedAndItCannotCloseInItsFirstTwoSeconds) {
    auto end = End(Result::WIN, 10001);
    // Two rewards are in the message, and the report stamps the first: two pieces of item 9001.
    // The wait of 3 s near the end of the test shows that 7001 is not stamped after it.
    end->GetFirstPassItems.push_back(std::make_shared<DropItemData>(9001, 2));
    end->GetFirstPassItems.push_back(std::make_shared<DropItemData>(7001, 1));
    Open(end);
    // Just past the fade of 1 s. This message has no experience to count, so the stamp comes up
    // directly.
    Present(1.2f);
    ShowFirstPassItem* stamp = Popup<ShowFirstPassItem>();
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->ItemName->text(), "Herb X2");
    m_Clock.advance(1.0f);
    // Both ways to close are tried about a second after the stamp appeared, and both must be
    // ignored: it is the same object afterwards and CloseFlag is still false.
    m_Hand.tap(Velmo::Testing::ObjectAt(*stamp, "Mask"));
    m_Hand.back();
    m_Clock.frames(1);
    ASSERT_EQ(Popup<ShowFirstPassItem>(), stamp);
    EXPECT_FALSE(stamp->CloseFlag);
    // This wait takes the stamp past its two seconds. CloseFlag then turns true by itself, and the
    // next tap on the mask closes it.
    m_Clock.advance(0.6f);
    EXPECT_TRUE(stamp->CloseFlag);
    m_Hand.tap(Velmo::Testing::ObjectAt(*stamp, "Mask"));
    m_Clock.frames(2);
    EXPECT_EQ(Popup<ShowFirstPassItem>(), nullptr);
    m_Clock.advance(3.0f);
    EXPECT_EQ(Popup<ShowFirstPassItem>(), nullptr);
    EXPECT_TRUE(m_Report->BackBtn->enabled());
}

TEST_F(BattleReportTest, TheAddFriendQuestionIsAskedOnlyForAStranger) {
    // One accepted friendship between FRIEND1 and the player, ME0001. The friend is the inviting
    // side, so the check has to look at that end of the record to know FRIEND1.
    auto friendship = std::make_shared<GameCore::FriendSystem::Protocols::Structure::FriendData>();
    friendship->UniqueId = Velmo::Guid::NewGuid();
    friendship->InviteId = std::string("FRIEND1");
    friendship->BeInvitedId = std::string("ME0001");
    friendship->Flag = GameCore::FriendSystem::Protocols::Structure::FriendData::FLAG_BE_FRIEND;
    GData::Get<FriendManager>().UpdateFriend(friendship);
    // The support data carries the player's own invite id. Without it, the ME0001 case could not
    // be recognised as the player.
    auto support = std::make_shared<GameCore::SupportSystem::Protocols::Structure::SupportData>();
    support->InviteId = std::string("ME0001");
    GData::Get<SupportManager>().LoadSupportData(support);

    const struct {
        const char* inviteId;
        bool asked;
    } cases[] = {{"FRIEND1", false}, {"ME0001", false}, {"", false}, {"STRANGER", true}};
    for (const auto& c : cases) {
        if (m_Report) destroy(&m_Report->sceneObject());
        m_Clock.frames(1);
        auto end = End(Result::WIN, 10001);
        end->InviteFriend = std::make_shared<InviteFriendInfo>();
        end->InviteFriend->InviteId = std::string(c.inviteId);
        Open(end);
        Present(1.5f);
        InviteFriendAskWnd* ask = Popup<InviteFriendAskWnd>();
        EXPECT_EQ(ask != nullptr, c.asked) << c.inviteId;
        EXPECT_EQ(m_Report->BackBtn->enabled(), !c.asked) << c.inviteId;
        if (!ask) continue;
        ask->ClickOK();
        m_Clock.frames(2);
        EXPECT_TRUE(m_Report->BackBtn->enabled());
        const auto sent = m_Client->SentOf<GameCore::FriendSystem::Protocols::C2M_ApplyFriend>();
        // One request in total: the three cases before sent nothing, and agreeing once sends one,
        // addressed to the stranger.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Velmo::StrOrEmpty(sent[0]->FriendInviteId), "STRANGER");
    }
}

// The question shows the stranger, the title worn (none, a known one, an unknown one) and the
// lent hero (none, a hero without a row); the time since the last login, by the report's clock, in
// its largest unit.
TEST_F(BattleReportTest, TheAddFriendQuestionShowsThePlayerAndTheLentHero) {
    // The tables are dropped so that the rows added below are the only ones. The texts are short
    // on purpose: the expected login times show the unit at once.
    GData::Settings().String = nullptr;  // this test's own texts and title
    GData::Settings().Quest = nullptr;
    for (auto [id, text] : {std::pair{InviteFriendAskWnd::MessageTextId, "Befriend {0}?"},
                            std::pair{InviteFriendAskWnd::NoDesignationTextId, "none"}, std::pair{3231u, "{0}d"},
                            std::pair{3206u, "{0}h"}, std::pair{3207u, "{0}m"}, std::pair{3230u, "{0}s"}}) {
        auto row = std::make_shared<GameCore::StringSetting>();
        row->id = id;
        row->text = text;
        Velmo::Testing::AddRow(GData::Settings().String, row);
    }
    auto title = std::make_shared<GameCore::QuestSystem::QuestSetting>();
    // Title 4003 is the one title in the table. Designation 77 has no row and so reads like 0,
    // with the text for no title.
    title->Id = 4003;
    title->GetTitle = std::string("Rookie");
    Velmo::Testing::AddRow(GData::Settings().Quest, title);

    // The time is cut down to its largest unit: 90 s is 1m, 7200 s is 2h, three days and 5 s are
    // 3d. A login 20 s in the future gives 0s and not a negative number. Hero 999 has no row, so
    // it is treated like no lent hero.
    const struct {
        uint32_t designation;
        uint32_t heroId;  // 0: no lent hero
        int64_t secondsAgo;
        const char* designationText;
        const char* loginText;
        bool heroShown;
    } cases[] = {
        {0, 1, 90, "none", "1m", true},       {4003, 0, 30, "Rookie", "31s", false},
        {77, 999, 7200, "none", "2h", false}, {0, 2, 3 * 86400 + 5, "none", "3d", true},
        {0, 1, -20, "none", "0s", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loginText);
        if (m_Report) destroy(&m_Report->sceneObject());
        m_Clock.frames(1);
        auto end = End(Result::WIN, 10001);
        auto invite = std::make_shared<InviteFriendInfo>();
        invite->InviteId = std::string("STRANGER");
        invite->Name = std::string("Rin");
        invite->Level = 17;
        // Counted from the server time before the report opens. The clock runs on through the
        // opening frame and the presentation until the question is built, which is why 30 s ago
        // reads 31s. The larger units do not notice that second.
        invite->LoginTime = GData::ServerTime().AddSeconds(-static_cast<double>(c.secondsAgo));
        invite->DesignationId = c.designation;
        invite->Introduction = std::string("Hi there");
        if (c.heroId != 0) {
            invite->Hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>();
            invite->Hero->HeroId = c.heroId;
            invite->Hero->Level = 33;
        }
        end->InviteFriend = invite;
        Open(end);
        Present(1.5f);
        InviteFriendAskWnd* ask = Popup<InviteFriendAskWnd>();
        ASSERT_TRUE(ask);
        EXPECT_EQ(ask->Message->text(), "Befriend Rin?");
        EXPECT_EQ(ask->PlayerName->text(), "Rin");
        EXPECT_EQ(ask->PlayerLevel->text(), "Lv17");
        EXPECT_EQ(ask->Introduction->text(), "Hi there");
        EXPECT_EQ(ask->Designation->text(), c.designationText);
        EXPECT_EQ(ask->LoginTime->text(), c.loginText);
        EXPECT_EQ(ask->HeroLevel->text(), c.heroShown ? "Lv33" : "");
        // The four pictures go together with the level text. Without a hero row there is nothing
        // to draw, so they are switched off and do not keep an old sprite.
        for (const auto* image : {&ask->RankBackground, &ask->HeroPic, &ask->Element, &ask->HeroRank})
            EXPECT_EQ((*image)->sceneObject().activeSelf(), c.heroShown);
        ask->ClickCancel();
        m_Clock.frames(2);
    }
}

TEST_F(BattleReportTest, TheRaidHintAsksOnceForTheEntriesTodaysMaterialBuys) {
    // The hint needs just this record in the message; no guild data is set in this test, unlike in
    // the raid gauge test below.
    auto member = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildCharacterData>();
    member->CrusadeGroup = 7;
    member->CrusadeDailyMaterial = 25;  // two entries
    member->CrusadeMaterialRefreshTime = Velmo::DateTime(2026, 12, 29, 0, 0, 0, 0, Velmo::DateTimeKind::Utc);
    // The same member comes back in a second report on the same day. The first report asks and the
    // second stays silent, even though the material is unchanged.
    const bool asked[] = {true, false};
    for (bool ask : asked) {
        if (m_Report) destroy(&m_Report->sceneObject());
        m_Clock.frames(1);
        auto end = End(Result::WIN, 10001);
        end->GuildCharacter = member;
        Open(end);
        // The question belongs to the end of the presentation, so it must not be up right after
        // Open.
        EXPECT_EQ(Question(), nullptr);
        Present(3.0f);
        AlertYesNoWnd* question = Question();
        ASSERT_EQ(question != nullptr, ask);
        if (!question) continue;
        EXPECT_EQ(question->CommentText->text(), "要前往公會討伐嗎？");
        question->ClickYesBtn();
        m_Clock.advance(1.0f);
        // Yes sends the request for the raid data and locks the report's buttons until the answer
        // is there. The scripted server stays silent, which leads to the time-out below.
        EXPECT_EQ(m_Client->SentOf<GameCore::Guilds::Protocols::C2M_LoadCrusadeData>().size(), 1u);
        EXPECT_TRUE(m_Report->ClickLock);
        // A time-out asks again.
        m_Clock.advance(10.5f);
        m_Clock.frames(3);
        EXPECT_FALSE(m_Report->ClickLock);
        ASSERT_NE(Question(), nullptr);
        // No ends the matter. This second question belongs to the time-out of the same report and
        // does not contradict the one hint per day.
        Question()->ClickNoBtn();
        m_Clock.frames(2);
    }
}

// ---- Award and raid panels -------------------------------------------------------------------

TEST_F(BattleReportTest, TheAwardPanelListsStageMoneyThenDropsHiddenUntilTheirFadeIn) {
    auto end = End(Result::WIN, 10001);
    // Two different sums: the total goes into the money label, while the stage money becomes the
    // first cell of the drop list.
    end->TotalMoney = 1234;
    end->StageMoney = 100;
    end->DropItemDatas.push_back(std::make_shared<DropItemData>(9001, 3));
    end->DropItemDatas.push_back(std::make_shared<DropItemData>(9002, 1));
    Open(end);
    ReportAward& award = *m_Report->ReportAwardControl;
    EXPECT_EQ(award.GetMoney->text(), ": 1234");
    // One cell for the stage money and two for the drops, so the first drop, 9001, is at index 1.
    ASSERT_EQ(award.DropItems.size(), 3u);
    EXPECT_EQ(award.DropItems[1]->ItemXml->Id, 9001u);
    for (const auto& cell : award.DropItems) EXPECT_FALSE(cell->sceneObject().activeSelf());
    EXPECT_FALSE(m_Report->ReportCrusadeControl->sceneObject().activeSelf());
    Present(1.2f);
    for (const auto& cell : award.DropItems) EXPECT_TRUE(cell->sceneObject().activeSelf());
}

// A guild raid's end message. oldHP is the boss's HP before the battle and damage what was dealt
// in it; the panel has to work out the HP left from the two.
std::shared_ptr<M2C_BattleEnd> Crusade(int64_t oldHP, int64_t damage) {
    // 7 has no row in the stage table above. The panel's stage name and boss therefore have to
    // come from the raid's own data and not from Parameter.
    auto end = End(Result::WIN, 7);
    end->Kind = BattleKind::GUILD_CRUSADE;
    end->StageMoney = 60;
    end->CrusadeData = std::make_shared<GameCore::BattleSystem::Protocols::Structure::CrusadeBattleEndData>(1, damage);
    end->CrusadeData->BossOldHP = oldHP;
    end->CrusadeData->GetScore = 321;
    return end;
}

TEST_F(BattleReportTest, TheRaidPanelShowsTheBossDamageLimitedToItsHP) {
    // The raid's boss is the first monster of stage 10003: 800 HP.
    const struct {
        int64_t oldHP;
        int64_t damage;
        const char* hp;
        const char* rate;
        float fill;
    } cases[] = {{800, 1000, "0/800", "100%", 0.0f},
                 {800, 200, "600/800", "25%", 0.75f},
                 {500, 1, "499/800", "0.125%", 499.0f / 800.0f}};
    for (const auto& c : cases) {
        if (m_Report) destroy(&m_Report->sceneObject());
        m_Clock.frames(1);
        // Both the bar and the rate are measured against the full 800 HP. 800 - 1000 stops at 0
        // and the rate at 100%; 800 - 200 leaves 600, a fill of 0.75 and a rate of 25%. In the
        // last case 1/800 is 0.125%, although the boss had only 500 HP before the battle.
        Open(Crusade(c.oldHP, c.damage));
        const ReportCrusade& panel = *m_Report->ReportCrusadeControl;
        EXPECT_EQ(panel.HPValue->text(), c.hp) << c.damage;
        EXPECT_EQ(panel.DamageRate->text(), c.rate) << c.damage;
        EXPECT_FLOAT_EQ(panel.HPBar->fillAmount(), c.fill) << c.damage;
        EXPECT_EQ(panel.Score->text(), "321");
        EXPECT_EQ(panel.GetMoney->text(), "(    +60)");
        EXPECT_EQ(Velmo::Testing::LabelAt(*m_Report, "Panel/StageName"), "Frozen Lake");
        EXPECT_FALSE(Shown("Panel/ReBattleBtn"));
        EXPECT_FALSE(Shown("Panel/NextBtn"));
        // The award panel and the raid panel exclude each other; the award test checks the
        // opposite case.
        EXPECT_FALSE(m_Report->ReportAwardControl->sceneObject().activeSelf());
    }
}

TEST_F(BattleReportTest, TheResultsCellsShowTheirPicturesAndTheResultSounds) {
    // Emptied first, so that what the last line of this test finds was reported by the reports
    // opened here.
    AssetAudit::Clear();
    // Every clip asked to play, frame by frame while `seconds` pass (a played clip's player goes).
    std::vector<std::string> heard;
    const auto listen = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            // The players are read before the clock moves on, so a sound started by Open is heard
            // as well. Names are kept once, which means this list tells which clips played and not
            // how often.
            for (const auto& player : SoundManager::SoundPlayers())
                if (player && !std::ranges::count(heard, player->ClipName())) heard.push_back(player->ClipName());
            m_Clock.advance(0.1f);
        }
    };
    const auto& row = *GData::Settings().Hero->Find(1);
    auto end = End(Result::WIN, 10001);
    end->UpdateHeros.push_back(Hero(1, 10, 60));
    end->GetFirstPassItems.push_back(std::make_shared<DropItemData>(9001, 2));
    auto invite = std::make_shared<InviteFriendInfo>();
    invite->InviteId = std::string("STRANGER");
    invite->Hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>();
    invite->Hero->HeroId = 1;
    end->InviteFriend = invite;
    Open(end);
    const ReportHero& cell = *m_Report->ReportHeros[0];
    const std::string rank(HeroExtensions::RankWord(row.Rank));
    // The portrait is named after the hero's subgroup, not its id. The rank badge, background and
    // frame share one name, the rank's word.
    EXPECT_EQ(cell.HeroPic->spriteName(), std::to_string(row.SubGroupID));
    EXPECT_EQ(cell.Rank->spriteName(), rank);
    EXPECT_EQ(cell.Background->spriteName(), rank);
    EXPECT_EQ(cell.Frame->spriteName(), rank);
    EXPECT_EQ(cell.Element->spriteName(), HeroExtensions::ElementWord(row.Element));

    // Started by hand instead of through Present, because the listening has to happen between the
    // frames.
    m_Report->startRoutine(m_Report->PlayAnimation());
    listen(5.0f);
    ShowFirstPassItem* stamp = Popup<ShowFirstPassItem>();
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->RewardImage->spriteName(), "herb");
    // Removes the stamp directly, without waiting for a tap. The chain must notice that it is gone
    // and go on to the add-friend question.
    stamp->DestroyObj();
    m_Clock.frames(2);
    // The hero's 60 experience lifts it past the 50 its level 2 needs.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("BattleWin", "HeroAddExp", "HeroLevelUp", "FirstPassStamp"));
    InviteFriendAskWnd* ask = Popup<InviteFriendAskWnd>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->HeroPic->spriteName(), std::to_string(row.SubGroupID));
    EXPECT_EQ(ask->HeroRank->spriteName(), rank);
    ask->ClickCancel();
    m_Clock.frames(2);

    destroy(&m_Report->sceneObject());
    m_Clock.frames(1);
    heard.clear();
    Open(End(Result::LOSE, 10001));
    // A single look at the players, before any time passes. The presentation was not started here,
    // so the losing sound belongs to the opening of the report.
    listen(0.1f);
    EXPECT_EQ(heard, std::vector<std::string>{"BattleLose"});

    // The raid's boss: the first monster of stage 10003, on its stage's backdrop.
    destroy(&m_Report->sceneObject());
    m_Clock.frames(1);
    Open(Crusade(800, 200));
    const ReportCrusade& panel = *m_Report->ReportCrusadeControl;
    const auto& boss = *GData::Settings().Monster->Find(501);
    EXPECT_EQ(panel.Boss->spriteName(), std::to_string(boss.SubGroupId));
    // The backdrop is the background number of stage 10003, which is 2, and not anything from the
    // monster's row.
    EXPECT_EQ(panel.BossBackground->spriteName(), "2");
    EXPECT_EQ(panel.ElementPic->spriteName(), HeroExtensions::ElementWord(boss.Element));
    // An empty list means that none of the pictures and sounds used above was reported by the
    // audit.
    EXPECT_EQ(AssetAudit::Reports(), std::vector<std::string>{});
}

TEST_F(BattleReportTest, AGuildMembersRaidGaugeShowsAfterItsOtherBattlesAndNotAfterARaid) {
    // The gauge needs both: guild data in the manager and the member record in the message. The
    // last part of this test takes the first away and keeps the second.
    GData::Get<GuildManager>().GuildData = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildData>();
    auto member = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildCharacterData>();
    member->CrusadeGroup = 7;
    member->CrusadeDailyMaterial = 25;  // of 10 for one entry
    member->CrusadeMaterialRefreshTime = Velmo::DateTime(2026, 12, 29, 0, 0, 0, 0, Velmo::DateTimeKind::Utc);
    const struct {
        bool raid;
        bool shown;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        if (m_Report) destroy(&m_Report->sceneObject());
        m_Clock.frames(1);
        auto end = c.raid ? Crusade(800, 200) : End(Result::WIN, 10001);
        end->GuildCharacter = member;
        Open(end);
        EXPECT_EQ(Shown("Panel/Material"), c.shown) << c.raid;
        if (!c.shown) continue;
        const MaterialInfo& gauge = *m_Report->MaterialInfoControl;
        std::vector<float> fills;
        for (const auto& bar : gauge.MaterialBars) fills.push_back(bar->fillAmount());
        // 25 material at 10 for one entry fills two bars and half of the third: 10, 10 and 5 of
        // 10. The text beside them shows the plain 25.
        EXPECT_EQ(fills, (std::vector<float>{1.0f, 1.0f, 0.5f}));
        EXPECT_EQ(Velmo::Testing::LabelAt(*m_Report, "Panel/Material/CostAPText"), "25");
    }
    // Outside a guild the record alone shows no gauge.
    GData::Get<GuildManager>().GuildData = nullptr;
    destroy(&m_Report->sceneObject());
    m_Clock.frames(1);
    auto end = End(Result::WIN, 10001);
    end->GuildCharacter = member;
    Open(end);
    EXPECT_FALSE(Shown("Panel/Material"));
}

// Back in a raid battle loads the raid data under the connecting mask.
class BattleReportCrusadeLoadTest : public BattleReportTest {
protected:
    // Brings the report to the point where it waits for the raid data: one request sent, the
    // buttons and the back key locked and the mask up. No end action has been given yet; what
    // happens next depends on Reply or on the time-out.
    void Back() {
        Open(Crusade(800, 100));
        Present(3.0f);
        Tap("Panel/BackBtn");
        m_Clock.advance(1.0f);
        ASSERT_EQ(m_Client->SentOf<GameCore::Guilds::Protocols::C2M_LoadCrusadeData>().size(), 1u);
        EXPECT_TRUE(m_Report->ClickLock);
        EXPECT_TRUE(m_Escape->Locked());
        EXPECT_TRUE(MaskUp());
    }
    // Sends the answer with the given error code and gives the report 1.5 s to deal with it.
    // Together with the second spent in Back, this stays well below the wait of the time-out test.
    void Reply(GameCore::Guilds::Protocols::M2C_LoadCrusadeData::ErrorType error) {
        auto reply = std::make_shared<GameCore::Guilds::Protocols::M2C_LoadCrusadeData>();
        reply->Error = error;
        m_Client->PushReceive(reply);
        m_Clock.advance(1.5f);
    }
};

TEST_F(BattleReportCrusadeLoadTest, ALoadedRaidLeavesForTheGuildRaid) {
    Back();
    Reply(GameCore::Guilds::Protocols::M2C_LoadCrusadeData::ErrorType::Success);
    EXPECT_FALSE(MaskUp());
    ASSERT_EQ(m_Actions.size(), 1u);
    // The parameter is 0: the guild raid is one place, and the raid's number from the message is
    // not passed on.
    EXPECT_EQ(m_Actions[0], std::make_pair(Action::GoToGuildCrusade, 0u));
}

TEST_F(BattleReportCrusadeLoadTest, ARefusedRaidLoadLiftsTheMaskAndUnlocksTheReport) {
    Back();
    Reply(GameCore::Guilds::Protocols::M2C_LoadCrusadeData::ErrorType::ManagerError);
    // A refusal must undo what Back set up, the mask and both locks, and must not leave the
    // report. If one of them stayed, the player would be stuck on this screen.
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(m_Report->ClickLock);
    EXPECT_FALSE(m_Escape->Locked());
    EXPECT_TRUE(m_Actions.empty());
    ASSERT_NE(AlertWnd::Instance, nullptr);
    EXPECT_EQ(AlertWnd::Instance->CommentText->text(), "公會資料錯誤");
    // The report can ask again.
    AlertWnd::Delete();
    Tap("Panel/BackBtn");
    m_Clock.advance(1.0f);
    // SentOf lists what was sent since the start of the test, so 2 is the first request plus the
    // new one. It shows that the refusal left no state behind that blocks another try.
    EXPECT_EQ(m_Client->SentOf<GameCore::Guilds::Protocols::C2M_LoadCrusadeData>().size(), 2u);
}

TEST_F(BattleReportCrusadeLoadTest, ATimedOutRaidLoadLiftsTheMaskAndUnlocksTheReport) {
    Back();
    // No reply is pushed, so the request runs into its time-out. The extra frames let the report
    // take notice and clean up.
    m_Clock.advance(10.5f);
    m_Clock.frames(3);
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(m_Report->ClickLock);
    EXPECT_FALSE(m_Escape->Locked());
    // A time-out counts as a failed load: the report stays open and does not leave for the raid
    // without its data.
    EXPECT_TRUE(m_Actions.empty());
}

}  // namespace
