// The friend window's list of friends: sorted by last login, level or friend-since, each with the
// support hero of the chosen slot; deleting goes through the delete card.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/UI/Label.h"
#include "social/FriendPage.h"
#include "ui/Kit/Request.h"

class DeleteFriendWnd;

class FriendListWnd : public FriendPage {
public:
    enum class SortType : int32_t { LoginTime = 0, PlayerLevel = 1, AddFriendTime = 2 };
    using FriendPtr = FriendObj::FriendPtr;

    Ref<Velmo::Engine::Label> m_FriendNum;
    Velmo::Engine::AssetRef<DeleteFriendWnd> DeleteFriendWndTemplate{"FriendListWnd.DeleteFriendWndTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoFriendWord{"FriendListWnd.NoFriendWord"};
    static constexpr uint32_t NoFriendText = 9654;

    void SetData();
    void SetFriendObj() override;
    void ClickDeleteFriend(FriendObj& entry);
    void StartDeleteFriend(const SimpleInfoPtr& info);

    // The friends (not the pending requests) ordered by the sort; stable, so equal keys keep the
    // store's order.
    static std::vector<FriendPtr> SortedFriends(SortType sort, bool reverse);

private:
    Kit::Request m_Delete;
};

void BuildFriendListWnd(Velmo::Engine::SceneObject& root);
