/*
 * Fills the guild information panel from the guild store and lets permitted players edit the
 * bulletin and recruit rule in place; a smaller component handles the bulletin alone. Edits are
 * sent to the store, and its update events then redraw the view and close the editor. The recruit
 * form keeps its choices as option indexes, which small helpers turn into policies and rules and
 * back. The raid area works from the store's list of periods, preferring the open one and falling
 * back to the one that ended last.
 */
#include "social/GuildBulletinInformation.h"

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Stores/IGuildManager.h"
#include "core/System/Errors.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ParameterDefine.h"
#include "ui/Kit/Caption.h"
#include "social/CrusadeStoryInfo.h"
#include "social/GuildJoinUnit.h"
#include "social/GuildRules.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Pagers/FilterWnd.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using namespace GameCore::Guilds::Protocols::Structure;
using GameCore::Guilds::GuildMemberPermission;
using GameCore::Guilds::PolicyType;
using Text = GameCore::GameSettingContextExtensions;

namespace {

using OpenPtr = std::shared_ptr<GuildCrusadeOpenData>;

// Null when the slot is empty or holds another type; every caller here tests it.
IGuildManager* Store() { return dynamic_cast<IGuildManager*>(GData::Find(StoreSlot::GuildManager)); }

// Tolerates an unbound label, so the callers can pass `get()` results untested.
void SetText(Label* label, const std::string& text) {
    if (label) label->setText(text);
}
void Show(SceneObject* part, bool shown) {
    if (part) part->setActive(shown);
}
// An index outside the options leaves the label's old text in place.
void SetOption(Label* label, const std::vector<std::string>& options, int index) {
    if (label && index >= 0 && static_cast<size_t>(index) < options.size())
        label->setText(options[static_cast<size_t>(index)]);
}

// The first period with the latest end among those `keep` accepts.
template <class Keep>
OpenPtr LatestEnded(const IGuildManager::CrusadeOpenList& periods, Keep keep) {
    // Stays null when no period is accepted. The comparison is strict, so of ends 10, 20 and 20
    // the second period wins. Ends are compared only with each other, not with the clock.
    OpenPtr latest;
    for (const auto& period : periods)
        if (period && keep(*period) && (!latest || period->EndTime > latest->EndTime)) latest = period;
    return latest;
}

// The pointer is borrowed from `guild` and must not outlive it. Null means the guild has no result
// for that group.
const GuildCrusadeData* CrusadeResultOf(const GuildData& guild, uint32_t group) {
    for (const auto& data : guild.GuildCrusadeDatas)
        if (data && data->CrusadeGroup == group) return data.get();
    return nullptr;
}

// A rank counts only with points behind it: rank 12 with 350 points gives "12", but rank 12 with 0
// points gives the unranked text, as does a missing period or result.
std::string RankText(const GuildData& guild, const OpenPtr& period) {
    const GuildCrusadeData* result = period ? CrusadeResultOf(guild, period->CrusadeGroupId) : nullptr;
    if (result && result->CrusadePoint > 0) return std::to_string(result->Rank);
    return UIHost::GetString(GuildBulletinInformation::UnrankedText);
}

// A list holding only null entries counts as empty. Once this returns true, `LatestEnded` with a
// filter that accepts everything cannot return null, and the click handlers below rely on that.
bool AnyPeriod(const IGuildManager::CrusadeOpenList& periods) {
    for (const auto& period : periods)
        if (period) return true;
    return false;
}

}  // namespace

uint32_t GuildBulletinInformation::PolicyTextOf(PolicyType policy) { return GuildJoinUnit::PolicyText(policy); }

// Being closed outranks review: a rule that is not public reads as closed even when `JoinReview`
// is set.
uint32_t GuildBulletinInformation::RequirementTextOf(const GuildRecruitRule& rule) {
    if (!rule.Public) return GuildJoinUnit::NonPublicText;
    return rule.JoinReview ? GuildJoinUnit::ApplicationText : GuildJoinUnit::FreeJoinText;
}

// The result is a position in `DescriptionOptions`, so it must follow the order in `BuildOptions`.
// `QuickPace` gives 2, the third entry.
int GuildBulletinInformation::PolicyIndexOf(PolicyType policy) {
    if (policy == PolicyType::SlowPace) return 0;
    if (policy == PolicyType::QuickPace) return 2;
    return 1;
}

