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

#include "engine/Assets/AssetRef.h"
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

// Forward declarations are enough for these types, since this header holds them only in AssetRef,
// Ref and plain pointers; code that uses their members needs their own headers.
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

// GuildWndOverlay::start() duplicates this window from a template, then fills in NowOpenType,
// BackAction and OpenCrusadeShopAction before it activates the copy. A window placed without those
// steps keeps the type MAIN and two empty actions. Both ways out end with the host destroyed and
// this window with it, so code that runs after either action must not count on the window staying
// open.
class GuildWnd : public Velmo::Engine::Component {
public:
    using OpenType = GuildWndOverlayOpenType;
    using Action = std::function<void()>;
    // The three values pair with the captions MessageTabText, MemberTabText and ApplyingTabText.
    // The recruit tabs are not part of this type: ChangeRecruitBtn picks among them by a plain
    // int.
    enum class TabType : uint8_t { MESSAGE = 0, MEMBER = 1, APPLYING = 2 };

    // A zero time in the layout of TimeFormat, two digits each for hours, minutes and seconds; if
    // one layout changes, the other has to follow.
    static constexpr const char* Fulltext = "00:00:00";
    static constexpr const char* TimeFormat = "HH:mm:ss";
    // Ids of texts, not amounts: UIHost::GetString turns such an id into the text to show.
    static constexpr uint32_t APFormatText = 1004, ApDifTimeText = 2034, ApTimeText = 2035;
    static constexpr uint32_t LeaveText = 4152, KickOutText = 4153, NotPresidentText = 4658;
    // The tabs' captions.
    static constexpr uint32_t MessageTabText = 9670, MemberTabText = 9671, ApplyingTabText = 9672;
    static constexpr uint32_t ApplicationTabText = 9673, InviteTabText = 9674, GetInviteTabText = 9675;
    static constexpr uint32_t CrusadeDialogId = 80000001;
    static constexpr int32_t SupportLimit = 5;
    // A tab's red dot when its tab is selected, and when it is not.
    static inline const Velmo::Engine::Vector3 TopPos{76.0f, -15.0f, 0.0f};
    // Against TopPos this is 2 further along x (78 - 76) and 8 along y (-7 - -15), so a dot has to
    // be placed again whenever the selection changes.
    static inline const Velmo::Engine::Vector3 UnderPos{78.0f, -7.0f, 0.0f};

    // Templates.
    Velmo::Engine::AssetRef<GuildMessageWnd> GuildMessageWndTemplate{"GuildWnd.GuildMessageWndTemplate"};
    // The string given to each reference in this class is the class name, a dot and the member's
    // name, as in GuildWnd.TopArea.
    Velmo::Engine::AssetRef<GuildBulletinInformation> GuildBulletinInformationTemplate{
        "GuildWnd.GuildBulletinInformationTemplate"};
    Velmo::Engine::AssetRef<GuildCharacterListPage> GuildCharacterListPageTemplate{
        "GuildWnd.GuildCharacterListPageTemplate"};
    Velmo::Engine::AssetRef<GuildInitialization> GuildInitializationTemplate{"GuildWnd.GuildInitializationTemplate"};
    Velmo::Engine::AssetRef<GuildCharacterListInApplyingPage> GuildApplyingPageTemplate{
        "GuildWnd.GuildApplyingPageTemplate"};
    Velmo::Engine::AssetRef<GuildCharacterListInInvitePage> GuildInvitePageTemplate{"GuildWnd.GuildInvitePageTemplate"};
    Velmo::Engine::AssetRef<GuildCharacterListAlreadyInvitedPage> AlreadyInvitedPageTemplate{
        "GuildWnd.AlreadyInvitedPageTemplate"};

