// The combine cells: which crystal may be chosen next, the material marks "1" and "2", the hint
// mark in each state of the choice, and the row of five that recycled rows refill.
#include "equipment/CrystalCombineObj.h"

#include <gtest/gtest.h>

#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Input/Hand.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "tests/equipment/StyleFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ItemSystem::CrystalCombineSetting;
using ItemPtrT = std::shared_ptr<ItemData>;

// Read fills this by position, so the order of the fields here must match the order of the values
// there; all are bool, and a swap would compile and mislead.
struct Marks {
    bool canClick, grey, noSelectBlack, selected, prompt;
};

// Adds two recipes and one unused crystal to the rows that StyleFixture brings. Items 70 and 71
// are not made here and have to come from that base.
class CrystalCombineObjTest : public StyleFixture {
protected:
    CrystalCombineObjTest() {
        // 70 pairs with 71 and with itself; 72 is a crystal no recipe uses.
        for (auto [id, a, b] : {std::tuple{900u, 70u, 71u}, {901u, 70u, 70u}}) {
            auto row = std::make_shared<CrystalCombineSetting>();
            row->Id = id;
            row->CrystalMaterialA = a;
            row->CrystalMaterialB = b;
            // Called once both materials are set, so that the row is complete when its load hook
            // runs.
            row->OnLoadFinished();
            AddRow(GData::Settings().CrystalCombine, row);
        }
        AddCrystal(72);
    }
    // The recipe lookup is static and outlives the fixture, so it is emptied here; otherwise the
    // recipes of one test would still answer in the next.
    ~CrystalCombineObjTest() override { CrystalCombineSetting::StaticDataClear(); }

    // A crystal needs two rows under the same id: the item row tells its type, the crystal row its
    // rank.
    static void AddCrystal(uint32_t id) {
        auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        item->Id = id;
        item->ItemType = ItemType::Crystal;
        AddRow(GData::Settings().Item, item);
        auto crystal = std::make_shared<GameCore::ItemSystem::CrystalSetting>();
        crystal->Id = id;
        crystal->Rank = 1;
        AddRow(GData::Settings().Crystal, crystal);
    }
    // Each call builds another cell under the canvas. The scene owns it, so a test takes one
    // reference and refills it.
    CrystalCombineObj& Cell() {
        Engine::SceneObject& root = m_Scene.createObject("Cell", m_Canvas);
        BuildCrystalCombineObj(root);
        return *root.getComponent<CrystalCombineObj>();
    }
    // The cell as the row fills it: combinable when the crystal is some recipe's material.
    static void Fill(CrystalCombineObj& cell, const ItemPtrT& crystal, const ItemPtrT& a, const ItemPtrT& b) {
        // A null crystal stops at the first operand and counts as not combinable. For 72 the
        // lookup gives null, for 70 and 71 a list.
        const bool canCombine = crystal && CrystalCombineSetting::GetCombinations(crystal->ItemId);
        // The last argument holds the recipes of A, not those of the shown crystal, and is null
        // while no A is chosen. With A = 70 and the cell showing 71, the cell gets the recipes of
        // 70.
        cell.SetData(crystal, a, b, canCombine, a ? CrystalCombineSetting::GetCombinations(a->ItemId) : nullptr);
    }
    // Grey is read from the picture having a material at all, whichever it is. Selected needs both
    // the frame and the dark background, so a cell with just one of them reads as not selected.
    static Marks Read(const CrystalCombineObj& c) {
        return {c.CanClick, c.CrystalPic->material != nullptr, c.NoSelectBlack->activeSelf(),
                c.SelectObj->activeSelf() && c.BlackBg->activeSelf(), c.Prompt->activeSelf()};
    }
};

// The black cover has no expectation of its own: it must agree with grey, so a cell that shows one
// without the other fails.
void ExpectMarks(const Marks& got, bool canClick, bool grey, bool selected, bool prompt) {
    EXPECT_EQ(got.canClick, canClick);
    EXPECT_EQ(got.grey, grey);
    EXPECT_EQ(got.noSelectBlack, grey);
    EXPECT_EQ(got.selected, selected);
    EXPECT_EQ(got.prompt, prompt);
}

