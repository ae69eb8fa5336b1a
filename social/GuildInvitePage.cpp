/*
 * Runs the two invitation pages of the recruiting tab and the rows they share. Each page
 * subscribes to a guild store event in start, then sends the matching query; the reply comes back
 * through the event into UpdateView, which copies the list and reloads the scroller, and the
 * scroller calls fillCell for its rows. Row buttons check the player's rank and send a request
 * without touching the list, so a row changes when the store raises the event again. A search
 * result arrives through the same event as the candidates and takes their place on the page.
 */
#include "social/GuildInvitePage.h"

#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Kit/Caption.h"
#include "social/FriendManager.h"
#include "social/GuildAlertWnd.h"
#include "social/GuildRules.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::Guilds::GuildMemberPermission;

namespace {

// Looked up on each call instead of being kept. The result is null when the slot is empty or holds
// another type, so callers test it.
IGuildManager* Store() { return dynamic_cast<IGuildManager*>(GData::Find(StoreSlot::GuildManager)); }

void Alert(uint32_t textId) { AlertWnd::Create(textId, 0); }

}  // namespace

// ---- Row ----------------------------------------------------------------------------------------

void GuildCharacterListEntryInInvite::SetData(Member member, bool bInvite) {
    // A false return stops here, so both buttons keep the state the recycled row had. The pointer
    // is moved away by this call; later code reads the row's own Data.
    if (!FillCommon(std::move(member))) return;
    const IGuildManager* store = Store();
    // Without a store the player counts as no president, which hides the cancel button.
    IsPresident = store && GuildRules::SelfPermission(*store) == GuildMemberPermission::President;
    if (InviteBtn) InviteBtn->setActive(bInvite);
    // On the already invited page bInvite is false: a president sees the cancel button, and a
    // member of another rank sees neither button.
    if (CancelBtn) CancelBtn->setActive(!bInvite && IsPresident);
}

void GuildCharacterListEntryInInvite::OnClickInInviteButton() {
    IGuildManager* store = Store();
    if (!store || !Data) return;
    // The rank is asked again: it may have changed since the row was filled.
    if (const auto refusal = GuildRules::CheckAddInvite(*store)) return Alert(*refusal);
    // The row stays as it is for now. The store moves the player between its lists when the server
    // confirms.
    store->SendAddInviteCharacter(Data);
}

void GuildCharacterListEntryInInvite::OnClickCancelButton() {
    IGuildManager* store = Store();
    if (!store || !Data) return;
    if (const auto refusal = GuildRules::CheckCancelInvite(*store)) return Alert(*refusal);
    const auto guild = store->Data();
    // The guild is read at the click, so a player who has left it since the row was filled sends
    // nothing.
    if (guild) store->SendCancelInviteCharacter(guild->Id, Data);
}

// ---- Pages --------------------------------------------------------------------------------------

void GuildInviteListPage::UpdateView(const List* list) {
    // Runs on each redraw, also when no list is given. It is tested first because calling an empty
    // std::function throws.
    if (ShowSignAction) ShowSignAction();
    // Null keeps the shown players, while an empty list clears them. The page holds its own copy,
    // so later edits of the store's list do not reach it without an event.
    if (list) CharacterDatas = *list;
    // The offset is reset before the reload, as the old position could lie beyond the end of a
    // shorter list.
    if (Scroller) {
        Scroller->setScrollOffset(0.0f);
        Scroller->reload();
    }
}

void GuildInviteListPage::fillCell(SceneObject& cell, int index) {
    auto* row = cell.getComponent<GuildCharacterListEntryInInvite>();
    // A negative index leaves the cell untouched. An index past the end goes on and fills the row
    // with a null member.
    if (!row || index < 0) return;
    row->SetData(static_cast<size_t>(index) < CharacterDatas.size() ? CharacterDatas[static_cast<size_t>(index)] : nullptr,
                 WithInviteButton());
}

void GuildCharacterListInInvitePage::visitRefs(RefVisitor& v) {
    GuildInviteListPage::visitRefs(v);
    v(m_Dialog);
}

void GuildCharacterListInInvitePage::start() {
    // Subscribing comes before sending, so the reply cannot arrive unheard. The qualified call
    // skips virtual dispatch: an override in a further derived class would not run.
    if (IGuildManager* store = Store()) {
        m_Events.Listen(store->ReceiveUpdateGuildInvite,
                        [this](const List& list) { GuildCharacterListInInvitePage::UpdateView(&list); });
        store->SendInviteGuildMember();
    }
    if (Scroller) Scroller->setDataSource(*this);
}

void GuildCharacterListInInvitePage::onDestroy() {
    GuildInviteListPage::onDestroy();
    // The search box is held through m_Dialog and its confirm action leads back to this page, so
    // it is closed along with it.
    GuildAlertWnd::Close(m_Dialog);
}

