// The strengthen page: its grid, the cost panel against money and materials, the confirmation's
// before and after values and skill changes, the request and every road out of it, and the result
// overlays.
#include "equipment/BadgeStrengthenWnd.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/Managers/CoinManager.h"
#include "engine/UI/RecyclingList.h"
#include "equipment/BadgeWnd.h"
#include "equipment/ItemProtocolHandle.h"
#include "equipment/style/StyleEquipRules.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "tests/equipment/StyleFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::SkillSetting;
using GameCore::ItemSystem::BadgeSetting;

// One id links the item row, the cost row's NeedItemA and the stacks OwnMaterial adds. The cost
// panel can count the stacks only while all three agree.
constexpr uint32_t Material = 80;
constexpr Engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

// The constructor lays down the badge, cost and skill rows. A test then fills the store with Own,
// SetMoney and OwnMaterial, and calls Page() last, because the values it checks first come from
// the page's opening fill. After that it calls the page's click handlers directly and moves time
// on through m_Clock.
class BadgeStrengthenTest : public StyleFixture {
protected:
    BadgeStrengthenTest() {
        auto& settings = GData::Settings();
        auto material = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        material->Id = Material;
        material->ItemType = ItemType::UpgradeMaterial;
        AddRow(settings.Item, material);
        // Badge 60 (level 1) -> 61 (level 2, the top); 62 is a lone top-level badge.
        auto& first = *settings.Badge->Find(60);
        // Badge 60 must already be in the table when this body runs: its row is edited in place,
        // not added. Find hands out a const row, hence the casts.
        const_cast<BadgeSetting&>(first).Level = 1;
        const_cast<BadgeSetting&>(first).LevelupId = 61;
        const_cast<BadgeSetting&>(first).StrehgthenId = 900;
        // Read slot by slot against badge 61, these give each kind of change. 1001 to 1002 stays
        // in group 10 and goes up a level, 2001 stays as it is, and 2001 to 3001 moves from group
        // 20 to group 30. The fourth skill of 61 is 0, so nothing is left to show there.
        const_cast<BadgeSetting&>(first).Skill1 = 1001;
        const_cast<BadgeSetting&>(first).Skill2 = 2001;
        const_cast<BadgeSetting&>(first).Skill3 = 2001;
        AddBadge(61, 2, 0, {1002, 2001, 3001, 0});
        // A next id of 0 marks the top level, so 62 is already at its top although its level is 1.
        AddBadge(62, 1, 0, {});
        // Badge 60 reaches this row through StrehgthenId 900. Only item A is filled in, which is
        // why the second cost cell stays hidden.
        auto cost = std::make_shared<GameCore::ItemSystem::StrengthenCombineSetting>();
        cost->Id = 900;
        cost->CostMoney = 500;
        cost->NeedItemA = Material;
        cost->Item_A_Amount = 2;
        AddRow(settings.StrengthCombine, cost);
        // The fields are id, group, level and cooldown. Group 10 alone has two levels, so 1002
        // reads as level 2 of 2, and 1002 alone has a cooldown.
        for (auto [id, group, level, cd] :
             {std::tuple{1001u, 10u, 1, 0}, {1002u, 10u, 2, 3}, {2001u, 20u, 1, 0}, {3001u, 30u, 1, 0}})
            AddSkill(id, group, level, cd);
    }
    // Static data outlives the fixture, so the skills set up here are cleared before another test
    // can meet them.
    ~BadgeStrengthenTest() override { SkillSetting::StaticDataClear(); }

