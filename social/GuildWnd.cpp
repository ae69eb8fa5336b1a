/*
 * Runs the guild window: a lobby while the player has no guild, and tabs for the message board,
 * the members and recruiting once there is one. StartRoutine builds the view, subscribes to the
 * guild manager's events, waits for the child components and may then go on to the raid page;
 * GuildCreated restarts it when the player gains or loses a guild. Tab pages are copied from
 * templates on first use and afterwards hidden and shown. The manager is looked up anew for each
 * action and may be absent, so its users test it first. Once a second, update refreshes the AP bar
 * and countdown. BuildGuildWnd binds the members to the interface asset.
 */
#include "social/GuildWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/DialogWndCreateArgs.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "app/Stores/IGuildManager.h"
#include "app/Stores/IJiugonggeStore.h"
#include "core/Text/Format.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "ui/Kit/Caption.h"
#include "social/CrusadeRankWnd.h"
#include "social/GuildApplyPage.h"
#include "social/GuildBulletinInformation.h"
#include "social/GuildCrusadeMainPage.h"
#include "social/GuildInitialization.h"
#include "social/GuildInvitePage.h"
#include "social/GuildMemberPage.h"
#include "social/GuildMessageWnd.h"
#include "social/GuildRules.h"
#include "stages/FatigueObj.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ChildrenStarterWaitingExtension.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using namespace GameCore::Guilds::Protocols;
using GameCore::GameSettingContextExtensions;
using GameCore::Guilds::GuildLeaveReason;
using GameCore::Guilds::GuildMemberPermission;
using FatigueStore = GameCore::FatigueSystem::FatigueBase::CharacterFatigueManagerBase;

namespace {

// Skips a null reference, so callers can switch parts of the window without testing each one.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

void Place(const Ref<SceneObject>& object, const Vector3& position) {
    if (object) object->transform().setLocalPosition(position);
}

template <class T>
void Show(const Ref<T>& page, bool shown) {
    if (page) page->sceneObject().setActive(shown);
}

// A page from its template under `parent` at `position`, shown; none without either.
template <class T>
T* MakePage(const Ref<T>& source, const Ref<SceneObject>& parent, const Vector3& position) {
    // Null tells the caller that no page was made, so callbacks are bound only to a real page.
    if (!source || !parent) return nullptr;
    T& page = ComponentExtension::Duplicate(*source, parent.get(), position, true);
    page.sceneObject().setActive(true);
    return &page;
}

template <class T>
void DestroyPage(Ref<T>& page) {
    // Destroys the whole scene object, not just the component. The reference is then cleared, so a
    // later "not made yet" test creates a new page.
    if (page) Velmo::Engine::destroy(&page->sceneObject());
    page = nullptr;
}

constexpr Vector3 BoardPos{-162.0f, 42.0f, 0.0f}, BoardAfterLoadPos{-165.0f, 40.0f, 0.0f};
constexpr Vector3 MemberPagePos{-170.0f, 309.0f, 0.0f}, RecruitPagePos{-208.0f, 50.0f, 0.0f};
constexpr Vector3 CrusadePos{-162.0f, 42.0f, 0.0f};

// Null when the slot is empty or holds another type, since dynamic_cast passes null through.
const FatigueStore* Fatigue() { return dynamic_cast<const FatigueStore*>(GData::Find(StoreSlot::FatigueManager)); }

// Called from BuildView and from OnReceiveLoadGuild, so one entry can be reported more than once.
void ReportEnterGuild() {
    if (auto* jiugongge = dynamic_cast<IJiugonggeStore*>(GData::Find(StoreSlot::JiugonggeManager)))
        jiugongge->CheckUpdateQuestProtocol(GameCore::JiugonggeSystem::JiugonggeType::ENTER_GUILD);
}

}  // namespace

IGuildManager* GuildWnd::Guild() const { return dynamic_cast<IGuildManager*>(GData::Find(StoreSlot::GuildManager)); }

float GuildWnd::Now() const { return scene() ? static_cast<float>(scene()->time().time) : 0.0f; }

// --- start and the two views

