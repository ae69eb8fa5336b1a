/*
 * Runs the guild's member list: the page keeps the ordered records and each row turns one record
 * into buttons, panels and confirmations. A member update from the store reaches UpdateView, which
 * reorders the records and reloads the list; fillCell then hands each row its record and the
 * callbacks into the page. A confirmed rank change is first reported to the page and then sent to
 * the store, and the page holds it until an update lets it open the notice. Rows are recycled, so
 * every fill has to set each visible state again, and a dialog's action works on values captured
 * at the click, not on the row.
 */
#include "social/GuildMemberPage.h"

#include <algorithm>
#include <cmath>

#include "app/GData.h"
#include "core/Loggers/Logger.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Kit/Caption.h"
#include "social/GuildAlertWnd.h"
#include "social/GuildListRows.h"
#include "social/GuildRules.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using namespace GuildMemberRules;
using GameCore::Guilds::GuildMemberPermission;
using Velmo::Loggers::Logger;
using Text = GameCore::GameSettingContextExtensions;
using AlertType = GuildAlertWnd::GuildAlertType;

namespace {

// Null when the slot is empty or holds another type, so callers check the result. It is looked up
// afresh on each use, also when a dialog is confirmed long after it was opened.
IGuildManager* Store() { return dynamic_cast<IGuildManager*>(GData::Find(StoreSlot::GuildManager)); }

// The store's current record of a member; none once the member left.
IGuildManager::GuildCharacterPtr CurrentRecord(const Velmo::Guid& id) {
    const IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    if (!guild) return nullptr;
    for (const auto& member : guild->Members)
        if (member && member->Id == id) return member;
    return nullptr;
}

void SetActive(const Ref<SceneObject>& part, bool shown) {
    if (part) part->setActive(shown);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

void LogUnknownPermission(GuildMemberPermission permission) {
    Logger::Instance().Warning("Unknow guild member permission for Start Member List Entry View: {0}",
                               static_cast<int32_t>(permission));
}

// The limit message has a number to fill in, so its texts are resolved here first, while the other
// two pass plain text ids. No refusal opens nothing.
void SupportAlert(SupportRefusal refusal, int32_t limit) {
    const auto& settings = GData::Settings();
    switch (refusal) {
    case SupportRefusal::UsedUp: AlertWnd::Create(SupportTitle, SupportUsedUpText, SupportButtonText); break;
    case SupportRefusal::Already: AlertWnd::Create(SupportTitle, SupportAlreadyText, SupportButtonText); break;
    case SupportRefusal::MemberAtLimit:
        AlertWnd::Create(Text::GetString(settings, SupportTitle), Text::Format(settings, SupportLimitText, limit),
                         Text::GetString(settings, SupportButtonText));
        break;
    case SupportRefusal::None: break;
    }
}

// The list's position from 0 (top) to 1 (bottom); not a number while everything fits.
float NormalizedPosition(const RecyclingList& list) {
    // Room is the distance the list can scroll. Content of 1200 in a view of 500 leaves 700, so an
    // offset of 350 gives 0.5. Without room the division would be by zero or negative, hence the
    // not-a-number result.
    const float room = list.contentLength() - list.transform().size().y;
    return room > 0.0f ? list.scrollOffset() / room : std::nanf("");
}

void ReloadAt(RecyclingList& list, float position) {
    // The inverse of NormalizedPosition: a position of 0.5 with a room of 1000 gives an offset of
    // 500. Content shorter than the view counts as no room, which keeps the offset from going
    // negative.
    const float room = std::max(0.0f, list.contentLength() - list.transform().size().y);
    list.setScrollOffset(position * room);
    list.reload();
    GuildListRows::ParkHidden<GuildCharacterListEntryMember>(list);
}

}  // namespace

// ---- Row ----------------------------------------------------------------------------------------

void GuildCharacterListEntryMember::visitRefs(RefVisitor& v) {
    GuildCharacterRowBase::visitRefs(v);
    v(m_Dialog);
}

// The confirmation belongs to this row and is closed with it.
void GuildCharacterListEntryMember::onDestroy() { GuildAlertWnd::Close(m_Dialog); }

GuildAlertWnd* GuildCharacterListEntryMember::Dialog() const { return m_Dialog.get(); }

// False as well while the store, the player's own record or the row's record is missing, so such a
// row is treated as another member's.
bool GuildCharacterListEntryMember::OwnRow() const {
    const IGuildManager* store = Store();
    const auto self = store ? store->Self() : nullptr;
    return Data && self && Data->Id == self->Id;
}

void GuildCharacterListEntryMember::SetData(Member member, ChangePermissionAction callback) {
    // Taken over before the record is checked, so even a row that ends up hidden keeps its new
    // callback.
    if (callback) SetChangePermission = std::move(callback);
    if (!FillCommon(std::move(member))) return;
    // White has to be set explicitly, since the same row may have shown the player's own name in
    // orange before. The badges below are set both ways for the same reason.
    if (PlayerName) PlayerName->color = OwnRow() ? Color(248.0f / 255, 189.0f / 255, 98.0f / 255) : Color::white();
    SetActive(PresidentBadge, Data->Permission == GuildMemberPermission::President);
    SetActive(ViceBadge, Data->Permission == GuildMemberPermission::VicePresident);
    SetInitialShowButton();
}

void GuildCharacterListEntryMember::ShowSupportButtons() {
    const IGuildManager* store = Store();
    const auto self = store ? store->Self() : nullptr;
    // The player cannot support themselves, so their own row shows neither button.
    if (!Data || OwnRow()) {
        SetActive(SupportBtn, false);
        SetActive(SupportGrayBtn, false);
        return;
    }
    const auto now = GData::ServerTime();
    // Both sides must allow it: the player must still be able to give to this member, and the
    // member must still be below the limit for receiving. Exactly one of the two buttons then
    // shows, the grey one serving to explain the refusal.
    const bool can = CanGive(self ? self->GuildSupportChar.get() : nullptr, Data->Id, now) &&
                     CanReceive(Data->GuildSupportChar.get(), BeSupportedLimit(), now);
    SetActive(SupportBtn, can);
    SetActive(SupportGrayBtn, !can);
}

void GuildCharacterListEntryMember::HidePanels() {
    for (const auto& panel : {ManageSub, Manage, Leave, Dissolve, Exclude}) SetActive(panel, false);
}

void GuildCharacterListEntryMember::SetManageButton() {
    const IGuildManager* store = Store();
    const auto self = store ? store->Self() : nullptr;
    const auto guild = store ? store->Data() : nullptr;
    const auto player = self ? self->Permission : GuildMemberPermission::None;
    // Missing records count as no rank and an empty guild, so the rule is still asked and decides
    // what to show.
    const auto shown = ManageShown(player, Data ? Data->Permission : GuildMemberPermission::None, OwnRow(),
                                   guild ? guild->Members.size() : 0);
    // A rank the page does not know keeps the button as it was.
    if (!shown) return LogUnknownPermission(player);
    SetActive(ManageBtn, *shown);
}

// The row's resting state: support buttons by the current rules, no open panel, and the manage
// button if the ranks allow it. Both a new record and leaving the tab come through here.
void GuildCharacterListEntryMember::SetInitialShowButton() {
    ShowSupportButtons();
    HidePanels();
    SetManageButton();
}

void GuildCharacterListEntryMember::OnClickManageBtn() {
    const IGuildManager* store = Store();
    const auto self = store ? store->Self() : nullptr;
    if (!Data) return;
    const auto player = self ? self->Permission : GuildMemberPermission::None;
    // The panel depends on the player's rank, the member's rank and whether the row is the
    // player's own, so one button serves leaving, dissolving, kicking and managing.
    const auto panel = PanelFor(player, Data->Permission, OwnRow());
    if (!panel) return LogUnknownPermission(player);
    const auto& settings = GData::Settings();
    switch (*panel) {
    // Returning here skips the last line, so the manage button stays when there is no panel to
    // replace it.
    case Panel::None: return;
    case Panel::Leave: SetActive(Leave, true); break;
    case Panel::Exclude: SetActive(Exclude, true); break;
    case Panel::Dissolve: SetActive(Dissolve, true); break;
    case Panel::Manage: {
        const auto guild = store->Data();
        std::vector<Member> members;
        if (guild) members.assign(guild->Members.begin(), guild->Members.end());
        const int32_t vice = GuildRules::VicePresidentCount(members);
        // The limit itself already counts as full: with a limit of 2, one vice president leaves
        // the orange button and two bring up the grey one.
        const bool room = vice < GuildRules::VicePresidentLimit;
        SetActive(VicePresidentBtn, room);
        SetActive(VicePresidentGrayBtn, !room);
        const std::string label =
            Text::GetString(settings, VicePresidentButtonText) + GuildRules::VicePresidentCountText(members);
        // Just the button now visible gets the caption with the current count. It is rebuilt on
        // each opening, because appointments change the count.
        SetText(room ? VicePresidentBtnText : VicePresidentGrayBtnText, label);
        SetText(ExcludeBtnText, Text::GetString(settings, ExcludeMemberText));
        SetActive(Manage, true);
        break;
    }
    case Panel::ManageSub:
        SetText(SubExcludeBtnText, Text::GetString(settings, ExcludeVicePresidentText));
        SetActive(ManageSub, true);
        break;
    }
    // The open panel takes the manage button's place; cancelling or a reset of the row brings it
    // back.
    SetActive(ManageBtn, false);
}

void GuildCharacterListEntryMember::OnClickCancelButton() {
    // Asks the rule again instead of simply showing the button, so a rank that changed while the
    // panel was open is respected.
    SetManageButton();
    HidePanels();
}

// True means the caller must stop. A missing store also refuses, without an alert, which is why
// callers may use the store without a check after a false result.
bool GuildCharacterListEntryMember::RefusedDuringCrusade() const {
    const IGuildManager* store = Store();
    if (!store) return true;
    if (const auto text = GuildRules::CheckLeaveDuringCrusade(*store)) {
        AlertWnd::Create(*text, 0);
        return true;
    }
    return false;
}

// The type travels as a plain number because the header only forward-declares the dialog class and
// cannot name its nested enum. The dialog is kept in m_Dialog so the row can close it later.
void GuildCharacterListEntryMember::OpenDialog(uint8_t type, const std::string& name, std::function<void()> action) {
    GuildAlertWnd::Open(m_Dialog, static_cast<AlertType>(type), HeroBookID, name, std::move(action));
}

void GuildCharacterListEntryMember::OnClickLeaveButton() {
    if (!Data || RefusedDuringCrusade()) return;
    const IGuildManager* store = Store();
    // The action looks the store up again when confirmed and captures nothing from the row, which
    // may have been refilled by then.
    OpenDialog(static_cast<uint8_t>(AlertType::LeaveGuild), store->GuildName(), [] {
        if (IGuildManager* s = Store()) s->SendLeaveGuild();
    });
}

// Shared by the kick panel and by the kick buttons of both manage panels.
void GuildCharacterListEntryMember::OnClickExcludeButton() {
    if (!Data || RefusedDuringCrusade()) return;
    // The member as the dialog names it: the row may show another by the time it is confirmed.
    OpenDialog(static_cast<uint8_t>(AlertType::Exclude), Velmo::StrOrEmpty(Data->Name), [id = Data->Id] {
        if (IGuildManager* s = Store()) s->SendKickOut(id);
    });
}

void GuildCharacterListEntryMember::OnClickDissolveButton() {
    if (!Data || RefusedDuringCrusade()) return;
    OpenDialog(static_cast<uint8_t>(AlertType::DisbandGuild), "", [] {
        if (IGuildManager* s = Store()) s->SendDissolveGuild();
    });
}

void GuildCharacterListEntryMember::OnClickAppointPresidentButton() {
    if (!Data) return;
    // Copied now, so the report still goes out if the row's callback is replaced while the dialog
    // is open.
    auto report = SetChangePermission;
    OpenDialog(static_cast<uint8_t>(AlertType::ReplacePresident), Velmo::StrOrEmpty(Data->Name), [member = Data, report] {
        // Reported before sending, so the page already holds the change when the resulting member
        // update arrives.
        if (report) report(GuildMemberPermission::President, member);
        if (IGuildManager* s = Store()) s->SendAppoint(member->Id, GuildMemberPermission::President);
    });
}

void GuildCharacterListEntryMember::OnClickAppointVicePresidentButton() {
    if (!Data) return;
    OpenDialog(static_cast<uint8_t>(AlertType::VicePresident), Velmo::StrOrEmpty(Data->Name),
               [member = Data, report = SetChangePermission] {
                   // The rank is settled at confirmation from the store's record of that moment: a
                   // vice president becomes a general member, and another rank becomes vice
                   // president. The record from the click is used if the member is no longer
                   // listed.
                   const auto now = CurrentRecord(member->Id);
                   const auto& record = now ? now : member;
                   const auto rank = record->Permission == GuildMemberPermission::VicePresident
                                         ? GuildMemberPermission::GeneralMember
                                         : GuildMemberPermission::VicePresident;
                   if (report) report(rank, record);
                   if (IGuildManager* s = Store()) s->SendAppoint(member->Id, rank);
               });
}

void GuildCharacterListEntryMember::OnClickReleaseVicePresidentButton() {
    if (!Data) return;
    OpenDialog(static_cast<uint8_t>(AlertType::ReleaseVicePresident), Velmo::StrOrEmpty(Data->Name),
               [member = Data, report = SetChangePermission, refresh = RefreshAction] {
                   // Releasing someone who is no longer vice president must not appoint them.
                   const auto now = CurrentRecord(member->Id);
                   if (!now || now->Permission != GuildMemberPermission::VicePresident) {
                       Logger::Instance().Notice(
                           "Guild members: release skipped, the member is no longer vice president.");
                       // The row was drawn from an outdated record, so the page rebuilds its list
                       // instead of sending anything.
                       if (refresh) refresh();
                       return;
                   }
                   if (report) report(GuildMemberPermission::GeneralMember, now);
                   if (IGuildManager* s = Store()) s->SendAppoint(member->Id, GuildMemberPermission::GeneralMember);
               });
}

void GuildCharacterListEntryMember::OnClickSupportAPBtn() {
    IGuildManager* store = Store();
    if (!store || !Data) return;
    const auto self = store->Self();
    const int32_t limit = BeSupportedLimit();
    // Checked again at the click with the present server time, because the button was chosen when
    // the row was last filled and the answer may have changed since.
    const auto refusal = RefuseSupport(self ? self->GuildSupportChar.get() : nullptr, Data->GuildSupportChar.get(),
                                       Data->Id, limit, GData::ServerTime());
    if (refusal == SupportRefusal::None) return store->SendSupportAP(Data->Id);
    SupportAlert(refusal, limit);
    // Support already given to this member holds for this row, so it switches to the grey button
    // at once. The other refusals leave the buttons as they are.
    if (refusal == SupportRefusal::Already) {
        SetActive(SupportBtn, false);
        SetActive(SupportGrayBtn, true);
    }
}

// Sends nothing: it works out why support is refused and shows the matching alert.
void GuildCharacterListEntryMember::OnClickSupportAPGrayBtn() {
    const IGuildManager* store = Store();
    if (!store || !Data) return;
    const auto self = store->Self();
    const int32_t limit = BeSupportedLimit();
    SupportAlert(ExplainGreySupport(self ? self->GuildSupportChar.get() : nullptr, Data->GuildSupportChar.get(),
                                    Data->Id, limit, GData::ServerTime()),
                 limit);
}

// ---- Page ---------------------------------------------------------------------------------------

void GuildCharacterListPage::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(m_Notice);
}

