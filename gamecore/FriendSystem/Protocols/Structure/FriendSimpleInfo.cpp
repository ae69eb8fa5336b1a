/*
 * Condenses a full player record into the summary and looks up lent heroes by slot in the
 * condensed list.
 */
#include "gamecore/FriendSystem/Protocols/Structure/FriendSimpleInfo.h"

#include "core/System/Errors.h"

namespace GameCore::FriendSystem::Protocols::Structure {

FriendSimpleInfo::FriendSimpleInfo(const FriendInfo& info) {
    // Must come before the dereference below. Support data may be absent: InviteId is then "" and
    // HeroInfos empty.
    if (!info.AccountData) throw Velmo::ArgumentException("A friend summary needs the player's account data.", "info");
    const auto& account = *info.AccountData;
    InviteId = info.InviteId();
    AccountId = info.AccountId();
    PlayerName = account.Name;
    PlayerLevel = info.PlayLevel();
    Message = account.Message;
    LoginTime = info.LoginTime();
    Designation = account.DesignationId;
    HeroInfos = info.GetShowSupportHeroes();
}

// The pointer belongs to HeroInfos and is valid only while that entry exists. With entries for
// slots 0 and 2, type 1 gives null.
const ShowSupportHero* FriendSimpleInfo::FindSlot(uint8_t type) const {
    for (const auto& hero : HeroInfos)
        if (hero && hero->SupportType == type) return hero.get();
    return nullptr;
}

uint32_t FriendSimpleInfo::GetHeroId(uint8_t type) const {
    const ShowSupportHero* hero = FindSlot(type);
    return hero ? hero->HeroId : 0;
}

int32_t FriendSimpleInfo::GetHeroLevel(uint8_t type) const {
    const ShowSupportHero* hero = FindSlot(type);
    return hero ? hero->HeroLevel : 0;
}

}  // namespace GameCore::FriendSystem::Protocols::Structure
