// The home window as the screen router opens it: created under the hub and kept as Instance while
// it stands. Its start-up fills the panels and the hero picture, waits for the remote pictures and
// the AP bar, then opens the login gifts first when some were granted, asks the server for the
// day's gifts when a calendar is due, or slides its panels in; the last step takes the transition
// mask away and frees the back key, which then asks whether to quit. The player panel shows the
// account's name, level, experience and coins and holds the settings, premium shop, login-gift
// and menu buttons; the feature buttons leave for their screens behind the loading mask.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Vector2.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/LoginGiftSystem/Protocols/LoginGiftProtocols.h"
#include "home/HeroPicWnd.h"
#include "stages/FatigueObj.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Widgets/CheckBox.h"

class CloudAni;
class JiugonggeWnd;
namespace GameCore::BannerSystem::Structure {
class BannerData;
}
namespace GameCore::JiugonggeSystem {
class JiugonggeQuestSetting;
}

class MainWnd : public Velmo::Engine::Component {
public:
    using TweenRef = Velmo::Engine::Ref<Velmo::UI::TweenPosition>;
    using ObjectRef = Velmo::Engine::Ref<Velmo::Engine::SceneObject>;
    using ImageRef = Velmo::Engine::Ref<Velmo::Engine::Image>;
    using LabelRef = Velmo::Engine::Ref<Velmo::Engine::Label>;

    static constexpr uint32_t ReloadText = 1011, ReloadBtnText = 1012, LevelText = 2006, NeedExpText = 2072,
                              QuitText = 2067, GiftOverflowText = 2065, StoreFailedText = 2302;
    // The main buttons' height above the device's home bar, or without one.
    static constexpr float HomeBarY = 42.0f, NoHomeBarY = -8.0f;
    static constexpr Velmo::Engine::Vector2 TopStripWide{350, 92}, TopStripNarrow{250, 92};
    static constexpr float OpenShowSecs = 0.6f, PicFlashSecs = 0.5f;
    static constexpr uint32_t GuildLockedText = 5780, BadgeLockedText = 2036, PresidentLockedText = 2066,
                              ExploreLockedText = 2997, NoBannerText = 4715;
    // The carousel: a change every 3 s, the shown picture sliding this far right.
    static constexpr float BannerChangeSecs = 3.0f, BannerSlideX = 425.0f;

    // The screen router's openers the home window calls that a test replaces.
    struct ScreenActions {
        std::function<void(Velmo::Engine::SceneObject*, std::function<void()>)> OpenLoginGift;
        std::function<void(int64_t)> OpenDrawCardWnd;
    };
    static ScreenActions Screen;
    static ScreenActions ShellScreen();

    static const std::string Path;
    // The window created last; none once it is destroyed.
    static Velmo::Engine::Ref<MainWnd> Instance;

