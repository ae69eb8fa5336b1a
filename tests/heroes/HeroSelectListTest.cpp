// The hero list's order: the ten keys with their hero-id tie-break, the identifier order, the
// direction flipping whole groups, the filters and the tutorial's order; and the stored choice,
// read defensively.
#include "heroes/HeroSelectList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "core/Loggers/Logger.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Pointer.h"
#include "heroes/HeroWnd.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Escape/EscapeEntry.h"
#include "equipment/ItemManager.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "gamecore/GameSettingContext.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::StyleType;
using GameCore::HeroSystem::Element;
using GameCore::HeroSystem::Filter;
using GameCore::HeroSystem::HeroBookSetting;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::RankType;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using SortType = HeroSelectInfo::SortType;

// The same text serves twice: parsed as the account's unique id, and as the prefix of the
// preference key under which the choice is stored.
constexpr const char* Account = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Each test starts with three listed heroes whose values tie in chosen places, plus one owned hero
// that must never appear. Order is tested as a plain function on this data; the last two tests
// build the list and the hero screen on top of it. The managers, platform services, log targets
// and UI host are shared by the whole process, so the destructor undoes what the constructor
// installed.
class HeroSelectListTest : public testing::Test {
protected:
    HeroSelectListTest() {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Install<ItemManager>();
        GData::Reset();
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        // The account has to be loaded before a choice is read or saved, because its id is part of
        // the key that Stored looks up.
        account->UniqueId = Guid::Parse(Account);
        GData::Character().LoadAccountData(account);
        // The target captures this, so the destructor must detach it before m_Logs goes away.
        m_Token = Loggers::Logger::Instance().AttachTarget(
            [this](const Loggers::LogRecord& r) { m_Logs.push_back(r.Content); });
        // The cards' atlases answer the loaded tables' names.
        m_Host.TextTable = &GData::Settings();
        // The host is a member and only its address is installed, so the destructor has to take it
        // out again.
        UIHost::Install(&m_Host);

        // The filter numbers are not these row ids: in the filter test 1 finds style row 1, but 5
        // finds row 3.
        Style(1, StyleType::ATTACK);
        Style(2, StyleType::GUARD);
        Style(3, StyleType::SUPPORT);
        // Store order 13, 11, 12, 14 (14 lacks its book row and is never listed).
        Add("80000000-0000-0000-0000-000000000000", 13, Element::FIRE, Filter::FIRE, RankType::SR, 7, 0, 1, 0, 10, 100,
            3);
        // Hero 11 ties with 13 on element, rank, cost and speed, and with 12 on level, experience
        // and both favorability values. Either way the hero id has to decide, and the store order
        // 13, 11, 12 would give a different result for the first pair.
        Add("00000001-0000-0000-0000-0000000000ff", 11, Element::FIRE, Filter::FIRE, RankType::SR, 5, 10, 2, 5, 10, 100,
            2);
        // The unique id differs from hero 11's only in its last byte, 01 against ff, which tests
        // the end of the identifier comparison.
        Add("00000001-0000-0000-0000-000000000001", 12, Element::WATER, Filter::WATER, RankType::R, 5, 10, 2, 5, 5, 90,
            2);
        auto stray = std::make_shared<HeroSetting>();
        stray->Id = 14;
        // No book row has the id 999. The hero is still handed to the manager, so its absence from
        // the lists comes from the missing row and not from missing ownership.
        stray->SubGroupID = 999;
        AddRow(GData::Settings().Hero, stray);
        GData::Get<HeroManager>().UpdateHero(std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 14));
    }
    ~HeroSelectListTest() override {
        UIHost::Install(nullptr);
        Loggers::Logger::Instance().DetachTarget(m_Token);
        PlatformServices::Install({});
        GData::Reset();
    }

    static void Style(uint32_t id, StyleType style) { AddStyleRows({{id, style}}); }
    static void Add(const char* guid, uint32_t id, Element element, Filter filter, RankType rank, int32_t level,
                    int64_t exp, int32_t fav, int32_t favExp, int32_t cost, int32_t speed, uint32_t styleB) {
        // One hero needs three linked records: its setting row, a book row with the id 100 + id
        // that SubGroupID points to, and the owned hero itself. Leaving out the book row would
        // drop it from the list, as with hero 14.
        auto row = std::make_shared<HeroSetting>();
        row->Id = id;
        row->SubGroupID = 100 + id;
        row->Element = element;
        row->Rank = rank;
        row->Cost = cost;
        row->Speed = speed;
        row->StyleA = 1;
        row->StyleB = styleB;
        AddRow(GData::Settings().Hero, row);
        auto book = std::make_shared<HeroBookSetting>();
        book->Id = 100 + id;
        book->Filter = filter;
        AddRow(GData::Settings().HeroBook, book);
        auto hero = std::make_shared<HeroData>(Guid::Parse(guid), Guid(), id);
        hero->Level = level;
        hero->Exp = exp;
        hero->FavorabilityLevel = fav;
        hero->FavorabilityExp = favExp;
        GData::Get<HeroManager>().UpdateHero(hero);
    }

    // "11" for a listed hero, "11*" for a darkened one.
    static std::vector<std::string> Ids(const std::vector<HeroInfo>& list) {
        std::vector<std::string> out;
        for (const auto& e : list) out.push_back(std::to_string(e.Hero->HeroId) + (e.IsNotSelect ? "*" : ""));
        return out;
    }
    // This is an empty string as long as nothing has been saved for the account.
    std::string Stored() const { return m_Prefs->GetString(std::string(Account) + "HERO_SELECT_LIST"); }

    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    TestUIHost m_Host;
    Engine::Scene m_Scene;
    std::vector<std::string> m_Logs;
    Loggers::Logger::TargetToken m_Token = 0;
};

