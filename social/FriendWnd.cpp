/*
 * Loads the friend window, switches its four pages and passes friend events and requests between
 * them and the store. Create loads the prefab and hands over to Initialize, which subscribes,
 * shows the starting page and then waits for the hero picture before the slide-in plays. A page is
 * copied from its template on its first visit and only hidden afterwards, so event handlers can
 * reach it while another tab is open. Requests go out through OpenFriendSupport and
 * RefreshRecommend, while OnDetail and OnRecommend act on replies that arrive as events. CloseWnd
 * undoes all of this once, ending with the destruction of the window.
 */
#include "social/FriendWnd.h"

#include "app/Assets/HeroPictures.h"
#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "social/AddFriendWnd.h"
#include "ui/Kit/Caption.h"
#include "social/FriendListWnd.h"
#include "social/FriendManager.h"
#include "social/FriendProtocolHandle.h"
#include "social/InviteManagerWnd.h"
#include "social/RecommendFriendWnd.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using namespace GameCore::FriendSystem::Protocols;

const std::string FriendWnd::Path = WindowPath::InBundles("GUI/Friend/FriendWnd");

// The callback writes into a local of this routine, which stays alive across the wait because it
// sits in the coroutine's frame. If loading produced no window, the reference is still empty and
// the routine ends without calling Initialize.
Routine FriendWnd::Create(SceneObject& parent, FriendWndInfo friendInfo) {
    Ref<FriendWnd> created;
    Routine load = WindowLoader::Load<FriendWnd>(Path, &parent, nullptr, [&created](FriendWnd& w) { created = &w; });
    co_await std::move(load);
    if (!created) co_return;
    Routine init = created->Initialize(std::move(friendInfo));
    co_await std::move(init);
}

// Everything up to the picture load runs without waiting, so tabs and the first page are filled
// before any picture arrives. The tab type must be set before UpdateTabs and ShowPage, which both
// read it.
Routine FriendWnd::Initialize(FriendWndInfo friendInfo) {
    m_Events.Listen(FriendProtocolHandle::SelectFriendAction, *this, &FriendWnd::OnSelect);
    m_Events.Listen(FriendProtocolHandle::ApplyFriendAction, *this, &FriendWnd::OnApply);
    m_Events.Listen(FriendProtocolHandle::ArgeeFriendAction, *this, &FriendWnd::OnRefresh);
    m_Events.Listen(FriendProtocolHandle::DeleteFriendAction, *this, &FriendWnd::OnRefresh);
    m_Events.Listen(FriendProtocolHandle::RefreshFriendAction, *this, &FriendWnd::OnRefresh);
    m_Events.Listen(FriendProtocolHandle::RefreshRecommendAction, *this, &FriendWnd::OnRecommend);
    m_Events.Listen(FriendProtocolHandle::GetFriendDetailAction, *this, &FriendWnd::OnDetail);
    HeroBook = friendInfo.HeroBook;
    CloseAction = std::move(friendInfo.CloseAction);
    UpdateFriendAmountAction = std::move(friendInfo.UpdateFriendAmount);
    m_TabType = friendInfo.StartTabType;
    UpdatePrompt();
    UpdateTabs();
    ShowPage();
    // The default hero stands in only when the caller gave none; without a hero table HeroBook
    // stays null.
    if (!HeroBook && GData::Settings().HeroBook) HeroBook = GData::Settings().HeroBook->Find(DefaultHeroBook);
    // The window can be closed while the picture loads. This reference lives in the routine's
    // frame, not in the window, so it can be tested after the wait before any member is touched.
    const Ref<FriendWnd> self(this);
    Routine pictures = LoadHeroPic();
    co_await std::move(pictures);
    if (!self) co_return;
    for (Velmo::UI::TweenPosition* tween : {HeroPicTweenP.get(), MainAreaTweenP.get()})
        if (tween) tween->ResetToPlay(true);
}

