// Every recycling list shows as many cells as its area holds: each window holding one, copied into
// its place as its opener puts it, is given more data than any list shows at once, and the cells
// shown must reach the far edge of the list's area on the screen (by the engine's hit test).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GData.h"
#include "engine/Input/HitTest.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RecyclingList.h"
#include "equipment/BadgeStrengthenWnd.h"
#include "equipment/CrystalCombineWnd.h"
#include "equipment/CrystalResolveWnd.h"
#include "equipment/WarehouseWnd.h"
#include "equipment/style/ListPages.h"
#include "equipment/style/StylePickers.h"
#include "gacha/BuyPointWnd.h"
#include "gacha/BuyTreasureWnd.h"
#include "gacha/DrawCardRate.h"
#include "gacha/ShopWnd.h"
#include "heroes/FavorabilityBuffWnd.h"
#include "heroes/HeroAttributeWnd.h"
#include "heroes/HeroSelectList.h"
#include "heroes/HeroSelectWnd.h"
#include "heroes/HeroStrengthenSkillWnd.h"
#include "heroes/SelectExceedHeroWnd.h"
#include "heroes/SelectHeroWnd.h"
#include "home/ChangeDesignation.h"
#include "home/ChapterMenu.h"
#include "home/GiftBoxWnd.h"
#include "home/PerformanceWnd.h"
#include "home/QuestWnd.h"
#include "home/ShowAchievement.h"
#include "social/CrusadeRankWnd.h"
#include "social/GuildApplyPage.h"
#include "social/GuildInitialization.h"
#include "social/GuildInvitePage.h"
#include "social/GuildMemberPage.h"
#include "social/GuildMessageWnd.h"
#include "social/InviteRewardWnd.h"
#include "stages/SelectExploreHeroWnd.h"
#include "story/TalkLogWnd.h"
#include "team/EditTeamSelectWnd.h"
#include "tests/client/ScreenWindows.h"
#include "ui/Items/TreasureInfoWnd.h"

