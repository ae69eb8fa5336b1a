// The badge and crystal window as the screen router opens it: a Badge tab and a Crystal tab, each
// hosting its pages under its container, every page made on first use and then only shown and
// hidden, so a page keeps its state across tab changes. Beside them a hero picture, a hint mark
// while two free crystals could be combined, the material-source window over the strengthen page,
// and the home button (also the back key) that leaves for home.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "equipment/SourceMaterialInfo.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "platform/EventSource.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Widgets/ButtonImage.h"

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
    // Set when a battle started from the material-source window leads back here.
    std::optional<SourceMaterialInfo> SourceInfo{};
};
// The sub-tab types, whose names the fields above hide inside the record.
using BadgeSubTab = enum BadgeWndInfo::BadgeType;
using CrystalSubTab = enum BadgeWndInfo::CrystalType;

class BadgeWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;
    static constexpr uint32_t CrystalLockedText = 3305;
    // The picture shown when the opener names no hero.
    static constexpr uint32_t DefaultHeroBook = 10099;

    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    BadgeWndInfo BadgeWndOpenInfo{};
    BadgeWndInfo::TabType m_TabType = BadgeWndInfo::TabType::Badge;
    BadgeSubTab m_BadgeType = BadgeSubTab::View;
    CrystalSubTab m_CrystalType = CrystalSubTab::View;

    Velmo::Engine::Ref<BadgeView> BadgeViewPrefab, m_BadgeView;
    Velmo::Engine::Ref<BadgeStrengthenWnd> BadgeStrengthenPrefab, m_BadgeStrengthen;
    Velmo::Engine::Ref<CrystalView> CrystalViewPrefab, m_CrystalView;
    Velmo::Engine::Ref<CrystalResolveWnd> CrystalResolveWndPrefab, m_CrystalResolveWnd;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BadgeParent{"BadgeWnd.BadgeParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CrystalParent{"BadgeWnd.CrystalParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CrystalTabLock{"BadgeWnd.CrystalTabLock"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HelpBtn{"BadgeWnd.HelpBtn"};
    std::vector<Velmo::Engine::Ref<Velmo::Engine::Button>> Tabs, BadgeTabs, CrystalTabs;
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"BadgeWnd.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"BadgeWnd.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CrystalMark{"BadgeWnd.CrystalMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CombineMark{"BadgeWnd.CombineMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SourceWndParent{"BadgeWnd.SourceWndParent"};
    Velmo::Engine::AssetRef<ButtonImage> CrystalBtnImage{"BadgeWnd.CrystalBtnImage"};
    Velmo::Engine::AssetRef<ButtonImage> CombineBtnImage{"BadgeWnd.CombineBtnImage"};
    // The hero pictures loaded, kept only to release them when the window closes.
    std::map<std::string, std::string> LoadPaths;
    std::map<std::string, std::shared_ptr<Velmo::Engine::Sprite>> LoadHeroPics;

    // Combine page.
    Velmo::Engine::Ref<CrystalCombineWnd> CrystalCombineWndPrefab, m_CrystalCombineWnd;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent,
                                         const GameCore::HeroSystem::HeroBookSetting* heroBook, BadgeWndInfo info);
    // True once the stage that unlocks crystal combining is cleared (or none is set).
    static bool CrystalIsOpen();

    Velmo::Engine::Routine Initialize();
    Velmo::Engine::Routine LoadHeroPic(const GameCore::HeroSystem::HeroBookSetting* heroBook);
    void ClickTabBtn(int32_t target);
    void ClickBadgeTab(int32_t target);
    void ClickCrystalTab(int32_t target);
    void ClickHelpBtn();
    // Leaves for home behind the loading mask; the back key does the same.
    void ClickHomeBtn();
    // The combine hint: two free crystals that a recipe pairs, while hints are on and the Crystal
    // tab is open.
    void UpdatePrompt();
    // The material-source window over this one, for a material the strengthen page lacks.
    void OpenSourceWnd(SourceMaterialInfo info);
    void CloseSourceWnd();
    void CloseWnd();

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
    void ListenReplies();
    void ListenPrompt();
    // The source window's back-key action: what its back button does, teardown included.
    void BackFromSourceWnd();
    void ReleaseResource();
    Kit::Subscriptions m_Events;
    EscapeEntry m_HomeEscape, m_SourceEscape;
    // No back key while the mask comes for home.
    EscapeLock m_LeaveLock;
    bool m_Leaving = false;
    // The resolve and combine pages: made on first choice, told of their replies.
    void SetResolveArea();
    void SetCombineArea();

    void SetTab();
    void SetTabArea();
    void SetBadgeTab();
    void SetCrystalTab();
    void SetBadgeArea();
    void SetCrystalArea();
};
