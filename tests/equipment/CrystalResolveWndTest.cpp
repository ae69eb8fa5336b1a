// The crystal resolve page as the badge window hosts it: the list of single crystals, up to 20
// picks told by unique id, the filters that drop or keep them, the preview of what resolving
// gives, the confirmation by worn and high-rank picks, the request and every road out of it, and
// a finished resolve that never lists a spent crystal again.
#include "equipment/CrystalResolveWnd.h"

#include <gtest/gtest.h>

#include "app/Managers/CoinManager.h"
#include "engine/UI/Pointer.h"
#include "equipment/BadgeWnd.h"
#include "equipment/ItemProtocolHandle.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Items/TreasureInfoWnd.h"
#include "ui/Rewards/MultiGetItem.h"
#include "tests/equipment/StyleFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ItemSystem::Protocols::C2M_ResolveCrystal;
using GameCore::ItemSystem::Protocols::M2C_ResolveCrystal;
using ItemPtr = std::shared_ptr<ItemData>;

// Hosts the resolve page in a real badge window and plays the server's part: tests change the
// store first and raise the handler's event afterwards.
class CrystalResolveTest : public StyleFixture {
protected:
    CrystalResolveTest() {
        // 70 and 71 (rank 1, attack 10 and 11) give material 80; 72 is rank 3 and gives 80 and 81.
        SetResolve(70, "80#2");
        // The text lists what resolving gives as item#amount, parted by slashes: "80#1/82#4" is
        // one of item 80 and four of item 82.
        SetResolve(71, "80#1/82#4");
        AddCrystal(72, 3, "81#1/80#3");
        // Rows for every item a resolve in these tests can give, 80 to 95. Id 96 stays free for
        // the box that the preview test adds.
        for (uint32_t id = 80; id <= 95; ++id) {
            auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
            row->Id = id;
            row->ItemType = ItemType::UpgradeMaterial;
            AddRow(GData::Settings().Item, row);
        }
        // Makes the base group differ from the hero's id, 77 against 5, so a portrait named by the
        // wrong one of the two is noticed.
        const_cast<GameCore::HeroSystem::HeroSetting&>(*GData::Settings().Hero->Find(5)).BaseGroupID = 77;
    }

    // Edits the loaded row in place, so the row must exist, and a test can call it again later to
    // change what a crystal gives.
    static void SetResolve(uint32_t id, const char* yields) {
        auto& row = const_cast<GameCore::ItemSystem::CrystalSetting&>(*GData::Settings().Crystal->Find(id));
        row.Name = "C" + std::to_string(id);
        row.Comment = "about " + std::to_string(id);
        row.ResolveGetItemInfo = yields;
    }
    // Both rows have to be in their tables before SetResolve runs, because that looks the crystal
    // up by its id.
    static void AddCrystal(uint32_t id, int32_t rank, const char* yields) {
        auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        item->Id = id;
        item->ItemType = ItemType::Crystal;
        AddRow(GData::Settings().Item, item);
        auto crystal = std::make_shared<GameCore::ItemSystem::CrystalSetting>();
        crystal->Id = id;
        crystal->Rank = rank;
        AddRow(GData::Settings().Crystal, crystal);
        SetResolve(id, yields);
    }
    // Replaces the whole coin record, with the money as its one set value.
    static void SetMoney(uint32_t money) {
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coin->Money = money;
        GData::CoinManager().UpdateCoinData(coin);
    }

