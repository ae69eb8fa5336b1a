// The badge window's tabs over the two list pages: pages made on first choice and kept, the
// Crystal tab shut by its stage for taps only, and the tutorial finding the window. Around them
// the hero picture, the combine hint, the help and home buttons with the back key, and the
// material-source window over the strengthen page.
#include "equipment/BadgeWnd.h"

#include <gtest/gtest.h>

#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/WindowCreators.h"
#include "engine/Assets/AssetCatalogue.h"
#include "equipment/BadgeStrengthenWnd.h"
#include "equipment/ItemProtocolHandle.h"
#include "equipment/SourceMaterialWnd.h"
#include "equipment/style/ListPages.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "tests/app/FakeStores.h"
#include "tests/equipment/StyleFixture.h"
#include "ui/Help/HelpWnd.h"

namespace Velmo::Testing {
namespace {

// The window creator is a plain function that can carry no state, so the count is a global. The
// fixture sets it back to zero for each test.
int g_HomeOpens = 0;
// Stands in for the main window: it opens nothing and just counts. The co_return makes it a
// coroutine, as the Engine::Routine return type calls for.
Engine::Routine CountHome(Engine::SceneObject&) {
    ++g_HomeOpens;
    co_return;
}

// Tests prepare the store, parameters and pictures, then call Show() and drive the window through
// its click handlers. Going home is seen through g_HomeOpens, loads given back through
// m_Host.Released, and back-key entries through Depth().
class BadgeWndTest : public StyleFixture {
protected:
    BadgeWndTest() {
        // Whether the Crystal tab is open depends on a stage, so a stage store has to be in place
        // before a window is shown.
        GData::Install<FakeStageStore>();
        g_HomeOpens = 0;
        WindowCreators::MainWnd = &CountHome;
    }
    // The main window creator, the asset catalogue and the combine data are shared by the whole
    // process. What a test put there is taken out again, or later tests would see its pictures and
    // recipes.
    ~BadgeWndTest() override {
        WindowCreators::MainWnd = nullptr;
        for (const std::string& path : m_Registered) Engine::AssetCatalogue::instance().remove(path);
        GameCore::ItemSystem::CrystalCombineSetting::StaticDataClear();
    }
    // The defaults open the window without naming a hero. The result is null if no window came up,
    // so callers assert it before use.
    BadgeWnd* Show(BadgeWndInfo info = {}, const GameCore::HeroSystem::HeroBookSetting* book = nullptr) {
        Engine::Routine create = BadgeWnd::Create(*m_Canvas, book, info);
        m_Host.Stack->startRoutine(std::move(create));
        m_Clock.frames(6);
        return m_Canvas->getComponentInChildren<BadgeWnd>();
    }
    // The sprite's height of 600 is what the hero test expects the body to take. The path is
    // remembered so that the destructor can remove it.
    void Register(const std::string& path) {
        Engine::AssetCatalogue::instance().registerAsset(
            path, std::make_shared<Engine::Sprite>(path, Engine::Vector2{300, 600}));
        m_Registered.push_back(path);
    }
    // Recipes: 70 goes with 71; 72 only with a second 72.
    static void Recipes() {
        for (auto [id, a, b] : {std::tuple{900u, 70u, 71u}, {901u, 72u, 72u}}) {
            auto row = std::make_shared<GameCore::ItemSystem::CrystalCombineSetting>();
            row->Id = id;
            row->CrystalMaterialA = a;
            row->CrystalMaterialB = b;
            row->OnLoadFinished();
            AddRow(GData::Settings().CrystalCombine, row);
        }
    }
    // A material with a source row, as the strengthen page's cost cells hand it over.
    SourceMaterialInfo Material() {
        m_Material.Id = 5001;
        m_Material.Name = "M5001";
        auto source = std::make_shared<GameCore::ItemSystem::ItemSourceSetting>();
        source->Id = m_Material.Id;
        AddRow(GData::Settings().ItemSource, source);
        SourceMaterialInfo info;
        info.ItemXml = &m_Material;
        return info;
    }
    SourceMaterialWnd* SourceWnd(BadgeWnd& w) const {
        return w.SourceWndParent->getComponentInChildren<SourceMaterialWnd>(true);
    }

