// The hero screen in detail: stepping through a given hero set and through the list order, the
// tabs with their locks and once-made panels, the attribute and skill panels with their replies,
// the style switch, the header, the reply refresh, the where-to-get-material window, the picture
// caches per hero book, a figure without frames, the tutorial steps, the back key held while a hero
// is being shown, and the back-key entries that go with the window and only those.
#include "heroes/HeroWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "app/GData.h"
#include "ui/Guide/GuideWnd.h"
#include "app/Managers/Character.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Pointer.h"
#include "equipment/ItemManager.h"
#include "equipment/SourceMaterialWnd.h"
#include "equipment/style/HeroStyleWnd.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/StringSettingBase.h"
#include "heroes/ExceedInfo.h"
#include "heroes/HeroAddExpWnd.h"
#include "heroes/HeroAttributeWnd.h"
#include "heroes/HeroProtocolHandle.h"
#include "heroes/HeroRankupWnd.h"
#include "heroes/HeroSD.h"
#include "heroes/HeroSelectList.h"
#include "heroes/HeroStrengthenSkillWnd.h"
#include "heroes/ShowHeroPic.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/GameDataRows.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::StyleType;
using GameCore::HeroSystem::HeroBookSetting;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using Tab = HeroWnd::TabType;

// A picture load that finishes in the next frame with a sprite, or with none for the paths given;
// while `hold` is set it keeps loading.
class FakeSpriteLoad final : public AssetLoader::LoadAssetOperation<Engine::Sprite> {
public:
    explicit FakeSpriteLoad(std::shared_ptr<Engine::Sprite> sprite, const bool* hold = nullptr)
        : m_Sprite(std::move(sprite)), m_Hold(hold) {}
    // The first poll waits and the second finishes. While held, the left side decides and the poll
    // count does not move, so a load released after a hold still takes one more waiting poll.
    bool keepWaiting() const override { return (m_Hold && *m_Hold) || m_Polls++ == 0; }
    std::shared_ptr<Engine::Sprite> GetAsset() const override { return m_Sprite; }
    // For a load that ends without a picture this is a list of one null, not an empty list.
    std::vector<std::shared_ptr<Engine::Sprite>> GetAllAssets() const override { return {m_Sprite}; }

private:
    std::shared_ptr<Engine::Sprite> m_Sprite;
    // Points at the fixture's flag and is read at every poll, so clearing the flag also lets go of
    // loads that are already running. Null means never held.
    const bool* m_Hold = nullptr;
    mutable int m_Polls = 0;
};

// Fixture for the whole screen: a scene with a back-key stack, a test host, counters in place of
// the shell's mask, home and alert actions, and a picture loader that records its paths. Three
// heroes, 11 to 13, are owned. Tests open a window with Open, act on it and let the scripted clock
// run the routines.
class HeroWndTest : public testing::Test {
protected:
    HeroWndTest() {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Install<ItemManager>();
        GData::Reset();
        // Only the preferences are supplied, and they live in memory, so that settings changed by
        // a test are not written anywhere.
        PlatformServices::Install({nullptr, std::make_shared<Platform::MemoryPreferences>(), nullptr, nullptr});
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
        GData::Character().LoadAccountData(account);

        // One component serves as both the back-key stack and the host's runner of routines.
        auto& stack = m_Scene.createObject("GameMain").addComponent<EscapeManager>();
        m_Host.Stack = &stack;
        m_Host.RoutineHost = &stack;
        UIHost::Install(&m_Host);
        // The asset's hero atlases answer the loaded tables' names.
        m_Host.TextTable = &GData::Settings();
        // The shell's actions, by position: raise the mask and run the given action, take the mask
        // away, open the home screen, one left unset, and show the alert with a text id.
        HeroWnd::Screen = {
            [this](HeroWnd::Action action) {
                ++m_Masks;
                // A held mask is still rising: it covers the screen when the test says so. Like the
                // shell's, a mask asked for meanwhile goes on at once.
                if (m_HoldMask && !m_Covering) {
                    // Keeps the action in place of running it. The test runs it later, which
                    // stands for the moment the mask has covered the screen.
                    m_Covering = std::move(action);
                    return;
                }
                action();
            },
            [this] { ++m_MasksOut; },
            [this] { ++m_HomeOpened; },
            nullptr,
            [this](uint32_t text) { m_Alerts.push_back(text); },
        };
        HeroWnd::PictureLoader =
            [this](const std::string& path) -> std::shared_ptr<AssetLoader::LoadAssetOperation<Engine::Sprite>> {
            m_Loads.push_back(path);
            // Anything outside the hero pictures, such as the frames of the small figure, gets no
            // load at all. That differs from the missing pictures below, where a load does run and
            // then ends with nothing.
            if (path.find("/HeroPic/") == std::string::npos) return nullptr;
            if (m_MissingPictures) return std::make_shared<FakeSpriteLoad>(nullptr, &m_HoldPictures);
            return std::make_shared<FakeSpriteLoad>(
                std::make_shared<Engine::Sprite>(path, Engine::Vector2{10.0f, 20.0f}), &m_HoldPictures);
        };

        Style(1, StyleType::ATTACK);
        Style(2, StyleType::GUARD);
        for (uint32_t id : {11u, 12u, 13u}) Add(id);
        auto text = std::make_shared<GameCore::StringSetting>();
        text->id = 5294;
        // The text consists of its three arguments only, so a label such as "FFFFFF|3|20" shows
        // exactly what was passed in.
        text->text = "{0}|{1}|{2}";
        auto& strings = GData::Settings().String;
        // The table is created only if it is not there yet, since AddRange needs one to add to.
        if (!strings) strings = std::make_shared<Settings::SettingDictionary<uint32_t, GameCore::StringSetting>>();
        strings->AddRange(std::vector{text});
    }
    ~HeroWndTest() override {
        // The actions and the loader are static and capture this fixture, so they have to be
        // replaced before it is gone.
        HeroWnd::Screen = HeroWnd::ShellScreen();
        HeroWnd::PictureLoader = m_SavedLoader;
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GData::Reset();
    }

