// A destination card's reward icon (its picture, rank, chance mark, the count-up in money units,
// tap and long press) and its hero slot.
#include "stages/ExploreItem.h"

#include <gtest/gtest.h>

#include "tests/engine/LiveTree.h"
#include "tests/stages/ExploreScreenFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemType;

// Exercises the reward icon and the hero slot, first as a pure function and then on live objects.
// CountValue is checked alone: it reaches the full amount at 0.3 seconds, stays there, and at a
// tenth of that time is still below the linear 300. The fixture builds an icon through
// BuildExploreItem and counts its two callbacks, so later tests feed it rows, move the clock and
// press it. The slot test builds its own object and watches the callback's target instead.
TEST(ExploreItemRules, TheCountEasesUpToTheAmountInItsTime) {
    EXPECT_EQ(ExploreItem::CountValue(3000, 0.0f), 0u);
    EXPECT_EQ(ExploreItem::CountValue(3000, 0.15f), 1500u);
    EXPECT_EQ(ExploreItem::CountValue(3000, 0.3f), 3000u);
    EXPECT_EQ(ExploreItem::CountValue(3000, 1.0f), 3000u);
    EXPECT_LT(ExploreItem::CountValue(3000, 0.03f), 300u) << "slow at the start";
}

class ExploreItemTest : public ExploreScreenTest {
protected:
    ExploreItemTest() {
        Engine::SceneObject& root = m_Scene.createObject("Icon", m_Canvas);
        BuildExploreItem(root);
        m_Item = root.getComponent<ExploreItem>();
        m_Item->ClickAction = [this](ExploreItem&) { ++m_Clicks; };
        m_Item->LongPressAction = [this](ExploreItem&) { ++m_Presses; };
    }
    // ItemRow creates the row and the cast then opens it for the fields that it does not take. The
    // settings table hands out const rows, so this is done before SetData reads them.
    static void Row(uint32_t id, ItemFeature feature, int32_t parameter1 = 0, int32_t rank = 0,
                    ItemType type = ItemType::Consumables) {
        ItemRow(id, feature, parameter1);
        auto* row = const_cast<GameCore::ItemSystem::ItemSetting*>(GData::Settings().Item->Find(id));
        row->Rank = rank;
        row->ItemType = type;
        row->Icon = "icon" + std::to_string(id);
        row->FolderName = type == ItemType::Badge ? "Badge" : type == ItemType::Crystal ? "Crystal" : "Item";
    }
    bool Shown(std::string_view path) { return ObjectAt(*m_Item, path).activeSelf(); }

    ExploreItem* m_Item = nullptr;
    int m_Clicks = 0;
    int m_Presses = 0;
};

TEST_F(ExploreItemTest, RankAndChanceMarksFollowTheRowAndTheChance) {
    Row(40, ItemFeature::NormalItem, 0, 3);
    Row(41, ItemFeature::NormalItem, 0, 0, ItemType::Badge);
    // The chance mark belongs to uncertain rewards only: 1 and 99 show it, while 0 and 100 do not.
    // Row 41 has rank 0, which hides the rank mark whatever the chance is.
    const struct {
        uint32_t id;
        int32_t prob;
        bool rank, chance;
    } cases[] = {{40, 50, true, true}, {40, 100, true, false}, {40, 0, true, false},
                 {40, 1, true, true},  {40, 99, true, true},   {41, 50, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.prob);
        m_Item->SetData(c.id, c.prob);
        EXPECT_TRUE(m_Item->sceneObject().activeSelf());
        EXPECT_EQ(Shown("RankObj"), c.rank);
        EXPECT_EQ(Shown("ProbPrompt"), c.chance);
        // SetData leaves the amount blank; the number appears only through SetAmount.
        EXPECT_EQ(LabelAt(*m_Item, "ItemAmount"), "");
    }
    // The last case showed row 41, whose rank 0 hides the rank object without rewriting its label,
    // so the 3 from row 40 is still there. The picture, by contrast, is already that of 41.
    EXPECT_EQ(LabelAt(*m_Item, "RankObj/Rank"), "3");
    EXPECT_EQ(At<Engine::Image>(*m_Item, "ItemPic").spriteName(), "icon41");
    EXPECT_FLOAT_EQ(ObjectAt(*m_Item, "ItemPic").transform().localScale().x, 0.75f) << "badges are smaller";
    m_Item->SetData(99, 50);
    EXPECT_FALSE(m_Item->sceneObject().activeSelf()) << "a missing row hides the icon";
}

