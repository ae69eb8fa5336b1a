// The friend window's recommended players: the server's recommendations without anyone the
// account has a relation with, sorted by last login or level; each entry can send a friend request
// until the request has gone.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/UI/Label.h"
#include "social/FriendPage.h"
#include "ui/Kit/Request.h"

class RecommendFriendWnd : public FriendPage {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FriendAmount{"RecommendFriendWnd.FriendAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoReCommendWord{"RecommendFriendWnd.NoReCommendWord"};
    static constexpr uint32_t NoReCommendText = 9655;
    static constexpr uint32_t RefreshText = 9660;
    std::function<void()> RefreshRecommendAction;
    std::vector<SimpleInfoPtr> RecomendFriends;

    void SetData();
    void SetFriendObj() override;
    void RefreshCallBack() { SetFriendObj(); }
    void ApplyFriendCallBack();
    void ClickRefresh();
    void ClickApplyBtn(const SimpleInfoPtr& info);

private:
    Kit::Request m_Apply;
};

void BuildRecommendFriendWnd(Velmo::Engine::SceneObject& root);
