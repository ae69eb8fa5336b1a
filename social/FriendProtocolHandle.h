// The friend message family's handler: fills the friend and invitation stores, shows each refusal's
// text and raises the events the friend window, the home menu and the invitation rewards hear.
// The windows' requests lift their own masks as the reply arrives.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Network/Replies.h"
#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "platform/EventSource.h"

class FriendProtocolHandle {
public:
    template <class... Args>
    using Event = Velmo::Platform::EventSource<Args...>;
    using Action = std::function<void()>;
    using SimpleInfoPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendSimpleInfo>;

    static inline Event<const SimpleInfoPtr&> SelectFriendAction;
    static inline Event<> ApplyFriendAction;
    static inline Event<> ArgeeFriendAction;
    static inline Event<> DeleteFriendAction;
    static inline Event<> RefreshFriendAction;
    static inline Event<const GameCore::FriendSystem::Protocols::M2C_RefreshRecommendFriend&> RefreshRecommendAction;
    static inline Event<const GameCore::FriendSystem::Protocols::M2C_GetDetailFriendInfo&> GetFriendDetailAction;
    // Heard by the home by the message type.
    static inline auto& LoadInviteeDataAction = Replies<GameCore::FriendSystem::Protocols::M2C_LoadInviteeData>::Handled;
    static inline Event<const GameCore::FriendSystem::Protocols::M2C_GetInviteReward&> GetInviteRewardAction;

    // What the replies do to the screen: run a step once no mask covers it, the one-button box of
    // a text id, and the box with a title text over a formatted comment. Tests record them.
    struct ScreenActions {
        std::function<void(Action)> AfterMask;
        std::function<void(uint32_t)> Alert;
        std::function<void(uint32_t, const std::string&)> AlertTitled;
    };
    static ScreenActions Screen;
    static ScreenActions ShellScreen();

    explicit FriendProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);

    void Handle(const GameCore::FriendSystem::Protocols::M2C_LoadFriend& message);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_LoadFriendInfo& message);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_SelectFriend& message);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_ApplyFriend& message);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_ArgeeFriend& message);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_DeleteFriend& message);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_UpdateFriend& message);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_RemoveFriend& message);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_RefreshRecommendFriend& message);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_GetDetailFriendInfo& message);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_LoadInviteeData& message);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_GetInviteReward& message);
};