void GuildWnd::start() { startRoutine(StartRoutine()); }

Routine GuildWnd::StartRoutine() {
    // The view is built before the wait, so its pages already exist when the waiter for child
    // components is requested.
    BuildView();
    Subscribe();
    // Without a waiter the routine still yields for one frame, so the raid page is not opened in
    // the same frame as the build.
    if (std::optional<WaitUntil> wait = ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(sceneObject(), this))
        co_await *wait;
    else
        co_await NextFrame{};
    // The raid page needs a guild: a window rebuilt without one stays on the lobby.
    const IGuildManager* guild = Guild();
    // The guild is read after the wait, as it may have changed while the routine was suspended.
    if (NowOpenType == OpenType::GUILD_CRUSADE && guild && guild->HasGuild()) OpenGuildCrusadePage();
}

// Can run again on a live window. The lobby and the bulletin information are destroyed and made
// anew, while a message board that already exists is kept.
void GuildWnd::BuildView() {
    IGuildManager* guild = Guild();
    DestroyPage(m_GuildInitialization);
    if (guild && guild->HasGuild()) {
        if (!m_GuildMessageWnd) m_GuildMessageWnd = MakePage(GuildMessageWndTemplate, WndParent, BoardPos);
        SetActive(APPart, true);
        SetActive(SupportObj, true);
        SetActive(TopArea, true);
        SetActive(GuildInfo, true);
        // Kept as a copy so that AlertLeave can still name a dissolved guild: the lobby branch
        // leaves it untouched.
        GuildName = guild->GuildName();
        SetSupportText();
        // Puts the view in a known state: first tab selected, recruit and member pages hidden.
        ClickMessageBtn();
        ReportEnterGuild();
    } else {
        if (GuildInitialization* lobby = MakePage(GuildInitializationTemplate, InitAreaParent, Vector3{})) {
            lobby->GuildCreated = Kit::Bound(*this, &GuildWnd::GuildCreated);
            m_GuildInitialization = lobby;
        }
        SetActive(TopArea, false);
        SetActive(GuildInfo, false);
        SetActive(APPart, false);
        SetActive(SupportObj, false);
    }
    // Runs only while no help window exists and a guide handler has been set.
    if (!HelpWnd::Instance && WindowCreators::RunDispersionGuide)
        WindowCreators::RunDispersionGuide(GameCore::GuideSystem::DispersionGroup::Guild, nullptr);
    DestroyPage(m_GuildBulletinInformation);
    // Made in both views. In the lobby its parent GuildInfo was switched off above.
    if (GuildBulletinInformation* info = MakePage(GuildBulletinInformationTemplate, GuildInfo, Vector3{})) {
        info->OpenCrusadeAction = Kit::Bound(*this, &GuildWnd::OpenGuildCrusadePage);
        info->ClickCrusadeRankDetailAction = Kit::Bound(*this, &GuildWnd::ClickCrusadeRankDetail);
        m_GuildBulletinInformation = info;
    }
    ShowSign();
    // Zero makes the next update refresh the AP display at once instead of waiting out the current
    // second.
    NextUpdateFatigueUiTime = 0.0f;
}

void GuildWnd::Subscribe() {
    IGuildManager* guild = Guild();
    if (!guild) return;
    m_Events.Listen(guild->ReceiveLoadGuild, *this, &GuildWnd::OnReceiveLoadGuild);
    // Leaving and dissolving share one handler, which tells the cases apart by the manager's leave
    // reason.
    m_Events.Listen(guild->ReceiveLeaveGuild, *this, &GuildWnd::AlertLeave);
    m_Events.Listen(guild->ReceiveDissolveGuild, *this, &GuildWnd::AlertLeave);
    m_Events.Listen(guild->GetCrusadeRankData, *this, &GuildWnd::GetCrusadeRankDataBack);
    m_Events.Listen(guild->GetCrusadeRankDataError, *this, &GuildWnd::SendGetRankDataError);
}

void GuildWnd::onDestroy() { m_Events.Clear(); }