    static void Style(uint32_t id, StyleType style) { AddStyleRows({{id, style}}); }
    // Adds a hero's table row, its book row and an owned copy, and returns the record as the store
    // holds it, so that tests can compare by pointer.
    HeroWnd::HeroPtr Add(uint32_t id) {
        auto row = std::make_shared<HeroSetting>();
        row->Id = id;
        // The group id is also the id of the book row added below: hero 11 belongs to book 111,
        // and that number appears in its picture paths.
        row->SubGroupID = 100 + id;
        row->Name = "Hero" + std::to_string(id);
        row->StyleA = 1;
        row->StyleB = 2;
        row->Cost = static_cast<int32_t>(id);
        // Rank and element are the same for all the heroes, which leaves the hero id to decide the
        // order of the list.
        row->Rank = GameCore::HeroSystem::RankType::N;
        row->Element = GameCore::HeroSystem::Element::FIRE;
        AddRow(GData::Settings().Hero, row);
        auto book = std::make_shared<HeroBookSetting>();
        book->Id = 100 + id;
        AddRow(GData::Settings().HeroBook, book);
        auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), id);
        // The level follows from the id: hero 11 is level 1 and hero 13 is level 3.
        hero->Level = static_cast<int32_t>(id) - 10;
        GData::Get<HeroManager>().UpdateHero(hero);
        return GData::Get<HeroManager>().GetHero(hero->UniqueId);
    }
    // Looks the hero up anew at each call, so after an UpdateHero it returns the new copy and not
    // the one fetched earlier.
    HeroWnd::HeroPtr Hero(uint32_t id) { return GData::Get<HeroManager>().GetHero(id); }

    // Makes a new canvas, runs the window's creation as a routine on it and waits until the
    // routine has ended. The ten further frames let whatever the opening started settle before the
    // test looks.
    HeroWnd& Open(HeroWndInfo info) {
        Engine::SceneObject& canvas = m_Scene.createObject("Canvas");
        Engine::Component& host = canvas.addComponent<Engine::Canvas>();
        Engine::RoutineHandle open = host.startRoutine(HeroWnd::Create(canvas, std::move(info)));
        EXPECT_TRUE(m_Clock.runUntil([&] { return !open.isRunning(); }, 10));
        m_Clock.frames(10);
        auto* wnd = canvas.getComponentInChildren<HeroWnd>();
        EXPECT_NE(wnd, nullptr);
        return *wnd;
    }
    // 0 means that no hero is shown, as when the window opens on its list.
    uint32_t Shown(const HeroWnd& wnd) const { return wnd.NowHero ? wnd.NowHero->HeroId : 0; }
    EscapeManager& Stack() { return *m_Host.Stack; }

    // Initialised before the constructor's body replaces the loader, so it holds the real one for
    // the destructor to put back.
    HeroWnd::PictureLoad m_SavedLoader = HeroWnd::PictureLoader;
    Engine::Scene m_Scene;
    // Each frame lasts 0.1 seconds, so three frames are 0.3 seconds of screen time.
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    TestUIHost m_Host;
    int m_Masks = 0, m_MasksOut = 0, m_HomeOpened = 0;
    // Read when a mask or a picture is asked for, or when a load is polled, so a test can switch
    // them after the window has opened normally.
    bool m_HoldMask = false, m_HoldPictures = false, m_MissingPictures = false;
    // The action of a mask still rising. While one is kept, a further mask runs its action at
    // once.
    HeroWnd::Action m_Covering;
    std::vector<uint32_t> m_Alerts;
    std::vector<std::string> m_Loads;
};

TEST_F(HeroWndTest, TheArrowsCycleThroughTheGivenSetInItsOrderAndTheBackButtonReturnsToTheOpener) {
    const auto gone = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 99);  // not in the store: skipped
    int backs = 0;
    HeroWndInfo info;
    info.StartTabType = Tab::STYLE;
    info.SelectHeroData = Hero(12);
    // Neither in id order nor starting with the selected hero, so the steps below show that the
    // arrows follow the set as given. The hero missing from the store drops out and three remain.
    info.EditHeros = {Hero(13), gone, Hero(12), Hero(11)};
    info.BackAction = [&] { ++backs; };
    HeroWnd& wnd = Open(info);
    ASSERT_EQ(wnd.AllHeros.size(), 3u);
    // The flag is set for heroes that come from a given set; the list-order test finds it unset.
    EXPECT_TRUE(wnd.AllHeros[0].IsNotSelect);
    EXPECT_TRUE(ObjectAt(wnd, "Panel/AdventurerDataPart").activeSelf());
    EXPECT_EQ(LabelAt(wnd, "Panel/AdventurerDataPart/Info/HeroName"), "Hero12");

    std::vector<uint32_t> seen;
    for (int i = 0; i < 3; ++i) {
        Engine::Pointer::tap(ObjectAt(wnd, "Panel/AdventurerDataPart/ArrowArea/NextBtn"));
        m_Clock.frames(10);
        seen.push_back(Shown(wnd));
    }
    // From 12 the next is 11, then past the end to 13, then 12 again. One step back from there
    // gives 13.
    EXPECT_EQ(seen, (std::vector<uint32_t>{11, 13, 12}));
    wnd.PreviousHero();
    m_Clock.frames(10);
    EXPECT_EQ(Shown(wnd), 13u);
    EXPECT_EQ(LabelAt(wnd, "Panel/AdventurerDataPart/Info/HeroName"), "Hero13");
    EXPECT_EQ(wnd.NowTabType, Tab::STYLE);
    // Every hero change raised the mask and took it away; the first removal is the opener's.
    EXPECT_EQ(m_MasksOut, m_Masks + 1);

    // Only the window's own entry is on the stack: a hero set pushes no list entry.
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    // The window's own back button runs the opener's action once, removes the window and empties
    // the stack.
    Engine::Pointer::tap(ObjectAt(wnd, "Panel/AdventurerDataPart/BackBtn"));
    m_Clock.frames(1);
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(Stack().ActionStack.empty());
    EXPECT_EQ(m_Scene.find("Canvas")->getComponentInChildren<HeroWnd>(), nullptr);
}

// Opened without a hero the window starts on the list, and without a back action its last back key
// opens the home screen.
TEST_F(HeroWndTest, WithoutASetTheArrowsFollowTheListOrderAndTheBackKeyLeadsHome) {
    HeroWndInfo info;
    HeroWnd& wnd = Open(info);
    EXPECT_TRUE(ObjectAt(wnd, "Panel/SelectAdventurerPart").activeSelf());
    // Stands for a choice made in the list.
    wnd.SelectHeroBack(Hero(13));
    m_Clock.frames(10);
    // The stored default sorts by element, all equal here, so by hero id.
    ASSERT_EQ(wnd.AllHeros.size(), 3u);
    EXPECT_FALSE(wnd.AllHeros[0].IsNotSelect);
    // 13 is the last in the order, so the arrow wraps round to 11.
    wnd.NextHero();
    m_Clock.frames(10);
    EXPECT_EQ(Shown(wnd), 11u);

    // Each hero shown pushes the way back to the list; the first back key runs it and clears the
    // rest, the second leads home.
    ASSERT_EQ(Stack().ActionStack.size(), 3u);
    // Three entries are on the stack: the window's own and one for each of the two heroes shown.
    // This press removes both of the heroes' entries, so the next one reaches the window's own.
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    EXPECT_TRUE(ObjectAt(wnd, "Panel/SelectAdventurerPart").activeSelf());
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    EXPECT_EQ(m_HomeOpened, 1);
    EXPECT_TRUE(Stack().ActionStack.empty());
}