void GuildCharacterListPage::start() {
    if (IGuildManager* store = Store()) {
        // Listening comes before the query, so the answer is not missed however soon it arrives.
        // Until then Datas is empty and the list has no rows.
        m_Events.Listen(store->ReceiveUpdateMember, *this, &GuildCharacterListPage::UpdateView);
        store->SendQueryMemberCharacter();
    }
    if (Scroller) Scroller->setDataSource(*this);
}

void GuildCharacterListPage::onDestroy() {
    // Drops the store's subscription, which would otherwise call UpdateView on a destroyed page.
    m_Events.Clear();
    GuildAlertWnd::Close(m_Notice);
}

GuildAlertWnd* GuildCharacterListPage::Notice() const { return m_Notice.get(); }

// Rebuilds the list from the store while keeping the player's relative scroll position. The
// position is measured before Datas changes, since the new row count would give the old offset
// another meaning. Without a guild the list becomes empty.
void GuildCharacterListPage::UpdateView() {
    const IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    const auto self = store ? store->Self() : nullptr;
    std::vector<Member> members;
    if (guild) members.assign(guild->Members.begin(), guild->Members.end());
    // The position among the rows shown so far.
    const float position = Scroller ? NormalizedPosition(*Scroller) : 0.0f;
    Datas = Ordered(members, self ? self->Id : Velmo::Guid());
    // When everything fitted before, there was no position to keep, so the list starts at the top.
    if (Scroller) ReloadAt(*Scroller, std::isnan(position) ? 0.0f : position);
    OpenGuildAlertWnd();
    if (UpdateGuildSupport) UpdateGuildSupport();
}

