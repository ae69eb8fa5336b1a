// The screen router's windows: the home background, the openers behind the loading mask, the
// tutorial overlay, the badge window's figure and the entry into battle, also from a hub that
// cannot make it.
#include "app/Screens/MainScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/Preferences/PlayerPrefsManager.h"
#include "battle/BattleWnd.h"
#include "equipment/BadgeWnd.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/EditTeamSystem/Protocols/Structure/EditTeamData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"
#include "heroes/HeroManager.h"
#include "stages/StageManager.h"
#include "team/EditTeamManager.h"
#include "tests/client/MainScreenFixture.h"
#include "tests/gamecore/GameDataFixture.h"
#include "ui/Masks/BubbleChangeMask.h"

namespace Velmo::Testing {
namespace {

using Engine::SceneObject;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
using GameCore::BattleSystem::Protocols::Structure::CreateBattleData;

TEST_F(MainScreenTest, TheHomeBackgroundLoadsOnceAndAChangedOneReleasesTheOldBundle) {
    // The stage rows must be loaded before a background is asked for, since the stages name the
    // pictures. They fill process-wide indexes, which the last line empties for the tests that
    // follow.
    GameCore::Testing::LoadGameData(GData::Settings());
    Account("");
    Hub();
    m_Clock.frames(1);
    // Counts the loads of one path in the host's log, so loads of other assets do not disturb the
    // checks.
    const auto loads = [&](const std::string& path) {
        return std::count(m_Host.Loads.begin(), m_Host.Loads.end(), path);
    };
    const std::string first = GData::Get<StageManager>().GetMainWndBackground();
    MainScreen::OpenMainWnd();
    m_Clock.frames(2);
    // The second opening finds its picture already shown: the load count stays at 1 and nothing is
    // released.
    MainScreen::OpenMainWnd();
    m_Clock.frames(2);
    EXPECT_EQ(loads(first), 1);
    EXPECT_EQ(MainScreen::Instance()->BackgroundPath, first);
    EXPECT_TRUE(m_Host.Releases.empty());
    // Clearing the stage that names a background of its own changes the picture.
    auto stage =
        std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>(GData::Character().AccountId(), 10101);
    // One win makes the stage count as cleared.
    stage->WinTimes = 1;
    GData::Get<StageManager>().UpdateStage(stage);
    const std::string second = GData::Get<StageManager>().GetMainWndBackground();
    // If both paths were equal, the load and release checks below would prove nothing, so the test
    // stops here.
    ASSERT_NE(second, first);
    MainScreen::OpenMainWnd();
    m_Clock.frames(2);
    EXPECT_EQ(loads(second), 1);
    // The whole list is compared: the old path is released once, and the new one is not released.
    EXPECT_EQ(m_Host.Releases, std::vector<std::string>{first});
    EXPECT_EQ(MainScreen::Instance()->BackgroundPath, second);
    GameCore::Testing::ClearProcessWideIndexes();
}

// Openers: the caller covers the screen, the opener creates the window under its parent, and the
// mask goes once the window stands where the opener takes it away; windows that take it away
// themselves find it still up.
struct OpenerCase {
    // Has to equal the name the fake window is given, because the test looks the window up by it
    // below the parent.
    const char* name;
    // Puts a fake creator into the window's WindowCreators slot. The log is passed in at run time,
    // because the cases are built before a fixture with its m_Opened exists.
    std::function<void(std::vector<std::string>*)> fill;
    std::function<void()> open;
    // "hub" means the MainScreen's own scene object; other values are looked up in the scene by
    // name.
    const char* parent;  // "hub" or a canvas's name
    bool openerTakesMask;
};

void PrintTo(const OpenerCase& c, std::ostream* os) { *os << c.name; }

class MainScreenOpenerTest : public MainScreenTest, public testing::WithParamInterface<OpenerCase> {};

TEST_P(MainScreenOpenerTest, TheWindowStandsUnderItsParentBeforeTheMaskGoes) {
    const OpenerCase& c = GetParam();
    Account("");
    Hub();
    m_Clock.frames(1);
    // The slot has to be filled before the mask covers, since that is when the opener runs and
    // reads it.
    c.fill(&m_Opened);
    bool gone = false;
    // The opener is the mask's covered callback, so the window is created behind the mask, as real
    // callers do it.
    MainScreen::IntoChangeMask(c.open, ChangeMask::MaskType::LOADING, true);
    // Stops at the first frame with an entry in the log; the size check after it catches an opener
    // that creates two windows at once.
    ASSERT_TRUE(m_Clock.runUntil([&] { return !m_Opened.empty(); }, 20));
    ASSERT_EQ(m_Opened.size(), 1u);
    // Taken after the window has opened, so a missing hub or canvas shows as a null parent and
    // ends the test.
    SceneObject* parent =
        std::string_view(c.parent) == "hub" ? &MainScreen::Instance()->sceneObject() : m_Scene.find(c.parent);
    ASSERT_NE(parent, nullptr);
    EXPECT_NE(parent->find(c.name), nullptr);
    m_Clock.frames(1);
    // True on the left means that the mask is gone. For a case with openerTakesMask false the mask
    // must still be up, because the fake window does not take it away as the real one would.
    EXPECT_EQ(!MainScreen::Instance()->MaskObj, c.openerTakesMask);
    // Clears a mask that is still up. Where the opener has already removed it, the callback runs
    // at once, so gone turns true in both kinds of case.
    MainScreen::OutChangeMask([&] { gone = true; });
    m_Clock.runUntil([&] { return gone; }, 50);
    EXPECT_TRUE(gone);
}

using Parent = SceneObject&;
using Action = std::function<void()>;

// Takes the short values first, so that the two long lambdas come last in the list below, and puts
// them back into the order of the struct's fields.
OpenerCase Case(const char* name, const char* parent, bool openerTakesMask,
                std::function<void(std::vector<std::string>*)> fill, std::function<void()> open) {
    return {name, std::move(fill), std::move(open), parent, openerTakesMask};
}

INSTANTIATE_TEST_SUITE_P(
    Openers, MainScreenOpenerTest,
    testing::Values(Case(
                        "QuestWndOverlay", "hub", true,
                        [](auto* log) {
                            // The pointer to the log is captured by value, since the creator runs
                            // long after this fill function has returned.
                            WindowCreators::QuestWndOverlay = [log](Parent p) {
                                return OpenFake(log, "QuestWndOverlay", &p);
                            };
                        },
                        [] { MainScreen::OpenQuestWnd(); }),
                    Case(
                        "WarehouseWnd", "hub", true,
                        [](auto* log) {
                            // The opener is called with AlertCanvas as an argument, yet the window
                            // has to stand under the hub; the case would fail if that canvas were
                            // taken as its parent.
                            WindowCreators::WarehouseWnd = [log](Parent p, Action, Action, WindowCreators::HeroBook) {
                                return OpenFake(log, "WarehouseWnd", &p);
                            };
                        },
                        [] { MainScreen::OpenWarehouse(GData::AlertCanvas.get(), nullptr, nullptr, nullptr); }),
                    Case(
                        "LoginGiftWnd", "hub", true,
                        [](auto* log) {
                            WindowCreators::LoginGiftWnd = [log](Parent p, Action) {
                                return OpenFake(log, "LoginGiftWnd", &p);
                            };
                        },
                        [] { MainScreen::OpenLoginGift(nullptr, nullptr); }),
                    Case(
                        "ShopOverlay", "hub", false,
                        [](auto* log) {
                            // From here on the openers leave the mask to their windows, so these
                            // cases expect it to be up after the window stands.
                            WindowCreators::ShopOverlay = [log](Parent p, uint32_t, Action) {
                                return OpenFake(log, "ShopOverlay", &p);
                            };
                        },
                        [] { MainScreen::OpenShop(1, nullptr); }),
                    Case(
                        "DrawCardWnd", "hub", false,
                        [](auto* log) {
                            WindowCreators::DrawCardWnd = [log](Parent p, int64_t) {
                                return OpenFake(log, "DrawCardWnd", &p);
                            };
                        },
                        [] { MainScreen::OpenDrawCardWnd(7); }),
                    Case(
                        "InviteRewardOverlay", "MainCanvas", false,
                        [](auto* log) {
                            WindowCreators::InviteRewardOverlay = [log](Parent p, WindowCreators::HeroBook, Action) {
                                return OpenFake(log, "InviteRewardOverlay", &p);
                            };
                        },
                        [] { MainScreen::OpenInviteReward(nullptr, nullptr); }),
                    Case(
                        "GuaranteedExchangeCheckWnd", "AlertCanvas", false,
                        [](auto* log) {
                            // The generic parameters take their types from the slot's signature,
                            // so the two unused arguments need not be spelled out.
                            WindowCreators::GuaranteedExchangeCheckWnd = [log](Parent p, auto, auto) {
                                return OpenFake(log, "GuaranteedExchangeCheckWnd", &p);
                            };
                        },
                        [] { MainScreen::OpenGuaranteedCheckWnd(nullptr, nullptr); })),
    [](const testing::TestParamInfo<OpenerCase>& info) { return std::string(info.param.name); });

TEST_F(MainScreenTest, AnOpenerWithoutAMaskOpensTheWindowAndAnEmptySlotStillTakesTheMaskAway) {
    Account("");
    Hub();
    m_Clock.frames(1);
    WindowCreators::QuestWndOverlay = [this](Parent p) { return OpenFake(&m_Opened, "QuestWndOverlay", &p); };
    // Called directly and not through IntoChangeMask, so the opener's own request to take the mask
    // away finds none and must do no harm.
    MainScreen::OpenQuestWnd();
    m_Clock.frames(2);
    EXPECT_EQ(m_Opened, std::vector<std::string>{"QuestWndOverlay"});
    EXPECT_FALSE(MainScreen::Instance()->MaskObj);
    // A window that cannot be loaded: the opener still takes the caller's mask away.
    WindowCreators::QuestWndOverlay = nullptr;
    // The slot is empty now, so no window comes. If the opener returned early without an
    // OutChangeMask, the player would be left behind the mask.
    MainScreen::IntoChangeMask([] { MainScreen::OpenQuestWnd(); }, ChangeMask::MaskType::LOADING, false);
    m_Clock.frames(2);
    EXPECT_FALSE(MainScreen::Instance()->MaskObj);
    // Nor is a window there to take it away when it would have done so itself.
    WindowCreators::ShopOverlay = nullptr;
    // With a window in the slot this opener leaves the mask up, as the ShopOverlay case expects.
    // With an empty slot it has to take the mask away itself.
    MainScreen::IntoChangeMask([] { MainScreen::OpenShop(1, nullptr); }, ChangeMask::MaskType::LOADING, false);
    m_Clock.frames(2);
    EXPECT_FALSE(MainScreen::Instance()->MaskObj);
}

TEST_F(MainScreenTest, TheTutorialOverlayOpensOnlyWhenNoneIsOpen) {
    Account("");
    Hub();
    m_Clock.frames(1);
    // The fakes log a tutorial opening as "Guide:" and its number, here "Guide:5".
    FakeHomeAndTutorial();
    auto& overlay = GData::AlertCanvas->createChild("Guide").addComponent<GuideWnd>();
    // An overlay counts as open through this pointer. The component stays in the scene after the
    // pointer is cleared below, and the next call opens a tutorial all the same.
    GuideWnd::Instance = &overlay;
    MainScreen::OpenGuideWnd(5);
    m_Clock.frames(2);
    EXPECT_TRUE(m_Opened.empty());
    GuideWnd::Instance = nullptr;
    MainScreen::OpenGuideWnd(5);
    m_Clock.frames(2);
    EXPECT_EQ(m_Opened, std::vector<std::string>{"Guide:5"});
}

// A tutorial overlay that records what is done with its mask.
class MaskRecordingGuide final : public GuideWnd {
public:
    // Stores the calls in order and does not pass them to the base class, so the list shows both
    // how often and in which direction the mask was switched.
    void SetGuideMask(bool isOpen) override { Masks.push_back(isOpen); }
    std::vector<bool> Masks;
};

// A hub without its bubble wipe cannot open a battle: the tutorial's mask comes down again and the
// log names what is missing.
TEST_F(MainScreenTest, ABattleWithoutTheBubbleWipeLowersTheTutorialMaskAndSaysWhy) {
    Account("");
    Hub();
    m_Clock.frames(1);
    auto& guide = GData::AlertCanvas->createChild("Guide").addComponent<MaskRecordingGuide>();
    GuideWnd::Instance = &guide;
    int battles = 0;
    // The co_return makes the lambda a coroutine that ends at once; the counter tells whether a
    // battle was started at all.
    WindowCreators::BattleWnd = [&battles](Parent, WindowCreators::CreateBattleDataPtr) -> Engine::Routine {
        ++battles;
        co_return;
    };
    // Removed only after Hub() has built the hub, which otherwise has its template.
    MainScreen::Instance()->BubbleChangeMaskPrefab = nullptr;
    auto battle = std::make_shared<CreateBattleData>();
    // The stage number has to appear in the log message, so it is set to a value the check can
    // look for.
    battle->Parameter = 10101;
    MainScreen::OpenBattle(battle);
    m_Clock.frames(30);
    EXPECT_EQ(battles, 0);
    // Raised once and lowered once, in that order. A list with only true would mean that the
    // tutorial's mask stays over the screen.
    EXPECT_EQ(guide.Masks, (std::vector<bool>{true, false}));
    EXPECT_TRUE(m_Log.Contains(
        "The battle on stage 10101 cannot open: the hub has no bubble wipe template (BubbleChangeMaskPrefab)."));
}

// The badge window's figure: the main hero while the preference keeps it, else a hero drawn from
// the first formation, leaving out the stand-in heroes of hero book entry 10098.
TEST_F(MainScreenTest, TheBadgeSourceDrawsEveryEligibleFormationHeroOrFallsBackToTheMainHero) {
    using GameCore::EditTeamSystem::Protocols::Structure::EditData;
    using GameCore::EditTeamSystem::Protocols::Structure::EditTeamData;
    using GameCore::HeroSystem::Protocols::Structure::HeroData;
    // The shipped tables are read as text so that rows can be added to them without changing the
    // files.
    const std::string hero = GameCore::Testing::ReadGameDataFile("hero.xml");
    const std::string standIn =
        R"(  <hero id="9801" name="stand-in" base_group_id="98" sub_group_id="10098" rank="SSR" element="水" skill_a="200101" initial_hp="2000" hp_coefficient="20" initial_atk="300" atk_coefficient="6" speed="110" exceed="9" cost="12" />)";
    const std::string book = GameCore::Testing::ReadGameDataFile("herobook.xml");
    // Each table is cut at its last closing root tag, gets the new row and is closed again, so all
    // the original rows stay.
    GameCore::Testing::LoadGameData(
        GData::Settings(),
        {{"hero.xml", hero.substr(0, hero.rfind("</root>")) + standIn + "\n</root>\n"},
         {"herobook.xml", book.substr(0, book.rfind("</root>")) + R"(  <herobook id="10098" book_id="98" />)"
                                                                  "\n</root>\n"}});
    Account("");
    Hub();
    m_Clock.frames(1);
    std::vector<uint32_t> figures;
    // Records the hero book entry the window gets, with 0 for none, so a call without a figure
    // shows up in the sets as 0.
    WindowCreators::BadgeWnd = [&](Parent, WindowCreators::HeroBook heroBook, const BadgeWndInfo&) -> Engine::Routine {
        figures.push_back(heroBook ? heroBook->Id : 0);
        co_return;
    };
    // Returns the new hero's unique id, because formation slots refer to that and not to the
    // hero's number.
    const auto addHero = [&](uint32_t heroId, bool main) {
        auto data = std::make_shared<HeroData>(Guid::NewGuid(), GData::Character().AccountId(), heroId);
        if (main) data->Flag(HeroData::HeroFlag::MAIN_HERO);
        GData::Get<HeroManager>().UpdateHero(data);
        return data->UniqueId;
    };
    // The main hero is put in no formation, so it can come up only through the preference or the
    // fallback.
    addHero(1001, true);
    const Guid standInA = addHero(9801, false);
    const Guid standInB = addHero(9801, false);
    const Guid water = addHero(2001, false);
    // Hero 1002 shows as entry 100, just like the main hero 1001, while 2001 shows as 200. The 200
    // is therefore what tells a draw from the formation apart from the main hero.
    const Guid fire = addHero(1002, false);
    const auto formation = [&](std::vector<std::pair<int32_t, Guid>> slots) {
        auto team = std::make_shared<EditTeamData>();
        for (const auto& [pos, uid] : slots) team->EditDatas.push_back(std::make_shared<EditData>(pos, uid));
        GData::Get<EditTeamManager>().UpdateEditTeam(team);
    };
    // Empties the record first, so a set holds the figures of its own draws and none from an
    // earlier formation.
    const auto draw = [&](int times) {
        figures.clear();
        for (int i = 0; i < times; ++i) MainScreen::OpenBadgeSource(BadgeWndInfo{});
        return std::set<uint32_t>(figures.begin(), figures.end());
    };

    // Both heroes could be drawn, but the stored preference has not been touched, so five calls
    // out of five give the main hero.
    formation({{0, water}, {1, fire}});
    EXPECT_EQ(draw(5), (std::set<uint32_t>{100})) << "the preference is on when nothing is stored";
    PlayerPrefsManager::SetPermanentMainHero(false);
    formation({{0, standInA}, {1, Guid()}, {2, standInB}, {3, Guid::NewGuid()}});
    EXPECT_EQ(draw(5), (std::set<uint32_t>{100})) << "no eligible hero: the main hero";
    // The water hero is first in the list but last by position, so a draw that leaves out either
    // end would miss it.
    formation({{2, water}, {0, standInA}, {1, fire}});
    // The draw is random, so it is repeated. With even chances for two heroes, 64 draws miss one
    // of them with a probability of 2 to the power of -63.
    EXPECT_EQ(draw(64), (std::set<uint32_t>{100, 200})) << "the fire hero and the water hero, the last by position";
    GameCore::Testing::ClearProcessWideIndexes();
}

// Back from a battle started at the strengthen page's material source: the badge window on its
// Strengthen page with the remembered context, which the stage store forgets; a re-battle names
// the stage. A context of another screen still opens the stage.
TEST_F(MainScreenTest, ABattleFromTheBadgeSourceLeadsBackToTheBadgeWindowWithItsContext) {
    using GameCore::HeroSystem::Protocols::Structure::HeroData;
    GameCore::Testing::LoadGameData(GData::Settings());
    Account("");
    Hub();
    m_Clock.frames(1);
    auto main = std::make_shared<HeroData>(Guid::NewGuid(), GData::Character().AccountId(), 1001);
    // The badge window needs a figure, and with the preference untouched that is the main hero.
    main->Flag(HeroData::HeroFlag::MAIN_HERO);
    GData::Get<HeroManager>().UpdateHero(main);
    std::vector<BadgeWndInfo> opened;
    // The info comes by reference and is copied into the list, so it can be checked after the
    // routine has ended.
    WindowCreators::BadgeWnd = [&](Parent, WindowCreators::HeroBook, const BadgeWndInfo& info) -> Engine::Routine {
        opened.push_back(info);
        co_return;
    };
    int maps = 0;
    // Counts openings of the stage map, the way back that must not be taken while a context is
    // remembered.
    WindowCreators::MapOverlay = [&](const OpenMapInfo&) -> Engine::Routine {
        ++maps;
        co_return;
    };
    SourceMaterialInfo source;
    source.SourceOpenType = SourceMaterialInfo::SourceType::STRENGTHEN_BADGE;
    // A fresh id, so finding it again in the window's info proves that this very context was
    // handed on.
    source.BadgeUID = Guid::NewGuid();
    using End = BattleWnd::ReportEndActionType;
    // A battle on stage 10001 ends through its report's choice.
    const auto Leave = [&](End action) {
        // Never started: only its way out is played.
        Engine::SceneObject& shelf = m_Scene.createObject("Shelf");
        // Must come before the battle window is added: below an inactive parent it does not start,
        // and ExitBattle is then called directly.
        shelf.setActive(false);
        m_Scene.createObject("BattleWnd", &shelf).addComponent<BattleWnd>().ExitBattle(action, 10001);
        // Leaves time for the way out, whose masks and window openings run over several frames.
        m_Clock.frames(40);
    };
    struct Case {
        End action;
        // The stage the context must name afterwards: 0 for a plain return to the source, 10001
        // when the same battle is to be fought again.
        uint32_t stageId;
    } cases[] = {{End::OpenSourceWnd, 0}, {End::SourceReBattle, 10001}};
    for (const Case& c : cases) {
        opened.clear();
        // Set again in each round, because opening the badge window uses the context up; the last
        // check of the loop relies on that.
        GData::Get<StageManager>().SetSourceInfo(source);
        Leave(c.action);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].BadgeWndType, BadgeWndInfo::TabType::Badge);
        EXPECT_EQ(opened[0].BadgeType, BadgeSubTab::Strengthen);
        // Stops the test before the lines below read through an empty SourceInfo.
        ASSERT_TRUE(opened[0].SourceInfo);
        EXPECT_EQ(opened[0].SourceInfo->BadgeUID, source.BadgeUID);
        EXPECT_EQ(opened[0].SourceInfo->StageId, c.stageId);
        EXPECT_FALSE(GData::Get<StageManager>().OpenSourceInfo());
    }
    EXPECT_EQ(maps, 0);