// A back key while a hero is being shown waits for the showing: it neither opens the list under the
// mask, for the hero to be shown over it or to leave a stale way back to it, nor leads home. Once
// the hero stands, unmasked, the back key leads to the list and then home.
TEST_F(HeroWndTest, TheBackKeyWaitsWhileAHeroIsBeingShown) {
    // The two points at which a showing can be caught: before its action has run at all, and after
    // it while the pictures are still loading.
    enum class Stage { MaskRising, PicturesLoading };
    struct Case {
        const char* Name;
        bool FromList;  // chosen in the list, else stepped to with the arrow
        Stage When;
        bool Missing;  // the pictures' loads end without a picture
    };
    const Case cases[] = {
        {"list choice, mask rising", true, Stage::MaskRising, false},
        {"list choice, pictures loading", true, Stage::PicturesLoading, false},
        {"arrow, mask rising", false, Stage::MaskRising, false},
        {"arrow, pictures loading", false, Stage::PicturesLoading, false},
        {"arrow, pictures missing", false, Stage::PicturesLoading, true},
    };
    // Each case on its own, so that one failing leaves the next to run.
    const auto run = [&](const Case& c, Engine::Ref<HeroWnd>& wnd) {
        // The reference turns null once the window is destroyed, so the checks below can tell a
        // window that stands from one that has closed.
        wnd = &Open(HeroWndInfo{});
        // The arrow cases first show hero 12, with nothing held yet. The next hero is then 13, so
        // both ways of choosing end on the same hero and share the checks.
        if (!c.FromList) {
            wnd->SelectHeroBack(Hero(12));
            m_Clock.frames(10);
        }
        // Counted from here, so that the opening and the preparing step do not enter into the
        // numbers.
        const int masks = m_Masks, masksOut = m_MasksOut;
        m_HoldMask = c.When == Stage::MaskRising;
        m_HoldPictures = c.When == Stage::PicturesLoading;
        m_MissingPictures = c.Missing;
        if (c.FromList)
            wnd->SelectHeroBack(Hero(13));
        else
            wnd->NextHero();
        m_Clock.frames(3);
        // Under the mask the screen stays as it was (still the list, when the mask rises over it).
        const bool list = ObjectAt(*wnd, "Panel/SelectAdventurerPart").activeSelf();
        // This press arrives in the middle of the showing. Neither may the home screen open nor
        // the list change its state, whichever it was.
        m_Scene.input().releaseBackKey();
        m_Clock.frames(3);
        ASSERT_TRUE(wnd);
        EXPECT_EQ(m_HomeOpened, 0);
        EXPECT_EQ(ObjectAt(*wnd, "Panel/SelectAdventurerPart").activeSelf(), list);

        m_HoldMask = m_HoldPictures = false;
        // The action is taken out before it runs, so that the fixture no longer holds it while it
        // is running. The held pictures go on by themselves at their next poll.
        if (m_Covering) std::exchange(m_Covering, nullptr)();
        m_Clock.frames(10);
        ASSERT_TRUE(wnd);
        EXPECT_TRUE(ObjectAt(*wnd, "Panel/AdventurerDataPart").activeSelf());
        EXPECT_FALSE(ObjectAt(*wnd, "Panel/SelectAdventurerPart").activeSelf());
        EXPECT_EQ(LabelAt(*wnd, "Panel/AdventurerDataPart/Info/HeroName"), "Hero13");
        // Without a picture the picture object stays hidden, but the hero's page is shown and the
        // mask still goes away.
        EXPECT_EQ(wnd->HeroPic->sceneObject().activeSelf(), !c.Missing);
        // One mask raised and one taken away for one showing: the back key pressed meanwhile has
        // added none.
        EXPECT_EQ(m_Masks - masks, 1);
        EXPECT_EQ(m_MasksOut - masksOut, 1);

        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
        ASSERT_TRUE(wnd);
        EXPECT_TRUE(ObjectAt(*wnd, "Panel/SelectAdventurerPart").activeSelf());
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
        EXPECT_EQ(m_HomeOpened, 1);
        EXPECT_FALSE(wnd);
        EXPECT_TRUE(Stack().ActionStack.empty());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_HomeOpened = 0;
        Engine::Ref<HeroWnd> wnd;
        run(c, wnd);
        // A failed assertion leaves only the lambda, so the switches, a kept action and a window
        // still open are cleared here before the next case starts.
        m_HoldMask = m_HoldPictures = m_MissingPictures = false;
        m_Covering = nullptr;
        if (wnd) wnd->CloseWnd();
        m_Clock.frames(1);
    }
}

// A showing that can no longer end, its window closed or hidden meanwhile, leaves the back key live.
TEST_F(HeroWndTest, AWindowClosedOrHiddenWhileAHeroIsBeingShownLetsTheBackKeyGo) {
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "hidden");
        int openerBacks = 0;
        EscapeEntry opener;
        // This entry lies below the window's. It can run only if the window has left neither a
        // lock nor an entry of its own behind.
        opener.Push([&] { ++openerBacks; });
        HeroWndInfo info;
        info.SelectHeroData = Hero(11);
        info.EditHeros = {Hero(11), Hero(12)};
        Engine::Ref<HeroWnd> wnd(&Open(info));
        // Held only now, after the first hero has been shown, so that it is the step to hero 12
        // that cannot end.
        m_HoldPictures = true;
        wnd->NextHero();
        m_Clock.frames(3);
        if (close)
            wnd->CloseWnd();
        else
            wnd->sceneObject().setActive(false);
        m_Clock.frames(1);
        m_HoldPictures = false;
        EXPECT_FALSE(Stack().Locked());
        // In the hidden case the window still exists and has to be closed before the key can reach
        // the opener.
        if (wnd) wnd->CloseWnd();
        m_Clock.frames(1);
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
        EXPECT_EQ(openerBacks, 1);
    }
}

// The stack ends up mixed: the opener's entry below, three of the window's in the middle and an
// alert's on top. Closing has to remove exactly the middle ones.
TEST_F(HeroWndTest, ClosingTakesOnlyTheWindowsOwnEntriesAndLeavesTheOpenersAndAnAlertsAbove) {
    std::vector<std::string> ran;
    EscapeEntry opener, alert;
    opener.Push([&] { ran.push_back("opener"); });
    HeroWnd& wnd = Open(HeroWndInfo{});
    wnd.SelectHeroBack(Hero(13));
    m_Clock.frames(10);
    wnd.NextHero();
    m_Clock.frames(10);
    ASSERT_EQ(Stack().ActionStack.size(), 4u);  // the opener's, the window's and two ways to the list
    // The alert's entry removes itself when it runs, so the second press finds the opener's.
    alert.Push([&] {
        ran.push_back("alert");
        alert.Remove();
    });

    wnd.CloseWnd();
    m_Clock.frames(1);
    ASSERT_EQ(m_Scene.find("Canvas")->getComponentInChildren<HeroWnd>(), nullptr);
    // Two are left of five: the window's own entry and the two ways back to the list are gone,
    // although none of them was on top.
    ASSERT_EQ(Stack().ActionStack.size(), 2u);
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"alert", "opener"}));
}

// Checks which of two wishes wins when the window resumes from a source context. With a known hero
// the context decides hero, tab and style. With an unknown one the ordinary opening data does.
TEST_F(HeroWndTest, ASourceContextNamesTheHeroTabAndStyleUnlessTheStoreLacksItsHero) {
    struct Case {
        bool known;
        SourceMaterialInfo::SourceType type;
        uint32_t hero;
        Tab tab;
        bool styleA;
    };
    const Case cases[] = {
        {true, SourceMaterialInfo::SourceType::HERO_RANKUP, 12, Tab::RANKUP, false},
        {true, SourceMaterialInfo::SourceType::HERO_SKILL, 12, Tab::SKILL, false},
        {false, SourceMaterialInfo::SourceType::HERO_RANKUP, 11, Tab::STYLE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.known);
        HeroWndInfo info;
        // The start tab is neither of the tabs that the contexts lead to, so the tab shown tells
        // which of the two was followed.
        info.StartTabType = Tab::STYLE;
        info.SelectHeroData = Hero(11);
        info.EditHeros = {Hero(11), Hero(12)};
        SourceMaterialInfo source;
        source.SourceOpenType = c.type;
        // A new id belongs to no hero in the store. That case falls back to hero 11, the style tab
        // and style A, although the context asks for style B.
        source.HeroUID = c.known ? Hero(12)->UniqueId : Guid::NewGuid();
        source.IsStyleA = false;
        info.SourceInfo = source;
        HeroWnd& wnd = Open(info);
        EXPECT_EQ(Shown(wnd), c.hero);
        EXPECT_EQ(wnd.NowTabType, c.tab);
        EXPECT_EQ(wnd.IsStyleA, c.styleA);
        wnd.CloseWnd();
        m_Clock.frames(1);
    }
}