    std::vector<std::string> m_Registered;
    GameCore::ItemSystem::ItemSetting m_Material;
    // The chosen tab is the one that cannot be pressed, so {false, true} reads as "the first of
    // two is chosen".
    static std::vector<bool> Pressable(const std::vector<Engine::Ref<Engine::Button>>& tabs) {
        std::vector<bool> out;
        for (const auto& tab : tabs) out.push_back(tab->interactable());
        return out;
    }
};

TEST_F(BadgeWndTest, TabsMakeEachListPageOnceAndKeepIt) {
    Own(60);
    Own(70);
    BadgeWnd* w = Show();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->m_BadgeView);
    EXPECT_FALSE(w->m_CrystalView);
    EXPECT_EQ(w->m_BadgeView->sceneObject().parent(), w->BadgeParent.get());
    // The store holds one badge and one crystal. A count of one on each page shows that it lists
    // its own kind alone.
    EXPECT_EQ(w->m_BadgeView->AllBadges.size(), 1u);
    EXPECT_TRUE(w->BadgeParent->activeSelf());
    EXPECT_FALSE(w->CrystalParent->activeSelf());
    EXPECT_EQ(Pressable(w->Tabs), (std::vector<bool>{false, true}));
    EXPECT_EQ(Pressable(w->BadgeTabs), (std::vector<bool>{false, true}));
    EXPECT_FALSE(w->CrystalTabLock->activeSelf());
    // Flips the direction away from its starting value. Together with the remembered pointer, this
    // later tells a kept page from a newly made one.
    w->m_BadgeView->ClickReverseBtn();
    BadgeView* badgePage = w->m_BadgeView.get();

    w->ClickTabBtn(1);
    ASSERT_TRUE(w->m_CrystalView);
    EXPECT_EQ(w->m_CrystalView->AllCrystals.size(), 1u);
    EXPECT_FALSE(w->BadgeParent->activeSelf());
    EXPECT_TRUE(w->CrystalParent->activeSelf());
    EXPECT_FALSE(w->HelpBtn->activeSelf());
    EXPECT_EQ(Pressable(w->CrystalTabs), (std::vector<bool>{false, true, true}));
    // Another crystal page hides the list; it comes back with the View sub-tab.
    w->ClickCrystalTab(2);
    EXPECT_FALSE(w->m_CrystalView->sceneObject().activeSelf());
    w->ClickCrystalTab(0);
    EXPECT_TRUE(w->m_CrystalView->sceneObject().activeSelf());

    // Back on the Badge tab the same page shows, its direction kept.
    w->ClickTabBtn(0);
    EXPECT_EQ(w->m_BadgeView.get(), badgePage);
    EXPECT_TRUE(w->m_BadgeView->IsReverse);
    EXPECT_TRUE(w->HelpBtn->activeSelf());
    w->ClickBadgeTab(1);
    EXPECT_FALSE(w->m_BadgeView->sceneObject().activeSelf());
    EXPECT_EQ(Pressable(w->BadgeTabs), (std::vector<bool>{true, false}));
    // Out-of-range targets from a tutorial step change nothing.
    w->ClickTabBtn(5);
    w->ClickBadgeTab(-1);
    // Both values are those left by the last valid clicks, so neither bad index was clamped to a
    // tab nor reset the choice.
    EXPECT_EQ(w->m_TabType, BadgeWndInfo::TabType::Badge);
    EXPECT_EQ(w->m_BadgeType, BadgeSubTab::Strengthen);
}

TEST_F(BadgeWndTest, AShutCrystalTabRefusesTapsButOpensWhenAskedForAndTheTutorialFindsTheWindow) {
    // Stage 1001 is not cleared in the fake store, so naming it here shuts the tab.
    SetParameters({{GameCore::ParameterDefine::Open_Crystal_Combine_Stage_Id, 1001}});
    auto& guide = m_Scene.createObject("Guide").addComponent<CountingGuide>();
    // Set before Show(), because the window reports itself to the guide while it is being opened.
    GuideWnd::Instance = &guide;
    BadgeWnd* w = Show();
    ASSERT_TRUE(w);
    EXPECT_EQ(guide.BadgeWnd.get(), w);
    EXPECT_EQ(guide.Steps, 1);
    EXPECT_TRUE(w->CrystalTabLock->activeSelf());
    // A refused tap must leave no trace but the alert: the tab type stays and no crystal page is
    // made.
    w->ClickTabBtn(1);
    ASSERT_TRUE(AlertWnd::Instance);
    EXPECT_EQ(AlertWnd::Instance->CommentText->text(), "string#3305");
    EXPECT_EQ(w->m_TabType, BadgeWndInfo::TabType::Badge);
    EXPECT_FALSE(w->m_CrystalView);
    Engine::destroy(&w->sceneObject());
    m_Clock.frames(1);
    // The guide must not keep hold of a window that is gone.
    EXPECT_FALSE(guide.BadgeWnd);

    BadgeWndInfo info;
    // The tab is asked for through the opening arguments, which the stage lock does not stop.
    // Pages are made on first choice, so the badge page does not exist this time.
    info.BadgeWndType = BadgeWndInfo::TabType::Crystal;
    w = Show(info);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->m_CrystalView);
    EXPECT_TRUE(w->CrystalParent->activeSelf());
    EXPECT_FALSE(w->m_BadgeView);
}

