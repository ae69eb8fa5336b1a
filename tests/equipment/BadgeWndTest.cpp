// The badge window's tabs over the two list pages: pages made on first choice and kept, the
// Crystal tab shut by its stage for taps only, and the tutorial finding the window.
#include "equipment/BadgeWnd.h"

#include <gtest/gtest.h>

#include "equipment/style/ListPages.h"
#include "tests/equipment/StyleFixture.h"

namespace Velmo::Testing {
namespace {

class BadgeWndTest : public StyleFixture {
protected:
    BadgeWnd* Show(BadgeWndInfo info = {}) {
        Engine::Routine create = BadgeWnd::Create(*m_Canvas, nullptr, info);
        m_Host.Stack->startRoutine(std::move(create));
        m_Clock.frames(2);
        return m_Canvas->getComponentInChildren<BadgeWnd>();
    }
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
    EXPECT_EQ(w->m_BadgeView->AllBadges.size(), 1u);
    EXPECT_TRUE(w->BadgeParent->activeSelf());
    EXPECT_FALSE(w->CrystalParent->activeSelf());
    EXPECT_EQ(Pressable(w->Tabs), (std::vector<bool>{false, true}));
    EXPECT_EQ(Pressable(w->BadgeTabs), (std::vector<bool>{false, true}));
    EXPECT_FALSE(w->CrystalTabLock->activeSelf());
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
    EXPECT_EQ(w->m_TabType, BadgeWndInfo::TabType::Badge);
    EXPECT_EQ(w->m_BadgeType, BadgeSubTab::Strengthen);
}

TEST_F(BadgeWndTest, AShutCrystalTabRefusesTapsButOpensWhenAskedForAndTheTutorialFindsTheWindow) {
    SetParameters({{GameCore::ParameterDefine::Open_Crystal_Combine_Stage_Id, 1001}});
    auto& guide = m_Scene.createObject("Guide").addComponent<CountingGuide>();
    GuideWnd::Instance = &guide;
    BadgeWnd* w = Show();
    ASSERT_TRUE(w);
    EXPECT_EQ(BadgeWnd::GuideTarget.get(), w);
    EXPECT_EQ(guide.Steps, 1);
    EXPECT_TRUE(w->CrystalTabLock->activeSelf());
    w->ClickTabBtn(1);
    EXPECT_TRUE(AlertWnd::Instance);
    EXPECT_EQ(w->m_TabType, BadgeWndInfo::TabType::Badge);
    EXPECT_FALSE(w->m_CrystalView);
    Engine::destroy(&w->sceneObject());
    m_Clock.frames(1);
    EXPECT_FALSE(BadgeWnd::GuideTarget);

    BadgeWndInfo info;
    info.BadgeWndType = BadgeWndInfo::TabType::Crystal;
    w = Show(info);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->m_CrystalView);
    EXPECT_TRUE(w->CrystalParent->activeSelf());
    EXPECT_FALSE(w->m_BadgeView);
}

}  // namespace
}  // namespace Velmo::Testing
