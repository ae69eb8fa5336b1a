// The quest screen behind the home menu's quest button: a button menu with a button per quest tab
// and one for the achievements page, each with its red dot, and a home button. It opens the quest
// page or the achievements page and presents the rewards either page's claims bring: the hero-get
// screen, the item popups and, for an achievement that grants a title, the new-title popup.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/Sprite.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "home/QuestProtocolHandle.h"
#include "home/QuestWnd.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Subscriptions.h"

class QuestWndOverlay : public Velmo::Engine::Component {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using GetItemPtr = std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>;

    enum class PageTab : uint8_t { NONE = 0, QUEST = 1, PERFORMANCE = 2 };

    static constexpr uint32_t RewardTitleText = 3520, RewardHeadingText = 3525;

    // What the overlay drives of the achievements page. The page's own window fills
    // CreatePerformanceWnd: it makes the page under `parent` with `backAction` as its back action
    // and hands back the page and its three operations.
    struct PerformancePage {
        Velmo::Engine::Ref<Velmo::Engine::Component> Window;
        std::function<void()> SetData;
        std::function<void()> RefreshSendPorotocol;
        std::function<void()> GetQuestRewardCallBack;
    };
    static inline std::function<PerformancePage(Velmo::Engine::SceneObject& parent, std::function<void()> backAction)>
        CreatePerformanceWnd;
    // The new-title popup under `parent` for an achievement row with a title: `closeAction` keeps
    // the current title, `changeAction` leads to the title change. Filled by the title popup's window.
    static inline std::function<void(Velmo::Engine::SceneObject& parent, std::shared_ptr<const QuestSetting> row,
                                     std::function<void()> closeAction, std::function<void()> changeAction)>
        CreateGetDesignationWnd;
    // Opens the president room on its file room; `backAction` runs when the player comes back.
    // Filled by the president room's window.
    static inline std::function<void(std::function<void()> backAction)> OpenFileRoom;

    static const std::string Path;
    // The overlay while it stands; none once it is destroyed.
    static Velmo::Engine::Ref<QuestWndOverlay> Instance;

    PageTab m_PageTab = PageTab::NONE;
    Velmo::Engine::AssetRef<QuestWnd> QuestWndPrefab{"QuestWndOverlay.QuestWndPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> WndPart{"QuestWndOverlay.WndPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GetItemPart{"QuestWndOverlay.GetItemPart"};
    std::shared_ptr<Velmo::Engine::Sprite> NormalBackground;
    std::shared_ptr<Velmo::Engine::Sprite> BlurBackground;
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"QuestWndOverlay.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ButtonPart{"QuestWndOverlay.ButtonPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NormalMark{"QuestWndOverlay.NormalMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CircleMark{"QuestWndOverlay.CircleMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ActivityMark{"QuestWndOverlay.ActivityMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> PerformanceMark{"QuestWndOverlay.PerformanceMark"};
    Velmo::Engine::Ref<QuestWnd> m_QuestWnd;
    PerformancePage m_PerformanceWnd;
    std::optional<QuestRewardInfo> m_QuestRewardInfo;

    // Ends once the overlay is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine CreateSingleton(Velmo::Engine::SceneObject& parent);

    void Initialize();
    void UpdateMark();
    void ClickQuestTab(int tab);
    void ClickPeformanceBtn();
    void ClickHomeBtn();
    void CloseQuestWnd();
    void ClosePeformanceWnd();
    void RefreshSendPorotocol();
    void GetQuestRewardCallBack(const QuestRewardInfo& info);
    void ShowHeroRewardFinish(std::vector<GetItemPtr> items);
    void CloseGetItemWnd();
    void GetDailyActiveRewardCallBack(const GameCore::QuestSystem::Protocols::M2C_GetDailyActiveReward& reply);
    void CloseDailyActiveRewardGetItem();
    void ChangeDesignation();
    void BackFromPresident();
    void CloseDesignationWnd();
    void CloseWnd();

    // The rows that light the performance dot.
    static std::vector<const QuestSetting*> GetAchievementQuestSettingList();
    static std::vector<const QuestSetting*> GetHeroStoryQuests();

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    bool QuestPageShown() const;
    bool PerformancePageShown() const;
    void ShowItems(std::vector<GetItemPtr> items, std::function<void()> closeAction);
    void EndPresentation();

    EscapeEntry m_Escape;
    // Held from the home button's press until the overlay has gone.
    EscapeLock m_LeaveLock;
    Kit::Subscriptions m_Events;
    bool m_Leaving = false;
    bool m_HeroRoad = false;
};

// The overlay's template.
void BuildQuestWndOverlay(Velmo::Engine::SceneObject& root);
