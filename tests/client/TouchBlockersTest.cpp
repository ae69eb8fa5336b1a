// Windows that stand over another take every touch outside their own controls: each one, copied
// into its place over the home window, leaves a finger none of home's buttons and none of the
// screen's corners (by the engine's hit test), and its own blocker lies under its own controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Screens/SettingWnd.h"
#include "engine/Input/HitTest.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "equipment/BadgeInfoWnd.h"
#include "equipment/SourceMaterialWnd.h"
#include "equipment/UseItemWnd.h"
#include "equipment/WarehouseWnd.h"
#include "equipment/style/CrystalInfoWnd.h"
#include "gacha/AlertDrawWnd.h"
#include "gacha/BuyPointWnd.h"
#include "gacha/BuyShopWnd.h"
#include "gacha/BuyTreasureWnd.h"
#include "gacha/DrawCardHeroWnd.h"
#include "gacha/DrawCardRate.h"
#include "gacha/GuaranteedExchangeCheckWnd.h"
#include "gacha/GuarenteedSelectWnd.h"
#include "gacha/ItemGetHeroWnd.h"
#include "heroes/AddFavorabilityWnd.h"
#include "heroes/ExceedInfo.h"
#include "heroes/FavorabilityBuffWnd.h"
#include "heroes/HeroSelectWnd.h"
#include "heroes/SelectExceedHeroWnd.h"
#include "heroes/SelectHeroWnd.h"
#include "heroes/SkillInfoWnd.h"
#include "heroes/StyleInfoWnd.h"
#include "home/BannerWnd.h"
#include "home/ChangeDesignation.h"
#include "home/DailyRewardContent.h"
#include "home/GetDesignationWnd.h"
#include "home/GiftBoxWnd.h"
#include "home/JiugonggeWnd.h"
#include "home/LoginGiftWnd.h"
#include "home/MainHeroWnd.h"
#include "home/MainWnd.h"
#include "home/PerformanceWnd.h"
#include "home/PlayerLvUp.h"
#include "social/CrusadeRankReward.h"
#include "social/CrusadeRankWnd.h"
#include "social/CrusadeRecordWnd.h"
#include "social/FriendSupportWnd.h"
#include "social/FriendWnd.h"
#include "social/GuildCrusadeBossDetail.h"
#include "social/GuildCrusadeMainPage.h"
#include "social/GuildAlertWnd.h"
#include "social/InviteRewardOverlay.h"
#include "social/PlayerCard.h"
#include "social/WeekRewardWnd.h"
#include "stages/ConfirmHeroWnd.h"
#include "stages/DropItemWnd.h"
#include "stages/ExploreResult.h"
#include "stages/FastPassReport.h"
#include "stages/FastPassWnd.h"
#include "stages/OpenWeekStageWnd.h"
#include "stages/RestoreStageTimesWnd.h"
#include "stages/SelectExploreHeroWnd.h"
#include "story/TalkLogWnd.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Dialogs/InputWnd.h"
#include "ui/Dialogs/PrecautionsWnd.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Kit/Blocker.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Items/SelectItemWnd.h"
#include "ui/Items/TreasureInfoWnd.h"
#include "ui/Pagers/FilterWnd.h"
#include "ui/Rewards/MultiGetItem.h"
#include "ui/Rewards/SingleGetItem.h"
#include "tests/client/ScreenWindows.h"