TEST_F(BadgeWndTest, WithoutAHeroTheDefaultHeroIsDrawnAtItsOffsetsAndReleasedAtClose) {
    auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
    // Show() is called without a book below, so the window has to find this row by the default id.
    book->Id = BadgeWnd::DefaultHeroBook;
    book->BodyX = 20;
    book->BodyY = -40;
    book->FaceX = 6;
    book->FaceY = 12;
    AddRow(GData::Settings().HeroBook, book);
    const std::string body = GData::AssetBundlePath + "HeroPic/10099/10099.png";
    const std::string face = GData::AssetBundlePath + "HeroPic/10099/01.png";
    // Only the body is registered, which makes the face the missing picture of the first half.
    Register(body);
    BadgeWnd* w = Show();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->HeroBody->sceneObject().activeSelf());
    // The body's x is negated and its y taken as it stands: (20, -40) becomes (-20, -40). The face
    // does the opposite, as the second half shows.
    EXPECT_EQ(w->HeroBody->transform().localPosition(), (Engine::Vector3{-20.0f, -40.0f, 0.0f}));
    EXPECT_EQ(w->HeroBody->transform().size().y, 600.0f);
    EXPECT_FALSE(w->HeroFace->sceneObject().activeSelf()) << "a missing picture stays hidden";
    EXPECT_EQ(w->LoadPaths.size(), 1u);
    EXPECT_TRUE(w->LoadHeroPics.contains("10099"));
    w->CloseWnd();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Canvas->getComponentInChildren<BadgeWnd>());
    // The missing face's load is given back as it ends, since nothing keeps it; the close gives back the rest.
    EXPECT_EQ(m_Host.Released, (std::vector<std::string>{face, BadgeWnd::Path, body}));

    // With both pictures, the face goes at (FaceX, -FaceY).
    Register(face);
    // Drops the releases of the first window, so the list compared at the end belongs to the
    // second one alone.
    m_Host.Released.clear();
    w = Show(BadgeWndInfo{}, book.get());
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->HeroFace->sceneObject().activeSelf());
    EXPECT_EQ(w->HeroFace->transform().localPosition(), (Engine::Vector3{6.0f, -12.0f, 0.0f}));
    EXPECT_TRUE(w->LoadHeroPics.contains("01"));
    w->CloseWnd();
    // No frame runs between the close and this check, so the loads must be given back within
    // CloseWnd itself. The order counts too: the window's own path, then face, then body.
    EXPECT_EQ(m_Host.Released, (std::vector<std::string>{BadgeWnd::Path, face, body}));
}

