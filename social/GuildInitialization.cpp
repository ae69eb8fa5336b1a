/*
 * Runs the page where a player finds a guild, answers invitations or founds a guild. The store's
 * replies fill three lists (applied, suggested, invited), and UpdateFilterGuild derives from them
 * the filtered and sorted Guilds, which fillCell reads by row index. Tab changes, filter choices
 * and store events all end in that rebuild, so the tab and the filter indices must be set before
 * it is called. The row buttons and the create form only send requests; the lists themselves
 * change when the store's events arrive.
 */
#include "social/GuildInitialization.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IJiugonggeStore.h"
#include "core/Loggers/Logger.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "social/GuildListRows.h"
#include "ui/Extensions/ListReload.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Pagers/FilterWnd.h"
#include "ui/UIHost.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using GameCore::Guilds::PolicyType;
using Velmo::Loggers::Logger;

namespace {

// Null when the slot is empty or holds another type, so callers check the result before sending.
IGuildManager* Store() { return dynamic_cast<IGuildManager*>(GData::Find(StoreSlot::GuildManager)); }

std::vector<std::string> Texts(std::initializer_list<uint32_t> ids) {
    std::vector<std::string> texts;
    for (uint32_t id : ids) texts.push_back(UIHost::GetString(id));
    return texts;
}

// An index outside the options leaves the label's text as it was.
void SetOption(Label* label, const std::vector<std::string>& options, int index) {
    if (label && index >= 0 && static_cast<size_t>(index) < options.size())
        label->setText(options[static_cast<size_t>(index)]);
}

void Show(SceneObject* part, bool shown) {
    if (part) part->setActive(shown);
}

// The server's list without the entries it left empty, which no row can show.
GuildInitialization::SummaryList Present(const GuildInitialization::SummaryList& list, const char* name) {
    // The filters, the sort and IsApplied dereference summaries without a check, so null entries
    // have to be dropped here, before a list is stored.
    GuildInitialization::SummaryList out;
    for (const auto& summary : list) {
        if (summary)
            out.push_back(summary);
        else
            Logger::Instance().Warning("GuildInitialization: an empty entry of the {0} list skipped.", name);
    }
    return out;
}

}  // namespace

// Being closed to the public outranks the review flag: a non-public guild with JoinReview set is
// NonPublic, not Application. A null summary counts as Automatic.
GuildInitialization::RequirementType GuildInitialization::GetRequirement(const SummaryPtr& summary) {
    if (!summary) return RequirementType::Automatic;
    if (!summary->Public) return RequirementType::NonPublic;
    return summary->JoinReview ? RequirementType::Application : RequirementType::Automatic;
}

// The index is a position in RequirementOptions, so the cases must keep the order of the texts set
// in Initialize; 0, the "all" entry, falls to the default.
GuildInitialization::RequirementType GuildInitialization::SwitchRequirementType() const {
    switch (RequirementIndex) {
    case 1: return RequirementType::Automatic;
    case 2: return RequirementType::Application;
    case 3: return RequirementType::NonPublic;
    default: return RequirementType::All;
    }
}

// The order of the texts is a contract: the chosen positions are later turned into policy,
// requirement and sort values. Reordering or inserting a text here means changing those
// conversions too.
void GuildInitialization::Initialize() {
    DescriptionOptions =
        Texts({AllText, GuildJoinUnit::SlowPaceText, GuildJoinUnit::GeneralText, GuildJoinUnit::QuickPaceText});
    RequirementOptions = Texts({AllText, GuildJoinUnit::FreeJoinText, GuildJoinUnit::ApplicationText});
    MembersOptions = Texts({IncrementText, DecrementText});
    // The create form has no "all" entry, so its positions are one lower than in the filters:
    // quick pace is 3 there and 2 here.
    CreateDescriptionOptions =
        Texts({GuildJoinUnit::SlowPaceText, GuildJoinUnit::GeneralText, GuildJoinUnit::QuickPaceText});
    CreateRequirementOptions = Texts({GuildJoinUnit::FreeJoinText, GuildJoinUnit::ApplicationText});
    // Reset before SwitchRequirementType is called below, since that reads RequirementIndex.
    DescriptionIndex = RequirementIndex = MembersIndex = CreateDescriptionIndex = CreateRequirementIndex = 0;
    FilterDescription = PolicyType::None;
    FilterRequirement = SwitchRequirementType();
    FilterMembers = MembersType::Increment;
    ShowLabels();
    SetOption(CreateDescriptionLabel.get(), CreateDescriptionOptions, 0);
    SetOption(CreateRequirementLabel.get(), CreateRequirementOptions, 0);
}

