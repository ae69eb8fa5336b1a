// The guild window: the lobby for a player without a guild, otherwise the member's view with the
// info panel, the message, member and join-request tabs, the player's AP bar with its timers, the
// AP supports given today, red dots, help, and the way to the raid page (whose story scene plays
// on an account's first visit) and its ranking.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "social/CrusadeStoryInfo.h"
#include "social/GuildAlertWnd.h"
#include "social/GuildWndOverlay.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"

class IGuildManager;
class GuildMessageWnd;
class GuildBulletinInformation;
class GuildCharacterListPage;
class GuildInitialization;
class GuildCharacterListInApplyingPage;
class GuildCharacterListInInvitePage;
class GuildCharacterListAlreadyInvitedPage;
class GuildCrusadeMainPage;
class GuildCrusadeRankWnd;

class GuildWnd : public Velmo::Engine::Component {
public:
    using OpenType = GuildWndOverlayOpenType;
    using Action = std::function<void()>;
    enum class TabType : uint8_t { MESSAGE = 0, MEMBER = 1, APPLYING = 2 };

    static constexpr const char* Fulltext = "00:00:00";
    static constexpr const char* TimeFormat = "HH:mm:ss";
    static constexpr uint32_t APFormatText = 1004, ApDifTimeText = 2034, ApTimeText = 2035;
    static constexpr uint32_t LeaveText = 4152, KickOutText = 4153, NotPresidentText = 4658;
    static constexpr uint32_t CrusadeDialogId = 80000001;
    static constexpr int32_t SupportLimit = 5;
    // A tab's red dot when its tab is selected, and when it is not.
    static inline const Velmo::Engine::Vector3 TopPos{76.0f, -15.0f, 0.0f};
    static inline const Velmo::Engine::Vector3 UnderPos{78.0f, -7.0f, 0.0f};

    // Templates.
    Velmo::Engine::Ref<GuildMessageWnd> GuildMessageWndTemplate;
    Velmo::Engine::Ref<GuildBulletinInformation> GuildBulletinInformationTemplate;
    Velmo::Engine::Ref<GuildCharacterListPage> GuildCharacterListPageTemplate;
    Velmo::Engine::Ref<GuildInitialization> GuildInitializationTemplate;
    Velmo::Engine::Ref<GuildCharacterListInApplyingPage> GuildApplyingPageTemplate;
    Velmo::Engine::Ref<GuildCharacterListInInvitePage> GuildInvitePageTemplate;
    Velmo::Engine::Ref<GuildCharacterListAlreadyInvitedPage> AlreadyInvitedPageTemplate;

    // Scene parts.
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> GuildInfo, TopArea, WndParent, InitAreaParent, APPart, SupportObj;
    std::vector<Velmo::Engine::Ref<Velmo::Engine::Button>> Tabs;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> MemberSign, ApplicationSign;
    Velmo::Engine::Ref<Velmo::Engine::Label> ExternalAPValue;
    Velmo::Engine::Ref<Velmo::Engine::Image> ExternalAPBar;
    Velmo::Engine::Ref<Velmo::Engine::Label> FatigueTip;
    Velmo::Engine::Ref<Velmo::Engine::Label> SupportValue;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> RecruitBtnArea;
    std::vector<Velmo::Engine::Ref<Velmo::Engine::Button>> RecruitTabs;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> InviteBtn, NotInviteBtn;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> MainPart, LeftPart;

    // Pages, none until made.
    Velmo::Engine::Ref<GuildMessageWnd> m_GuildMessageWnd;
    Velmo::Engine::Ref<GuildCharacterListPage> m_GuildCharacterListPage;
    Velmo::Engine::Ref<GuildCharacterListInApplyingPage> m_GuildApplyingPage;
    Velmo::Engine::Ref<GuildCharacterListInInvitePage> m_GuildInvitePage;
    Velmo::Engine::Ref<GuildCharacterListAlreadyInvitedPage> m_AlreadyInvitePage;
    Velmo::Engine::Ref<GuildAlertWnd> m_GuildAlertWnd;
    Velmo::Engine::Ref<GuildInitialization> m_GuildInitialization;
    Velmo::Engine::Ref<GuildCrusadeMainPage> m_GuildCrusadeMainPage;
    Velmo::Engine::Ref<GuildCrusadeRankWnd> m_GuildCrusadeRankWnd;
    Velmo::Engine::Ref<GuildBulletinInformation> m_GuildBulletinInformation;

    // State.
    std::string GuildName;
    Action BackAction;
    Action OpenCrusadeShopAction;
    OpenType NowOpenType = OpenType::MAIN;
    TabType NowTabType = TabType::MESSAGE;
    bool IsPresident = false;
    CrusadeStoryInfo m_CrusadeStoryInfo;
    // Game time of the next AP refresh.
    float NextUpdateFatigueUiTime = 0.0f;
    std::string UpdateStringBuffer;

    void BackToMainWnd();
    void OpenCrusadeShop();
    void ClickMessageBtn();
    void ClickMemberBtn();
    void ClickApplyingBtn();
    void ClickApplicationBtn();
    void ClickInviteBtn();
    void ClickGetInviteBtn();
    void ChangeRecruitBtn(int index);
    void OpenHelpWnd();
    void UpdateGuildSupport();
    void ShowSign();
    void OpenGuildCrusadePage();
    void CruadeDialogBack();
    void ClickCrusadeRankDetail(uint32_t crusadeGroup);
    void OpenCrusadeSally(bool open);
    void GuildCreated();
    void OpenGuildAlertWnd(GuildAlertWnd::GuildAlertType type, uint32_t heroId, const std::string& name, Action action);

    void UpdateFatigueBar();
    void UpdateFatigueTime();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine StartRoutine();
    // Steps of the start routine up to the subscriptions.
    void BuildView();
    void Subscribe();
    void OnReceiveLoadGuild();
    void AlertLeave();
    void LeaveAction();
    void GetCrusadeRankDataBack(uint32_t group);
    void SendGetRankDataError();
    void CloseRankDataWnd();
    void OpenCrusadeMainPage();
    // Marks a tab selected and places the two red dots.
    void SelectTab(size_t index, const Velmo::Engine::Vector3& memberSign, const Velmo::Engine::Vector3& applicationSign);
    void SetSupportText();
    float Now() const;
    IGuildManager* Guild() const;
    void HideRecruitPages();
    void HideMemberPage();
    void ShowMessageBoard(const Velmo::Engine::Vector3& position);

    Kit::Subscriptions m_Events;
    Kit::Request m_RankRequest;
    std::optional<std::string> m_ApDifTimePattern, m_ApTimePattern;
    // The raid page is loading its asset.
    bool m_CrusadeLoading = false;
};

void BuildGuildWnd(Velmo::Engine::SceneObject& root);