// One cell goes through all the cases in turn, so a mark that SetData forgets to reset shows up in
// a later case.
TEST_F(CrystalCombineObjTest, EachStateOfTheChoiceMarksTheCells) {
    auto a = Own(70);
    // Same item id as A but another record. It separates "is A itself", which is marked as
    // selected, from "has A's item id", which is a possible B through recipe 901.
    auto twin = Own(70);
    auto partner = Own(71);
    auto otherPartner = Own(71);
    auto worn = Own(71, m_Hero->UniqueId, 1);
    auto lone = Own(72);
    struct Case {
        const char* what;
        ItemPtrT crystal, materialA, materialB;
        bool canClick, grey, selected, prompt;
        std::string number;
    } cases[] = {
        // Nothing chosen: a free crystal hints when a recipe partner is owned free.
        {"free partner owned", partner, nullptr, nullptr, true, false, false, true, ""},
        {"worn never hints", worn, nullptr, nullptr, true, false, false, false, ""},
        {"no recipe", lone, nullptr, nullptr, false, true, false, false, ""},
        // A chosen.
        {"A itself", a, a, nullptr, true, false, true, false, "1"},
        {"A's partner", partner, a, nullptr, true, false, false, true, "2"},
        {"A's item id, paired with itself", twin, a, nullptr, true, false, false, true, "2"},
        {"no recipe with A", lone, a, nullptr, false, true, false, false, ""},
        // A and B chosen: B marked, the others that pair with A hint.
        {"B itself", partner, a, partner, true, false, true, false, "2"},
        {"another partner of A", otherPartner, a, partner, true, false, false, true, "2"},
        {"a worn partner of A", worn, a, partner, true, false, false, false, "2"},
    };
    CrystalCombineObj& cell = Cell();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(cell, c.crystal, c.materialA, c.materialB);
        EXPECT_TRUE(cell.sceneObject().activeSelf());
        ExpectMarks(Read(cell), c.canClick, c.grey, c.selected, c.prompt);
        // An empty number means the case makes no claim about the text, not that the text must be
        // empty.
        if (!c.number.empty()) {
            EXPECT_EQ(cell.SelectNumber->text(), c.number);
        }
    }
}

// The one recipe with 71 is 900, which needs a 70 beside it. So once a 71 is A, a second 71 has no
// recipe with it and goes grey, although Fill still passes it as combinable.
TEST_F(CrystalCombineObjTest, ACrystalOfAnotherItemIdThatOnlyPairsWithItselfIsGreyOnceAIsChosen) {
    auto a = Own(71);
    auto otherOfA = Own(71);
    // A free partner for A is in the store, so the missing hint cannot come from a lack of
    // partners.
    Own(70);
    CrystalCombineObj& cell = Cell();
    Fill(cell, otherOfA, a, nullptr);
    ExpectMarks(Read(cell), false, true, false, false);
}

// No 71 is owned here, so recipe 901 (70 with 70) is the one way to a hint. The free copies of 70
// go from one to two, with a worn copy added in between.
TEST_F(CrystalCombineObjTest, ARecipePairingAnItemIdWithItselfNeedsASecondFreeCopyForTheHint) {
    auto a = Own(70);
    CrystalCombineObj& cell = Cell();
    Fill(cell, a, nullptr, nullptr);
    EXPECT_FALSE(cell.Prompt->activeSelf());
    Own(70, m_Hero->UniqueId, 2);
    Fill(cell, a, nullptr, nullptr);
    EXPECT_FALSE(cell.Prompt->activeSelf()) << "a worn copy does not count";
    Own(70);
    Fill(cell, a, nullptr, nullptr);
    EXPECT_TRUE(cell.Prompt->activeSelf());

    // The cell hinted a moment ago with the same two free copies, so the preference alone accounts
    // for the change.
    PlayerPrefsManager::SetOpenPrompt(false);
    Fill(cell, a, nullptr, nullptr);
    EXPECT_FALSE(cell.Prompt->activeSelf()) << "hints switched off";
}