TEST_F(BadgeWndTest, TheCombineHintNeedsTwoFreeCrystalsARecipePairsWhileHintsAreOnAndTheTabIsOpen) {
    Recipes();
    struct Case {
        const char* name;
        // The order within a pair must not matter, and one crystal must not fill both places of a
        // recipe: a single 72 gives no hint for 72 + 72, two of them do.
        std::vector<std::pair<uint32_t, bool>> crystals;  // item id, worn
        bool prompts;
        uint32_t lockStage;
        bool hint;
    } cases[] = {
        {"a pair", {{70, false}, {71, false}}, true, 0, true},
        {"the pair in the other order", {{71, false}, {70, false}}, true, 0, true},
        {"hints switched off", {{70, false}, {71, false}}, false, 0, false},
        {"the Crystal tab shut", {{70, false}, {71, false}}, true, 1001, false},
        {"one of them worn", {{70, false}, {71, true}}, true, 0, false},
        {"A = B once", {{72, false}}, true, 0, false},
        {"A = B twice", {{72, false}, {72, false}}, true, 0, true},
        {"no recipe pairs them", {{70, false}, {72, false}}, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Store, preference and parameter all outlast a case, so each round empties the store and
        // sets the other two afresh.
        for (const auto& item : GData::Get<ItemManager>().GetAllItems()) GData::Get<ItemManager>().DeleteItem(item);
        // A worn crystal carries the hero's id and slot 1, a free one an empty id and slot 0.
        for (const auto& [id, worn] : c.crystals) Own(id, worn ? m_Hero->UniqueId : Guid(), worn ? 1 : 0);
        PlayerPrefsManager::SetOpenPrompt(c.prompts);
        // A stage of 0 leaves the tab open; 1001 shuts it, and the hint must then stay away even
        // though the pair is there.
        SetParameters({{GameCore::ParameterDefine::Open_Crystal_Combine_Stage_Id, c.lockStage}});
        BadgeWnd* w = Show();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->CrystalMark->activeSelf(), c.hint);
        EXPECT_EQ(w->CombineMark->activeSelf(), c.hint);
        // Closed before the next round, so that Show() cannot find this window instead of the new
        // one.
        w->CloseWnd();
        m_Clock.frames(1);
    }

    // A finished combine refreshes the hint: the pair went, the new crystal pairs with nothing.
    for (const auto& item : GData::Get<ItemManager>().GetAllItems()) GData::Get<ItemManager>().DeleteItem(item);
    PlayerPrefsManager::SetOpenPrompt(true);
    auto a = Own(70);
    auto b = Own(71);
    BadgeWnd* w = Show();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->CrystalMark->activeSelf());
    // The store is brought up to date before the event is raised, because the hint is worked out
    // again from what the store holds then. The lone 72 would need a second 72.
    GData::Get<ItemManager>().DeleteItem(a);
    GData::Get<ItemManager>().DeleteItem(b);
    auto made = Own(72);
    ItemProtocolHandle::CombinCrystalResponse().Raise(made);
    EXPECT_FALSE(w->CrystalMark->activeSelf());
    EXPECT_FALSE(w->CombineMark->activeSelf());
}

TEST_F(BadgeWndTest, HelpOpensOnlyOnTheBadgeTab) {
    BadgeWnd* w = Show();
    ASSERT_TRUE(w);
    w->ClickTabBtn(1);
    // The button is hidden on this tab, but the handler is called anyway, so it has to check the
    // tab itself.
    w->ClickHelpBtn();
    m_Clock.frames(3);
    EXPECT_FALSE(HelpWnd::Instance);
    w->ClickTabBtn(0);
    w->ClickHelpBtn();
    m_Clock.frames(3);
    ASSERT_TRUE(HelpWnd::Instance);
    EXPECT_EQ(HelpWnd::Instance->Info.DispersionGroup, GameCore::GuideSystem::DispersionGroup::Badge);
    // Help opens on its first page with paging, arrow and page number all off.
    EXPECT_EQ(HelpWnd::Instance->Info.OpenPage, 0);
    EXPECT_FALSE(HelpWnd::Instance->Info.CanChangePage);
    EXPECT_FALSE(HelpWnd::Instance->Info.OpenLeftArrow);
    EXPECT_FALSE(HelpWnd::Instance->Info.ShowPage);
}

TEST_F(BadgeWndTest, HomeButtonAndBackKeyLeaveForHomeOnceBehindTheMask) {
    BadgeWnd* w = Show();
    ASSERT_TRUE(w);
    Engine::Ref<BadgeWnd> ref(w);
    ASSERT_EQ(Depth(), 1u);
    // The back key begins the way home and the home button is pressed while that is still under
    // way. The count of one at the end shows that the second press started nothing.
    m_Host.Stack->ActionStack.back()();
    EXPECT_TRUE(m_Host.Stack->Locked()) << "no second back key while the mask comes";
    w->ClickHomeBtn();
    // Enough frames for the mask to come, the main window to be opened and this window to go.
    m_Clock.frames(30);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_HomeOpens, 1);
    EXPECT_FALSE(m_Host.Stack->Locked());
    EXPECT_EQ(Depth(), 0u);
    EXPECT_EQ(m_Host.Released.front(), BadgeWnd::Path);
}