// A material with a source row opens the where-to-get window over the rank-up panel; the back
// key takes it away as its own back button does, and a battle started from it closes the window.
TEST_F(HeroWndTest, AMaterialWithASourceOpensTheSourceWindowAndTheBackKeyOrABattleLeavesIt) {
    // Two materials, of which only 5001 gets a source row below; 5002 checks that a material
    // without one opens nothing.
    for (uint32_t id : {5001u, 5002u}) {
        auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        item->Id = id;
        AddRow(GData::Settings().Item, item);
    }
    auto source = std::make_shared<GameCore::ItemSystem::ItemSourceSetting>();
    source->Id = 5001;
    source->StageIds = Velmo::Array<uint32_t>{10101};
    AddRow(GData::Settings().ItemSource, source);
    auto material = [&](uint32_t id) {
        SourceMaterialInfo info;
        info.ItemXml = GData::Settings().Item->Find(id);
        info.SourceOpenType = SourceMaterialInfo::SourceType::HERO_RANKUP;
        info.HeroUID = Hero(11)->UniqueId;
        return info;
    };
    // Counts inactive windows too, so that 0 means the source window is gone and not merely
    // hidden.
    auto windows = [](HeroWnd& wnd) {
        return wnd.SourceWndParent->getComponentsInChildren<SourceMaterialWnd>(true).size();
    };

    int battles = 0;
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        // The same two requests are made in both passes. With source windows not allowed, neither
        // of them changes the stack or the masks; when allowed, the one for 5001 adds one of each.
        HeroWndInfo info;
        info.StartTabType = Tab::RANKUP;
        info.SelectHeroData = Hero(11);
        info.EditHeros = {Hero(11)};
        info.CanOpenSourceWnd = allowed;
        info.StartBattleAction = [&] { ++battles; };
        HeroWnd& wnd = Open(info);
        ASSERT_TRUE(wnd.RankupWnd && wnd.RankupWnd->OpenSourceWndAction);
        const size_t entries = Stack().ActionStack.size();
        const int masks = m_Masks;
        wnd.RankupWnd->OpenSourceWndAction(material(5002));  // no source row
        wnd.RankupWnd->OpenSourceWndAction(material(5001));
        m_Clock.frames(3);
        EXPECT_EQ(wnd.SourceWndParent->activeSelf(), allowed);
        EXPECT_EQ(windows(wnd), allowed ? 1u : 0u);
        EXPECT_EQ(Stack().ActionStack.size(), entries + (allowed ? 1 : 0));
        EXPECT_EQ(m_Masks, masks + (allowed ? 1 : 0));
        if (!allowed) {
            wnd.CloseWnd();
            m_Clock.frames(1);
            continue;
        }
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
        EXPECT_FALSE(wnd.SourceWndParent->activeSelf());
        EXPECT_EQ(windows(wnd), 0u);
        EXPECT_EQ(Stack().ActionStack.size(), entries);

        // Needed because the battle closes the whole window: the plain reference could not be
        // looked at afterwards.
        Engine::Ref<HeroWnd> alive(&wnd);
        wnd.RankupWnd->OpenSourceWndAction(material(5001));
        m_Clock.frames(3);
        ASSERT_EQ(windows(wnd), 1u);
        // Started from the source window, the battle runs the opener's action once and takes the
        // hero screen and all its back-key entries away.
        wnd.SourceWndParent->getComponentInChildren<SourceMaterialWnd>(true)->StartBattle();
        m_Clock.frames(1);
        EXPECT_EQ(battles, 1);
        EXPECT_FALSE(alive);
        EXPECT_TRUE(Stack().ActionStack.empty());
    }

    // A context to resume opens the source window over its tab at once.
    HeroWndInfo info;
    info.SelectHeroData = Hero(12);
    info.EditHeros = {Hero(11), Hero(12)};
    // The context names hero 11, so it overrides the selected hero 12, and the rank-up tab opens
    // because of the context's type. Source windows are not switched on here, so they are allowed
    // by default.
    info.SourceInfo = material(5001);
    HeroWnd& wnd = Open(info);
    EXPECT_EQ(Shown(wnd), 11u);
    EXPECT_EQ(wnd.NowTabType, Tab::RANKUP);
    EXPECT_EQ(windows(wnd), 1u);
    // The context is used up by opening.
    EXPECT_FALSE(wnd.HeroWndOpenInfo.SourceInfo);
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    EXPECT_EQ(windows(wnd), 0u);
    EXPECT_EQ(wnd.NowTabType, Tab::RANKUP);
}

TEST_F(HeroWndTest, TabsHonourTheirLocksAndMakeEachPanelOnce) {
    // Sets a stage condition for the skill tab alone. Nothing here has passed that stage, so this
    // tab shows its lock, while the rank-up tab, which has no condition set, shows none.
    SetParameters({{GameCore::ParameterDefine::Open_Skill_Level_Up_Stage_Id, 10101}});
    HeroWndInfo info;
    info.SelectHeroData = Hero(11);
    info.EditHeros = {Hero(11)};
    HeroWnd& wnd = Open(info);
    EXPECT_TRUE(ObjectAt(wnd, "Panel/AdventurerDataPart/Tabs/2/SkillLevelUpLock").activeSelf());
    EXPECT_FALSE(ObjectAt(wnd, "Panel/AdventurerDataPart/Tabs/4/HeroRankUpLock").activeSelf());
    // Remembered so that the end of the test can tell a reused panel from a newly made one.
    Engine::SceneObject* attribute = wnd.Panels[0].get();
    ASSERT_NE(attribute, nullptr);
    // The button of the open tab cannot be pressed; when the tab changes, this state moves to the
    // new tab's button.
    EXPECT_FALSE(wnd.Tabs[0]->interactable());

    wnd.ClickTabBtn(static_cast<int32_t>(Tab::SKILL));
    // A locked tab answers with the alert and the open tab stays. Clicking the tab that is already
    // open does nothing, so the count stays at 1.
    EXPECT_EQ(m_Alerts, (std::vector<uint32_t>{5111}));
    EXPECT_EQ(wnd.NowTabType, Tab::ATTRIBUTE);
    wnd.ClickTabBtn(static_cast<int32_t>(Tab::ATTRIBUTE));
    EXPECT_EQ(m_Alerts.size(), 1u);

    Engine::Pointer::tap(ObjectAt(wnd, "Panel/AdventurerDataPart/TabPics/3"));
    EXPECT_EQ(wnd.NowTabType, Tab::ADDEXP);
    // The earlier panel is only switched off, which is what lets it be used again.
    EXPECT_FALSE(attribute->activeSelf());
    EXPECT_TRUE(ObjectAt(wnd, "Panel/AdventurerDataPart/HeroAddExpWnd").activeSelf());
    EXPECT_FALSE(ObjectAt(wnd, "Panel/AdventurerDataPart/StyleParent").activeSelf());
    EXPECT_TRUE(wnd.Tabs[0]->interactable());
    EXPECT_FALSE(wnd.Tabs[3]->interactable());
    EXPECT_FALSE(wnd.LevelBtnImage->interactable());

    // The style panel sits on the background; going back reuses the first attribute panel.
    wnd.ClickTabBtn(static_cast<int32_t>(Tab::STYLE));
    EXPECT_TRUE(ObjectAt(wnd, "Panel/AdventurerDataPart/BaseBackground/HeroStyleWnd").activeSelf());
    // False starts the choice of equipment and true ends it, the reverse of what the resulting
    // flag reads. The arrows are hidden meanwhile.
    wnd.SelectEquip(false);
    EXPECT_TRUE(wnd.IsSelectEquip);
    EXPECT_FALSE(ObjectAt(wnd, "Panel/AdventurerDataPart/ArrowArea").activeSelf());
    // Changing the tab ends the choice of equipment and brings the arrows back, without a call to
    // SelectEquip.
    wnd.ClickTabBtn(static_cast<int32_t>(Tab::ATTRIBUTE));
    EXPECT_FALSE(wnd.IsSelectEquip);
    EXPECT_TRUE(ObjectAt(wnd, "Panel/AdventurerDataPart/ArrowArea").activeSelf());
    EXPECT_EQ(wnd.Panels[0].get(), attribute);
    EXPECT_TRUE(attribute->activeSelf());
    EXPECT_TRUE(ObjectAt(wnd, "Panel/AdventurerDataPart/StyleParent").activeSelf());
}