// Rebuilds the window from scratch; the lobby calls it back, and OnReceiveLoadGuild and AlertLeave
// call it directly.
void GuildWnd::GuildCreated() {
    // StartRoutine subscribes again, so without this each handler would be registered twice.
    m_Events.Clear();
    stopAllRoutines();
    // Stopping the routines also stops a raid page load under way, whose callback would have
    // cleared this flag. Left set, it would block OpenCrusadeMainPage from loading again.
    m_CrusadeLoading = false;
    startRoutine(StartRoutine());
}

void GuildWnd::OnReceiveLoadGuild() {
    IGuildManager* guild = Guild();
    if (!guild || !guild->HasGuild()) return;
    ReportEnterGuild();
    // A lobby still on screen means the window was built without a guild, so it is rebuilt.
    // Otherwise the guild view exists and only has to be shown.
    if (m_GuildInitialization) {
        GuildCreated();
        return;
    }
    ShowMessageBoard(BoardAfterLoadPos);
    SetActive(APPart, true);
    SetActive(TopArea, true);
    SetActive(GuildInfo, true);
    SetActive(SupportObj, true);
}

void GuildWnd::AlertLeave() {
    // BuildView does not remove the member page, so it is destroyed here and the next visit to the
    // member tab makes a new one.
    DestroyPage(m_GuildCharacterListPage);
    GuildCreated();
    IGuildManager* guild = Guild();
    const GuildLeaveReason reason = guild ? guild->NotifyLeaveReason() : GuildLeaveReason::None;
    const Action confirm = Kit::Bound(*this, &GuildWnd::LeaveAction);
    if (reason == GuildLeaveReason::KickOut)
        AlertWnd::Create(KickOutText, 0u, confirm);
    else if (reason == GuildLeaveReason::Dissolve)
        OpenGuildAlertWnd(GuildAlertWnd::GuildAlertType::Disband, 0, GuildName, confirm);
    else
        AlertWnd::Create(LeaveText, 0u, confirm);
}

void GuildWnd::OpenGuildAlertWnd(GuildAlertWnd::GuildAlertType type, uint32_t heroId, const std::string& name,
                                 Action action) {
    GuildAlertWnd::Open(m_GuildAlertWnd, type, heroId, name, std::move(action));
}

void GuildWnd::LeaveAction() {
    if (IGuildManager* guild = Guild()) {
        // Reached from the alert's confirm action, so the notice is acknowledged only after the
        // player has confirmed it.
        guild->SetNotifyLeaveReason(GuildLeaveReason::None);
        guild->SendConfirmLeaveNotify();
    }
}

// --- routes the host gave

void GuildWnd::BackToMainWnd() {
    if (BackAction) BackAction();
}

void GuildWnd::OpenCrusadeShop() {
    if (OpenCrusadeShopAction) OpenCrusadeShopAction();
}

// --- tabs

void GuildWnd::SelectTab(size_t index, const Vector3& memberSign, const Vector3& applicationSign) {
    // The selected tab is the one that cannot be clicked. All are enabled first so that the
    // previous one is released; an index out of range leaves them all enabled.
    for (const auto& tab : Tabs)
        if (tab) tab->setInteractable(true);
    if (index < Tabs.size() && Tabs[index]) Tabs[index]->setInteractable(false);
    // The red dots move with the selection: for the member tab, MemberSign goes to TopPos and
    // ApplicationSign to UnderPos.
    Place(MemberSign, memberSign);
    Place(ApplicationSign, applicationSign);
}

void GuildWnd::ShowMessageBoard(const Vector3& position) {
    // The position counts only when the board is created. One that BuildView made at BoardPos
    // stays there when OnReceiveLoadGuild passes BoardAfterLoadPos.
    if (!m_GuildMessageWnd) m_GuildMessageWnd = MakePage(GuildMessageWndTemplate, WndParent, position);
    if (!m_GuildMessageWnd) return;
    Show(m_GuildMessageWnd, true);
    m_GuildMessageWnd->UpdateMessage(1.0f);
}

void GuildWnd::HideRecruitPages() {
    Show(m_GuildApplyingPage, false);
    Show(m_GuildInvitePage, false);
    Show(m_AlreadyInvitePage, false);
}

