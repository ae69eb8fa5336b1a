// The local server's answers to the friend requests, over the account's relations and the other
// players it knows: searches, requests, accepts, rejects and cancels change the relations the way
// the server keeps them, so the next load and list show them.
#include <algorithm>
#include <iostream>

#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using namespace GameCore::FriendSystem::Protocols;
using Structure::FriendData;
using Structure::FriendSimpleInfo;
using FriendPtr = std::shared_ptr<FriendData>;
using InfoPtr = std::shared_ptr<FriendSimpleInfo>;

// An account without support data has an empty id of its own. Handlers that compare a requested id
// with this one have to allow for that.
std::string OwnId(const LocalAccount& account) {
    return account.Support ? StrOrEmpty(account.Support->InviteId) : std::string();
}

// Searches all players the account knows, whether related to it or not. The result is the shared
// record itself and not a copy, and it is null when no entry matches.
InfoPtr FindPlayer(const LocalAccount& account, const std::string& inviteId) {
    for (const auto& player : account.Players)
        if (player && StrOrEmpty(player->InviteId) == inviteId) return player;
    return nullptr;
}

// A relation stores the asking player in InviteId and the asked one in BeInvitedId, and the
// account can stand on either side. Callers therefore go through this function instead of reading
// one of the two fields.
std::string OtherSide(const FriendData& data, const std::string& own) {
    return StrOrEmpty(data.GetFriendInviteId(own));
}

// The account's relations with that player.
std::vector<FriendPtr> RelationsWith(const LocalAccount& account, const std::string& inviteId) {
    // There can be two relations with one player, one request in each direction, so a list is
    // returned. It is a separate vector that keeps the records alive, which lets a caller remove
    // entries from account.Friends while walking it.
    std::vector<FriendPtr> found;
    for (const auto& data : account.Friends)
        if (OtherSide(*data, OwnId(account)) == inviteId) found.push_back(data);
    return found;
}

void Remove(LocalAccount& account, const Guid& id) {
    std::erase_if(account.Friends, [&](const FriendPtr& data) { return data->UniqueId == id; });
}

void Print(const std::string& line) { std::cout << "local-game-server: " << line << std::endl; }

// Builds one known player. The account id is new on each call, so only the invite id can be relied
// on to stay the same between runs.
InfoPtr Player(const char* inviteId, const char* name, int32_t level, int64_t minutesAgo, uint32_t heroId) {
    auto info = std::make_shared<FriendSimpleInfo>();
    info->InviteId = std::string(inviteId);
    info->AccountId = Guid::NewGuid();
    info->PlayerName = std::string(name);
    info->PlayerLevel = level;
    info->Message = std::string("Hello from ") + name;
    info->LoginTime = DateTime::UtcNow().AddMinutes(-static_cast<double>(minutesAgo));
    // A heroId of 0 means that the player shows no support hero. HeroInfos then stays empty, which
    // LendHeroes later takes as lending nothing.
    if (heroId != 0) {
        auto hero = std::make_shared<Structure::ShowSupportHero>();
        hero->SupportType = 0;
        hero->HeroId = heroId;
        hero->HeroLevel = level;
        info->HeroInfos.push_back(hero);
    }
    return info;
}

// The first id is the asking side and the second the asked side; the accept and apply handlers
// depend on that direction.
FriendPtr Relation(const std::string& from, const std::string& to, bool isFriend, int64_t daysAgo) {
    auto data = std::make_shared<FriendData>();
    data->UniqueId = Guid::NewGuid();
    data->InviteId = from;
    data->BeInvitedId = to;
    data->Flag = isFriend ? FriendData::FLAG_BE_FRIEND : 0;
    // The request is dated one day before the friendship, so a relation never becomes a friendship
    // before it was created. With daysAgo 10 it was created 11 days ago and accepted 10 days ago;
    // with -1 the creation time comes out as now.
    data->CreateTime = DateTime::UtcNow().AddDays(-static_cast<double>(daysAgo) - 1);
    if (isFriend) data->BecomeFriendTime = DateTime::UtcNow().AddDays(-static_cast<double>(daysAgo));
    return data;
}

