// The hero picker and its detail panel: the list order and its marks in team and support mode, the
// take-off cell, the loading mask that every opening lifts (also for a hero without a hero-book
// row), the level and experience texts, the skill strip with its separators, width and arrows, the
// skill cell's press rule, and the seams of the team page and the support page that open it.
#include "team/EditTeamSelectWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Input/HitTest.h"
#include "engine/UI/Pointer.h"
#include "equipment/ItemManager.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/EditTeamSystem/Protocols/EditTeamProtocols.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/HeroSystem/FavorabilityBuffSetting.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/SupportSystem/Protocols/SupportProtocols.h"
#include "heroes/SkillInfoWnd.h"
#include "team/EditSupportWnd.h"
#include "team/EditTeam.h"
#include "team/TeamWindows.h"
#include "tests/app/GameDataRows.h"
#include "tests/team/TeamFixture.h"
#include "ui/Guide/GuideWnd.h"

namespace Velmo::Testing {
namespace {

using Engine::Sprite;
using GameCore::BattleSystem::SkillSetting;
using GameCore::BattleSystem::SkillTypeEnum;
using GameCore::EditTeamSystem::Protocols::C2M_ReleaseEditTeam;
using GameCore::EditTeamSystem::Protocols::C2M_UpdateTeamHero;
using GameCore::EditTeamSystem::Protocols::Structure::EditData;
using GameCore::EditTeamSystem::Protocols::Structure::EditTeamData;
using GameCore::HeroSystem::Element;
using GameCore::HeroSystem::FavorabilityBuffEffect;
using GameCore::HeroSystem::FavorabilityBuffSetting;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::RankType;
using GameCore::SupportSystem::Protocols::C2M_UpdateSupportHero;
using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;
using HeroPtr = EditTeamSelectWnd::HeroPtr;
using SpriteOperation = AssetLoader::LoadAssetOperation<Sprite>;

// The strip keeps a floor of 496 for up to five skills, and each skill beyond that adds 102: six
// give 496 + 102 = 598 and eight give 496 + 3 * 102 = 802. Counts 0 and 5 pin both ends of the
// flat part.
TEST(EditTeamSelectTexts, TheLevelAgainstItsCapAndTheStripWidthForItsSkills) {
    EXPECT_EQ(EditTeamSelectWnd::LevelText(7, 30), "<size=25>Lv 7</size><color=#9d9d9d>/30</color>");
    const std::pair<size_t, float> widths[] = {{0, 496.0f}, {5, 496.0f}, {6, 598.0f}, {8, 802.0f}};
    for (auto [count, width] : widths) EXPECT_EQ(EditTeamSelectWnd::StripWidth(count), width) << count;
}

// A figure frame that is there at once, or missing.
class ReadySprite final : public SpriteOperation {
public:
    // A null sprite stands for a missing frame: the operation still reports itself finished, so
    // whoever waits on it goes on at once and has to handle the null asset itself.
    explicit ReadySprite(std::shared_ptr<Sprite> sprite) : m_Sprite(std::move(sprite)) {}
    bool keepWaiting() const override { return false; }
    std::shared_ptr<Sprite> GetAsset() const override { return m_Sprite; }
    // For a missing frame this is a list with one null entry, not an empty list.
    std::vector<std::shared_ptr<Sprite>> GetAllAssets() const override { return {m_Sprite}; }

private:
    std::shared_ptr<Sprite> m_Sprite;
};

// The literal leaves two digits of the last group open, so n has to stay within 0 to 89; Id(1)
// ends in 11. The TryParse result is dereferenced unchecked, which relies on that range.
Guid Id(int n) { return *Guid::TryParse("00000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }

// Hero rows: 4001 fire N cost 5, 4002 fire R cost 7, 4003 water SSR cost 12, 4004 fire N cost 10
// whose hero-book row is missing. Books 400 and 401.
class EditTeamSelectWndTest : public TeamFixture {
protected:
    // Installs the tables and managers that the window reads, then swaps the static sprite
    // loaders. The skill data is static too, so it is cleared both here and in the destructor to
    // keep one test's skills out of the next.
    EditTeamSelectWndTest() {
        SkillSetting::StaticDataClear();
        GData::Install<ItemManager>();
        auto& settings = GData::Settings();
        struct HeroRow {
            uint32_t id;
            Element element;
            RankType rank;
            int32_t cost;
            int64_t hp;
            uint32_t book;
        };
        // The values are picked so that each sort key gives its own order: by HP the ids run 4004,
        // 4001, 4003, 4002, and by rank 4001 and 4004 tie. Book 999 of hero 4004 is left out of
        // the loop below, which adds only 400 and 401.
        for (const HeroRow& r : {HeroRow{4001, Element::FIRE, RankType::N, 5, 1000, 400},
                                 HeroRow{4002, Element::FIRE, RankType::R, 7, 3000, 400},
                                 HeroRow{4003, Element::WATER, RankType::SSR, 12, 2000, 401},
                                 HeroRow{4004, Element::FIRE, RankType::N, 10, 500, 999}}) {
            auto row = std::make_shared<HeroSetting>();
            row->Id = r.id;
            row->Name = "Hero" + std::to_string(r.id);
            row->Element = r.element;
            row->Rank = r.rank;
            row->Cost = r.cost;
            row->InitialHP = r.hp;
            row->InitialAtk = static_cast<int32_t>(r.hp / 10);
            row->Speed = 100;
            row->SubGroupID = r.book;
            row->BaseGroupID = r.book;
            row->StyleA = 1;
            row->StyleB = 2;
            // Skill group ids joined by '#'. This constructor adds no skill rows for them;
            // EditTeamSelectSkillTest does that for the tests that look at the strip.
            row->SkillAInfo = std::string("10#11#12#20#30#31");
            row->SkillBInfo = std::string("40");
            AddRow(settings.Hero, row);
        }
        for (uint32_t id : {400u, 401u}) {
            auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
            book->Id = id;
            AddRow(settings.HeroBook, book);
        }
        for (uint32_t id : {1u, 2u}) {
            auto style = std::make_shared<GameCore::BattleSystem::BattleStyleSetting>();
            style->Id = id;
            style->Style = id == 1 ? GameCore::BattleSystem::StyleType::ATTACK : GameCore::BattleSystem::StyleType::GUARD;
            AddRow(settings.BattleStyle, style);
        }
        // Rows run to 21, one past the level 20 at which N heroes stop, so a full bar at level 20
        // comes from the cap and not from a missing next row. The cost limit is 20 in every row,
        // so it does not depend on the level that is looked up.
        for (uint32_t level = 1; level <= 21; ++level) {
            auto row = std::make_shared<GameCore::ExpSetting>();
            row->Level = level;
            row->HeroExp = 100 * static_cast<int64_t>(level);
            row->PartyCostLimit = 20;
            AddRow(settings.Exp, row);
        }
        // Records each requested path before answering, so that tests can check both which frames
        // were asked for and that none was asked for twice. The lambda captures this, so it must
        // not stay installed after the fixture is gone.
        EditTeamSelectWnd::Loader = [this](const std::string& path) -> std::shared_ptr<SpriteOperation> {
            m_FramePaths.push_back(path);
            // Frame 4 of either action is missing.
            const bool missing = path.ends_with("-4.png");
            // The sprite is named after the file alone: the part of the path behind the last
            // slash.
            return std::make_shared<ReadySprite>(missing ? nullptr
                                                         : std::make_shared<Sprite>(path.substr(path.rfind('/') + 1)));
        };
        // Small figures get a finished operation with no sprite, so they neither wait nor add to
        // m_FramePaths.
        HeroSD::Loader = [](const std::string&) { return std::make_shared<ReadySprite>(nullptr); };
    }
    // The zero-length step comes first, while the fixture's loaders are still installed, so
    // whatever it runs does not reach the real asset loader.
    ~EditTeamSelectWndTest() override {
        m_Scene.step(0.0f);
        SkillSetting::StaticDataClear();
        // The loaders are static and outlive the fixture. Without this reset a later load would
        // call a lambda whose captured fixture has been destroyed.
        EditTeamSelectWnd::Loader = [](const std::string& p) { return AssetLoader::LoadAsync<Sprite>(p); };
        HeroSD::Loader = [](const std::string& p) { return AssetLoader::LoadAllAsync<Sprite>(p); };
        // TeamWindows::Register is called by the two seam tests at the end; clearing both static
        // hooks keeps the openers from leaking into tests that never registered them.
        Team::OpenHeroPicker = nullptr;
        EditSupportWnd::OpenHeroPicker = nullptr;
    }

    // Owned heroes: (id number, table row, level).
    static void Own(const std::vector<std::tuple<int, uint32_t, int32_t>>& heroes) {
        // Each call installs a new HeroManager before loading, so a second call replaces the owned
        // heroes instead of adding to them. Hero pointers taken before such a call belong to the
        // previous set, so fetch them again with HeroOf.
        std::vector<std::shared_ptr<HeroData>> list;
        for (auto [n, row, level] : heroes) {
            auto hero = std::make_shared<HeroData>(Id(n), Guid(), row);
            hero->Level = level;
            list.push_back(hero);
        }
        GData::Install<HeroManager>();
        GData::Get<HeroManager>().LoadHero(list);
    }
    // Returns the manager's own shared record, which lets tests compare the window's hero by
    // pointer and change levels, flags or experience in place.
    static HeroPtr HeroOf(int n) { return GData::Get<HeroManager>().GetHero(Id(n)); }
    // Slots are pairs of position and hero id, and an empty Guid marks a free slot. The team
    // number 3 is what the take-off test expects to find again in the release message.
    static std::shared_ptr<EditTeamData> TeamOf(std::vector<std::pair<int32_t, Guid>> slots) {
        auto team = std::make_shared<EditTeamData>();
        team->Team = 3;
        for (auto [pos, hero] : slots) team->EditDatas.push_back(std::make_shared<EditData>(pos, hero));
        return team;
    }
    // Adds a level 1 row with texts derived from its id. The comment text holds a placeholder and
    // a markup tag on purpose, so that a test can see whether the panel alters it.
    static void Skill(uint32_t id, uint32_t group, SkillTypeEnum type) {
        auto row = std::make_shared<SkillSetting>();
        row->Id = id;
        row->GroupId = group;
        row->Level = 1;
        row->SkillType = type;
        row->Name = "skill" + std::to_string(id);
        row->Comment = "{0} <b>about</b> " + std::to_string(id);
        // Only group 11 has a cooldown, so skill 1101 is the one skill whose cooldown text is not
        // empty.
        row->CooldownRound = group == 11 ? 2 : 0;
        // The row's load hook has to run by hand, because the row is built here and does not come
        // through a table load; it runs once the fields are set.
        row->OnLoadFinished();
        AddRow(GData::Settings().Skill, row);
    }

    // Creates the window under the main canvas but does not start it: the caller still has to call
    // InitialSelfTeam or InitialSupportTeam, as OpenTeam and OpenSupport do.
    EditTeamSelectWnd& Picker() {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(EditTeamSelectWnd::Path);
        return m_Scene.instantiate(*prefab->component<EditTeamSelectWnd>(), GData::MainCanvas.get());
    }
    // Opened the way the seams do: hidden, inside a loading mask the test raised.
    EditTeamSelectWnd& OpenTeam(std::shared_ptr<EditTeamData> team, Guid slotHero) {
        // The mask goes up before the window exists, as it does when a page opens the picker.
        // Checking that it is up gives meaning to every later check that it is down: only then has
        // the opening lifted it.
        MainScreen::IntoChangeMask(nullptr, ChangeMask::MaskType::LOADING, true);
        m_Clock.frames(3);
        EXPECT_TRUE(MaskUp());
        EditTeamSelectWnd& wnd = Picker();
        // The callback only records. An empty slotHero means that a free slot is being filled, and
        // a chosen hero lands in m_Picked.
        wnd.InitialSelfTeam(std::move(team), slotHero, [this](HeroPtr hero) { m_Picked.push_back(hero); });
        // The opening spreads over several frames, since the figure step comes before the team is
        // applied; the list and the cursor are read only after these frames.
        m_Clock.frames(10);
        return wnd;
    }
    // Element::NONE lists heroes of every element, any other value only its own. The current hero
    // defaults to an empty id, meaning that nobody is lent in the slot yet.
    EditTeamSelectWnd& OpenSupport(Element element, Guid current = Guid()) {
        MainScreen::IntoChangeMask(nullptr, ChangeMask::MaskType::LOADING, true);
        m_Clock.frames(3);
        EditTeamSelectWnd& wnd = Picker();
        wnd.InitialSupportTeam(
            current, [this](HeroPtr hero) { m_Picked.push_back(hero); }, element);
        m_Clock.frames(10);
        return wnd;
    }
    // Reads the window's data list and not its cells, so entries scrolled out of view count too.
    // The take-off entry of team mode shows up as id 0.
    static std::vector<uint32_t> Listed(const EditTeamSelectWnd& wnd) {
        std::vector<uint32_t> out;
        for (const auto& hero : wnd.m_HeroLists) out.push_back(hero->HeroId);
        return out;
    }
    // Rows hold two cells, so list entry i sits in row i / 2 at index i % 2: entry 2 is row 1,
    // index 0. The row must exist, as its pointer is dereferenced right after the check.
    static EditHeroUnit& Cell(const EditTeamSelectWnd& wnd, int32_t row, int32_t index) {
        MultiHeroUnits* units = wnd.RowAt(row);
        EXPECT_NE(units, nullptr) << "row " << row;
        return *units->GetEditHeroUnitAtIndex(index);
    }
    // The cell that shows this hero.
    static EditHeroUnit* CellOf(const EditTeamSelectWnd& wnd, const Guid& hero) {
        // Matches the unique id, because two owned heroes can share a table id. Rows without a row
        // object and cells without a hero are skipped, and a hero that no cell shows gives null,
        // which the support test uses to pass over unlisted heroes.
        for (int32_t row = 0; row < wnd.cellCount(); ++row)
            if (MultiHeroUnits* units = wnd.RowAt(row))
                for (const auto& cell : units->RowHeroUnits)
                    if (cell && cell->m_HeroData && cell->m_HeroData->UniqueId == hero) return cell.get();
        return nullptr;
    }
    // Looks at the part's own active flag, not at its parents, and counts a missing part as
    // hidden.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& part) { return part && part->activeSelf(); }

    // Paths in the order they were asked for, including those of frames that turn out to be
    // missing.
    std::vector<std::string> m_FramePaths;
    // Choices returned by every picker opened within one test, in order; a test that loops over
    // cases has to clear it itself.
    std::vector<HeroPtr> m_Picked;
};

// Reversing flips the comparison of the key but not the tie-break: with levels 9, 5, 5, 1 the
// reversed order is 4001, 4002, 4003, 4004, and the two level 5 heroes keep ascending ids. Once
// the key is past the options, the id is all that is left to compare, and then reversing does turn
// it round.
TEST_F(EditTeamSelectWndTest, TheListSortsByItsKeyWithHeroIdAscendingForEqualKeysInBothDirections) {
    Own({{1, 4003, 5}, {2, 4002, 5}, {3, 4001, 9}, {4, 4004, 1}});
    std::vector<HeroPtr> heroes;
    for (int n : {1, 2, 3, 4}) heroes.push_back(HeroOf(n));
    // A null entry has to be skipped before any field of it is read; none of the expected orders
    // has a place for it.
    heroes.push_back(nullptr);
    heroes.push_back(std::make_shared<HeroData>());  // a record without a table id is dropped
    struct Case {
        const char* name;
        int32_t sort;
        bool reverse, team;
        std::vector<uint32_t> order;
    };
    const Case cases[] = {
        {"level", 0, false, false, {4004, 4002, 4003, 4001}},
        {"level, reversed: equal levels stay in ascending id order", 0, true, false, {4001, 4002, 4003, 4004}},
        {"rank", 1, false, false, {4001, 4004, 4002, 4003}},
        {"maximum HP, reversed: the highest first", 3, true, false, {4002, 4003, 4001, 4004}},
        {"a key past the options orders by id alone", 5, false, false, {4001, 4002, 4003, 4004}},
        {"... in either direction", 7, true, false, {4004, 4003, 4002, 4001}},
        {"team mode puts the take-off entry first", 0, false, true, {0, 4004, 4002, 4003, 4001}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> order;
        // The sort is static and takes mode and direction as arguments, so no window or stored
        // preference is involved. In team mode it adds the id 0 entry itself: the blank record
        // passed in above does not produce a second one.
        for (const auto& hero : EditTeamSelectWnd::SortHeroList(heroes, c.sort, c.reverse, c.team, false))
            order.push_back(hero->HeroId);
        EXPECT_EQ(order, c.order) << c.name;
    }
}

// By level alone the order would be 4001, 4002, 4101, 4102, so the tutorial flag is what moves the
// last two to the front. The rest keep the normal order behind them.
TEST_F(EditTeamSelectWndTest, WhileTheTutorialRunsItsTwoHeroesComeFirstAfterTheTakeOffEntry) {
    for (auto [id, group] : {std::pair{4101u, EditTeamSelectWnd::GuideFirstSubGroup},
                             std::pair{4102u, EditTeamSelectWnd::GuideSecondSubGroup}}) {
        // A copy of row 4001 with another id and subgroup, so that only the subgroup can set these
        // heroes apart from the ordinary ones.
        auto row = std::make_shared<HeroSetting>(*GData::Settings().Hero->Find(4001));
        row->Id = id;
        row->SubGroupID = group;
        AddRow(GData::Settings().Hero, row);
    }
    Own({{1, 4001, 1}, {2, 4102, 9}, {3, 4101, 8}, {4, 4002, 2}});
    std::vector<HeroPtr> heroes;
    for (int n : {1, 2, 3, 4}) heroes.push_back(HeroOf(n));
    std::vector<uint32_t> order;
    for (const auto& hero : EditTeamSelectWnd::SortHeroList(heroes, 0, false, true, true))
        order.push_back(hero->HeroId);
    EXPECT_EQ(order, (std::vector<uint32_t>{0, 4101, 4102, 4001, 4002}));
}

// A running tutorial that counts its steps.
class CountingGuide final : public GuideWnd {
public:
    int Steps = 0;
    // Counts without calling the base class, so no real tutorial step runs and the count shows
    // exactly how often the picker moved the tutorial on.
    void NextGuide() override { ++Steps; }
};

// Here 4101 has level 9 and 4102 level 8, yet 4101 still comes first: the two tutorial heroes are
// ordered by their subgroup, not by the sort key.
TEST_F(EditTeamSelectWndTest, ARunningTutorialHoldsThePickerAdvancesOnItAndTapsTheSecondRowsSecondCell) {
    for (auto [id, group] : {std::pair{4101u, EditTeamSelectWnd::GuideFirstSubGroup},
                             std::pair{4102u, EditTeamSelectWnd::GuideSecondSubGroup}}) {
        auto row = std::make_shared<HeroSetting>(*GData::Settings().Hero->Find(4001));
        row->Id = id;
        row->SubGroupID = group;
        AddRow(GData::Settings().Hero, row);
    }
    Own({{1, 4001, 1}, {2, 4101, 9}, {3, 4102, 8}, {4, 4002, 2}});
    Engine::SceneObject& overlay = m_Scene.createObject("GuideWnd");
    CountingGuide& guide = overlay.addComponent<CountingGuide>();
    // The picker finds the tutorial through this static pointer, so it must be set before the
    // window opens. It points at a component of the test scene and is cleared again below, before
    // that scene goes away.
    GuideWnd::Instance = &guide;
    EditTeamSelectWnd& wnd = OpenTeam(TeamOf({{0, Id(1)}, {3, Guid()}}), Guid());
    EXPECT_EQ(guide.EditTeamSelectWnd.get(), &wnd);
    EXPECT_EQ(guide.Steps, 1) << "the applied team is a step";
    EXPECT_EQ(Listed(wnd), (std::vector<uint32_t>{0, 4101, 4102, 4001, 4002}));
    // The list is 0, 4101, 4102, 4001, 4002 with two cells to a row, so the second cell of the
    // second row is entry 3, hero 4001. That the hero already stands in slot 0 does not stop the
    // pick.
    wnd.GuideClickHero();
    m_Clock.frames(10);
    EXPECT_EQ(wnd.m_Hero, HeroOf(1));
    EXPECT_EQ(guide.Steps, 2);
    wnd.ClickOKBtn();
    m_Clock.frames(2);
    GuideWnd::Instance = nullptr;
    EXPECT_EQ(m_Picked, (std::vector<HeroPtr>{HeroOf(1)}));
    // Once the picker has closed, the tutorial's reference to it reads as empty.
    EXPECT_FALSE(guide.EditTeamSelectWnd);
}

// With no hero-book row there is no figure to load, so no frame is requested. The opening must
// still run on to its end, because lifting the mask, showing the window and applying the team all
// come after the figure step.
TEST_F(EditTeamSelectWndTest, AHeroWithoutAHeroBookRowStillLiftsTheLoadingMaskAndShowsTheWindow) {
    Own({{1, 4004, 1}, {2, 4001, 1}});
    EditTeamSelectWnd& wnd = OpenTeam(TeamOf({{0, Id(1)}, {1, Id(2)}}), Id(1));
    EXPECT_EQ(wnd.m_Hero, HeroOf(1));
    EXPECT_FALSE(MaskUp()) << "the opener's mask";
    EXPECT_EQ(wnd.Group->alpha(), 1.0f);
    EXPECT_EQ(Listed(wnd), (std::vector<uint32_t>{0, 4001, 4004})) << "the team is applied after the figure step";
    EXPECT_TRUE(m_FramePaths.empty());

    // A switch to that hero opens a mask of its own, which goes the same way.
    wnd.ClickHeroCallBack(*CellOf(wnd, Id(2)));
    m_Clock.frames(10);
    // Makes sure that the mask of the first switch is gone; otherwise the check after the second
    // switch could not tell which of the two left it up.
    ASSERT_FALSE(MaskUp());
    wnd.ClickHeroCallBack(*CellOf(wnd, Id(1)));
    m_Clock.frames(10);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(wnd.m_Hero, HeroOf(1));
}

// The mask belongs to an opening that can no longer finish, so closing has to lift it. Otherwise
// it would stay over the whole screen with no window left to remove it.
TEST_F(EditTeamSelectWndTest, APickerClosedWhileItsFigureLoadsLiftsTheLoadingMask) {
    // Frames that never arrive.
    class Pending final : public SpriteOperation {
    public:
        // Never finishes, so a load waiting on it stays suspended until the window goes away.
        bool keepWaiting() const override { return true; }
        std::shared_ptr<Sprite> GetAsset() const override { return nullptr; }
        std::vector<std::shared_ptr<Sprite>> GetAllAssets() const override { return {}; }
    };
    EditTeamSelectWnd::Loader = [](const std::string&) { return std::make_shared<Pending>(); };
    Own({{1, 4001, 1}});
    EditTeamSelectWnd& wnd = OpenTeam(TeamOf({{0, Id(1)}}), Id(1));
    // Ten frames have passed and the mask is still up, which proves that the opening really is
    // stuck in the figure load when the window is closed.
    ASSERT_TRUE(MaskUp());
    wnd.ClickCloseWnd();
    m_Clock.frames(10);
    EXPECT_FALSE(MaskUp());
    // Closing is not a choice: the callback is not called, not even with null.
    EXPECT_TRUE(m_Picked.empty());
}

// With an empty slot there is no old hero, so the cursor falls to the first real entry. The
// take-off cell is still listed and drawn, but has nobody to take off.
TEST_F(EditTeamSelectWndTest, AnEmptySlotPutsTheCursorOnTheFirstHeroBehindTheTakeOffCellWhichDoesNothing) {
    Own({{1, 4001, 3}, {2, 4002, 1}});
    EditTeamSelectWnd& wnd = OpenTeam(TeamOf({{0, Id(1)}, {3, Guid()}}), Guid());
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(wnd.OldHero, nullptr);
    EXPECT_EQ(wnd.m_Hero, HeroOf(2)) << "level 1 sorts first";
    EXPECT_EQ(Listed(wnd), (std::vector<uint32_t>{0, 4002, 4001}));
    EditHeroUnit& takeOff = Cell(wnd, 0, 0);
    EXPECT_TRUE(Shown(takeOff.m_Dismount));
    EXPECT_FALSE(Shown(takeOff.m_HeroInfo));
    EXPECT_TRUE(Shown(Cell(wnd, 0, 1).m_SelectBg)) << "the cursor's cell";
    // Three entries fill one and a half rows: take-off and 4002 in row 0, then 4001 alone in row
    // 1. Its mark comes from slot 0 of the team, although slot 3 is the one being edited.
    EXPECT_TRUE(Shown(Cell(wnd, 1, 0).m_EditArea)) << "the team's hero is in use";
    EXPECT_TRUE(Cell(wnd, 1, 1).sceneObject().activeSelf() == false) << "no entry past the end";

    // A real tap on the cell, not a direct call, so the press handling of the cell is covered as
    // well. Neither a message nor an alert may follow.
    Engine::Pointer::tap(takeOff.sceneObject());
    m_Clock.frames(3);
    EXPECT_TRUE(Sent<C2M_ReleaseEditTeam>().empty());
    EXPECT_EQ(AlertBody(), "");

    // The figure of the first hero: both actions' four frames in turn, the missing ones skipped.
    EXPECT_EQ(m_FramePaths.size(), 8u);
    EXPECT_TRUE(m_FramePaths[0].ends_with("HeroSD/400/wa-1.png")) << m_FramePaths[0];
    EXPECT_TRUE(m_FramePaths[1].ends_with("HeroSD/400/wb-1.png")) << m_FramePaths[1];
    // The cache is keyed by the figure's group, 400 for hero 4002, not by the hero's table id. Two
    // actions of four frames make eight requests; the fourth frame of each is missing, which
    // leaves six sprites and six remembered paths.
    ASSERT_TRUE(wnd.LoadHeroSDs.contains(400));
    EXPECT_EQ(wnd.LoadHeroSDs[400].size(), 6u);
    EXPECT_EQ(wnd.LoadPaths.size(), 6u);

    // Returning to a hero of a loaded figure needs no mask.
    wnd.ClickHeroCallBack(*CellOf(wnd, Id(1)));
    // Hero 4001 shares figure group 400 with 4002, so its frames are already there. The check
    // comes before any frame has run, which shows that no mask was raised at all, not that one
    // went away quickly.
    EXPECT_FALSE(MaskUp());
    m_Clock.frames(3);
    EXPECT_EQ(m_FramePaths.size(), 8u);
}

// Three heroes and the take-off entry fill exactly two rows, so all four cells are active and have
// a rectangle to measure.
TEST_F(EditTeamSelectWndTest, ARowsTwoCellsShareTheListsWidthSideBySideWithTheirPreviewMarksInside) {
    Own({{1, 4001, 3}, {2, 4002, 1}, {3, 4003, 2}});
    EditTeamSelectWnd& wnd = OpenTeam(TeamOf({{0, Id(1)}, {3, Guid()}}), Guid());
    ASSERT_TRUE(wnd.Scroller);
    const auto list = Engine::HitTest::RectOf(wnd.Scroller->sceneObject());
    ASSERT_TRUE(list && list->hasArea());
    // Half a unit of slack on every side absorbs rounding in the layout.
    const auto within = [](const Engine::ScreenRect& inner, const Engine::ScreenRect& outer) {
        return inner.min.x >= outer.min.x - 0.5f && inner.max.x <= outer.max.x + 0.5f &&
               inner.min.y >= outer.min.y - 0.5f && inner.max.y <= outer.max.y + 0.5f;
    };
    for (int32_t row : {0, 1}) {
        const auto left = Engine::HitTest::RectOf(Cell(wnd, row, 0).sceneObject());
        const auto right = Engine::HitTest::RectOf(Cell(wnd, row, 1).sceneObject());
        ASSERT_TRUE(left && right) << "row " << row;
        EXPECT_TRUE(within(*left, *list)) << "row " << row;
        EXPECT_TRUE(within(*right, *list)) << "row " << row;
        EXPECT_LE(left->max.x, right->min.x + 0.5f) << "row " << row << ": the cells overlap";
        // Both cells lie inside the list without overlapping; asking for more than 40 percent of
        // its width as well rules out a layout that passes only because the cells have collapsed.
        EXPECT_GT(left->max.x - left->min.x, (list->max.x - list->min.x) * 0.4f) << "row " << row;
    }
    // The second row's first cell shows a hero, and its preview mark takes a tap inside the cell.
    EditHeroUnit& cell = Cell(wnd, 1, 0);
    Engine::SceneObject* preview = cell.sceneObject().find("HeroInfo/PreviewBtn");
    ASSERT_NE(preview, nullptr);
    const auto mark = Engine::HitTest::RectOf(*preview);
    ASSERT_TRUE(mark && mark->hasArea());
    EXPECT_TRUE(within(*mark, *Engine::HitTest::RectOf(cell.sceneObject())));
    // The hit test returns the topmost object at that point, so this fails if the cell or another
    // part of it covers the button and swallows the tap.
    EXPECT_EQ(Engine::HitTest::At(m_Scene, mark->centre()), preview);
}

// Slot 3 is empty, so hero 1 is the last one left, and a release would leave the team with nobody.
// The check sits in ReleaseTeam and comes before anything is sent.
TEST_F(EditTeamSelectWndTest, TakingOffTheTeamsOnlyHeroAlertsAndSendsNothing) {
    Own({{1, 4001, 1}});
    EditTeamSelectWnd& wnd = OpenTeam(TeamOf({{0, Id(1)}, {3, Guid()}}), Id(1));
    wnd.ReleaseTeam(&Cell(wnd, 0, 0));
    m_Clock.frames(3);
    EXPECT_EQ(AlertBody(), "string#3143");
    EXPECT_TRUE(Sent<C2M_ReleaseEditTeam>().empty());
}

TEST_F(EditTeamSelectWndTest, TakingOffTheSlotsHeroSendsTheReleaseAndAConfirmOfTheSameTableIdThenCallsNothingBack) {
    // Heroes 1 and 3 share the table id 4001.
    Own({{1, 4001, 1}, {2, 4002, 1}, {3, 4001, 2}});
    struct Case {
        const char* name;
        int pickAfter;
        bool calledBack;
    };
    // The take-off test compares table ids, so a second hero of the slot hero's table id is not
    // returned either once a take-off was asked for.
    for (const Case c :
         {Case{"another hero of the same table id", 3, false}, Case{"a hero of another table id", 2, true}}) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by both passes, so the first pass's choices must not count in the
        // second.
        m_Picked.clear();
        EditTeamSelectWnd& wnd = OpenTeam(TeamOf({{0, Id(1)}, {1, Id(2)}}), Id(1));
        wnd.ReleaseTeam(&Cell(wnd, 0, 0));
        m_Clock.frames(3);
        // The second pass may still see the release of the first, so only the last message is
        // looked at.
        auto sent = Sent<C2M_ReleaseEditTeam>();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back()->Team, 3);
        EXPECT_EQ(sent.back()->HeroUID, Id(1));
        // Set by asking for the take-off, since no reply is given here. The confirm below depends
        // on this flag: with it set, hero 3 with table id 4001 equals the slot's 4001 and is not
        // returned, while hero 2 with 4002 is.
        EXPECT_TRUE(wnd.ReleasePosHero);
        // No reply ever lifts the mask that the request raised, so the clock has to pass the
        // time-out before the window can be used again.
        m_Clock.advance(10.5f);
        EXPECT_FALSE(MaskUp()) << "the time-out lifts the mask";
        wnd.ClickHeroCallBack(*CellOf(wnd, Id(c.pickAfter)));
        m_Clock.frames(10);
        wnd.ClickOKBtn();
        m_Clock.frames(2);
        EXPECT_EQ(m_Picked.size(), c.calledBack ? 1u : 0u);
        // The window closes in both cases, also when the callback was left out, so the next pass
        // starts without a leftover picker.
        EXPECT_EQ(GData::MainCanvas->getComponentInChildren<EditTeamSelectWnd>(), nullptr);
    }
}

// RefreshHero and ClickHeroCallBack both change the shown hero, but only the second one offers it:
// the preview turns the button off and its picture grey, and the tap undoes both.
TEST_F(EditTeamSelectWndTest, APreviewLocksTheChangeButtonAndConfirmReturnsTheHeroOnceAndClosingNothing) {
    Own({{1, 4001, 1}, {2, 4002, 1}});
    EditTeamSelectWnd& first = OpenTeam(TeamOf({{0, Id(1)}}), Id(1));
    // A preview shows a hero without offering it; a tap offers it again.
    first.RefreshHero(HeroOf(2));
    m_Clock.frames(5);
    EXPECT_EQ(first.m_Hero, HeroOf(2));
    EXPECT_FALSE(first.ChangeButton->interactable());
    ASSERT_NE(first.ChangePic->material, nullptr);
    EXPECT_EQ(first.ChangePic->material->shader(), "UI/Gray");
    first.ClickHeroCallBack(*CellOf(first, Id(2)));
    // Checked before any frame runs, so the button is unlocked by the click itself.
    EXPECT_TRUE(first.ChangeButton->interactable());
    EXPECT_EQ(first.ChangePic->material, nullptr);
    m_Clock.frames(5);
    first.ClickOKBtn();
    // The window still exists until the next frames, so a fast second press does reach it. It must
    // not return the hero a second time.
    first.ClickOKBtn();
    m_Clock.frames(2);
    ASSERT_EQ(m_Picked.size(), 1u);
    EXPECT_EQ(m_Picked[0], HeroOf(2));

    EditTeamSelectWnd& second = OpenTeam(TeamOf({{0, Id(1)}}), Id(1));
    second.ClickCloseWnd();
    m_Clock.frames(2);
    // The one entry is still the choice from the first picker; closing the second added nothing.
    EXPECT_EQ(m_Picked.size(), 1u);
    EXPECT_EQ(GData::MainCanvas->getComponentInChildren<EditTeamSelectWnd>(), nullptr);
}

// A hero lent in the slot being edited is not marked, only those in the other slots. So editing
// FIRE marks hero 2, who sits in the slot for any element, while editing NONE leaves hero 2 plain
// and marks hero 3 from the water slot.
TEST_F(EditTeamSelectWndTest, SupportModeListsTheSlotsElementAndMarksTheHeroesLentInTheOtherSlots) {
    Own({{1, 4001, 1}, {2, 4002, 2}, {3, 4003, 3}});
    auto support = std::make_shared<GameCore::SupportSystem::Protocols::Structure::SupportData>();
    support->SupportHeroUid_Any = Id(2);
    support->SupportHeroUid_Water = Id(3);
    GData::Get<SupportManager>().LoadSupportData(support);
    struct Case {
        Element element;
        std::vector<uint32_t> listed;
        std::vector<int> marked;
    };
    for (const Case& c : {Case{Element::FIRE, {4001, 4002}, {2}}, Case{Element::NONE, {4001, 4002, 4003}, {3}}}) {
        SCOPED_TRACE(static_cast<int>(c.element));
        EditTeamSelectWnd& wnd = OpenSupport(c.element);
        EXPECT_FALSE(MaskUp());
        EXPECT_EQ(wnd.m_EditType, EditTeamSelectEditType::EDITSUPPORTHERO);
        EXPECT_EQ(Listed(wnd), c.listed) << "no take-off cell";
        for (int n : {1, 2, 3}) {
            EditHeroUnit* cell = CellOf(wnd, Id(n));
            // The FIRE pass does not list the water hero 3, so it has no cell to check.
            if (!cell) continue;
            const bool marked = std::find(c.marked.begin(), c.marked.end(), n) != c.marked.end();
            EXPECT_EQ(Shown(cell->m_EditArea), marked) << n;
            // The party cost limit belongs to teams; support mode marks nobody for it.
            EXPECT_FALSE(Shown(cell->CostError)) << n;
        }
        wnd.ClickCloseWnd();
        m_Clock.frames(2);
    }
}

TEST_F(EditTeamSelectWndTest, InTeamModeAHeroAwayAndAHeroThatWouldPassTheCostLimitAreMarked) {
    // The team: 4003 (cost 12) and the slot's own 4001 (5); the limit is 20.
    Own({{1, 4003, 1}, {2, 4001, 1}, {3, 4004, 1}, {4, 4002, 1}, {5, 4002, 2}});
    // Written straight into the shared record before the window opens, as the marks are worked out
    // from the hero's data when the cells are filled.
    GData::Get<HeroManager>().GetHero(Id(5))->_Flag = 2;
    // Hero 2's slot is being edited, so its cost of 5 leaves the sum: the others cost 12, and a
    // candidate fits up to 8. That makes 4004 with 10 reach 22 and fail, while 4002 with 7 reaches
    // 19 and fits.
    EditTeamSelectWnd& wnd = OpenTeam(TeamOf({{0, Id(1)}, {1, Id(2)}}), Id(2));
    struct Case {
        int hero;
        bool costError, away;
    };
    const Case cases[] = {
        {3, true, false},   // 12 + 10 replaces the slot's 5: over 20
        {4, false, false},  // 12 + 7
        {2, false, false},  // the slot's own hero
        {5, false, true},   // on an expedition: marked, never costed
    };
    for (const Case& c : cases) {
        EditHeroUnit* cell = CellOf(wnd, Id(c.hero));
        ASSERT_NE(cell, nullptr) << c.hero;
        EXPECT_EQ(Shown(cell->CostError), c.costError) << c.hero;
        EXPECT_EQ(Shown(cell->IsExploreingPart), c.away) << c.hero;
    }
    // A marked hero can still be picked and returned: the caller decides.
    wnd.ClickHeroCallBack(*CellOf(wnd, Id(3)));
    m_Clock.frames(3);
    wnd.ClickOKBtn();
    // No frame runs between the press and this check, so the callback is called within the press
    // itself.
    EXPECT_EQ(m_Picked, (std::vector<HeroPtr>{HeroOf(3)}));
}

// The first window starts without a stored choice and sorts by level. Each change is written to
// the preferences at once, not on closing, and the list is rebuilt in the same call.
TEST_F(EditTeamSelectWndTest, TheSortAndItsDirectionAreStoredAndAStoredKeyPastTheOptionsShowsNoLabel) {
    Own({{1, 4001, 3}, {2, 4002, 1}, {3, 4003, 2}});
    EditTeamSelectWnd& wnd = OpenTeam(TeamOf({{0, Id(1)}}), Id(1));
    EXPECT_EQ(wnd.SortText->text(), "string#3116");
    wnd.SortSelectChange(3);
    EXPECT_EQ(m_Prefs->GetInt(EditTeamSelectWnd::SortKey), 3);
    // The labels are consecutive texts that start at 3116 for key 0, so key 3 gives 3119. The
    // ascending HP order is 4001 with 1000, 4003 with 2000 and 4002 with 3000.
    EXPECT_EQ(wnd.SortText->text(), "string#3119");
    EXPECT_EQ(Listed(wnd), (std::vector<uint32_t>{0, 4001, 4003, 4002}));
    wnd.ClickReverseBtn();
    EXPECT_EQ(m_Prefs->GetInt(EditTeamSelectWnd::IsReverseKey), 1);
    EXPECT_EQ(Listed(wnd), (std::vector<uint32_t>{0, 4002, 4003, 4001})) << "the take-off entry stays first";
    EXPECT_EQ(wnd.ReversePic->transform().localEulerAngles().z, 180.0f);
    wnd.ClickCloseWnd();
    m_Clock.frames(2);

    // Only the key is replaced; the direction stored by the first window is still reversed, which
    // is why the ids below run downwards. A key without a label must not break the opening, it
    // just leaves the text empty.
    m_Prefs->SetInt(EditTeamSelectWnd::SortKey, 5);
    EditTeamSelectWnd& again = OpenTeam(TeamOf({{0, Id(1)}}), Id(1));
    EXPECT_EQ(again.SortText->text(), "");
    EXPECT_EQ(Listed(again), (std::vector<uint32_t>{0, 4003, 4002, 4001})) << "ids only, reversed";
}

// At level 5 the bar measures against the next level's row: 150 of 600 fills 0.25, and 450 are
// still needed. At level 20 the bar is full and a fixed text replaces the number, although a row
// for level 21 exists.
TEST_F(EditTeamSelectWndTest, TheDetailShowsTheLevelAgainstItsCapAndTheBarToTheNextLevel) {
    struct Case {
        int32_t level;
        int64_t exp;
        float fill;
        const char* need;
    };
    // N heroes stop at level 20; level 5 goes on with the row of level 6 (600).
    for (const Case c : {Case{5, 150, 0.25f, "450"}, Case{20, 0, 1.0f, "string#5261"}}) {
        SCOPED_TRACE(c.level);
        Own({{1, 4001, c.level}});
        // Set after Own and before the window opens, because Own has just replaced the hero record
        // and the panel reads it while opening.
        HeroOf(1)->Exp = c.exp;
        EditTeamSelectWnd& wnd = OpenTeam(TeamOf({{0, Id(1)}}), Id(1));
        // Only the numbers are checked here, as the expected text comes from the same formatter;
        // the first test in this file pins its literal form.
        EXPECT_EQ(wnd.HeroLevel->text(), EditTeamSelectWnd::LevelText(c.level, 20));
        EXPECT_EQ(wnd.m_HeroName->text(), "Hero4001");
        EXPECT_EQ(wnd.HeroCost->text(), "5");
        EXPECT_EQ(wnd.ExpBar->fillAmount(), c.fill);
        EXPECT_EQ(wnd.NextLevelNeedExp->text(), c.need);
        wnd.ClickCloseWnd();
        m_Clock.frames(2);
    }
}

class EditTeamSelectSkillTest : public EditTeamSelectWndTest {
protected:
    // Style A lists groups 10, 11, 12 (normal), 20 (initiative), 30, 31 (buff and trigger); style
    // B group 40. Favorability level 2 grants skill 5001; the worn badge gives skill 7001.
    EditTeamSelectSkillTest() {
        // A skill's id is its group times 100 plus its level, so 1101 is group 11 at level 1.
        Skill(1001, 10, SkillTypeEnum::NORMAL);
        Skill(1101, 11, SkillTypeEnum::UPANISHADS);
        Skill(1201, 12, SkillTypeEnum::NORMAL);
        Skill(2001, 20, SkillTypeEnum::INITIATIVE);
        Skill(3001, 30, SkillTypeEnum::BUFF);
        Skill(3101, 31, SkillTypeEnum::TRIGGET);
        Skill(4001, 40, SkillTypeEnum::INITIATIVE);
        Skill(5001, 50, SkillTypeEnum::BUFF);
        Skill(7001, 70, SkillTypeEnum::BUFF);
        auto& settings = GData::Settings();
        // The table is created afresh, so the one row added below is the only favorability buff.
        // Its hero group 400 is the book of hero 4001, and it applies because the hero is raised
        // to favorability level 2 further down.
        settings.FavorabilityBuff = std::make_shared<Settings::SettingGroup<uint32_t, FavorabilityBuffSetting>>();
        auto buff = std::make_shared<FavorabilityBuffSetting>();
        buff->HeroGroup = 400;
        buff->FavorabilityLevel = 2;
        buff->EffectInt = FavorabilityBuffEffect::SKILL_GET;
        buff->ParameterInt = 5001;
        settings.FavorabilityBuff->AddRange(std::vector{buff});
        auto badge = std::make_shared<GameCore::ItemSystem::BadgeSetting>();
        badge->Id = 900;
        badge->Skill1 = 7001;
        // The unknown id must be left out of the strip without leaving an empty cell: the expected
        // strips end with 7001.
        badge->Skill2 = 7999;  // no such skill
        AddRow(settings.Badge, badge);
        Own({{1, 4001, 1}});
        HeroOf(1)->FavorabilityLevel = 2;
        auto item =
            std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(), Guid(), 900, 1);
        // The badge is tied to its wearer by the hero's unique id, not by the table id, so the
        // hero with Id(1) has to be the one loaded above.
        item->EquipHero = Id(1);
        std::vector<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>> items{item};
        GData::Get<ItemManager>().UpdateItem(
            std::span<const std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>>(items));
    }
    // A cell without a skill shows up as 0, so an unexpected empty cell fails the comparison
    // instead of being skipped.
    static std::vector<uint32_t> Strip(const EditTeamSelectWnd& wnd) {
        std::vector<uint32_t> out;
        for (const auto& cell : wnd.m_SkillObjs) out.push_back(cell->m_SkillSetting ? cell->m_SkillSetting->Id : 0);
        return out;
    }
    // Gives the positions of the cells whose separator is visible; a separator belongs to the
    // first cell of the group it introduces.
    static std::vector<size_t> Lines(const EditTeamSelectWnd& wnd) {
        std::vector<size_t> out;
        for (size_t i = 0; i < wnd.m_SkillObjs.size(); ++i)
            if (Shown(wnd.m_SkillObjs[i]->Line)) out.push_back(i);
        return out;
    }
    // The order is left black, left yellow, right black, right yellow. Black means that the strip
    // ends on that side, yellow that it can be scrolled further that way.
    static std::vector<bool> Arrows(const EditTeamSelectWnd& wnd) {
        return {Shown(wnd.LeftBlack), Shown(wnd.LeftYellow), Shown(wnd.RightBlack), Shown(wnd.RightYellow)};
    }
};

// Groups follow one another as 1001, 1101, 1201, then 2001, then 3001, 3101 and the favorability
// skill 5001, and the badge's 7001 last. The separators therefore stand on cells 3 and 4, where
// the initiative and the passive skills begin.
TEST_F(EditTeamSelectSkillTest,
       TheStripListsNormalInitiativePassiveAndBadgeSkillsWithSeparatorsBeforeTheSecondAndThirdGroups) {
    EditTeamSelectWnd& wnd = OpenTeam(TeamOf({{0, Id(1)}}), Id(1));
    EXPECT_EQ(Strip(wnd), (std::vector<uint32_t>{1001, 1101, 1201, 2001, 3001, 3101, 5001, 7001}));
    EXPECT_EQ(Lines(wnd), (std::vector<size_t>{3, 4})) << "none before the first skill, none before the badge skills";
    EXPECT_EQ(wnd.m_SkillObjTrans->transform().size().x, 802.0f);
    // Cells are 102 apart with a margin of 5, so the eighth starts at 102 * 7 + 5 = 719.
    EXPECT_EQ(wnd.m_SkillObjs[7]->transform().localPosition().x, 102.0f * 7 + 5.0f);
    EXPECT_EQ(wnd.m_TargetSkill, wnd.m_SkillObjs[0]) << "the first skill is selected";
    EXPECT_EQ(wnd.SkillName->text(), "skill1001");
    EXPECT_EQ(wnd.SkillComment->text(), "{0} <b>about</b> 1001") << "table text is shown as it is";
    EXPECT_EQ(wnd.SkillCD->text(), "");

    // The arrows follow the strip's scroll position.
    EXPECT_EQ(Arrows(wnd), (std::vector<bool>{true, false, false, true}));
    wnd.m_SkillScrollRect->setHorizontalNormalizedPosition(1.0f);
    // Read right after the position is set, without a frame in between: the arrows react to the
    // scroll change itself.
    EXPECT_EQ(Arrows(wnd), (std::vector<bool>{false, true, true, false}));

    // Stepping wraps at both ends.
    wnd.ClickLastSkill();
    EXPECT_EQ(wnd.m_TargetSkill, wnd.m_SkillObjs[7]);
    wnd.ClickNextSkill();
    EXPECT_EQ(wnd.m_TargetSkill, wnd.m_SkillObjs[0]);
    wnd.ClickNextSkill();
    // Two steps on from the last skill lead over the first one to 1101, the only skill with a
    // cooldown, here 2 rounds.
    EXPECT_EQ(wnd.SkillCD->text(), "string#4 2");

    // Style B: one skill, both black arrows.
    wnd.ClickStyleB();
    m_Clock.frames(2);
    // The favorability and badge skills join either style; only the style's own groups change. The
    // 4001 here is a skill id that happens to equal the hero's table id.
    EXPECT_EQ(Strip(wnd), (std::vector<uint32_t>{4001, 5001, 7001}));
    // There are no normal skills, so the initiative skill opens the strip and gets no separator;
    // the only one stands before the passive skill at index 1.
    EXPECT_EQ(Lines(wnd), (std::vector<size_t>{1}));
    EXPECT_EQ(wnd.m_SkillObjTrans->transform().size().x, 496.0f);
    // Three skills fit into the minimum width of 496, so there is nothing to scroll in either
    // direction.
    EXPECT_EQ(Arrows(wnd), (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(Shown(wnd.m_SelectStyles[1]));
    EXPECT_FALSE(Shown(wnd.m_SelectStyles[0]));

    // The shown style again changes nothing.
    const auto cells = wnd.m_SkillObjs;
    wnd.ClickStyleB();
    // The same cell objects must still be there: rebuilding the strip would give equal skills in
    // new cells, and the selection would be lost.
    EXPECT_EQ(wnd.m_SkillObjs, cells);
}

// The press counts as held after a time between 0.3 and 0.6 seconds. A release before that
// selects, while reaching it opens the popup and uses up the press, so the later release must do
// nothing.
TEST_F(EditTeamSelectSkillTest, AShortTouchSelectsASkillAndAHeldOneOpensItsPopupOnce) {
    EditTeamSelectWnd& wnd = OpenTeam(TeamOf({{0, Id(1)}}), Id(1));
    // Counts the direct children of the alert canvas that carry the popup component, so other
    // alerts there do not disturb the result.
    auto popups = [] {
        size_t n = 0;
        for (size_t i = 0; i < GData::AlertCanvas->childCount(); ++i)
            if (GData::AlertCanvas->child(i).getComponent<SkillInfoWnd>()) ++n;
        return n;
    };
    EditSkillObj& third = *wnd.m_SkillObjs[2];
    Engine::Pointer::send(third.sceneObject(), Engine::Pointer::Kind::Down);
    m_Clock.advance(0.3f);
    Engine::Pointer::send(third.sceneObject(), Engine::Pointer::Kind::Up);
    EXPECT_EQ(wnd.m_TargetSkill, &third);
    EXPECT_FALSE(Shown(wnd.m_SkillObjs[0]->m_SelectPic));
    EXPECT_EQ(popups(), 0u);

    EditSkillObj& fourth = *wnd.m_SkillObjs[3];
    Engine::Pointer::send(fourth.sceneObject(), Engine::Pointer::Kind::Down);
    m_Clock.advance(0.6f);
    // The pointer is still down, so the popup opens when the time is reached and does not wait for
    // the release.
    EXPECT_EQ(popups(), 1u);
    Engine::Pointer::send(fourth.sceneObject(), Engine::Pointer::Kind::Up);
    m_Clock.frames(2);
    EXPECT_EQ(popups(), 1u);
    EXPECT_EQ(wnd.m_TargetSkill, &third) << "the hold does not select";
}

// Runs the whole way round: the team page calls the registered hook, the hook opens the picker,
// and the picker's callback hands the choice back to the page, which sends it.
TEST_F(EditTeamSelectWndTest, ATappedSlotOpensThePickerThroughItsSeamAndTheChoiceIsSentAsATeamChange) {
    TeamWindows::Register();
    Own({{1, 4001, 1}, {2, 4002, 1}});
    std::vector<std::shared_ptr<EditTeamData>> teams;
    // All eight teams get hero 1 in their first slot, so slot 1 of the page used below is empty
    // and slot 0 is taken.
    for (int32_t team = 0; team < 8; ++team) teams.push_back(std::make_shared<EditTeamData>(Guid(), team, Id(1)));
    GData::Get<EditTeamManager>().LoadEditTeam(teams);
    auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(EditTeam::Path);
    EditTeam& panel = m_Scene.instantiate(*prefab->component<EditTeam>(), GData::MainCanvas.get());
    panel.sceneObject().setActive(true);
    m_Clock.frames(2);
    Team& page = *panel.TeamDragObj->Teams[1];
    page.ResetEditHero(*page.TeamHeros[1]);
    m_Clock.frames(20);
    EditTeamSelectWnd* wnd = page.m_EditTeamSelectWnd.get();
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(MaskUp());
    // Both heroes have level 1, so the lower table id 4001 is listed first, although hero 1
    // already stands in this team.
    EXPECT_EQ(wnd->m_Hero, HeroOf(1)) << "an empty slot puts the cursor on the first listed hero";
    wnd->ClickHeroCallBack(*CellOf(*wnd, Id(2)));
    m_Clock.frames(5);
    wnd->ClickOKBtn();
    m_Clock.frames(20);
    const auto sent = Sent<C2M_UpdateTeamHero>();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0]->EditDatas.size(), 1u);
    // The message carries just the changed slot with its new hero, not the whole team.
    EXPECT_EQ(sent[0]->EditDatas[0]->Pos, 1);
    EXPECT_EQ(sent[0]->EditDatas[0]->HeroUid, Id(2));

    // A successful take-off reaches the open picker of the centre page and closes it.
    page.ResetEditHero(*page.TeamHeros[0]);
    m_Clock.frames(20);
    ASSERT_TRUE(page.m_EditTeamSelectWnd);
    // Called directly in place of a server reply. The panel has to find the picker through its
    // page, since the picker does not close on its own when it has only sent the request.
    panel.ReleaseEditTeamCallBack();
    m_Clock.frames(2);
    EXPECT_FALSE(page.m_EditTeamSelectWnd);
}

// Nothing is lent yet, so the water card opens with an empty current hero. The picker lists the
// single water hero, puts the cursor on it, and a plain confirm without any tap sends it.
TEST_F(EditTeamSelectWndTest, ATappedSupportCardOpensThePickerThroughItsSeamAndTheChoiceIsSent) {
    TeamWindows::Register();
    Own({{1, 4001, 1}, {2, 4003, 1}});
    GData::Get<SupportManager>().LoadSupportData(
        std::make_shared<GameCore::SupportSystem::Protocols::Structure::SupportData>());
    auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(EditSupportWnd::Path);
    EditSupportWnd& page = m_Scene.instantiate(*prefab->component<EditSupportWnd>(), GData::MainCanvas.get());
    page.sceneObject().setActive(true);
    m_Clock.frames(2);
    page.ClickHeroObj(*page.Card(Element::WATER));
    m_Clock.frames(20);
    ASSERT_TRUE(page.m_EditTeamSelectWnd);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(Listed(*page.m_EditTeamSelectWnd), (std::vector<uint32_t>{4003}));
    page.m_EditTeamSelectWnd->ClickOKBtn();
    m_Clock.frames(5);
    const auto sent = Sent<C2M_UpdateSupportHero>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->HeroUid, Id(2));
    // The message stores the element as a byte, so the enum value is cast for the comparison. It
    // tells which support slot the hero goes into.
    EXPECT_EQ(sent[0]->Element, static_cast<uint8_t>(Element::WATER));
}

}  // namespace
}  // namespace Velmo::Testing