// Each path reported by the loader is kept in LoadPaths, the list CloseWnd goes through to release
// them.
Routine FriendWnd::LoadHeroPic() {
    return HeroPictures::LoadBodyAndFace(
        Ref<Component>(this), HeroBody, HeroFace, HeroBook,
        Kit::Bound(*this, [](FriendWnd& w, const std::string& path) { w.LoadPaths.push_back(path); }));
}

// A missing store, or one of another type, makes the cast null and hides the red dot just as zero
// requests do.
void FriendWnd::UpdatePrompt() {
    const auto* store = dynamic_cast<const FriendManager*>(GData::Find(StoreSlot::FriendManager));
    if (Prompt) Prompt->setActive(store && store->ReceivedRequestCount(FriendManager::OwnInviteId()) > 0);
}

void FriendWnd::UpdateTabs() {
    // The builder appends the buttons in tab order, so the index equals the tab's value: with tab
    // 2 open, button 2 stops taking clicks and 0, 1 and 3 accept them.
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->setInteractable(static_cast<size_t>(m_TabType) != i);
    if (PromptBtnImage) PromptBtnImage->setInteractable(m_TabType != TabType::GetInvite);
}

namespace {

// The source is dereferenced unchecked when the page does not exist yet, so callers test the
// template first. An existing page is reused with whatever state it holds.
template <class Page>
Page& ShowOrCreate(Ref<Page>& page, const Ref<Page>& source, SceneObject* parent) {
    if (!page) page = &parent->scene()->instantiate(*source, parent);
    page->sceneObject().setActive(true);
    return *page;
}

template <class Page>
void Hide(const Ref<Page>& page) {
    if (page) page->sceneObject().setActive(false);
}

}  // namespace

// Pages of other tabs are hidden before the switch, so a missing template leaves the page area
// empty instead of showing the previous tab's page. SetData runs on each showing, for new and
// reused pages alike.
void FriendWnd::ShowPage() {
    SceneObject* parent = m_WndParent ? m_WndParent.get() : &sceneObject();
    auto detail = Kit::Bound(*this, &FriendWnd::OpenFriendSupport);
    if (m_TabType != TabType::FriendList) Hide(m_FriendListWnd);
    if (m_TabType != TabType::AddFriend) Hide(m_AddFriendWnd);
    if (m_TabType != TabType::GetInvite) Hide(m_InviteManagerWnd);
    if (m_TabType != TabType::RecommendFriend) Hide(m_RecommendFriendWnd);
    switch (m_TabType) {
    case TabType::FriendList: {
        if (!FriendListWndTemplate) return;
        // Must be read before ShowOrCreate, which fills the reference; afterwards a new page could
        // not be told from an old one, and its handler would never be set.
        const bool fresh = !m_FriendListWnd;
        FriendListWnd& page = ShowOrCreate(m_FriendListWnd, FriendListWndTemplate, parent);
        if (fresh) page.OpenFriendSupportAction = detail;
        page.SetData();
        break;
    }
    case TabType::AddFriend: {
        if (!AddFriendWndTemplate) return;
        const bool fresh = !m_AddFriendWnd;
        AddFriendWnd& page = ShowOrCreate(m_AddFriendWnd, AddFriendWndTemplate, parent);
        if (fresh) page.OpenSupportAction = detail;
        page.SetData();
        break;
    }
    case TabType::GetInvite: {
        if (!InviteManagerWndTemplate) return;
        const bool fresh = !m_InviteManagerWnd;
        InviteManagerWnd& page = ShowOrCreate(m_InviteManagerWnd, InviteManagerWndTemplate, parent);
        if (fresh) page.OpenFriendSupportAction = detail;
        page.SetData();
        break;
    }
    case TabType::RecommendFriend: {
        if (!RecommendFriendWndTemplate) return;
        RecommendFriendWnd& page = ShowOrCreate(m_RecommendFriendWnd, RecommendFriendWndTemplate, parent);
        // Set on each visit without a fresh check; assigning again only replaces the handlers with
        // equal ones.
        page.OpenFriendSupportAction = detail;
        page.RefreshRecommendAction = Kit::Bound(*this, &FriendWnd::RefreshRecommend);
        page.SetData();
        break;
    }
    }
}