void GuildInitialization::ShowLabels() {
    SetOption(DescriptionLabel.get(), DescriptionOptions, DescriptionIndex);
    SetOption(RequirementLabel.get(), RequirementOptions, RequirementIndex);
    SetOption(MembersLabel.get(), MembersOptions, MembersIndex);
}

void GuildInitialization::start() {
    Initialize();
    if (IGuildManager* guild = Store()) {
        // The listeners are in place before the query goes out, so its reply can't be missed.
        m_Events.Listen(guild->ReceiveGuildSummary, *this, &GuildInitialization::OnReceiveGuildSummary);
        m_Events.Listen(guild->ReceiveCreateGuild, *this, &GuildInitialization::OnReceiveCreateGuild);
        m_Events.Listen(guild->ReceiveUpdateInviteSummary, *this, &GuildInitialization::OnReceiveUpdateInviteSummary);
        guild->SendQueryGuildSummary();
    }
    SetCurrentTab(0);
    NowTabType = TabType::Join;
    if (Scroller) Scroller->setDataSource(*this);
}

void GuildInitialization::OnReceiveGuildSummary(const SummaryList& inApplyings, const SummaryList& suggests,
                                                const SummaryList& invites) {
    // Non-public guilds are dropped from the applied and suggested lists only. An invitation from
    // one is kept and can still be shown on the invite tab.
    auto listed = [](const SummaryList& list, const char* name) {
        SummaryList out = Present(list, name);
        std::erase_if(out, [](const SummaryPtr& s) { return GetRequirement(s) == RequirementType::NonPublic; });
        return out;
    };
    Applyings = listed(inApplyings, "in-applying");
    Suggests = listed(suggests, "suggested");
    Invites = Present(invites, "invitation");
    UpdateInviteSign();
    UpdateFilterGuild();
}

// Compares ids rather than pointers, since the same guild can come as separate summary objects in
// different lists.
bool GuildInitialization::IsApplied(const SummaryPtr& summary) const {
    return std::any_of(Applyings.begin(), Applyings.end(),
                       [&](const SummaryPtr& applied) { return applied->Id == summary->Id; });
}

// Works on a copy and leaves the three source lists whole, so loosening a filter brings the hidden
// guilds back without asking the store again.
void GuildInitialization::UpdateFilterGuild() {
    SummaryList source;
    if (NowTabType == TabType::Join) {
        source = Applyings;
        source.insert(source.end(), Suggests.begin(), Suggests.end());
    } else {
        source = Invites;
    }
    if (FilterDescription != PolicyType::None)
        std::erase_if(source, [this](const SummaryPtr& s) { return s->Policy != FilterDescription; });
    // Derived again from RequirementIndex, so the index decides even if the stored type has fallen
    // behind.
    FilterRequirement = SwitchRequirementType();
    if (FilterRequirement != RequirementType::All)
        std::erase_if(source, [this](const SummaryPtr& s) { return GetRequirement(s) != FilterRequirement; });
    const bool ascending = FilterMembers == MembersType::Increment;
    // Guilds already applied to come first in both directions; the member count orders the rest,
    // and equal counts keep their incoming order. With an applied guild of 30 members and others
    // of 12 and 5, ascending gives 30, 5, 12 and descending gives 30, 12, 5.
    std::stable_sort(source.begin(), source.end(), [&](const SummaryPtr& a, const SummaryPtr& b) {
        const int rankA = IsApplied(a) ? 2 : 1, rankB = IsApplied(b) ? 2 : 1;
        if (rankA != rankB) return rankA > rankB;
        return ascending ? a->MemberCount < b->MemberCount : a->MemberCount > b->MemberCount;
    });
    // Replaced before the reload, because the rows are filled from Guilds by index.
    Guilds = std::move(source);
    // Judged on the filtered list, so the notice also appears when the filters hide every guild.
    // The invite tab's own notice goes by the unfiltered Invites and is set in OnClickInviteTab.
    if (NowTabType == TabType::Join) Show(NoApplyGuild.get(), Guilds.empty());
    if (!Scroller) return;
    ListReload::Reload(*Scroller, false);
    GuildListRows::ParkHidden<GuildJoinUnit>(*Scroller);
}