// Uses pointer comparisons throughout: store, window and panel must hold the same record. Each
// reply is imitated in its real order, first the store and then the action, because the window
// reads the hero again from the store.
TEST_F(HeroWndTest, TheAttributeAndSkillPanelsGetTheHeroTheOpenTabsStyleAndTheirReplies) {
    // Changes the stored record in place, before the window reads it.
    Hero(11)->FavorabilityLevel = 3;
    HeroWndInfo info;
    info.SelectHeroData = Hero(11);
    info.EditHeros = {Hero(11), Hero(12)};
    // Has no effect on the attribute panel that opens first; it is passed on to the skill panel
    // once that one is made.
    info.CanOpenSourceWnd = false;
    HeroWnd& wnd = Open(info);
    ASSERT_TRUE(wnd.AttributeWnd);
    EXPECT_EQ(&wnd.AttributeWnd->sceneObject(), &ObjectAt(wnd, "Panel/AdventurerDataPart/HeroAttributeWnd"));
    EXPECT_EQ(wnd.AttributeWnd->NowHero, Hero(11));
    EXPECT_EQ(LabelAt(wnd, "Panel/AdventurerDataPart/HeroAttributeWnd/Panel/HeroFavorabilityLevel"), "3");

    // A gift's reply reaches the attribute panel, which takes the store's new copy.
    auto gifted = std::make_shared<HeroData>(*Hero(11));
    gifted->FavorabilityLevel = 4;
    GData::Get<HeroManager>().UpdateHero(gifted);
    GameCore::HeroSystem::Protocols::M2C_AddFavorability gift;
    gift.UpdateHero = gifted;
    gift.AddFavorability = 5;
    HeroProtocolHandle::AddFavorabilityAction.Raise(gift);
    EXPECT_EQ(wnd.NowHero, gifted);
    EXPECT_EQ(wnd.AttributeWnd->NowHero, gifted);

    wnd.ClickTabBtn(static_cast<int32_t>(Tab::SKILL));
    ASSERT_TRUE(wnd.SkillWnd);
    EXPECT_EQ(&wnd.SkillWnd->sceneObject(), &ObjectAt(wnd, "Panel/AdventurerDataPart/HeroStrengthenSkillWnd"));
    EXPECT_TRUE(wnd.SkillWnd->sceneObject().activeSelf());
    EXPECT_FALSE(wnd.AttributeWnd->sceneObject().activeSelf());
    EXPECT_EQ(wnd.SkillWnd->NowHero, gifted);
    EXPECT_FALSE(wnd.SkillWnd->CanOpenSource);

    // The style switch reaches only the open tab's panel; the other takes it when reopened.
    wnd.ClickStyleB();
    EXPECT_FALSE(wnd.SkillWnd->IsStyleA);
    EXPECT_TRUE(wnd.AttributeWnd->IsStyleA);

    // A failed level-up frees the skill panel to send again; a success re-reads the hero.
    GameCore::BattleSystem::SkillSetting skill;
    // The hero has no skills here, so a bare setting is put in as the selection just to have
    // something to send. The earlier value is put back before the success reply, and before the
    // bare setting goes out of scope.
    const auto* selected = wnd.SkillWnd->SelectSkillXml;
    wnd.SkillWnd->SelectSkillXml = &skill;
    wnd.SkillWnd->SendSkillLevelUp();
    EXPECT_TRUE(wnd.SkillWnd->Sending());
    // The refusal's arrival, as the network component reports it before the handler runs.
    Kit::Request::Arrived(GameCore::HeroSystem::Protocols::M2C_HeroSkillLevelUp::StaticType());
    EXPECT_FALSE(wnd.SkillWnd->Sending());
    wnd.SkillWnd->SelectSkillXml = selected;
    auto raised = std::make_shared<HeroData>(*gifted);
    raised->Level = 7;
    GData::Get<HeroManager>().UpdateHero(raised);
    // Group 1 belongs to no skill in these tables. The window still has to fetch the raised hero.
    HeroProtocolHandle::HeroStrengthenSkillAction.Raise(1u);
    EXPECT_EQ(wnd.NowHero, raised);

    wnd.ClickTabBtn(static_cast<int32_t>(Tab::ATTRIBUTE));
    // Style B was chosen on the skill tab. The attribute panel learns of it, and of the raised
    // hero, only now that it is opened again.
    EXPECT_FALSE(wnd.AttributeWnd->IsStyleA);
    EXPECT_EQ(wnd.AttributeWnd->NowHero, raised);
    EXPECT_FALSE(wnd.SkillWnd->sceneObject().activeSelf());
}

// One badge that fits only the guard style shows which style the tab is summing up: style A has
// nothing, and style B, which is the guard row here, has the badge.
TEST_F(HeroWndTest, TheStyleTabShowsTheOpenStyleAndTakesTheSwitchAndTheEquipReplies) {
    auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    item->Id = 6001;
    item->ItemType = GameCore::ItemSystem::ItemType::Badge;
    AddRow(GData::Settings().Item, item);
    auto badge = std::make_shared<GameCore::ItemSystem::BadgeSetting>();
    // The badge row shares its id with the item row: the one makes the item a badge, the other
    // gives its name and values.
    badge->Id = 6001;
    badge->Name = "Guard badge";
    badge->StyleFit = GameCore::ItemSystem::StyleFit::GUARD;
    badge->HPAdd = 70;
    AddRow(GData::Settings().Badge, badge);
    const auto hero = Hero(11);
    auto worn = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(), Guid(), 6001, 1);
    worn->EquipHero = hero->UniqueId;
    worn->EquipPosition = 5;
    GData::Get<ItemManager>().UpdateItem(worn);

    HeroWndInfo info;
    info.SelectHeroData = hero;
    info.EditHeros = {hero};
    info.StartTabType = Tab::STYLE;
    HeroWnd& wnd = Open(info);
    ASSERT_TRUE(wnd.StyleWnd);
    EXPECT_EQ(&wnd.StyleWnd->sceneObject(), &ObjectAt(wnd, "Panel/AdventurerDataPart/BaseBackground/HeroStyleWnd"));
    EXPECT_EQ(wnd.StyleWnd->NowHero, hero);
    const std::string summary = "Panel/AdventurerDataPart/BaseBackground/HeroStyleWnd/Summary/EquipAddHP";
    EXPECT_EQ(LabelAt(wnd, summary), "0");

    wnd.ClickStyleB();
    EXPECT_FALSE(wnd.StyleWnd->IsStyleA);
    // The badge is the only thing worn, so the sum is exactly its 70.
    EXPECT_EQ(LabelAt(wnd, summary), "70");
    EXPECT_EQ(LabelAt(wnd, "Panel/AdventurerDataPart/BaseBackground/HeroStyleWnd/BadgeParent/MainBadge/BadgeName"),
              "Guard badge");

    // A remove-all reply: every reply frees the tab to send again, a success redraws it.
    ASSERT_TRUE(wnd.StyleWnd->AllUnload.Send<GameCore::HeroSystem::Protocols::M2C_HeroUnloadAllEquip>(
        std::make_shared<GameCore::HeroSystem::Protocols::C2M_HeroUnloadAllEquip>()));
    Kit::Request::Arrived(GameCore::HeroSystem::Protocols::M2C_HeroUnloadAllEquip::StaticType());
    HeroProtocolHandle::HeroChangeEquipAction.Raise();
    EXPECT_FALSE(wnd.StyleWnd->AllUnload.Pending());
    // The copy keeps the item's own id and loses its wearer, so the store replaces the worn one.
    // Only then is the success raised, since the tab takes its sums from the store.
    auto off = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(*worn);
    off->EquipHero = Guid();
    off->EquipPosition = 0;
    GData::Get<ItemManager>().UpdateItem(off);
    HeroProtocolHandle::HeroUnloadAllEquipAction.Raise();
    EXPECT_EQ(LabelAt(wnd, summary), "0");
}

