// The hero pickers: their stored record, the hero-book grid's entries and openness, its close and
// tap with a store that refuses its commits, and the owned-hero picker's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IExploreStore.h"
#include "core/Loggers/Logger.h"
#include "engine/Input/ObjectPath.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Pointer.h"
#include "tests/engine/LiveTree.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroSelectWnd.h"
#include "heroes/SelectHeroWnd.h"
#include "heroes/SelectInfo.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/GameDataRows.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Pagers/FilterWnd.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::Element;
using GameCore::HeroSystem::Filter;
using GameCore::HeroSystem::HeroBookSetting;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::OpenCondition;
using GameCore::HeroSystem::RankType;
using GameCore::HeroSystem::Protocols::Structure::HeroData;

// Drives the two hero pickers over real stores that the tests fill by hand: setting rows go into
// the loaded tables, owned heroes into HeroManager. Some tests call the static list functions
// directly; others build a window, give it a preferences key through SetData and then press its
// buttons or tap its cells. Choices travel as a SelectInfo record into memory preferences, where
// the tests read them back, and log lines are collected to count reported failures. The stores,
// platform services, UI host and log target are global, so the constructor installs them before a
// test adds rows and the destructor takes them down again.
class HeroPickersTest : public testing::Test {
protected:
    // The home screen that the hero-book picker's tap goes through asks this store at its start.
    struct NoExplores final : IExploreStore {
        // Reports its data as loaded from the first call and ignores both setters, so it holds no
        // state that one test case could pass to the next.
        bool DataLoaded() const override { return true; }
        void ResetDataLoaded() override {}
        void SetAllExploreNotification(bool) const override {}
    };

    // A picker from its registered asset's builder, shown.
    template <class W>
    W& Built(const char* name, void (*build)(Engine::SceneObject&)) {
        // The builder has to put a W on the root object itself, since the component is looked up
        // there and dereferenced without a check. The object belongs to m_Scene, so the returned
        // reference is good for as long as the scene keeps it.
        Engine::SceneObject& root = m_Scene.createObject(name);
        build(root);
        root.setActive(true);
        return *root.getComponent<W>();
    }

    // The order matters: stores left by an earlier test are uninstalled first, HeroManager is
    // registered next, and Reset then builds it. The Hero helper below fetches that manager, so it
    // can run only after this.
    HeroPickersTest() {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Reset();
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        // The cells' atlases answer the loaded tables' names.
        m_Host.TextTable = &GData::Settings();
        UIHost::Install(&m_Host);
        // The target captures this and writes to m_Logs, so the token is kept for detaching it
        // before the fixture's members are destroyed.
        m_Token = Loggers::Logger::Instance().AttachTarget(
            [this](const Loggers::LogRecord& r) { m_Logs.push_back(r.Content); });
    }
    // The home screen goes first, while the host, the preferences and the stores are still
    // installed. This body runs before the members are destroyed, so by the time m_Host and m_Logs
    // are gone the global host slot and the logger no longer point at them.
    ~HeroPickersTest() override {
        MainScreen::Reset();
        Loggers::Logger::Instance().DetachTarget(m_Token);
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GData::Reset();
    }

    // The id is the row's key, while the show number sets its place in the hero-book grid; a show
    // number of 0 keeps the row out of it.
    static void Book(uint32_t id, int32_t show, Filter filter = Filter::FIRE) {
        auto row = std::make_shared<HeroBookSetting>();
        row->Id = id;
        row->BookShowId = show;
        row->Filter = filter;
        AddRow(GData::Settings().HeroBook, row);
    }
    // Both group fields get the book's id, which is what ties a hero to its HeroBook row. With
    // owned false just the setting row is added and the level goes unused, so the hero exists in
    // the tables but not in the store.
    static void Hero(uint32_t id, uint32_t book, RankType rank, Element element, int32_t level, bool owned = true) {
        auto row = std::make_shared<HeroSetting>();
        row->Id = id;
        row->SubGroupID = book;
        row->BaseGroupID = book;
        row->Rank = rank;
        row->Element = element;
        row->Name = "hero" + std::to_string(id);
        AddRow(GData::Settings().Hero, row);
        if (!owned) return;
        auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), id);
        hero->Level = level;
        GData::Get<HeroManager>().UpdateHero(hero);
    }
    // Reducing rows to ids lets a comparison check membership and order at once, and a failure
    // prints numbers instead of pointers.
    static std::vector<uint32_t> Ids(const std::vector<const HeroBookSetting*>& rows) {
        std::vector<uint32_t> out;
        for (auto* r : rows) out.push_back(r->Id);
        return out;
    }
    // HeroId is the setting row's id, not the unique id, which is a new Guid for each owned hero
    // and could not be written into an expected list.
    static std::vector<uint32_t> Ids(const std::vector<SelectHeroWnd::HeroPtr>& heroes) {
        std::vector<uint32_t> out;
        for (auto& h : heroes) out.push_back(h->HeroId);
        return out;
    }

    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    TestUIHost m_Host;
    // Declared after m_Host, so the scene is destroyed before it. That happens after the
    // destructor's body, so scene objects are torn down with no UI host installed.
    Engine::Scene m_Scene;
    std::vector<std::string> m_Logs;
    Loggers::Logger::TargetToken m_Token = 0;
};