// The position in `RequirementOptions`, testing closed first just as the text does.
int GuildBulletinInformation::RequirementIndexOf(const GuildRecruitRule& rule) {
    if (!rule.Public) return 2;
    return rule.JoinReview ? 1 : 0;
}

// The way back from `PolicyIndexOf`, but not an exact inverse: a policy without an option of its
// own becomes index 1 and returns as `General`.
PolicyType GuildBulletinInformation::PolicyOfIndex(int index) {
    if (index == 0) return PolicyType::SlowPace;
    if (index == 2) return PolicyType::QuickPace;
    return PolicyType::General;
}

// An absent store or guild reads as an empty bulletin, so comparisons with typed text need no
// extra case.
std::string GuildBulletinInformation::CurrentBulletin() const {
    const IGuildManager* guild = Store();
    const auto data = guild ? guild->Data() : nullptr;
    return data ? Velmo::StrOrEmpty(data->Bulletin) : std::string();
}

// The order of the ids gives the indexes their meaning: slow, general, quick, and free, reviewed,
// closed. Changing it means changing the index helpers and the comparisons in `OnClickOkButton`
// too. The lists are cleared first because each update builds them again.
void GuildBulletinInformation::BuildOptions() {
    DescriptionOptions.clear();
    for (uint32_t id : {GuildJoinUnit::SlowPaceText, GuildJoinUnit::GeneralText, GuildJoinUnit::QuickPaceText})
        DescriptionOptions.push_back(UIHost::GetString(id));
    RequirementOptions.clear();
    for (uint32_t id : {GuildJoinUnit::FreeJoinText, GuildJoinUnit::ApplicationText, GuildJoinUnit::NonPublicText})
        RequirementOptions.push_back(UIHost::GetString(id));
}

void GuildBulletinInformation::start() {
    BuildOptions();
    ShowBulletinView();
    Show(SetGuildRecruitInfo.get(), false);
    Show(SetRecruitMask.get(), false);
    IGuildManager* guild = Store();
    // Kept for the panel's life: a rank change while it is open does not change it.
    IsCanEdit = guild && GuildRules::CanEditBulletin(*guild);
    Show(EditBtn.get(), IsCanEdit);
    SetGuildInformation();
    if (guild) {
        // Both events share one handler, so either answer redraws the whole panel. The
        // subscription is made only here, with the store present at the start.
        m_Events.Listen(guild->ReceiveUpdateBulletin, *this, &GuildBulletinInformation::OnReceiveUpdate);
        m_Events.Listen(guild->ReceiveUpdateRecruitRule, *this, &GuildBulletinInformation::OnReceiveUpdate);
    }
}