    // A badge needs two rows under the same id: the item row carries its type and icon, the badge
    // row its level, next badge and skills.
    static void AddBadge(uint32_t id, int32_t level, uint32_t next, std::array<uint32_t, 4> skills) {
        auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        item->Id = id;
        item->ItemType = ItemType::Badge;
        item->FolderName = "Badge";
        item->Icon = "B" + std::to_string(id);
        AddRow(GData::Settings().Item, item);
        auto row = std::make_shared<BadgeSetting>();
        row->Id = id;
        row->Level = level;
        row->LevelupId = next;
        row->Skill1 = skills[0];
        row->Skill2 = skills[1];
        row->Skill3 = skills[2];
        row->Skill4 = skills[3];
        AddRow(GData::Settings().Badge, row);
    }
    // No loader runs here, so OnLoadFinished is called by hand, once the fields it may read are
    // set.
    static void AddSkill(uint32_t id, uint32_t group, int32_t level, int32_t cd) {
        auto row = std::make_shared<SkillSetting>();
        row->Id = id;
        row->GroupId = group;
        row->Level = level;
        row->CooldownRound = cd;
        row->Icon = "K" + std::to_string(id);
        row->OnLoadFinished();
        AddRow(GData::Settings().Skill, row);
    }
    static void SetMoney(uint32_t money) {
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coin->Money = money;
        GData::CoinManager().UpdateCoinData(coin);
    }
    // Each call makes a new unique id, so it adds a further stack and does not change the amount
    // of an earlier one.
    static void OwnMaterial(uint32_t amount) {
        GData::Get<ItemManager>().UpdateItem(std::make_shared<ItemData>(Guid::NewGuid(), Guid(), Material, amount));
    }
    // Creation is a routine, so frames must pass before the window can be looked up. The check is
    // an EXPECT because ASSERT macros return void and cannot be used in a function that returns a
    // reference.
    BadgeStrengthenWnd& Page() {
        Engine::Routine create = BadgeWnd::Create(
            *m_Canvas, nullptr, {BadgeWndInfo::TabType::Badge, BadgeSubTab::Strengthen, CrystalSubTab::View});
        m_Host.Stack->startRoutine(std::move(create));
        m_Clock.frames(2);
        m_Wnd = m_Canvas->getComponentInChildren<BadgeWnd>();
        EXPECT_TRUE(m_Wnd && m_Wnd->m_BadgeStrengthen);
        return *m_Wnd->m_BadgeStrengthen;
    }
    // Points at the window made by the latest Page() call. The scene owns it, so the pointer
    // dangles once that window is destroyed.
    BadgeWnd* m_Wnd = nullptr;
};