TEST_F(HeroPickersTest, TheRecordIsCompactJsonAndBadTextReadsAsNone) {
    EXPECT_EQ(SelectInfo{}.ToJson(), R"({"IsHaveHero":false,"ElementSelect":[],"SortTarget":0})");
    SelectInfo info;
    info.IsHaveHero = true;
    // Deliberately unsorted: the stored text must keep 3 before 1, because the list is written in
    // the order it was filled.
    info.ElementSelect = {3, 1};
    info.SortTarget = 2;
    info.Save("HeroSelectInfo");
    EXPECT_EQ(m_Prefs->GetString("HeroSelectInfo"), R"({"IsHaveHero":true,"ElementSelect":[3,1],"SortTarget":2})");
    EXPECT_EQ(SelectInfo::Load("HeroSelectInfo"), info);

    // A key that was not stored gives no record and no log line, unlike text that is present but
    // cannot be read.
    EXPECT_EQ(SelectInfo::Load("Change_Main_Hero"), std::nullopt);
    EXPECT_TRUE(m_Logs.empty());
    SelectInfo partial;
    partial.SortTarget = 4;
    // Fields missing from the text keep their defaults, so a record with just SortTarget 4 equals
    // a default one with that single field changed.
    EXPECT_EQ(SelectInfo::FromJson(R"({"SortTarget":4})", "k"), partial);

    // A cut-off object, a value that is no object, and a wrong type in each of the three fields.
    // One wrong element spoils the whole record: [1,"x"] does not load as [1].
    for (const char* bad : {"{", "7", R"({"IsHaveHero":"yes"})", R"({"ElementSelect":[1,"x"]})", R"({"SortTarget":[]})"}) {
        SCOPED_TRACE(bad);
        // Cleared for each text, so the count below means one line per bad text and not a running
        // total.
        m_Logs.clear();
        EXPECT_EQ(SelectInfo::FromJson(bad, "HeroSelectInfo"), std::nullopt);
        EXPECT_EQ(m_Logs.size(), 1u);
    }
}