void GuildBulletinInformation::SetGuildInformation() {
    IGuildManager* guild = Store();
    const auto data = guild ? guild->Data() : nullptr;
    // Without a guild the texts are blanked, so nothing of an earlier guild stays readable.
    if (!data) {
        for (Label* label : {GuildName.get(), MemberCount.get(), PolicyText.get(), RequirementText.get(), Content.get()})
            SetText(label, "");
        Show(CrusadeRankPart.get(), false);
        return;
    }
    // A guild without a rule reads as the rule's defaults.
    const GuildRecruitRule rule = data->RecruitRule ? *data->RecruitRule : GuildRecruitRule();
    SetText(PolicyText.get(), UIHost::GetString(PolicyTextOf(rule.Policy)));
    SetText(RequirementText.get(), UIHost::GetString(RequirementTextOf(rule)));
    SetText(GuildName.get(), Velmo::StrOrEmpty(data->Name));
    SetText(MemberCount.get(), GuildJoinUnit::MemberCountText(static_cast<uint32_t>(data->Members.size())));
    SetText(Content.get(), Velmo::StrOrEmpty(data->Bulletin));

    const auto& periods = guild->GuildCrusadeOpenDatas();
    // With no period at all, both rank places stay visible and carry the same fixed text, while
    // the button turns grey.
    if (!AnyPeriod(periods)) {
        Show(Prompt.get(), false);
        SetCrusadeButtonGrey(true);
        SetText(LastRankText.get(), UIHost::GetString(NoCrusadeRankText));
        SetText(NowRankText.get(), UIHost::GetString(NoCrusadeRankText));
        Show(CrusadeRankPart.get(), true);
        Show(LastRankPart.get(), true);
        Show(NowRankPart.get(), true);
        return;
    }
    Show(CrusadeRankPart.get(), true);
    if (const auto open = guild->NowOpenCrusade()) {
        const int32_t need =
            Text::GetIntParameter(GData::Settings(), GameCore::ParameterDefine::Join_Crusade_Need_Material, 0);
        const auto self = guild->Self();
        // A setting below 1 is caught before the division, which also rules out dividing by zero.
        // The division drops the remainder: 7 material at a need of 3 pays for 2 entries, and 2
        // material for none.
        const int32_t times =
            need < 1 || !self ? 0 : self->GetCrusadeMaterial(open->CrusadeGroupId, GData::ServerTime()) / need;
        const CrusadeStoryInfo story = CrusadeStoryInfo::Load();
        // The red dot shows when any of three things holds: no account is saved with the story
        // record, the saved account is another one, or the material pays for at least one entry.
        // It is hidden only for an account that is already recorded and cannot pay.
        Show(Prompt.get(),
             story.AccountId == Velmo::Guid() || story.AccountId != GData::Character().AccountId() || times > 0);
        // Null entries are left out. A last rank needs a period besides the open one, so a list of
        // one hides that part and a list of two shows it.
        size_t count = 0;
        for (const auto& period : periods) count += period ? 1 : 0;
        Show(NowRankPart.get(), true);
        Show(LastRankPart.get(), count >= 2);
        if (count >= 2) {
            // The open period is skipped by its id, because it may itself have the latest end.
            const auto last =
                LatestEnded(periods, [&](const GuildCrusadeOpenData& p) { return p.UniqueId != open->UniqueId; });
            SetText(LastRankText.get(), RankText(*data, last));
        }
        // Anything below 1 means no rank yet: 0 shows the unranked text, 4 shows "4".
        const int32_t now = guild->NowCrusadeRank();
        SetText(NowRankText.get(), now < 1 ? UIHost::GetString(UnrankedText) : std::to_string(now));
        SetCrusadeButtonGrey(false);
        return;
    }
    // There are periods but none is open, so only the last rank is shown.
    Show(Prompt.get(), false);
    Show(NowRankPart.get(), false);
    Show(LastRankPart.get(), true);
    const auto last = LatestEnded(periods, [](const GuildCrusadeOpenData&) { return true; });
    SetText(LastRankText.get(), RankText(*data, last));
    // Grey under the same condition by which `ClickCrusadeBtn` refuses to open the raid, so the
    // two must change together. A result with 0 points still leaves the button coloured, though
    // its rank reads as unranked.
    SetCrusadeButtonGrey(!last || !CrusadeResultOf(*data, last->CrusadeGroupId));
}

// Changes only the look: a grey button still takes clicks, and `ClickCrusadeBtn` answers them with
// an alert. A null material removes the grey.
void GuildBulletinInformation::SetCrusadeButtonGrey(bool grey) {
    if (CrusadeBtn) CrusadeBtn->material = grey ? std::make_shared<Material>(GrayShader) : nullptr;
}

// Takes the form's choices from the stored rule. Without a rule, the indexes and labels keep what
// they hold.
void GuildBulletinInformation::SetDropdown() {
    const IGuildManager* guild = Store();
    const auto data = guild ? guild->Data() : nullptr;
    if (!data || !data->RecruitRule) return;
    DescriptionIndex = PolicyIndexOf(data->RecruitRule->Policy);
    RequirementIndex = RequirementIndexOf(*data->RecruitRule);
    SetOption(DescriptionLabel.get(), DescriptionOptions, DescriptionIndex);
    SetOption(RequirementLabel.get(), RequirementOptions, RequirementIndex);
}

// Refills the text from the store before showing it, so whatever was typed in the input is not
// carried over.
void GuildBulletinInformation::ShowBulletinView() {
    SetText(Content.get(), CurrentBulletin());
    if (Content) Content->sceneObject().setActive(true);
    if (Input) Input->sceneObject().setActive(false);
}

