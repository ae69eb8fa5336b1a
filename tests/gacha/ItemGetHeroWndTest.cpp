// The obtained-hero window: the ten-card pages and their arrows, the transform items' places, and
// the skip.
#include "gacha/ItemGetHeroWnd.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "gacha/DrawCardAni.h"
#include "tests/gacha/DrawFixture.h"
#include "ui/Items/ItemObj.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::Protocols::Structure::DrawCardResultData;
using GameCore::HeroSystem::Protocols::Structure::DrawCardTransformItem;

// Slots repeat after ten cards, so 11 and 1 share an x. The places of the transform items depend
// on how many there are.
TEST(ItemGetHeroLayoutTest, TenSlotsAPageAndItemPlacesByCount) {
    EXPECT_FLOAT_EQ(ItemGetHeroWnd::CardPosition(5).y, -100.0f);
    EXPECT_FLOAT_EQ(ItemGetHeroWnd::CardPosition(5).x, -464.0f);
    // Card 11 takes card 1's slot on the next page.
    EXPECT_FLOAT_EQ(ItemGetHeroWnd::CardPosition(11).x, ItemGetHeroWnd::CardPosition(1).x);
    // Six items go beyond the limit and get four places; smaller counts get one place each.
    // Collecting the coordinates in a set shows that no two icons of a card lie on top of each
    // other.
    for (size_t count : {1u, 2u, 3u, 4u, 6u}) {
        const auto places = ItemGetHero::ItemPositions(count);
        EXPECT_EQ(places.size(), std::min<size_t>(count, 4)) << count;
        std::set<std::pair<float, float>> distinct;
        for (const auto& p : places) distinct.insert({p.x, p.y});
        EXPECT_EQ(distinct.size(), places.size()) << count;
    }
}

class ItemGetHeroWndTest : public DrawFixture {
protected:
    // One drawn card of hero 12. The isNew flag decides whether the window plays the new hero's
    // animation, and items sets how many transform items come with the card.
    static std::shared_ptr<const ShowCardHeroInfo> Record(bool isNew, int items = 0) {
        auto r = std::make_shared<DrawCardResultData>();
        r->HeroId = 12;
        r->IsNew = isNew;
        for (int i = 0; i < items; ++i) r->TransformItems.push_back(std::make_shared<DrawCardTransformItem>(55, 1));
        return std::make_shared<ShowCardHeroInfo>(r);
    }
    // The records and the close action are set before the window is activated. Three frames then
    // let it begin, so MaxPage and DrawCardAnimation can be read as soon as this returns.
    ItemGetHeroWnd& Open(std::vector<std::shared_ptr<const ShowCardHeroInfo>> records) {
        auto asset = Engine::AssetCatalogue::instance().load<Engine::Prefab>(ItemGetHeroWnd::Path);
        ItemGetHeroWnd& wnd = m_Scene.instantiate(*asset->component<ItemGetHeroWnd>(), GData::MainCanvas.get());
        Engine::SceneObject& root = wnd.sceneObject();
        wnd.HeroInfos = std::move(records);
        // Closing is counted and not just flagged, so a test can tell one call from two.
        wnd.CloseAction = [this](std::vector<ItemGetHeroWnd::GetItemPtr>) { ++m_Closed; };
        root.setActive(true);
        m_Clock.frames(3);
        return wnd;
    }
    int m_Closed = 0;
};

TEST_F(ItemGetHeroWndTest, ElevenRepeatsMakeTwoPagesAndTheLeftArrowShowsPageZero) {
    std::vector<std::shared_ptr<const ShowCardHeroInfo>> records;
    for (int i = 0; i < 11; ++i) records.push_back(Record(false, 3));
    ItemGetHeroWnd& wnd = Open(records);
    // Ten cards fill a page, so the eleventh opens a second one. MaxPage is a count, while NowPage
    // starts from zero and ends at 1 here.
    EXPECT_EQ(wnd.MaxPage, 2);
    // The turns take 11 s in all, which leaves 2 s of the 13 for the hand-over that shows the
    // close button.
    m_Clock.advance(13.0f);  // eleven turns of 0.2 + 0.8 s, then the hand-over
    EXPECT_TRUE(wnd.CloseBtn->activeSelf());
    EXPECT_EQ(wnd.NowPage, 1);
    EXPECT_TRUE(wnd.LeftArrow->activeSelf());
    EXPECT_FALSE(wnd.RightArrow->activeSelf());
    // A repeat turned into three items shows three icons.
    EXPECT_EQ(wnd.ShowCardHeros[0]->Items.size(), 3u);
    wnd.ClickLeftArrow();
    EXPECT_EQ(wnd.NowPage, 0);
    EXPECT_TRUE(wnd.RightArrow->activeSelf());
    // GroupHeroInfos is indexed by page and then by card. Changing the page hides the cards of the
    // one and shows those of the other, without building them again.
    EXPECT_TRUE(wnd.GroupHeroInfos[0][0]->sceneObject().activeSelf());
    EXPECT_FALSE(wnd.GroupHeroInfos[1][0]->sceneObject().activeSelf());
    wnd.ClickRightArrow();
    EXPECT_EQ(wnd.NowPage, 1);
    EXPECT_TRUE(wnd.GroupHeroInfos[1][0]->sceneObject().activeSelf());
}

TEST_F(ItemGetHeroWndTest, SkipDuringANewHeroEndsAtOnce) {
    ItemGetHeroWnd& wnd = Open({Record(true, 2), Record(false, 1)});
    ASSERT_TRUE(wnd.DrawCardAnimation);
    // A new hero's items are not shown as icons.
    EXPECT_TRUE(wnd.ShowCardHeros[0]->Items.empty());
    // The lock is raised by hand, so that finding it down later proves the skip released it.
    GData::Get<DrawCardManager>().DrawBtnLock = true;
    wnd.ClickSkip();
    m_Clock.frames(2);
    EXPECT_FALSE(wnd.DrawCardAnimation);
    EXPECT_TRUE(wnd.CloseBtn->activeSelf());  // no 0.7 s pause after a skip
    EXPECT_FALSE(GData::Get<DrawCardManager>().DrawBtnLock);
    // Both cards must show their card part, also the second, whose turn had not come when the skip
    // was made.
    for (const auto& card : wnd.ShowCardHeros) EXPECT_TRUE(card->CardPart->activeSelf());
    wnd.Close();
    // Closing may take some frames before the action is called, so the loop waits for the first
    // call and gives up after 20.
    for (int i = 0; i < 20 && m_Closed == 0; ++i) m_Clock.frames(1);
    EXPECT_EQ(m_Closed, 1);
}

}  // namespace
}  // namespace Velmo::Testing