TEST_F(HeroWndTest, TheStyleSwitchMovesTheMarkerAndTheHeaderShowsTheHero) {
    const auto hero = Hero(13);
    // Changed in the store's record before the window opens. Two of the five stars are lit from
    // it.
    hero->ExceedTimes = 2;
    HeroWndInfo info;
    info.SelectHeroData = hero;
    info.EditHeros = {hero};
    HeroWnd& wnd = Open(info);
    // Level 3 follows from the hero's id, 13 less 10.
    EXPECT_EQ(LabelAt(wnd, "Panel/AdventurerDataPart/Info/HeroLevel"), "FFFFFF|3|20");
    std::vector<bool> stars;
    for (const auto& star : wnd.ExceedPics) stars.push_back(star->activeSelf());
    EXPECT_EQ(stars, (std::vector<bool>{true, true, false, false, false}));
    // The header's marks by the hero's rank, element and two style rows.
    EXPECT_EQ(wnd.Rank->spriteName(), "N");
    EXPECT_EQ(wnd.ElementPic->spriteName(), "Fire");
    EXPECT_EQ(wnd.StyleA->spriteName(), "Attack");
    EXPECT_EQ(wnd.StyleB->spriteName(), "Guard");

    // Style A is already open, so this click changes nothing; the next one moves the marker.
    wnd.ClickStyleA();
    EXPECT_TRUE(wnd.IsStyleA);
    wnd.ClickStyleB();
    EXPECT_FALSE(wnd.IsStyleA);
    EXPECT_FALSE(wnd.SelectStylePic[0]->activeSelf());
    EXPECT_TRUE(wnd.SelectStylePic[1]->activeSelf());
}

TEST_F(HeroWndTest, EachTabMarkShowsItsOwnTestAndThePromptSwitchHidesThemAll) {
    using GameCore::ItemSystem::ItemFeature;
    using GameCore::ItemSystem::ItemType;
    // Two kinds of item are made and one of each is owned: one that gives hero experience and one
    // crystal.
    for (auto [id, type, feature] : {std::tuple{301u, ItemType::Consumables, ItemFeature::AddHeroExp},
                                     std::tuple{501u, ItemType::Crystal, ItemFeature::NormalItem}}) {
        auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        row->Id = id;
        row->ItemType = type;
        row->ItemFeature = feature;
        row->Parameter1 = 100;
        AddRow(GData::Settings().Item, row);
        GData::Get<ItemManager>().UpdateItem(
            std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(), Guid(), id, 1));
    }
    HeroWndInfo info;
    info.SelectHeroData = Hero(11);
    info.EditHeros = {Hero(11)};
    HeroWnd& wnd = Open(info);
    // Reads the marks in a fixed order: level, rank-up, skill, equipment.
    auto shown = [&] {
        std::vector<bool> out;
        for (const auto* mark : {&wnd.LevelMark, &wnd.RankupMark, &wnd.SkillMark, &wnd.EquipMark})
            out.push_back((*mark)->activeSelf());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, true}));
    // Takes away the level mark alone, although the item that lit it is still owned.
    wnd.CloseAddExpPrompt();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));

    // Changing the preference does not touch the window; the marks follow only when UpdatePrompt
    // reads it.
    PlayerPrefsManager::SetOpenPrompt(false);
    wnd.UpdatePrompt();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(HeroWndTest, RepliesRereadTheHeroAndStopReachingTheWindowOnceItCloses) {
    HeroWndInfo info;
    info.SelectHeroData = Hero(12);
    info.EditHeros = {Hero(12)};
    HeroWnd& wnd = Open(info);
    // A copy, so the window still holds the old level 2 until the reply makes it fetch the hero
    // again.
    auto updated = std::make_shared<HeroData>(*Hero(12));
    updated->Level = 9;
    GData::Get<HeroManager>().UpdateHero(updated);
    HeroProtocolHandle::HeroAddExpAction.Raise();
    EXPECT_EQ(wnd.NowHero->Level, 9);
    EXPECT_EQ(LabelAt(wnd, "Panel/AdventurerDataPart/Info/HeroLevel"), "FFFFFF|9|20");

    // Compared as a difference, because the action is static and may have other subscribers.
    // Closing must take away exactly one, or a later reply would reach a window that is gone.
    const size_t before = HeroProtocolHandle::HeroRankupAction.SubscriberCount();
    wnd.CloseWnd();
    m_Clock.frames(1);
    EXPECT_EQ(HeroProtocolHandle::HeroRankupAction.SubscriberCount(), before - 1);
    EXPECT_EQ(m_Host.Released.back(), HeroWnd::Path);
}

TEST_F(HeroWndTest, ATapVoiceShowsItsFaceForItsLengthAndATapMeanwhileDoesNothing) {
    HeroWndInfo info;
    info.SelectHeroData = Hero(11);
    info.EditHeros = {Hero(11)};
    HeroWnd& wnd = Open(info);
    // The faces are kept by their number as text, "01" being the base face that comes back after
    // each line.
    const auto base = wnd.HeroSprites.at("01");
    auto smile = std::make_shared<Engine::Sprite>("smile");
    wnd.HeroSprites["02"] = smile;
    GameCore::HeroSystem::VoiceSetting voice;
    voice.Parameter1 = "02";  // no file: the face changes and the clip's default length passes
    // With a single voice to choose from, it is certain which one the tap plays. The window keeps
    // a pointer, so the voice has to live as long as the test uses it.
    wnd.HeroClickVoices = {&voice};

    wnd.ClickHero();
    EXPECT_TRUE(wnd.IsPlayVoice);
    EXPECT_EQ(wnd.HeroFace->sprite, smile);
    m_Clock.advance(4.0f);
    // The tap at 4 seconds comes while the line is still playing. With the picture taken out, a
    // tap that was accepted could not show the smile again.
    wnd.HeroSprites["02"] = nullptr;
    wnd.ClickHero();
    EXPECT_EQ(wnd.HeroFace->sprite, smile);
    // 5.5 seconds after the first tap the line is over. Had the second tap started it again, it
    // would have run for only 1.5 seconds and still be playing.
    m_Clock.advance(1.5f);
    EXPECT_FALSE(wnd.IsPlayVoice);
    EXPECT_EQ(wnd.HeroFace->sprite, base);

    // Closing a panel's dialog ends the voice at once and puts the base face back.
    wnd.HeroSprites["02"] = smile;
    wnd.ClickHero();
    // No time passes between the tap and this call, so it is the call that ends the line and not
    // its length.
    wnd.PlayVoiceEnd();
    EXPECT_FALSE(wnd.IsPlayVoice);
    EXPECT_EQ(wnd.HeroFace->sprite, base);

    // The hero of book 10098 never speaks.
    GameCore::HeroSystem::HeroBookSetting silent;
    silent.Id = 10098;
    // Replaces the book under a window that still has a voice to play, so the silence can come
    // only from the book's id.
    wnd.HeroBook = &silent;
    wnd.ClickHero();
    EXPECT_FALSE(wnd.IsPlayVoice);
}

