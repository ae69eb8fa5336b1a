// The badge and crystal list pages: rows of five at their widths and heights, the badge orders
// with their item-id tie-break, and filters and the worn switch that wait for the sort panel.
#include "equipment/style/ListPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/Managers/CoinManager.h"
#include "engine/UI/Pointer.h"
#include "equipment/style/StylePickers.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "equipment/style/CrystalInfoWnd.h"
#include "tests/equipment/StyleFixture.h"

namespace Velmo::Testing {
namespace {

// The templates below serve both pages, which share the names of their switch, word and tab
// members without this class needing a common base for them.
class ListPagesTest : public StyleFixture {
protected:
    // The build function has to put the Page component on the root it is given, as the result is
    // dereferenced unchecked. The root is activated only once it is built. The page belongs to the
    // scene, so the reference is good for the test.
    template <class Page>
    Page& Make(void (*build)(Engine::SceneObject&), const char* name) {
        Engine::SceneObject& root = m_Scene.createObject(name, m_Canvas);
        build(root);
        root.setActive(true);
        return *root.getComponent<Page>();
    }
    // Adds an item row and a badge row under one id; owning such a badge is a separate step
    // through Own. Only skill places 1 and 3 can be filled, and every badge made here fits the
    // attack style, which the filter tests count on.
    static void BadgeRow(uint32_t id, int32_t rank, int32_t level, uint32_t skill1 = 0, uint32_t skill3 = 0) {
        auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        item->Id = id;
        item->ItemType = ItemType::Badge;
        AddRow(GData::Settings().Item, item);
        auto badge = std::make_shared<GameCore::ItemSystem::BadgeSetting>();
        badge->Id = id;
        badge->Rank = rank;
        badge->Level = level;
        badge->Skill1 = skill1;
        badge->Skill3 = skill3;
        badge->StyleFit = GameCore::ItemSystem::StyleFit::ATTACK;
        AddRow(GData::Settings().Badge, badge);
    }
    // Taps the page's worn switch and follows its knob over the 0.05 s slide.
    template <class Page>
    void ExpectSlide(Page& page, bool toOn) {
        // The knob rests at -74 when off and at -140 when on. The caller has to pass the direction
        // that matches the present state, since a click only toggles.
        const float from = toOn ? -74.0f : -140.0f, to = toOn ? -140.0f : -74.0f;
        page.ClickSwitchBtn();
        EXPECT_TRUE(page.IsMove);
        m_Scene.step(0.01f);
        // After 0.01 s of the 0.05 s the knob has to be strictly between its two ends, so neither
        // a jump nor a standstill passes.
        const float x = page.SwitchKnob->transform().localPosition().x;
        EXPECT_LT(std::min(from, to), x);
        EXPECT_LT(x, std::max(from, to));
        page.ClickSwitchBtn();  // ignored while the knob moves
        // Brings the total to 0.055 s, just past the slide. Had the second click counted, the knob
        // would not be resting at the wanted end now.
        m_Scene.step(0.045f);
        EXPECT_FALSE(page.IsMove);
        // Compared exactly: the last step runs past the slide's time, and the knob must stop at
        // the end rather than overshoot it.
        EXPECT_EQ(page.SwitchKnob->transform().localPosition().x, to);
        EXPECT_EQ(page.OnWord->color, toOn ? PickerSwitch::OnColor : PickerSwitch::OffColor);
        EXPECT_EQ(page.OffWord->color, toOn ? PickerSwitch::OffColor : PickerSwitch::OnColor);
        EXPECT_EQ(page.OnWord->transform().localPosition().x, toOn ? -107.0f : -104.0f);
        EXPECT_EQ(page.OffWord->transform().localPosition().x, toOn ? -49.0f : -45.0f);
        // The words are the template's own, as the options window's switches show them.
        EXPECT_EQ(page.OnWord->text(), "ON");
        EXPECT_EQ(page.OffWord->text(), "OFF");
    }
    // The tab of the chosen order cannot be pressed, so the result lists every tab except the
    // chosen one.
    template <class Page>
    static std::vector<size_t> OpenTabs(const Page& page) {
        std::vector<size_t> open;
        for (size_t i = 0; i < page.SortTabs.size(); ++i)
            if (page.SortTabs[i]->interactable()) open.push_back(i);
        return open;
    }
};

TEST_F(ListPagesTest, BadgeRowsOfFiveAndTheOrdersBreakTiesByItemId) {
    // Ids 61 and 62 share rank 2 but differ in level, so the rank order has to fall back on the id
    // while the level order does not.
    BadgeRow(62, 2, 1);
    BadgeRow(61, 2, 3);
    std::vector<std::shared_ptr<ItemData>> owned;
    // Mixed on purpose so that no order is there by chance: four of 62, four of 61 and three of
    // 60.
    for (uint32_t id : {62u, 61u, 60u, 62u, 61u, 60u, 62u, 61u, 60u, 62u, 61u}) owned.push_back(Own(id));
    // The twelfth badge is the only worn one, so it is the one the worn switch will take away.
    owned.push_back(Own(60, m_Hero->UniqueId, 0));
    BadgeView& page = Make<BadgeView>(BuildBadgeView, "BadgeView");
    page.SetData();
    ASSERT_EQ(page.AllBadges.size(), 12u);
    // Twelve badges in rows of five fill two rows and two cells of a third.
    ASSERT_EQ(page.cellCount(), 3);
    const auto rows = page.Scroller->visibleCells();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].cell->transform().localPosition().y, -230.0f);
    // Neighbouring cells lie 148 apart.
    const float xs[] = {-246, -98, 50, 198, 346};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(page.CellAt(i)->transform().localPosition().x, xs[i]);
    // The last row shows two cells and hides three.
    for (size_t i = 10; i < 15; ++i) EXPECT_EQ(page.CellAt(i)->sceneObject().activeSelf(), i < 12) << i;
    EXPECT_TRUE(page.CellAt(0)->SelectBg->activeSelf());

