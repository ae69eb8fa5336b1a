// One account's invitation rewards, shared by client and server: the rewards already taken and
// the players it invited, from which the reward conditions are judged.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "gamecore/FriendSystem/Protocols/Structure/InviteRewardData.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::FriendSystem::FriendBase {

using Protocols::Structure::InviteeData;
using Protocols::Structure::InviteRewardData;
using InviteRewardMap = Velmo::Collections::Dictionary<uint32_t, std::shared_ptr<InviteRewardData>>;

class ICharacterInviteRewardManagerBase {
public:
    virtual ~ICharacterInviteRewardManagerBase() = default;
    virtual InviteRewardMap::ValuesView Datas() const = 0;
    virtual int32_t InvitePeopleAmount() const = 0;
    virtual int32_t InviteeMaxLevel() const = 0;
    virtual void LoadInviteReward(std::span<const std::shared_ptr<InviteRewardData>> rewards) = 0;
    virtual void UpdateInviteReward(std::span<const std::shared_ptr<InviteRewardData>> rewards) = 0;
    virtual void UpdateInviteReward(std::shared_ptr<InviteRewardData> reward) = 0;
    virtual void LoadInviteeData(std::span<const std::shared_ptr<InviteeData>> invitees) = 0;
    virtual bool HaveGetReward(uint32_t id) const = 0;
};

class CharacterInviteRewardManagerBase : public ICharacterInviteRewardManagerBase {
public:
    explicit CharacterInviteRewardManagerBase(const GameSettingContext& settings) : Settings(&settings) {}

    // A live view of the rewards taken.
    InviteRewardMap::ValuesView Datas() const final { return InviteRewards.Values(); }
    // Invitees who have won the required stage.
    int32_t InvitePeopleAmount() const final;
    // The highest level among those invitees; 1 when there is none.
    int32_t InviteeMaxLevel() const final;
    void LoadInviteReward(std::span<const std::shared_ptr<InviteRewardData>> rewards) override {
        UpdateInviteReward(rewards);
    }
    void UpdateInviteReward(std::span<const std::shared_ptr<InviteRewardData>> rewards) override;
    // Sets the entry of the reward id; a missing record is ignored.
    void UpdateInviteReward(std::shared_ptr<InviteRewardData> reward) override;
    // Replaces the whole invitee list.
    void LoadInviteeData(std::span<const std::shared_ptr<InviteeData>> invitees) override;
    bool HaveGetReward(uint32_t id) const final { return InviteRewards.ContainsKey(id); }

protected:
    const GameSettingContext* Settings;
    InviteRewardMap InviteRewards;
    std::vector<std::shared_ptr<InviteeData>> InviteeDatas;
};

}  // namespace GameCore::FriendSystem::FriendBase
