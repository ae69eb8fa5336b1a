// The sortie's tests over the team fixture: a hero row that builds battle heroes, the friend
// store, and lenders: other players who lend that hero in the any-element slot (and, when asked,
// in the fire slot).
#pragma once

#include <memory>
#include <string>

#include "gamecore/FriendSystem/Protocols/Structure/FriendData.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "social/FriendManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/team/TeamFixture.h"

namespace Velmo::Testing {

// Gives a sortie test its starting data: the constructor installs the friend store and one fire
// hero row, and the static helpers build records around them. Lender only returns a record, so the
// test itself hands it to FriendManager or wraps it in a SupportInfo, while BeFriends writes
// straight into the installed store. The invite id is the one value both take, so using the same
// id in both makes a lender who is also a friend.
class SallyFixture : public TeamFixture {
protected:
    static constexpr uint32_t HeroRow = 6001;
    using FriendInfo = GameCore::FriendSystem::Protocols::Structure::FriendInfo;

    SallyFixture() {
        GData::Install<FriendManager>();
        auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        row->Id = HeroRow;
        row->SubGroupID = 700;
        row->BaseGroupID = 70;
        row->Element = GameCore::HeroSystem::Element::FIRE;
        AddRow(GData::Settings().Hero, row);
    }

    static std::shared_ptr<FriendInfo> Lender(const std::string& name, const std::string& inviteId, bool fire = false,
                                              int32_t level = 1) {
        auto info = std::make_shared<FriendInfo>();
        info->AccountData = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountInfo>();
        info->AccountData->Name = name;
        info->SupportData = std::make_shared<GameCore::SupportSystem::Protocols::Structure::SupportData>();
        info->SupportData->InviteId = inviteId;
        auto hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>();
        hero->UniqueId = Guid::NewGuid();
        hero->HeroId = HeroRow;
        hero->Level = level;
        // A slot names the lent hero by its unique id, not by its row id, so it has to match the
        // hero put into SupportHeros below. One hero may fill both slots.
        info->SupportData->SupportHeroUid_Any = hero->UniqueId;
        if (fire) info->SupportData->SupportHeroUid_Fire = hero->UniqueId;
        // The two empty arrays are item lists: the hero is lent without items.
        info->SupportHeros = {std::make_shared<GameCore::FriendSystem::Protocols::Structure::SupportHero>(
            hero, Velmo::Array<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>>{},
            Velmo::Array<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>>{})};
        return info;
    }

    // The player's friend store holds a friendship with this invite id.
    static void BeFriends(const std::string& inviteId) {
        auto data = std::make_shared<GameCore::FriendSystem::Protocols::Structure::FriendData>();
        data->UniqueId = Guid::NewGuid();
        data->InviteId = inviteId;
        // The other player is the inviting side of the friendship, and the player is the invited
        // one.
        data->BeInvitedId = std::string("me");
        data->Flag = GameCore::FriendSystem::Protocols::Structure::FriendData::FLAG_BE_FRIEND;
        GData::Get<FriendManager>().UpdateFriend(data);
    }
};

}  // namespace Velmo::Testing