    // Rank descending keeps equal ranks in ascending item id (60 has rank 0, last).
    page.ClickSort(1);
    page.ClickReverseBtn();
    std::vector<uint32_t> ids;
    for (const auto& badge : page.AllBadges) ids.push_back(badge->ItemId);
    // Only the rank is turned round. Simply reversing the ascending list would put 62 ahead of 61.
    EXPECT_EQ(ids, (std::vector<uint32_t>{61, 61, 61, 61, 62, 62, 62, 62, 60, 60, 60, 60}));
    // Back to ascending, which the level order further down relies on.
    page.ClickReverseBtn();

    // The switch and the order count only once the sort panel closes; worn badges then go.
    const size_t base = Depth();
    // Taken before the panel opens, so that the one level it adds, and its removal on closing, can
    // be told.
    page.ClickSelectSort();
    page.ClickSort(2);
    page.ClickSwitchBtn();
    page.ClickSwitchBtn();  // ignored while the knob moves
    // With the panel still open, neither the new order nor the switch has touched the list.
    EXPECT_EQ(page.AllBadges.size(), 12u);
    EXPECT_EQ(Depth(), base + 1);
    // The back key closes the panel as well, and closing it is what applies the waiting choices.
    m_Scene.input().releaseBackKey();
    m_Clock.frames(2);
    EXPECT_EQ(Depth(), base);
    // Twelve less the one worn badge. Had the second switch click counted, the switch would be off
    // again and all twelve would remain.
    ASSERT_EQ(page.AllBadges.size(), 11u);
    EXPECT_EQ(page.AllBadges.back()->ItemId, 61u);  // level 3 last

    // Nothing left: the name shows text 5276 and the empty mark.
    page.ClickBadgeRank({5});
    // No badge here has rank 5, so the filter leaves nothing to show.
    EXPECT_TRUE(page.AllBadges.empty());
    EXPECT_TRUE(page.NoBadgeWord->activeSelf());
    EXPECT_EQ(page.BadgeName->text(), "string#5276");
}

