// The friend window's request page: the requests the player received or sent, sorted by the other
// player's last login, level or request time; a received one can be accepted or rejected, a sent
// one cancelled.
#pragma once

#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/UI/Label.h"
#include "social/FriendPage.h"
#include "ui/Kit/Request.h"

class InviteManagerWnd : public FriendPage {
public:
    using FriendPtr = FriendObj::FriendPtr;
    // The received and sent tabs' captions.
    static constexpr uint32_t ReceivedTabText = 9696, SentTabText = 9697;

    Ref<Velmo::Engine::Label> m_NoInviteText;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FriendAmount{"InviteManagerWnd.FriendAmount"};
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> InvitedTabs{"InviteManagerWnd.InvitedTabs"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Prompt{"InviteManagerWnd.Prompt"};
    std::string m_InviteId;
    bool BeInvited = true;

    void SetData();
    void UpdatePrompt();
    void SetFriendObj() override;
    void ClickInviteBtn(bool beInvited);
    void StartDeleteFriend(FriendObj& entry);

    // The pending requests of one tab, ordered (stable) by the sort.
    std::vector<FriendPtr> SortedRequests() const;

protected:
    uint32_t SortTitleText() const override { return 4853; }

private:
    void UpdateTabs();
    Kit::Request m_Delete;
};

void BuildInviteManagerWnd(Velmo::Engine::SceneObject& root);
