// The badge and crystal window as the screen router opens it: a Badge tab and a Crystal tab, each
// hosting its pages under its container, every page made on first use and then only shown and
// hidden, so a page keeps its state across tab changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "heroes/SourceMaterialInfo.h"
#include "platform/EventSource.h"

class BadgeView;
class BadgeStrengthenWnd;
class CrystalView;
class CrystalResolveWnd;
class CrystalCombineWnd;

// The badge window's opening tab and sub-tabs.
struct BadgeWndInfo {
    enum class TabType : uint8_t { Badge = 0, Crystal = 1 };
    enum class BadgeType : uint8_t { View = 0, Strengthen = 1 };
    enum class CrystalType : uint8_t { View = 0, Combine = 1, Resolve = 2 };
    TabType BadgeWndType = TabType::Badge;
    BadgeType BadgeType = BadgeType::View;
    CrystalType CrystalType = CrystalType::View;
};
// The sub-tab types, whose names the fields above hide inside the record.
using BadgeSubTab = enum BadgeWndInfo::BadgeType;
using CrystalSubTab = enum BadgeWndInfo::CrystalType;

class BadgeWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;
    static constexpr uint32_t CrystalLockedText = 3305;
    // The window the tutorial's steps drive, while the tutorial overlay is up.
    static inline Velmo::Engine::Ref<BadgeWnd> GuideTarget;

    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    BadgeWndInfo BadgeWndOpenInfo{};
    BadgeWndInfo::TabType m_TabType = BadgeWndInfo::TabType::Badge;
    BadgeSubTab m_BadgeType = BadgeSubTab::View;
    CrystalSubTab m_CrystalType = CrystalSubTab::View;

    Velmo::Engine::Ref<BadgeView> BadgeViewPrefab, m_BadgeView;
    Velmo::Engine::Ref<BadgeStrengthenWnd> BadgeStrengthenPrefab, m_BadgeStrengthen;
    Velmo::Engine::Ref<CrystalView> CrystalViewPrefab, m_CrystalView;
    Velmo::Engine::Ref<CrystalResolveWnd> CrystalResolveWndPrefab, m_CrystalResolveWnd;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> BadgeParent, CrystalParent, CrystalTabLock, HelpBtn;
    std::vector<Velmo::Engine::Ref<Velmo::Engine::Button>> Tabs, BadgeTabs, CrystalTabs;

    // Combine page.
    Velmo::Engine::Ref<CrystalCombineWnd> CrystalCombineWndPrefab, m_CrystalCombineWnd;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, const GameCore::HeroSystem::HeroBookSetting* heroBook, BadgeWndInfo info);
    // True once the stage that unlocks crystal combining is cleared (or none is set).
    static bool CrystalIsOpen();

    void Initialize();
    void ClickTabBtn(int32_t target);
    void ClickBadgeTab(int32_t target);
    void ClickCrystalTab(int32_t target);
    void OpenSourceWnd(SourceMaterialInfo info);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_BadgeView);
        v(m_BadgeStrengthen);
        v(m_CrystalView);
        v(m_CrystalResolveWnd);
        v(m_CrystalCombineWnd);
    }

protected:
    void onDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    Velmo::Platform::SubscriptionId m_StrengthenSub = 0, m_StrengthenErrorSub = 0;
    // The resolve page: made on first choice, told of its reply and its failure.
    Velmo::Platform::SubscriptionId m_ResolveSub = 0, m_ResolveErrorSub = 0;
    void SubscribeResolve();
    void UnsubscribeResolve();
    void SetResolveArea();

    // Combine page.
    void SubscribeCombine();
    void UnsubscribeCombine();
    void SetCombineArea();
    Velmo::Platform::SubscriptionId m_CombineSub = 0, m_CombineErrorSub = 0;

    void SetTab();
    void SetTabArea();
    void SetBadgeTab();
    void SetCrystalTab();
    void SetBadgeArea();
    void SetCrystalArea();
};