TEST_F(ListPagesTest, BadgeStyleAndRankButtonsFilterAndTitleThePage) {
    auto coins = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
    coins->Money = 1234;
    GData::CoinManager().LoadCoinData(coins);
    BadgeRow(61, 2, 1);
    Own(60);
    Own(61);
    BadgeView& page = Make<BadgeView>(BuildBadgeView, "BadgeView");
    page.SetData();
    EXPECT_EQ(page.NowMoney->text(), "1234");
    // Style 0 stands for no style filter: it has a title text but no picture, and its button is
    // the one lit at the start.
    EXPECT_EQ(page.Style_FirstWord->text(), "string#5109");
    EXPECT_FALSE(page.StyleTitlePic->sceneObject().activeSelf());
    ASSERT_EQ(page.StyleSelectBtns.size(), 7u);
    ASSERT_EQ(page.RankSelectBtns.size(), 5u);
    EXPECT_TRUE(page.StyleSelectBtns[0]->IsClick());
    // The all-ranks button shows All_s while no rank is chosen and All_n as soon as one is.
    EXPECT_EQ(page.AllBtn->spriteName(), "All_s");

    struct Title {
        int32_t style;
        const char* text;
        const char* sprite;
    };
    const Title titles[] = {{1, "string#5105", "Attack"}, {2, "string#5113", "Crit"}, {6, "string#5114", "Curse"}};
    for (const Title& t : titles) {
        SCOPED_TRACE(t.style);
        // A button's position in the list is also the style number it selects.
        EXPECT_TRUE(Engine::Pointer::tap(page.StyleSelectBtns[static_cast<size_t>(t.style)]->sceneObject()));
        EXPECT_EQ(page.m_BadgeSelectData.StyleSelect, t.style);
        EXPECT_EQ(page.Style_FirstWord->text(), t.text);
        EXPECT_TRUE(page.StyleTitlePic->sceneObject().activeSelf());
        EXPECT_EQ(page.StyleTitlePic->spriteName(), t.sprite);
        // Goes through all seven buttons, since choosing a style also has to put out the one
        // chosen before.
        for (size_t i = 0; i < 7; ++i)
            EXPECT_EQ(page.StyleSelectBtns[i]->IsClick(), static_cast<int32_t>(i) == t.style) << i;
    }
    // Both fixture badges fit attack; guard has none.
    EXPECT_EQ(page.AllBadges.size(), 0u);
    // The loop ended on style 6, which neither badge fits, hence the empty list; style 1 brings
    // both back.
    Engine::Pointer::tap(page.StyleSelectBtns[1]->sceneObject());
    EXPECT_EQ(page.AllBadges.size(), 2u);

    // Rank buttons start at rank 1, so position 1 stands for rank 2, which only badge 61 has.
    Engine::Pointer::tap(page.RankSelectBtns[1]->sceneObject());  // rank 2
    EXPECT_EQ(page.m_BadgeSelectData.RankSelect, (std::vector<int32_t>{2}));
    EXPECT_EQ(page.AllBtn->spriteName(), "All_n");
    ASSERT_EQ(page.AllBadges.size(), 1u);
    EXPECT_EQ(page.AllBadges[0]->ItemId, 61u);
    Engine::Pointer::tap(page.AllBtn->sceneObject());
    // An empty rank list means every rank passes. The style filter is left alone, and both badges
    // fit it.
    EXPECT_TRUE(page.m_BadgeSelectData.RankSelect.empty());
    EXPECT_FALSE(page.RankSelectBtns[1]->IsClick());
    EXPECT_EQ(page.AllBtn->spriteName(), "All_s");
    EXPECT_EQ(page.AllBadges.size(), 2u);

    // The direction outlives a new showing of the page, and so does its arrow.
    page.ClickReverseBtn();
    page.SetData();
    EXPECT_TRUE(page.IsReverse);
    // A half turn may be read back as 180 or -180, so only its size is compared, with a little
    // room for rounding.
    EXPECT_NEAR(std::abs(page.ReversePic->transform().localEulerAngles().z), 180.0f, 0.01f);
}