void GuildBulletinInformation::OnClickEditButton() {
    // Tested again here, although the button is hidden from players who may not edit.
    if (!IsCanEdit) return;
    Show(SetGuildRecruitInfo.get(), true);
    Show(SetRecruitMask.get(), true);
    Show(EditBtn.get(), false);
    // The raid ranks and button make room for the form; `LeaveEditMode` brings them back, so a
    // part hidden here has to be shown there.
    Show(CrusadeRankPart.get(), false);
    if (CrusadeBtn) CrusadeBtn->sceneObject().setActive(false);
    // Reloads the choices from the stored rule, so ones picked and then cancelled earlier do not
    // come back.
    SetDropdown();
    if (Input) {
        // The input starts with the stored bulletin, which is how `OnClickOkButton` can tell an
        // untouched text from an edited one.
        Input->setText(CurrentBulletin());
        Input->sceneObject().setActive(true);
    }
    if (Content) Content->sceneObject().setActive(false);
}

void GuildBulletinInformation::OpenFilter(uint32_t titleText, const std::vector<std::string>& options, int index,
                                          std::function<void(GuildBulletinInformation&, int)> chosen) {
    // Only one popup is kept at a time. The reference is emptied right after the old one is
    // destroyed, because the method may still return early below and would otherwise keep pointing
    // at it.
    if (m_FilterWnd) destroy(&m_FilterWnd->sceneObject());
    m_FilterWnd = nullptr;
    SceneObject* layer = UIHost::AlertParent();
    if (!FilterWndTemplate || !layer) return;
    FilterWnd& popup = sceneObject().scene()->instantiate(*FilterWndTemplate, layer);
    popup.sceneObject().setActive(true);
    // The callback receives the panel as an argument, so the lambdas passed in by the two callers
    // capture nothing.
    popup.SetData(UIHost::GetString(titleText), options, index, Kit::Bound(*this, std::move(chosen)));
    m_FilterWnd = &popup;
}

// Choosing an option changes only the index and the label; nothing is sent until OK. Picking the
// current option again does nothing.
void GuildBulletinInformation::ClickFilterDescription() {
    OpenFilter(DescriptionTitleText, DescriptionOptions, DescriptionIndex, [](GuildBulletinInformation& w, int index) {
        if (index == w.DescriptionIndex) return;
        w.DescriptionIndex = index;
        SetOption(w.DescriptionLabel.get(), w.DescriptionOptions, index);
    });
}

// Works like the policy popup, with the requirement's own index and label.
void GuildBulletinInformation::ClickFilterRequirement() {
    OpenFilter(RequirementTitleText, RequirementOptions, RequirementIndex, [](GuildBulletinInformation& w, int index) {
        if (index == w.RequirementIndex) return;
        w.RequirementIndex = index;
        SetOption(w.RequirementLabel.get(), w.RequirementOptions, index);
    });
}

// Can send two messages: the bulletin only if its text changed, then the rule. Its two flags come
// from the requirement index: 0 sends true and true, 1 sends true and false, 2 sends false and
// false. The second flag thus means joining without review, the opposite sense of `JoinReview`.
void GuildBulletinInformation::OnClickOkButton() {
    IGuildManager* guild = Store();
    if (!IsCanEdit || !guild) return;
    if (Input && Input->sceneObject().activeSelf()) {
        // Sent as typed: the server judges its length and words.
        if (Input->text() == CurrentBulletin())
            ShowBulletinView();
        else
            guild->SendEditBulletin(Input->text());
    }
    // The rule goes each time; the edit mode stays open until an update answers.
    guild->SendEditRecruitRule(PolicyOfIndex(DescriptionIndex), RequirementIndex != 2, RequirementIndex == 0);
}

// Undoes `OnClickEditButton` part by part. The edit button returns only for players who may edit.
void GuildBulletinInformation::LeaveEditMode() {
    Show(SetGuildRecruitInfo.get(), false);
    Show(SetRecruitMask.get(), false);
    Show(EditBtn.get(), IsCanEdit);
    Show(CrusadeRankPart.get(), true);
    if (CrusadeBtn) CrusadeBtn->sceneObject().setActive(true);
    ShowBulletinView();
}

// Cancelling sends nothing. The picked indexes stay until the next edit loads the rule again.
void GuildBulletinInformation::OnClickNoButton() { LeaveEditMode(); }

