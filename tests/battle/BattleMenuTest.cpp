// The battle menu: pausing and resuming at the speed from before, the stage, drops and party it
// shows, retreat (question, request under the mask, time-out, the guild raid's covered button, the
// tutorial), the drop chances, and the four settings with their reset and back key.
#include "battle/BattleMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/support/BattleCorpus.h"
#include "tests/support/LogCapture.h"
#include "tests/battle/ShellUIHost.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Guide/GuideWnd.h"

namespace {

using namespace Velmo::Engine;
using GameCore::BattleSystem::Model::BattleModel;
using GameCore::BattleSystem::Protocols::C2M_ExitBattle;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
using Option = SetInfoBox::SetInfoOption;
namespace Corpus = GameCore::BattleSystem::Testing;

// Takes the first corpus scenario of the wanted kind; the list is built once and shared by later
// calls. If no scenario has that kind, the first one of the list stands in for it, so a test that
// depends on the kind has to check the model's own Kind().
std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::CreateBattleData> CreateData(BattleKind kind) {
    static const auto scenarios = Corpus::CorpusScenarios();
    for (const auto& s : scenarios)
        if (s.Kind == kind) return Corpus::MakeCreateBattleData(s);
    return Corpus::MakeCreateBattleData(scenarios.front());
}

class BattleMenuTest : public testing::Test {
protected:
    // The order matters. GData is reset before its settings are loaded, the scripted platform is
    // in place before the network component connects, and the canvases exist before the host
    // copies the alert canvas and MainScreen is created on the main one.
    BattleMenuTest() {
        GData::Reset();
        GameCore::Testing::LoadBattleData(GData::Settings());
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        PlatformServices::Install(
            {std::make_shared<Velmo::Platform::HeadlessDevice>(Velmo::Platform::HeadlessDeviceSettings{}), m_Prefs,
             nullptr, nullptr});
        // The client is fetched while the platform is still held here, because the pointer is
        // empty after the move below. Tests later ask this client which messages were sent.
        auto platform = std::make_unique<Velmo::Testing::ScriptedPlatformNative>();
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        // One object serves twice: its stack holds the back-key actions, and it is also the host's
        // routine runner.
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
        SoundManager::Reset();
        GData::Sound = &m_Scene.createObject("Sound").addComponent<SoundManager>();
        m_Clock.frames(2);
    }
    // The body of a destructor runs before the members go, so m_Scene is still alive while the
    // statics let go of the sound manager, alert and screen that live in it.
    ~BattleMenuTest() override {
        GData::Sound = nullptr;
        SoundManager::Reset();
        AlertWnd::Delete();
        UIHost::Install(nullptr);
        MainScreen::Reset();
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        GData::Reset();
    }

    // Builds the menu from its prefab on the first call and returns the same one afterwards.
    // Whatever the menu reads on waking, such as the tutorial window, must therefore be set up
    // before a test first calls this. Activation and one frame are done before the caller sees it.
    BattleMenu& Menu() {
        if (!m_Menu) {
            auto prefab = AssetCatalogue::instance().load<Prefab>(BattleMenu::Path);
            EXPECT_NE(prefab, nullptr);
            m_Menu = &m_Scene.instantiate(*prefab->component<BattleMenu>(), &m_Scene.createObject("Order6"));
            m_Menu->sceneObject().setActive(true);
            m_Clock.frames(1);
        }
        return *m_Menu;
    }
    // Replaces the model held by the fixture and so destroys the previous one; a reference or an
    // open menu from an earlier call would dangle. WaveInitialize runs before the return, as the
    // tests read the current wave's monsters.
    BattleModel& Model(BattleKind kind = BattleKind::NORMAL) {
        m_Model = std::make_unique<BattleModel>(GData::Settings(), CreateData(kind),
                                                std::vector<GameCore::BattleSystem::Model::StageDataPtr>{});
        m_Model->WaveInitialize();
        return *m_Model;
    }
    // Opens the settings through the menu, as a press would, so the menu must already be usable. A
    // frame passes before the rows are handed out.
    SetInfoMenu& Settings() {
        Menu().OpenSetInfoMenu();
        m_Clock.frames(1);
        return *Menu().SetInfoMenuObj;
    }
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    // Searches the direct children of the alert canvas and takes the first question that is active
    // in the hierarchy. A dialog that was closed but still hangs there inactive is passed over;
    // null means that no question is on show.
    AlertYesNoWnd* Question() {
        for (std::size_t i = 0; i < GData::AlertCanvas->childCount(); ++i) {
            SceneObject& child = GData::AlertCanvas->child(i);
            if (auto* box = child.getComponent<AlertYesNoWnd>(); box && child.activeInHierarchy()) return box;
        }
        return nullptr;
    }
    // Gives an empty string when there is no alert, so a missing alert fails the text comparison
    // instead of dereferencing null.
    static std::string AlertBody() {
        return AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string();
    }