TEST_F(ListPagesTest, CrystalRowsOfFiveAndTheWornSwitch) {
    // Six free crystals and one worn make seven: one full row and two cells of a second.
    for (int i = 0; i < 6; ++i) Own(70);
    Own(71, m_Hero->UniqueId, 2);
    CrystalView& page = Make<CrystalView>(BuildCrystalView, "CrystalView");
    page.Initialize();
    page.SetData();
    ASSERT_EQ(page.AllCrystals.size(), 7u);
    ASSERT_EQ(page.cellCount(), 2);
    const auto rows = page.Scroller->visibleCells();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].cell->transform().localPosition().y, -128.0f);
    // The crystal cells are wider apart than the badge cells, 152 from one to the next.
    const float xs[] = {-291, -139, 13, 165, 317};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(page.CellAt(i)->transform().localPosition().x, xs[i]);
    EXPECT_TRUE(page.CellAt(0)->SelectObj->activeSelf());
    page.ClickCrystalObj(*page.CellAt(3));
    // One crystal is chosen at a time, so choosing another has to take the mark off the first.
    EXPECT_FALSE(page.CellAt(0)->SelectObj->activeSelf());
    EXPECT_TRUE(page.CellAt(3)->SelectObj->activeSelf());

    page.ClickSelectSort();
    page.ClickSwitchBtn();
    // The switch has moved, but the list waits for the panel to close; then the worn crystal goes
    // and six are left.
    EXPECT_EQ(page.AllCrystals.size(), 7u);
    page.CloseSelectPart();
    EXPECT_EQ(page.AllCrystals.size(), 6u);
    // The mark was on cell 3 before; applying the filter starts again at the first cell.
    EXPECT_TRUE(page.CellAt(0)->SelectObj->activeSelf());

    // Rank buttons filter at once; the all-ranks button clears them.
    ASSERT_EQ(page.RankSelectBtns.size(), 5u);
    Engine::Pointer::tap(page.RankSelectBtns[1]->sceneObject());
    // None of the six remaining crystals has rank 2; the worn switch is still on at this point.
    EXPECT_TRUE(page.AllCrystals.empty());
    EXPECT_EQ(page.AllBtn->spriteName(), "All_n");
    Engine::Pointer::tap(page.RankSelectBtns[0]->sceneObject());
    // Ranks add up instead of replacing each other, and the list is in ascending order although 2
    // was tapped before 1.
    EXPECT_EQ(page.m_CrystalSelectData->RankSelect, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(page.AllCrystals.size(), 6u);
    Engine::Pointer::tap(page.AllBtn->sceneObject());
    EXPECT_TRUE(page.m_CrystalSelectData->RankSelect.empty());
    EXPECT_FALSE(page.RankSelectBtns[0]->IsClick());
    EXPECT_EQ(page.AllBtn->spriteName(), "All_s");
}

TEST_F(ListPagesTest, BothPagesSlideTheSwitchKnobAndMarkTheChosenSortTab) {
    Own(60);
    BadgeView& badges = Make<BadgeView>(BuildBadgeView, "BadgeView");
    badges.SetData();
    ASSERT_EQ(badges.SortTabs.size(), 4u);
    // Tab 0 is missing, so the first order is the one chosen at the start.
    EXPECT_EQ(OpenTabs(badges), (std::vector<size_t>{1, 2, 3}));
    badges.ClickSelectSort();
    {
        SCOPED_TRACE("badges");
        // The two calls depend on their order: the page starts with the switch off, and the second
        // slide begins where the first one ended.
        ExpectSlide(badges, true);
        ExpectSlide(badges, false);
    }
    badges.ClickSort(2);
    EXPECT_EQ(OpenTabs(badges), (std::vector<size_t>{0, 1, 3}));
    EXPECT_EQ(badges.SortText->text(), "string#3497");  // the label waits for the panel to close
    badges.CloseSelectPart();
    // The first order's label is text 3497 and the third one's is 3499.
    EXPECT_EQ(badges.SortText->text(), "string#3499");
    // A new showing starts again at the first order with the switch off.
    badges.ClickSelectSort();
    badges.ClickSwitchBtn();
    m_Clock.frames(2);
    badges.CloseSelectPart();
    badges.SetData();
    // Order 2 was chosen and the switch turned on, so both have to be put back by the new showing;
    // -74 is the knob's off position.
    EXPECT_EQ(OpenTabs(badges), (std::vector<size_t>{1, 2, 3}));
    EXPECT_EQ(badges.SwitchKnob->transform().localPosition().x, -74.0f);

    CrystalView& crystals = Make<CrystalView>(BuildCrystalView, "CrystalView");
    crystals.Initialize();
    crystals.SetData();
    ASSERT_EQ(crystals.SortTabs.size(), 12u);
    crystals.ClickSelectSort();
    crystals.ClickSort(11);
    // Twelve tabs less the chosen one, and the next check makes sure that it is the last tab that
    // is shut.
    EXPECT_EQ(OpenTabs(crystals).size(), 11u);
    EXPECT_FALSE(crystals.SortTabs[11]->interactable());
    SCOPED_TRACE("crystals");
    ExpectSlide(crystals, true);
}

