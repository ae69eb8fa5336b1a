// The screen hub of the logged-in game: created from its built-in resource once every account
// manager has loaded, placed under the main canvas and kept for the app's life. When it starts it
// chooses what the player sees first (role creation, the tutorial, the full bundle pre-download,
// an unfinished battle, or the home window); afterwards every main window opens through its
// openers, and it owns the one shared transition mask, the entry into battle, the home background,
// short tips and the cloud cover. Every operation is static and does nothing at all (runs no
// callback) while there is no hub, except CheckLoadTheOpenMainScreen, Create, Instance and the
// battle event's subscriptions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/DialogWndCreateArgs.h"
#include "app/Screens/WindowCreators.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "ui/Kit/Request.h"

class AlertTip;
class BubbleChangeMask;
class CloudAni;
struct HelpWndInfo;

class MainScreen : public Velmo::Engine::Component {
public:
    using Action = std::function<void()>;
    using HeroBook = WindowCreators::HeroBook;
    using GetItemPtr = WindowCreators::GetItemPtr;
    using CreateBattleDataPtr = WindowCreators::CreateBattleDataPtr;

    static constexpr const char* Path = "GUI/MainScreen/MainScreen";

    Velmo::Engine::AssetRef<Velmo::Engine::Image> MainBackground{"MainScreen.MainBackground"};
    Velmo::Engine::AssetRef<ChangeMask> ChangeMaskPrefab{"MainScreen.ChangeMaskPrefab"};
    Velmo::Engine::AssetRef<BubbleChangeMask> BubbleChangeMaskPrefab{"MainScreen.BubbleChangeMaskPrefab"};
    Velmo::Engine::AssetRef<AlertTip> AlertTipPrefab{"MainScreen.AlertTipPrefab"};
    // The mask and the cloud curtain shown now, made or handed over at run time.
    Velmo::Engine::Ref<ChangeMask> MaskObj;
    Velmo::Engine::Ref<CloudAni> Cloud;
    std::string BackgroundPath;

    // The hub, or none (also once its object is destroyed).
    static MainScreen* Instance();

    // Raised when the battle screen, or the story before a battle, is about to open.
    static int AddCreateBattleAction(Action handler);
    static void RemoveCreateBattleAction(int id);

    // Every load handler calls it: once all account data is loaded and there is no hub, marks the
    // first login and creates the hub under the main canvas.
    static void CheckLoadTheOpenMainScreen();
    // The hub, created from its built-in resource when needed and placed under `parent`; none when
    // the resource is missing.
    static MainScreen* Create(Velmo::Engine::SceneObject* parent);

    // Shows the transition mask and runs the callback once the screen is covered; with a mask up
    // already the callback runs at once and the mask keeps its type.
    static void IntoChangeMask(Action callBack, ChangeMask::MaskType mask, bool needBlur);
    // Takes the mask away and runs the callback when it is gone (at once without a mask).
    // The window kit's mask (UIHost::IntoChangeMask): the loading or the connecting picture.
    static void IntoKitMask(Action callBack, bool loading, bool needBlur) {
        IntoChangeMask(std::move(callBack), loading ? ChangeMask::MaskType::LOADING : ChangeMask::MaskType::CONNECTING,
                       needBlur);
    }
    static void OutChangeMask(Action callBack);
    static void OutChangeMask();
    // The transition mask that covers the screen: an id no later mask takes again; 0 when none
    // does (one fading out included) or there is no router.
    static std::uint64_t ShownMaskId();
    // Runs `then` once no transition mask is on the screen, one fading out included; at once when
    // none is (or there is no router).
    static void AfterMaskGone(Action then);
    static void CheckBundle(Action endAction);
    static void OpenGuideWnd(uint32_t groupId);
    static void CheckBattleBeforDialog(CreateBattleDataPtr createBattle);
    static void OpenBattle(CreateBattleDataPtr createBattle);
    static void CreateTip(Velmo::Engine::Vector3 position, const std::string& message);
    static void SetCloud(CloudAni* cloud);
    static void OutCloud(Action endAction);