namespace Velmo::Testing {
namespace {

using Engine::Button;
using Engine::SceneObject;
namespace HitTest = Engine::HitTest;

// Climbs the parent chain from o, so an object counts as within itself. A null o, such as a hit
// test that found nothing, skips the loop and gives false, which lets callers pass a hit straight
// in.
bool IsWithin(const SceneObject* o, const SceneObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// Puts a copy of the home window into the scene before each test, so that windows can be opened
// over it and probed with hit tests. The scene and its canvases come from the base fixture, and
// Parent adds the places that exist only once home stands there.
class TouchBlockersTest : public ScreenWindowsTest {
protected:
    // The hub is made first because home is copied below it. The base fixture is already
    // constructed by then, so the scene and its main canvas can be used here.
    TouchBlockersTest() {
        // The screen router's root covers the canvas, as its own asset does.
        m_Hub = &m_Scene.createObject("MainScreen", m_MainCanvas);
        // Set before home is copied in, so that home gets its place inside a rect that spans the
        // canvas. With a smaller hub, the button centres and the corner checks would no longer
        // speak for the whole screen.
        m_Hub->transform().setRectMode(Engine::Transform::RectMode::Fill);
        m_Home = &Copy(MainWnd::Path, *m_Hub);
    }

    // Tells where a window is to stand. Home and the hub are the fixture's own objects, shared by
    // every window put there, while the raid page is made on request.
    SceneObject& Parent(Under under) override {
        switch (under) {
        case Under::Home: return *m_Home;
        case Under::Hub: return *m_Hub;
        case Under::RaidPage: {
            // Each call adds a fresh page below home. The test therefore has to put the page away
            // together with its window, or it would stay over home while the next windows are
            // probed.
            SceneObject& page = Copy(GuildCrusadeMainPage::Path, *m_Home);
            page.transform().setLocalPosition(RaidPageShift);
            return page;
        }
        // The canvases and the other places are the base fixture's to resolve.
        default: return ScreenWindowsTest::Parent(under);
        }
    }

    // The centre of each of home's buttons that a finger reaches there.
    std::vector<std::pair<const Button*, Engine::Vector2>> ReachableHomeButtons() const {
        // Works as the baseline for the leak check, so it has to be called while nothing stands
        // over home. With a window already open, the covered buttons would be missing from the
        // list and a later leak to them would go unseen.
        std::vector<std::pair<const Button*, Engine::Vector2>> out;
        for (const Button* b : m_Home->getComponentsInChildren<Button>(false)) {
            // A button without a rect, or with an empty one, has no centre a finger could touch,
            // so it is left out.
            const auto rect = HitTest::RectOf(b->sceneObject());
            if (!rect || !rect->hasArea()) continue;
            const Engine::Vector2 centre = rect->centre();
            // The hit may be the button or something below it, such as its label or picture. A
            // button whose centre is covered by another part of home is dropped, because a window
            // could not be blamed for it. The centre is kept with the button so that the same
            // point is probed again later.
            if (IsWithin(HitTest::At(m_Scene, centre), b->sceneObject())) out.emplace_back(b, centre);
        }
        return out;
    }

    // Where the guild window puts its raid page.
    static constexpr Engine::Vector3 RaidPageShift{-162.0f, 42.0f, 0.0f};

    // Points just inside the screen's four corners.
    std::vector<Engine::Vector2> ScreenCorners() const {
        // One unit in from each edge keeps the points on the screen rather than on its border. A
        // screen of 1920 by 1080 gives (1, 1), (1919, 1), (1, 1079) and (1919, 1079).
        const float w = static_cast<float>(m_Scene.screen().width);
        const float h = static_cast<float>(m_Scene.screen().height);
        return {{1.0f, 1.0f}, {w - 1.0f, 1.0f}, {1.0f, h - 1.0f}, {w - 1.0f, h - 1.0f}};
    }

    // Both pointers only refer to objects that live in the scene. They are set in the constructor
    // and stay the same for the whole test.
    SceneObject* m_Hub = nullptr;
    SceneObject* m_Home = nullptr;
};

// Opens the windows one at a time over the same home window and asks three things of each: whether
// home's buttons are still hit, whether the corners belong to the window, and whether its blocker
// covers its own controls.
TEST_F(TouchBlockersTest, NoWindowOverHomeLetsATouchReachHomesButtons) {
    // Taken before the first window opens. The list holds pointers to home's buttons, which stay
    // valid because home itself is neither replaced nor removed during the loop.
    const auto homeButtons = ReachableHomeButtons();
    // The hero button among them: the tap the blockers must stop.
    ASSERT_TRUE(std::any_of(homeButtons.begin(), homeButtons.end(),
                            [](const auto& b) { return b.first->sceneObject().name() == "HeroBtn"; }));

    // The tutorial overlay, the transition masks and the toasts keep rules of their own (a touch
    // goes through where they allow it) and are not here; nor are the screens that replace home.
    const ScreenWindow windows[] = {
        // What home's buttons open over it, and what the screen router opens beside it.
        Asset("SettingWnd", Under::Home, SettingWnd::Path),
        Asset("GiftBoxWnd", Under::Home, GiftBoxWnd::Path),
        Asset("FriendWnd", Under::Home, FriendWnd::Path),
        Asset("JiugonggeWnd", Under::Home, JiugonggeWnd::Path),
        Asset("BannerWnd", Under::Home, BannerWnd::Path),
        Built("MainHeroWnd", Under::Home, &BuildMainHeroWnd),
        Asset("LoginGiftWnd", Under::Hub, LoginGiftWnd::Path),
        Asset("WarehouseWnd", Under::Hub, WarehouseWnd::Path),
        Asset("InviteRewardOverlay", Under::MainCanvas, InviteRewardOverlay::Path),
        Built("PlayerLvUp", Under::Home, &BuildPlayerLvUp),
        Asset("ItemGetHeroWnd", Under::Home, ItemGetHeroWnd::Path),
        Asset("GuaranteedExchangeCheckWnd", Under::AlertCanvas, GuaranteedExchangeCheckWnd::Path),
        Asset("HelpWnd", Under::AlertCanvas, HelpWnd::Path),
        Asset("PrecautionsWnd", Under::AlertCanvas, PrecautionsWnd::Path),
        // Dialogs, information popups and pickers over any window.
        Asset("AlertWnd", Under::AlertCanvas, AlertWnd::Path),
        Asset("AlertYesNoWnd", Under::AlertCanvas, AlertYesNoWnd::Path),
        Asset("InputWnd", Under::AlertCanvas, InputWnd::Path),
        Asset("ItemInfoWnd", Under::AlertCanvas, ItemInfoWnd::Path),
        Asset("SelectItemWnd", Under::AlertCanvas, SelectItemWnd::Path),
        Asset("TreasureInfoWnd", Under::AlertCanvas, TreasureInfoWnd::Path),
        Asset("SingleGetItem", Under::AlertCanvas, SingleGetItem::Path),
        Asset("MultiGetItem", Under::AlertCanvas, MultiGetItem::Path),
        Template("FilterWnd", &BuildFilterWnd),
        Template("DailyRewardContent", &BuildDailyRewardContent),
        Asset("PerformanceWnd", Under::Home, PerformanceWnd::Path),
        Asset("GetDesignationWnd", Under::Home, GetDesignationWnd::Path),
        Asset("ChangeDesignation", Under::Home, ChangeDesignation::Path),
        Asset("AlertDrawWnd", Under::AlertCanvas, AlertDrawWnd::Path),
        Asset("BuyPointWnd", Under::AlertCanvas, BuyPointWnd::Path),
        Asset("ProbabilityWnd", Under::AlertCanvas, ProbabilityWnd::Path),
        Asset("DrawCardRate", Under::AlertCanvas, DrawCardRate::Path),
        Asset("GuarenteedSelectWnd", Under::AlertCanvas, GuarenteedSelectWnd::Path),
        Asset("DrawCardHeroWnd", Under::AlertCanvas, DrawCardHeroWnd::Path),
        Template("BuyShopWnd", &BuildBuyShopWnd),
        Template("BuyCheckWnd", &BuildBuyCheckWnd),
        Asset("BadgeInfoWnd", Under::AlertCanvas, BadgeInfoWnd::Path),
        Asset("CrystalInfoWnd", Under::AlertCanvas, CrystalInfoWnd::Path),
        Asset("UseItemWnd", Under::AlertCanvas, UseItemWnd::Path),
        // Over the page that asks for a material (the hero window's, the badge window's).
        Asset("SourceMaterialWnd", Under::Home, SourceMaterialWnd::Path),
        Asset("SkillInfoWnd", Under::AlertCanvas, SkillInfoWnd::Path),
        Asset("StyleInfoWnd", Under::AlertCanvas, StyleInfoWnd::Path),
        Asset("SelectExceedHeroWnd", Under::AlertCanvas, SelectExceedHeroWnd::Path),
        Asset("ExceedInfo", Under::AlertCanvas, ExceedInfo::Path),
        Asset("FriendSupportWnd", Under::AlertCanvas, FriendSupportWnd::Path),
        Template("DeleteFriendWnd", &BuildDeleteFriendWnd),
        Asset("GuildAlertWnd", Under::AlertCanvas, GuildAlertWnd::Path),
        Asset("GuildCrusadeRecordWnd", Under::AlertCanvas, GuildCrusadeRecordWnd::Path),
        Asset("GuildCrusadeWeekHurtReport", Under::AlertCanvas, GuildCrusadeWeekHurtReport::Path),
        Asset("GuildCrusadeRankRewardCheckWnd", Under::AlertCanvas, GuildCrusadeRankRewardCheckWnd::Path),
        Asset("GuildCrusadeRankWnd", Under::AlertCanvas, GuildCrusadeRankWnd::Path),
        Asset("GuildCrusadegetRewardWnd", Under::RaidPage, GuildCrusadegetRewardWnd::Path),
        Asset("RestoreStageTimesWnd", Under::AlertCanvas, RestoreStageTimesWnd::Path),
        Asset("ConfirmHeroWnd", Under::AlertCanvas, ConfirmHeroWnd::Path),
        Asset("SelectExploreHeroWnd", Under::AlertCanvas, SelectExploreHeroWnd::Path),
        // Popups and pickers that windows copy from their templates.
        Template("SelectHeroWnd", &BuildSelectHeroWnd),
        Template("BuyTreasureWnd", &BuildBuyTreasureWnd),
        Template("AddFavorabilityWnd", &BuildAddFavorabilityWnd),
        Template("FavorabilityBuffWnd", &BuildFavorabilityBuffWnd),
        Template("BossDetail", &BuildGuildCrusadeBossDetail),
        Template("OpenWeekStageWnd", &BuildOpenWeekStageWnd),
        Template("OpenWeekStageCheck", &BuildOpenWeekStageCheck),
        Template("DropItemWnd", &BuildDropItemWnd),
        Template("ExploreResult", &BuildExploreResult),
        Template("FastPassWnd", &BuildFastPassWnd),
        Template("FastPassReport", &BuildFastPassReport),
        Template("TalkLogWnd", &BuildTalkLogWnd),
        Template("HeroSelectWnd", &BuildHeroSelectWnd),
        Template("SelectFriendResult", &BuildSelectFriendResult),
    };

    // Findings are gathered as text, one list for each of the three rules, so that a single run
    // names every offending window instead of stopping at the first.
    std::string leaking;
    std::string uncovered;
    std::string misplaced;
    // A window must be put away before the next one opens, or it would take the touches meant to
    // probe its successor. For a copied template and for the raid page it is the parent that gets
    // switched off, so that nothing around the window stays behind either.
    for (const ScreenWindow& w : windows) {
        SceneObject& window = Open(w);
        // Counts the home buttons whose centre still gives a hit inside them with the window open.
        // The hit is compared with the single button and not with home as a whole, because many of
        // these windows are themselves children of home and a hit on them is what should happen.
        int through = 0;
        bool hero = false;
        for (const auto& [button, centre] : homeButtons)
            if (IsWithin(HitTest::At(m_Scene, centre), button->sceneObject())) {
                ++through;
                // Once set, the flag stays set for this window whichever buttons follow, as it
                // only adds a remark to the report.
                hero = hero || button->sceneObject().name() == "HeroBtn";
            }
        // Only a window that leaks adds a line, so an empty text means that all of them passed.
        // Two buttons reached, one of them HeroBtn, would read "SettingWnd: 2 of home's buttons,
        // the hero button among them".
        if (through > 0)
            leaking += std::string("\n  ") + w.name + ": " + std::to_string(through) + " of home's buttons" +
                       (hero ? ", the hero button among them" : "");
        // Whatever lies under the window, there or beside its opener, is out of a finger's reach.
        for (const Engine::Vector2 corner : ScreenCorners())
            if (const SceneObject* hit = HitTest::At(m_Scene, corner); !IsWithin(hit, window))
                uncovered += std::string("\n  ") + w.name + " at (" + std::to_string(static_cast<int>(corner.x)) +
                             ", " + std::to_string(static_cast<int>(corner.y)) +
                             "): " + (hit ? HitTest::Describe(*hit) : std::string("nothing"));
        // The blocker lies under the window's own controls.
        if (const SceneObject* blocker = window.find(Kit::BlockerName)) {
            // Reached only if the window has an object with the blocker's name. A window without
            // one is judged by the button and corner checks alone.
            for (const Button* b : window.getComponentsInChildren<Button>(false)) {
                // The rect is read anew for each button, and one without any area is passed over
                // as in the baseline, since its centre says nothing about what covers it.
                const auto rect = HitTest::RectOf(b->sceneObject());
                if (!rect || !rect->hasArea()) continue;
                // The blocker may be a button too, and hitting itself is no finding. Only a hit on
                // exactly the blocker counts: a control whose centre is covered by another control
                // of the window, or by its own label, is not reported here.
                if (&b->sceneObject() != blocker && HitTest::At(m_Scene, rect->centre()) == blocker)
                    misplaced += std::string("\n  ") + HitTest::Describe(b->sceneObject());
            }
        }
        // Put away without a frame, so that no window starts (the raid page with its window).
        (w.copyOfTemplate || w.under == Under::RaidPage ? *window.parent() : window).setActive(false);
    }
    // Comparing with an empty text makes a failure print the whole list. Each entry begins with a
    // line break, so the offenders stand one below the other.
    EXPECT_EQ(leaking, "") << "windows that let a touch through to home's buttons";
    EXPECT_EQ(uncovered, "") << "windows that leave a corner of the screen to what lies under them";
    EXPECT_EQ(misplaced, "") << "controls under their window's blocker";
}

}  // namespace
}  // namespace Velmo::Testing
