// The combine page: the list's order in every option and direction, the option that keeps its
// list, the check window's money and result, the request and every road out of it.
#include "equipment/CrystalCombineWnd.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/Managers/CoinManager.h"
#include "engine/Input/Hand.h"
#include "equipment/BadgeWnd.h"
#include "equipment/ItemProtocolHandle.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "ui/Pagers/FilterWnd.h"
#include "ui/Rewards/SingleGetItem.h"
#include "tests/equipment/StyleFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ItemSystem::CrystalCombineSetting;
using GameCore::ItemSystem::CrystalSetting;
using GameCore::ItemSystem::ItemBase::CombinCrystalRecord;
using GameCore::ItemSystem::Protocols::C2M_CombineCrystal;
using GameCore::ItemSystem::Protocols::M2C_CombineCrystal;
using ItemPtrT = std::shared_ptr<ItemData>;

// The price is expected in this colour when the money falls short, and in white when it is enough.
constexpr Engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
// A cell's number is appended to this path, so Cells + "1" is the second cell of the first row.
// The tests here own at most four crystals, which all fit into that row.
const std::string Cells = "BadgeWnd/Panel/CrystalParent/CrystalCombineWnd/Scroller/Row0/Cell";

// Opens the page inside its real host window, and plays the part of the server and of the item
// handler by changing the store and raising the events itself.
class CrystalCombineWndTest : public StyleFixture {
protected:
    CrystalCombineWndTest() {
        // 70 + 71 make 72 for 500; 74 pairs with itself. 72 and 73 go into no recipe.
        Crystal(70).CombineTimes = 1;
        Crystal(70).Name = "Red";
        Crystal(71).Name = "Blue";
        // The numbers after the id are rank, combine times, attack and skill: 73 has rank 3 and
        // skill 5, 74 has rank 1 and attack 11.
        AddCrystal(72, 2, 0, 0, 0, "Violet");
        AddCrystal(73, 3, 0, 0, 5, "Gold");
        AddCrystal(74, 1, 0, 11, 0, "Green");
        // A recipe's id is also the id of the crystal it makes, so 70 with 71 gives 72. No test
        // makes 75; that recipe serves to make 74 combinable.
        for (auto [id, a, b, cost] : {std::tuple{72u, 70u, 71u, 500u}, {75u, 74u, 74u, 100u}}) {
            auto row = std::make_shared<CrystalCombineSetting>();
            row->Id = id;
            row->CostMoney = cost;
            row->CrystalMaterialA = a;
            row->CrystalMaterialB = b;
            row->OnLoadFinished();
            AddRow(GData::Settings().CrystalCombine, row);
        }
    }
    // Empties the static recipe lookup, which would otherwise carry these recipes into the next
    // test.
    ~CrystalCombineWndTest() override { CrystalCombineSetting::StaticDataClear(); }