    // Opens a new badge window on the resolve tab and returns the page inside it. Two frames are
    // enough for the creation routine; the tests then hand the pointer the object itself. The page
    // ends with its window.
    CrystalResolveWnd& Page() {
        Engine::Routine create = BadgeWnd::Create(
            *m_Canvas, nullptr, {BadgeWndInfo::TabType::Crystal, BadgeSubTab::View, CrystalSubTab::Resolve});
        m_Host.Stack->startRoutine(std::move(create));
        m_Clock.frames(2);
        m_Wnd = m_Canvas->getComponentInChildren<BadgeWnd>();
        EXPECT_TRUE(m_Wnd && m_Wnd->m_CrystalResolveWnd);
        return *m_Wnd->m_CrystalResolveWnd;
    }
    // The cell of list entry i, by the path a play script taps.
    static Engine::SceneObject& Cell(CrystalResolveWnd& p, size_t i) {
        // Five cells to a row: entry 7 is row 1, cell 2, hence "List/1/2".
        return ObjectAt(p, "List/" + std::to_string(i / 5) + "/" + std::to_string(i % 5));
    }
    // A real pointer tap on the cell, with its sound, whereas Pick below calls the click method
    // directly.
    static void Tap(CrystalResolveWnd& p, size_t i) { Engine::Pointer::tap(Cell(p, i)); }
    // Picks (or drops) the listed record of the item as its cell's tap does.
    static void Pick(CrystalResolveWnd& p, const ItemPtr& item) {
        // Searches by unique id and not by pointer, so a record that has been replaced in the
        // store since the test got hold of it is still found.
        const auto at = std::find_if(p.AllCrystals.begin(), p.AllCrystals.end(),
                                     [&](const ItemPtr& listed) { return listed->UniqueId == item->UniqueId; });
        ASSERT_NE(at, p.AllCrystals.end());
        p.ClickCrystalObj(At<CrystalResolveObj>(Cell(p, static_cast<size_t>(at - p.AllCrystals.begin())), ""));
    }
    // Item ids in list order. Records of the same item look alike here, so tests that need one
    // particular record compare pointers.
    static std::vector<uint32_t> Listed(const CrystalResolveWnd& p) {
        std::vector<uint32_t> ids;
        for (const auto& item : p.AllCrystals) ids.push_back(item->ItemId);
        return ids;
    }
    // The picks in the order the selection keeps them, by unique id, so the result stays the same
    // when a record is replaced.
    static std::vector<Guid> Picked(const CrystalResolveWnd& p) {
        std::vector<Guid> ids;
        for (const auto& item : p.SelectCrystals.Items()) ids.push_back(item->UniqueId);
        return ids;
    }
    // Set by Page and owned by the scene. After a test has destroyed the window this pointer must
    // not be used until Page has run again.
    BadgeWnd* m_Wnd = nullptr;
};

TEST_F(CrystalResolveTest, TheListHoldsSingleCrystalsAndShowsWhenItIsEmpty) {
    {
        // First a page with nothing owned. The block ends the reference before a second page is
        // opened under the same name.
        CrystalResolveWnd& p = Page();
        EXPECT_TRUE(p.NoCrystalInfo->activeSelf());
        EXPECT_EQ(p.CrystalName->text(), "string#5276");
        EXPECT_EQ(p.SelectAmount->text(), "0/20");
        // The text ids run on from 5417 with the option's index, so option 10 has 5427. Option 11
        // breaks the run with 5465, and the last one, 12, takes it up again with 5428.
        EXPECT_EQ(p.Options.size(), 13u);
        EXPECT_EQ(p.Options[0], "string#5417");
        EXPECT_EQ(p.Options[10], "string#5427");
        EXPECT_EQ(p.Options[11], "string#5465");
        EXPECT_EQ(p.Options[12], "string#5428");
        EXPECT_EQ(p.SortText->text(), "string#5417");
        // The old window has to be gone before the next one opens, and that takes a frame.
        Engine::destroy(&m_Wnd->sceneObject());
        m_Clock.frames(1);
    }
    Own(60);
    // One record with an amount of 2. The page lists single crystals, so this stack must be
    // missing, which leaves five 70s and the worn 72.
    GData::Get<ItemManager>().UpdateItem(std::make_shared<ItemData>(Guid::NewGuid(), Guid(), 71, 2));
    for (int i = 0; i < 5; ++i) Own(70);
    Own(72, m_Hero->UniqueId, 1);
    SetMoney(321);
    CrystalResolveWnd& p = Page();
    EXPECT_FALSE(p.NoCrystalInfo->activeSelf());
    EXPECT_EQ(p.AllCrystals.size(), 6u) << "the badge and the pair of 71 stay out, the worn one stays in";
    // Six crystals at five to a row need two rows.
    EXPECT_EQ(p.cellCount(), 2);
    EXPECT_EQ(p.NowMoney->text(), "321");
    EXPECT_EQ(At<CrystalResolveObj>(p, "List/1/0").m_Crystal, p.AllCrystals[5]);
    // The cells of a row stand 152 apart: from -291 in the first to 317 in the fifth is 608, over
    // four gaps.
    EXPECT_EQ(ObjectAt(p, "List/1/0").transform().localPosition().x, -291.0f);
    EXPECT_EQ(ObjectAt(p, "List/1/4").transform().localPosition().x, 317.0f);
    // The second row holds one crystal, so its second cell is hidden.
    EXPECT_FALSE(ObjectAt(p, "List/1/1").activeSelf());

    // The worn crystal's cell shows its wearer's portrait, named by the hero's base group.
    const size_t worn = p.AllCrystals[5]->ItemId == 72 ? 5 : 0;
    // 72 differs in rank from the five 70s and stands at one end of the list; this makes sure the
    // chosen end is the right one.
    ASSERT_EQ(p.AllCrystals[worn]->ItemId, 72u);
    auto& cell = At<CrystalResolveObj>(Cell(p, worn), "");
    EXPECT_TRUE(cell.EquipHero->sceneObject().activeSelf());
    EXPECT_EQ(cell.EquipHero->sprite->name(), "77");
    EXPECT_EQ(cell.Name->text(), "C72");
}

