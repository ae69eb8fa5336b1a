// The guild window's member tab: one row per member, the player's own first, each offering what
// the player's rank allows (AP support, leave, kick, appoint or release a vice president, hand
// over the presidency, dissolve), every destructive or rank-changing step behind the guild
// dialog; and the notice of a rank change once the server's member update has arrived.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Stores/IGuildManager.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "social/GuildMemberRow.h"
#include "social/GuildMemberRules.h"
#include "ui/Kit/Subscriptions.h"

class GuildAlertWnd;

class GuildCharacterListEntryMember : public GuildCharacterRowBase {
public:
    using Permission = GameCore::Guilds::GuildMemberPermission;
    using ChangePermissionAction = std::function<void(Permission, const Member&)>;

    static constexpr uint32_t VicePresidentButtonText = 4057;
    // The other buttons' captions.
    static constexpr uint32_t SupportText = 9687, ManageText = 9688, LeaveText = 4640, CancelText = 1001;
    static constexpr uint32_t ExcludeText = 4642, DissolveText = 4641, PresidentText = 4637, ReleaseText = 4638;
    static constexpr uint32_t ExcludeMemberText = 4058;
    static constexpr uint32_t ExcludeVicePresidentText = 4054;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SupportBtn{"GuildCharacterListEntryMember.SupportBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SupportGrayBtn{"GuildCharacterListEntryMember.SupportGrayBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ManageBtn{"GuildCharacterListEntryMember.ManageBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Leave{"GuildCharacterListEntryMember.Leave"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Exclude{"GuildCharacterListEntryMember.Exclude"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Dissolve{"GuildCharacterListEntryMember.Dissolve"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Manage{"GuildCharacterListEntryMember.Manage"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ManageSub{"GuildCharacterListEntryMember.ManageSub"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> VicePresidentBtn{
        "GuildCharacterListEntryMember.VicePresidentBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> VicePresidentGrayBtn{
        "GuildCharacterListEntryMember.VicePresidentGrayBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> VicePresidentBtnText{
        "GuildCharacterListEntryMember.VicePresidentBtnText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> VicePresidentGrayBtnText{
        "GuildCharacterListEntryMember.VicePresidentGrayBtnText"};
    // The kick button's caption on the member panel and on the vice panel.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ExcludeBtnText{"GuildCharacterListEntryMember.ExcludeBtnText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SubExcludeBtnText{"GuildCharacterListEntryMember.SubExcludeBtnText"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> PresidentBadge{"GuildCharacterListEntryMember.PresidentBadge"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ViceBadge{"GuildCharacterListEntryMember.ViceBadge"};

    ChangePermissionAction SetChangePermission;
    // Run instead of an appointment the row's record no longer calls for.
    std::function<void()> RefreshAction;

    // No record hides the row; a given callback replaces the stored one. Ends with the buttons'
    // reset, which closes any open panel.
    void SetData(Member member, ChangePermissionAction callback);
    void SetInitialShowButton();

    void OnClickManageBtn();
    void OnClickCancelButton();
    void OnClickLeaveButton();
    void OnClickExcludeButton();
    void OnClickDissolveButton();
    void OnClickAppointPresidentButton();
    void OnClickAppointVicePresidentButton();
    void OnClickReleaseVicePresidentButton();
    void OnClickSupportAPBtn();
    void OnClickSupportAPGrayBtn();

    // The row's open confirmation, if any.
    GuildAlertWnd* Dialog() const;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void onDestroy() override;

private:
    bool OwnRow() const;
    void ShowSupportButtons();
    void SetManageButton();
    void HidePanels();
    void OpenDialog(uint8_t type, const std::string& name, std::function<void()> action);
    // Leaving, kicking and dissolving wait while a raid period is open.
    bool RefusedDuringCrusade() const;
    void ConfirmAppoint(bool release);

    Ref<GuildAlertWnd> m_Dialog;
};

class GuildCharacterListPage : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using Member = IGuildManager::GuildCharacterPtr;
    using Permission = GameCore::Guilds::GuildMemberPermission;

    static constexpr float CellViewSize = 100.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"GuildCharacterListPage.Scroller"};
    Velmo::Engine::AssetRef<GuildCharacterListEntryMember> RowTemplate{"GuildCharacterListPage.RowTemplate"};
    std::vector<Member> Datas;
    Permission ChangePermission = Permission::None;
    Member ChangePermissionChar;
    std::function<void()> UpdateGuildSupport;

    void UpdateView();
    // The host shows the tab again: the list back at its top.
    void ReloadScrollPosition();
    // The host leaves the tab: every row's panels close.
    void HidePage();
    void SetChangePermission(Permission permission, const Member& member);
    // The open rank-change notice, if any.
    GuildAlertWnd* Notice() const;

    int cellCount() const override { return static_cast<int>(Datas.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    void OpenGuildAlertWnd();

    Ref<GuildAlertWnd> m_Notice;
    Kit::Subscriptions m_Events;
};

void BuildGuildCharacterListEntryMember(Velmo::Engine::SceneObject& root);
void BuildGuildCharacterListPage(Velmo::Engine::SceneObject& root);