    // Gives write access to a row that is already in the table, so a test can adjust what the base
    // fixture loaded. The id must exist, because the result of Find is dereferenced unchecked.
    static CrystalSetting& Crystal(uint32_t id) {
        return const_cast<CrystalSetting&>(*GData::Settings().Crystal->Find(id));
    }
    // Adds the item row and the crystal row under one id. The icon name comes from the id, so 72
    // gets "I72", which the check window test looks for.
    static void AddCrystal(uint32_t id, int32_t rank, int32_t combineTimes, int32_t atk, uint32_t skill,
                           const char* name) {
        auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        item->Id = id;
        item->FolderName = "Crystal";
        item->Icon = "I" + std::to_string(id);
        item->ItemType = ItemType::Crystal;
        AddRow(GData::Settings().Item, item);
        auto crystal = std::make_shared<CrystalSetting>();
        crystal->Id = id;
        crystal->Rank = rank;
        crystal->CombineTimes = combineTimes;
        crystal->AtkAdd = atk;
        crystal->Skill = skill;
        crystal->Name = name;
        AddRow(GData::Settings().Crystal, crystal);
    }
    // Replaces the whole coin record; everything but the money keeps its default.
    static void SetMoney(uint32_t money) {
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coin->Money = money;
        GData::CoinManager().UpdateCoinData(coin);
    }
    // Opens a new badge window on the combine tab and returns the page inside it. The window
    // belongs to the scene, so the reference ends with it, and a test that opens several destroys
    // the old one first.
    CrystalCombineWnd& Page() {
        Engine::Routine create = BadgeWnd::Create(
            *m_Canvas, nullptr, {BadgeWndInfo::TabType::Crystal, BadgeSubTab::View, CrystalSubTab::Combine});
        // The creation is a routine that needs frames to finish; before the two frames below have
        // run the window cannot be counted on.
        m_Host.Stack->startRoutine(std::move(create));
        m_Clock.frames(2);
        // The window opens behind the loading mask; the finger waits for it to fade.
        m_Clock.advance(1.0f);
        m_Wnd = m_Canvas->getComponentInChildren<BadgeWnd>();
        EXPECT_TRUE(m_Wnd && m_Wnd->m_CrystalCombineWnd);
        return *m_Wnd->m_CrystalCombineWnd;
    }
    void Tap(const std::string& path) { m_Hand.tap(path); }
    // What the item handler does with a successful reply, then its event.
    static void Combined(const ItemPtrT& made, std::initializer_list<ItemPtrT> consumed, uint32_t money) {
        // The order matters: store, record and money are final before the event is raised, because
        // listeners read them when they hear it.
        auto& store = GData::Get<ItemManager>();
        store.UpdateItem(made);
        for (const auto& item : consumed) store.DeleteItem(item);
        auto record = std::make_shared<CombinCrystalRecord>();
        record->CrystalId = made->ItemId;
        store.UpdateCombineCrystalRecord(record);
        SetMoney(money);
        Arrive<M2C_CombineCrystal>();
        ItemProtocolHandle::CombinCrystalResponse().Raise(made);
    }
    // Reduces a list to item ids, which keeps the order but cannot tell two records of the same
    // item apart. Where the record itself matters, the tests compare AllCrystals directly.
    static std::vector<uint32_t> Ids(const std::vector<StyleItemPtr>& list) {
        std::vector<uint32_t> ids;
        for (const auto& item : list) ids.push_back(item->ItemId);
        return ids;
    }
    static bool NoCrystalShown(const CrystalCombineWnd& p) { return p.NoCrystalInfo->activeSelf(); }
    // Counts all the requests the client still holds, so a test that looks at several rounds has
    // to clear the client's list in between.
    size_t Sent() const { return m_Client->SentOf<C2M_CombineCrystal>().size(); }

    BadgeWnd* m_Wnd = nullptr;
    // Built from the scene and clock of the base class, which exist by the time this initializer
    // runs. Each step of a gesture runs one frame.
    Engine::Hand m_Hand{m_Scene, [this] { m_Clock.frames(1); }};
};

// Calls the ordering function directly, with neither window nor store, on records that belong to
// nobody.
TEST_F(CrystalCombineWndTest, CombinableCrystalsComeFirstAndOnlyTheOptionsKeysFlip) {
    std::vector<StyleItemPtr> items;
    // The ids come in an order that no case expects, so a function that returned its input
    // unsorted would fail. The 60 is no crystal and must be missing from every result.
    for (uint32_t id : {73u, 72u, 74u, 71u, 70u, 60u})
        items.push_back(std::make_shared<ItemData>(Guid::NewGuid(), Guid(), id, 1));
    items.push_back(std::make_shared<ItemData>(Guid::NewGuid(), Guid(), 70u, 2));  // a stack is no single crystal
    // Empty ranks mean no filter; otherwise just the listed ranks stay, as {3, 2} leaves 72 and
    // 73.
    struct Case {
        int32_t option;
        bool reverse;
        std::vector<int32_t> ranks;
        std::vector<uint32_t> ids;
    } cases[] = {
        // Rank, then combine times, then item id; the combinable 70, 71 and 74 lead both ways.
        {0, false, {}, {71, 74, 70, 72, 73}},
        {0, true, {}, {70, 71, 74, 73, 72}},
        // Attack 10 < 11 = 11; 71 and 74 tie on every key and keep ascending item ids.
        {2, false, {}, {70, 71, 74, 72, 73}},
        {2, true, {}, {71, 74, 70, 72, 73}},
        // A skill puts 73 last ascending and first descending within its group.
        {10, false, {}, {71, 74, 70, 72, 73}},
        {10, true, {}, {70, 71, 74, 73, 72}},
        {0, false, {3, 2}, {72, 73}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << (c.reverse ? " reversed" : ""));
        // Reversing does not turn the whole list round. For option 0 the first group goes from 71,
        // 74, 70 to 70, 71, 74: 70 moves ahead by its one combine, while 71 and 74, equal in rank
        // and times, stay in ascending id.
        auto ordered = OrderCombineCrystals(items, GData::Settings(), c.ranks, c.option, c.reverse);
        ASSERT_TRUE(ordered);
        EXPECT_EQ(Ids(*ordered), c.ids);
    }
    // The keep option yields no list at all instead of an empty one, which lets the page tell
    // "leave the list alone" from "nothing matches".
    EXPECT_FALSE(OrderCombineCrystals(items, GData::Settings(), {}, CrystalCombineWnd::KeepOrderIndex, false));
}