// A player showing a support hero lends its any-element and water slots (hero rows 1001 and 2001);
// the other slots stay empty.
void LendHeroes(Structure::FriendInfo& detail, const FriendSimpleInfo& player) {
    // Works from the player's simple record and needs detail.SupportData to be set already, since
    // the slot ids are written into it at the end.
    if (player.HeroInfos.empty()) return;
    // Adds one hero to the detail's list and returns its new id for the slot. The slot and the
    // list entry are tied only by this id, so both must come from the same call.
    const auto lend = [&](uint32_t heroId) {
        auto hero = std::make_shared<Structure::SupportHero::HeroRecord>();
        hero->UniqueId = Guid::NewGuid();
        hero->AccountId = player.AccountId;
        hero->HeroId = heroId;
        hero->Level = player.PlayerLevel;
        detail.SupportHeros.push_back(std::make_shared<Structure::SupportHero>());
        detail.SupportHeros.Items().back()->Hero = hero;
        return hero->UniqueId;
    };
    detail.SupportData->SupportHeroUid_Any = lend(1001);
    detail.SupportData->SupportHeroUid_Water = lend(2001);
}

}  // namespace

LocalAccount FixtureFriendsAccount() {
    LocalAccount account;
    // The support record is copied before its invite id is changed, so another holder of the same
    // record does not see the fixture's id.
    account.Support = std::make_shared<GameCore::SupportSystem::Protocols::Structure::SupportData>(*account.Support);
    const std::string own = "1000000001";
    account.Support->InviteId = own;
    // The players cover the cases the handlers tell apart: friends, open requests in both
    // directions, recommended players and one with no relation at all. An id used below must be
    // listed here, because the handlers skip or refuse ids that FindPlayer does not know.
    account.Players = {
        Player("2000000002", "Aya", 12, 30, 1),    // friend
        Player("2000000003", "Ben", 25, 3000, 0),  // friend, no support hero
        Player("3000000004", "Cid", 8, 90, 2),     // sent the account a request
        Player("3000000005", "Dee", 30, 2, 0),     // sent the account a request
        Player("4000000006", "Eve", 15, 600, 1),   // asked by the account
        Player("5000000007", "Fay", 20, 45, 3),    // recommended
        Player("5000000008", "Gus", 5, 10, 0),     // recommended
        Player("6000000009", "Hal", 18, 120, 2),   // found only by a search
    };
    // The position of own gives the direction: first means that the account asked, second that it
    // was asked. The two friendships use one direction each, so code that looks at only one side
    // shows up.
    account.Friends = {
        Relation(own, "2000000002", true, 10), Relation("2000000003", own, true, 3),
        Relation("3000000004", own, false, 1), Relation("3000000005", own, false, 0),
        Relation(own, "4000000006", false, 2),
    };
    // The second id also has an open request to the account, so the recommended list includes a
    // player who already has a relation.
    account.Recommended = {"5000000007", "3000000004", "5000000008"};
    // The carousel's one banner opens the invitation screen.
    auto invite = std::make_shared<GameCore::BannerSystem::Structure::BannerData>();
    invite->UniqueId = 21;
    invite->Title = std::string("邀請好友");
    invite->MainPic = std::string("invite.png");
    // The banner has a ten-year window, and both ends are given in UTC so that it does not depend
    // on the machine's time zone.
    invite->StartDate = DateTime(2026, 3, 5, 10, 0, 0, 0, DateTimeKind::Utc);
    invite->EndDate = DateTime(2036, 3, 5, 10, 0, 0, 0, DateTimeKind::Utc);
    invite->BannerType = GameCore::BannerSystem::Structure::BannerData::BannerConnect::Friend_Invite;
    account.Banners = {invite};
    // Every invitee has passed the stage, so both the invitee-count and the invitee-level rewards
    // can be claimed.
    for (const auto& invitee : account.Invitees) invitee->HavePassStage = true;
    return account;
}

