/*
 * Shows one dialog that serves eleven kinds of guild alert, from a single prefab with a member, a
 * guild and an invite panel. Open replaces the caller's previous dialog with a fresh copy, and
 * SetData switches on the panel, part and buttons that the type needs. The builder leaves those
 * panels and parts hidden, so SetData has to turn on only what it uses. Clicks end in
 * OnClickConfirm, which runs the stored actions and closes, or in OnClickBack, which just closes.
 */
#include "social/GuildAlertWnd.h"

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "ui/Kit/Caption.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using Text = GameCore::GameSettingContextExtensions;
using Type = GuildAlertWnd::GuildAlertType;

const std::string GuildAlertWnd::Path = WindowPath::InBundles("GUI/GuildWnd/GuildAlertWnd");

namespace {

// Both helpers skip a null target, so a part absent from the prefab costs only its own display.
void Show(SceneObject* part, bool shown) {
    if (part) part->setActive(shown);
}
void SetText(Label* label, const std::string& text) {
    if (label) label->setText(text);
}
std::string Formatted(uint32_t id, const std::string& name) { return Text::Format(GData::Settings(), id, name); }

}  // namespace

void BuildGuildAlertWnd(SceneObject& root) {
    using W = GuildAlertWnd;
    WindowBuilder<W> b(root);
    b.window().HeroAtlas = Atlases::HeroPictures("HeroAtlas");
    b.image("Mask", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    b.fill("Mask");
    b.image("Panel/Bg", nullptr, "common_alert_bg");

    b.object("Panel/Member", &W::MemberPanel);
    b.image("Panel/Member/HeroPic", &W::HeroPic);
    b.label("Panel/Member/Title", &W::MemberTitle);
    b.object("Panel/Member/ReplacePresident", &W::ReplacePresident).setActive(false);
    b.label("Panel/Member/ReplacePresident/Content", &W::ReplacePresidentContent).wrap = true;
    b.object("Panel/Member/Permission", &W::Permission).setActive(false);
    b.label("Panel/Member/Permission/Name", &W::PermissionName);
    b.label("Panel/Member/Permission/Content", &W::PermissionContent).wrap = true;
    b.object("Panel/Member/ReleaseVicePresident", &W::ReleaseVicePresident).setActive(false);
    b.label("Panel/Member/ReleaseVicePresident/Content", &W::ReleaseVicePresidentContent).wrap = true;
    b.object("Panel/Member/VicePresident", &W::VicePresident).setActive(false);
    b.label("Panel/Member/VicePresident/Content", &W::VicePresidentContent).wrap = true;
    b.object("Panel/Member/Exclude", &W::Exclude).setActive(false);
    b.label("Panel/Member/Exclude/Name", &W::ExcludeName);
    b.part("Panel/Member").setActive(false);

    b.object("Panel/Guild", &W::GuildPanel);
    b.label("Panel/Guild/Title", &W::GuildTitle);
    b.object("Panel/Guild/LeaveGuild", &W::LeaveGuild).setActive(false);
    b.label("Panel/Guild/LeaveGuild/Content", &W::LeaveGuildContent).wrap = true;
    b.object("Panel/Guild/DisbandGuild", &W::DisbandGuild).setActive(false);
    // This text needs no name, so it is fixed here and SetData only shows the part.
    Kit::Text(b, "Panel/Guild/DisbandGuild/Content", W::DisbandGuildText).wrap = true;
    b.object("Panel/Guild/Disband", &W::Disband).setActive(false);
    b.label("Panel/Guild/Disband/Name", &W::DisbandName);
    b.part("Panel/Guild").setActive(false);

    b.object("Panel/Invite", &W::Invite).setActive(false);
    b.input("Panel/Invite/InputField", &W::InputField);
    b.label("Panel/Invite/InputField/Placeholder", &W::Placeholder);
    b.image("Panel/Invite/SearchBtn", nullptr, "common_btn_search");
    // Searching shares the Yes button's handler; the invite action then receives the input field.
    b.button("Panel/Invite/SearchBtn", &W::OnClickConfirm);

    b.object("Panel/YesBtn", &W::YesBtn);
    b.image("Panel/YesBtn", nullptr, "btn_orange_n");
    b.button("Panel/YesBtn", &W::OnClickConfirm);
    Kit::Caption(b, "Panel/YesBtn", W::YesText);
    b.object("Panel/NoBtn", &W::NoBtn);
    b.image("Panel/NoBtn", nullptr, "btn_blue_n");
    b.button("Panel/NoBtn", &W::OnClickBack);
    Kit::Caption(b, "Panel/NoBtn", W::NoText);
    // The single button for types without a yes/no choice. It carries the Yes caption because it
    // confirms for every type but the invite.
    b.object("Panel/BackBtn", &W::BackBtn);
    b.image("Panel/BackBtn", nullptr, "btn_orange_n");
    b.button("Panel/BackBtn", &W::OnClickSingleButton);
    Kit::Caption(b, "Panel/BackBtn", W::YesText);
    root.setActive(false);
}

namespace {
const AssetRegistration g_Registration(GuildAlertWnd::Path, BuildGuildAlertWnd);
}  // namespace

// The previous dialog is closed before loading, so a failure returns null with the caller's
// reference already cleared.
GuildAlertWnd* GuildAlertWnd::Open(Ref<GuildAlertWnd>& previous, GuildAlertType type, uint32_t heroBookID,
                                   const std::string& name, Action action) {
    Close(previous);
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const GuildAlertWnd* source = prefab ? prefab->component<GuildAlertWnd>() : nullptr;
    Scene* scene = Scene::current();
    if (!source || !scene) return nullptr;
    GuildAlertWnd& wnd = scene->instantiate(*source, UIHost::AlertParent());
    previous = &wnd;
    // Activation has to come before SetData: an unknown hero makes SetData switch the dialog off,
    // and activating afterwards would show it again without its texts.
    wnd.sceneObject().setActive(true);
    wnd.SetData(type, heroBookID, name, std::move(action));
    return &wnd;
}

// Clearing the reference after closing makes a second call harmless, as an empty one is skipped.
void GuildAlertWnd::Close(Ref<GuildAlertWnd>& dialog) {
    if (GuildAlertWnd* open = dialog.get()) open->Close();
    dialog = nullptr;
}

void GuildAlertWnd::SetData(GuildAlertType type, uint32_t heroBookID, const std::string& name, Action action) {
    CilckAction = std::move(action);
    m_Type = type;
    const auto value = static_cast<uint8_t>(type);
    // The number picks the panel: 1 to 7 the member panel, 8 to 10 the guild panel, 11 the invite.
    // A type added to the enum must keep to these ranges or the tests here must change with it.
    if (value < 1 || value > 11) return;

    if (value <= 7) {
        // Without a hero row the dialog is already hidden, so texts and buttons are left alone.
        if (!SetMember(heroBookID)) return;
        auto title = [this](uint32_t id) { SetText(MemberTitle.get(), UIHost::GetString(id)); };
        // Shared by the three transfer types, which show the name in its own label above a fixed
        // text. The other member types with a content text insert the name into it through
        // Formatted.
        auto permission = [&](uint32_t titleId, uint32_t contentId) {
            title(titleId);
            Show(Permission.get(), true);
            SetText(PermissionName.get(), name);
            SetText(PermissionContent.get(), UIHost::GetString(contentId));
        };
        switch (type) {
        case Type::ReplacePresident:
            title(PresidentTitleText);
            Show(ReplacePresident.get(), true);
            SetText(ReplacePresidentContent.get(), Formatted(ReplacePresidentText, name));
            break;
        case Type::TransferPresident: permission(PresidentTitleText, TransferPresidentText); break;
        case Type::TransferVicePresident: permission(VicePresidentTitleText, TransferVicePresidentText); break;
        case Type::TransferGeneral: permission(GeneralTitleText, TransferGeneralText); break;
        case Type::ReleaseVicePresident:
            title(ReleaseVicePresidentTitleText);
            Show(ReleaseVicePresident.get(), true);
            SetText(ReleaseVicePresidentContent.get(), Formatted(ReleaseVicePresidentText, name));
            break;
        case Type::VicePresident:
            title(VicePresidentTitleText);
            Show(VicePresident.get(), true);
            SetText(VicePresidentContent.get(), Formatted(VicePresidentText, name));
            break;
        // Six of the seven member values have their own case, so this takes the remaining one,
        // Exclude.
        default:
            title(ExcludeTitleText);
            Show(Exclude.get(), true);
            SetText(ExcludeName.get(), name);
            break;
        }
    } else if (value <= 10) {
        Show(GuildPanel.get(), true);
        if (type == Type::LeaveGuild) {
            SetText(GuildTitle.get(), UIHost::GetString(LeaveTitleText));
            Show(LeaveGuild.get(), true);
            SetText(LeaveGuildContent.get(), Formatted(LeaveText, name));
        } else if (type == Type::DisbandGuild) {
            SetText(GuildTitle.get(), UIHost::GetString(DisbandTitleText));
            Show(DisbandGuild.get(), true);
        } else {
            // The last guild type shares the title with DisbandGuild but shows only the name, and
            // it gets the single button below.
            SetText(GuildTitle.get(), UIHost::GetString(DisbandTitleText));
            Show(Disband.get(), true);
            SetText(DisbandName.get(), name);
        }
    } else {
        Show(Invite.get(), true);
        if (InputField) InputField->setText("");
        SetText(Placeholder.get(), "");
    }

    // These six ask a question and get Yes and No; the rest get the single button.
    // TransferPresident, for instance, gives false, so only BackBtn shows, and clicking it still
    // runs the action.
    const bool yesAndNo = type == Type::ReplacePresident || type == Type::ReleaseVicePresident ||
                          type == Type::VicePresident || type == Type::Exclude || type == Type::LeaveGuild ||
                          type == Type::DisbandGuild;
    ShowButtons(yesAndNo);
}

// Returns false when the hero table or the row is missing. The dialog is then switched off but not
// destroyed; the caller's reference keeps hold of it until the next Open or Close.
bool GuildAlertWnd::SetMember(uint32_t heroBookID) {
    Show(MemberPanel.get(), true);
    Show(GuildPanel.get(), false);
    const auto& book = GData::Settings().HeroBook;
    const auto* row = book ? book->Find(heroBookID) : nullptr;
    if (!row) {
        sceneObject().setActive(false);
        return false;
    }
    if (HeroPic) {
        HeroPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
        if (HeroAtlas) {
            // Sprites are named by the row's id in decimal, so id 10099 looks up "10099". The
            // native size is taken after the sprite is set, because it depends on that sprite.
            HeroPic->sprite = HeroAtlas->getSprite(std::to_string(row->Id));
            HeroPic->setNativeSize();
        }
    }
    return true;
}

// BackBtn is the exact opposite of the other two, so there is always a way to answer.
void GuildAlertWnd::ShowButtons(bool yesAndNo) {
    Show(YesBtn.get(), yesAndNo);
    Show(NoBtn.get(), yesAndNo);
    Show(BackBtn.get(), !yesAndNo);
}

void GuildAlertWnd::OnClickConfirm() {
    // An action may open the caller's next dialog, which closes this one: keep copies.
    const Action action = CilckAction;
    // Neither Open nor SetData sets this action, so it has to be set on the dialog that Open
    // returns; until then the search button just closes the dialog, after the plain action if
    // there is one.
    const InviteAction invite = CilckInviteAction;
    if (action) action();
    // Runs before Close because the action is handed the live input field, not a copy of its text.
    if (invite && InputField) invite(*InputField);
    Close();
}

void GuildAlertWnd::OnClickBack() { Close(); }

// For an invite this button means leaving without searching, so no action runs. For the other
// types it acts as the confirmation.
void GuildAlertWnd::OnClickSingleButton() {
    if (m_Type == Type::Invite) {
        OnClickBack();
        return;
    }
    OnClickConfirm();
}

// Switching off first hides the dialog and lets onDisable take back the escape entry, without
// depending on when the destruction takes effect.
void GuildAlertWnd::Close() {
    sceneObject().setActive(false);
    destroy(&sceneObject());
}

// Escape answers like the No button: the dialog closes and no action runs.
void GuildAlertWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &GuildAlertWnd::OnClickBack)); }

void GuildAlertWnd::onDisable() { m_Escape.Remove(); }