    // Without a remembered context the stage opens.
    GData::Get<StageManager>().SetSourceInfo(std::nullopt);
    opened.clear();
    // The same action as in the first case of the loop. Only the missing context differs, and it
    // turns the badge window into one opening of the map.
    Leave(End::OpenSourceWnd);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(maps, 1);
    // The slots outlive the test while the lambdas in them refer to its local variables, so they
    // are emptied before those go.
    WindowCreators::BadgeWnd = nullptr;
    WindowCreators::MapOverlay = nullptr;
    GameCore::Testing::ClearProcessWideIndexes();
}

// Battle entry: the opening story of a stage not yet passed, then the battle behind the bubbles.
struct BattleCase {
    const char* name;
    BattleKind kind;
    // Used both as the battle's Parameter and as the stage marked as passed, so the two always
    // match.
    uint32_t stage;
    bool passed;
    bool story;
};

void PrintTo(const BattleCase& c, std::ostream* os) { *os << c.name; }

class MainScreenBattleTest : public MainScreenTest, public testing::WithParamInterface<BattleCase> {
protected:
    // The base fixture is built before this runs, so GData's settings are there to load into. The
    // destructor clears the indexes even when a check has ended the test early.
    MainScreenBattleTest() { GameCore::Testing::LoadGameData(GData::Settings()); }
    ~MainScreenBattleTest() override { GameCore::Testing::ClearProcessWideIndexes(); }
};

