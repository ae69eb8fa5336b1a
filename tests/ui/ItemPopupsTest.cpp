// The item popups of an icon: the treasure popup for a treasure, the item popup otherwise, each
// made on the alert canvas once and shown again on the next tap.
#include <gtest/gtest.h>

#include "tests/ui/ItemFixture.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Items/ItemPopups.h"

namespace Velmo::Testing {
namespace {

// Opens icons through one ItemPopups and reads back the popup it then holds in ItemInfo or
// TreasureInfo. The fixture hands the host the item texts and adds treasure contents before a test
// body runs. Each icon is a new scene object with an ItemObj set to its row, so successive opens
// share only the popups kept by m_Popups.
class ItemPopupsTest : public KitTest {
protected:
    ItemPopupsTest() {
        m_Host.TextTable = &m_Items.Settings;
        m_Items.Contents(70, {500}, {1});
    }
    const ItemObj* Icon(uint32_t id) {
        Engine::SceneObject& cell = m_Scene.createObject("Icon" + std::to_string(id));
        ItemObj& icon = cell.addComponent<ItemObj>();
        icon.ItemXml = m_Items.Row(id);
        return &icon;
    }

    ItemFixture m_Items;
    ItemPopups m_Popups;
};

TEST_F(ItemPopupsTest, ATreasureOpensTheTreasurePopupAndAnythingElseTheItemPopup) {
    m_Popups.Open(Icon(500));
    ASSERT_TRUE(m_Popups.ItemInfo);
    EXPECT_EQ(m_Popups.ItemInfo->ItemXml, m_Items.Row(500));
    EXPECT_EQ(m_Popups.ItemInfo->sceneObject().parent(), m_Host.Canvas);
    EXPECT_FALSE(m_Popups.TreasureInfo);
    for (const uint32_t box : {600u, 601u}) {
        m_Popups.Open(Icon(box));
        ASSERT_TRUE(m_Popups.TreasureInfo);
        // The second box must change the row of the popup made for the first, since the count
        // below allows one.
        EXPECT_EQ(m_Popups.TreasureInfo->ItemXml, m_Items.Row(box));
    }
    EXPECT_EQ(Shown<TreasureInfoWnd>().size(), 1u);
}

TEST_F(ItemPopupsTest, TheItemPopupsPictureComesFromTheAtlasOfTheRowsKind) {
    m_Items.Add(700, "Item", "hero7", ItemFixture::ItemType::Special, ItemFixture::ItemFeature::GetHero, 0);
    const struct {
        uint32_t id;
        const char* sprite;
        float scale;
    } cases[] = {{500, "potion", 1.0f}, {300, "b300", 0.75f}, {400, "c400", 1.0f}, {700, "hero7", 0.5f}};
    // The cases share one popup, so picture and scale must be set on each open: 300 sets 0.75 and
    // 400 must bring it back to 1.
    for (const auto& c : cases) {
        m_Popups.Open(Icon(c.id));
        ASSERT_TRUE(m_Popups.ItemInfo);
        const Engine::Image& pic = *m_Popups.ItemInfo->ItemPic;
        EXPECT_EQ(pic.spriteName(), c.sprite) << c.id;
        EXPECT_EQ(pic.transform().localScale().x, c.scale) << c.id;
    }
}

TEST_F(ItemPopupsTest, TheNextTapShowsTheSameCopyAgain) {
    m_Popups.Open(Icon(500));
    ASSERT_TRUE(m_Popups.ItemInfo);
    ItemInfoWnd* first = m_Popups.ItemInfo.get();
    // Hidden but not destroyed, so the pointer can still be compared after the next open.
    first->sceneObject().setActive(false);
    m_Popups.Open(Icon(111));
    EXPECT_EQ(m_Popups.ItemInfo.get(), first);
    EXPECT_TRUE(first->sceneObject().activeSelf());
    EXPECT_EQ(first->ItemXml, m_Items.Row(111));
    EXPECT_EQ(Shown<ItemInfoWnd>().size(), 1u);
}

TEST_F(ItemPopupsTest, NothingOpensWithoutAnItemRowOrACanvas) {
    m_Popups.Open(nullptr);
    m_Popups.Open(Icon(9999));
    // The canvas goes last, and the next icon has a row, so the missing canvas alone stops this
    // open.
    m_Host.Canvas = nullptr;
    m_Popups.Open(Icon(500));
    EXPECT_FALSE(m_Popups.ItemInfo);
    EXPECT_FALSE(m_Popups.TreasureInfo);
}

}  // namespace
}  // namespace Velmo::Testing