TEST_F(HeroWndTest, ATapThatSpeaksAlsoPlaysThePicturesTouchMotion) {
    HeroWndInfo info;
    info.SelectHeroData = Hero(11);
    info.EditHeros = {Hero(11)};
    HeroWnd& wnd = Open(info);
    // The motion belongs to the parent object, while the taps below go to the picture inside it.
    auto* motion = ObjectAt(wnd, "Panel/AdventurerDataPart/HeroObj").getComponent<Engine::Animator>();
    ASSERT_NE(motion, nullptr);
    GameCore::HeroSystem::VoiceSetting voice;
    voice.Parameter1 = "01";

    // Nothing to say: no motion either.
    wnd.HeroClickVoices.clear();
    Engine::Pointer::tap(ObjectAt(wnd, "Panel/AdventurerDataPart/HeroObj/HeroPic"));
    // An empty state means that no motion has been started yet.
    EXPECT_EQ(motion->currentState(), "");
    GameCore::HeroSystem::HeroBookSetting silent;
    silent.Id = 10098;
    // Put back further down, both for the last part of the test and because the silent book is a
    // local.
    const auto* book = wnd.HeroBook;
    wnd.HeroBook = &silent;
    wnd.HeroClickVoices = {&voice};
    Engine::Pointer::tap(ObjectAt(wnd, "Panel/AdventurerDataPart/HeroObj/HeroPic"));
    EXPECT_EQ(motion->currentState(), "");

    wnd.HeroBook = book;
    Engine::Pointer::tap(ObjectAt(wnd, "Panel/AdventurerDataPart/HeroObj/HeroPic"));
    EXPECT_TRUE(motion->isInState("touch 0"));
    EXPECT_TRUE(wnd.IsPlayVoice);
    // A tap while the line plays does not start the motion again.
    m_Clock.advance(0.3f);
    // Had the second tap started the motion again, its time would have fallen back to 0, below the
    // value noted here.
    const float played = motion->normalizedTime();
    EXPECT_GT(played, 0.0f);
    Engine::Pointer::tap(ObjectAt(wnd, "Panel/AdventurerDataPart/HeroObj/HeroPic"));
    EXPECT_GE(motion->normalizedTime(), played);
}

TEST_F(HeroWndTest, TheExceedTableMovesAsideForAnEquipmentSlotAndTheViewerLeadsBackToTheList) {
    HeroWndInfo info;
    HeroWnd& wnd = Open(info);
    wnd.SelectHeroBack(Hero(12));
    m_Clock.frames(10);
    wnd.OpenExceedInfo();
    ASSERT_TRUE(wnd.ExceedInfoWnd);
    EXPECT_EQ(wnd.ExceedInfoWnd->ExceedObjParent->transform().localPosition(), (Engine::Vector3{41.0f, 198.0f, 0.0f}));
    wnd.SelectEquip(false);
    // Opened again while equipment is being chosen, the same table stands 470 further left, from
    // 41 to -429, at the same height.
    wnd.OpenExceedInfo();
    EXPECT_EQ(wnd.ExceedInfoWnd->ExceedObjParent->transform().localPosition(), (Engine::Vector3{-429.0f, 198.0f, 0.0f}));
    wnd.SelectEquip(true);
    wnd.ExceedInfoWnd->CloseWnd();
    m_Clock.frames(1);

    // Taken with a hero shown from the list, so one way back to the list is already on the stack.
    const size_t depth = Stack().ActionStack.size();
    wnd.ShowHero();
    ASSERT_TRUE(wnd.ShowHeroPicWnd);
    EXPECT_TRUE(wnd.ShowHeroPicWnd->sceneObject().activeSelf());
    EXPECT_EQ(Stack().ActionStack.size(), depth + 1);
    // The back key closes the viewer and leaves the way back to the list on top.
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    EXPECT_FALSE(wnd.ShowHeroPicWnd->sceneObject().activeSelf());
    // As deep as with the viewer open: the viewer's entry is gone and a way back to the list has
    // taken its place.
    EXPECT_EQ(Stack().ActionStack.size(), depth + 1);
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    EXPECT_TRUE(ObjectAt(wnd, "Panel/SelectAdventurerPart").activeSelf());
}

// The panel is made by the first opening of its tab. After that it is only given a hero or
// switched on and off, which the kept pointer checks.
TEST_F(HeroWndTest, TheLevelUpPanelIsMadeOnceFromItsTemplateAndGetsTheHero) {
    HeroWndInfo info;
    info.SelectHeroData = Hero(11);
    info.EditHeros = {Hero(11), Hero(12)};
    HeroWnd& wnd = Open(info);
    wnd.ClickTabBtn(static_cast<int32_t>(Tab::ADDEXP));
    ASSERT_TRUE(wnd.AddExpWnd);
    EXPECT_EQ(&wnd.AddExpWnd->sceneObject(), &ObjectAt(wnd, "Panel/AdventurerDataPart/HeroAddExpWnd"));
    EXPECT_EQ(wnd.AddExpWnd->NowHero->UniqueId, Hero(11)->UniqueId);
    HeroAddExpWnd* first = wnd.AddExpWnd.get();
    // The arrow works with the panel open, and the panel gets the new hero without a change of
    // tab.
    wnd.NextHero();
    m_Clock.frames(10);
    EXPECT_EQ(wnd.AddExpWnd->NowHero->UniqueId, Hero(12)->UniqueId);
    wnd.ClickTabBtn(static_cast<int32_t>(Tab::ATTRIBUTE));
    EXPECT_FALSE(first->sceneObject().activeSelf());
    wnd.ClickTabBtn(static_cast<int32_t>(Tab::ADDEXP));
    EXPECT_EQ(wnd.AddExpWnd.get(), first);
    EXPECT_TRUE(first->sceneObject().activeSelf());
}