TEST_F(ListPagesTest, TheChosenBadgeShowsItsSkillsAndTheFirstSkillIsPicked) {
    for (const auto& [id, cooldown, comment] : {std::tuple{901u, 2, "hits"}, {902u, 0, "guards"}}) {
        auto skill = std::make_shared<GameCore::BattleSystem::SkillSetting>();
        skill->Id = id;
        skill->CooldownRound = cooldown;
        skill->Comment = comment;
        AddRow(GData::Settings().Skill, skill);
    }
    // Skills go into places 1 and 3, leaving 2 and 4 empty.
    BadgeRow(65, 1, 1, 901, 902);
    BadgeView& page = Make<BadgeView>(BuildBadgeView, "BadgeView");
    page.SetData();
    ASSERT_EQ(page.SkillObjs.size(), 4u);
    // The badge has a row but is not owned yet, so the page has no badge to show and no skill cell
    // may be visible.
    for (const auto& cell : page.SkillObjs) EXPECT_FALSE(cell->sceneObject().activeSelf());

    Own(65);
    page.SetData();
    // Cells keep their skill's place: the empty second place leaves a gap, and skill 902 stays in
    // the third cell instead of moving up.
    const bool shown[] = {true, false, true, false};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(page.SkillObjs[i]->sceneObject().activeSelf(), shown[i]) << i;
    EXPECT_TRUE(page.SkillObjs[0]->SelectBg->activeSelf());
    EXPECT_EQ(page.SkillComment->text(), "hits");
    // Text 5327 with the cooldown of 2 written after it; skill 902's cooldown of 0 gives 53270 in
    // the same way.
    EXPECT_EQ(page.SkillCD->text(), "string#53272");
    // A cooldown of 0 is still written out.
    page.ClickSkillObj(page.SkillObjs[2].get());
    // The pick moves from the first cell to the third, so the old mark has to go.
    EXPECT_FALSE(page.SkillObjs[0]->SelectBg->activeSelf());
    EXPECT_TRUE(page.SkillObjs[2]->SelectBg->activeSelf());
    EXPECT_EQ(page.SkillComment->text(), "guards");
    EXPECT_EQ(page.SkillCD->text(), "string#53270");

    // A held cell opens the badge popup on the alert canvas.
    Engine::Pointer::down(page.CellAt(0)->sceneObject());
    // Long enough to count as a hold rather than a tap.
    m_Clock.advance(0.6f);
    Engine::Pointer::up(page.CellAt(0)->sceneObject());
    // The popup is looked for under the host's canvas, not under the page, as that is where it has
    // to be opened.
    auto* popup = m_Host.Canvas->getComponentInChildren<BadgeInfoWnd>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_Badge->ItemId, 65u);

    // Filtered down to nothing: the details and skills go.
    page.ClickBadgeRank({5});
    // The texts of the badge shown before must not stay behind when the list runs empty.
    EXPECT_EQ(page.SkillComment->text(), "");
    EXPECT_EQ(page.SkillCD->text(), "");
    for (const auto& cell : page.SkillObjs) EXPECT_FALSE(cell->sceneObject().activeSelf());
}