TEST_F(HeroPickersTest, HeroBookEntriesByShowNumberOwnedOnlyAndLeftOutGroups) {
    Book(501, 3, Filter::WATER);
    Book(502, 0);
    Book(503, 1);
    Book(504, 3, Filter::FIRE);
    Book(505, 2, Filter::OTHER);
    Hero(1, 503, RankType::R, Element::FIRE, 1);
    Hero(2, 504, RankType::R, Element::FIRE, 1);
    struct Case {
        bool owned;
        std::vector<int32_t> leftOut;
        std::vector<uint32_t> ids;
    };
    // ElementSelect lists the groups to leave out. With nothing left out, show numbers 3, 0, 1, 3,
    // 2 lose row 502 and sort to 503, 505, 501, 504, where the two rows numbered 3 stay in id
    // order. Leaving out 2 and 7 drops the WATER and OTHER books. Heroes are owned for 503 and
    // 504, both FIRE, so leaving out 3 as well as the books without a hero empties the list.
    const Case cases[] = {
        {false, {}, {503, 505, 501, 504}},
        {true, {}, {503, 504}},
        {false, {2, 7}, {503, 504}},
        {true, {3}, {}},
    };
    for (const Case& c : cases) {
        SelectInfo info;
        info.IsHaveHero = c.owned;
        info.ElementSelect = c.leftOut;
        EXPECT_EQ(Ids(HeroSelectWnd::HeroBooks(info)), c.ids);
    }

    auto& wnd = Built<HeroSelectWnd>("Picker", BuildHeroSelectWnd);
    // Three more books join the four that can be shown, which makes seven entries. The grid puts
    // three cards in a row, so they need 3 + 3 + 1, or three cells.
    for (uint32_t id = 601; id <= 603; ++id) Book(id, static_cast<int32_t>(id));
    wnd.SetData(nullptr, "HeroSelectInfo");
    EXPECT_EQ(wnd.AllHeroBooks.size(), 7u);
    EXPECT_EQ(wnd.cellCount(), 3);
    // Restricting to owned heroes leaves books 503 and 504, which fit in one row. The list is
    // refreshed at once although the record is not stored yet.
    wnd.ClickHaveBtn();
    EXPECT_EQ(wnd.cellCount(), 1);
    EXPECT_EQ(m_Prefs->GetString("HeroSelectInfo"), "");  // nothing stored until a choice or close
    wnd.ClickCloseBtn();
    EXPECT_EQ(m_Prefs->GetString("HeroSelectInfo"), R"({"IsHaveHero":true,"ElementSelect":[],"SortTarget":0})");
}

TEST_F(HeroPickersTest, HeroBookCardsOpenByTheirCondition) {
    auto stage = std::make_shared<GameCore::StageSystem::StageSetting>();
    stage->Id = 77;
    stage->Name = "Ridge";
    AddRow(GData::Settings().Stage, stage);
    auto book = std::make_shared<HeroBookSetting>();
    book->Id = 700;
    book->BookShowId = 12;
    book->OpenCondition = OpenCondition::ByAppointMap;
    // Parameter1 is the id of the stage row above. The condition text takes the stage's name from
    // that row, which is why "Ridge" follows the text number below.
    book->Parameter1 = 77;
    AddRow(GData::Settings().HeroBook, book);
    // The picker's card template, shown.
    Engine::SceneObject& cardTemplate = Engine::ObjectPath::Below(
        Built<HeroSelectWnd>("Picker", BuildHeroSelectWnd).sceneObject(), "Scroller/MultiHeroObj/CardTemplate");
    cardTemplate.setActive(true);
    auto& card = *cardTemplate.getComponent<HeroObj>();
    card.SetDataForHeroBook(book.get(), nullptr);
    EXPECT_FALSE(card.IsCanClick);
    EXPECT_EQ(card.NoClickShowString, "string#2499 Ridge");

    // The row is changed in place. The card works out its openness when data is set, so
    // SetDataForHeroBook has to be called again after each change to the row or to the store.
    book->OpenCondition = OpenCondition::HaveHero;
    card.SetDataForHeroBook(book.get(), nullptr);
    EXPECT_EQ(card.NoClickShowString, "string#2500");
    // The hero's group is 700, the book's id, so it meets HaveHero. The card then takes its short
    // name from the hero's setting row.
    Hero(9, 700, RankType::SR, Element::WATER, 1);
    card.SetDataForHeroBook(book.get(), nullptr);
    EXPECT_TRUE(card.IsCanClick);
    EXPECT_EQ(card.ShortName, "hero9");

    // A null book is accepted: the card hides itself and reads nothing from the row.
    card.SetDataForHeroBook(nullptr, nullptr);
    EXPECT_FALSE(card.sceneObject().activeSelf());
}