void GuildCharacterListPage::ReloadScrollPosition() {
    if (Scroller) ReloadAt(*Scroller, 0.0f);
}

void GuildCharacterListPage::HidePage() {
    if (!Scroller) return;
    // Visiting the visible rows is enough, because a row that scrolls into view later is reset
    // when SetData fills it.
    for (const auto& shown : Scroller->visibleCells())
        if (auto* row = shown.cell->getComponent<GuildCharacterListEntryMember>()) row->SetInitialShowButton();
}

// Holds one pending change: a second confirmation before the next update replaces the first, and
// just the later one gets a notice.
void GuildCharacterListPage::SetChangePermission(Permission permission, const Member& member) {
    ChangePermission = permission;
    ChangePermissionChar = member;
}

// Runs on each member update and does nothing unless a rank change is pending.
void GuildCharacterListPage::OpenGuildAlertWnd() {
    if (ChangePermission == Permission::None || !ChangePermissionChar) return;
    const uint32_t book = FigureheadBookId(ChangePermissionChar->DeputyHeroId);
    // Without its picture the notice waits for a later update.
    if (book == 0) return;
    AlertType type = AlertType::None;
    switch (ChangePermission) {
    case Permission::President: type = AlertType::TransferPresident; break;
    case Permission::VicePresident: type = AlertType::TransferVicePresident; break;
    case Permission::GeneralMember: type = AlertType::TransferGeneral; break;
    default: break;
    }
    if (type != AlertType::None)
        GuildAlertWnd::Open(m_Notice, type, book, Velmo::StrOrEmpty(ChangePermissionChar->Name), nullptr);
    // Cleared once handled, so later updates do not repeat the notice. A rank without a notice
    // type is dropped here too.
    ChangePermission = Permission::None;
    ChangePermissionChar = nullptr;
}