namespace Velmo::Testing {
namespace {

using Engine::RecyclingList;
using Engine::SceneObject;
using Engine::ScreenRect;
namespace HitTest = Engine::HitTest;

// More data than any list shows at once; the cells stay as the template has them.
class ManyCells : public Engine::Component, public Engine::RecyclingListSource {
public:
    // The number has to stay above what a list can show at once: Shortfall accepts a list that
    // shows all 60 without looking at its far edge, because no data is left to fill the rest.
    static constexpr int Count = 60;
    int cellCount() const override { return Count; }
    // Cells are left unfilled because the check measures only where they lie, not what they
    // display.
    void fillCell(SceneObject&, int) override {}
};

// Shortfall gives a list its own data and turns the result into text, so the test can gather the
// faults of many lists and report them together.
class RecyclingListsTest : public ScreenWindowsTest {
protected:
    // What is wrong with the list's cells from the top: empty when they reach its far edge.
    static std::string Shortfall(RecyclingList& list) {
        // A window that picks its cell template when it opens has none in its asset yet.
        if (!list.cellTemplate) {
            SceneObject& cell = list.sceneObject().createChild("StandInCell");
            cell.setActive(false);
            list.cellTemplate = &cell;
        }
        // The source replaces whatever the window would have supplied, so no game data is needed.
        // The offset goes back to 0 before the reload because the check below expects the cells to
        // begin at index 0.
        list.setDataSource(list.sceneObject().addComponent<ManyCells>());
        list.setScrollOffset(0.0f);
        list.reload();
        const auto area = HitTest::RectOf(list.sceneObject());
        // The length is taken along the scrolling direction: height for a vertical list, width for
        // a horizontal one. A list without a rectangle counts as length 0 and is reported on the
        // next line.
        const float length = !area ? 0.0f : list.vertical ? area->max.y - area->min.y : area->max.x - area->min.x;
        if (length <= 0.0f) return "has no area on the screen";
        const auto cells = list.visibleCells();
        std::ostringstream out;
        // The emptiness test must come first, since back() needs a cell. Cells counted from the
        // top have a last index one below their number: five cells end at index 4, and 4 + 1 = 5
        // passes. Cells 2 to 6 are also five, but 6 + 1 = 7 is reported.
        if (cells.empty() || cells.back().index + 1 != static_cast<int>(cells.size())) {
            out << "shows " << cells.size() << " cells, not the first ones";
            return out.str();
        }
        if (static_cast<int>(cells.size()) == ManyCells::Count) return "";
        // The last visible cell alone decides, as it is the one nearest the far edge.
        const auto last = HitTest::RectOf(*cells.back().cell);
        // A vertical list fills downwards and screen y grows upwards, so its last cell must reach
        // down to the area's lowest y; a horizontal one must reach the greatest x. Half a pixel is
        // allowed for rounding: with the area's bottom at 100, a cell ending at 100.4 passes and
        // one ending at 101 fails. A last cell without a rectangle counts as not reaching.
        const bool reaches =
            last && (list.vertical ? last->min.y <= area->min.y + 0.5f : last->max.x >= area->max.x - 0.5f);
        if (reaches) return "";
        out << "shows " << cells.size() << " cells of " << (list.vertical ? list.cellSize.y : list.cellSize.x)
            << " over an area " << length << " pixels long";
        return out.str();
    }
};

TEST_F(RecyclingListsTest, EveryListShowsTheCellsItsAreaHolds) {
    // Asset entries are copied from a registered path; Template entries are built in place inside
    // a host object that fills the canvas. A new window with a recycling list has to be entered
    // here by hand to be measured.
    const ScreenWindow windows[] = {
        Asset("DrawCardRate", Under::AlertCanvas, DrawCardRate::Path),
        Asset("BuyPointWnd", Under::AlertCanvas, BuyPointWnd::Path),
        Template("BuyTreasureWnd", &BuildBuyTreasureWnd, Under::MainCanvas),
        Template("ShopWnd", &BuildShopWnd, Under::MainCanvas),
        Asset("TreasureInfoWnd", Under::AlertCanvas, TreasureInfoWnd::Path),
        Asset("WarehouseWnd", Under::MainCanvas, WarehouseWnd::Path),
        Template("BadgeStrengthenWnd", &BuildBadgeStrengthenWnd, Under::MainCanvas),
        Template("BadgeView", &BuildBadgeView, Under::MainCanvas),
        Template("CrystalView", &BuildCrystalView, Under::MainCanvas),
        Template("HeroChangeBadge", &BuildHeroChangeBadge, Under::MainCanvas),
        Template("HeroChangeCrystal", &BuildHeroChangeCrystal, Under::MainCanvas),
        Template("CrystalCombineWnd", &BuildCrystalCombineWnd, Under::MainCanvas),
        Template("CrystalResolveWnd", &BuildCrystalResolveWnd, Under::MainCanvas),
        Template("HeroSelectList", &BuildHeroSelectList, Under::MainCanvas),
        Template("HeroSelectWnd", &BuildHeroSelectWnd, Under::MainCanvas),
        Template("SelectHeroWnd", &BuildSelectHeroWnd, Under::MainCanvas),
        Asset("SelectExceedHeroWnd", Under::AlertCanvas, SelectExceedHeroWnd::Path),
        Asset("HeroAttributeWnd", Under::MainCanvas, HeroAttributeWnd::Path),
        Asset("HeroStrengthenSkillWnd", Under::MainCanvas, HeroStrengthenSkillWnd::Path),
        Template("FavorabilityBuffWnd", &BuildFavorabilityBuffWnd, Under::MainCanvas),
        Asset("EditTeamSelectWnd", Under::MainCanvas, EditTeamSelectWnd::Path),
        Asset("SelectExploreHeroWnd", Under::AlertCanvas, SelectExploreHeroWnd::Path),
        Template("TalkLogWnd", &BuildTalkLogWnd, Under::MainCanvas),
        Asset("GiftBoxWnd", Under::MainCanvas, GiftBoxWnd::Path),
        Asset("PerformanceWnd", Under::MainCanvas, PerformanceWnd::Path),
        Asset("ChangeDesignation", Under::MainCanvas, ChangeDesignation::Path),
        Template("QuestWnd", &BuildQuestWnd, Under::MainCanvas),
        Template("ShowAchievement", &BuildShowAchievement, Under::MainCanvas),
        Template("ChapterMenu", &BuildChapterMenu, Under::MainCanvas),
        Template("SubchapterMenu", &BuildSubchapterMenu, Under::MainCanvas),
        Asset("GuildCrusadeRankWnd", Under::AlertCanvas, GuildCrusadeRankWnd::Path),
        Template("GuildInitialization", &BuildGuildInitialization, Under::MainCanvas),
        Template("GuildMessageWnd", &BuildGuildMessageWnd, Under::MainCanvas),
        Template("GuildCharacterListPage", &BuildGuildCharacterListPage, Under::MainCanvas),
        Template("GuildCharacterListInApplyingPage", &BuildGuildCharacterListInApplyingPage, Under::MainCanvas),
        Template("GuildCharacterListInInvitePage", &BuildGuildCharacterListInInvitePage, Under::MainCanvas),
        Template("GuildCharacterListAlreadyInvitedPage", &BuildGuildCharacterListAlreadyInvitedPage, Under::MainCanvas),
        Template("InviteRewardWnd", &BuildInviteRewardWnd, Under::MainCanvas),
    };

    // Faults are collected rather than asserted one by one, so a single run names each short list
    // and not just the first.
    std::string shortLists;
    for (const ScreenWindow& w : windows) {
        SceneObject& window = Open(w);
        const auto lists = window.getComponentsInChildren<RecyclingList>(true);
        // A window without a list is a fault too; otherwise an entry whose list was removed or
        // renamed would pass with nothing measured.
        if (lists.empty()) shortLists += std::string("\n  ") + w.name + ": holds no recycling list";
        for (RecyclingList* list : lists)
            if (const std::string fault = Shortfall(*list); !fault.empty())
                shortLists += "\n  " + HitTest::Describe(list->sceneObject()) + ": " + fault;
        // Put away without a frame, so that no window starts.
        (w.copyOfTemplate ? *window.parent() : window).setActive(false);
    }
    EXPECT_EQ(shortLists, "") << "lists that show fewer cells than their area holds";
}

}  // namespace
}  // namespace Velmo::Testing
