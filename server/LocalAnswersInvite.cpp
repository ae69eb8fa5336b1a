// The local server's answers to the invitation screen: the account's invitees and reward claims
// judged by the shared core's invite store.
#include <algorithm>

#include "gamecore/FriendSystem/FriendBase/CharacterInviteRewardManagerBase.h"
#include "gamecore/FriendSystem/InviteRewardSetting.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using GameCore::FriendSystem::Protocols::Structure::InviteeData;
using GameCore::FriendSystem::Protocols::Structure::InviteRewardData;

// Each call builds new records, so accounts filled by separate calls share none. The list holds
// both kinds of invitee: levels 12 and 31 with HavePassStage set, level 8 without it.
std::vector<std::shared_ptr<InviteeData>> FixtureInvitees() {
    std::vector<std::shared_ptr<InviteeData>> invitees;
    for (auto [level, passed] : {std::pair{12, true}, std::pair{31, true}, std::pair{8, false}}) {
        auto invitee = std::make_shared<InviteeData>();
        invitee->Level = level;
        invitee->HavePassStage = passed;
        invitees.push_back(invitee);
    }
    return invitees;
}

namespace {

using namespace GameCore::FriendSystem::Protocols;
using GameCore::FriendSystem::RewardCondition;

// Sets only the account and reward id; other fields keep their defaults. The claimed list and the
// claim reply both use it, so a claim looks the same in either.
std::shared_ptr<InviteRewardData> Record(uint32_t id) {
    auto record = std::make_shared<InviteRewardData>();
    record->AccountId = LocalAccountId();
    record->InviteRewardId = id;
    return record;
}

// Whether a row's condition holds for the account, by the shared invite store's counts.
bool Reached(const GameCore::FriendSystem::InviteRewardSetting& row, const LocalAccount& account) {
    // The store is built and loaded anew for each row judged, so its counts follow the account's
    // invitees as they stand and nothing has to be kept in step.
    GameCore::FriendSystem::FriendBase::CharacterInviteRewardManagerBase store(LocalTablesOf(account));
    store.LoadInviteeData(std::span(account.Invitees));
    const auto parameter = static_cast<int64_t>(row.Parameter);
    // Bounds are inclusive: a row with parameter 30 is reached at a highest level of 30, not at
    // 29.
    switch (row.Condition) {
    case RewardCondition::InvitePeopleAmount: return store.InvitePeopleAmount() >= parameter;
    case RewardCondition::InviteLevel: return store.InviteeMaxLevel() >= parameter;
    // The fixture accounts were invited by nobody.
    case RewardCondition::Invitee:
    case RewardCondition::InviteeLevel: return false;
    // A condition without a case above counts as reached, so a new one is claimable at once until
    // it gets its own case.
    default: return true;
    }
}

}  // namespace

// Keeps the order in which rewards were claimed, since the claim handler appends each id; an
// account without claims gives an empty list.
std::vector<std::shared_ptr<InviteRewardData>> ClaimedInviteRewards(const LocalAccount& account) {
    std::vector<std::shared_ptr<InviteRewardData>> records;
    for (uint32_t id : account.InviteRewardsClaimed) records.push_back(Record(id));
    return records;
}

void AddLocalAnswersInvite(LocalAnswers& answers) {
    answers.Answer<C2M_LoadInviteeData>([](const C2M_LoadInviteeData&, LocalAccount& account) {
        auto reply = std::make_shared<M2C_LoadInviteeData>();
        for (const auto& invitee : account.Invitees) reply->InviteeDatas.push_back(invitee);
        return LocalAnswers::Reply(reply);
    });

    // A claim of one reward or of a whole tab: an id without a row is a data error; ids claimed
    // before or not reached are left out; nothing left to give is refused.
    answers.Answer<C2M_GetInviteReward>([](const C2M_GetInviteReward& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_GetInviteReward>();
        const auto& table = LocalTablesOf(account).InviteReward;
        std::vector<const GameCore::FriendSystem::InviteRewardSetting*> given;
        // This pass only judges and the later loop pays. A request for one valid id followed by an
        // unknown one therefore returns DataError with the account unchanged.
        for (uint32_t id : request.InviteRewardIds) {
            // A table that is not loaded is treated like a missing row, so it too ends in
            // DataError.
            const auto* row = table ? table->Find(id) : nullptr;
            if (!row) {
                reply->Result = M2C_GetInviteReward::ResultType::DataError;
                return LocalAnswers::Reply(reply);
            }
            const auto& claimed = account.InviteRewardsClaimed;
            if (std::find(claimed.begin(), claimed.end(), id) != claimed.end() || !Reached(*row, account)) continue;
            // An id sent twice in one request is paid once. The claimed list cannot catch this,
            // because it is not written until the paying loop.
            if (std::find(given.begin(), given.end(), row) == given.end()) given.push_back(row);
        }
        // Reached for an empty request too, not only when every id was filtered out.
        if (given.empty()) {
            reply->Result = M2C_GetInviteReward::ResultType::NoRewardCanGet;
            return LocalAnswers::Reply(reply);
        }
        reply->Result = M2C_GetInviteReward::ResultType::Success;
        for (const auto* row : given) {
            // Recording the id here is what makes a later request for it skip the row.
            account.InviteRewardsClaimed.push_back(row->Id);
            reply->UpdateInviteRewardDatas.push_back(Record(row->Id));
            auto item = std::make_shared<GameCore::QuestSystem::Protocols::Structure::GetItem>();
            item->ItemId = row->ItemId;
            item->Amount = row->ItemAmount;
            reply->GetItems.push_back(item);
            // GetItems states what this row gave, while UpdateItems takes the record AddItem
            // returns. Two rows giving the same item add two entries to each list.
            reply->UpdateItems.push_back(AddItem(account, row->ItemId, row->ItemAmount));
        }
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
