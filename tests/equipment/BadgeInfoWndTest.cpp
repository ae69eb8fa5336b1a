// The badge information popup and the badge list cell: the highest level reached through the
// level-up chain, what a record without rows leaves, the skill cells with their cooldown line,
// the press rules of both cells and the wearer's portrait.
#include "equipment/BadgeInfoWnd.h"

#include <gtest/gtest.h>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "equipment/BadgeWnd.h"

#include "app/GData.h"
#include "equipment/HeroParts.h"
#include "equipment/SelectBadgeObj.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "tests/app/GameDataRows.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::ItemSystem::BadgeSetting;
using ItemData = BadgeInfoWnd::ItemData;

// A minimal hero store for the tests. It reports its data as loaded from the start, and a reset
// does not change that, so code asking for a wearer does not have to wait.
struct HeroStore final : GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::HeroManager;
    explicit HeroStore(GameCore::GameSettingContext& settings) : CharacterHeroManagerBase(settings) {}
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
};

// Adds two rows under one id, an item and a badge, since the popup needs both. A next id of 0 ends
// the level-up chain, and a skill id of 0 is an empty slot.
void Badge(uint32_t id, int32_t level, uint32_t next, std::array<uint32_t, 4> skills = {}) {
    auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    item->Id = id;
    item->Icon = "icon" + std::to_string(id);
    item->FolderName = "Badge";
    item->ItemType = GameCore::ItemSystem::ItemType::Badge;
    AddRow(GData::Settings().Item, item);
    auto row = std::make_shared<BadgeSetting>();
    row->Id = id;
    // Names and icons are derived from the id, so a test can tell from the text alone which row
    // was shown.
    row->Name = "badge" + std::to_string(id);
    row->Level = level;
    row->LevelupId = next;
    row->Rank = 4;
    row->StyleFit = GameCore::ItemSystem::StyleFit::ATTACK;
    row->Skill1 = skills[0];
    row->Skill2 = skills[1];
    row->Skill3 = skills[2];
    row->Skill4 = skills[3];
    AddRow(GData::Settings().Badge, row);
}
void Skill(uint32_t id, int32_t cooldown) {
    auto row = std::make_shared<GameCore::BattleSystem::SkillSetting>();
    row->Id = id;
    row->Icon = "skill" + std::to_string(id);
    row->Comment = "does " + std::to_string(id);
    row->CooldownRound = cooldown;
    AddRow(GData::Settings().Skill, row);
}
// Each record gets a fresh unique id. The default wearer is the empty Guid, which means the badge
// is not worn.
std::shared_ptr<ItemData> Record(uint32_t itemId, Guid wearer = Guid()) {
    auto item = std::make_shared<ItemData>(Guid::NewGuid(), Guid(), itemId, 1);
    item->EquipHero = wearer;
    return item;
}

// Game data is global, so the fixture clears it before filling it and again at the end. The badge
// and skill rows here serve all the tests below.
class BadgeCellsTest : public KitTest {
protected:
    BadgeCellsTest() {
        GData::UninstallAll();
        GData::Install<HeroStore>();
        GData::Reset();
        // The atlases read their names from the game data the host holds.
        m_Host.TextTable = &GData::Settings();
        // A chain of twelve level-ups from 100 (level 1) to 112 (level 13).
        for (uint32_t i = 0; i <= 12; ++i) Badge(100 + i, static_cast<int32_t>(i + 1), i < 12 ? 101 + i : 0);
        // Ends early: 200 (level 2) -> 201 (level 3), which names a missing row.
        Badge(200, 2, 201, {0, 7, 8, 9});
        Badge(201, 3, 999);
        Skill(7, 0);
        Skill(8, 3);
        Skill(9, 1);
        m_Host.Canvas->setActive(true);
    }
    ~BadgeCellsTest() override {
        // The hook is global and a test may set it to a lambda that refers to its own locals, so
        // it must not survive the test.
        HeroParts::OpenSkillInfo = nullptr;
        GData::UninstallAll();
        GData::Reset();
    }
    // Each call makes a new window, so one test can compare several popups. It is switched on
    // before any data is set.
    BadgeInfoWnd& Popup() {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(BadgeInfoWnd::Path);
        auto& wnd = m_Scene.instantiate(*prefab->component<BadgeInfoWnd>(), m_Host.Canvas);
        wnd.sceneObject().setActive(true);
        return wnd;
    }
    // Holds for `seconds` of real time, then lifts.
    void Press(Engine::SceneObject& target, float seconds) {
        // The press and the lift go to the same object, with just the clock moved between them, so
        // the held time alone decides between a tap and a hold.
        Engine::Pointer::down(target);
        m_Clock.advance(seconds);
        Engine::Pointer::up(target);
    }
};