void GuildWnd::HideMemberPage() {
    if (!m_GuildCharacterListPage) return;
    // Called while the page is still active, before its object is switched off.
    m_GuildCharacterListPage->HidePage();
    Show(m_GuildCharacterListPage, false);
}

void GuildWnd::ClickMessageBtn() {
    // Besides recording the tab, this value picks the page that OpenHelpWnd shows.
    NowTabType = TabType::MESSAGE;
    ShowMessageBoard(BoardPos);
    HideRecruitPages();
    HideMemberPage();
    SetActive(RecruitBtnArea, false);
    SelectTab(0, UnderPos, UnderPos);
}

void GuildWnd::ClickMemberBtn() {
    NowTabType = TabType::MEMBER;
    Show(m_GuildMessageWnd, false);
    HideRecruitPages();
    // A new page only gets its callback here. An existing one is shown again, has its scroll
    // position reloaded, and the manager is asked for the members afresh.
    if (!m_GuildCharacterListPage) {
        if (GuildCharacterListPage* page = MakePage(GuildCharacterListPageTemplate, WndParent, MemberPagePos)) {
            page->UpdateGuildSupport = Kit::Bound(*this, &GuildWnd::UpdateGuildSupport);
            m_GuildCharacterListPage = page;
        }
    } else {
        Show(m_GuildCharacterListPage, true);
        m_GuildCharacterListPage->ReloadScrollPosition();
        if (IGuildManager* guild = Guild()) guild->SendQueryMemberCharacter();
    }
    SetActive(RecruitBtnArea, false);
    SelectTab(1, TopPos, UnderPos);
}

void GuildWnd::ClickApplyingBtn() {
    NowTabType = TabType::APPLYING;
    Show(m_GuildMessageWnd, false);
    Show(m_GuildInvitePage, false);
    Show(m_AlreadyInvitePage, false);
    HideMemberPage();
    const IGuildManager* guild = Guild();
    // Taken once per click on this tab. ChangeRecruitBtn and ClickInviteBtn use the stored value,
    // so a change of rank shows only after the tab is opened again.
    IsPresident = guild && GuildRules::SelfPermission(*guild) == GuildMemberPermission::President;
    SetActive(RecruitBtnArea, true);
    // One of the two buttons is shown. Both call ClickInviteBtn, which answers a member who is not
    // president with an alert.
    SetActive(InviteBtn, IsPresident);
    SetActive(NotInviteBtn, !IsPresident);
    // Recruiting starts on the applications page, which is created or refreshed by this call.
    ClickApplicationBtn();
    SelectTab(2, UnderPos, TopPos);
}

void GuildWnd::ChangeRecruitBtn(int index) {
    // Index 1 is the invite tab; the early return keeps the current selection for a member who is
    // not president.
    if (index == 1 && !IsPresident) return;
    for (const auto& tab : RecruitTabs)
        if (tab) tab->setInteractable(true);
    // The sign is tested before the cast to size_t. An index outside the list leaves all the tabs
    // clickable.
    if (index >= 0 && static_cast<size_t>(index) < RecruitTabs.size() && RecruitTabs[static_cast<size_t>(index)])
        RecruitTabs[static_cast<size_t>(index)]->setInteractable(false);
}

void GuildWnd::ClickApplicationBtn() {
    ChangeRecruitBtn(0);
    Show(m_GuildInvitePage, false);
    Show(m_AlreadyInvitePage, false);
    if (!m_GuildApplyingPage) {
        if (auto* page = MakePage(GuildApplyingPageTemplate, WndParent, RecruitPagePos)) {
            // Lets the page refresh the red dots of this window.
            page->ShowSignAction = Kit::Bound(*this, &GuildWnd::ShowSign);
            m_GuildApplyingPage = page;
        }
    } else {
        Show(m_GuildApplyingPage, true);
        if (IGuildManager* guild = Guild()) guild->SendQueryInApplyingCharacter();
    }
}