// Each relation is copied into the message, so the load keeps its contents if the account's
// records are changed later.
std::shared_ptr<M2C_LoadFriend> FriendLoad(const LocalAccount& account) {
    auto load = std::make_shared<M2C_LoadFriend>();
    for (const auto& data : account.Friends) load->FriendDatas.push_back(std::make_shared<FriendData>(*data));
    // The rewards claimed before: the reward window offers only the others.
    for (auto& record : ClaimedInviteRewards(account)) load->InviteRewardDatas.push_back(std::move(record));
    return load;
}

void AddLocalAnswersFriends(LocalAnswers& answers) {
    answers.Answer<C2M_LoadFriendInfo>([](const C2M_LoadFriendInfo&, LocalAccount& account) {
        auto reply = std::make_shared<M2C_LoadFriendInfo>();
        const std::string own = OwnId(account);
        // Open requests are included along with friends, since no flag is tested here. A relation
        // whose other side is not among the known players is left out instead of sending an empty
        // entry.
        for (const auto& data : account.Friends)
            if (auto player = FindPlayer(account, OtherSide(*data, own))) reply->FriendInfos.push_back(player);
        for (const auto& id : account.Recommended)
            if (auto player = FindPlayer(account, id)) reply->RecommendFriends.push_back(player);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_SelectFriend>([](const C2M_SelectFriend& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_SelectFriend>();
        const std::string id = StrOrEmpty(request.FriendInviteId);
        using R = M2C_SelectFriend::ResultType;
        // The empty id is tested before the account's own id, because an account without support
        // data has an empty own id and would otherwise answer SelfID.
        if (id.empty()) {
            reply->Result = R::InviteIdIsEmpty;
        } else if (id == OwnId(account)) {
            reply->Result = R::SelfID;
        } else if (auto player = FindPlayer(account, id)) {
            reply->FriendInfo = player;
        } else {
            reply->Result = R::NoSelectFriend;
        }
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_ApplyFriend>([](const C2M_ApplyFriend& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_ApplyFriend>();
        // The flag is returned unchanged on every outcome, so the client gets its own choice back
        // together with the result.
        reply->NeedShowErrorMessage = request.NeedShowErrorMessage;
        const std::string id = StrOrEmpty(request.FriendInviteId);
        const std::string own = OwnId(account);
        using R = M2C_ApplyFriend::ResultType;
        const auto player = FindPlayer(account, id);
        const auto relations = RelationsWith(account, id);
        const auto isFriend = [](const FriendPtr& d) { return d->IsFriend(); };
        // Only a request sent by the account counts as already sent. An open request from the
        // other player does not stop this one, so the pair can then hold a request in each
        // direction, which the accept handler tidies up.
        const auto sent = [&](const FriendPtr& d) { return !d->IsFriend() && StrOrEmpty(d->InviteId) == own; };
        // The own id is tested before the player lookup, as the account need not be in its own
        // player list and would then get NoFriendData.
        if (id == own) {
            reply->Result = R::CanNotAddSelf;
        } else if (!player) {
            reply->Result = R::NoFriendData;
        } else if (std::any_of(relations.begin(), relations.end(), isFriend)) {
            reply->Result = R::AlreadyFriend;
        } else if (std::any_of(relations.begin(), relations.end(), sent)) {
            reply->Result = R::AlreadySend;
        } else {
            auto data = Relation(own, id, false, -1);
            // Sets the creation time to this moment directly, in place of the one Relation worked
            // out from its day count.
            data->CreateTime = DateTime::UtcNow();
            account.Friends.push_back(data);
            reply->FriendData = data;
            reply->FriendInfo = player;
            Print("friend request sent to " + id);
        }
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_ArgeeFriend>([](const C2M_ArgeeFriend& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_ArgeeFriend>();
        using R = M2C_ArgeeFriend::ResultType;
        const auto it = std::find_if(account.Friends.begin(), account.Friends.end(),
                                     [&](const FriendPtr& d) { return d->UniqueId == request.FriendUniqueId; });
        // The relation may be gone by the time the player accepts, for example after it was
        // removed by an earlier request; that is answered as a result of its own.
        if (it == account.Friends.end()) {
            reply->Result = R::IsDelete;
            return LocalAnswers::Reply(reply);
        }
        if ((*it)->IsFriend()) {
            reply->Result = R::AlreadyFriend;
            return LocalAnswers::Reply(reply);
        }
        const std::string own = OwnId(account);
        const std::string other = OtherSide(**it, own);
        // The accepted relation is a changed copy put in the old one's place, so a reply that
        // still holds the old record keeps showing a request. It must be in the list before the
        // loop below, which tells it from other relations by pointer; the old record would look
        // like a leftover request and be removed.
        auto accepted = std::make_shared<FriendData>(**it);
        // The friend bit is added with an or, which keeps other bits already set in Flag.
        accepted->Flag |= FriendData::FLAG_BE_FRIEND;
        accepted->BecomeFriendTime = DateTime::UtcNow();
        *it = accepted;
        // A request the account had sent the same player is no longer needed.
        for (const auto& data : RelationsWith(account, other))
            if (data != accepted && !data->IsFriend()) {
                // If the account had also asked player 3000000004, accepting that player's request
                // finds the account's own one here, reports it in DeleteInvite and removes it. The
                // loop stops after the first, and the iterator from above must not be used after
                // the removal.
                reply->DeleteInvite = data;
                Remove(account, data->UniqueId);
                break;
            }
        reply->UpdateFriend = accepted;
        Print("friend request from " + other + " accepted");
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_DeleteFriend>([](const C2M_DeleteFriend& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_DeleteFriend>();
        const auto it = std::find_if(account.Friends.begin(), account.Friends.end(),
                                     [&](const FriendPtr& d) { return d->UniqueId == request.FriendUID; });
        if (it == account.Friends.end()) {
            reply->Result = M2C_DeleteFriend::ResultType::AlreadyDelete;
            return LocalAnswers::Reply(reply);
        }
        // The other player's id is read before Remove, which invalidates the iterator and may free
        // the record.
        const std::string other = OtherSide(**it, OwnId(account));
        reply->RemoveFriendId = request.FriendUID;
        reply->RemoveFriendInfoId = other;
        Remove(account, request.FriendUID);
        const char* how[] = {"friend deleted", "friend request rejected", "friend request cancelled"};
        // The remove type affects only the log line; deleting, rejecting and cancelling all remove
        // the relation in the same way. A value outside the table, including a negative one that
        // turns huge in the cast, gets the general wording.
        const auto type = static_cast<size_t>(request.RemoveType);
        Print(std::string(type < 3 ? how[type] : "relation removed") + ": " + other);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_RefreshRecommendFriend>([](const C2M_RefreshRecommendFriend&, LocalAccount& account) {
        auto reply = std::make_shared<M2C_RefreshRecommendFriend>();
        // Refreshing does not choose new players: the account's fixed list is sent again in the
        // same order, without ids that are not known.
        for (const auto& id : account.Recommended)
            if (auto player = FindPlayer(account, id)) reply->FriendInfos.push_back(player);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_GetDetailFriendInfo>([](const C2M_GetDetailFriendInfo& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_GetDetailFriendInfo>();
        // Any known player can be looked up, with or without a relation, so a player found by a
        // search also has details.
        const auto player = FindPlayer(account, StrOrEmpty(request.FriendInviteId));
        if (!player) {
            reply->Result = M2C_GetDetailFriendInfo::ResultType::NoFriendData;
            return LocalAnswers::Reply(reply);
        }
        auto detail = std::make_shared<Structure::FriendInfo>();
        detail->AccountData = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountInfo>();
        detail->AccountData->UniqueId = player->AccountId;
        detail->AccountData->Name = player->PlayerName;
        detail->AccountData->Level = player->PlayerLevel;
        detail->AccountData->LoginTime = player->LoginTime;
        detail->AccountData->Message = player->Message;
        // The support data must exist before LendHeroes runs, since that function writes the lent
        // hero ids into it.
        detail->SupportData = std::make_shared<GameCore::SupportSystem::Protocols::Structure::SupportData>();
        detail->SupportData->AccountId = player->AccountId;
        detail->SupportData->InviteId = player->InviteId;
        LendHeroes(*detail, *player);
        reply->FriendInfo = detail;
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