TEST_F(HeroPickersTest, OwnedHeroOrderIsStableInBothDirections) {
    Book(801, 5);
    Book(802, 2);
    Book(10098, 1);
    // Store order 11, 12, 13, 14; 14 is the hidden entry, 15 is not owned.
    Hero(11, 801, RankType::SR, Element::FIRE, 10);
    // Hero 12 is the one of rank R and its book has the lower show number, 2 against 5. Its level
    // equals hero 11's, so the level order has a tie to settle.
    Hero(12, 802, RankType::R, Element::FIRE, 10);
    Hero(13, 801, RankType::SR, Element::WATER, 3);
    Hero(14, 10098, RankType::UR, Element::LAND, 99);
    Hero(15, 802, RankType::UR, Element::LAND, 99, false);
    struct Case {
        int32_t sort;
        bool reverse;
        std::vector<uint32_t> ids;
    };
    // Sort 2 goes by level. Levels 10, 10, 3 for heroes 11, 12, 13 give 13, 11, 12 ascending and
    // 11, 12, 13 descending; turning the ascending list round would give 12, 11, 13 and swap the
    // tied pair. Sort 9 matches no known order and leaves the store order as it is.
    const Case cases[] = {
        {0, false, {12, 11, 13}}, {0, true, {11, 13, 12}},  // equal keys keep store order, not the ascending list reversed
        {1, false, {12, 11, 13}}, {2, false, {13, 11, 12}}, {2, true, {11, 12, 13}},
        {3, false, {13, 11, 12}},  // WATER 2 before FIRE 3
        {4, false, {13, 11, 12}}, {9, false, {11, 12, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sort << (c.reverse ? " desc" : " asc"));
        EXPECT_EQ(Ids(SelectHeroWnd::Heroes(c.sort, c.reverse)), c.ids);
    }

    auto& wnd = Built<SelectHeroWnd>("Picker", BuildSelectHeroWnd);
    wnd.SetData("Change_Main_Hero", nullptr);
    // The direction is set before the sort is changed, and the list below is still descending by
    // level: choosing another sort keeps the direction.
    wnd.ClickReverseBtn();
    wnd.DropDownValueChange(2);
    EXPECT_EQ(m_Prefs->GetString("Change_Main_Hero"), R"({"IsHaveHero":false,"ElementSelect":[],"SortTarget":2})");
    EXPECT_EQ(Ids(wnd.AllHeros), (std::vector<uint32_t>{11, 12, 13}));

    // A second picker on the same key picks up the stored sort but starts ascending, since the
    // record has no field for the direction.
    auto& again = Built<SelectHeroWnd>("Picker2", BuildSelectHeroWnd);
    again.SetData("Change_Main_Hero", nullptr);
    EXPECT_EQ(again.SortIndex, 2);
    EXPECT_FALSE(again.IsReverse);
    EXPECT_EQ(Ids(again.AllHeros), (std::vector<uint32_t>{13, 11, 12}));
}

TEST_F(HeroPickersTest, TheBuiltPickersShowTheirEntriesAndReportATap) {
    Engine::ScriptedClock clock(m_Scene, 0.1f);
    // Seven books in rows of three leave one card for the last row. Book 903 is third in show
    // order, so hero 31's name belongs on the last card of the first row.
    for (uint32_t id = 901; id <= 907; ++id) Book(id, static_cast<int32_t>(id));
    Hero(31, 903, RankType::SR, Element::FIRE, 4);

    // The template is built outside the scene and copied into it, as a prefab would be, so this
    // also checks that the window's references survive the copy.
    auto bookTemplate = Engine::SceneObject::createDetached("HeroSelectWnd");
    BuildHeroSelectWnd(*bookTemplate);
    Engine::SceneObject& canvas = m_Scene.createObject("Canvas");
    auto& grid = m_Scene.instantiate(*bookTemplate->getComponent<HeroSelectWnd>(), &canvas);
    grid.sceneObject().setActive(true);
    grid.SetData(nullptr, "HeroSelectInfo");
    // The visible cells are read after a frame has run with the data set.
    clock.frames(1);
    const auto rows = grid.Scroller->visibleCells();
    ASSERT_EQ(rows.size(), 3u);
    // The last row shows one card and hides two.
    auto* last = rows[2].cell->getComponent<MultiHeroObj>();
    ASSERT_EQ(last->HeroObjs.size(), 3u);
    EXPECT_TRUE(last->HeroObjs[0]->sceneObject().activeSelf());
    EXPECT_FALSE(last->HeroObjs[1]->sceneObject().activeSelf());
    EXPECT_FALSE(last->HeroObjs[2]->sceneObject().activeSelf());
    EXPECT_EQ(LabelAt(*rows[0].cell->getComponent<MultiHeroObj>()->HeroObjs[2], "HeroName"), "hero31");

    auto heroTemplate = Engine::SceneObject::createDetached("SelectHeroWnd");
    BuildSelectHeroWnd(*heroTemplate);
    auto& picker = m_Scene.instantiate(*heroTemplate->getComponent<SelectHeroWnd>(), &canvas);
    picker.sceneObject().setActive(true);
    // No hero has id 0, so the check after the tap can tell a call from no call.
    uint32_t chosen = 0;
    picker.ClickHeroAction = [&](const SelectHeroWnd::HeroPtr& hero) { chosen = hero->HeroId; };
    picker.SetData("Change_Main_Hero", nullptr);
    clock.frames(1);
    const auto cells = picker.Scroller->visibleCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(LabelAt(*cells[0].cell, "Level"), "string#3057 4");
    Engine::Pointer::tap(*cells[0].cell);
    EXPECT_EQ(chosen, 31u);
    // The tap also closes the picker, and it is gone after this frame. The reference must not be
    // used from here on, so the check searches the canvas instead.
    clock.frames(1);
    EXPECT_EQ(canvas.getComponentInChildren<SelectHeroWnd>(true), nullptr);
}

// A store that refuses its commit (a full disk, a locked file) keeps the choice pending for the
// next commit; the hero-book picker still closes, and a tap on a hero still fades it out and hands
// the hero on through the screen's mask.
TEST_F(HeroPickersTest, TheHeroBookPickerClosesAndHandsOnATapThoughTheStoreRefusesItsCommit) {
    Engine::ScriptedClock clock(m_Scene, 0.1f);
    GData::Install<NoExplores>();
    // The world parent and the explore store are in place before the home screen is created, and
    // the screen gets two frames to start before a picker opens.
    GData::WorldParent = &m_Scene.createObject("World");
    Engine::SceneObject& canvas = m_Scene.createObject("Canvas");
    ASSERT_NE(MainScreen::Create(&canvas), nullptr);
    clock.frames(2);
    Book(901, 1);
    Book(903, 2);
    auto bookTemplate = Engine::SceneObject::createDetached("HeroSelectWnd");
    BuildHeroSelectWnd(*bookTemplate);
    // With this set a commit fails but a written value still stays in memory, so GetString and
    // Saved() can differ.
    m_Prefs->RefuseSaves = true;
    // Neither case touches a filter, so the record to expect is the default one.
    const std::string chosen = R"({"IsHaveHero":false,"ElementSelect":[],"SortTarget":0})";

    struct Case {
        const char* name;
        bool tapHero;
    };
    for (const Case& c : {Case{"close button", false}, Case{"tap on a hero", true}}) {
        SCOPED_TRACE(c.name);
        m_Logs.clear();
        // Removes the record left pending by the case before, so the second case cannot pass on
        // the first one's text.
        m_Prefs->DeleteKey("HeroSelectInfo");
        // Held by Ref because the close button destroys the picker: a Ref then tests false, where
        // a plain reference would dangle.
        Engine::Ref<HeroSelectWnd> grid = &m_Scene.instantiate(*bookTemplate->getComponent<HeroSelectWnd>(), &canvas);
        grid->sceneObject().setActive(true);
        const HeroBookSetting* handed = nullptr;
        // The owner lowers the screen's mask once it shows the hero.
        grid->SetData(
            [&handed](const HeroBookSetting* book) {
                handed = book;
                MainScreen::OutChangeMask();
            },
            "HeroSelectInfo");
        clock.frames(1);
        if (c.tapHero) {
            const auto rows = grid->Scroller->visibleCells();
            ASSERT_FALSE(rows.empty());
            // The second card of the first row is book 903, whose show number is 2.
            Engine::Pointer::tap(rows[0].cell->getComponent<MultiHeroObj>()->HeroObjs[1]->sceneObject());
        } else {
            Engine::Pointer::tap(ObjectAt(*grid, "CloseBtn"));
        }
        // Two seconds are twenty steps of the 0.1 clock, time for the fade and the hand-over to
        // finish before the checks.
        clock.advance(2.0f);
        if (c.tapHero) {
            ASSERT_NE(handed, nullptr) << "the tap reaches the owner";
            EXPECT_EQ(handed->Id, 903u);
            ASSERT_TRUE(grid);
            // After a tap the picker is hidden but still exists, unlike after the close button.
            // The test destroys it and runs a frame, so that the next case starts with a clean
            // canvas.
            EXPECT_FALSE(grid->sceneObject().activeSelf());
            Engine::destroy(&grid->sceneObject());
            clock.frames(1);
        } else {
            EXPECT_FALSE(grid) << "the picker closes";
        }
        // The choice can be read at once but is missing from the saved copy, and a single log line
        // shows that the commit was tried and reported once per case.
        EXPECT_EQ(m_Prefs->GetString("HeroSelectInfo"), chosen);
        EXPECT_EQ(m_Prefs->Saved().GetString("HeroSelectInfo", ""), "");
        EXPECT_EQ(std::count_if(m_Logs.begin(), m_Logs.end(),
                                [](const std::string& line) { return line.starts_with("Preferences not saved"); }),
                  1);
    }
    // Once the store accepts again, a plain commit with no new write is enough to save the pending
    // choice.
    m_Prefs->RefuseSaves = false;
    EXPECT_TRUE(PlayerPrefsManager::Commit());
    EXPECT_EQ(m_Prefs->Saved().GetString("HeroSelectInfo", ""), chosen);
    MainScreen::Reset();
}

// The hero picker's template (the home screen's) holds its option popup and the atlases its cells
// draw from.
TEST_F(HeroPickersTest, ThePickersSortButtonOpensItsOptionPopupAndItsCellsShowTheirPictures) {
    Engine::ScriptedClock clock(m_Scene, 0.1f);
    Book(903, 1);
    Hero(31, 903, RankType::SR, Element::FIRE, 4);
    auto heroTemplate = Engine::SceneObject::createDetached("SelectHeroWnd");
    BuildSelectHeroWnd(*heroTemplate);
    Engine::SceneObject& canvas = m_Scene.createObject("Canvas");
    auto& picker = m_Scene.instantiate(*heroTemplate->getComponent<SelectHeroWnd>(), &canvas);
    picker.sceneObject().setActive(true);
    picker.SetData("Change_Main_Hero", nullptr);
    clock.frames(1);

    const auto cells = picker.Scroller->visibleCells();
    ASSERT_EQ(cells.size(), 1u);
    struct Picture {
        const char *path, *sprite;
    };
    // The portrait is named by the hero's group, 903, and not by its own id, 31. The rank picture
    // and the background both follow the rank.
    for (const Picture& p : {Picture{"HeroPic", "903"}, Picture{"Rank", "SR"}, Picture{"Bg", "SR"},
                             Picture{"ElementObj/ElementBall", "Fire"}}) {
        SCOPED_TRACE(p.path);
        // Checked beside the sprite name because a hidden image could carry the right name and
        // still not be seen.
        EXPECT_TRUE(ObjectAt(*cells[0].cell, p.path).activeInHierarchy());
        EXPECT_EQ(At<Engine::Image>(*cells[0].cell, p.path).spriteName(), p.sprite);
    }

    Engine::Pointer::tap(ObjectAt(picker, "SortBtn"));
    ASSERT_TRUE(picker.m_FilterWnd);
    FilterWnd& popup = *picker.m_FilterWnd;
    EXPECT_TRUE(popup.sceneObject().activeInHierarchy());
    EXPECT_EQ(popup.sceneObject().parent(), &picker.sceneObject());
    EXPECT_EQ(popup.TitleText->text(), "string#4853");
    // One unit for each sort from 0 to 4, in that order, so a unit's index is the SortIndex it
    // sets. A new picker uses 0, which is why the first unit is marked.
    ASSERT_EQ(popup.FilterUnits.size(), 5u);
    EXPECT_EQ(popup.FilterUnits[2]->_Text->text(), "string#3133");
    EXPECT_TRUE(popup.FilterUnits[0]->IsOpen) << "the option in use";
    Engine::Pointer::tap(popup.FilterUnits[2]->sceneObject());
    clock.frames(1);
    // The popup is destroyed once an option is chosen, so the popup reference above must not be
    // used after this frame.
    EXPECT_FALSE(picker.m_FilterWnd);
    EXPECT_EQ(picker.SortIndex, 2);
    EXPECT_EQ(LabelAt(picker, "SortBtn/SortText"), "string#3133");
}

}  // namespace
}  // namespace Velmo::Testing