void GuildWnd::ClickInviteBtn() {
    if (!IsPresident) {
        AlertWnd::Create(NotPresidentText, 0u);
        return;
    }
    ChangeRecruitBtn(1);
    Show(m_GuildApplyingPage, false);
    Show(m_AlreadyInvitePage, false);
    if (!m_GuildInvitePage) {
        m_GuildInvitePage = MakePage(GuildInvitePageTemplate, WndParent, RecruitPagePos);
    } else {
        Show(m_GuildInvitePage, true);
        const IGuildManager* guild = Guild();
        // The page receives a pointer to the list the manager returned, not a copy, and null
        // without a manager.
        m_GuildInvitePage->UpdateView(guild ? &guild->InviteCharacters() : nullptr);
    }
}

void GuildWnd::ClickGetInviteBtn() {
    ChangeRecruitBtn(2);
    Show(m_GuildApplyingPage, false);
    Show(m_GuildInvitePage, false);
    if (!m_AlreadyInvitePage) {
        m_AlreadyInvitePage = MakePage(AlreadyInvitedPageTemplate, WndParent, RecruitPagePos);
    } else {
        Show(m_AlreadyInvitePage, true);
        m_AlreadyInvitePage->UpdateView(nullptr);
    }
}

void GuildWnd::OpenHelpWnd() {
    HelpWndInfo info;
    info.DispersionGroup = GameCore::GuideSystem::DispersionGroup::Guild;
    // Relies on the order of TabType matching the order of the help pages, so reordering the
    // enumeration would open different pages.
    info.OpenPage = static_cast<int>(NowTabType) + 1;
    info.CanChangePage = false;
    info.OpenLeftArrow = false;
    info.ShowPage = true;
    MainScreen::OpenHelpWnd(info);
}

// --- red dots, AP and supports

void GuildWnd::ShowSign() {
    const IGuildManager* guild = Guild();
    // Includes the guild test, so the calls below are skipped by short-circuit when there is no
    // manager.
    const bool prompt = PlayerPrefsManager::OpenPrompt() && guild;
    SetActive(MemberSign, prompt && guild->CheckCanSupportMember());
    SetActive(ApplicationSign, prompt && guild->CheckCanApplicationMember());
}

void GuildWnd::update() {
    // Limits the refresh to once a second of scene time.
    if (Now() < NextUpdateFatigueUiTime) return;
    NextUpdateFatigueUiTime = Now() + 1.0f;
    UpdateFatigueBar();
    UpdateFatigueTime();
}

void GuildWnd::UpdateFatigueBar() {
    const FatigueStore* fatigue = Fatigue();
    // Without the store both numbers are 0, which the bar below shows as full.
    const int32_t maxAP = fatigue ? fatigue->GetMaxAP(GData::Character().Level()) : 0;
    const int32_t ap = fatigue ? fatigue->GetAP(GData::ServerTime(), maxAP) : 0;
    // The first colour is used only above the cap: 130 of 120 gets it, 120 of 120 does not.
    UpdateStringBuffer = GameSettingContextExtensions::Format(GData::Settings(), APFormatText,
                                                              std::string(ap > maxAP ? "FF0000" : "10F1E8"), ap, maxAP);
    if (ExternalAPValue) ExternalAPValue->setText(UpdateStringBuffer);
    // A cap below 1 fills the bar and avoids a division by zero; 60 of 120 gives 0.5.
    if (ExternalAPBar)
        ExternalAPBar->setFillAmount(maxAP < 1 ? 1.0f : static_cast<float>(ap) / static_cast<float>(maxAP));
}