// The recipe costs 500. The cases take the money well above it (1200 leaves 700), one below it
// (499) and exactly on it (500 leaves 0 and is still enough).
TEST_F(CrystalCombineWndTest, TheCheckWindowShowsTheMoneyAndTheResultOnlyWhenMadeBefore) {
    auto a = Own(70);
    auto b = Own(71, m_Hero->UniqueId, 1);  // a worn crystal is a material too
    // The case with madeBefore has to stay last: the record goes into the item store and is not
    // taken out again, so any case after it would also count as made before.
    struct Case {
        uint32_t money;
        bool madeBefore;
        const char* after;
        bool can;
    } cases[] = {
        {1200, false, "700", true},
        {499, false, "", false},
        {500, true, "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        SetMoney(c.money);
        if (c.madeBefore) {
            auto record = std::make_shared<CombinCrystalRecord>();
            record->CrystalId = 72;
            GData::Get<ItemManager>().UpdateCombineCrystalRecord(record);
        }
        CrystalCombineWnd& p = Page();
        EXPECT_EQ(p.AllMoney->text(), std::to_string(c.money));
        // 71 leads because 70 has been combined once and 71 not at all. So cell 1 is the 70, which
        // becomes A, and cell 0 is the 71, which becomes B.
        EXPECT_EQ(Ids(p.AllCrystals), (std::vector<uint32_t>{71, 70}));
        Tap(Cells + "1");
        EXPECT_EQ(p.SelectMaterialA, a);
        // One material is not enough to open the check window; the second tap below does it.
        EXPECT_FALSE(p.CheckWnd->activeSelf());
        Tap(Cells + "0");
        EXPECT_EQ(p.SelectMaterialB, b);
        ASSERT_TRUE(p.CheckWnd->activeSelf());
        EXPECT_EQ(p.CrystalAName->text(), "Red");
        EXPECT_EQ(p.CrystalBName->text(), "Blue");
        EXPECT_EQ(p.CrystalBRank->text(), "1");
        EXPECT_EQ(p.NeedMoney->text(), "500");
        EXPECT_EQ(p.NeedMoney->color, c.can ? Engine::Color::white() : Red);
        EXPECT_EQ(p.BeforeMoney->text(), std::to_string(c.money));
        // With too little money the remainder is left blank, not shown as zero or as a negative
        // number: 499 gives "", while 500 gives "0".
        EXPECT_EQ(p.AfterMoney->text(), c.after);
        if (c.madeBefore) {
            EXPECT_EQ(p.CombinCrystalPic->spriteName(), "I72");
            EXPECT_EQ(p.CombinCrystalName->text(), "Violet");
            EXPECT_EQ(p.CombinCrystalRank->text(), "2");
            EXPECT_TRUE(p.CombinCrystalRankObj->activeSelf());
        } else {
            // A result that was not made before stays a secret: a question mark, a general text
            // for the name and no rank.
            EXPECT_EQ(p.CombinCrystalPic->spriteName(), "QuestionMark");
            EXPECT_EQ(p.CombinCrystalName->text(), "string#2431");
            EXPECT_EQ(p.CombinCrystalRank->text(), "");
        }
        EXPECT_EQ(p.CombineBtn->interactable(), c.can);
        EXPECT_EQ(p.CombineBtnPic->material != nullptr, !c.can);
        // Called directly instead of tapped, so that the refusal at 499 is tested in the method
        // itself and not just in the disabled button.
        p.ClickCombinBtn();
        m_Clock.frames(1);
        EXPECT_EQ(Sent(), c.can ? 1u : 0u);
        EXPECT_EQ(p.CombineRequest.Pending(), c.can);
        if (c.can) {
            // Answers the request that was just sent, so that nothing is pending when the window
            // is destroyed.
            Arrive<M2C_CombineCrystal>();
            ItemProtocolHandle::CombinCrystalErrorAction().Raise();
        }
        // Destruction takes effect with the next frame. After that the sent list is emptied, so
        // the next case counts its requests from zero.
        Engine::destroy(&m_Wnd->sceneObject());
        m_Clock.frames(1);
        m_Client->Sent.clear();
    }
}

// Goes through the ways to choose and drop materials: a crystal without a recipe, A tapped twice,
// the back action on the check window and the release button.
TEST_F(CrystalCombineWndTest, ChoosingMaterialsAndTheBackKey) {
    auto a = Own(70);
    auto b = Own(71);
    Own(73);
    CrystalCombineWnd& p = Page();
    // 73 goes into no recipe and is therefore listed last, which makes it cell 2.
    EXPECT_EQ(Ids(p.AllCrystals), (std::vector<uint32_t>{71, 70, 73}));
    Tap(Cells + "2");
    EXPECT_FALSE(p.SelectMaterialA) << "a crystal that is no material cannot be chosen";
    Tap(Cells + "1");
    Tap(Cells + "1");
    EXPECT_FALSE(p.SelectMaterialA) << "tapping A again drops it";
    Tap(Cells + "1");
    // Taken with A already chosen, so the one entry added below belongs to the check window.
    const size_t depth = Depth();
    Tap(Cells + "0");
    EXPECT_EQ(p.SelectMaterialB, b);
    EXPECT_EQ(Depth(), depth + 1);
    // Runs the newest entry of the action stack, as the back key would. The action has to remove
    // its own entry, and it drops B but keeps A.
    m_Host.Stack->ActionStack.back()();
    EXPECT_FALSE(p.CheckWnd->activeSelf());
    EXPECT_EQ(Depth(), depth);
    EXPECT_EQ(p.SelectMaterialA, a);
    EXPECT_FALSE(p.SelectMaterialB);
    Tap("BadgeWnd/Panel/CrystalParent/CrystalCombineWnd/ReleaseBtn");
    EXPECT_FALSE(p.SelectMaterialA);
}

// One page goes through a failure, a time-out and a success in a row, so whatever an earlier round
// leaves behind would disturb the next one.
TEST_F(CrystalCombineWndTest, TheRequestBlocksASecondAndEveryAnswerLiftsTheMask) {
    SetMoney(1200);
    auto a = Own(70);
    auto b = Own(71);
    CrystalCombineWnd& p = Page();
    // The depth before any choice. Sending closes the check window, so the stack has to be back at
    // this value while the request is still out.
    const size_t depth = Depth();
    const std::string combine = "BadgeWnd/Panel/CrystalParent/CrystalCombineWnd/CheckWnd/CombineBtn";
    Tap(Cells + "1");
    Tap(Cells + "0");
    Tap(combine);
    // A second click while the first request is unanswered must send nothing. It is a direct call
    // because the check window has already closed.
    p.ClickCombinBtn();
    ASSERT_EQ(Sent(), 1u);
    const auto& sent = *m_Client->SentOf<C2M_CombineCrystal>()[0];
    // The request names the crystal to be made by its item id but the materials by their unique
    // ids, since the player may own several of one kind.
    EXPECT_EQ(sent.CrystalId, 72u);
    EXPECT_EQ(sent.MaterialCrystalA, a->UniqueId);
    EXPECT_EQ(sent.MaterialCrystalB, b->UniqueId);
    EXPECT_TRUE(MaskUp());
    EXPECT_FALSE(p.CheckWnd->activeSelf());
    EXPECT_EQ(Depth(), depth);

    // A failure keeps A, so another B can be chosen at once.
    Arrive<M2C_CombineCrystal>();
    ItemProtocolHandle::CombinCrystalErrorAction().Raise();
    m_Clock.frames(2);
    EXPECT_FALSE(p.CombineRequest.Pending());
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(p.SelectMaterialA, a);
    EXPECT_FALSE(p.SelectMaterialB);

    // The time-out, once the mask has faded away from under the finger.
    m_Clock.advance(1.0f);
    // A is still chosen from before, so a single tap picks B and opens the check window again.
    Tap(Cells + "0");
    Tap(combine);
    // Just past the time-out, with no answer given. The check window stays closed, and the A kept
    // through it serves the next round.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(p.CombineRequest.Pending());
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(p.CheckWnd->activeSelf());

    // A success: the effect plays, the materials are gone, the new crystal is listed and shown.
    Tap(Cells + "0");
    Tap(combine);
    auto made = std::make_shared<ItemData>(Guid::NewGuid(), Guid(), 72u, 1);
    // Both materials leave the store and the new 72 enters it before the page hears the event.
    Combined(made, {a, b}, 700);
    m_Clock.frames(1);
    EXPECT_FALSE(p.CombineRequest.Pending());
    EXPECT_TRUE(p.EffectMask->activeSelf());
    ASSERT_TRUE(p.CombineEffect);
    // Long enough for the effect to run out. The effect object is gone, both choices are cleared
    // and the reward popup is open.
    m_Clock.advance(2.0f);
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(p.EffectMask->activeSelf());
    EXPECT_FALSE(p.CombineEffect);
    EXPECT_FALSE(p.SelectMaterialA);
    EXPECT_FALSE(p.SelectMaterialB);
    // Compares the records themselves: the made crystal is the one entry, so neither material has
    // remained in the list.
    EXPECT_EQ(p.AllCrystals, (std::vector<StyleItemPtr>{made}));
    EXPECT_EQ(p.AllMoney->text(), "700");
    auto* popup = p.GetItemPart->getComponentInChildren<SingleGetItem>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Item->ItemId, 72u);
    EXPECT_EQ(popup->Item->Amount, 1u);
    // The popup closes on a tap on its background and is gone one frame later.
    Tap("BadgeWnd/Panel/CrystalParent/CrystalCombineWnd/GetItemPart/SingleGetItem/Bg");
    m_Clock.frames(1);
    EXPECT_FALSE(p.GetItemPart->getComponentInChildren<SingleGetItem>());
}

