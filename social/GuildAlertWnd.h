// The guild's own confirmation and notice dialog: a member's rank change, kicking, leaving and
// dissolving, the notices after a rank change or a dissolution, and the invite-id input box. It
// shows the member's hero picture and one part per kind of question.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "ui/Escape/EscapeEntry.h"

// One component covers every kind of question, so a caller differs only in the type, hero id, name
// and action it passes. The parts it may show are separate scene objects bound below.
class GuildAlertWnd : public Velmo::Engine::Component {
public:
    // Shortens the engine's reference type for the signatures below, so `Ref<GuildAlertWnd>` can
    // be named while this class is still being declared.
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using Action = std::function<void()>;
    using InviteAction = std::function<void(Velmo::Engine::InputField&)>;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    // The enum is scoped because many values share their names with fields of this class, such as
    // `Exclude` and `LeaveGuild`, and plain enumerators would clash with them. The three
    // `Transfer` kinds have no part of the same name, while `Permission` is a part without a kind
    // of the same name.
    enum class GuildAlertType : uint8_t {
        None = 0,
        ReplacePresident = 1,
        TransferPresident = 2,
        TransferVicePresident = 3,
        TransferGeneral = 4,
        ReleaseVicePresident = 5,
        VicePresident = 6,
        Exclude = 7,
        LeaveGuild = 8,
        DisbandGuild = 9,
        Disband = 10,
        Invite = 11,
    };

    // Only declared here, so one source file must define it. Being a `std::string` and not a
    // constant expression, it may still be empty if another file's static initialiser reads it.
    static const std::string Path;

    // These are text ids, not texts. Titles and contents are not a fixed distance apart: leaving
    // pairs 4640 with 4634, while dissolving pairs 4641 with 4636. Each id therefore has to be
    // named and cannot be computed from its partner.
    static constexpr uint32_t PresidentTitleText = 4637;
    static constexpr uint32_t ReleaseVicePresidentTitleText = 4638;
    static constexpr uint32_t VicePresidentTitleText = 4639;
    static constexpr uint32_t LeaveTitleText = 4640;
    static constexpr uint32_t DisbandTitleText = 4641;
    // This kind has a title id but no content id, and its part likewise has a name label and no
    // content label.
    static constexpr uint32_t ExcludeTitleText = 4642;
    static constexpr uint32_t GeneralTitleText = 4646;
    static constexpr uint32_t ReplacePresidentText = 4627;
    static constexpr uint32_t TransferPresidentText = 4629;
    static constexpr uint32_t ReleaseVicePresidentText = 4630;
    static constexpr uint32_t VicePresidentText = 4632;
    static constexpr uint32_t LeaveText = 4634;
    static constexpr uint32_t DisbandGuildText = 4636;
    static constexpr uint32_t TransferVicePresidentText = 4644;
    static constexpr uint32_t TransferGeneralText = 4645;
    // The buttons' captions.
    static constexpr uint32_t YesText = 1002;
    // The lower id is the refusal and the higher one the acceptance, the same pair the recruit
    // form's buttons use.
    static constexpr uint32_t NoText = 1001;

    // Each key in this block is the class name, a dot and the field's own name, so a renamed field
    // and its key change together.
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"GuildAlertWnd.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MemberPanel{"GuildAlertWnd.MemberPanel"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GuildPanel{"GuildAlertWnd.GuildPanel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"GuildAlertWnd.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MemberTitle{"GuildAlertWnd.MemberTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GuildTitle{"GuildAlertWnd.GuildTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReplacePresident{"GuildAlertWnd.ReplacePresident"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ReplacePresidentContent{"GuildAlertWnd.ReplacePresidentContent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Permission{"GuildAlertWnd.Permission"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PermissionName{"GuildAlertWnd.PermissionName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PermissionContent{"GuildAlertWnd.PermissionContent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReleaseVicePresident{"GuildAlertWnd.ReleaseVicePresident"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ReleaseVicePresidentContent{
        "GuildAlertWnd.ReleaseVicePresidentContent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> VicePresident{"GuildAlertWnd.VicePresident"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> VicePresidentContent{"GuildAlertWnd.VicePresidentContent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Exclude{"GuildAlertWnd.Exclude"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ExcludeName{"GuildAlertWnd.ExcludeName"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LeaveGuild{"GuildAlertWnd.LeaveGuild"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LeaveGuildContent{"GuildAlertWnd.LeaveGuildContent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DisbandGuild{"GuildAlertWnd.DisbandGuild"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Disband{"GuildAlertWnd.Disband"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DisbandName{"GuildAlertWnd.DisbandName"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Invite{"GuildAlertWnd.Invite"};
    // The field has the same name as its type. Inside this class the bare name means the field, so
    // the type is written with its full namespace here and in `InviteAction`.
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> InputField{"GuildAlertWnd.InputField"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Placeholder{"GuildAlertWnd.Placeholder"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> YesBtn{"GuildAlertWnd.YesBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoBtn{"GuildAlertWnd.NoBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BackBtn{"GuildAlertWnd.BackBtn"};

    // Empty until assigned, and calling an empty `std::function` throws, so it has to be tested
    // before it is run.
    Action CilckAction;
    // Receives the input field itself instead of a copy of its text, so the handler reads what is
    // typed at the moment it runs. Neither `Open` nor `SetData` has a parameter of this type.
    InviteAction CilckInviteAction;

    // What each caller does to open one: closes the caller's previous dialog (`previous`), makes a
    // new one under the alert layer, fills it and keeps it in `previous`. None when the asset is
    // missing.
    static GuildAlertWnd* Open(Ref<GuildAlertWnd>& previous, GuildAlertType type, uint32_t heroBookID,
                               const std::string& name, Action action);
    // Closes the dialog `dialog` holds, if any.
    static void Close(Ref<GuildAlertWnd>& dialog);

    // Takes the same four values, in the same order, that `Open` takes after `previous`.
    void SetData(GuildAlertType type, uint32_t heroBookID, const std::string& name, Action action);
    void OnClickConfirm();
    void OnClickBack();
    // The single button of the notices acknowledges them; the invite box's closes it, since its
    // search button is the one that confirms.
    void OnClickSingleButton();
    // Reads `None` on a dialog whose type has not been set yet.
    GuildAlertType Type() const { return m_Type; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool SetMember(uint32_t heroBookID);
    void ShowButtons(bool yesAndNo);
    // Overloads the public static `Close`: this one acts on its own dialog, the static one on
    // whatever the caller's reference holds.
    void Close();

    GuildAlertType m_Type = GuildAlertType::None;
    // Held by value, so the entry lives exactly as long as the dialog does.
    EscapeEntry m_Escape;
};

// Has the same shape as the other builders, a function taking the root object, which is what
// `bindTemplate` is given for the join-request rows.
void BuildGuildAlertWnd(Velmo::Engine::SceneObject& root);