void GuildWnd::UpdateFatigueTime() {
    if (!FatigueTip || !FatigueTip->isActiveAndEnabled()) return;
    // Both patterns are fetched on the first visible refresh and kept, so later passes only
    // format.
    if (!m_ApDifTimePattern)
        m_ApDifTimePattern = GameSettingContextExtensions::GetString(GData::Settings(), ApDifTimeText);
    if (!m_ApTimePattern) m_ApTimePattern = GameSettingContextExtensions::GetString(GData::Settings(), ApTimeText);
    const FatigueStore* fatigue = Fatigue();
    const auto* data = fatigue ? fatigue->Data().get() : nullptr;
    const Velmo::DateTime now = GData::ServerTime();
    std::string next = Fulltext, full = Fulltext;
    // APTime is when the AP will be full. Once it has passed, or without data, both lines keep the
    // full text.
    if (data && now < data->APTime) {
        const int64_t remaining = data->APTime.Ticks() - now.Ticks();
        // The recovery time of one AP in ticks. The remainder is the wait for the next point: with
        // 25 ticks remaining and 10 per point, next shows 5 and full shows 25. Zero is handled
        // apart because the modulo would be undefined.
        const auto one = static_cast<int64_t>(fatigue->NeedTimePerRecoverOneAP * 600000000.0f);
        // Durations are shown as a time of day: hours wrap at 24.
        next = FatigueObj::ClockText(one == 0 ? remaining : remaining % one);
        full = FatigueObj::ClockText(remaining);
    }
    UpdateStringBuffer = Velmo::Text::Format(*m_ApDifTimePattern, next);
    UpdateStringBuffer += "\n";
    UpdateStringBuffer += Velmo::Text::Format(*m_ApTimePattern, full);
    FatigueTip->setText(UpdateStringBuffer);
}

void GuildWnd::SetSupportText() {
    if (!SupportValue) return;
    const IGuildManager* guild = Guild();
    const auto self = guild ? guild->Self() : nullptr;
    // A missing manager, member or support record all end as null here, which counts as 0.
    const int32_t count = GuildRules::GetSupportCount(self ? self->GuildSupportChar.get() : nullptr, GData::ServerTime());
    SupportValue->setText(std::to_string(count) + "/" + std::to_string(SupportLimit));
}

// The member page calls this back. It refreshes the AP, red dots and support count at once rather
// than at the next timed update.
void GuildWnd::UpdateGuildSupport() {
    UpdateFatigueBar();
    UpdateFatigueTime();
    ShowSign();
    SetSupportText();
}

// --- raid page, story and ranking

void GuildWnd::OpenGuildCrusadePage() {
    m_CrusadeStoryInfo = CrusadeStoryInfo::Load();
    const Velmo::Guid account = GData::Character().AccountId();
    // The story is skipped only if the saved record belongs to this account and is marked as
    // played. The default id is refused separately, as it would otherwise match a character whose
    // account id is also default.
    if (m_CrusadeStoryInfo.AccountId == Velmo::Guid() || m_CrusadeStoryInfo.AccountId != account ||
        !m_CrusadeStoryInfo.IsPlayed) {
        MainScreen::IntoChangeMask(Kit::Bound(*this,
                                              [](GuildWnd& w) {
                                                  DialogWndCreateArgs args;
                                                  if (MainScreen* hub = MainScreen::Instance())
                                                      args.Parent = &hub->sceneObject();
                                                  args.DialogId = CrusadeDialogId;
                                                  args.CanSkip = true;
                                                  args.RestoreOriginBgm = true;
                                                  args.BackAction = Kit::Bound(w, &GuildWnd::CruadeDialogBack);
                                                  MainScreen::OpenDialog(args);
                                              }),
                                   ChangeMask::MaskType::LOADING, true);
        // The opening continues in CruadeDialogBack once the dialog returns.
        return;
    }
    OpenCrusadeMainPage();
}

void GuildWnd::CruadeDialogBack() {
    // The record holds a single account id, so marking this account replaces the one that was
    // loaded.
    m_CrusadeStoryInfo.AccountId = GData::Character().AccountId();
    m_CrusadeStoryInfo.IsPlayed = true;
    m_CrusadeStoryInfo.Save();
    OpenCrusadeMainPage();
}