TEST_F(BadgeCellsTest, HighestLevelFollowsTheChainAtMostTenSteps) {
    struct Case {
        uint32_t from;
        int32_t highest;
    };
    // From 100 ten steps reach 110 (level 11) though the chain goes on to level 13; from 103 the
    // chain ends within ten steps; a next id without a row ends the walk.
    const Case cases[] = {{100, 11}, {102, 13}, {103, 13}, {112, 13}, {200, 3}, {999, 0}};
    // From 102 the tenth step lands exactly on 112, so the limit does not cut that chain short. An
    // id without a badge row gives 0.
    for (const Case& c : cases) EXPECT_EQ(BadgeInfoWnd::HighestLevel(c.from), c.highest) << c.from;

    BadgeInfoWnd& w = Popup();
    w.SetData(Record(100));
    // The two arguments are the badge's own level, 1, and the highest one found by the walk, 11.
    EXPECT_EQ(w.BadgeLevel->text(), "string#5329 1,11");
    EXPECT_EQ(w.BadgeName->text(), "badge100");
    EXPECT_EQ(w.Rank->text(), "4");
    // A popup that shows its data puts one entry on the stack, the one the back key runs to close
    // it.
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
}

TEST_F(BadgeCellsTest, SkillCellsShowTheValidSkillsAndTheFirstIsChosen) {
    BadgeInfoWnd& w = Popup();
    // A marker text, so that an emptied line can be told from one that was not touched.
    w.SkillCD->setText("template");
    w.SetData(Record(200));
    // Badge 200 has the skills 0, 7, 8 and 9. Slot 0 is hidden, not filled by moving the others
    // up.
    EXPECT_FALSE(w.SkillObjs[0]->sceneObject().activeSelf());
    EXPECT_TRUE(w.SkillObjs[1]->sceneObject().activeSelf());
    EXPECT_TRUE(w.SkillObjs[3]->sceneObject().activeSelf());
    // Slot 1 is the first shown; its cooldown of 0 leaves the line empty.
    EXPECT_TRUE(w.SkillObjs[1]->SelectBg->activeSelf());
    EXPECT_EQ(w.SkillCD->text(), "");
    EXPECT_EQ(w.SkillComment->text(), "does 7");

    // Slot 2 holds skill 8 with a cooldown of 3, so the expected line is "string#5327" followed by
    // 3. Choosing it also takes the mark off slot 1.
    w.ClickSkill(w.SkillObjs[2].get());
    EXPECT_FALSE(w.SkillObjs[1]->SelectBg->activeSelf());
    EXPECT_TRUE(w.SkillObjs[2]->SelectBg->activeSelf());
    // The cooldown follows the text directly.
    EXPECT_EQ(w.SkillCD->text(), "string#53273");
    // Choosing nothing clears the comment and the mark, unlike a badge without skills, which
    // leaves the texts alone.
    w.ClickSkill(nullptr);
    EXPECT_EQ(w.SkillComment->text(), "");
    EXPECT_FALSE(w.SkillObjs[2]->SelectBg->activeSelf());

    // A badge without valid skills hides every cell and leaves the texts as they were.
    BadgeInfoWnd& none = Popup();
    none.SkillCD->setText("template");
    none.SetData(Record(201));
    for (const auto& cell : none.SkillObjs) EXPECT_FALSE(cell->sceneObject().activeSelf());
    EXPECT_EQ(none.SkillCD->text(), "template");
}

TEST_F(BadgeCellsTest, RecordsWithoutRowsLeaveThePopupUnarmed) {
    auto noBadgeRow = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    noBadgeRow->Id = 300;
    AddRow(GData::Settings().Item, noBadgeRow);
    // 300 has an item row but no badge row, and 999 has neither. Both must stop before any text is
    // written.
    for (uint32_t id : {300u, 999u}) {
        BadgeInfoWnd& w = Popup();
        w.BadgeName->setText("template");
        w.SetData(Record(id));
        EXPECT_EQ(w.BadgeName->text(), "template") << id;
    }
    Popup().SetData(nullptr);
    // Three popups were opened without usable data, and none of them has put an entry on the
    // stack.
    EXPECT_TRUE(Stack().ActionStack.empty());

    BadgeInfoWnd& w = Popup();
    // The reference turns false once the window is destroyed, so it can be tested afterwards where
    // a plain pointer could not.
    Engine::Ref<BadgeInfoWnd> ref(&w);
    w.SetData(Record(100));
    BackKey();
    // The window is gone after the next frame, so the check waits for one.
    m_Clock.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Stack().ActionStack.empty());
}