TEST_P(MainScreenBattleTest, TheStoryComesFirstOnlyForANormalStageNotYetPassed) {
    const BattleCase& c = GetParam();
    Account("");
    Hub();
    m_Clock.frames(1);
    if (c.passed) {
        auto stage = std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>(
            GData::Character().AccountId(), c.stage);
        // A single win is enough for the stage to count as passed, which is what suppresses the
        // story.
        stage->WinTimes = 1;
        GData::Get<StageManager>().UpdateStage(stage);
    }
    std::vector<std::string> order;
    // The callback writes to the local list, so it is removed by this number before the test ends.
    const int subscription = MainScreen::AddCreateBattleAction([&] { order.push_back("CreateBattleAction"); });
    // Holds the story's BackAction, so the test decides when the story is over. It stays empty
    // when no story opens.
    std::function<void()> storyBack;
    WindowCreators::DialogWnd = [&](DialogWndCreateArgs args) -> Engine::Routine {
        order.push_back("Story:" + std::to_string(args.DialogId));
        // The story before a battle can be skipped and does not bring back the earlier music.
        EXPECT_TRUE(args.CanSkip);
        EXPECT_FALSE(args.RestoreOriginBgm);
        EXPECT_EQ(args.Parent.get(), GData::MainCanvas.get());
        storyBack = args.BackAction;
        co_return;
    };
    WindowCreators::BattleWnd = [&](Parent parent, WindowCreators::CreateBattleDataPtr data) -> Engine::Routine {
        order.push_back("Battle:" + std::to_string(data->Parameter));
        // The battle stands under WorldParent, unlike the story, which is shown on MainCanvas.
        EXPECT_EQ(&parent, GData::WorldParent.get());
        co_return;
    };
    auto battle = std::make_shared<CreateBattleData>();
    battle->Kind = c.kind;
    battle->Parameter = c.stage;
    // The battle handler's reply comes behind the connecting mask.
    MainScreen::IntoChangeMask(nullptr, ChangeMask::MaskType::CONNECTING, false);
    m_Clock.frames(1);
    MainScreen::CheckBattleBeforDialog(battle);
    // The result is ignored on purpose: without a story the frames simply pass, and the battle may
    // already be open when the wait ends.
    m_Clock.runUntil([&] { return !order.empty() && order.back().rfind("Story:", 0) == 0; }, 100);
    // Plays the end of the story. Without this call the battle would not follow, because its entry
    // waits for the BackAction.
    if (storyBack) storyBack();
    m_Clock.runUntil([&] { return !order.empty() && order.back().rfind("Battle:", 0) == 0; }, 300);
    const std::string battleLine = "Battle:" + std::to_string(c.stage);
    if (c.story) {
        // With a story the action runs twice, once before the story and once before the battle
        // itself.
        EXPECT_EQ(order,
                  (std::vector<std::string>{"CreateBattleAction", "Story:1001", "CreateBattleAction", battleLine}));
    } else {
        EXPECT_EQ(order, (std::vector<std::string>{"CreateBattleAction", battleLine}));
    }
    MainScreen::RemoveCreateBattleAction(subscription);
    // The home background is switched off once the battle has been entered.
    EXPECT_FALSE(MainScreen::Instance()->MainBackground->sceneObject().activeSelf());
    // The bubble wipe outlasts the opening of the battle, so it gets 100 more frames to finish and
    // be destroyed.
    m_Clock.frames(100);
    EXPECT_EQ(GData::WorldParent->getComponentsInChildren<BubbleChangeMask>(true).size(), 0u) << "the bubbles go";
}

// Each row changes one thing against the first, which shows story 1001: the stage is passed, has
// no story, has no row in the data, or the battle is a guild crusade. The last keeps the number
// 10101, so its kind alone rules the story out.
INSTANTIATE_TEST_SUITE_P(
    Entries, MainScreenBattleTest,
    testing::Values(BattleCase{"StageNotPassedShowsItsStory", BattleKind::NORMAL, 10101, false, true},
                    BattleCase{"PassedStageOpensAtOnce", BattleKind::NORMAL, 10101, true, false},
                    BattleCase{"StageWithoutStory", BattleKind::NORMAL, 10102, false, false},
                    BattleCase{"MissingStageRow", BattleKind::NORMAL, 424242, false, false},
                    BattleCase{"GuildCrusadeNeverHasAStory", BattleKind::GUILD_CRUSADE, 10101, false, false}),
    [](const testing::TestParamInfo<BattleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmo::Testing