// One 72 and twenty 70s make 21 crystals, one more than may be picked.
TEST_F(CrystalResolveTest, PicksToggleByUniqueIdAndStopAtTwenty) {
    auto first = Own(72);
    for (int i = 0; i < 20; ++i) Own(70);
    CrystalResolveWnd& p = Page();
    ASSERT_EQ(p.AllCrystals.size(), 21u);
    // Finds the record by pointer, as the store still holds the very object that Own returned.
    const size_t at72 = std::find(p.AllCrystals.begin(), p.AllCrystals.end(), first) - p.AllCrystals.begin();

    Tap(p, at72);
    EXPECT_EQ(p.SelectAmount->text(), "1/20");
    EXPECT_EQ(p.CrystalName->text(), "C72");
    EXPECT_EQ(p.CrystalRank->text(), "3");
    EXPECT_EQ(p.CrystalComment->text(), "about 72");
    EXPECT_TRUE(At<CrystalResolveObj>(Cell(p, at72), "").SelectObj->activeSelf());

    // An update push replaces the record: the list shows the new one, which is the same pick.
    auto replaced = Replace(first);
    // Reversing twice rebuilds the list from the store and ends in the same direction as before,
    // so the record is the one thing that has changed.
    p.ClickReverseBtn();
    p.ClickReverseBtn();
    const size_t again = std::find(p.AllCrystals.begin(), p.AllCrystals.end(), replaced) - p.AllCrystals.begin();
    ASSERT_LT(again, p.AllCrystals.size());
    EXPECT_TRUE(At<CrystalResolveObj>(Cell(p, again), "").SelectObj->activeSelf());
    // The pick was made with the old record and is dropped through the new one. Compared by
    // pointer it would have been added a second time, giving "2/20".
    Tap(p, again);
    EXPECT_EQ(p.SelectAmount->text(), "0/20");
    EXPECT_EQ(p.CrystalName->text(), "string#5276");
    EXPECT_FALSE(At<CrystalResolveObj>(Cell(p, again), "").SelectObj->activeSelf());

    // Twenty picks; the twenty-first is refused without a word.
    for (size_t i = 0; i < 20; ++i) Pick(p, p.AllCrystals[i]);
    EXPECT_EQ(p.SelectAmount->text(), "20/20");
    // Entry 20 is the one crystal left unpicked. The counter must stay, the crystal must not join
    // the selection and no alert may open.
    Tap(p, 20);
    EXPECT_EQ(p.SelectAmount->text(), "20/20");
    EXPECT_FALSE(p.SelectCrystals.Contains(p.AllCrystals[20]));
    EXPECT_FALSE(AlertWnd::Instance);

    // Clearing resets the counter and the cost and also the marks on cells that are already on
    // screen.
    Engine::Pointer::tap(ObjectAt(p, "ClearBtn"));
    EXPECT_EQ(LabelAt(p, "SelectAmount"), "0/20");
    EXPECT_EQ(LabelAt(p, "CostMoney"), "0");
    EXPECT_FALSE(At<CrystalResolveObj>(Cell(p, 0), "").SelectObj->activeSelf());
}

TEST_F(CrystalResolveTest, ATapOnACellPlaysTheClickSoundOnce) {
    Own(70);
    Own(71);
    CrystalResolveWnd& p = Page();
    // The third tap hits a crystal that is already picked, so dropping a pick is covered as well
    // as making one.
    for (size_t i : {0u, 1u, 0u}) {
        m_Host.Sounds.clear();
        Tap(p, i);
        EXPECT_EQ(m_Host.Sounds, (std::vector<std::string>{"ClickCrystal"})) << i;
    }
}

