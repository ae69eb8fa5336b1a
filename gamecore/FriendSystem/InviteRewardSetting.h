// The invitation-reward table: what a player gets once the people it invited (or its own progress
// as an invitee) meet a reward's condition.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"

namespace GameCore::FriendSystem {

// What the reward window checks: None always; InvitePeopleAmount, invitees past the stage >=
// Parameter; Invitee, the player was invited; InviteLevel, the highest level among invitees past
// the stage >= Parameter; InviteeLevel, the player was invited and has level >= Parameter.
enum class RewardCondition : uint8_t {
    None = 0,
    InvitePeopleAmount = 1,
    Invitee = 2,
    InviteLevel = 3,
    InviteeLevel = 4
};
VELMO_ENUM(RewardCondition, "GameCore.FriendSystem.RewardCondition")
VELMO_XML_ENUM_NAMES(RewardCondition, None, InvitePeopleAmount, Invitee, InviteLevel, InviteeLevel)

class InviteRewardSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    RewardCondition Condition{};
    uint32_t Parameter = 0;
    uint32_t ItemId = 0;
    uint32_t ItemAmount = 0;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    VELMO_RECORD(InviteRewardSetting, "GameCore.FriendSystem.InviteRewardSetting", ::Velmo::Serialization::Object, Id,
                 Condition, Parameter, ItemId, ItemAmount)
    VELMO_SETTING(InviteRewardSetting, VELMO_FILES("invite_reward.xml"), (Id, "id"), (Condition, "condition"),
                  (Parameter, "parameter"), (ItemId, "item_id"), (ItemAmount, "item_amount"))
};

}  // namespace GameCore::FriendSystem
