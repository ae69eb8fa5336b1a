// The friend window: a hero picture beside four tabbed pages (friends, search by invite id,
// requests, recommendations), each made the first time it is shown. It hears the friend store's
// events while it lives and sends the two requests several pages need: a player's detail and new
// recommendations.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Screens/WindowCreators.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Tweens/TweenPosition.h"

class FriendListWnd;
class AddFriendWnd;
class InviteManagerWnd;
class RecommendFriendWnd;

class FriendWnd : public Velmo::Engine::Component {
public:
    using TabType = FriendWndTab;
    using SimpleInfoPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendSimpleInfo>;
    using DetailPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendInfo>;
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    static const std::string Path;
    static constexpr uint32_t DefaultHeroBook = 10099;
    // The tabs' captions, by tab.
    static constexpr std::array<uint32_t, 4> TabTexts = {9650, 9651, 9652, 9653};

    // Opens a player's detail under the window's detail part; the detail's own window fills it.
    static inline std::function<void(Velmo::Engine::SceneObject&, DetailPtr)> ShowFriendDetail;

    Ref<Velmo::Engine::SceneObject> m_WndParent;
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> Tabs{"FriendWnd.Tabs"};
    Velmo::Engine::AssetRef<FriendListWnd> FriendListWndTemplate{"FriendWnd.FriendListWndTemplate"};
    Velmo::Engine::AssetRef<AddFriendWnd> AddFriendWndTemplate{"FriendWnd.AddFriendWndTemplate"};
    Velmo::Engine::AssetRef<InviteManagerWnd> InviteManagerWndTemplate{"FriendWnd.InviteManagerWndTemplate"};
    Velmo::Engine::AssetRef<RecommendFriendWnd> RecommendFriendWndTemplate{"FriendWnd.RecommendFriendWndTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"FriendWnd.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"FriendWnd.HeroFace"};
    // Slide the hero picture and the main area in once the picture stands.
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> HeroPicTweenP{"FriendWnd.HeroPicTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> MainAreaTweenP{"FriendWnd.MainAreaTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Prompt{"FriendWnd.Prompt"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> PromptBtnImage{"FriendWnd.PromptBtnImage"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FriendSupportPart{"FriendWnd.FriendSupportPart"};

    std::function<void()> CloseAction;
    std::function<void()> UpdateFriendAmountAction;
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    Ref<FriendListWnd> m_FriendListWnd;
    Ref<AddFriendWnd> m_AddFriendWnd;
    Ref<InviteManagerWnd> m_InviteManagerWnd;
    Ref<RecommendFriendWnd> m_RecommendFriendWnd;
    bool IsClickClose = false;
    std::vector<std::string> LoadPaths;
    TabType m_TabType = TabType::FriendList;

    // Ends once the window stands with its picture; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, FriendWndInfo friendInfo);
    Velmo::Engine::Routine Initialize(FriendWndInfo friendInfo);

    void ClickTab(TabType tab);
    void CloseWnd();
    void OpenFriendSupport(const SimpleInfoPtr& info);
    void RefreshRecommend();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Velmo::Engine::Routine LoadHeroPic();
    void UpdatePrompt();
    void UpdateTabs();
    void ShowPage();
    void OnSelect(const SimpleInfoPtr& info);
    void OnApply();
    void OnRefresh();
    void OnRecommend(const GameCore::FriendSystem::Protocols::M2C_RefreshRecommendFriend& reply);
    void OnDetail(const GameCore::FriendSystem::Protocols::M2C_GetDetailFriendInfo& reply);

    Kit::Subscriptions m_Events;
    Kit::Request m_Detail;
    Kit::Request m_Recommend;
    EscapeEntry m_Escape;
};

void BuildFriendWnd(Velmo::Engine::SceneObject& root);