// Two kinds of change are compared: a new order or direction keeps the picks, while a changed rank
// filter empties them, even if the picked crystal would still be listed.
TEST_F(CrystalResolveTest, RankFiltersDropThePicksOrderAndDirectionKeepThem) {
    auto a = Own(70);
    Own(71);
    Own(72);
    CrystalResolveWnd& p = Page();
    // The sort popup offers the thirteen options with the current one marked.
    Engine::Pointer::tap(ObjectAt(p, "SortBtn"));
    // The popup comes from the tap itself, with no frame run in between; closing it after a choice
    // does need one.
    ASSERT_TRUE(p.m_FilterWnd);
    EXPECT_EQ(p.m_FilterWnd->TitleText->text(), "string#4853");
    ASSERT_EQ(p.m_FilterWnd->FilterUnits.size(), 13u);
    EXPECT_EQ(p.m_FilterWnd->Index, 0);
    p.m_FilterWnd->ClickFilterUnit(p.m_FilterWnd->FilterUnits[3].get());  // attack: 72 (0), 70 (10), 71 (11)
    m_Clock.frames(1);
    EXPECT_FALSE(p.m_FilterWnd);
    EXPECT_EQ(p.SortIndex, 3);
    EXPECT_EQ(p.SortText->text(), "string#5420");
    EXPECT_EQ(Listed(p), (std::vector<uint32_t>{72, 70, 71}));
    // Cell 1 shows the 70, which stays in the middle when the list is reversed, so its unique id
    // and not its place proves that the pick was kept.
    p.ClickCrystalObj(At<CrystalResolveObj>(Cell(p, 1), ""));
    p.ClickReverseBtn();
    EXPECT_EQ(Listed(p), (std::vector<uint32_t>{71, 70, 72}));
    EXPECT_EQ(ObjectAt(p, "ReverseBtn/ReversePic").transform().localEulerAngles().z, 180.0f);
    EXPECT_EQ(Picked(p), (std::vector<Guid>{a->UniqueId}));
    p.SortChange(1);
    EXPECT_EQ(Picked(p), (std::vector<Guid>{a->UniqueId}));

    // Rank 3 only: the picks go and the all button lets go.
    Engine::Pointer::tap(ObjectAt(p, "RankSelectBtns/3"));
    EXPECT_EQ(Listed(p), (std::vector<uint32_t>{72}));
    EXPECT_TRUE(Picked(p).empty());
    EXPECT_EQ(p.SelectAmount->text(), "0/20");
    // With one rank chosen, the button for all ranks shows its unselected picture; choosing all
    // ranks brings the selected one back.
    EXPECT_EQ(p.AllBtn->sprite, p.AllNotSelect);
    // Picks the 72, the one crystal listed under rank 3. Going back to all ranks still lists it
    // but drops the pick.
    p.ClickCrystalObj(At<CrystalResolveObj>(Cell(p, 0), ""));
    p.ClickAllRankBtn();
    EXPECT_EQ(p.AllCrystals.size(), 3u);
    EXPECT_TRUE(Picked(p).empty());
    EXPECT_EQ(p.AllBtn->sprite, p.AllSelect);
    // The rank buttons count from zero, so index 2 is the button of rank 3.
    EXPECT_FALSE(p.RankSelectBtns[2]->IsClick());
}

// The order is built by another option first and then frozen, so the test can tell the kept list
// from any list that would be built anew.
TEST_F(CrystalResolveTest, TheKeptOrderStaysAsBuiltButLosesWhatTheStoreDropped) {
    auto a = Own(70), b = Own(71), c = Own(72);
    CrystalResolveWnd& p = Page();
    // Option 3 orders by attack: 72 with none, 70 with 10, 71 with 11. Reversed, that gives 71,
    // 70, 72.
    p.SortChange(3);
    p.ClickReverseBtn();
    const std::vector<uint32_t> built{71, 70, 72};
    ASSERT_EQ(Listed(p), built);
    p.SortChange(CrystalResolveWnd::KeepOrderIndex);
    EXPECT_EQ(p.SortText->text(), "string#5428");
    // Neither a new crystal, nor the direction, nor a rank filter change the kept list.
    Own(70);
    p.ClickReverseBtn();
    // Rank 1 would remove the 72 under any other option, but the kept list still shows it.
    Engine::Pointer::tap(ObjectAt(p, "RankSelectBtns/1"));
    EXPECT_EQ(Listed(p), built);

    // A resolve of 71 and 72: once it is finished neither is listed, and 70 keeps its place.
    p.ClickCrystalObj(At<CrystalResolveObj>(Cell(p, 0), ""));
    p.ClickCrystalObj(At<CrystalResolveObj>(Cell(p, 2), ""));
    // The store loses both crystals before the event, as when the handler has done its work by the
    // time the page hears of the reply.
    GData::Get<ItemManager>().DeleteItem(b);
    GData::Get<ItemManager>().DeleteItem(c);
    auto reply = std::make_shared<M2C_ResolveCrystal>();
    Arrive<M2C_ResolveCrystal>();
    ItemProtocolHandle::ResolveCrystalResponse().Raise(*reply);
    // Enough time for the whole animation, after which the reward popup is open.
    m_Clock.advance(5.0f);
    auto* popup = m_Canvas->getComponentInChildren<MultiGetItem>();
    ASSERT_TRUE(popup);
    popup->CloseWnd();
    m_Clock.frames(1);
    // The second 70, owned since the list was frozen, is still not listed: finishing a resolve
    // takes entries out of the kept list but adds none.
    EXPECT_EQ(Listed(p), (std::vector<uint32_t>{70}));
    EXPECT_EQ(p.AllCrystals[0], a);
    EXPECT_TRUE(Picked(p).empty());
}