TEST_F(ListPagesTest, ACrystalCellTapClicksAndItsHoldOpensThePopupWithThePicture) {
    // The settings table only gives out const rows, so the cast is what lets the test name an icon
    // on the existing row of item 70. It is done before the page is built, so that whatever reads
    // the icon finds it.
    const_cast<GameCore::ItemSystem::ItemSetting&>(*GData::Settings().Item->Find(70)).Icon = "C70";
    Own(70);
    CrystalView& page = Make<CrystalView>(BuildCrystalView, "CrystalView");
    page.Initialize();
    page.SetData();
    ASSERT_TRUE(page.CellAt(0));
    Engine::Pointer::tap(page.CellAt(0)->sceneObject());
    // The whole list is compared, so the tap has to make this one sound and no other.
    EXPECT_EQ(m_Host.Sounds, (std::vector<std::string>{"ClickCrystal"}));
    Engine::Pointer::down(page.CellAt(0)->sceneObject());
    m_Clock.advance(0.6f);
    Engine::Pointer::up(page.CellAt(0)->sceneObject());
    EXPECT_EQ(m_Host.Sounds.size(), 1u);  // a hold is no click
    auto* popup = m_Host.Canvas->getComponentInChildren<CrystalInfoWnd>();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->CrystalPic);

    // The popup draws the crystal's icon from the crystal atlas.
    ASSERT_TRUE(popup->CrystalPic->sprite);
    // The name is the one put on the item row at the top, so the sprite really was looked up by
    // the crystal's icon.
    EXPECT_EQ(popup->CrystalPic->sprite->name(), "C70");
}

TEST_F(ListPagesTest, TheCrystalPageMakesOnlyShownRowsAndAChoiceKeepsItsScroll) {
    // Thirty-one crystals fill six rows and put a single cell in a seventh: index 30 is the last
    // crystal, and 31 to 34 are spare cells.
    for (int i = 0; i < 31; ++i) Own(70);
    CrystalView& page = Make<CrystalView>(BuildCrystalView, "CrystalView");
    page.Initialize();
    page.SetData();
    Engine::RecyclingList& list = *page.Scroller;
    EXPECT_EQ(page.cellCount(), 7);
    const float bottom = ScrollToEnd(list, 7);
    ASSERT_TRUE(page.CellAt(30));
    EXPECT_FALSE(page.CellAt(31)->sceneObject().activeSelf());  // past the end of the list
    page.ClickCrystalObj(*page.CellAt(30));
    // Choosing a crystal has to refresh the marks without sending the list back to the top; only a
    // new showing does that.
    EXPECT_EQ(list.scrollOffset(), bottom);
    EXPECT_TRUE(page.CellAt(30)->SelectObj->activeSelf());
    page.SetData();
    EXPECT_EQ(list.scrollOffset(), 0.0f);
}

TEST_F(ListPagesTest, TheBadgeGridMakesOnlyShownRowsAndAChoiceKeepsItsScroll) {
    // Thirty-three badges make six full rows and three cells in a seventh, so index 32 is the last
    // badge.
    for (int i = 0; i < 33; ++i) Own(60);
    BadgeView& page = Make<BadgeView>(BuildBadgeView, "BadgeView");
    page.SetData();
    Engine::RecyclingList& list = *page.Scroller;
    EXPECT_EQ(page.cellCount(), 7);
    const float bottom = ScrollToEnd(list, 7);
    ASSERT_TRUE(page.CellAt(32));
    // Once its row has scrolled out of view, a badge has no cell and CellAt gives null, so its
    // result needs a check before use.
    EXPECT_FALSE(page.CellAt(0));
    page.ClickBadgeObj(page.CellAt(32));
    EXPECT_EQ(list.scrollOffset(), bottom);
    EXPECT_TRUE(page.CellAt(32)->SelectBg->activeSelf());
    // Index 31 is the neighbour in the same row, which shows that the mark goes to one cell and
    // not to the whole row.
    EXPECT_FALSE(page.CellAt(31)->SelectBg->activeSelf());
    page.SetData();
    EXPECT_EQ(list.scrollOffset(), 0.0f);
}

}  // namespace
}  // namespace Velmo::Testing
