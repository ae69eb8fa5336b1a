// Every recycling list shows as many cells as its area holds: each window holding one, copied into
// its place as its opener puts it, is given more data than any list shows at once, and the cells
// shown must reach the far edge of the list's area on the screen (by the engine's hit test).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Input/HitTest.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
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
#include "ui/Items/TreasureInfoWnd.h"

namespace Velmo::Testing {
namespace {

using Engine::AssetCatalogue;
using Engine::Canvas;
using Engine::Prefab;
using Engine::RecyclingList;
using Engine::SceneObject;
using Engine::ScreenRect;
namespace HitTest = Engine::HitTest;

// Where a window's opener puts it: over the whole screen on the main canvas, or on the dialogs'
// canvas over everything.
enum class ListUnder { MainCanvas, AlertCanvas };

// A window by its interface asset, or by the builder of the template its host copies.
struct ListWindow {
    const char* name;
    ListUnder under;
    std::string asset;
    void (*build)(SceneObject&) = nullptr;
};

ListWindow ListAsset(const char* name, ListUnder under, std::string path) { return {name, under, std::move(path)}; }
ListWindow ListTemplate(const char* name, void (*build)(SceneObject&)) {
    return {name, ListUnder::MainCanvas, {}, build};
}

// More data than any list shows at once; the cells stay as the template has them.
class ManyCells : public Engine::Component, public Engine::RecyclingListSource {
public:
    static constexpr int Count = 60;
    int cellCount() const override { return Count; }
    void fillCell(SceneObject&, int) override {}
};

class RecyclingListsTest : public testing::Test {
protected:
    RecyclingListsTest() {
        GData::Reset();
        SceneObject& main = m_Scene.createObject("GameMain");
        m_MainCanvas = &m_Scene.createObject("MainCanvas", &main);
        m_MainCanvas->addComponent<Canvas>();
        m_AlertCanvas = &m_Scene.createObject("AlertCanvas", &main);
        m_AlertCanvas->addComponent<Canvas>().sortingOrder = 10;
    }
    ~RecyclingListsTest() override { GData::Reset(); }

    SceneObject& Open(const ListWindow& w) {
        SceneObject& parent = w.under == ListUnder::MainCanvas ? *m_MainCanvas : *m_AlertCanvas;
        if (w.build) {
            // The host window that copies the template covers the screen; the template is a part its
            // builder made, shared out in tiles until placed.
            SceneObject& host = parent.createChild(std::string(w.name) + "Host");
            host.transform().setRectMode(Engine::Transform::RectMode::Fill);
            SceneObject& root = host.createChild(w.name);
            root.transform().setRectMode(Engine::Transform::RectMode::Tile);
            w.build(root);
            root.setActive(true);
            return root;
        }
        auto prefab = AssetCatalogue::instance().load<Prefab>(w.asset);
        if (!prefab) throw std::runtime_error("no interface asset '" + w.asset + "'");
        SceneObject& copy = m_Scene.instantiate(prefab->root(), &parent);
        copy.setActive(true);
        return copy;
    }

    // What is wrong with the list's cells from the top: empty when they reach its far edge.
    static std::string Shortfall(RecyclingList& list) {
        // A window that picks its cell template when it opens has none in its asset yet.
        if (!list.cellTemplate) {
            SceneObject& cell = list.sceneObject().createChild("StandInCell");
            cell.setActive(false);
            list.cellTemplate = &cell;
        }
        list.setDataSource(list.sceneObject().addComponent<ManyCells>());
        list.setScrollOffset(0.0f);
        list.reload();
        const auto area = HitTest::RectOf(list.sceneObject());
        const float length = !area ? 0.0f : list.vertical ? area->max.y - area->min.y : area->max.x - area->min.x;
        if (length <= 0.0f) return "has no area on the screen";
        const auto cells = list.visibleCells();
        std::ostringstream out;
        if (cells.empty() || cells.back().index + 1 != static_cast<int>(cells.size())) {
            out << "shows " << cells.size() << " cells, not the first ones";
            return out.str();
        }
        if (static_cast<int>(cells.size()) == ManyCells::Count) return "";
        const auto last = HitTest::RectOf(*cells.back().cell);
        const bool reaches =
            last && (list.vertical ? last->min.y <= area->min.y + 0.5f : last->max.x >= area->max.x - 0.5f);
        if (reaches) return "";
        out << "shows " << cells.size() << " cells of " << (list.vertical ? list.cellSize.y : list.cellSize.x)
            << " over an area " << length << " pixels long";
        return out.str();
    }