TEST_F(CrystalResolveTest, ThePreviewSumsWhatThePicksGiveFiveToARow) {
    auto a = Own(70), b = Own(71), c = Own(72);
    CrystalResolveWnd& p = Page();
    const size_t depth = Depth();
    // Without a pick the button does nothing, so no empty preview opens.
    p.ClickResolveBtn();
    EXPECT_FALSE(p.GetResolveWnd->activeSelf()) << "nothing picked";

    // Picking order 72, 70, 71: items first met 81, 80, 82.
    for (const auto& pick : {c, a, b}) Pick(p, pick);
    p.ClickResolveBtn();
    ASSERT_TRUE(p.GetResolveWnd->activeSelf());
    EXPECT_EQ(Depth(), depth + 1);
    EXPECT_EQ(p.ResolveWndTitle->text(), "string#5437");
    EXPECT_EQ(p.ResolveWndSwitchText->text(), "string#3465");
    EXPECT_EQ(p.ResolveSelectAmount->text(), "3/20");
    EXPECT_EQ(p.ResolveWndOkBtn->transform().localPosition(), (Engine::Vector3{118.0f, -206.0f, 0.0f}));
    EXPECT_EQ(p.ResolveWndCancelBtn->transform().localPosition(), (Engine::Vector3{-111.0f, -206.0f, 0.0f}));
    using Yield = CrystalResolveWnd::ResolveYield;
    // Item 80 comes from all three picks: 3 from the 72, 2 from the 70 and 1 from the 71 make 6.
    // The result keeps the order in which items are first met, not the order of their ids.
    EXPECT_EQ(CrystalResolveWnd::SumResolveYield(p.SelectCrystals.Items()),
              (std::vector<Yield>{{81, 1}, {80, 6}, {82, 4}}));
    ASSERT_EQ(p.GetItemObjs.size(), 3u);
    EXPECT_EQ(p.GetItemObjs[1]->m_ItemNum->text(), "6");
    // Icons stand 104 apart across, so the second one is at -204 + 104 = -100.
    EXPECT_EQ(p.GetItemObjs[1]->transform().localPosition(), (Engine::Vector3{-100.0f, -69.0f, 0.0f}));
    EXPECT_EQ(p.GetItemObjs[1]->transform().localScale(), (Engine::Vector3{0.8f, 0.8f, 1.0f}));
    EXPECT_EQ(p.m_GetItemTrans->transform().size(), (Engine::Vector2{577.0f, 239.0f}));
    // A held reward opens the treasure popup for a box, the item popup for the rest.
    auto box = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    box->Id = 96;
    box->ItemFeature = GameCore::ItemSystem::ItemFeature::RepeatTeasure;
    AddRow(GData::Settings().Item, box);
    p.LongPressItem(GData::Settings().Item->Find(96));
    p.LongPressItem(p.GetItemObjs[0]->m_ItemSetting);
    // A null item must be ignored: two popups are expected from the three calls.
    p.LongPressItem(nullptr);
    m_Clock.frames(1);
    EXPECT_EQ(m_Host.Canvas->getComponentsInChildren<TreasureInfoWnd>().size(), 1u);
    EXPECT_EQ(m_Host.Canvas->getComponentsInChildren<ItemInfoWnd>().size(), 1u);
    // Looks through all components for the two kinds of popup and destroys their objects, so that
    // neither is left over for the steps below.
    for (auto* popup : m_Host.Canvas->getComponentsInChildren<Engine::Component>())
        if (dynamic_cast<TreasureInfoWnd*>(popup) || dynamic_cast<ItemInfoWnd*>(popup))
            Engine::destroy(&popup->sceneObject());
    m_Clock.frames(1);
    // The back key closes it and takes its entry.
    ASSERT_EQ(Depth(), depth + 1);
    // Runs the newest stack entry as the back key does; it closes the preview and removes itself.
    m_Host.Stack->ActionStack.back()();
    EXPECT_FALSE(p.GetResolveWnd->activeSelf());
    EXPECT_EQ(Depth(), depth);

    // Eleven distinct items need three rows; the old icons make way.
    SetResolve(72, "80#1/81#1/82#1/83#1/84#1/85#1/86#1/87#1/88#1/89#1/90#1");
    // The selection still holds three picks from before, so it is cleared before the 72 is picked
    // alone.
    p.ClearSelect();
    Pick(p, c);
    p.ClickResolveBtn();
    // The old icons vanish with the next frame. Without it the parent could still count them next
    // to the eleven new ones.
    m_Clock.frames(1);
    ASSERT_EQ(p.GetItemObjs.size(), 11u);
    EXPECT_EQ(p.m_GetItemTrans->childCount(), 11u);
    EXPECT_EQ(p.m_GetItemTrans->transform().size(), (Engine::Vector2{577.0f, 341.0f}));
    // Index 10 is row 2, column 0: the x of the first column, and 100 lower for each row, -69 -
    // 200 = -269.
    EXPECT_EQ(p.GetItemObjs[10]->transform().localPosition(), (Engine::Vector3{-204.0f, -269.0f, 0.0f}));
    p.ResolveWndCancel();
    EXPECT_EQ(Depth(), depth);
}