    Velmo::Engine::AssetRef<::HeroPicWnd> HeroPicWnd{"MainWnd.HeroPicWnd"};
    LabelRef PlayerLevel, PlayerName;
    ImageRef ExpBar;
    LabelRef ExpValue;
    Velmo::Engine::AssetRef<::FatigueObj> FatigueObj{"MainWnd.FatigueObj"};
    LabelRef Money, Point;
    TweenRef BannerTweenP, MainBtnsTweenP, PlayerInfoTweenP, LeftBtnsTweenP, RightBtnsTweenP, RightDownBtnsTweenP,
        RigthTopBtnsTweenP;
    ImageRef EditTemmBtn, HeroBtn, BadgeBtn, BadgeBtnBg, QuestBtn, GuildBtn, GuildBtnBg, FriendBtn, ShopBtn,
        DrawCardBtn, PresidentRoomBtn, WarehouseBtn, ExploreBtn, ExploreBtnBg, SallyBtn;
    ImageRef GiftPicN, GiftPicP, BannerPicN, BannerPicP;
    ObjectRef BannerPrompt;
    ImageRef LoginGiftPicN, LoginGiftPicP;
    ObjectRef GiftAmountObj;
    LabelRef GiftAmount;
    // The shader of locked buttons' material.
    std::string GrayShader = "UI/Grayscale";
    ImageRef PresiderRoomBtnBg;
    ObjectRef JiugonggeBtn;
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> BgmAudio{"MainWnd.BgmAudio"};
    ObjectRef ShopNew, GuildTag, NewFriendObj;
    LabelRef FriendInviteNumber;
    ObjectRef ExplorePrompt, MenuPrompt, QuestPrompt, EditTeamPrompt, BadgePrompt, HeroPrompt;
    ObjectRef LoginGiftObj, TopBtnBg, JiugonggePrompt;
    LabelRef NextLevelNeedExp;
    ObjectRef NextLevelTip;
    ObjectRef HideMenuParent;
    ImageRef MenuBtn;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> MainAtlas{"MainWnd.MainAtlas"};
    ObjectRef MainBtnArea;
    // The press animations copied over a pressed feature button.
    ObjectRef ClickEditTemmBtnAni, ClickSallyAni, ClickDrawCardBtnAni, ClickWarehouseAni, ClickShopBtnAni,
        ClickFriendBtnAni, ClickBadgeBtnAni, ClickPresidentRoomAni, ClickHeroBtnAni, ClickQuestBtnAni, ClicExploreAni;
    // The guild button plays its own press state.
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> GuildBtnAnimator{"MainWnd.GuildBtnAnimator"};
    Velmo::Engine::AssetRef<CloudAni> DayCloudPrefab{"MainWnd.DayCloudPrefab"};
    Velmo::Engine::AssetRef<CloudAni> NightCloudPrefab{"MainWnd.NightCloudPrefab"};
    ObjectRef SwitchHeroBtn;
    // The nine-grid window handed over before a jump that keeps it open under the cloud.
    // The nine-grid window while it is open over home.
    Velmo::Engine::Ref<::JiugonggeWnd> JiugonggeWnd;

    // The carousel.
    std::vector<std::shared_ptr<const GameCore::BannerSystem::Structure::BannerData>> Banners;
    Velmo::Engine::AssetRefs<CheckBox> CheckBoxs{"MainWnd.CheckBoxs"};
    int32_t BannerIndex = 0;
    float MoveSpeed = 0.3f;
    float LastChangeTime = 0.0f;
    bool ChangeBannerRunning = false;
    ImageRef ShowBannerPic, ChangeBannerPic;
    Velmo::Engine::AssetRef<CheckBox> CheckBoxPrefab{"MainWnd.CheckBoxPrefab"};
    ObjectRef CheckBoxParent;
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickBannerSound{"MainWnd.ClickBannerSound"};