void GuildWnd::OpenCrusadeMainPage() {
    // Shared by the reuse and the load path, so the page gets the same routes and fresh data
    // either way.
    const auto fill = [](GuildWnd& w, GuildCrusadeMainPage& page) {
        page.OpenSallyAction = Kit::Bound(w, &GuildWnd::OpenCrusadeSally);
        page.OpenCrusadeShopAction = Kit::Bound(w, &GuildWnd::OpenCrusadeShop);
        page.SetData();
    };
    if (m_GuildCrusadeMainPage) {
        fill(*this, *m_GuildCrusadeMainPage);
        return;
    }
    // Loading takes time, and a second call before it ends would create a second page.
    if (m_CrusadeLoading) return;
    m_CrusadeLoading = true;
    startRoutine(
        GuildCrusadeMainPage::Create(sceneObject(), Kit::Bound(*this, [fill](GuildWnd& w, GuildCrusadeMainPage& page) {
                                         w.m_CrusadeLoading = false;
                                         w.m_GuildCrusadeMainPage = &page;
                                         page.transform().setLocalPosition(CrusadePos);
                                         // Switched off before fill, so SetData starts from an
                                         // inactive page.
                                         page.sceneObject().setActive(false);
                                         fill(w, page);
                                     })));
}

void GuildWnd::ClickCrusadeRankDetail(uint32_t crusadeGroup) {
    // The reply is not handled here: GetCrusadeRankDataBack shows the ranking when the manager
    // raises its event. Only the timeout is bound to the request.
    auto request = std::make_shared<C2M_GetCrusadeRankData>();
    request->CrusadeGroup = crusadeGroup;
    (void)m_RankRequest.Send<M2C_GetCrusadeRankData>(request,
                                                     {.OnTimeout = Kit::Bound(*this, &GuildWnd::SendGetRankDataError)});
}

void GuildWnd::GetCrusadeRankDataBack(uint32_t group) {
    // The normal view is hidden while the ranking is up; CloseRankDataWnd, passed to the ranking
    // window below, brings it back.
    SetActive(MainPart, false);
    SetActive(LeftPart, false);
    if (!m_GuildCrusadeRankWnd) {
        m_GuildCrusadeRankWnd = GuildCrusadeRankWnd::Open(sceneObject(), Kit::Bound(*this, &GuildWnd::CloseRankDataWnd));
        if (!m_GuildCrusadeRankWnd) {
            // If the ranking window cannot be opened, the parts hidden above must return, or the
            // window would stay blank.
            CloseRankDataWnd();
            return;
        }
        m_GuildCrusadeRankWnd->transform().setLocalPosition(CrusadePos);
    }
    m_GuildCrusadeRankWnd->sceneObject().setActive(true);
    m_GuildCrusadeRankWnd->SetData(group);
}

// The request's end lifted its mask already; the window stays as it was.
void GuildWnd::SendGetRankDataError() {}

void GuildWnd::CloseRankDataWnd() {
    SetActive(MainPart, true);
    SetActive(LeftPart, true);
}

// Switches the whole window, not just the raid page: false hides it and true shows it again.
void GuildWnd::OpenCrusadeSally(bool open) { sceneObject().setActive(open); }

// --- the interface asset