// Worn picks and high-rank picks each ask with their own text, both together with a third one, and
// a plain pick goes without a question.
TEST_F(CrystalResolveTest, WornAndHighRankPicksAskFirstOthersGoAtOnce) {
    auto plain = Own(70), worn = Own(71, m_Hero->UniqueId, 1), high = Own(72);
    struct Case {
        std::vector<ItemPtr> picks;
        const char* title;  // nullptr: sent at once
        const char* word;
    } cases[] = {
        {{worn, high}, "string#5452", "string#5450"},
        {{plain, high}, "string#5434", "string#5435"},
        {{plain, worn}, "string#5451", "string#5449"},
        {{plain}, nullptr, nullptr},
    };
    CrystalResolveWnd& p = Page();
    // The client's list is not emptied between the cases, so the expected number of requests grows
    // with them.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picks.size());
        // A failed resolve keeps its picks, so each case has to begin by clearing those of the one
        // before.
        p.ClearSelect();
        for (const auto& pick : c.picks) Pick(p, pick);
        Engine::Pointer::tap(ObjectAt(p, "ResolveBtn"));
        // Measured with the preview open. The question adds one entry, and that one is gone again
        // after the answer while the preview's own remains.
        const size_t depth = Depth();
        Engine::Pointer::tap(ObjectAt(p, "GetResolveWnd/GetResolveMenu/ResolveWndOkBtn"));
        m_Clock.frames(1);
        if (c.title) {
            EXPECT_TRUE(p.CheckWnd->activeSelf());
            EXPECT_EQ(p.CheckTitle->text(), c.title);
            EXPECT_EQ(p.CheckWord->text(), c.word);
            EXPECT_EQ(Depth(), depth + 1);
            // While the question is open nothing may have been sent yet.
            EXPECT_EQ(m_Client->SentOf<C2M_ResolveCrystal>().size(), sent);
            Engine::Pointer::tap(ObjectAt(p, "CheckWnd/OkBtn"));
            m_Clock.frames(1);
        }
        const auto requests = m_Client->SentOf<C2M_ResolveCrystal>();
        ASSERT_EQ(requests.size(), ++sent);
        std::vector<Guid> expected;
        for (const auto& pick : c.picks) expected.push_back(pick->UniqueId);
        // The request carries unique ids in picking order, so worn before high in the first case.
        EXPECT_EQ(std::vector<Guid>(requests.back()->CrystalIds.begin(), requests.back()->CrystalIds.end()), expected);
        EXPECT_FALSE(p.CheckWnd->activeSelf());
        EXPECT_EQ(Depth(), depth);
        EXPECT_TRUE(MaskUp());
        Arrive<M2C_ResolveCrystal>();
        // A failure ends the request and lets the next case send. The preview stays open after it
        // and is closed by hand below.
        ItemProtocolHandle::ResolvecrystalErrorAction().Raise();
        m_Clock.frames(2);
        EXPECT_FALSE(MaskUp());
        p.ResolveWndCancel();
    }
}