    Engine::Scene m_Scene;
    SceneObject* m_MainCanvas = nullptr;
    SceneObject* m_AlertCanvas = nullptr;
};

TEST_F(RecyclingListsTest, EveryListShowsTheCellsItsAreaHolds) {
    const ListWindow windows[] = {
        ListAsset("DrawCardRate", ListUnder::AlertCanvas, DrawCardRate::Path),
        ListAsset("BuyPointWnd", ListUnder::AlertCanvas, BuyPointWnd::Path),
        ListTemplate("BuyTreasureWnd", &BuildBuyTreasureWnd),
        ListTemplate("ShopWnd", &BuildShopWnd),
        ListAsset("TreasureInfoWnd", ListUnder::AlertCanvas, TreasureInfoWnd::Path),
        ListAsset("WarehouseWnd", ListUnder::MainCanvas, WarehouseWnd::Path),
        ListTemplate("BadgeStrengthenWnd", &BuildBadgeStrengthenWnd),
        ListTemplate("BadgeView", &BuildBadgeView),
        ListTemplate("CrystalView", &BuildCrystalView),
        ListTemplate("HeroChangeBadge", &BuildHeroChangeBadge),
        ListTemplate("HeroChangeCrystal", &BuildHeroChangeCrystal),
        ListTemplate("CrystalCombineWnd", &BuildCrystalCombineWnd),
        ListTemplate("CrystalResolveWnd", &BuildCrystalResolveWnd),
        ListTemplate("HeroSelectList", &BuildHeroSelectList),
        ListTemplate("HeroSelectWnd", &BuildHeroSelectWnd),
        ListTemplate("SelectHeroWnd", &BuildSelectHeroWnd),
        ListAsset("SelectExceedHeroWnd", ListUnder::AlertCanvas, SelectExceedHeroWnd::Path),
        ListAsset("HeroAttributeWnd", ListUnder::MainCanvas, HeroAttributeWnd::Path),
        ListAsset("HeroStrengthenSkillWnd", ListUnder::MainCanvas, HeroStrengthenSkillWnd::Path),
        ListTemplate("FavorabilityBuffWnd", &BuildFavorabilityBuffWnd),
        ListAsset("EditTeamSelectWnd", ListUnder::MainCanvas, EditTeamSelectWnd::Path),
        ListAsset("SelectExploreHeroWnd", ListUnder::AlertCanvas, SelectExploreHeroWnd::Path),
        ListTemplate("TalkLogWnd", &BuildTalkLogWnd),
        ListAsset("GiftBoxWnd", ListUnder::MainCanvas, GiftBoxWnd::Path),
        ListAsset("PerformanceWnd", ListUnder::MainCanvas, PerformanceWnd::Path),
        ListAsset("ChangeDesignation", ListUnder::MainCanvas, ChangeDesignation::Path),
        ListTemplate("QuestWnd", &BuildQuestWnd),
        ListTemplate("ShowAchievement", &BuildShowAchievement),
        ListTemplate("ChapterMenu", &BuildChapterMenu),
        ListTemplate("SubchapterMenu", &BuildSubchapterMenu),
        ListAsset("GuildCrusadeRankWnd", ListUnder::AlertCanvas, GuildCrusadeRankWnd::Path),
        ListTemplate("GuildInitialization", &BuildGuildInitialization),
        ListTemplate("GuildMessageWnd", &BuildGuildMessageWnd),
        ListTemplate("GuildCharacterListPage", &BuildGuildCharacterListPage),
        ListTemplate("GuildCharacterListInApplyingPage", &BuildGuildCharacterListInApplyingPage),
        ListTemplate("GuildCharacterListInInvitePage", &BuildGuildCharacterListInInvitePage),
        ListTemplate("GuildCharacterListAlreadyInvitedPage", &BuildGuildCharacterListAlreadyInvitedPage),
        ListTemplate("InviteRewardWnd", &BuildInviteRewardWnd),
    };

    std::string shortLists;
    for (const ListWindow& w : windows) {
        SceneObject& window = Open(w);
        const auto lists = window.getComponentsInChildren<RecyclingList>(true);
        if (lists.empty()) shortLists += std::string("\n  ") + w.name + ": holds no recycling list";
        for (RecyclingList* list : lists)
            if (const std::string fault = Shortfall(*list); !fault.empty())
                shortLists += "\n  " + HitTest::Describe(list->sceneObject()) + ": " + fault;
        // Put away without a frame, so that no window starts.
        (w.build ? *window.parent() : window).setActive(false);
    }
    EXPECT_EQ(shortLists, "") << "lists that show fewer cells than their area holds";
}

}  // namespace
}  // namespace Velmo::Testing