    // Scene parts.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GuildInfo{"GuildWnd.GuildInfo"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> TopArea{"GuildWnd.TopArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> WndParent{"GuildWnd.WndParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> InitAreaParent{"GuildWnd.InitAreaParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> APPart{"GuildWnd.APPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SupportObj{"GuildWnd.SupportObj"};
    // A list of buttons, unlike the single references around it; SelectTab takes the tab to mark
    // as an index.
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> Tabs{"GuildWnd.Tabs"};
    // One of the two red dots that SelectTab moves; the other is ApplicationSign. Each gets its
    // own position in that call, because at most one of their tabs can be the selected one.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MemberSign{"GuildWnd.MemberSign"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ApplicationSign{"GuildWnd.ApplicationSign"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ExternalAPValue{"GuildWnd.ExternalAPValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ExternalAPBar{"GuildWnd.ExternalAPBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FatigueTip{"GuildWnd.FatigueTip"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SupportValue{"GuildWnd.SupportValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RecruitBtnArea{"GuildWnd.RecruitBtnArea"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> RecruitTabs{"GuildWnd.RecruitTabs"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> InviteBtn{"GuildWnd.InviteBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NotInviteBtn{"GuildWnd.NotInviteBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MainPart{"GuildWnd.MainPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LeftPart{"GuildWnd.LeftPart"};

    // Pages, none until made.
    Velmo::Engine::Ref<GuildMessageWnd> m_GuildMessageWnd;
    // Like the other pages here, this is empty until the page exists, so test it before use.
    Velmo::Engine::Ref<GuildCharacterListPage> m_GuildCharacterListPage;
    Velmo::Engine::Ref<GuildCharacterListInApplyingPage> m_GuildApplyingPage;
    Velmo::Engine::Ref<GuildCharacterListInInvitePage> m_GuildInvitePage;
    Velmo::Engine::Ref<GuildCharacterListAlreadyInvitedPage> m_AlreadyInvitePage;
    Velmo::Engine::Ref<GuildAlertWnd> m_GuildAlertWnd;
    Velmo::Engine::Ref<GuildInitialization> m_GuildInitialization;
    // Neither this page nor the ranking window has a template among the fields above. While the
    // raid page's asset loads, m_CrusadeLoading is set and this reference can still be empty.
    Velmo::Engine::Ref<GuildCrusadeMainPage> m_GuildCrusadeMainPage;
    Velmo::Engine::Ref<GuildCrusadeRankWnd> m_GuildCrusadeRankWnd;
    Velmo::Engine::Ref<GuildBulletinInformation> m_GuildBulletinInformation;

    // State.
    std::string GuildName;
    // The host binds this to GuildWndOverlay::BackToMainWnd. It is empty until then, and calling
    // an empty std::function throws.
    Action BackAction;
    // Bound by the host to its own OpenCrusadeShop. Leaving that shop opens a new guild screen
    // with GUILD_CRUSADE, so nothing kept in this window survives the trip.
    Action OpenCrusadeShopAction;
    // The host overwrites this before it activates the window; MAIN is only the fallback.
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
    // The alert type is an enum nested in GuildAlertWnd, which cannot be forward declared, so that
    // header is included in full.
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
    // Comes after BuildView in the start routine, so the view is already built when the first
    // event arrives.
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
    // Returns a pointer because the store may be absent: the host tests its own lookup of the same
    // store for null, and callers here need the same test.
    IGuildManager* Guild() const;
    void HideRecruitPages();
    void HideMemberPage();
    void ShowMessageBoard(const Velmo::Engine::Vector3& position);

    Kit::Subscriptions m_Events;
    Kit::Request m_RankRequest;
    // An empty optional means the pattern has not been set yet, which an empty string could not
    // tell apart from a text that is really empty.
    std::optional<std::string> m_ApDifTimePattern, m_ApTimePattern;
    // The raid page is loading its asset.
    bool m_CrusadeLoading = false;
};

// GuildWndOverlay binds the result as its template under Templates/GuildWnd, so what is built here
// is the pattern that gets copied, not the window the player sees.
void BuildGuildWnd(Velmo::Engine::SceneObject& root);