    // Members are destroyed in reverse order, so the scene goes before the preferences, the shell
    // and the host that its components use. m_Shell and m_Clock are each built from a member
    // declared before them.
    Velmo::Testing::LogCapture m_Log;
    Velmo::Testing::TestUIHost m_Host;
    Velmo::Testing::ShellUIHost m_Shell{m_Host};
    std::shared_ptr<Velmo::Platform::MemoryPreferences> m_Prefs = std::make_shared<Velmo::Platform::MemoryPreferences>();
    Scene m_Scene;
    ScriptedClock m_Clock{m_Scene, 0.1f};
    EscapeManager* m_Escape = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<Velmo::Testing::ScriptedProtocolClient> m_Client;
    // The scene owns the menu and this is a plain pointer to it. The model belongs to the fixture
    // and, declared last, is destroyed first.
    BattleMenu* m_Menu = nullptr;
    std::unique_ptr<BattleModel> m_Model;
};

// The rate counts hundredths of a percent, so 10000 is 100%. Below 100 the decimals stay: 50 gives
// 0.5%. From 100 on the result is a whole number with ties going to the even side: 250 is 2.5 and
// gives 2%, 350 is 3.5 and gives 4%. Rounding halves up would show 3% for 250.
TEST(BattleMenuDropTest, ChancesAreWholePercentsHalvesToEvenAndSmallOnesWithDecimals) {
    const struct {
        int32_t rate;
        const char* text;
    } cases[] = {{50, "0.5%"}, {1, "0.01%"}, {99, "0.99%"}, {100, "1%"}, {125, "1%"},
                 {150, "2%"},  {250, "2%"},  {350, "4%"},   {351, "4%"}, {10000, "100%"}};
    for (const auto& c : cases) EXPECT_EQ(MonsterDropItemInfo::ProbabilityText(c.rate), c.text) << c.rate;
}

TEST_F(BattleMenuTest, OpeningFreezesTheBattleAndClosingRestoresTheSpeedFromBefore) {
    BattleModel& model = Model();
    // A speed other than 1 is used on purpose: a menu that simply set the scale back to 1 on
    // closing would fail below.
    m_Scene.setTimeScale(2.0f);
    Menu().Open(&model);
    EXPECT_TRUE(Menu().IsOpen());
    EXPECT_EQ(m_Scene.time().timeScale, 0.0f);
    EXPECT_EQ(m_Escape->ActionStack.size(), 1u);

    Menu().Back();
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_EQ(m_Scene.time().timeScale, 2.0f);
    EXPECT_TRUE(m_Escape->ActionStack.empty()) << "the menu's back-key entry goes with it";

    // The null path must leave the running speed alone: neither the freeze to 0 nor some older
    // stored value may remain.
    Menu().Open(nullptr);
    EXPECT_FALSE(Menu().IsOpen()) << "without a model the menu closes";
    EXPECT_EQ(m_Scene.time().timeScale, 2.0f);
}

TEST_F(BattleMenuTest, ShowsTheStageTheDropsSoFarTheWavesDropTablesAndTheParty) {
    BattleModel& model = Model();
    Menu().Open(&model);
    m_Clock.frames(1);
    EXPECT_EQ(Menu().StageName->text(), model.StageName());
    EXPECT_EQ(Menu().DropItemAmount->text(), "X" + std::to_string(model.MonsterDropItemAmount()));

    // Counts the monsters that have a settings row; empty slots and monsters without one get no
    // drop row. The assertion that follows keeps the test from passing with zero rows on both
    // sides.
    size_t withRow = 0;
    for (const auto& monster : model.MonsterWaves[0].Monsters) withRow += monster && monster->MonsterXml ? 1 : 0;
    ASSERT_GT(withRow, 0u);
    EXPECT_EQ(Menu().MobDropInfos.size(), withRow) << "one row per monster of the current wave";

    ASSERT_EQ(Menu().MenuHeros.size(), BattleMenu::PartyCells);
    const auto heroes = model.AllHeros();
    // Cells past the end of the party must be hidden, and their texts are not looked at. With
    // three heroes, cells 0 to 2 are compared and the rest only checked for being off.
    for (size_t i = 0; i < BattleMenu::PartyCells; ++i) {
        MenuHero& cell = *Menu().MenuHeros[i];
        EXPECT_EQ(cell.sceneObject().activeSelf(), i < heroes.size()) << i;
        if (i < heroes.size()) {
            EXPECT_EQ(cell.Level->text(), "Lv" + std::to_string(heroes[i]->Level()));
            EXPECT_EQ(cell.HeroIcon->spriteName(), std::to_string(heroes[i]->SubGroupId()));
        }
    }
    // Equal counts would not reveal swapped or repeated rows, so the icons are compared as a list,
    // in the order of the wave.
    std::vector<std::string> icons, expected;
    for (const auto& row : Menu().MobDropInfos) icons.push_back(row->MonsterIcon->spriteName());
    for (const auto& monster : model.MonsterWaves[0].Monsters)
        if (monster && monster->MonsterXml) expected.push_back(std::to_string(monster->MonsterXml->SubGroupId));
    EXPECT_EQ(icons, expected) << "each drop row shows its monster";
    EXPECT_FALSE(Menu().RetreatBtnLock->activeSelf());

    // Reopening rebuilds the rows instead of adding to them.
    Menu().Back();
    Menu().Open(&model);
    m_Clock.frames(1);
    // The list and the scene are counted separately: row objects left under the parent would show
    // in childCount even if the list had been cleared.
    EXPECT_EQ(Menu().MobDropInfos.size(), withRow);
    EXPECT_EQ(Menu().DropItemParent->childCount(), withRow);
}

TEST_F(BattleMenuTest, RetreatAsksThenSendsUnderTheMaskAndATimeOutUnlocksWithANotice) {
    BattleModel& model = Model();
    Menu().Open(&model);
    Menu().Retreat();
    ASSERT_NE(Question(), nullptr);
    EXPECT_TRUE(Menu().IsLock);
    // A second press while the question is up. One No must still be enough to release the lock,
    // with nothing sent.
    Menu().Retreat();
    Question()->ClickNoBtn();
    m_Clock.frames(1);
    EXPECT_FALSE(Menu().IsLock) << "no clears the lock";
    EXPECT_TRUE(m_Client->SentOf<C2M_ExitBattle>().empty());

    // After Yes the lock stays on together with the mask, because the request is now under way;
    // exactly one message may go out.
    Menu().Retreat();
    Question()->ClickYesBtn();
    m_Clock.frames(3);
    EXPECT_TRUE(MaskUp());
    EXPECT_EQ(m_Client->SentOf<C2M_ExitBattle>().size(), 1u);
    EXPECT_TRUE(Menu().IsLock);

    // The scripted client is given no reply, so the wait runs out within these 10.5 seconds. Mask
    // and lock must both be gone, or the player could not try again.
    m_Clock.advance(10.5f);
    m_Clock.frames(3);
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(Menu().IsLock);
    EXPECT_EQ(AlertBody(), "連線逾時");
}

TEST_F(BattleMenuTest, AGuildRaidCoversRetreatWithANoticeAndSendsNothing) {
    BattleModel& model = Model(BattleKind::GUILD_CRUSADE);
    // CreateData falls back to another kind when the corpus lacks this one; without this check the
    // test could run on an ordinary battle.
    ASSERT_EQ(model.Kind(), BattleKind::GUILD_CRUSADE);
    Menu().Open(&model);
    EXPECT_TRUE(Menu().RetreatBtnLock->activeSelf());
    // Called directly in place of a press on the cover. The lock holds while the notice is up and
    // is released by its OK button.
    Menu().DontRetreatTip();
    EXPECT_EQ(AlertBody(), "此戰鬥無法撤退");
    EXPECT_TRUE(Menu().IsLock);
    AlertWnd::Instance->ClickOkBtn();
    m_Clock.frames(1);
    EXPECT_FALSE(Menu().IsLock);
    EXPECT_TRUE(m_Client->SentOf<C2M_ExitBattle>().empty());
}

TEST_F(BattleMenuTest, InTheTutorialRetreatIsHiddenAndIgnoredAndSettingsMoveToTheMiddle) {
    // The guide has to exist before the first Menu() call, since the button layout is checked
    // before the menu is opened.
    SceneObject& tutorial = m_Scene.createObject("Guide");
    GuideWnd::Instance = &tutorial.addComponent<GuideWnd>();
    BattleMenu& menu = Menu();
    EXPECT_FALSE(menu.RetreatBtn->activeSelf());
    EXPECT_EQ(menu.SetBtn->transform().localPosition(), Vector3(0.0f, -212.0f, 0.0f));
    menu.Open(&Model());
    // The hidden button cannot be pressed, so the method is called directly to show that it
    // refuses by itself: no lock and no question.
    menu.Retreat();
    EXPECT_FALSE(menu.IsLock);
    EXPECT_EQ(Question(), nullptr);
    // Cleared by hand because the fixture's destructor does not touch it, and a tutorial left
    // behind could change the menu in later tests.
    GuideWnd::Instance = nullptr;
}

TEST_F(BattleMenuTest, SettingsRowsFlipAndStoreTheirSwitchAndResetTurnsAllOn) {
    Menu().Open(&Model());
    int lines = 0, hp = 0;
    Menu().ShowElementLineAction = [&] { ++lines; };
    Menu().ShowHPAction = [&] { ++hp; };
    EXPECT_EQ(Menu().SetBtn->transform().localPosition(), Vector3(-167.0f, -212.0f, 0.0f));
    SetInfoMenu& settings = Settings();
    ASSERT_EQ(settings.SetInfoBoxs.size(), 4u);
    // Listed in the order of SetInfoBoxs, as the loop pairs the two by index. The function pointer
    // reads the stored switch back, so the check does not rely on the text the row shows.
    const struct {
        Option option;
        const char* title;
        Vector3 position;
        bool (*stored)();
    } rows[] = {{Option::UseSkill, "技能確認", Vector3(0, 187, 0), &PlayerPrefsManager::UseSkill},
                {Option::Target, "顯示目標", Vector3(0, 44, 0), &PlayerPrefsManager::Target},
                {Option::HP, "顯示生命值", Vector3(0, -23, 0), &PlayerPrefsManager::HP},
                {Option::AutoSkill, "自動施放技能", Vector3(0, -160, 0), &PlayerPrefsManager::OpenAutoSkill}};
    // The preferences start empty, which is why each row begins as ON. One click per row stores
    // false, so all four are off when the loop ends.
    for (size_t i = 0; i < 4; ++i) {
        SetInfoBox& row = *settings.SetInfoBoxs[i];
        EXPECT_EQ(row.Option, rows[i].option);
        EXPECT_EQ(row.Title->text(), rows[i].title);
        EXPECT_EQ(row.transform().localPosition(), rows[i].position);
        EXPECT_EQ(row.OnOffText->text(), "ON") << "absent reads as on";
        EXPECT_EQ(row.Btn->targetGraphic->spriteName(), "Skill_Ask_On_n");
        row.ClickOnOff();
        EXPECT_FALSE(rows[i].stored()) << i;
        EXPECT_EQ(row.OnOffText->text(), "OFF");
        EXPECT_EQ(row.Btn->targetGraphic->spriteName(), "Skill_Ask_Off_n");
        ASSERT_TRUE(row.Btn->spriteState.pressed);
        EXPECT_EQ(row.Btn->spriteState.pressed->name(), "Skill_Ask_Off_h");
        // Calling back() on an empty list is undefined, hence the assertion first. The last player
        // is taken to be the click's sound.
        ASSERT_FALSE(SoundManager::SoundPlayers().empty());
        EXPECT_EQ(SoundManager::SoundPlayers().back()->ClipName(), "SettingOff");
    }
    EXPECT_EQ(lines, 1) << "only the targeting row redraws the lines";
    EXPECT_EQ(hp, 1);
    // Turning one row on again lets the reset start from a mixed state, one on and three off, and
    // it must still end with all on.
    settings.SetInfoBoxs[0]->ClickOnOff();
    EXPECT_EQ(SoundManager::SoundPlayers().back()->ClipName(), "SettingOn");

    settings.Default();
    // The loop raised each counter to 1 and the reset raises it once more, so the reset has to run
    // the redraw actions as well as store the switches.
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(hp, 2);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(rows[i].stored()) << i;
        EXPECT_EQ(settings.SetInfoBoxs[i]->OnOffText->text(), "ON");
    }
}

TEST_F(BattleMenuTest, TheBackKeyClosesTheSettingsFirstThenTheMenu) {
    Menu().Open(&Model());
    SetInfoMenu& settings = Settings();
    ASSERT_TRUE(settings.IsOpen());
    // Runs the newest entry, as the back key would. Closing the settings must also take their
    // entry off the stack, since the next call uses back() again and has to reach the menu.
    m_Escape->ActionStack.back()();
    EXPECT_FALSE(settings.IsOpen());
    EXPECT_TRUE(Menu().IsOpen());
    m_Escape->ActionStack.back()();
    EXPECT_FALSE(Menu().IsOpen());
}

}  // namespace