void GuildBulletinInformation::OnReceiveUpdate() {
    // Any update ends the edit mode: typed text and choices not yet answered are dropped.
    BuildOptions();
    // Comes after the options are rebuilt, since the labels take their text from those lists.
    SetDropdown();
    SetGuildInformation();
    LeaveEditMode();
}

void GuildBulletinInformation::ClickCrusadeBtn() {
    IGuildManager* guild = Store();
    const auto data = guild ? guild->Data() : nullptr;
    if (!guild || !AnyPeriod(guild->GuildCrusadeOpenDatas())) {
        AlertWnd::Create(NoCrusadeText, 0);
        return;
    }
    // An open raid can always be entered; otherwise the guild needs a result in the period that
    // ended last, to have something to look at.
    if (!guild->NowOpenCrusade()) {
        // Cannot be null here, because the test above found at least one period.
        const auto last = LatestEnded(guild->GuildCrusadeOpenDatas(), [](const GuildCrusadeOpenData&) { return true; });
        if (!data || !CrusadeResultOf(*data, last->CrusadeGroupId)) {
            AlertWnd::Create(NoCrusadeText, 0);
            return;
        }
    }
    // Optional; without a handler the click ends here.
    if (OpenCrusadeAction) OpenCrusadeAction();
}

void GuildBulletinInformation::ClickCrusadeRankDetail() {
    IGuildManager* guild = Store();
    if (!guild || !AnyPeriod(guild->GuildCrusadeOpenDatas())) {
        AlertWnd::Create(NoRankingText, 0);
        return;
    }
    // The open period comes first, then the one that ended last. Unlike the raid button, this does
    // not require the guild to have a result of its own.
    auto period = guild->NowOpenCrusade();
    if (!period) period = LatestEnded(guild->GuildCrusadeOpenDatas(), [](const GuildCrusadeOpenData&) { return true; });
    if (ClickCrusadeRankDetailAction) ClickCrusadeRankDetailAction(period->CrusadeGroupId);
}

// Allowed only until `start` has finished, because the text is copied into the label there and a
// later value would never be shown.
void GuildBulletin::SetBulletin(std::string bulletin) {
    if (m_Started) throw Velmo::InvalidOperationException("Bulletin property only for before Start set.");
    m_Bulletin = std::move(bulletin);
}

void GuildBulletin::SetEditable(bool editable) {
    // The same limit as for the bulletin: `start` reads this value once to show or hide the edit
    // button.
    if (m_Started) throw Velmo::InvalidOperationException("Editable property only for before Start set.");
    m_Editable = editable;
}

void GuildBulletin::start() {
    // Only a bulletin that was never set is refused; an empty string counts as set.
    if (!m_Bulletin) throw Velmo::ArgumentException("Require set Bulletin property before active.", "Bulletin");
    if (Text) {
        Text->setText(*m_Bulletin);
        Text->sceneObject().setActive(true);
    }
    if (Input) Input->sceneObject().setActive(false);
    Show(EditBtn.get(), m_Editable);
    if (IGuildManager* guild = Store())
        m_Events.Listen(guild->ReceiveUpdateBulletin, *this, &GuildBulletin::OnReceiveUpdateBulletin);
    // Set last, so if the check above throws, the setters can still be used.
    m_Started = true;
}

// One button does three things. With the input hidden it opens the editor; with the input open it
// sends a changed text, or just closes the editor if the text is unchanged.
void GuildBulletin::OnClickEditButton() {
    IGuildManager* guild = Store();
    const auto data = guild ? guild->Data() : nullptr;
    const std::string current = data ? Velmo::StrOrEmpty(data->Bulletin) : std::string();
    if (Input && Input->sceneObject().activeSelf()) {
        // After sending, the input stays open; `OnReceiveUpdateBulletin` closes it when the update
        // arrives.
        if (Input->text() != current) {
            if (guild) guild->SendEditBulletin(Input->text());
            return;
        }
        Input->sceneObject().setActive(false);
        if (Text) Text->sceneObject().setActive(true);
        return;
    }
    if (Input) {
        Input->setText(current);
        Input->sceneObject().setActive(true);
    }
    if (Text) Text->sceneObject().setActive(false);
}