void FriendWnd::ClickTab(TabType tab) {
    // Clicking the open tab does nothing, so its page is not filled again.
    if (tab == m_TabType) return;
    m_TabType = tab;
    UpdateTabs();
    ShowPage();
}

// Goes to the search page even while it is hidden, so its result is there on return.
void FriendWnd::OnSelect(const SimpleInfoPtr& info) {
    if (m_AddFriendWnd) m_AddFriendWnd->SetSelectResult(info);
}

// Unlike OnSelect, this depends on the open tab: only the page in front reacts to the application.
void FriendWnd::OnApply() {
    if (m_TabType == TabType::AddFriend && m_AddFriendWnd) m_AddFriendWnd->ClearApplyResult();
    if (m_TabType == TabType::RecommendFriend && m_RecommendFriendWnd) m_RecommendFriendWnd->ApplyFriendCallBack();
}

// Shared by the agree, delete and refresh events. Both the friend list and the request page are
// refilled if they were ever made, whichever tab is open, since one change can affect both.
void FriendWnd::OnRefresh() {
    UpdatePrompt();
    if (UpdateFriendAmountAction) UpdateFriendAmountAction();
    if (m_FriendListWnd) m_FriendListWnd->SetFriendObj();
    if (m_InviteManagerWnd) {
        m_InviteManagerWnd->UpdatePrompt();
        m_InviteManagerWnd->SetFriendObj();
    }
}

void FriendWnd::OnRecommend(const M2C_RefreshRecommendFriend& reply) {
    if (reply.Result == M2C_RefreshRecommendFriend::ResultType::Success && m_RecommendFriendWnd)
        m_RecommendFriendWnd->RefreshCallBack();
}

// A failed or empty reply opens nothing. The hook is static and may be unset; without a support
// part the detail goes under the window itself.
void FriendWnd::OnDetail(const M2C_GetDetailFriendInfo& reply) {
    if (reply.Result != M2C_GetDetailFriendInfo::ResultType::Success || !reply.FriendInfo) return;
    if (ShowFriendDetail) ShowFriendDetail(FriendSupportPart ? *FriendSupportPart : sceneObject(), reply.FriendInfo);
}

// Only the invite id is sent. Nothing is done with the answer here; OnDetail takes it from the
// event.
void FriendWnd::OpenFriendSupport(const SimpleInfoPtr& info) {
    if (!info) return;
    auto request = std::make_shared<C2M_GetDetailFriendInfo>();
    request->FriendInviteId = info->InviteId;
    m_Detail.Send<M2C_GetDetailFriendInfo>(request, {.WhenCovered = true});
}

void FriendWnd::RefreshRecommend() {
    m_Recommend.Send<M2C_RefreshRecommendFriend>(std::make_shared<C2M_RefreshRecommendFriend>(), {.WhenCovered = true});
}

// The flag lets the button, the escape entry or CloseAction itself call this again without
// releasing assets twice. Events are dropped before CloseAction runs, so nothing it triggers
// reaches a closing window. Assets are released before the unused ones are freed, and the object
// goes last because the earlier steps use its members.
void FriendWnd::CloseWnd() {
    if (IsClickClose) return;
    IsClickClose = true;
    m_Events.Clear();
    if (CloseAction) CloseAction();
    UIHost::ReleaseAsset(Path);
    for (const std::string& path : LoadPaths) UIHost::ReleaseAsset(path);
    LoadPaths.clear();
    UIHost::FreeUnusedAssets();
    destroy(&sceneObject());
}