TEST_F(BadgeWndTest, TheSourceWindowOpensOverTheStrengthenPageAndTheBackKeyClosesItBeforeGoingHome) {
    Own(60);
    BadgeWndInfo info;
    info.BadgeType = BadgeSubTab::Strengthen;
    BadgeWnd* w = Show(info);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->m_BadgeStrengthen);
    // Copied now, to compare with the id the source window is given later.
    const Guid badge = w->m_BadgeStrengthen->NowBadge->UniqueId;

    // Left empty, its ItemXml is null. The second try uses an item that exists but whose id 5999
    // has no source row. Neither may leave a back-key entry behind.
    SourceMaterialInfo none;
    w->OpenSourceWnd(none);
    EXPECT_FALSE(w->SourceWndParent->activeSelf()) << "no material, no window";
    GameCore::ItemSystem::ItemSetting unsourced;
    unsourced.Id = 5999;
    none.ItemXml = &unsourced;
    w->OpenSourceWnd(none);
    EXPECT_FALSE(w->SourceWndParent->activeSelf()) << "a material without a source row";
    EXPECT_EQ(Depth(), 1u);

    const SourceMaterialInfo material = Material();
    w->OpenSourceWnd(material);
    // Repeated before a frame has passed, while the first opening is still in progress.
    w->OpenSourceWnd(material);
    m_Clock.frames(30);
    EXPECT_TRUE(w->SourceWndParent->activeSelf());
    ASSERT_TRUE(SourceWnd(*w));
    // Material() sets neither of these two fields. The window fills in the kind of source and the
    // current badge, which is what lets a later return find that badge again.
    EXPECT_EQ(SourceWnd(*w)->Info.SourceOpenType, SourceMaterialInfo::SourceType::STRENGTHEN_BADGE);
    EXPECT_EQ(SourceWnd(*w)->Info.BadgeUID, badge);
    EXPECT_EQ(Depth(), 2u) << "one window, one back-key entry";
    EXPECT_FALSE(MaskUp());

    // The back key closes it as its back button does: the window goes, its parent hides and the
    // strengthen panel reads the store again (materials may have come in meanwhile).
    w->m_BadgeStrengthen->BadgeLevel->setText("stale");
    m_Host.Stack->ActionStack.back()();
    m_Clock.frames(1);
    EXPECT_FALSE(SourceWnd(*w));
    EXPECT_FALSE(w->SourceWndParent->activeSelf());
    EXPECT_NE(w->m_BadgeStrengthen->BadgeLevel->text(), "stale");
    EXPECT_EQ(Depth(), 1u);
    // With the source window's entry gone, the topmost one is the badge window's own, and that
    // leads home.
    m_Host.Stack->ActionStack.back()();
    m_Clock.frames(30);
    EXPECT_FALSE(m_Canvas->getComponentInChildren<BadgeWnd>());
    EXPECT_EQ(g_HomeOpens, 1);
}

TEST_F(BadgeWndTest, BackFromASourceBattleTheSourceWindowReopensOverTheBadgeBeingStrengthened) {
    Own(60);
    // Both badges have item id 60, so the unique id alone can tell which of them was being
    // strengthened.
    auto second = Own(60);
    BadgeWndInfo info;
    info.BadgeType = BadgeSubTab::Strengthen;
    SourceMaterialInfo source = Material();
    // Fills in by hand what OpenSourceWnd would have recorded before the battle.
    source.SourceOpenType = SourceMaterialInfo::SourceType::STRENGTHEN_BADGE;
    source.BadgeUID = second->UniqueId;
    info.SourceInfo = source;
    BadgeWnd* w = Show(info);
    m_Clock.frames(30);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->m_BadgeStrengthen);
    EXPECT_EQ(w->m_BadgeStrengthen->NowBadge->UniqueId, second->UniqueId);
    ASSERT_TRUE(SourceWnd(*w));
    EXPECT_FALSE(w->BadgeWndOpenInfo.SourceInfo) << "the arguments are used once";
    // One entry for the badge window and one for the source window on top of it, as if it had been
    // opened by hand.
    EXPECT_EQ(Depth(), 2u);
    EXPECT_FALSE(MaskUp());

    // A battle started from it closes this window.
    Engine::Ref<BadgeWnd> ref(w);
    // Leaving for a battle takes both back-key entries along and must not open the main window,
    // unlike the way out through the back key.
    SourceWnd(*w)->StartBattle();
    m_Clock.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Depth(), 0u);
    EXPECT_EQ(g_HomeOpens, 0);
}

}  // namespace
}  // namespace Velmo::Testing