    // The window openers: each opens its window under the hub (or the parent the window needs)
    // and then, where the window does not do it itself, takes the transition mask away.
    static void OpenMainWnd();
    static void OpenMapWnd(const OpenMapInfo& info);
    static void OpenEditTeamWnd(EditTeamWndEditType type);
    static void OpenBadgeWnd(const BadgeWndInfo& info, HeroBook heroBook);
    static void OpenBadgeSource(const BadgeWndInfo& info);
    static void OpenDrawCardWnd(int64_t drawCardDataId);
    static void OpenQuestWnd();
    static void OpenHeroWnd(const HeroWndInfo& info);
    static void OpenShop(uint32_t shopId, Action backAction);
    // The parent is not used: the warehouse always goes under the hub.
    static void OpenWarehouse(Velmo::Engine::SceneObject* parent, Action closeAction, Action updateCoinAction,
                              HeroBook heroBook);
    // The parent is not used: the login gifts always go under the hub.
    static void OpenLoginGift(Velmo::Engine::SceneObject* parent, Action closeAction);
    static void OpenSetting(Velmo::Engine::SceneObject& parent, HeroBook heroBook, Action closeAction,
                            Action updatePromptAction);
    static void OpenFriend(Velmo::Engine::SceneObject& parent, const FriendWndInfo& friendInfo);
    static void OpenBanner(Velmo::Engine::SceneObject& parent, Action closeAction, Action updateBannerInfo,
                           Action transformPageAction, HeroBook heroBook);
    static void OpenGiftBox(Velmo::Engine::SceneObject& parent, Action setGiftAmount, Action closeAction,
                            std::function<void(bool)> openHeroItemAction, HeroBook heroBook);
    static void OpenExplore(HeroBook heroBook);
    static void OpenDialog(const DialogWndCreateArgs& info);
    static void OpenHelpWnd(const HelpWndInfo& info);
    static void OpenGuild(GuildWndOverlayOpenType type);
    static void OpenJiugongge(Velmo::Engine::SceneObject& parent, Action closeAction, Action updateJiugonggeAction,
                              std::function<void(const GameCore::JiugonggeSystem::JiugonggeQuestSetting*)> jumpWndAction,
                              std::function<void(JiugonggeWnd*)> temporaryWndAction);
    static void OpenItemGetHero(Velmo::Engine::SceneObject& parent,
                                std::vector<std::shared_ptr<const ShowCardHeroInfo>> heroInfos,
                                std::vector<GetItemPtr> getItems,
                                std::function<void(std::vector<GetItemPtr>)> closeAction);
    static void OpenGuaranteedCheckWnd(std::function<void(const GameCore::HeroSystem::DrawCardSetting*)> closeAction,
                                       const GameCore::HeroSystem::DrawCardSetting* setting);
    static void OpenInviteReward(HeroBook heroBook, Action backAction);
    static void OpenPrecautionsWnd(std::string title, std::string note);
    static void OpenPresidentRoomWnd(const PresidentWndInfo& info);

    // The instance steps the static operations and the battle scene use.
    void CheckDispersionGuideOrOpenMainWnd();
    void SendRestoreBattle();
    void OpenGuideWndWait(uint32_t groupId);
    void CheckBundleLoad(Action endAction);
    void CheckBundleEnd();
    // The home background is hidden exactly while the hero-and-item window shows its own.
    void OpenHeroItemSetData(bool open);
    // The same create routines as OpenSetting and OpenGiftBox, without the hub check.
    void OpenSettingWait(Velmo::Engine::SceneObject& parent, HeroBook heroBook, Action closeAction,
                         Action updatePromptAction);
    void OpenGiftBoxWait(Velmo::Engine::SceneObject& parent, Action setGiftAmount, Action closeAction,
                         std::function<void(bool)> openHeroItemAction, HeroBook heroBook);

    // Forgets the hub and the battle-entry subscribers (a fresh start, for tests and tools).
    static void Reset();

    // The mask and cloud it holds at run time; the builder records the fields it fills.
    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;

private:
    static Velmo::Engine::Ref<MainScreen> s_Instance;

    void StartSequence();
    Velmo::Engine::Routine OpenMainWndWait();
    Velmo::Engine::Routine OpenBattleWait(CreateBattleDataPtr createBattle);
    // Runs a window's create routine to its end, then takes the transition mask away; with
    // outMask false the window takes it away itself. A missing routine (an empty slot) makes no
    // window, so the hub takes the mask away either way.
    Velmo::Engine::Routine OpenWait(std::optional<Velmo::Engine::Routine> create, bool outMask);
    void StartOpener(std::optional<Velmo::Engine::Routine> create, bool outMask);
    void OpenMask(Action callBack, ChangeMask::MaskType mask, bool needBlur);
    void CloseMask(Action callBack);
    bool MaskShown() const;
    Velmo::Engine::Routine WaitMaskGone(Action then);
    // The masks that were taken away and are still fading out.
    std::vector<Velmo::Engine::Ref<ChangeMask>> m_FadingMasks;
    std::uint64_t m_MaskId = 0;
    void CreateAlertTip(Velmo::Engine::Vector3 position, const std::string& message);
    void OutCloudAni(Action endAction);
    void SetGuideMask(bool isOpen);
    static void RaiseCreateBattleAction();

    Kit::Request m_RestoreBattle;
};