void FriendWnd::onEnable() {
    // The check keeps a second enable from adding another escape entry.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &FriendWnd::CloseWnd));
}

void FriendWnd::onDisable() { m_Escape.Remove(); }

void BuildFriendWnd(SceneObject& root) {
    WindowBuilder<FriendWnd> b(root);
    Kit::Blocker(root);
    FriendWnd& wnd = b.window();
    b.bindTemplate("Templates/FriendListWnd", BuildFriendListWnd, &FriendWnd::FriendListWndTemplate);
    b.bindTemplate("Templates/AddFriendWnd", BuildAddFriendWnd, &FriendWnd::AddFriendWndTemplate);
    b.bindTemplate("Templates/InviteManagerWnd", BuildInviteManagerWnd, &FriendWnd::InviteManagerWndTemplate);
    b.bindTemplate("Templates/RecommendFriendWnd", BuildRecommendFriendWnd, &FriendWnd::RecommendFriendWndTemplate);
    b.part("Templates").setActive(false);
    // Each slides in a short way to where it rests.
    const auto slideIn = [&b](const char* path, AssetRef<Velmo::UI::TweenPosition> FriendWnd::*field, Vector3 rest,
                              float fromX) {
        // The start is the rest position shifted along x: the hero picture waits at -470 - 60 =
        // -530, the main area at 162 + 60 = 222. The tween stays disabled and the object is put at
        // its start, so it waits there until Initialize plays it.
        auto& tween = b.add<Velmo::UI::TweenPosition>(path, field);
        tween.from = {rest.x + fromX, rest.y, rest.z};
        tween.to = rest;
        tween.duration = 0.2f;
        tween.setEnabled(false);
        tween.transform().setLocalPosition(tween.from);
    };
    slideIn("HeroPicTween", &FriendWnd::HeroPicTweenP, {-470.0f, -66.0f, 0.0f}, -60.0f);
    b.image("HeroPicTween/HeroBody", &FriendWnd::HeroBody).sceneObject().setActive(false);
    b.image("HeroPicTween/HeroFace", &FriendWnd::HeroFace).sceneObject().setActive(false);
    slideIn("MainArea", &FriendWnd::MainAreaTweenP, {162.0f, -42.0f, 0.0f}, 60.0f);
    b.object("MainArea/Pages", &FriendWnd::m_WndParent);
    // The order must match the TabType values and TabTexts, since the index is cast to the tab and
    // also picks the caption.
    const char* tabs[] = {"FriendListTab", "AddFriendTab", "GetInviteTab", "RecommendFriendTab"};
    for (size_t i = 0; i < 4; ++i) {
        const auto tab = static_cast<FriendWnd::TabType>(i);
        Button& button = b.button(std::string("MainArea/Tabs/") + tabs[i], nullptr);
        // The tab is captured by value because the loop variable is gone by the time of a click.
        button.onClick.bind(wnd, [tab](FriendWnd& w) { w.ClickTab(tab); });
        b.append(&FriendWnd::Tabs, button);
        Kit::Caption(b, std::string("MainArea/Tabs/") + tabs[i], FriendWnd::TabTexts[i]);
        if (tab == FriendWnd::TabType::GetInvite) b.bind(&FriendWnd::PromptBtnImage, button);
    }
    b.image("MainArea/Tabs/GetInviteTab/Prompt", nullptr, "common_red_dot");
    b.object("MainArea/Tabs/GetInviteTab/Prompt", &FriendWnd::Prompt).setActive(false);
    b.image("MainArea/CloseBtn", nullptr, "common_btn_close");
    b.button("MainArea/CloseBtn", &FriendWnd::CloseWnd);
    b.object("FriendSupportPart", &FriendWnd::FriendSupportPart);
    root.setActive(false);
}

namespace {
// Path is defined higher up in the same source, so it is initialised before this registration
// reads it.
const AssetRegistration g_Registration(FriendWnd::Path, BuildFriendWnd);
}  // namespace