// Runs on any bulletin update, so text still being typed at that moment is dropped in favour of
// the stored one.
void GuildBulletin::OnReceiveUpdateBulletin() {
    IGuildManager* guild = Store();
    const auto data = guild ? guild->Data() : nullptr;
    if (Input) {
        Input->setText("");
        Input->sceneObject().setActive(false);
    }
    if (Text) {
        Text->setText(data ? Velmo::StrOrEmpty(data->Bulletin) : std::string());
        Text->sceneObject().setActive(true);
    }
}

void BuildGuildBulletinInformation(SceneObject& root) {
    using W = GuildBulletinInformation;
    WindowBuilder<W> b(root);
    // The template itself is switched on while its `Templates` holder is switched off on the next
    // line, so the original stays hidden under the holder.
    b.bindTemplate("Templates/FilterWnd", BuildFilterWnd, &W::FilterWndTemplate).sceneObject().setActive(true);
    b.part("Templates").setActive(false);
    b.label("GuildName", &W::GuildName);
    b.label("MemberCount", &W::MemberCount);
    b.label("Policy", &W::PolicyText);
    b.label("Requirement", &W::RequirementText);
    b.label("Bulletin/Content", &W::Content).wrap = true;
    b.input("Bulletin/Input", &W::Input);
    b.image("EditBtn", nullptr, "common_btn_edit");
    b.button("EditBtn", &W::OnClickEditButton);
    // The same object is bound a third time, now as a whole, because the panel shows and hides it.
    b.part("EditBtn", &W::EditBtn);

    // The recruit form stands hidden until the president edits.
    b.object("RecruitMask", &W::SetRecruitMask).setActive(false);
    b.fill("RecruitMask");
    // Starts hidden like the mask; the two are always shown and hidden together.
    b.object("SetGuildRecruitInfo", &W::SetGuildRecruitInfo).setActive(false);
    b.button("SetGuildRecruitInfo/DescriptionBtn", &W::ClickFilterDescription);
    b.label("SetGuildRecruitInfo/DescriptionBtn/Text", &W::DescriptionLabel);
    b.button("SetGuildRecruitInfo/RequirementBtn", &W::ClickFilterRequirement);
    b.label("SetGuildRecruitInfo/RequirementBtn/Text", &W::RequirementLabel);
    b.image("SetGuildRecruitInfo/OkBtn", nullptr, "btn_orange_n");
    b.button("SetGuildRecruitInfo/OkBtn", &W::OnClickOkButton);
    Kit::Caption(b, "SetGuildRecruitInfo/OkBtn", W::OkText);
    b.image("SetGuildRecruitInfo/NoBtn", nullptr, "btn_blue_n");
    b.button("SetGuildRecruitInfo/NoBtn", &W::OnClickNoButton);
    Kit::Caption(b, "SetGuildRecruitInfo/NoBtn", W::NoText);

    // The container is bound as well as its two halves, so that editing can hide all ranks at once
    // while each half is still switched on its own.
    b.object("CrusadeRankPart", &W::CrusadeRankPart);
    b.object("CrusadeRankPart/LastRank", &W::LastRankPart);
    b.label("CrusadeRankPart/LastRank/Text", &W::LastRankText);
    b.object("CrusadeRankPart/NowRank", &W::NowRankPart);
    b.label("CrusadeRankPart/NowRank/Text", &W::NowRankText);
    b.image("CrusadeRankPart/RankDetailBtn", nullptr, "common_arrow_right");
    b.button("CrusadeRankPart/RankDetailBtn", &W::ClickCrusadeRankDetail);
    // This image is bound to a field, unlike the other buttons' images, because greying replaces
    // its material.
    b.image("CrusadeBtn", &W::CrusadeBtn, "guild_btn_crusade");
    b.button("CrusadeBtn", &W::ClickCrusadeBtn);
    b.image("CrusadeBtn/Prompt", nullptr, "common_red_dot");
    b.object("CrusadeBtn/Prompt", &W::Prompt);
}

// Builds only the parts. Whoever creates this object still has to call `SetBulletin` before it
// starts.
void BuildGuildBulletin(SceneObject& root) {
    using W = GuildBulletin;
    WindowBuilder<W> b(root);
    b.label("Text", &W::Text).wrap = true;
    b.input("Input", &W::Input);
    b.image("EditBtn", nullptr, "common_btn_edit");
    b.button("EditBtn", &W::OnClickEditButton);
    b.part("EditBtn", &W::EditBtn);
}