TEST_F(HeroSelectListTest, EveryKeyBreaksTiesByHeroIdAndTheReverseFlipsTheWholeOrder) {
    struct Case {
        SortType key;
        std::vector<std::string> ascending;
        uint32_t label;
    };
    const Case cases[] = {
        // First group signed (0x80000000 is the smallest), then the last bytes unsigned (01 < ff).
        {SortType::GetTime, {"13", "12", "11"}, 5241},      {SortType::Element, {"12", "11", "13"}, 5242},
        {SortType::Level, {"11", "12", "13"}, 5243},        {SortType::Rank, {"12", "11", "13"}, 5244},
        {SortType::Favorability, {"13", "11", "12"}, 5245}, {SortType::Cost, {"12", "11", "13"}, 5246},
        {SortType::Speed, {"12", "11", "13"}, 5250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        HeroSelectInfo info;
        info.SortTarget = c.key;
        std::optional<uint32_t> label;
        EXPECT_EQ(Ids(HeroSelectList::Order(info, false, &label)), c.ascending);
        EXPECT_EQ(label, c.label);
        info.IsReverse = true;
        // Reversing turns the tie-break round as well. By rank, 12, 11, 13 becomes 13, 11, 12, so
        // the tied pair 11 and 13 changes places too.
        const std::vector<std::string> descending(c.ascending.rbegin(), c.ascending.rend());
        EXPECT_EQ(Ids(HeroSelectList::Order(info, false)), descending);
    }
}

// Without growth curves or equipment every battle value is equal, so the hero id decides.
TEST_F(HeroSelectListTest, BattleValueKeysFallBackToTheHeroId) {
    for (SortType key : {SortType::Attack, SortType::Defense, SortType::HP}) {
        SCOPED_TRACE(static_cast<int>(key));
        HeroSelectInfo info;
        info.SortTarget = key;
        std::optional<uint32_t> label;
        EXPECT_EQ(Ids(HeroSelectList::Order(info, false, &label)), (std::vector<std::string>{"11", "12", "13"}));
        // The label id is 5241 plus the key's number, so a key inserted in the middle of the enum
        // would shift the texts.
        EXPECT_EQ(label, 5241u + static_cast<uint32_t>(key));
        info.IsReverse = true;
        EXPECT_EQ(Ids(HeroSelectList::Order(info, false)), (std::vector<std::string>{"13", "12", "11"}));
    }
}

TEST_F(HeroSelectListTest, FiltersDarkenTheRestWhichKeepsTheOrderAfterTheListed) {
    struct Case {
        std::vector<int32_t> elements, ranks, styles;
        bool reverse;
        std::vector<std::string> order;
    };
    // An empty filter list sets no limit. Within a list one match is enough, and across the lists
    // all must match: elements 2 or 3 together with rank 3 leave 11 and 13. Nothing is dropped, so
    // rank 5, which nobody has, darkens all three in their usual order. Reversing keeps the
    // darkened heroes at the end.
    const Case cases[] = {
        {{}, {}, {}, false, {"12", "11", "13"}},
        {{2}, {}, {}, false, {"12", "11*", "13*"}},
        {{2, 3}, {3}, {}, false, {"11", "13", "12*"}},
        {{2, 3}, {3}, {}, true, {"13", "11", "12*"}},
        {{}, {5}, {}, false, {"12*", "11*", "13*"}},
        {{}, {}, {5}, false, {"13", "12*", "11*"}},  // style B of hero 13 only
        {{}, {}, {1}, false, {"12", "11", "13"}},    // style A of everyone
    };
    for (const Case& c : cases) {
        HeroSelectInfo info;
        info.ElementSelect = c.elements;
        info.RankSelect = c.ranks;
        info.StyleSelect = c.styles;
        info.IsReverse = c.reverse;
        EXPECT_EQ(Ids(HeroSelectList::Order(info, false)), c.order);
    }
}

TEST_F(HeroSelectListTest, TheTutorialOrdersByCostThenHeroIdWhateverIsChosen) {
    HeroSelectInfo info;
    info.SortTarget = SortType::GetTime;
    info.IsReverse = true;
    std::optional<uint32_t> label;
    // Hero 12 costs 5 and the other two cost 10, so the hero id settles 11 before 13. The chosen
    // key and direction are ignored, and the label is left unset.
    EXPECT_EQ(Ids(HeroSelectList::Order(info, true, &label)), (std::vector<std::string>{"12", "11", "13"}));
    EXPECT_FALSE(label.has_value());

    info.SortTarget = static_cast<SortType>(42);  // no such key: store order
    EXPECT_EQ(Ids(HeroSelectList::Order(info, false, &label)), (std::vector<std::string>{"12", "11", "13"}));
    info.IsReverse = false;
    // The reversed store order above happens to equal the tutorial's order. Only this unreversed
    // call, 13, 11, 12, shows that an unknown key really leaves the store order alone.
    EXPECT_EQ(Ids(HeroSelectList::Order(info, false)), (std::vector<std::string>{"13", "11", "12"}));
}

TEST_F(HeroSelectListTest, TheChoiceIsStoredAsCompactJsonAndBadTextReadsAsTheDefault) {
    Engine::SceneObject& root = m_Scene.createObject("List");
    BuildHeroSelectList(root);
    auto& list = *root.getComponent<HeroSelectList>();
    // With nothing stored, SetData uses the default, which sorts by element, and writes nothing
    // back. The first text appears only with the explicit save below.
    list.SetData();
    EXPECT_EQ(Ids(list.AllHeros), (std::vector<std::string>{"12", "11", "13"}));
    EXPECT_EQ(Stored(), "");
    list.SavePlayerPrefs();
    EXPECT_EQ(Stored(), R"({"ElementSelect":[],"RankSelect":[],"StyleSelect":[],"SortTarget":1,"IsReverse":false})");

    // No explicit save follows these four calls, so the expected text shows that the clicks store
    // the choice themselves.
    list.ClickElement(3);
    list.ClickStyle(4);
    list.ClickSortTab(2);
    list.ClickReverseBtn();
    EXPECT_EQ(Stored(), R"({"ElementSelect":[3],"RankSelect":[],"StyleSelect":[4],"SortTarget":2,"IsReverse":true})");
    // Only hero 11 has both element 3 and style 4. Hero 13 fails the style and 12 the element, and
    // these two follow darkened in reversed level order, 7 before 5.
    EXPECT_EQ(Ids(list.AllHeros), (std::vector<std::string>{"11", "13*", "12*"}));

    // A stored special style goes at once; the rest of the record stays.
    m_Prefs->SetString(std::string(Account) + "HERO_SELECT_LIST",
                       R"({"ElementSelect":[1],"RankSelect":[4],"StyleSelect":[7,3,7],"SortTarget":5,"IsReverse":false})");
    list.SetData();
    // The first 7 is removed, the later one stays, and SetData writes the shortened list back
    // without a click.
    EXPECT_EQ(Stored(), R"({"ElementSelect":[1],"RankSelect":[4],"StyleSelect":[3,7],"SortTarget":5,"IsReverse":false})");

    // The four texts fail at different depths: no JSON at all, an array instead of an object, a
    // string where a number belongs, and an object where a list belongs.
    for (const char* bad : {"not json", "[1,2]", R"({"SortTarget":"x"})", R"({"ElementSelect":{"a":1}})"}) {
        SCOPED_TRACE(bad);
        m_Prefs->SetString(std::string(Account) + "HERO_SELECT_LIST", bad);
        m_Logs.clear();
        list.SetData();
        // The list still held the record with sort key 5 before the first bad text, so this also
        // proves that old values are reset and not kept. Clearing the log each round makes the
        // count mean one message per bad read.
        EXPECT_EQ(list.SelectInfo, HeroSelectInfo{});
        EXPECT_EQ(m_Logs.size(), 1u);
    }
}

TEST_F(HeroSelectListTest, TheHeroScreenWithoutAHeroShowsTheListAndATapOpensTheHero) {
    Engine::ScriptedClock clock(m_Scene, 0.1f);
    Engine::SceneObject& canvas = m_Scene.createObject("Canvas");
    TestUIHost host_;
    auto& stack = m_Scene.createObject("GameMain").addComponent<EscapeManager>();
    // This local host replaces the fixture's because the screen needs an escape stack, whose size
    // is counted through the rest of the test.
    host_.Stack = &stack;
    host_.TextTable = &GData::Settings();
    UIHost::Install(&host_);
    // The opener's entry stays its own, also when the screen was opened without a back action.
    EscapeEntry opener;
    // This entry stands for whatever opened the screen. It lies at the bottom of the stack, so the
    // sizes below include it.
    opener.Push([] {});
    // The screen router's mask covers the screen at once.
    struct Uninstall {
        // The screen hooks are static, so the loader is saved and put back even when an ASSERT
        // leaves the test early. Being declared after host_, this guard is destroyed first and
        // takes the host out while it still exists.
        HeroWnd::PictureLoad loader = HeroWnd::PictureLoader;
        ~Uninstall() {
            UIHost::Install(nullptr);
            HeroWnd::Screen = HeroWnd::ShellScreen();
            HeroWnd::PictureLoader = loader;
        }
    } uninstall;
    // Running the action at once stands in for the router's mask, which would otherwise decide
    // when the screen may change.
    HeroWnd::Screen.IntoChangeMask = [](HeroWnd::Action action) { action(); };
    HeroWnd::PictureLoader = nullptr;
    // No hero is set in the info, which is what makes the screen start on the list.
    HeroWndInfo info;
    Engine::Component& host = canvas.addComponent<Engine::Canvas>();
    Engine::RoutineHandle open = host.startRoutine(HeroWnd::Create(canvas, info));
    ASSERT_TRUE(clock.runUntil([&] { return !open.isRunning(); }, 10));
    auto* wnd = canvas.getComponentInChildren<HeroWnd>();
    ASSERT_NE(wnd, nullptr);
    clock.frames(1);

    EXPECT_TRUE(ObjectAt(*wnd, "Panel/SelectAdventurerPart").activeSelf());
    EXPECT_FALSE(ObjectAt(*wnd, "Panel/AdventurerDataPart").activeSelf());
    auto& scroller = At<Engine::RecyclingList>(*wnd, "Panel/SelectAdventurerPart/HeroSelectList/Scroller");
    const auto cells = scroller.visibleCells();
    // Hero 14 is owned but gets no cell. The default element order puts 12 first, 11 second and 13
    // third.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(LabelAt(*cells[0].cell, "HeroLevel"), "Lv5");
    EXPECT_EQ(LabelAt(*wnd, "Panel/SelectAdventurerPart/HeroSelectList/SortText"), "string#5242");
    EXPECT_EQ(cells[0].cell->getComponent<HeroSelectListObj>()->Hero->HeroId, 12u);
    // The card's pictures come from the asset's atlases, named by the hero's book row, rank,
    // element and styles; opened without a way back, the corner button is the home button.
    struct Picture {
        const char *path, *sprite;
    };
    // The picture name 112 is hero 12's book id, 100 + 12. The remaining names follow from rank R,
    // the element and style rows 1 and 2.
    for (const Picture& p : {Picture{"HeroPic", "112"}, Picture{"Background", "R"}, Picture{"HeroRank", "R"},
                             Picture{"HeroElement", "Water"}, Picture{"StyleA", "Attack"}, Picture{"StyleB", "Guard"}}) {
        SCOPED_TRACE(p.path);
        EXPECT_TRUE(ObjectAt(*cells[0].cell, p.path).activeInHierarchy());
        EXPECT_EQ(At<Engine::Image>(*cells[0].cell, p.path).spriteName(), p.sprite);
    }
    EXPECT_EQ(At<Engine::Image>(*wnd, "Panel/SelectAdventurerPart/HeroSelectList/HomeBtn").spriteName(), "HomeBtn");

    // The two entries are the opener's and the window's own.
    EXPECT_EQ(stack.ActionStack.size(), 2u);

    // The rarity toggles take a tap like the element and style ones.
    auto& list = At<HeroSelectList>(*wnd, "Panel/SelectAdventurerPart/HeroSelectList");
    const std::string area = "Panel/SelectAdventurerPart/HeroSelectList/";
    Engine::Pointer::tap(ObjectAt(*wnd, area + "OpenSelectBtn"));
    Engine::Pointer::tap(ObjectAt(*wnd, area + "SortSelectArea/Rank/5"));
    Engine::Pointer::tap(ObjectAt(*wnd, area + "SortSelectArea/Rank/2"));
    // The second tap on rank 2 takes it out again, so only rank 5 remains when OK applies the
    // filter.
    Engine::Pointer::tap(ObjectAt(*wnd, area + "SortSelectArea/Rank/2"));
    // Each toggle shows whether its rank is in the filter.
    EXPECT_EQ(At<Engine::Image>(*wnd, area + "SortSelectArea/Rank/5/BtnBg").spriteName(), "Rank_UR_s");
    EXPECT_EQ(At<Engine::Image>(*wnd, area + "SortSelectArea/Rank/2/BtnBg").spriteName(), "Rank_R_n");
    Engine::Pointer::tap(ObjectAt(*wnd, area + "SortSelectArea/OkBtn"));
    EXPECT_EQ(list.SelectInfo.RankSelect, std::vector<int32_t>{5});
    Engine::Pointer::tap(ObjectAt(*wnd, area + "OpenSelectBtn"));
    Engine::Pointer::tap(ObjectAt(*wnd, area + "SortSelectArea/ClearBtn"));
    Engine::Pointer::tap(ObjectAt(*wnd, area + "SortSelectArea/OkBtn"));
    // Clearing and confirming must empty the filter again, so the tap on a cell below happens with
    // no hero darkened.
    EXPECT_TRUE(list.SelectInfo.RankSelect.empty());

    // The second cell shows hero 11 again, since the filter is empty and the order is back to 12,
    // 11, 13.
    Engine::Pointer::tap(*cells[1].cell);
    EXPECT_EQ(wnd->NowHero->HeroId, 11u);
    EXPECT_FALSE(ObjectAt(*wnd, "Panel/SelectAdventurerPart").activeSelf());
    EXPECT_TRUE(ObjectAt(*wnd, "Panel/AdventurerDataPart").activeSelf());
    // Opening a hero adds a third entry, and that one is what the back key uses to return to the
    // list.
    EXPECT_EQ(stack.ActionStack.size(), 3u);

    // The back key goes back to the list; the window's entries all go when it closes.
    m_Scene.input().releaseBackKey();
    clock.frames(1);
    EXPECT_TRUE(ObjectAt(*wnd, "Panel/SelectAdventurerPart").activeSelf());
    // An alert stands above the hero window as it closes: the alert keeps its entry.
    int alertBacks = 0;
    EscapeEntry alert;
    alert.Push([&] { ++alertBacks; });
    // The alert's entry lies above the window's, so closing must remove the window's own entries
    // and not simply the topmost. The opener's and the alert's are left, which makes two.
    wnd->CloseWnd();
    clock.frames(1);
    EXPECT_EQ(stack.ActionStack.size(), 2u);
    m_Scene.input().releaseBackKey();
    clock.frames(1);
    // The back key now reaches the alert, which shows that the entry that survived is the right
    // one and still works.
    EXPECT_EQ(alertBacks, 1);
    alert.Remove();
    EXPECT_EQ(stack.ActionStack.size(), 1u);
    opener.Remove();
    EXPECT_TRUE(stack.ActionStack.empty());
}

}  // namespace
}  // namespace Velmo::Testing
