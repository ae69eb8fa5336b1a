// The pickers' list settings: the badge orders with free or worn badges first, the rank filter
// and the worn switch that waits for the sort panel, and the crystal picker's settings that
// outlive a refill except the ranks.
#include "equipment/style/StylePickers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/UI/Pointer.h"
#include "equipment/style/HeroStyleWnd.h"
#include "tests/equipment/StyleFixture.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Extensions/Colors.h"

namespace Velmo::Testing {
namespace {

using GameCore::ItemSystem::StyleFit;

// Adds badge rows to the shared style data. A badge needs two rows under one id, the item row that
// makes it a badge and the badge row with its rank, level and style, so BadgeRow writes both.
class StylePickersTest : public StyleFixture {
protected:
    // The numbers pull the orders apart. 61 has the higher rank (3 against 2) but the lower level
    // (1 against 3), so sorting by rank and by level cannot give the same list. 63 equals 62
    // except for its style, so it tells whether the style filter works.
    StylePickersTest() {
        BadgeRow(61, 3, 1, StyleFit::ATTACK);
        BadgeRow(62, 2, 3, StyleFit::ATTACK);
        BadgeRow(63, 2, 3, StyleFit::GUARD);
    }
    static void BadgeRow(uint32_t id, int32_t rank, int32_t level, StyleFit fit) {
        auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        item->Id = id;
        item->ItemType = ItemType::Badge;
        AddRow(GData::Settings().Item, item);
        auto badge = std::make_shared<GameCore::ItemSystem::BadgeSetting>();
        badge->Id = id;
        badge->Rank = rank;
        badge->Level = level;
        badge->StyleFit = fit;
        AddRow(GData::Settings().Badge, badge);
    }
    // A badge whose time-based id holds `time` as its clock.
    static std::shared_ptr<ItemData> Timed(uint32_t itemId, int time, Guid wearer = Guid(), int32_t position = 0) {
        // The digit fills the last place of the eight-digit first group, which is the low part of
        // the clock in a time-based id; the 1 in 1000 marks that id version. So `time` must be one
        // digit from 0 to 9. Time 3 gives 00000003-0000-1000-8000-000000000003, and using a digit
        // twice gives the same id twice.
        const std::string id = "0000000" + std::to_string(time) + "-0000-1000-8000-00000000000" + std::to_string(time);
        auto item = std::make_shared<ItemData>(Guid::Parse(id), Guid(), itemId, 1);
        item->EquipHero = wearer;
        item->EquipPosition = position;
        // The item also goes into the item manager, from which a picker opened later fills its
        // list. The returned pointer lets a test name the same item in its expected list.
        GData::Get<ItemManager>().UpdateItem(item);
        return item;
    }
    // Goes through a real tap on the main badge rather than a direct call, and reads
    // m_HeroChangeBadge only after the tap and the wait. The window must already be open.
    HeroChangeBadge& OpenBadgePicker(HeroStyleWnd& w) {
        Engine::Pointer::tap(ObjectAt(w, "BadgeParent/MainBadge"));
        m_Clock.advance(0.3f);  // past the slide, which holds the back key
        return *w.m_HeroChangeBadge;
    }
};

// Runs the ordering function without a window. The six items differ in wearer, clock, rank, level,
// style and amount, so each key moves at least one of them.
TEST_F(StylePickersTest, BadgeOrdersPutFreeOrWornFirstAndFilter) {
    const Guid other = Guid::NewGuid();
    const auto a = Timed(62, 3);
    const auto b = Timed(61, 4, other, 0);
    // Worn by the hero whose picker this is. It has the earliest clock of all, 1, yet follows the
    // free badges in the time order, which shows that being free outweighs the clock.
    const auto c = Timed(60, 1, m_Hero->UniqueId, 5);
    const auto d = Timed(61, 2);
    const auto guard = Timed(63, 5);
    // Same item as `a`, but a stack of two with a random id. No expected list holds it or `guard`,
    // so both must be dropped in each order.
    auto pair = std::make_shared<ItemData>(Guid::NewGuid(), Guid(), 62u, 2);
    const std::vector<StyleItemPtr> items = {a, b, c, d, guard, pair};
    struct Case {
        const char* name;
        int32_t sort;
        bool reverse, onlyFree;
        std::vector<int32_t> ranks;
        std::vector<StyleItemPtr> want;
    };
    // Being free is the first key for time, rank and level. By time the free d (2) and a (3) come
    // before the worn c (1) and b (4), and reversing mirrors the whole list, so worn badges lead.
    // Style ignores wearing and direction: 60, 61, 61, 62, where b and d tie on 61 and stay in the
    // order they were passed. The {3, 0} filter keeps c, so badge 60 counts as rank 0 here.
    const Case cases[] = {
        {"time: free first, earliest first", 0, false, false, {}, {d, a, c, b}},
        {"time reversed: worn first, latest first", 0, true, false, {}, {b, c, a, d}},
        {"rank", 1, false, false, {}, {a, d, c, b}},
        {"rank reversed", 1, true, false, {}, {b, c, d, a}},
        {"level", 2, false, false, {}, {d, a, c, b}},
        {"level reversed", 2, true, false, {}, {b, c, a, d}},
        {"style: no free key, item id ascending either way", 3, false, false, {}, {c, b, d, a}},
        {"style reversed", 3, true, false, {}, {c, b, d, a}},
        {"switch on: the hero's own stay, another hero's go", 0, false, true, {}, {d, a, c}},
        {"ranks 3 and 0", 0, false, false, {3, 0}, {d, c, b}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        const auto got =
            OrderPickerBadges(items, StyleFit::ATTACK, t.ranks, t.sort, t.reverse, t.onlyFree, m_Hero->UniqueId);
        ASSERT_TRUE(got);
        // The sizes must agree before the loop below indexes both lists.
        ASSERT_EQ(got->size(), t.want.size());
        // Compares the entries themselves, not their item ids; otherwise b and d, both item 61,
        // could change places unnoticed.
        for (size_t i = 0; i < t.want.size(); ++i) EXPECT_EQ((*got)[i], t.want[i]) << i;
    }
    // The valid sorts are 0 to 3. A number on either side gives no list at all, which differs from
    // an empty list.
    for (int32_t sort : {-1, 4})
        EXPECT_FALSE(OrderPickerBadges(items, StyleFit::ATTACK, {}, sort, false, false, m_Hero->UniqueId));
}

// Walks one picker through its filters in order, and each step builds on the state the last one
// left.
TEST_F(StylePickersTest, BadgePickerFiltersClearTheChoiceAndTheSwitchWaitsForThePanel) {
    Timed(62, 3);
    Timed(61, 4, Guid::NewGuid(), 0);
    Timed(61, 2);
    HeroStyleWnd& w = Open();
    HeroChangeBadge& picker = OpenBadgePicker(w);
    // The switch starts off, so the badge worn by another hero is listed too.
    EXPECT_EQ(picker.m_BadgeList.size(), 3u);
    ASSERT_EQ(picker.RankSelectBtns.size(), 5u);
    EXPECT_EQ(picker.SortText->text(), "string#5273");
    EXPECT_EQ(picker.AllBtn->spriteName(), "All_s");
    // The knob rests at x -74 when the switch is off and at -140 when it is on.
    EXPECT_EQ(picker.SwitchKnob->transform().localPosition().x, -74.0f);

    int told = 0;
    // Counts the reports of a choice. The click below reports once; a rank filter then clears the
    // choice without reporting, so the count stays at 1.
    picker.ClickBadgeAction = [&told](const StyleItemPtr&) { ++told; };
    picker.ClickBadgeObj(*picker.CellAt(0));
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(picker.SelectBadge);
    EXPECT_TRUE(Engine::Pointer::tap(picker.RankSelectBtns[1]->sceneObject()));  // rank 2
    EXPECT_FALSE(picker.SelectBadge);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(picker.AllBtn->spriteName(), "All_n");
    // Badge 62 is the one badge of rank 2 among the three.
    EXPECT_EQ(picker.m_BadgeList.size(), 1u);
    // The all button also has to release the rank button, or the button would still look pressed
    // while the list is unfiltered.
    picker.ClickAllRankBtn();
    EXPECT_EQ(picker.AllBtn->spriteName(), "All_s");
    EXPECT_FALSE(picker.RankSelectBtns[1]->IsClick());
    EXPECT_EQ(picker.m_BadgeList.size(), 3u);

    // The switch moves its knob and labels after 0.05 s and counts once the panel closes.
    const size_t base = Depth();
    // An open panel adds one entry to the back stack, which is why the back key further down
    // closes the panel and not the picker.
    picker.ClickSelectSort();
    EXPECT_TRUE(picker.SortPart->activeSelf());
    EXPECT_EQ(Depth(), base + 1);
    ASSERT_EQ(picker.SortTabs.size(), 4u);
    // The tab of the current order cannot be pressed. Choosing another tab moves that state along
    // with SortIndex.
    EXPECT_FALSE(picker.SortTabs[0]->interactable());
    EXPECT_TRUE(Engine::Pointer::tap(picker.SortTabs[1]->sceneObject()));
    EXPECT_EQ(picker.SortIndex, 1);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(picker.SortTabs[i]->interactable(), i != 1) << i;
    picker.ClickSwitchBtn();
    picker.ClickSwitchBtn();  // ignored while the knob moves
    // The flag changes with the click itself, before the knob has moved and before the list takes
    // notice.
    EXPECT_TRUE(picker.IsSelectEquipping);
    // Two frames are enough to pass the 0.05 s delay after which the knob and labels jump to their
    // new places.
    m_Clock.frames(2);
    const Engine::Vector3 knob = picker.SwitchKnob->transform().localPosition();
    EXPECT_EQ(knob.x, -140.0f);
    EXPECT_EQ(knob.y, -21.0f);
    EXPECT_EQ(picker.OnWord->transform().localPosition().x, -107.0f);
    EXPECT_EQ(picker.OffWord->transform().localPosition().x, -49.0f);
    EXPECT_FLOAT_EQ(picker.OnWord->color.r, 0.31f);
    EXPECT_FLOAT_EQ(picker.OffWord->color.r, 0.84f);
    // Still three: neither the new order nor the switch has touched the list while the panel is
    // open.
    EXPECT_EQ(picker.m_BadgeList.size(), 3u);
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    EXPECT_EQ(Depth(), base);
    EXPECT_FALSE(picker.SortPart->activeSelf());
    // Closing applies both waiting settings at once. The label moves from 5273 to 5274 for order
    // 1, and the switch removes the badge another hero wears, leaving two.
    EXPECT_EQ(picker.SortText->text(), "string#5274");
    ASSERT_EQ(picker.m_BadgeList.size(), 2u);
    EXPECT_EQ(picker.m_BadgeList[0]->ItemId, 62u);  // rank 2 before rank 3

    // Reversing needs no panel and changes the list at once.
    picker.ClickReverseBtn();
    // Half a turn may be read as 180 or -180 degrees, so the sign is dropped.
    EXPECT_NEAR(std::abs(picker.ReversePic->transform().localEulerAngles().z), 180.0f, 0.01f);
    EXPECT_EQ(picker.m_BadgeList[0]->ItemId, 61u);  // rank 3 first
    picker.ClickReverseBtn();
    EXPECT_NEAR(picker.ReversePic->transform().localEulerAngles().z, 0.0f, 0.01f);

    // Switching style keeps the order and the switch.
    picker.ChangeStyle(false, nullptr);
    picker.ChangeStyle(true, nullptr);
    EXPECT_EQ(picker.SortIndex, 1);
    EXPECT_EQ(picker.m_BadgeList.size(), 2u);
}

// The crystal picker holds its settings in m_CrystalSelectData. This test changes each of them,
// refills the picker and checks which ones are still in force.
TEST_F(StylePickersTest, CrystalPickerKeepsOrderAndSwitchOverRefillsButNotRanks) {
    // A crystal needs its crystal row and its item row under the same id, as a badge does.
    auto rank2 = std::make_shared<GameCore::ItemSystem::CrystalSetting>();
    rank2->Id = 72;
    rank2->Rank = 2;
    AddRow(GData::Settings().Crystal, rank2);
    auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    row->Id = 72;
    row->ItemType = ItemType::Crystal;
    AddRow(GData::Settings().Item, row);
    Own(70);
    Own(72);
    // Worn by another hero, so it is the crystal that the switch is expected to hide later.
    Own(71, Guid::NewGuid(), 1);
    HeroStyleWnd& w = Open();
    w.ClickCrystal(*w.Crystals[0]);
    ASSERT_TRUE(w.m_HeroChangeCrystal);
    HeroChangeCrystal& picker = *w.m_HeroChangeCrystal;
    EXPECT_EQ(picker.AllCrystals.size(), 3u);
    EXPECT_EQ(picker.SortText->text(), "string#5380");
    ASSERT_EQ(picker.RankSelectBtns.size(), 5u);

    EXPECT_TRUE(Engine::Pointer::tap(picker.RankSelectBtns[1]->sceneObject()));  // rank 2
    // One of the three is left, so crystals 70 and 71 are not of rank 2.
    ASSERT_EQ(picker.AllCrystals.size(), 1u);
    EXPECT_EQ(picker.AllCrystals[0]->ItemId, 72u);
    EXPECT_EQ(picker.AllBtn->spriteName(), "All_n");
    picker.ClickAllRankBtn();
    EXPECT_EQ(picker.AllCrystals.size(), 3u);

    const size_t base = Depth();
    picker.ClickSelectSort();
    EXPECT_EQ(Depth(), base + 1);
    // Crystals have twelve orders to choose from, where badges have four.
    ASSERT_EQ(picker.SortTabs.size(), 12u);
    EXPECT_TRUE(Engine::Pointer::tap(picker.SortTabs[1]->sceneObject()));
    EXPECT_FALSE(picker.SortTabs[1]->interactable());
    EXPECT_TRUE(picker.SortTabs[0]->interactable());
    picker.ClickSwitchBtn();
    m_Clock.frames(2);
    EXPECT_EQ(picker.SwitchKnob->transform().localPosition().x, -140.0f);
    // As with badges, the switch has moved but the list waits for the panel to close.
    EXPECT_EQ(picker.AllCrystals.size(), 3u);
    // Closes the panel by its own method instead of the back key; the back stack must shrink in
    // the same way.
    picker.CloseSelectPart();
    EXPECT_EQ(Depth(), base);
    EXPECT_EQ(picker.SortText->text(), "string#5381");
    EXPECT_EQ(picker.AllCrystals.size(), 2u);  // another hero's crystal hidden

    // Puts a rank filter on and reverses the order just before the refill, so the refill has
    // something to drop and something to keep.
    EXPECT_TRUE(Engine::Pointer::tap(picker.RankSelectBtns[0]->sceneObject()));
    picker.ClickReverseBtn();
    // The refill. Order 1, the reversed direction and the switch outlive it, and the controls must
    // show them again: the label, the turned arrow and the knob at -140.
    picker.SetData(m_Hero, 1, true);
    EXPECT_TRUE(picker.m_CrystalSelectData->IsReverse);
    EXPECT_NEAR(std::abs(picker.ReversePic->transform().localEulerAngles().z), 180.0f, 0.01f);
    // The rank filter does not outlive the refill, and the all button is lit again to match.
    EXPECT_TRUE(picker.m_CrystalSelectData->RankSelect.empty());
    EXPECT_EQ(picker.AllBtn->spriteName(), "All_s");
    EXPECT_EQ(picker.SortText->text(), "string#5381");
    EXPECT_EQ(picker.SwitchKnob->transform().localPosition().x, -140.0f);
    // Two crystals, 70 and 72: the switch still hides 71, and no rank holds anything back.
    EXPECT_EQ(picker.AllCrystals.size(), 2u);
}

// Covers the slot row above the crystal list, first as the picker fills it and then with one slot
// fed directly.
TEST_F(StylePickersTest, CrystalSlotsShowTheirNumberAndTheCrystalsRank) {
    auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    item->Id = 76;
    item->ItemType = ItemType::Crystal;
    item->FolderName = "Crystal";
    item->Icon = "C76";
    AddRow(GData::Settings().Item, item);
    auto row = std::make_shared<GameCore::ItemSystem::CrystalSetting>();
    row->Id = 76;
    row->Rank = 3;
    row->Name = "Ruby";
    AddRow(GData::Settings().Crystal, row);
    // Position 7 belongs to style B, whose slots start at 6, so the crystal lands in slot 2, at
    // index 1.
    Own(76, m_Hero->UniqueId, 7);
    HeroStyleWnd& w = Open(false);
    w.ClickCrystal(*w.Crystals[0]);
    m_Clock.advance(0.3f);
    HeroChangeCrystal& picker = *w.m_HeroChangeCrystal;
    ASSERT_EQ(picker.Slots.size(), 4u);
    // Style B's positions 6 to 9 are slots 1 to 4; the one at 7 holds the crystal.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SelectCrystal& slot = *picker.Slots[i];
        ASSERT_TRUE(slot.NumberPic->sprite);
        EXPECT_EQ(slot.NumberPic->sprite->name(), "Crystal_Number_" + std::to_string(i + 1));
        EXPECT_EQ(slot.Filled->activeSelf(), i == 1);
        EXPECT_EQ(slot.Empty->activeSelf(), i != 1);
        // An empty slot shows a dash for its name, not the name of an earlier crystal.
        EXPECT_EQ(slot.Name->text(), i == 1 ? "Ruby" : "-");
    }
    EXPECT_EQ(picker.Slots[1]->Rank->text(), "3");

    // A position that is no slot keeps the number shown; a crystal without its crystal row looks
    // empty.
    SelectCrystal& slot = *picker.Slots[0];
    // One slot object is reused for all rows, so the order of the rows matters where a number is
    // kept.
    struct Case {
        int32_t target;
        uint32_t itemId;
        const char* number;
        bool filled;
    };
    // Positions 1 to 4 are the slots of one style and 6 to 9 those of the other. 9 gives number 4;
    // 5 and 0 are no slots and leave the 4 standing; 2 gives number 2; 11 leaves that 2. The last
    // row sets number 3 although item 60, which has no crystal row, leaves the slot looking empty.
    const Case cases[] = {{9, 76, "Crystal_Number_4", true},  {5, 76, "Crystal_Number_4", true},
                          {0, 76, "Crystal_Number_4", true},  {2, 70, "Crystal_Number_2", true},
                          {11, 76, "Crystal_Number_2", true}, {3, 60, "Crystal_Number_3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        slot.SetData(std::make_shared<ItemData>(Guid::NewGuid(), Guid(), c.itemId, 1), c.target);
        EXPECT_EQ(slot.NumberPic->sprite->name(), c.number);
        EXPECT_EQ(slot.Filled->activeSelf(), c.filled);
        // The position is stored even when it is no slot and the number did not change.
        EXPECT_EQ(slot.m_Target, c.target);
    }
}

// The yes/no dialog shown on the alert canvas, or none.
AlertYesNoWnd* Question(Engine::SceneObject& canvas) {
    // The search can meet dialogs that are hidden, so one counts only while it is active in the
    // scene.
    for (AlertYesNoWnd* box : canvas.getComponentsInChildren<AlertYesNoWnd>())
        if (box->sceneObject().activeInHierarchy()) return box;
    return nullptr;
}

// Reads as empty when no alert exists, so comparing with an empty string also checks that no alert
// was raised.
std::string AlertText() { return AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string(); }

// Checks both confirm buttons against the messages actually sent: a refusal and a "no" send
// nothing, and a "yes" sends one message.
TEST_F(StylePickersTest, ConfirmsRefuseAWrongStyleAndAskBeforeTakingFromAnotherHero) {
    const Guid other = Guid::NewGuid();
    const auto guard = Own(63);
    const auto worn = Own(61, other, 0);
    Own(70, other, 1);
    HeroStyleWnd& w = Open();

    // A badge of the other style (the tab's choice after a style switch): refused here.
    HeroChangeBadge& badges = OpenBadgePicker(w);
    // Set directly, because the list holds badges of the tab's own style and so has no cell for
    // this one to click.
    badges.SelectBadge = guard;
    badges.ClickChangeBadgeBtn();
    EXPECT_EQ(AlertText(), "string#3079");
    // The style is checked before the wearer question and before sending, so neither may have
    // happened.
    EXPECT_FALSE(Question(*m_Host.Canvas));
    EXPECT_TRUE(m_Client->SentOf<Protocols::C2M_HeroChangeBadge>().empty());
    AlertWnd::Delete();

    // Each case brings its own way to choose an item, to confirm it and to count its messages, so
    // one loop serves both pickers.
    struct Case {
        const char* name;
        std::function<void()> choose, confirm;
        std::function<size_t()> sent;
        const char *title, *body;
    };
    // The cases share one window and must run in this order, since the crystal case first has to
    // leave the badge picker that the badge case uses.
    const Case cases[] = {
        {"badge",
         [&] {
             // Drops the guard badge left over from the refusal above, so the check after the loop
             // proves that the click made the choice.
             badges.SelectBadge = nullptr;
             for (size_t i = 0; i < badges.m_BadgeList.size(); ++i)
                 if (SameItem(badges.m_BadgeList[i], worn)) badges.ClickBadgeObj(*badges.CellAt(i));
             // An ASSERT inside a lambda leaves the lambda, not the test.
             ASSERT_TRUE(SameItem(badges.SelectBadge, worn));
         },
         [&] { badges.ClickChangeBadgeBtn(); },
         [&] { return m_Client->SentOf<Protocols::C2M_HeroChangeBadge>().size(); }, "string#5353", "string#5354"},
        {"crystal",
         [&] {
             w.CancelSelectBadge();
             m_Clock.advance(0.5f);
             w.ClickCrystal(*w.Crystals[0]);
             m_Clock.advance(0.3f);
             ASSERT_TRUE(w.m_HeroChangeCrystal);
             // The other hero's crystal 70 is the one crystal in the store, so cell 0 must be it.
             w.m_HeroChangeCrystal->ClickCrystalObj(*w.m_HeroChangeCrystal->CellAt(0));
         },
         [&] { w.m_HeroChangeCrystal->ClickOKBtn(); },
         [&] { return m_Client->SentOf<Protocols::C2M_UpdateCrystal>().size(); }, "string#5355", "string#5356"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.choose();
        c.confirm();
        AlertYesNoWnd* ask = Question(*m_Host.Canvas);
        ASSERT_TRUE(ask);
        EXPECT_EQ(ask->TitleText->text(), c.title);
        EXPECT_EQ(ask->CommentText->text(), c.body);
        EXPECT_EQ(ask->YesBtnText->text(), "string#1017");
        EXPECT_EQ(ask->NoBtnText->text(), "string#1008");
        ask->ClickNoBtn();
        m_Clock.frames(2);
        EXPECT_EQ(c.sent(), 0u);
        // Confirms again without choosing again: answering "no" has to leave the choice in place.
        c.confirm();
        ask = Question(*m_Host.Canvas);
        ASSERT_TRUE(ask);
        ask->ClickYesBtn();
        m_Clock.frames(2);
        // Exactly one, so the earlier "no" did not leave a message waiting.
        EXPECT_EQ(c.sent(), 1u);
    }
}

// The picker cells click with their sound, and a badge another hero wears carries the equipped
// marker whether or not a hero picture can be drawn: the hero atlas is unset here, as in the client.
TEST_F(StylePickersTest, PickerCellsClickAndABadgeShowsItsWearersMarkerAndPortrait) {
    auto& heroes = GData::Get<StyleHeroStore>();
    // Hero 5 has a hero row, unlike 99 below. Both are in the hero store, so they differ in the
    // row alone.
    const auto other = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 5);
    heroes.UpdateHero(other);
    const auto rowless = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 99);  // no hero row
    heroes.UpdateHero(rowless);
    struct Case {
        const char* name;
        std::shared_ptr<ItemData> badge;
        bool marker;
        bool portrait;
    };
    // The marker needs the wearer to be in the hero store; the portrait needs the wearer's hero
    // row as well. Hence hero 99 gives a marker without a portrait, and an unknown wearer gives
    // neither, just like a free badge.
    const Case cases[] = {
        {"free", Own(61), false, false},
        {"worn by a held hero", Own(61, other->UniqueId, 0), true, true},
        {"worn by a held hero without row", Own(61, rowless->UniqueId, 5), true, false},
        {"worn by a hero the store lacks", Own(61, Guid::NewGuid(), 0), false, false},
    };
    Own(70);
    HeroStyleWnd& w = Open();
    HeroChangeBadge& picker = OpenBadgePicker(w);
    ASSERT_EQ(picker.m_BadgeList.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquipBadge* cell = nullptr;
        // The picker sorts its list, so a case's cell is found by item and not by the case's
        // index.
        for (size_t i = 0; i < picker.m_BadgeList.size(); ++i)
            if (SameItem(picker.m_BadgeList[i], c.badge)) cell = picker.CellAt(i);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->EditArea->activeSelf(), c.marker);
        // The portrait is the wearer's, by its hero row's base group.
        EXPECT_EQ(cell->EquipHeroPic->sceneObject().activeSelf(), c.portrait);
        if (c.portrait) {
            EXPECT_EQ(cell->EquipHeroPic->spriteName(), "0");
        }
        EXPECT_EQ(cell->EditText->text(), "string#3063");
        EXPECT_EQ(cell->EditText->color, Colors::NewColor(uint8_t{0x18}, uint8_t{0xEC}, uint8_t{0xFF}, uint8_t{0xFF}));
    }