TEST_F(BadgeStrengthenTest, TheCostPanelFollowsMoneyAndMaterials) {
    // The first case meets both costs exactly, 500 of 500 and 2 of 2, so the limits themselves
    // count as enough. Each other case falls one short on one side, which shows that the two are
    // judged and coloured separately.
    struct Case {
        uint32_t money, owned;
        bool can;
        Engine::Color moneyColor;
        // The arguments are colour, owned and needed: one of two gives "FF0000,1,2", while two of
        // two keeps 000000.
        const char* need;
    } cases[] = {
        {500, 2, true, Engine::Color::white(), "string#3319 000000,2,2"},
        {499, 2, false, Red, "string#3319 000000,2,2"},
        {500, 1, false, Engine::Color::white(), "string#3319 FF0000,1,2"},
    };
    Own(60);
    for (const Case& c : cases) {
        // OwnMaterial adds stacks, so those of the case before have to go first; otherwise the
        // third case would own 2 + 1 and not 1.
        SCOPED_TRACE(testing::Message() << c.money << "/" << c.owned);
        while (auto old = GData::Get<ItemManager>().GetItem(Material)) GData::Get<ItemManager>().DeleteItem(old);
        SetMoney(c.money);
        OwnMaterial(c.owned);
        BadgeStrengthenWnd& p = Page();
        EXPECT_EQ(p.BadgeLevel->text(), "string#5401 1,2");
        EXPECT_EQ(p.CheckCanStrengthen(), c.can);
        EXPECT_EQ(p.CostMoney->text(), "500");
        EXPECT_EQ(p.CostMoney->color, c.moneyColor);
        EXPECT_TRUE(p.CostItems[0]->sceneObject().activeSelf());
        EXPECT_FALSE(p.CostItems[1]->sceneObject().activeSelf());
        EXPECT_EQ(p.CostItems[0]->m_ItemNum->text(), c.need);
        EXPECT_EQ(p.StrengthenBtn->material != nullptr, !c.can);
        // The handler is called directly, whatever the button looks like, so the refusal has to
        // come from the handler itself.
        p.ClickStrengthenBtn();
        EXPECT_EQ(p.CheckWnd->activeSelf(), c.can);
        // The next Page() searches the canvas for a BadgeWnd and could find this one if it were
        // still there. The frame lets the destruction finish.
        Engine::destroy(&m_Wnd->sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(BadgeStrengthenTest, AtTheTopLevelOnlyTheMaxPartShows) {
    Own(62);
    BadgeStrengthenWnd& p = Page();
    EXPECT_EQ(p.BadgeLevel->text(), "string#5272 1,1");
    EXPECT_TRUE(p.MaxPart->activeSelf());
    EXPECT_FALSE(p.ItemArea->activeSelf());
    EXPECT_FALSE(p.StrengthenBtn->sceneObject().activeSelf());
    // Badge 62 has neither a next level nor a cost row. Having nothing to pay must not count as
    // being able to strengthen.
    EXPECT_FALSE(p.CheckCanStrengthen());
}

TEST_F(BadgeStrengthenTest, TheConfirmationComparesBeforeAndAfterAndTheSkills) {
    Own(60);
    SetMoney(1200);
    OwnMaterial(2);
    BadgeStrengthenWnd& p = Page();
    p.ClickStrengthenBtn();
    ASSERT_TRUE(p.CheckWnd->activeSelf());
    EXPECT_EQ(p.BeforeLevel->text(), "1");
    EXPECT_EQ(p.AfterLevel->text(), "2");
    EXPECT_EQ(p.BeforeMoney->text(), "1200");
    // 1200 held less the cost of 500.
    EXPECT_EQ(p.AfterMoney->text(), "700");
    // Raised, kept, replaced by another group, and gone at the next level.
    struct Cell {
        // The two marks exclude each other: a higher level in the same group is "up", a skill of
        // another group is "new", and an unchanged skill has neither.
        bool shown, isNew, isUp;
    } expected[] = {{true, false, true}, {true, false, false}, {true, true, false}, {false, false, false}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const StrengthenSkillObj& cell = *p.StrengthenSkillObjs[i];
        EXPECT_EQ(cell.sceneObject().activeSelf(), expected[i].shown);
        if (!expected[i].shown) continue;
        EXPECT_EQ(cell.m_IsNew, expected[i].isNew);
        EXPECT_EQ(cell.m_IsUp, expected[i].isUp);
        EXPECT_EQ(cell.UpPic->activeSelf(), expected[i].isUp);
        EXPECT_EQ(cell.NewPic->activeSelf(), expected[i].isNew);
    }
    // The first cell is chosen: level against its group's top, the raised colour.
    EXPECT_EQ(p.CheckSkillLevel->text(), "string#5272 2,2");
    EXPECT_EQ(p.CheckSkillCD->text(), "string#53273");
    EXPECT_NE(p.CheckSkillCD->color, Engine::Color::black());
    EXPECT_EQ(p.CheckSkillComment->color, p.CheckSkillCD->color);
    // The second cell holds 2001, which is unchanged and has cooldown 0. The cooldown line must
    // empty and the raised colour must go back to black, not linger from the first cell.
    p.ClickStrengthenSkill(p.StrengthenSkillObjs[1].get());
    EXPECT_EQ(p.CheckSkillCD->text(), "");
    EXPECT_EQ(p.CheckSkillComment->color, Engine::Color::black());
    // A second tap while it is open adds no back-key entry; the back key closes it.
    const size_t depth = Depth();
    p.ClickStrengthenBtn();
    EXPECT_EQ(Depth(), depth);
    // Calls the topmost entry, as the back key would.
    m_Host.Stack->ActionStack.back()();
    EXPECT_FALSE(p.CheckWnd->activeSelf());
    EXPECT_EQ(Depth(), depth - 1);
}

TEST_F(BadgeStrengthenTest, TheGridIsRowsOfFiveAndAChoiceShowsItsCostWhereTheGridWas) {
    // 31 badges in rows of five make seven rows, the last holding a single badge. The list pools
    // fewer cells than that, so a row out of view may have no cell at all.
    for (int i = 0; i < 30; ++i) Own(62);
    Own(60);
    BadgeStrengthenWnd& p = Page();
    Engine::RecyclingList& list = *p.Scroller;
    EXPECT_EQ(p.cellCount(), 7);
    EXPECT_LT(list.pooledCellCount(), 7u);
    EXPECT_TRUE(p.MaxPart->activeSelf());  // the first, a top-level badge
    // The position is searched for, so the test does not depend on how the page sorts its badges.
    const auto at = static_cast<size_t>(
        std::find_if(p.AllBadges.begin(), p.AllBadges.end(), [](const auto& b) { return b->ItemId == 60; }) -
        p.AllBadges.begin());
    // Integer division turns the index into a row: index 30 gives row 6 and an offset of six row
    // heights. The list may settle on another offset, so the value to compare with is read back
    // afterwards.
    list.setScrollOffset(static_cast<float>(at / 5) * StyleEquip::BadgeRowHeight);
    const float offset = list.scrollOffset();
    EXPECT_GT(offset, 0.0f);
    ASSERT_TRUE(p.CellAt(at));
    p.ClickBadgeObj(p.CellAt(at));
    // Choosing a badge must refresh the panel without sending the list back to its top.
    EXPECT_EQ(list.scrollOffset(), offset);
    EXPECT_EQ(p.BadgeLevel->text(), "string#5401 1,2");
    EXPECT_TRUE(p.ItemArea->activeSelf());
    EXPECT_TRUE(p.CellAt(at)->SelectBg->activeSelf());
}

TEST_F(BadgeStrengthenTest, TheRequestBlocksASecondAndEveryAnswerLiftsTheMask) {
    auto badge = Own(60);
    SetMoney(500);
    OwnMaterial(2);
    BadgeStrengthenWnd& p = Page();
    // Taken before the confirmation opens. Finding the same depth after sending proves that the
    // confirmation's back-key entry went with it.
    const size_t depth = Depth();
    p.ClickStrengthenBtn();
    p.SendBadgeStrengthen();
    p.SendBadgeStrengthen();
    m_Clock.frames(1);
    ASSERT_EQ(m_Client->SentOf<GameCore::ItemSystem::Protocols::C2M_BadgeLevelUp>().size(), 1u);
    EXPECT_EQ(m_Client->SentOf<GameCore::ItemSystem::Protocols::C2M_BadgeLevelUp>()[0]->ItemUniqueId, badge->UniqueId);
    EXPECT_TRUE(p.LevelUp.Pending());
    EXPECT_TRUE(MaskUp());
    EXPECT_FALSE(p.CheckWnd->activeSelf());
    EXPECT_EQ(Depth(), depth);

    // An error answer.
    Arrive<GameCore::ItemSystem::Protocols::M2C_BadgeLevelUp>();
    ItemProtocolHandle::StrengthenBadgeErrorAction().Raise();
    m_Clock.frames(2);
    EXPECT_FALSE(p.LevelUp.Pending());
    EXPECT_FALSE(MaskUp());

    // The time-out.
    p.ClickStrengthenBtn();
    p.SendBadgeStrengthen();
    // Nothing answers this request, so the passing of time alone has to end the wait and lift the
    // mask.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(p.LevelUp.Pending());
    EXPECT_FALSE(MaskUp());

    // A success: the store holds the level-2 record; the effect's entry goes once it ends.
    p.ClickStrengthenBtn();
    p.SendBadgeStrengthen();
    // The copy keeps the unique id, so the store takes it as the same badge with a new ItemId. It
    // is a separate object on purpose: editing the old record would make the later comparison with
    // NowBadge prove nothing. The store is updated before the event, since the page reads it then.
    auto raised = std::make_shared<ItemData>(*badge);
    raised->ItemId = 61;
    GData::Get<ItemManager>().UpdateItem(raised);
    Arrive<GameCore::ItemSystem::Protocols::M2C_BadgeLevelUp>();
    ItemProtocolHandle::StrengthenBadgeResponse().Raise();
    m_Clock.frames(1);
    EXPECT_FALSE(p.LevelUp.Pending());
    EXPECT_TRUE(p.EffectMask->activeSelf());
    EXPECT_EQ(Depth(), depth + 1);
    m_Clock.advance(2.0f);
    EXPECT_FALSE(p.EffectMask->activeSelf());
    EXPECT_EQ(Depth(), depth);
    EXPECT_EQ(p.NowBadge, raised);
    EXPECT_EQ(p.BadgeLevel->text(), "string#5272 2,2");

    // A late success while the page is hidden behind another tab refreshes it without an effect.
    p.sceneObject().setActive(false);
    // No request is pending at this point. The hidden page must still pick up the new record, but
    // an effect started here would leave a back-key entry for something nobody sees.
    auto again = std::make_shared<ItemData>(*raised);
    again->ItemId = 62;
    GData::Get<ItemManager>().UpdateItem(again);
    Arrive<GameCore::ItemSystem::Protocols::M2C_BadgeLevelUp>();
    ItemProtocolHandle::StrengthenBadgeResponse().Raise();
    m_Clock.frames(1);
    EXPECT_FALSE(p.EffectMask->activeSelf());
    EXPECT_EQ(Depth(), depth);
    EXPECT_EQ(p.NowBadge, again);
}

TEST_F(BadgeStrengthenTest, ResultOverlaysPickTheirStateAndCloseOnlyAfterTheirTime) {
    // The numbering runs backwards, from level 1 as P4 to level 4 as P1. Level 0 lies outside that
    // range and falls to P1 as well.
    EXPECT_STREQ(BadgeResultAni::CreateState(1), "P4");
    EXPECT_STREQ(BadgeResultAni::CreateState(2), "P3");
    EXPECT_STREQ(BadgeResultAni::CreateState(3), "P2");
    EXPECT_STREQ(BadgeResultAni::CreateState(4), "P1");
    EXPECT_STREQ(BadgeResultAni::CreateState(0), "P1");

    for (auto [kind, seconds] :
         {std::pair{BadgeResultAni::Kind::Create, 6.0f}, {BadgeResultAni::Kind::MaxStrengthen, 8.5f}}) {
        SCOPED_TRACE(seconds);
        Engine::SceneObject& root = m_Scene.createObject("Ani", m_Canvas);
        BuildBadgeResultAni(root, kind);
        auto* ani = root.getComponent<BadgeResultAni>();
        // This reference turns empty when the overlay is destroyed, which the raw pointer cannot
        // show.
        Engine::Ref<BadgeResultAni> alive(ani);
        ani->SetData(GData::Settings().Badge->Find(60));
        if (kind == BadgeResultAni::Kind::Create) {
            EXPECT_EQ(ani->m_Ani->currentState(), "P4");
        }
        // The first close comes 0.2 seconds early, at 5.8 or 8.3, and must be ignored. The second
        // comes just past the limit, at about 6.1 or 8.6, and must work.
        m_Clock.advance(seconds - 0.2f);
        ani->CloseObj();
        m_Clock.frames(1);
        // An ASSERT, because the lines below use the raw pointer again and must not run on a
        // destroyed overlay.
        ASSERT_TRUE(alive);
        m_Clock.advance(0.3f);
        ani->CloseObj();
        m_Clock.frames(1);
        EXPECT_FALSE(alive);
    }
}

TEST_F(BadgeStrengthenTest, TheConfirmationAndTheOverlaysDrawTheirPicturesFromTheirAtlases) {
    // Set before the page is built, so the confirmation and both overlays have a known picture
    // name to show.
    const_cast<GameCore::ItemSystem::ItemSetting&>(*GData::Settings().Item->Find(60)).Icon = "B60";
    Own(60);
    SetMoney(500);
    OwnMaterial(2);
    BadgeStrengthenWnd& p = Page();
    p.ClickStrengthenBtn();
    ASSERT_TRUE(p.CheckWnd->activeSelf());
    EXPECT_EQ(p.BadgePic->spriteName(), "B60");
    EXPECT_EQ(p.StrengthenSkillObjs[0]->SkillPic->spriteName(), "K1002");  // the raised skill
    EXPECT_EQ(p.StrengthenSkillObjs[1]->SkillPic->spriteName(), "K2001");

    for (auto kind : {BadgeResultAni::Kind::Create, BadgeResultAni::Kind::MaxStrengthen}) {
        Engine::SceneObject& root = m_Scene.createObject("Ani", m_Canvas);
        BuildBadgeResultAni(root, kind);
        auto* ani = root.getComponent<BadgeResultAni>();
        ani->SetData(GData::Settings().Badge->Find(60));
        // SetData is given the badge row, but the picture's name stands in the item row with the
        // same id.
        EXPECT_EQ(ani->m_BadgeIcon->spriteName(), "B60");
    }
}

}  // namespace
}  // namespace Velmo::Testing