void GuildInitialization::fillCell(SceneObject& cell, int index) {
    GuildJoinUnit* row = cell.getComponent<GuildJoinUnit>();
    if (!row || index < 0 || static_cast<size_t>(index) >= Guilds.size()) return;
    GuildListRows::Name(cell, index);
    const SummaryPtr& summary = Guilds[static_cast<size_t>(index)];
    // Rows are recycled, so the actions and the data are set again on each fill; anything left out
    // would linger from the guild the row showed before.
    row->JoinAction = Kit::Bound(*this, &GuildInitialization::Join);
    row->CancelAction = Kit::Bound(*this, &GuildInitialization::Cancel);
    row->RefuseAction = Kit::Bound(*this, &GuildInitialization::Refuse);
    // The mode and the tab flag are independent: an invited guild the player has also applied to
    // gets InApplying together with the invite flag.
    row->SetData(IsApplied(summary) ? GuildListMode::InApplying : GuildListMode::Join, summary,
                 NowTabType == TabType::Invite);
}

// The current tab's button is the one that can't be pressed, so a tab can't be chosen twice in a
// row. Positions follow the order in which the builder appends the buttons.
void GuildInitialization::SetCurrentTab(size_t tab) {
    for (size_t i = 0; i < TabButtons.size(); ++i)
        if (TabButtons[i]) TabButtons[i]->setInteractable(i != tab);
}

void GuildInitialization::UpdateInviteSign() { Show(InviteSign.get(), !Invites.empty()); }

void GuildInitialization::OnClickJoinTab() {
    SetCurrentTab(0);
    // Must precede the rebuild, which picks its source lists by NowTabType and, on this tab, also
    // settles the NoApplyGuild notice.
    NowTabType = TabType::Join;
    UpdateFilterGuild();
    UpdateInviteSign();
    Show(NoneInvite.get(), false);
}

void GuildInitialization::OnClickInviteTab() {
    SetCurrentTab(1);
    NowTabType = TabType::Invite;
    UpdateFilterGuild();
    Show(NoneInvite.get(), Invites.empty());
    // The rebuild leaves this notice alone on the invite tab, so one shown on the join tab would
    // stay over the invitations without this.
    Show(NoApplyGuild.get(), false);
}

// Keeps at most one popup: the previous one is destroyed before another is made. `chosen` is bound
// to this window and receives the picked position.
void GuildInitialization::OpenFilter(uint32_t titleText, const std::vector<std::string>& options, int index,
                                     std::function<void(GuildInitialization&, int)> chosen) {
    if (m_FilterWnd) destroy(&m_FilterWnd->sceneObject());
    // Cleared before the template check, so that the early return leaves no reference to the
    // destroyed popup.
    m_FilterWnd = nullptr;
    if (!FilterWndTemplate) return;
    FilterWnd& popup = sceneObject().scene()->instantiate(*FilterWndTemplate, &sceneObject());
    popup.sceneObject().setActive(true);
    popup.SetData(UIHost::GetString(titleText), options, index, Kit::Bound(*this, std::move(chosen)));
    m_FilterWnd = &popup;
}

void GuildInitialization::ClickSelectFilterDescription() {
    OpenFilter(DescriptionTitleText, DescriptionOptions, DescriptionIndex, [](GuildInitialization& w, int index) {
        // Picking the current entry again skips the rebuild and the reload of the list.
        if (index == w.DescriptionIndex) return;
        w.DescriptionIndex = index;
        // The cast needs PolicyType's values to follow the option order, with None at 0 for "all",
        // as Initialize pairs them.
        w.FilterDescription = static_cast<PolicyType>(index);
        w.UpdateFilterGuild();
        SetOption(w.DescriptionLabel.get(), w.DescriptionOptions, index);
    });
}

void GuildInitialization::ClickSelectFilterRequirement() {
    OpenFilter(RequirementTitleText, RequirementOptions, RequirementIndex, [](GuildInitialization& w, int index) {
        if (index == w.RequirementIndex) return;
        w.RequirementIndex = index;
        w.FilterRequirement = w.SwitchRequirementType();
        w.UpdateFilterGuild();
        SetOption(w.RequirementLabel.get(), w.RequirementOptions, index);
    });
}

// With only two orders the button flips between them and needs no popup.
void GuildInitialization::ClickSelectFilterMembers() { FilterMembersType(MembersIndex == 0 ? 1 : 0); }