    // Opening the cell is a function because the crystal picker exists only after the badge picker
    // has been left. The badge entry therefore has to come first.
    const struct {
        const char* name;
        std::function<BadgePress*()> open;
        const char* sound;
    } taps[] = {
        {"badge", [&]() -> BadgePress* { return picker.CellAt(0); }, "ClickBadge"},
        {"crystal",
         [&]() -> BadgePress* {
             w.CancelSelectBadge();
             m_Clock.advance(0.5f);
             w.ClickCrystal(*w.Crystals[0]);
             m_Clock.advance(0.3f);
             return w.m_HeroChangeCrystal ? w.m_HeroChangeCrystal->CellAt(0) : nullptr;
         },
         "ClickCrystal"},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.name);
        BadgePress* cell = t.open();
        ASSERT_TRUE(cell);
        // Cleared after opening and right before the tap, so the comparison sees the sound of the
        // tap alone.
        m_Host.Sounds.clear();
        EXPECT_TRUE(Engine::Pointer::tap(cell->sceneObject()));
        EXPECT_EQ(m_Host.Sounds, (std::vector<std::string>{t.sound}));
    }

    // The crystal cell shows its background, and a crystal given to it clears both pictures'
    // special look.
    CrystalObj& crystal = *w.m_HeroChangeCrystal->CellAt(0);
    ASSERT_TRUE(crystal.Background);
    EXPECT_TRUE(crystal.Background->sceneObject().activeInHierarchy());
    crystal.Background->material = std::make_shared<Engine::Material>("Gray");
    crystal.CrystalPic->material = std::make_shared<Engine::Material>("Gray");
    // Hands the cell the crystal it already has, so the special look must go even when the crystal
    // stays the same.
    crystal.SetData(crystal.m_Crystal);
    EXPECT_FALSE(crystal.Background->material);
    EXPECT_FALSE(crystal.CrystalPic->material);
}