void GuildCharacterListInInvitePage::UpdateView(const List* list) {
    GuildInviteListPage::UpdateView(list);
    // Must follow the base call, which replaces CharacterDatas; tested earlier, the note would
    // describe the previous list.
    if (HaveNotText) HaveNotText->setActive(CharacterDatas.empty());
}

GuildAlertWnd* GuildCharacterListInInvitePage::SearchDialog() const { return m_Dialog.get(); }

void GuildCharacterListInInvitePage::OnClickSearchBtn() {
    GuildAlertWnd* dialog = GuildAlertWnd::Open(m_Dialog, GuildAlertWnd::GuildAlertType::Invite, 0, "", nullptr);
    // Open may return null. Otherwise the box's confirmation ends in FindInviteCharacter with its
    // input field.
    if (dialog) dialog->CilckInviteAction = Kit::Bound(*this, &GuildCharacterListInInvitePage::FindInviteCharacter);
}

void GuildCharacterListInInvitePage::OnClickResetBtn() {
    // Asking for the candidates again is also the way back from a search result, because the store
    // does not keep that result.
    if (IGuildManager* store = Store()) store->SendInviteGuildMember();
}

void GuildCharacterListInInvitePage::FindInviteCharacter(InputField& input) {
    const std::string text = input.text();
    // Refused locally before any request goes out; the player's own invite id is part of the
    // check.
    if (const auto refusal = GuildRules::CheckFindInviteId(text, FriendManager::OwnInviteId())) return Alert(*refusal);
    if (IGuildManager* store = Store()) store->SendFindInviteCharacter(text);
}

void GuildCharacterListAlreadyInvitedPage::start() {
    if (IGuildManager* store = Store()) {
        // Listens to the other list's event. The base's onDestroy ends the subscription, so this
        // page needs no cleanup of its own.
        m_Events.Listen(store->ReceiveUpdateAlreadyInvite, [this](const List& list) { UpdateView(&list); });
        store->SendGetInviteCharacter();
    }
    if (Scroller) Scroller->setDataSource(*this);
}

// ---- Builders -----------------------------------------------------------------------------------

void BuildGuildCharacterListEntryInInvite(SceneObject& root) {
    using W = GuildCharacterListEntryInInvite;
    WindowBuilder<W> b(root);
    BuildCharacterRowParts(b);
    // The path "InviteBtn" ties picture, click handler, field and caption to one object, so
    // renaming it means changing all four lines. Both buttons are built, and SetData decides which
    // are shown.
    b.image("InviteBtn", nullptr, "btn_orange_n");
    b.button("InviteBtn", &W::OnClickInInviteButton);
    b.part("InviteBtn", &W::InviteBtn);
    Kit::Caption(b, "InviteBtn", W::InviteText);
    b.image("CancelBtn", nullptr, "btn_blue_n");
    b.button("CancelBtn", &W::OnClickCancelButton);
    b.part("CancelBtn", &W::CancelBtn);
    Kit::Caption(b, "CancelBtn", W::CancelText);
}

namespace {

// A template because the builder binds through pointers to members of the concrete page class. The
// word template before add and bindTemplate is required: b has a dependent type, and without it
// the compiler reads the angle bracket as less-than.
template <class W>
WindowBuilder<W> BuildInviteList(SceneObject& root) {
    WindowBuilder<W> b(root);
    RecyclingList& list = b.template add<RecyclingList>("Scroller", &W::Scroller);
    list.transform().setSize({900.0f, 500.0f});
    // With CellViewSize at 100, the 500 high list shows five whole rows.
    list.cellSize = {900.0f, W::CellViewSize};
    list.cellTemplate = &b.template bindTemplate("Templates/GuildCharacterListEntryInInvite",
                                                 BuildGuildCharacterListEntryInInvite, &W::RowTemplate)
                             .sceneObject();
    // Returned so that a page can add its own parts under the same root.
    return b;
}

}  // namespace

void BuildGuildCharacterListInInvitePage(SceneObject& root) {
    using W = GuildCharacterListInInvitePage;
    auto b = BuildInviteList<W>(root);
    // Starts hidden; otherwise "no candidates" would show before the first reply. UpdateView
    // switches it from then on.
    b.object("HaveNotText", &W::HaveNotText).setActive(false);
    Kit::Text(b, "HaveNotText", W::NoCandidateText);
    b.image("SearchBtn", nullptr, "common_btn_search");
    b.button("SearchBtn", &W::OnClickSearchBtn);
    b.image("ResetBtn", nullptr, "common_btn_refresh");
    b.button("ResetBtn", &W::OnClickResetBtn);
}

void BuildGuildCharacterListAlreadyInvitedPage(SceneObject& root) {
    // The returned builder is dropped, as this page adds nothing to the shared list.
    BuildInviteList<GuildCharacterListAlreadyInvitedPage>(root);
}