void GuildInitialization::FilterMembersType(int index) {
    // Rejects positions without a text before the cast below, which relies on MembersType
    // numbering the orders as MembersOptions lists them.
    if (index == MembersIndex || index < 0 || static_cast<size_t>(index) >= MembersOptions.size()) return;
    MembersIndex = index;
    FilterMembers = static_cast<MembersType>(index);
    UpdateFilterGuild();
    SetOption(MembersLabel.get(), MembersOptions, index);
}

HelpWndInfo GuildInitialization::HelpInfo() {
    HelpWndInfo info;
    info.DispersionGroup = GameCore::GuideSystem::DispersionGroup::Guild;
    info.OpenPage = 0;
    info.CanChangePage = false;
    info.OpenLeftArrow = false;
    info.ShowPage = true;
    return info;
}

void GuildInitialization::ClickHelpBtn() { MainScreen::OpenHelpWnd(HelpInfo()); }

void GuildInitialization::ClickCreateGuildBtn() { Show(CreateForm.get(), true); }

// Choices in the create form change only its own index and label; nothing is filtered, and the
// values are read when the form is sent.
void GuildInitialization::ClickCreateFilterDescription() {
    OpenFilter(DescriptionTitleText, CreateDescriptionOptions, CreateDescriptionIndex,
               [](GuildInitialization& w, int index) {
                   if (index == w.CreateDescriptionIndex) return;
                   w.CreateDescriptionIndex = index;
                   SetOption(w.CreateDescriptionLabel.get(), w.CreateDescriptionOptions, index);
               });
}

void GuildInitialization::ClickCreateFilterRequirement() {
    OpenFilter(RequirementTitleText, CreateRequirementOptions, CreateRequirementIndex,
               [](GuildInitialization& w, int index) {
                   if (index == w.CreateRequirementIndex) return;
                   w.CreateRequirementIndex = index;
                   SetOption(w.CreateRequirementLabel.get(), w.CreateRequirementOptions, index);
               });
}

void GuildInitialization::ClickSendCreateGuild() {
    SetOption(CreateDescriptionLabel.get(), CreateDescriptionOptions, CreateDescriptionIndex);
    SetOption(CreateRequirementLabel.get(), CreateRequirementOptions, CreateRequirementIndex);
    // Position 1 keeps General, 0 becomes SlowPace and 2 QuickPace. The filter's plain cast would
    // not fit here, because without the "all" entry position 0 would turn into None.
    PolicyType policy = PolicyType::General;
    if (CreateDescriptionIndex == 0) policy = PolicyType::SlowPace;
    if (CreateDescriptionIndex == 2) policy = PolicyType::QuickPace;
    // The store checks the name and alerts its refusal.
    if (IGuildManager* guild = Store())
        guild->SendCreateGuild(CreateNameInput ? CreateNameInput->text() : std::string(), policy,
                               CreateRequirementIndex != 2, CreateRequirementIndex == 0);
}

void GuildInitialization::OnReceiveCreateGuild() {
    destroy(&sceneObject());
    if (auto* grid = dynamic_cast<IJiugonggeStore*>(GData::Find(StoreSlot::JiugonggeManager)))
        grid->CheckUpdateQuestProtocol(GameCore::JiugonggeSystem::JiugonggeType::ENTER_GUILD);
    if (GuildCreated) GuildCreated();
}

void GuildInitialization::OnReceiveUpdateInviteSummary(const Velmo::Guid& guildId) {
    // An empty id names no guild, so the list isn't rebuilt for it.
    if (guildId == Velmo::Guid()) return;
    const auto it = std::find_if(Invites.begin(), Invites.end(), [&](const SummaryPtr& s) { return s->Id == guildId; });
    if (it != Invites.end()) Invites.erase(it);
    // Runs even when no invitation matched; the rebuild then gives the same rows.
    UpdateFilterGuild();
    UpdateInviteSign();
}

void GuildInitialization::Join(const SummaryPtr& summary) {
    // The summary needs no null check, as rows are filled only from lists that went through
    // Present.
    if (IGuildManager* guild = Store()) guild->SendJoinGuild(summary->Id);
}

void GuildInitialization::Cancel(const SummaryPtr& summary) {
    if (IGuildManager* guild = Store()) guild->SendCancelJoin(summary->Id);
}