void BuildGuildWnd(SceneObject& root) {
    using W = GuildWnd;
    WindowBuilder<W> b(root);
    // These bindings fill the templates that MakePage copies. A page whose template is null is
    // never made.
    b.bindTemplate("Templates/GuildMessageWnd", BuildGuildMessageWnd, &W::GuildMessageWndTemplate);
    b.bindTemplate("Templates/GuildBulletinInformation", BuildGuildBulletinInformation,
                   &W::GuildBulletinInformationTemplate);
    b.bindTemplate("Templates/GuildCharacterListPage", BuildGuildCharacterListPage, &W::GuildCharacterListPageTemplate);
    b.bindTemplate("Templates/GuildInitialization", BuildGuildInitialization, &W::GuildInitializationTemplate);
    b.bindTemplate("Templates/GuildApplyingPage", BuildGuildCharacterListInApplyingPage, &W::GuildApplyingPageTemplate);
    b.bindTemplate("Templates/GuildInvitePage", BuildGuildCharacterListInInvitePage, &W::GuildInvitePageTemplate);
    b.bindTemplate("Templates/AlreadyInvitedPage", BuildGuildCharacterListAlreadyInvitedPage,
                   &W::AlreadyInvitedPageTemplate);
    b.object("MainPart", &W::MainPart);
    // The pages stand in the member's view only: without a guild the lobby has the screen.
    b.object("MainPart/TopArea", &W::TopArea);
    // A tab: its picture, its button and its caption.
    const auto tab = [&b](const std::string& path, void (W::*click)(), uint32_t caption) -> Button& {
        return Kit::CaptionButton(b, path, click, caption, "guild_tab");
    };
    // The order of these calls fixes the indices given to SelectTab: 0 messages, 1 members, 2
    // recruiting.
    b.append(&W::Tabs, tab("MainPart/TopArea/Tabs/MessageBtn", &W::ClickMessageBtn, W::MessageTabText));
    b.append(&W::Tabs, tab("MainPart/TopArea/Tabs/MemberBtn", &W::ClickMemberBtn, W::MemberTabText));
    b.append(&W::Tabs, tab("MainPart/TopArea/Tabs/ApplyingBtn", &W::ClickApplyingBtn, W::ApplyingTabText));
    b.image("MainPart/TopArea/Tabs/MemberBtn/MemberSign", nullptr, "common_red_dot");
    // Hidden until ShowSign finds a reason to show it.
    b.object("MainPart/TopArea/Tabs/MemberBtn/MemberSign", &W::MemberSign).setActive(false);
    b.image("MainPart/TopArea/Tabs/ApplyingBtn/ApplicationSign", nullptr, "common_red_dot");
    b.object("MainPart/TopArea/Tabs/ApplyingBtn/ApplicationSign", &W::ApplicationSign).setActive(false);
    b.object("MainPart/TopArea/RecruitBtnArea", &W::RecruitBtnArea).setActive(false);
    const std::string recruit = "MainPart/TopArea/RecruitBtnArea/";
    // The order matters here too: ChangeRecruitBtn takes 0 for applications, 1 for inviting and 2
    // for invitations already sent.
    b.append(&W::RecruitTabs, tab(recruit + "ApplicationBtn", &W::ClickApplicationBtn, W::ApplicationTabText));
    b.append(&W::RecruitTabs, tab(recruit + "InviteBtn", &W::ClickInviteBtn, W::InviteTabText));
    b.append(&W::RecruitTabs, tab(recruit + "GetInviteBtn", &W::ClickGetInviteBtn, W::GetInviteTabText));
    // The same button is both a recruit tab and InviteBtn, so that ClickApplyingBtn can show or
    // hide it by rank.
    b.part("MainPart/TopArea/RecruitBtnArea/InviteBtn", &W::InviteBtn);
    // Not appended to RecruitTabs, so it does not shift their indices and ChangeRecruitBtn never
    // disables it.
    tab(recruit + "NotInviteBtn", &W::ClickInviteBtn, W::InviteTabText);
    b.part("MainPart/TopArea/RecruitBtnArea/NotInviteBtn", &W::NotInviteBtn).setActive(false);
    b.object("MainPart/TopArea/WndParent", &W::WndParent);
    b.object("LeftPart", &W::LeftPart);
    b.object("LeftPart/GuildInfo", &W::GuildInfo);
    b.object("LeftPart/APPart", &W::APPart);
    b.image("LeftPart/APPart/ExternalAPBar", &W::ExternalAPBar);
    b.label("LeftPart/APPart/ExternalAPValue", &W::ExternalAPValue);
    b.label("LeftPart/APPart/FatigueTip", &W::FatigueTip);
    b.object("LeftPart/SupportObj", &W::SupportObj);
    // The text is a starting value until SetSupportText writes the real count.
    b.label("LeftPart/SupportObj/SupportValue", &W::SupportValue, "0/5");
    // Lies outside MainPart, so the lobby can show while TopArea is switched off.
    b.object("InitAreaParent", &W::InitAreaParent);
    b.image("BackBtn", nullptr, "common_back_btn");
    b.button("BackBtn", &W::BackToMainWnd);
    b.image("HelpBtn", nullptr, "common_btn_help");
    b.button("HelpBtn", &W::OpenHelpWnd);
}