// Every tap is heard; only a choosable crystal's tap is acted on.
TEST_F(CrystalCombineObjTest, EveryTapPlaysTheClickSoundOnceAndOnlyAChoosableCellClicks) {
    auto a = Own(70);
    auto partner = Own(71);
    auto lone = Own(72);
    struct Case {
        const char* what;
        ItemPtrT crystal, materialA;
        int clicks;
    } cases[] = {
        {"choosable", partner, nullptr, 1},
        {"grey: no recipe", lone, nullptr, 0},
        {"grey: no recipe with A", lone, a, 0},
    };
    CrystalCombineObj& cell = Cell();
    // The hand calls this function to let time pass during a gesture; here each call runs one
    // frame of the test clock.
    Engine::Hand hand(m_Scene, [this] { m_Clock.frames(1); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int clicks = 0;
        // The counter lives for one pass of the loop, so the action that refers to it is set anew
        // in each pass before the tap.
        cell.ClickAction = [&](CrystalObj&) { ++clicks; };
        Fill(cell, c.crystal, c.materialA, nullptr);
        // Cleared after the fill and right before the tap, so the list compared below holds what
        // the tap played and nothing else.
        m_Host.Sounds.clear();
        hand.tap(cell.sceneObject());
        EXPECT_EQ(m_Host.Sounds, (std::vector<std::string>{"ClickCrystal"}));
        EXPECT_EQ(clicks, c.clicks);
    }
}

// The row is filled twice, from entry 5 and then from entry 0, to cover both cells past the end of
// the list and cells that had been hidden and selected before.
TEST_F(CrystalCombineObjTest, TheRowRefillsEveryCellAndHidesThosePastTheEnd) {
    auto a = Own(70);
    auto partner = Own(71);
    auto lone = Own(72);
    Engine::SceneObject& root = m_Scene.createObject("Row", m_Canvas);
    BuildMultiCrystalCombineObj(root);
    auto& row = *root.getComponent<MultiCrystalCombineObj>();
    int clicks = 0, presses = 0;
    // Seven entries with a start of 5 leave entries 5 and 6, lone and a, for the first two cells;
    // the other three have nothing to show.
    const std::vector<ItemPtrT> list{a, partner, lone, a, partner, lone, a};
    const auto* infos = CrystalCombineSetting::GetCombinations(70);
    row.SetData(
        list, 5, [&](CrystalObj&) { ++clicks; }, [&](CrystalObj&) { ++presses; }, a, nullptr, infos);
    ASSERT_EQ(row.CrystalObjs.size(), 5u);
    EXPECT_EQ(row.CrystalObjs[0]->Crystal(), lone);
    EXPECT_EQ(row.CrystalObjs[1]->Crystal(), a);
    EXPECT_TRUE(row.CrystalObjs[1]->SelectObj->activeSelf());
    for (size_t i = 2; i < 5; ++i) EXPECT_FALSE(row.CrystalObjs[i]->sceneObject().activeSelf()) << i;
    // The last cell is hidden at this point but still stands in its place in the row.
    EXPECT_EQ(row.CrystalObjs[4]->transform().localPosition().x, 317.0f);

    // Refilled from the start with A dropped: no cell keeps a selection darkening.
    row.SetData(
        list, 0, [&](CrystalObj&) { ++clicks; }, [&](CrystalObj&) { ++presses; }, nullptr, nullptr, nullptr);
    EXPECT_EQ(row.CrystalObjs.size(), 5u) << "the cells are made once";
    for (const auto& cell : row.CrystalObjs) {
        EXPECT_FALSE(cell->SelectObj->activeSelf());
        EXPECT_FALSE(cell->BlackBg->activeSelf());
    }

    // A crystal no recipe uses cannot be tapped, but its long press still runs.
    Engine::Hand hand(m_Scene, [this] { m_Clock.frames(1); });
    // After the refill cell 2 shows entry 2, the crystal 72 without a recipe, and cell 1 shows
    // entry 1, the 71 that can be chosen.
    hand.tap(row.CrystalObjs[2]->sceneObject());
    EXPECT_EQ(clicks, 0);
    hand.hold(row.CrystalObjs[2]->sceneObject(), 0.6);
    EXPECT_EQ(presses, 1);
    hand.tap(row.CrystalObjs[1]->sceneObject());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Velmo::Testing