void GuildCharacterListPage::fillCell(SceneObject& cell, int index) {
    auto* row = cell.getComponent<GuildCharacterListEntryMember>();
    if (!row || index < 0) return;
    GuildListRows::Name(cell, index);
    row->RefreshAction = Kit::Bound(*this, &GuildCharacterListPage::UpdateView);
    // An index past the end passes no record, which hides the row instead of leaving an earlier
    // member on it. The bound callback is how the row's confirmations reach the page's pending
    // change.
    row->SetData(static_cast<size_t>(index) < Datas.size() ? Datas[static_cast<size_t>(index)] : nullptr,
                 Kit::Bound(*this, &GuildCharacterListPage::SetChangePermission));
}

// ---- Builders -----------------------------------------------------------------------------------

void BuildGuildCharacterListEntryMember(SceneObject& root) {
    using W = GuildCharacterListEntryMember;
    WindowBuilder<W> b(root);
    // The parts shared with the base row come first; the rest adds what this list offers. Badges
    // and panels start inactive, so a row shows none of them until SetData or a click decides.
    BuildCharacterRowParts(b);
    b.image("PresidentBadge", nullptr, "guild_badge_president");
    b.object("PresidentBadge", &W::PresidentBadge).setActive(false);
    b.image("ViceBadge", nullptr, "guild_badge_vice_president");
    b.object("ViceBadge", &W::ViceBadge).setActive(false);
    Kit::CaptionButton(b, "SupportBtn", &W::OnClickSupportAPBtn, W::SupportText, "btn_orange_n");
    b.part("SupportBtn", &W::SupportBtn);
    // Same caption as the orange button but another handler, so a refused support can still be
    // tapped for its reason.
    Kit::CaptionButton(b, "SupportGrayBtn", &W::OnClickSupportAPGrayBtn, W::SupportText, "btn_gray_n");
    b.part("SupportGrayBtn", &W::SupportGrayBtn);
    Kit::CaptionButton(b, "ManageBtn", &W::OnClickManageBtn, W::ManageText, "btn_blue_n");
    // Hidden until a known rank shows it: a player without rights is offered nothing.
    b.part("ManageBtn", &W::ManageBtn).setActive(false);
    b.object("Leave", &W::Leave).setActive(false);
    Kit::CaptionButton(b, "Leave/LeaveBtn", &W::OnClickLeaveButton, W::LeaveText, "btn_orange_n");
    Kit::CaptionButton(b, "Leave/CancelBtn", &W::OnClickCancelButton, W::CancelText, "btn_blue_n");
    b.object("Exclude", &W::Exclude).setActive(false);
    Kit::CaptionButton(b, "Exclude/ExcludeBtn", &W::OnClickExcludeButton, W::ExcludeText, "btn_orange_n");
    Kit::CaptionButton(b, "Exclude/CancelBtn", &W::OnClickCancelButton, W::CancelText, "btn_blue_n");
    b.object("Dissolve", &W::Dissolve).setActive(false);
    Kit::CaptionButton(b, "Dissolve/DissolveBtn", &W::OnClickDissolveButton, W::DissolveText, "btn_orange_n");
    Kit::CaptionButton(b, "Dissolve/CancelBtn", &W::OnClickCancelButton, W::CancelText, "btn_blue_n");
    b.object("Manage", &W::Manage).setActive(false);
    Kit::CaptionButton(b, "Manage/PresidentBtn", &W::OnClickAppointPresidentButton, W::PresidentText, "btn_orange_n");
    // Built from separate parts instead of a caption button, because its text carries the count of
    // vice presidents and is written when the panel opens.
    b.image("Manage/VicePresidentBtn", nullptr, "btn_orange_n");
    b.button("Manage/VicePresidentBtn", &W::OnClickAppointVicePresidentButton);
    b.part("Manage/VicePresidentBtn", &W::VicePresidentBtn);
    b.label("Manage/VicePresidentBtn/Text", &W::VicePresidentBtnText);
    // The grey version gets no click handler: with the places filled, it only displays the count.
    b.object("Manage/VicePresidentGrayBtn", &W::VicePresidentGrayBtn).setActive(false);
    b.label("Manage/VicePresidentGrayBtn/Text", &W::VicePresidentGrayBtnText);
    b.image("Manage/ExcludeBtn", nullptr, "btn_blue_n");
    b.button("Manage/ExcludeBtn", &W::OnClickExcludeButton);
    b.label("Manage/ExcludeBtn/Text", &W::ExcludeBtnText);
    Kit::CaptionButton(b, "Manage/CancelBtn", &W::OnClickCancelButton, W::CancelText, "btn_blue_n");
    // The panel for a member who is already vice president, offering release where the other panel
    // offers the appointment.
    b.object("ManageSub", &W::ManageSub).setActive(false);
    Kit::CaptionButton(b, "ManageSub/PresidentBtn", &W::OnClickAppointPresidentButton, W::PresidentText, "btn_orange_n");
    Kit::CaptionButton(b, "ManageSub/ReleaseBtn", &W::OnClickReleaseVicePresidentButton, W::ReleaseText, "btn_orange_n");
    b.image("ManageSub/ExcludeBtn", nullptr, "btn_blue_n");
    b.button("ManageSub/ExcludeBtn", &W::OnClickExcludeButton);
    b.label("ManageSub/ExcludeBtn/Text", &W::SubExcludeBtnText);
    Kit::CaptionButton(b, "ManageSub/CancelBtn", &W::OnClickCancelButton, W::CancelText, "btn_blue_n");
}

void BuildGuildCharacterListPage(SceneObject& root) {
    using W = GuildCharacterListPage;
    WindowBuilder<W> b(root);
    RecyclingList& list = b.add<RecyclingList>("Scroller", &W::Scroller);
    list.transform().setSize({900.0f, 500.0f});
    // The window puts the page high in its parent; the list comes down onto the screen, so every
    // row is where a finger can reach it.
    list.transform().setLocalPosition({0.0f, -319.0f, 0.0f});
    // Cells are as wide as the list and 100 high, so a view of 500 has the height of five rows.
    list.cellSize = {900.0f, W::CellViewSize};
    // The list keeps a pointer to the template, so the template object has to stay alive as long
    // as the list creates rows from it.
    list.cellTemplate =
        &b.bindTemplate("Templates/GuildCharacterListEntryMember", BuildGuildCharacterListEntryMember, &W::RowTemplate)
             .sceneObject();
}