void GuildInitialization::Refuse(const SummaryPtr& summary) {
    IGuildManager* guild = Store();
    if (!guild) return;
    // The invitation is withdrawn in the player's own name.
    auto self = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildCharacterData>();
    // Only the account id is filled in; the other fields keep their defaults.
    self->Id = GData::Character().AccountId();
    guild->SendCancelInviteCharacter(summary->Id, self);
}

void BuildGuildInitialization(SceneObject& root) {
    using W = GuildInitialization;
    WindowBuilder<W> b(root);
    // The template is active inside an inactive parent: it stays hidden itself, while the copies
    // OpenFilter makes directly under the window can be seen.
    b.bindTemplate("Templates/FilterWnd", BuildFilterWnd, &W::FilterWndTemplate).sceneObject().setActive(true);
    b.part("Templates").setActive(false);

    Button& joinTab = b.button("Tabs/JoinTab", &W::OnClickJoinTab);
    // The order of the appends sets the tab numbers: join is 0 and invite is 1, as the
    // SetCurrentTab calls expect.
    b.append(&W::TabButtons, joinTab);
    Kit::Caption(b, "Tabs/JoinTab", W::JoinTabText);
    Button& inviteTab = b.button("Tabs/InviteTab", &W::OnClickInviteTab);
    b.append(&W::TabButtons, inviteTab);
    Kit::Caption(b, "Tabs/InviteTab", W::InviteTabText);
    b.image("Tabs/InviteTab/Sign", nullptr, "common_red_dot");
    // Hidden until UpdateInviteSign finds at least one invitation.
    b.object("Tabs/InviteTab/Sign", &W::InviteSign).setActive(false);

    b.button("Filters/DescriptionBtn", &W::ClickSelectFilterDescription);
    b.label("Filters/DescriptionBtn/Text", &W::DescriptionLabel);
    b.button("Filters/RequirementBtn", &W::ClickSelectFilterRequirement);
    b.label("Filters/RequirementBtn/Text", &W::RequirementLabel);
    b.button("Filters/MembersBtn", &W::ClickSelectFilterMembers);
    b.label("Filters/MembersBtn/Text", &W::MembersLabel);
    b.image("HelpBtn", nullptr, "common_btn_help");
    b.button("HelpBtn", &W::ClickHelpBtn);

    RecyclingList& list = b.add<RecyclingList>("Scroller", &W::Scroller);
    list.transform().setSize({880.0f, 400.0f});
    list.cellSize = {880.0f, W::RowHeight};
    GuildJoinUnit& cell = b.bindTemplate("Scroller/GuildJoinUnit", BuildGuildJoinUnit, &W::GuildJoinUnitTemplate);
    // The list makes its rows from this cell, and fillCell looks for the GuildJoinUnit on them; a
    // row without one stays unfilled.
    list.cellTemplate = &cell.sceneObject();
    // Both notices start hidden, so neither claims an empty list before a reply or a tab change
    // has settled it.
    b.object("NoApplyGuild", &W::NoApplyGuild).setActive(false);
    Kit::Text(b, "NoApplyGuild/Text", W::NoApplyGuildText);
    b.object("NoneInvite", &W::NoneInvite).setActive(false);
    Kit::Text(b, "NoneInvite/Text", W::NoneInviteText);

    b.image("CreateGuildBtn", nullptr, "btn_orange_n");
    b.button("CreateGuildBtn", &W::ClickCreateGuildBtn);
    Kit::Caption(b, "CreateGuildBtn", W::CreateGuildText);
    b.object("CreateForm", &W::CreateForm);
    b.input("CreateForm/NameInput", &W::CreateNameInput);
    b.button("CreateForm/DescriptionBtn", &W::ClickCreateFilterDescription);
    b.label("CreateForm/DescriptionBtn/Text", &W::CreateDescriptionLabel);
    b.button("CreateForm/RequirementBtn", &W::ClickCreateFilterRequirement);
    b.label("CreateForm/RequirementBtn/Text", &W::CreateRequirementLabel);
    b.image("CreateForm/SendBtn", nullptr, "btn_orange_n");
    b.button("CreateForm/SendBtn", &W::ClickSendCreateGuild);
    Kit::Caption(b, "CreateForm/SendBtn", W::CreateGuildText);
    // The form starts closed and is shown by ClickCreateGuildBtn.
    b.part("CreateForm").setActive(false);
}
