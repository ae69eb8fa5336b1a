// Relations and player summaries for the friend tests, seen from the player whose invite id is
// Own; the support store that names that id.
#pragma once

#include <memory>
#include <string>

#include "app/GData.h"
#include "core/System/DateTime.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendData.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendSimpleInfo.h"
#include "gamecore/SupportSystem/SupportBase/CharacterSupportManagerBase.h"

namespace Velmo::Testing::Friends {

using FriendData = GameCore::FriendSystem::Protocols::Structure::FriendData;
using FriendSimpleInfo = GameCore::FriendSystem::Protocols::Structure::FriendSimpleInfo;
using ShowSupportHero = GameCore::FriendSystem::Protocols::Structure::ShowSupportHero;

inline const std::string Own = "1000000001";

// Supplies the record that makes Own the local player. It counts as loaded from the start, and a
// reset of the load state does not change that.
struct OwnSupport final : GameCore::SupportSystem::SupportBase::CharacterSupportManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::SupportManager;
    OwnSupport() {
        auto record = std::make_shared<GameCore::SupportSystem::SupportBase::SupportRecord>();
        record->InviteId = Own;
        SetSupportData(record);
    }
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
};

enum class State { Friend, Received, Sent };

// A received request has the other player as inviter; the other two states have Own. Received and
// Sent both leave Flag at 0, so only the order of the ids tells them apart: Relation("2000000002",
// State::Received) has InviteId 2000000002 and BeInvitedId Own. Each call makes a new UniqueId, so
// two calls for one player give two separate relations.
inline std::shared_ptr<FriendData> Relation(const std::string& other, State state, DateTime created = {},
                                            DateTime since = {}) {
    auto data = std::make_shared<FriendData>();
    data->UniqueId = Guid::NewGuid();
    data->InviteId = state == State::Received ? other : Own;
    data->BeInvitedId = state == State::Received ? Own : other;
    data->Flag = state == State::Friend ? FriendData::FLAG_BE_FRIEND : 0;
    data->CreateTime = created;
    data->BecomeFriendTime = since;
    return data;
}

inline std::shared_ptr<FriendSimpleInfo> Player(const std::string& inviteId, int32_t level = 10, DateTime login = {},
                                                std::string name = "") {
    auto info = std::make_shared<FriendSimpleInfo>();
    info->InviteId = inviteId;
    // Without a name, the last two characters of the id are used: 2000000002 becomes "P02". The id
    // then needs at least two characters, or substr throws.
    info->PlayerName = name.empty() ? "P" + inviteId.substr(inviteId.size() - 2) : name;
    info->PlayerLevel = level;
    info->LoginTime = login;
    return info;
}

}  // namespace Velmo::Testing::Friends