// Same way to the success as in the test before, but a tap on the effect mask cuts the effect
// short.
TEST_F(CrystalCombineWndTest, ASkippedEffectStillShowsThePopup) {
    SetMoney(1200);
    auto a = Own(70);
    auto b = Own(71);
    CrystalCombineWnd& p = Page();
    Tap(Cells + "1");
    Tap(Cells + "0");
    p.ClickCombinBtn();
    Combined(std::make_shared<ItemData>(Guid::NewGuid(), Guid(), 72u, 1), {a, b}, 700);
    // The connecting mask fades before the effect can be touched.
    m_Clock.advance(1.0f);
    Tap("BadgeWnd/Panel/CrystalParent/CrystalCombineWnd/EffectMask");
    // Two frames after the tap the popup must be there, without waiting for the rest of the
    // effect.
    m_Clock.frames(2);
    EXPECT_FALSE(p.EffectMask->activeSelf());
    EXPECT_TRUE(p.GetItemPart->getComponentInChildren<SingleGetItem>());
}

// Owns one crystal each of 70 to 73 and changes one setting after another on the same page, so
// each expected list also depends on the settings made before it.
TEST_F(CrystalCombineWndTest, RankFilterDirectionAndTheOptionPopupRebuildTheListAndKeepTheMaterials) {
    auto a = Own(70);
    Own(71);
    Own(72);
    Own(73);
    CrystalCombineWnd& p = Page();
    const std::string page = "BadgeWnd/Panel/CrystalParent/CrystalCombineWnd/";
    EXPECT_EQ(p.SortText->text(), "string#5418");
    EXPECT_EQ(p.AllBtn->spriteName(), "All_s");
    Tap(Cells + "1");
    ASSERT_EQ(p.SelectMaterialA, a);

    Tap(page + "RankSelectBtns/3");
    Tap(page + "RankSelectBtns/1");
    // Rank 3 was tapped before rank 1, yet the selection is kept in ascending order.
    EXPECT_EQ(p.m_CrystalSelectData->RankSelect, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Ids(p.AllCrystals), (std::vector<uint32_t>{71, 70, 73}));
    EXPECT_EQ(p.AllBtn->spriteName(), "All_n");
    Tap(page + "ReverseBtn");
    // Reversed within the first group, 70 with its one combine now leads 71. The 73 still follows
    // both, as it cannot be combined.
    EXPECT_EQ(Ids(p.AllCrystals), (std::vector<uint32_t>{70, 71, 73}));
    // Half a turn may be reported as 180 or as -180, hence the absolute value and the tolerance.
    EXPECT_NEAR(std::abs(p.ReversePic->transform().localEulerAngles().z), 180.0f, 0.01f);
    Tap(page + "AllBtn");
    EXPECT_TRUE(p.m_CrystalSelectData->RankSelect.empty());
    EXPECT_FALSE(p.RankSelectBtns[0]->IsClick());
    // Clearing the rank filter leaves the direction as it was, so 73 with rank 3 still comes
    // before 72 with rank 2.
    EXPECT_EQ(Ids(p.AllCrystals), (std::vector<uint32_t>{70, 71, 73, 72}));

    Tap(page + "SortBtn");
    ASSERT_TRUE(p.m_FilterWnd);
    EXPECT_EQ(p.m_FilterWnd->TitleText->text(), "string#4853");
    ASSERT_EQ(p.m_FilterWnd->FilterUnits.size(), 12u);
    EXPECT_EQ(p.m_FilterWnd->FilterUnits[10]->_Text->text(), "string#5465");
    // Option 2 orders by attack. The list is still reversed, so 71 with 11 precedes 70 with 10; 72
    // and 73 both have none and stay in ascending id.
    p.m_FilterWnd->FilterUnits[2]->ClickButton();
    m_Clock.frames(1);
    EXPECT_EQ(p.SortIndex, 2);
    EXPECT_EQ(p.SortText->text(), "string#5420");
    EXPECT_EQ(Ids(p.AllCrystals), (std::vector<uint32_t>{71, 70, 72, 73}));
    EXPECT_EQ(p.SelectMaterialA, a) << "filters and orders keep the chosen material";
    EXPECT_FALSE(NoCrystalShown(p));
    // No owned crystal has rank 5, so the list becomes empty and the notice for it appears.
    Tap(page + "RankSelectBtns/5");
    EXPECT_TRUE(p.AllCrystals.empty());
    EXPECT_TRUE(NoCrystalShown(p));
}