// With a picker open, auto equip fills in that picker's choice and leaves the confirming to the
// player, so no auto-equip message may be sent in any case.
TEST_F(StylePickersTest, AutoEquipWithAPickerOpenOnlyChangesThePickersChoice) {
    Own(62);
    Own(70);
    Own(71);
    HeroStyleWnd& w = Open();
    struct Case {
        const char* name;
        bool badgePicker;
        int32_t setType;
        std::vector<int32_t> ranks;
        const char* alert;
        std::vector<uint32_t> chosen;  // the badge, or the crystals of slots 1 to 4
    };
    // Set type 1 means the badge and 2 the crystals. A type that does not match the open picker
    // changes nothing and raises no alert. A matching type with no item of the wanted rank, here
    // 5, raises the alert and chooses nothing.
    const Case cases[] = {
        {"badge, crystals only", true, 2, {}, "", {}},
        {"badge, no rank 5", true, 1, {5}, "string#5342", {}},
        {"badge", true, 1, {}, "", {62}},
        {"crystals, badge only", false, 1, {}, "", {}},
        {"crystals, no rank 5", false, 2, {5}, "string#5342", {}},
        // Attack crystals are no balanced match: the rest, by attack.
        {"crystals", false, 2, {}, "", {71, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.badgePicker)
            w.ClickBadgeObj(*w.NowBadge);
        else
            w.ClickCrystal(*w.Crystals[0]);
        m_Clock.advance(0.3f);
        w.ClickAutoBtn();
        w.ClickSetTypeBtn(c.setType);
        // Set after the set type is chosen and before the start, which reads it.
        w.AutoInfo.RankSelect = c.ranks;
        w.StartAuto();
        EXPECT_EQ(AlertText(), c.alert);
        std::vector<uint32_t> chosen;
        if (c.badgePicker) {
            if (w.m_HeroChangeBadge->SelectBadge) chosen.push_back(w.m_HeroChangeBadge->SelectBadge->ItemId);
        } else {
            // Empty slots are skipped, so two crystals in four slots give a list of two, in slot
            // order.
            for (const auto& [p, crystal] : w.m_HeroChangeCrystal->NowCrystals)
                if (crystal) chosen.push_back(crystal->ItemId);
        }
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_FALSE(w.AutoEquip.Pending());
        // Undoes the case from the top layer down: the alert, the auto panel, then the picker. The
        // next case then opens its own picker from the plain window.
        AlertWnd::Delete();
        w.CloseAutoSelect();
        w.ClickBackBtn();
        m_Clock.advance(0.5f);
    }
    EXPECT_TRUE(m_Client->SentOf<Protocols::C2M_HeroAutoEquip>().empty());
}

// Rows are made for the visible part of the list only, so CellAt gives nothing for an index
// scrolled out of view.
TEST_F(StylePickersTest, TheCrystalListMakesOnlyShownRowsAndAChoiceKeepsItsScroll) {
    for (int i = 0; i < 30; ++i) Own(i % 2 ? 71 : 70);
    HeroStyleWnd& w = Open();
    w.ClickCrystal(*w.Crystals[0]);
    m_Clock.advance(0.3f);
    HeroChangeCrystal& picker = *w.m_HeroChangeCrystal;
    Engine::RecyclingList& list = *picker.List;
    ASSERT_EQ(picker.AllCrystals.size(), 30u);
    // 30 crystals in fours make 7 full rows and an eighth with 2, at indexes 28 and 29.
    EXPECT_EQ(picker.cellCount(), 8);  // rows of four, the last one half full

    // Scrolled to the last row: its two cells past the list's end are empty.
    const float bottom = ScrollToEnd(list, 8);
    ASSERT_TRUE(picker.CellAt(29));
    EXPECT_EQ(picker.CellAt(29)->m_Crystal, picker.AllCrystals[29]);
    EXPECT_FALSE(picker.CellAt(0));
    const auto* last = list.visibleCells().back().cell->getComponent<MultiCrystalObj>();
    // Index 2 of the row is a real cell without a crystal; index 4 lies past the four cells of a
    // row and gives nothing.
    EXPECT_FALSE(last->GetCrystalAtIndex(2)->m_Crystal);
    EXPECT_FALSE(last->GetCrystalAtIndex(4));

    // A choice, a slot tap and the auto choice keep the place; a rank filter starts from the top.
    struct Case {
        const char* name;
        std::function<void()> act;
        bool kept;
    };
    // The choice case clicks cell 28, which exists only while the last row is in view.
    const Case cases[] = {
        {"choice", [&] { picker.ClickCrystalObj(*picker.CellAt(28)); }, true},
        {"slot", [&] { picker.ClickSelectCrystal(*picker.Slots[0]); }, true},
        {"auto", [&] { picker.AutoSelectCrystal({}); }, true},
        {"filter", [&] { picker.RankSelectBtns[0]->ClickBtn(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scrolls back down before each act, so a case does not depend on where the one before it
        // left the list.
        list.setScrollOffset(bottom);
        c.act();
        EXPECT_EQ(list.scrollOffset(), c.kept ? bottom : 0.0f);
    }
}

// The same rules for the badge list: 22 badges in rows of four make 6 rows, and the last holds
// indexes 20 and 21.
TEST_F(StylePickersTest, TheBadgeListMakesOnlyShownRowsAndAChoiceKeepsItsScroll) {
    for (int i = 0; i < 22; ++i) Own(i % 2 ? 61 : 62);
    HeroStyleWnd& w = Open();
    HeroChangeBadge& picker = OpenBadgePicker(w);
    Engine::RecyclingList& list = *picker.List;
    ASSERT_EQ(picker.m_BadgeList.size(), 22u);
    EXPECT_EQ(picker.cellCount(), 6);
    const float bottom = ScrollToEnd(list, 6);
    ASSERT_TRUE(picker.CellAt(21));
    EXPECT_FALSE(picker.CellAt(0));

    // The choice is marked where it shows and the list stays; a rank filter starts from the top.
    picker.ClickBadgeObj(*picker.CellAt(21));
    EXPECT_EQ(list.scrollOffset(), bottom);
    EXPECT_TRUE(SameItem(picker.SelectBadge, picker.m_BadgeList[21]));
    EXPECT_TRUE(picker.CellAt(21)->SelectPic->activeSelf());
    // Cells 20 and 21 share the last row, so both exist here and the mark can be checked on a
    // neighbour.
    EXPECT_FALSE(picker.CellAt(20)->SelectPic->activeSelf());
    // The filter for rank 3 leaves the eleven badges of item 61. The old offset would mean nothing
    // in the shorter list, so it returns to 0 and cell 0 is made again.
    picker.RankSelectBtns[2]->ClickBtn();
    EXPECT_EQ(list.scrollOffset(), 0.0f);
    EXPECT_TRUE(picker.CellAt(0));
}

}  // namespace
}  // namespace Velmo::Testing
