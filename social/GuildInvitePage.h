// The recruiting tab's invitation pages: the players the guild may invite (the server's
// candidates, or the one player found by invite id), each with an invite button, and the players
// already invited, whose invitations the president may withdraw.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Stores/IGuildManager.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RecyclingList.h"
#include "social/GuildMemberRow.h"
#include "ui/Kit/Subscriptions.h"

class GuildAlertWnd;

class GuildCharacterListEntryInInvite : public GuildCharacterRowBase {
public:
    static constexpr uint32_t InviteText = 9674;
    static constexpr uint32_t CancelText = 9676;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> InviteBtn{"GuildCharacterListEntryInInvite.InviteBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CancelBtn{"GuildCharacterListEntryInInvite.CancelBtn"};
    bool IsPresident = false;

    void SetData(Member member, bool bInvite);
    void OnClickInInviteButton();
    void OnClickCancelButton();
};

// What both invitation pages share: a list of records, a redraw and the rows they fill.
class GuildInviteListPage : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using Member = IGuildManager::GuildCharacterPtr;
    using List = IGuildManager::GuildCharacterList;
    static constexpr float CellViewSize = 100.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"GuildInviteListPage.Scroller"};
    Velmo::Engine::AssetRef<GuildCharacterListEntryInInvite> RowTemplate{"GuildInviteListPage.RowTemplate"};
    List CharacterDatas;
    std::function<void()> ShowSignAction;

    // A given list replaces the shown one; none keeps it.
    virtual void UpdateView(const List* list);

    int cellCount() const override { return static_cast<int>(CharacterDatas.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

protected:
    void onDestroy() override { m_Events.Clear(); }
    virtual bool WithInviteButton() const = 0;

    Kit::Subscriptions m_Events;
};

class GuildCharacterListInInvitePage : public GuildInviteListPage {
public:
    static constexpr uint32_t NoCandidateText = 9677;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HaveNotText{"GuildCharacterListInInvitePage.HaveNotText"};

    void UpdateView(const List* list) override;
    void OnClickSearchBtn();
    void OnClickResetBtn();
    // The search box's confirmation: the typed text's checks, then the search.
    void FindInviteCharacter(Velmo::Engine::InputField& input);
    GuildAlertWnd* SearchDialog() const;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void onDestroy() override;
    bool WithInviteButton() const override { return true; }

private:
    Velmo::Engine::Ref<GuildAlertWnd> m_Dialog;
};

class GuildCharacterListAlreadyInvitedPage : public GuildInviteListPage {
protected:
    void start() override;
    bool WithInviteButton() const override { return false; }
};

void BuildGuildCharacterListEntryInInvite(Velmo::Engine::SceneObject& root);
void BuildGuildCharacterListInInvitePage(Velmo::Engine::SceneObject& root);
void BuildGuildCharacterListAlreadyInvitedPage(Velmo::Engine::SceneObject& root);