TEST_F(BadgeCellsTest, SkillCellTellsATapFromAHoldAndOpensTheSkillPopup) {
    std::vector<uint32_t> opened;
    HeroParts::OpenSkillInfo = [&](Engine::SceneObject& parent, const GameCore::BattleSystem::SkillSetting& skill) {
        EXPECT_TRUE(parent.getComponent<BadgeInfoWnd>());
        opened.push_back(skill.Id);
    };
    BadgeInfoWnd& w = Popup();
    w.SetData(Record(200));
    Engine::SceneObject& cell = w.SkillObjs[2]->sceneObject();

    // 0.3 seconds counts as a tap: it chooses the cell and plays one sound without opening the
    // skill popup.
    Press(cell, 0.3f);
    EXPECT_TRUE(w.SkillObjs[2]->SelectBg->activeSelf());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(m_Host.Sounds.size(), 1u);

    // Moves the choice back to slot 1, so that the hold below can be seen not to choose slot 2.
    w.ClickSkill(w.SkillObjs[1].get());
    // 0.6 seconds is long enough for a hold, which opens the popup for skill 8 and nothing else.
    Press(cell, 0.6f);
    EXPECT_EQ(opened, (std::vector<uint32_t>{8}));
    EXPECT_FALSE(w.SkillObjs[2]->SelectBg->activeSelf());
    // A second lift without a press does not long-press again.
    Engine::Pointer::up(cell);
    EXPECT_EQ(opened.size(), 1u);
}

class SelectBadgeObjTest : public BadgeCellsTest {
protected:
    // A copy of the badge list's cell template in the registered badge window.
    SelectBadgeObj& Cell() {
        m_Host.TextTable = &GData::Settings();
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(BadgeWnd::Path);
        const auto* source = prefab->root().getComponentInChildren<SelectBadgeObj>(true);
        auto& cell = m_Scene.instantiate(*source, m_Host.Canvas);
        cell.sceneObject().setActive(true);
        // Counters in place of the real actions, so a test sees how often each one ran.
        cell.m_ClickAction = [this](SelectBadgeObj*) { ++m_Taps; };
        cell.LongPressAction = [this](SelectBadgeObj*) { ++m_Holds; };
        return cell;
    }
    // Puts a hero both in the settings and in the store, since the portrait needs the record to
    // find the wearer and the row for its picture. Returns the unique id that a badge record names
    // as its wearer.
    Guid Hero() {
        auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        row->Id = 5;
        // The portrait's sprite is named after this number, not after the hero's id of 5.
        row->BaseGroupID = 77;
        AddRow(GData::Settings().Hero, row);
        auto hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(), 5);
        GData::Get<HeroStore>().UpdateHero(hero);
        return hero->UniqueId;
    }
    int m_Taps = 0, m_Holds = 0;
};

TEST_F(SelectBadgeObjTest, ShowsTheBadgeAndThePortraitOfAWearerStillHeld) {
    const Guid wearer = Hero();
    SelectBadgeObj& cell = Cell();
    cell.SetData(Record(100, wearer), nullptr);
    EXPECT_EQ(cell.BadgeName->text(), "badge100");
    EXPECT_EQ(cell.BadgeIcon->spriteName(), "icon100");
    // Shown on screen: not under the wearer area, which the cell keeps hidden.
    EXPECT_TRUE(cell.HeroPic->sceneObject().activeInHierarchy());
    EXPECT_FALSE(cell.HeroPart->activeSelf());
    EXPECT_EQ(cell.HeroPic->spriteName(), "77");

    // One id the store does not know and one that is empty. The cell has just shown a portrait, so
    // this also proves that it is switched off when the cell is used again.
    for (Guid gone : {Guid::NewGuid(), Guid()}) {
        cell.SetData(Record(100, gone), nullptr);
        EXPECT_FALSE(cell.HeroPic->sceneObject().activeSelf());
    }
    // The wearer is known again here, so the missing atlas is the one reason left for hiding the
    // portrait.
    cell.HeroAtlas = nullptr;
    cell.SetData(Record(100, wearer), nullptr);
    EXPECT_FALSE(cell.HeroPic->sceneObject().activeSelf());

    // Without a record the whole cell is switched off, and a press on it is no longer taken.
    cell.SetData(nullptr, nullptr);
    EXPECT_FALSE(cell.sceneObject().activeSelf());
    EXPECT_FALSE(Engine::Pointer::down(cell.sceneObject()));
}

TEST_F(SelectBadgeObjTest, ATapPlaysTheSoundAndAHoldFiresOnlyTheLongPressOnce) {
    SelectBadgeObj& cell = Cell();
    cell.SetData(Record(100), nullptr);
    // 0.2 seconds counts as a tap: one action and one sound.
    Press(cell.sceneObject(), 0.2f);
    EXPECT_EQ(m_Taps, 1);
    EXPECT_EQ(m_Holds, 0);
    EXPECT_EQ(m_Host.Sounds.size(), 1u);

    // After 0.7 seconds the long press has run, and the lift must not add a tap or a sound, so
    // both of those counts stay at 1.
    Press(cell.sceneObject(), 0.7f);
    EXPECT_EQ(m_Taps, 1);
    EXPECT_EQ(m_Holds, 1);
    EXPECT_EQ(m_Host.Sounds.size(), 1u);
}

}  // namespace
}  // namespace Velmo::Testing