    bool ButtonIsAni = false;
    bool MenuIsOpen = false;
    bool HaveHomeBar = false;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent);

    bool PresidentRoomIsOpen() const;
    bool BadgeIsOpen() const;
    bool GuildIsOpen() const;
    bool ExploreIsOpen() const;
    // Granted login gifts wait to be shown and no tutorial runs.
    bool NeedOpenLoginGift() const;

    Velmo::Engine::Routine OpenShow();
    void CloseLoginGift();
    void CrossDayRefreshBack(const GameCore::LoginGiftSystem::Protocols::M2C_CrossDayRefreshLoginGift& protocol);
    void SendCrossDayRefreshTimeOut();
    void ReloadXml();
    void SettingLoadEnd();
    void Escape();
    void PlayBGM();
    void NextGuide();
    void ShowWnd();
    void HideWnd();
    // Leaves the home menu for another main screen: releases the hero picture's and the window's
    // assets and destroys the window at the end of the frame.
    void Delete();

    // The player panel.
    void UpdatePlayerInfo();
    void UpdateName();
    void UpdateCoin();
    // The bar's fill: Exp over the next level's experience; 0 without a next level (or one that
    // needs nothing), 1 once it is reached.
    static float GetExpRate(int32_t level, int64_t exp);
    // The truncated whole percentage of a rate, as the panel shows it ("99%").
    static std::string ExpPercent(float rate);
    void OpenLevelTip();
    void CloseLevelTip();
    void ClickMenu();
    void SetMenuPart();
    void ClickSetting();
    void OpenBuyPoint();
    void PurchaserInitializeEnd(const std::string& failureReason);
    void ClickLoginGift();
    Velmo::Engine::Routine SwitchPic(ImageRef picN, ImageRef picP);

    // The red dots and badges.
    void UpdatePrompt();
    void UpdateExplorePrompt();
    void UpdateEditTeamPrompt();
    void UpdateBadgePrompt();
    void UpdateHeroPrompt();
    void UpdateGuildPrompt();
    void UpdateQuestPrompt();
    void UpdateShopPrompt();
    void UpdateGiftBoxPrompt();
    void UpdateFriendPrompt();
    void CheckBanner();
    // The gift badge's text for a count: empty below 1, the number up to 99, else text 2065.
    static std::string GiftBadgeText(int32_t count);

    // The banner carousel.
    void InitializeBanner();
    void SetBanner();
    void SetCheckBox();
    Velmo::Engine::Routine LoopBannerShow();
    Velmo::Engine::Routine ChangeBanner();
    void ClickBanner();
    void ClickBannerBtn();
    void SendProtocolFailed();

    // The nine-grid entry.
    void UpdateJiugonggeBtn();
    void ClickJiugongge();
    void JiugonggeOpenWnd(const GameCore::JiugonggeSystem::JiugonggeQuestSetting* questXml);
    void JiugonggeCloseSetWnd(::JiugonggeWnd* wnd);

    // The feature buttons: each plays its press animation, then leaves for its screen (or opens
    // its window above the home window) behind a transition mask; ignored while busy, a locked one
    // answers with its alert.
    void ClickEditTeam();
    void ClickSally();
    void ClickDrawCard();
    void ClickWareHouse();
    void ClickGiftBox();
    void ClickGuild();
    void ClickShop();
    void ClickFriend();
    void ClickBadge();
    void ClickPresidentRoom();
    void ClickHeroBtn();
    void ClickQuestBtn();
    void ClickExplore();
    // The sortie cloud has covered the screen.
    void CloudIntoEnd();
    void LoadCrusadeCallBack();
    void SendLoadCrusadeTimeout();
    void GiftBoxOpenHeroItemScreen(bool open);
    void UpdateSwitchHeroBtn();
    void SwitchHero();
    void LoadInviteeDataCallBack();
    // Opens the player's profile above the home window (the slot's window), hiding the picture.
    void OpenMainHeroWnd();
    // The profile has closed: the picture is drawn again and shown.
    void MainHeroWndBack();
    // The profile's president-room button: the home window hides behind the loading mask and the
    // room opens on its file room; its back returns to the profile.
    void MainHeroWndToPresidentRoom();
    void PresidentBacktoMainHero();

protected:
    void start() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine StartUp();
    void GrayLocked(const ImageRef& button, const ImageRef& background, bool open) const;
    void OpenLoginGiftFirst();
    void SendCrossDayRefresh();
    struct PressRow;
    void Press(const PressRow& row);
    Velmo::Engine::Routine PressAnimation(const PressRow& row);
    Velmo::Engine::Routine GuildBtnAni();
    Velmo::Engine::Routine OpenGiftBox();
    void SallyCloud(Velmo::Engine::SceneObject* parent);
    void SendLoadCrusade();
    void OpenFriendWnd(int32_t startTab);
    // From the nine-grid jump the profile window is told where it came from.
    Velmo::Engine::Routine OpenMainHeroWndWait(bool fromJiugongge = false);
    Velmo::Engine::Routine WaitUpdateHeroPic();
    // The screen router's transition mask, through the kit's host.
    static void IntoMask(std::function<void()> covered, bool loading, bool blur);
    static void OutMask(std::function<void()> gone);

    EscapeEntry m_Escape;
    // The back key stays dead while the start-up or a button's step runs.
    EscapeLock m_EscapeLock;
    Kit::Request m_CrossDay;
    // The cross-day request was sent and neither its reply nor its time-out has come.
    bool m_WaitCrossDay = false;
    Kit::Request m_Crusade;
    bool m_WaitCrusade = false;
    Kit::Request m_Invitee;
    bool m_WaitInvitee = false;
    Kit::Subscriptions m_Events;
    bool m_Reloading = false;
};
