// The battle messages' handler object: the unfinished battle reported at login, the support list,
// the create, restore, end, retreat, story-stage and sweep replies. It applies each reply's account
// changes to the stores and raises the events the open windows listen to.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "app/Network/Replies.h"
#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "platform/EventSource.h"

class BattleProtocolHandle {
public:
    template <class... Args>
    using Event = Velmo::Platform::EventSource<Args...>;
    using FriendInfoPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendInfo>;
    using GuildCharacterPtr = std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterData>;

    static constexpr uint32_t RestoreFailText = 217;

    static inline Event<> GetSupportAction;
    static inline Event<const GameCore::BattleSystem::Protocols::M2C_BattleEnd&> BattleEndResponse;
    // Heard by other features by the message type (Replies<T>::Handled).
    static inline auto& StageStoryAction = Replies<GameCore::BattleSystem::Protocols::M2C_SaveStageStory>::Handled;
    static inline Event<> ExitBattleResponse;
    static inline Event<> CreateBattleFailAction;
    static inline auto& FastPassAction = Replies<GameCore::BattleSystem::Protocols::M2C_FastPass>::Handled;

    // Store operations whose stores do not hold them yet: the friends' lendable support heroes and
    // the guild's member record of the player. Unset, the update is logged and skipped.
    static inline std::function<void(std::span<const FriendInfoPtr> supportFriends,
                                     std::span<const FriendInfoPtr> supportPassers)>
        UpdateBattleSupport;
    static inline std::function<void(const GuildCharacterPtr& character)> UpdateGuildCharacter;

    // The alert text of a refused create; none for a code outside the table.
    static std::optional<uint32_t> CreateBattleFailText(GameCore::BattleSystem::Protocols::CreateBattleResultType result);

    explicit BattleProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::BattleSystem::Protocols::M2C_NotifyHaveCreateBattle& message);
    void Handle(const GameCore::BattleSystem::Protocols::M2C_GetSupport& message);
    void Handle(const GameCore::BattleSystem::Protocols::M2C_CreateBattle& message);
    void Handle(const GameCore::BattleSystem::Protocols::M2C_RestoreBattle& message);
    void Handle(const GameCore::BattleSystem::Protocols::M2C_BattleEnd& message);
    void Handle(const GameCore::BattleSystem::Protocols::M2C_ExitBattle& message);
    void Handle(const GameCore::BattleSystem::Protocols::M2C_SaveStageStory& message);
    void Handle(const GameCore::BattleSystem::Protocols::M2C_FastPass& message);
};