// A failure, a time-out and a success follow each other on one page with the same two picks, so
// each ending must leave the page ready for another request.
TEST_F(CrystalResolveTest, EveryAnswerLiftsTheMaskAndASuccessEndsWithTheStoreAsItIs) {
    auto a = Own(70), b = Own(71), c = Own(72);
    SetMoney(100);
    CrystalResolveWnd& p = Page();
    const size_t depth = Depth();
    Pick(p, a);
    Pick(p, b);
    p.ClickResolveBtn();
    p.StartResolve();
    // A second call while the first request is unanswered must send nothing.
    p.SendResolve();
    m_Clock.frames(1);
    ASSERT_EQ(m_Client->SentOf<C2M_ResolveCrystal>().size(), 1u) << "one request while one is out";
    EXPECT_TRUE(MaskUp());

    // A failure: the alert is the handler's; the preview stays with the same picks.
    Arrive<M2C_ResolveCrystal>();
    ItemProtocolHandle::ResolvecrystalErrorAction().Raise();
    m_Clock.frames(2);
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(p.ResolveRequest.Pending());
    EXPECT_TRUE(p.GetResolveWnd->activeSelf());
    EXPECT_EQ(Picked(p), (std::vector<Guid>{a->UniqueId, b->UniqueId}));

    // The time-out: the same.
    p.StartResolve();
    // Past the time-out with no reply at all; the result must be the same as after a failure.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(p.ResolveRequest.Pending());
    EXPECT_TRUE(p.GetResolveWnd->activeSelf());
    EXPECT_EQ(p.SelectCrystals.size(), 2u);

    // A success: the handler has deleted the two and paid out before the page hears of it.
    p.StartResolve();
    m_Clock.frames(1);
    // Store and money are brought up to date before the event, and the page reads both from there
    // when it finishes.
    GData::Get<ItemManager>().DeleteItem(a);
    GData::Get<ItemManager>().DeleteItem(b);
    SetMoney(250);
    auto reply = std::make_shared<M2C_ResolveCrystal>();
    auto got = std::make_shared<GameCore::QuestSystem::Protocols::Structure::GetItem>();
    got->ItemId = 80;
    got->Amount = 3;
    // A null entry in the reply must be left out, so the popup shows one item although the list
    // has two.
    reply->GetItems = {got, nullptr};
    Arrive<M2C_ResolveCrystal>();
    ItemProtocolHandle::ResolveCrystalResponse().Raise(*reply);
    m_Clock.frames(2);
    EXPECT_FALSE(MaskUp());
    // Two frames after the reply the mask is already down but the animation has not begun; it
    // takes a short delay, passed by the 0.3 below.
    EXPECT_FALSE(p.ResolveAniPart->activeSelf());
    m_Clock.advance(0.3f);
    EXPECT_TRUE(p.ResolveAniPart->activeSelf());
    ASSERT_TRUE(p.m_ResolveAni);
    // During the animation the menu is shrunk to nothing while its window stays active. The scale
    // must be one again afterwards, or the next preview would be invisible.
    EXPECT_EQ(p.GetResolveMenu->transform().localScale(), Engine::Vector3::zero());
    EXPECT_TRUE(p.GetResolveWnd->activeSelf());
    m_Clock.advance(4.0f);
    EXPECT_FALSE(p.GetResolveWnd->activeSelf());
    EXPECT_EQ(p.GetResolveMenu->transform().localScale(), Engine::Vector3::one());
    auto* popup = p.ResolveAniPart->getComponentInChildren<MultiGetItem>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetItems.size(), 1u);
    // The two spent crystals are still listed at this point although the store has lost them;
    // closing the popup triggers the rebuild.
    EXPECT_EQ(p.AllCrystals.size(), 3u) << "the list changes once the popup closes";

    popup->CloseWnd();
    m_Clock.frames(1);
    EXPECT_EQ(Listed(p), (std::vector<uint32_t>{72}));
    EXPECT_EQ(p.AllCrystals[0], c);
    EXPECT_EQ(p.SelectAmount->text(), "0/20");
    EXPECT_EQ(p.CostMoney->text(), "0");
    EXPECT_EQ(p.NowMoney->text(), "250");
    EXPECT_EQ(p.CrystalName->text(), "string#5276");
    EXPECT_FALSE(p.ResolveAniPart->activeSelf());
    EXPECT_FALSE(p.m_ResolveAni);
    // The action stack is locked for the length of the result, so every way to its end has to
    // unlock it again.
    EXPECT_FALSE(m_Host.Stack->Locked());
    // Back to the depth from before the preview opened: its entry went with it although nobody
    // pressed back.
    EXPECT_EQ(Depth(), depth);
}