// The steps are called in a wrong state first, where each has to do nothing, and then again once
// the part they need is there.
TEST_F(HeroWndTest, TutorialStepsActOnlyOnThePartsTheyUse) {
    auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    item->Id = 501;
    item->ItemFeature = GameCore::ItemSystem::ItemFeature::AddHeroExp;
    item->Parameter1 = 50;
    AddRow(GData::Settings().Item, item);
    HeroWndInfo info;
    info.SelectHeroData = Hero(11);
    info.EditHeros = {Hero(11)};
    HeroWnd& wnd = Open(info);
    wnd.GuideSelectHero();        // no list made yet
    wnd.GuideSelectAddEXPItem();  // no level-up panel yet
    wnd.ClickTabBtn(static_cast<int32_t>(Tab::ADDEXP));
    ASSERT_TRUE(wnd.AddExpWnd);
    wnd.GuideSelectAddEXPItem();  // the item is not owned
    // 0 means that no item is selected.
    EXPECT_EQ(wnd.AddExpWnd->SelectItemID, 0u);
    GData::Get<ItemManager>().UpdateItem(
        std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(), Guid(), 501, 2));
    wnd.GuideSelectAddEXPItem();
    EXPECT_EQ(wnd.AddExpWnd->SelectItemID, 501u);
    wnd.GuideClickStyleB();
    EXPECT_FALSE(wnd.IsStyleA);
    wnd.CloseWnd();
    m_Clock.frames(1);

    // A second window is opened on the list, the one place where the step that picks a hero has
    // something to pick from.
    HeroWnd& list = Open(HeroWndInfo{});
    EXPECT_EQ(Shown(list), 0u);
    list.GuideSelectHero();
    m_Clock.frames(10);
    // Which hero is picked is left open; it matters only that one is shown.
    EXPECT_NE(Shown(list), 0u);
}

TEST_F(HeroWndTest, PicturesLoadOncePerHeroBookAndAreReleasedOnClose) {
    HeroWndInfo info;
    info.SelectHeroData = Hero(11);
    info.EditHeros = {Hero(11), Hero(12)};
    HeroWnd& wnd = Open(info);
    // The book's id, 100 plus the hero's, names both the folder and the body picture; "01" beside
    // it is the base face.
    const std::string body = GData::AssetBundlePath + "HeroPic/111/111.png";
    EXPECT_EQ(std::count(m_Loads.begin(), m_Loads.end(), body), 1);
    EXPECT_TRUE(wnd.HeroPic->sceneObject().activeSelf());
    EXPECT_EQ(wnd.HeroPic->sprite->name(), body);
    EXPECT_EQ(wnd.HeroFace->sprite->name(), GData::AssetBundlePath + "HeroPic/111/01.png");
    // No figure frame loaded: the hero is shown all the same.
    EXPECT_TRUE(wnd.SDSprites.empty());

    // With two heroes in the set, two steps lead to 12 and back to 11. The second showing of 11
    // has to come from the cache, so its path is still asked for only once.
    wnd.NextHero();
    m_Clock.frames(10);
    wnd.NextHero();
    m_Clock.frames(10);
    EXPECT_EQ(Shown(wnd), 11u);
    EXPECT_EQ(std::count(m_Loads.begin(), m_Loads.end(), body), 1);
    EXPECT_EQ(wnd.HeroPic->sprite->name(), body);
    // Two books with a body and a face each. The paths that got no load are not counted.
    EXPECT_EQ(wnd.LoadPaths.size(), 4u);

    wnd.CloseWnd();
    // The last release is left out: it is the window's own asset, which goes after the pictures.
    std::vector<std::string> released(m_Host.Released.begin(), m_Host.Released.end() - 1);
    // Sorted because the order in which the pictures are released does not matter here.
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<std::string>{GData::AssetBundlePath + "HeroPic/111/01.png", body,
                                                  GData::AssetBundlePath + "HeroPic/112/01.png",
                                                  GData::AssetBundlePath + "HeroPic/112/112.png"}));
}

// The figure is ready only once a frame has loaded: without any the picture routine must not wait
// for it, so that the hero is shown and the mask lifted all the same.
TEST_F(HeroWndTest, ThePictureRoutineWaitsForTheFigureOnlyWhenItHasFrames) {
    for (bool frames : {false, true}) {
        SCOPED_TRACE(frames ? "frames" : "no frame");
        // Replaces the fixture's loader for this test, since that one never gives the figure any
        // frames. The fixture's destructor puts the real one back.
        HeroWnd::PictureLoader =
            [frames](const std::string& path) -> std::shared_ptr<AssetLoader::LoadAssetOperation<Engine::Sprite>> {
            const bool figure = path.find("/HeroSD/") != std::string::npos;
            if (figure && !frames) return nullptr;
            // A figure's sprite is named after the first four characters of its file name, while a
            // picture keeps its whole path as its name.
            const std::string name = figure ? path.substr(path.find_last_of('/') + 1, 4) : path;
            return std::make_shared<FakeSpriteLoad>(std::make_shared<Engine::Sprite>(name, Engine::Vector2{10.0f, 20.0f}));
        };
        const int masksOut = m_MasksOut;
        HeroWndInfo info;
        info.SelectHeroData = Hero(11);
        info.EditHeros = {Hero(11)};
        Engine::SceneObject& canvas = m_Scene.createObject("Canvas");
        Engine::RoutineHandle open = canvas.addComponent<Engine::Canvas>().startRoutine(HeroWnd::Create(canvas, info));
        // The checks follow at once when the routine ends, without further frames as in Open, so
        // the mask must already be gone by then.
        ASSERT_TRUE(m_Clock.runUntil([&] { return !open.isRunning(); }, 100));
        HeroWnd& wnd = *canvas.getComponentInChildren<HeroWnd>();
        EXPECT_EQ(m_MasksOut, masksOut + 1);
        EXPECT_TRUE(ObjectAt(wnd, "Panel/AdventurerDataPart").activeSelf());
        // Eight frames are loaded for the hero, of which the open style uses four.
        EXPECT_EQ(wnd.SDSprites.size(), frames ? 8u : 0u);
        ASSERT_NE(wnd.m_HeroSD.get(), nullptr);
        EXPECT_EQ(wnd.m_HeroSD->IsLoad(), frames);
        // Style A's four frames run once the figure is ready.
        EXPECT_EQ(wnd.m_HeroSD->m_ShowSprites.size(), frames ? 4u : 0u);
        wnd.CloseWnd();
        m_Clock.frames(1);
    }
}

// While a tutorial runs the window hands itself to the overlay, opened on a hero or on the list;
// only the list is a step.
TEST_F(HeroWndTest, WhileATutorialRunsTheWindowRegistersWithItAndTheListAdvancesIt) {
    // Only counts the steps, so that the test sees whether the window asked for the next one.
    struct CountingGuide final : GuideWnd {
        int Steps = 0;
        void NextGuide() override { ++Steps; }
    };
    struct Unset {
        // Clears the static pointer however the test ends, also when an assertion leaves it early;
        // otherwise a later test would find an overlay that no longer exists.
        ~Unset() { GuideWnd::Instance = nullptr; }
    } unset;
    for (const bool onHero : {true, false}) {
        SCOPED_TRACE(onHero);
        auto& guide = m_Scene.createObject("GuideWnd").addComponent<CountingGuide>();
        GuideWnd::Instance = &guide;
        HeroWndInfo info;
        if (onHero) {
            info.SelectHeroData = Hero(11);
            info.EditHeros = {Hero(11)};
        }
        HeroWnd& wnd = Open(info);
        EXPECT_EQ(guide.HeroWnd.get(), &wnd);
        // Both ways of opening register the window, but only the list moves the tutorial on.
        EXPECT_EQ(guide.Steps, onHero ? 0 : 1);
        wnd.CloseWnd();
        m_Clock.frames(1);
        // The overlay still exists at this point; it is its reference to the window that has
        // become empty.
        EXPECT_FALSE(guide.HeroWnd);
        // The overlay goes before the next pass makes its own, so there is only one at a time.
        Engine::destroy(&guide.sceneObject());
        m_Clock.frames(1);
    }
}

}  // namespace
}  // namespace Velmo::Testing