TEST_F(ExploreItemTest, MoneyCountsUpInItsUnitsAndClearing) {
    // The first parameter is the money unit: an amount of 3 with unit 1000 counts to 3000. Row 43
    // carries the same 1000 but is no money item, so its 3 stays 3.
    Row(42, ItemFeature::Money, 1000);
    Row(43, ItemFeature::NormalItem, 1000);
    m_Item->SetData(42, 100);
    m_Item->SetAmount(3);
    // A single frame is far short of the count's 0.3 seconds, so the label must still be on its
    // way; the 0.4 seconds that follow take it past the end.
    m_Clock.frames(1);
    const std::string early = LabelAt(*m_Item, "ItemAmount");
    EXPECT_NE(early, "3000");
    m_Clock.advance(0.4f);
    EXPECT_EQ(LabelAt(*m_Item, "ItemAmount"), "3000");
    m_Item->SetData(43, 100);
    m_Item->SetAmount(3);
    m_Clock.advance(0.4f);
    EXPECT_EQ(LabelAt(*m_Item, "ItemAmount"), "3");
    m_Item->ClearAmount();
    EXPECT_EQ(LabelAt(*m_Item, "ItemAmount"), "");
}

TEST_F(ExploreItemTest, AShortPressTapsAndALongOnePressesOnce) {
    Row(40, ItemFeature::NormalItem);
    m_Item->SetData(40, 100);
    Engine::Pointer::down(m_Item->sceneObject());
    // Released after 0.2 seconds, the press is a tap. Held for 0.6 it becomes a long press while
    // the pointer is still down, and the later release must add neither a click nor a second
    // press.
    m_Clock.advance(0.2f);
    Engine::Pointer::up(m_Item->sceneObject());
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_EQ(m_Presses, 0);
    Engine::Pointer::down(m_Item->sceneObject());
    m_Clock.advance(0.6f);
    EXPECT_EQ(m_Presses, 1);
    Engine::Pointer::up(m_Item->sceneObject());
    EXPECT_EQ(m_Presses, 1);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ExploreItemTest, AHeroSlotShowsTheHeroOrLooksEmpty) {
    Engine::SceneObject& root = m_Scene.createObject("Slot", m_Canvas);
    BuildExploreHeroUnit(root);
    auto& slot = *root.getComponent<ExploreHeroUnit>();
    int tapped = -1;
    slot.Target = 2;
    slot.ClickAction = [&](int target) { tapped = target; };
    HeroRow(300, GameCore::HeroSystem::RankType::SR);
    // A group different from the hero id shows which of the two names the picture: 30, not 300.
    const_cast<GameCore::HeroSystem::HeroSetting*>(GData::Settings().Hero->Find(300))->BaseGroupID = 30;
    HeroPtr hero = AddHero(300, 17);
    slot.SetData(hero);
    EXPECT_EQ(LabelAt(slot, "HeroLevel"), "Lv17");
    EXPECT_EQ(At<Engine::Image>(slot, "Bacgkround").spriteName(), "SR");
    EXPECT_TRUE(ObjectAt(slot, "HeroRank").activeSelf());
    EXPECT_TRUE(ObjectAt(slot, "ElementObj").activeSelf());
    EXPECT_TRUE(ObjectAt(slot, "HeroPic").activeSelf());
    EXPECT_EQ(At<Engine::Image>(slot, "HeroPic").spriteName(), "30") << "the hero's picture by its base group";

    // Hero 999 has no row, so rank, element and background fall back to the empty look, yet the
    // level still shows because it comes from the hero record itself.
    auto stranger = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(), 999);
    stranger->Level = 3;
    for (const HeroPtr& empty : {HeroPtr(), stranger}) {
        slot.SetData(empty);
        EXPECT_EQ(LabelAt(slot, "HeroLevel"), empty ? "Lv3" : "");
        EXPECT_EQ(At<Engine::Image>(slot, "Bacgkround").spriteName(), "NoHeroBg");
        EXPECT_FALSE(ObjectAt(slot, "HeroRank").activeSelf());
        EXPECT_FALSE(ObjectAt(slot, "ElementObj").activeSelf());
    }
    // The tap reports the slot's Target and not the hero, so it works with whatever the slot last
    // showed.
    m_Hand.tap(root);
    EXPECT_EQ(tapped, 2);
}

}  // namespace
}  // namespace Velmo::Testing