TEST_F(CrystalResolveTest, AResultThatLeavingThePageCutShortIsFinishedOnReturn) {
    // Seconds between the reply and leaving the page; a negative time leaves it before a late reply.
    const float leaveAfter[] = {-1.0f, 0.1f, 1.0f};
    // The three times leave the page before the reply comes, in the delay before the animation and
    // in the middle of the animation.
    for (float after : leaveAfter) {
        SCOPED_TRACE(after);
        auto spent = Own(70), kept = Own(71);
        CrystalResolveWnd& p = Page();
        Pick(p, spent);
        GData::Get<ItemManager>().DeleteItem(spent);
        auto reply = std::make_shared<M2C_ResolveCrystal>();
        // Tab 0 leaves the resolve page and tab 2 returns to it; the window itself lives on, so
        // the page is merely hidden.
        if (after < 0) m_Wnd->ClickCrystalTab(0);
        Arrive<M2C_ResolveCrystal>();
        ItemProtocolHandle::ResolveCrystalResponse().Raise(*reply);
        if (after >= 0) {
            m_Clock.advance(after);
            m_Wnd->ClickCrystalTab(0);
        }
        // Longer than the whole result would take on a visible page, so nothing of it can still be
        // due when the page is opened again.
        m_Clock.advance(5.0f);
        m_Wnd->ClickCrystalTab(2);
        m_Clock.frames(1);
        EXPECT_FALSE(p.ResolveAniPart->activeSelf());
        EXPECT_FALSE(p.m_ResolveAni);
        EXPECT_EQ(p.GetResolveMenu->transform().localScale(), Engine::Vector3::one());
        // The spent crystal must be gone even though no popup was closed to trigger the rebuild.
        EXPECT_EQ(p.AllCrystals, (std::vector<ItemPtr>{kept}));
        EXPECT_FALSE(m_Host.Stack->Locked());
        // The next preview shows in full.
        Pick(p, kept);
        // Opening a preview shows whether the menu's scale was restored; if it had stayed at zero
        // the window would be active but look empty.
        p.ClickResolveBtn();
        m_Clock.frames(2);
        EXPECT_TRUE(p.GetResolveWnd->activeSelf());
        EXPECT_EQ(p.GetResolveMenu->transform().localScale(), Engine::Vector3::one());
        Engine::destroy(&m_Wnd->sceneObject());
        m_Clock.frames(1);
        // The store outlives the window, so the kept crystal is removed or it would be listed in
        // the next pass as well.
        GData::Get<ItemManager>().DeleteItem(kept);
    }
}

TEST_F(CrystalResolveTest, ThePageIsMadeOnceAndHearsOnlyWhileTheWindowLives) {
    Own(70);
    CrystalResolveWnd& p = Page();
    // A reference that turns false when the page is destroyed, which the plain reference p cannot
    // tell.
    Engine::Ref<CrystalResolveWnd> page(&p);
    p.SortChange(2);
    m_Wnd->ClickCrystalTab(0);
    EXPECT_FALSE(p.sceneObject().activeSelf());
    m_Wnd->ClickCrystalTab(2);
    // Coming back must show the same page object; a new one would have lost the chosen order
    // checked below.
    EXPECT_EQ(m_Wnd->m_CrystalResolveWnd.get(), &p);
    EXPECT_TRUE(p.sceneObject().activeSelf());
    EXPECT_EQ(p.SortIndex, 2) << "the order lives as long as the page";

    Engine::destroy(&m_Wnd->sceneObject());
    m_Clock.frames(1);
    EXPECT_FALSE(page);
    // A reply that arrives after the window is gone: both events are raised with the page
    // destroyed, and the response must have no subscriber left that could reach it.
    auto reply = std::make_shared<M2C_ResolveCrystal>();
    Arrive<M2C_ResolveCrystal>();
    ItemProtocolHandle::ResolveCrystalResponse().Raise(*reply);
    ItemProtocolHandle::ResolvecrystalErrorAction().Raise();
    EXPECT_EQ(ItemProtocolHandle::ResolveCrystalResponse().SubscriberCount(), 0u);
}

}  // namespace
}  // namespace Velmo::Testing