// The option without an order keeps its list, but a finished combine drops what the store no
// longer holds, so a consumed crystal cannot be picked and sent again.
TEST_F(CrystalCombineWndTest, TheKeptListLosesTheConsumedCrystals) {
    SetMoney(1200);
    auto a = Own(70);
    auto b = Own(71);
    auto c = Own(74);
    CrystalCombineWnd& p = Page();
    // Switching to the keep option leaves the list as the previous option built it: 71, 74, 70.
    p.SortChange(CrystalCombineWnd::KeepOrderIndex);
    EXPECT_EQ(p.SortText->text(), "string#5428");
    EXPECT_EQ(Ids(p.AllCrystals), (std::vector<uint32_t>{71, 74, 70}));
    // Three things that would change any other option's list follow: the direction, a newly owned
    // 73 and a refresh by SetData.
    p.ClickReverseBtn();
    Own(73);
    p.SetData();
    EXPECT_EQ(Ids(p.AllCrystals), (std::vector<uint32_t>{71, 74, 70})) << "kept as last built";

    // Cell 2 holds the 70 and cell 0 the 71, the two materials of recipe 72; the 74 between them
    // is left untouched.
    Tap(Cells + "2");
    Tap(Cells + "0");
    p.ClickCombinBtn();
    ASSERT_EQ(Sent(), 1u);
    // The store now holds another record for the same 74. The kept list must take over that record
    // rather than hold on to the old one.
    c = Replace(c);
    Combined(std::make_shared<ItemData>(Guid::NewGuid(), Guid(), 72u, 1), {a, b}, 700);
    m_Clock.advance(2.0f);
    // The made 72 is missing although the store holds it: the kept list loses entries but gains
    // none.
    EXPECT_EQ(p.AllCrystals, (std::vector<StyleItemPtr>{c})) << "the store's current record";
    // The reward popup takes every touch until it is dismissed.
    Tap("BadgeWnd/Panel/CrystalParent/CrystalCombineWnd/GetItemPart/SingleGetItem/Bg");
    // The 74 has moved up to the first cell; picking it must yield the current record.
    Tap(Cells + "0");
    EXPECT_EQ(p.SelectMaterialA, c);
    const auto shown = p.Scroller->visibleCells();
    ASSERT_EQ(shown.size(), 1u);
    // One entry is left, so the second cell of the only row has to be hidden and not keep showing
    // a consumed crystal.
    EXPECT_FALSE(shown[0].cell->getComponent<MultiCrystalCombineObj>()->CrystalObjs[1]->sceneObject().activeSelf());
}

}  // namespace
}  // namespace Velmo::Testing
