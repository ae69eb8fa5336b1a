// The local server's answers to the home window's requests: a reported nine-grid action adds the
// record of the first open task of that type the account has not done yet; with none left, it is
// refused with NoQuest. A nine-grid claim takes a done task's reward once and grants the first of
// its group's rewards that the new count of claimed tasks reaches and the account lacks.
#include <algorithm>

#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using GameCore::JiugonggeSystem::JiugonggeRewardSetting;
using GameCore::JiugonggeSystem::Protocols::C2M_GetJigonggeQuestReward;
using GameCore::JiugonggeSystem::Protocols::M2C_GetJigonggeQuestReward;
using GameCore::JiugonggeSystem::Protocols::Structure::JiugonggeQuest;
using GameCore::JiugonggeSystem::Protocols::Structure::JiugonggeReward;

// One line of what was gained, with the amount of this grant alone. The item records that AddItem
// returns go into the reply's other list.
std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem> Got(uint32_t itemId, uint32_t amount) {
    auto got = std::make_shared<GameCore::QuestSystem::Protocols::Structure::GetItem>();
    got->ItemId = itemId;
    got->Amount = amount;
    return got;
}

// Works in three steps that must stay in this order: check the task, choose the group reward, then
// change the account and fill the reply. A refusal sets only the result.
void ClaimJiugongge(const C2M_GetJigonggeQuestReward& request, LocalAccount& account, M2C_GetJigonggeQuestReward& reply) {
    using Result = M2C_GetJigonggeQuestReward::ResultType;
    const auto& tables = LocalTablesOf(account);
    const auto* row = tables.JiugonggeQuest ? tables.JiugonggeQuest->Find(request.JigonggeQuestId) : nullptr;
    if (!row) {
        reply.Result = Result::QuestXmlError;
        return;
    }
    // A record in the account means the task is done; whether its reward was taken is a flag on
    // that record.
    const auto record = std::find_if(account.JiugonggeQuests.begin(), account.JiugonggeQuests.end(),
                                     [&](const auto& q) { return q && q->JiugonggeQuestId == row->Id; });
    if (record == account.JiugonggeQuests.end()) {
        reply.Result = Result::NoJiugonggeQuestData;
        return;
    }
    if ((*record)->IsGetReward()) {
        reply.Result = Result::AlreadyGet;
        return;
    }
    // The item is looked up before anything is granted, so the task is not marked as claimed for a
    // reward that has no data row.
    if (!tables.Item || !tables.Item->Find(row->GetItem)) {
        reply.Result = Result::QuestXmlError;
        return;
    }
    // The reward the new count reaches is chosen before anything changes, so a refusal changes nothing.
    int32_t count = 1;
    // The count starts at one for the task being claimed, whose flag is not set yet. With two
    // claimed earlier in the same group it comes to 3. Tasks of other groups, and records without
    // a row, do not count.
    for (const auto& quest : account.JiugonggeQuests) {
        const auto* task = quest && quest->IsGetReward() ? tables.JiugonggeQuest->Find(quest->JiugonggeQuestId) : nullptr;
        if (task && task->GroupId == row->GroupId) ++count;
    }
    std::vector<const JiugonggeRewardSetting*> rewards;
    if (tables.JiugonggeReward)
        for (const auto& reward : *tables.JiugonggeReward)
            if (reward && reward->GroupId == row->GroupId) rewards.push_back(reward.get());
    // The search below stops at the first amount out of reach, so it needs the rewards in rising
    // order. Equal amounts keep the order of the table.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const auto* a, const auto* b) { return a->FinishAmount < b->FinishAmount; });
    const JiugonggeRewardSetting* reached = nullptr;
    // With rewards at 3, 5 and 9 and a count of 5, the one at 5 is chosen if the one at 3 was
    // granted before; if not, the one at 3 is chosen and the other waits for a later claim. One
    // claim grants at most one group reward, and none is also a success.
    for (const auto* reward : rewards) {
        if (reward->FinishAmount > count) break;
        const bool granted = std::any_of(account.JiugonggeRewards.begin(), account.JiugonggeRewards.end(),
                                         [&](const auto& r) { return r && r->JiugonggeRewardId == reward->Id; });
        if (!granted) {
            reached = reward;
            break;
        }
    }
    if (reached && !tables.Item->Find(reached->GetItem)) {
        reply.Result = Result::RewardXmlError;
        return;
    }

    // The flag is set on a copy that then replaces the record, so a record handed out earlier
    // still reads as unclaimed.
    auto claimed = std::make_shared<JiugonggeQuest>(**record);
    claimed->SetGetReward();
    *record = claimed;
    reply.UpdateJiugonggeQuest = std::make_shared<JiugonggeQuest>(*claimed);
    reply.UpdateItems.push_back(AddItem(account, row->GetItem, row->ItemAmount));
    reply.GetItems.push_back(Got(row->GetItem, row->ItemAmount));
    if (reached) {
        auto grant = std::make_shared<JiugonggeReward>();
        grant->AccountId = claimed->AccountId;
        grant->JiugonggeRewardId = reached->Id;
        // This record is what the search above tests, so without it the next claim would grant the
        // same reward again.
        account.JiugonggeRewards.push_back(grant);
        reply.UpdateJiugonggeReward = std::make_shared<JiugonggeReward>(*grant);
        reply.UpdateItems.push_back(AddItem(account, reached->GetItem, reached->ItemAmount));
        reply.GetItems.push_back(Got(reached->GetItem, reached->ItemAmount));
    }
    // Reads the coin record directly, so a claiming account must have one. Taken after both
    // grants, it shows the account as they leave it.
    reply.CoinData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
    reply.Result = Result::Success;
}

}  // namespace

// Both tasks are done and neither is marked as claimed, so each can be claimed once.
LocalAccount FixtureJiugonggeAccount() {
    LocalAccount account;
    for (uint32_t id : {1u, 3u}) {
        auto quest = std::make_shared<JiugonggeQuest>();
        quest->AccountId = LocalAccountId();
        quest->JiugonggeQuestId = id;
        account.JiugonggeQuests.push_back(quest);
    }
    return account;
}

void AddLocalAnswersHome(LocalAnswers& answers) {
    using GameCore::JiugonggeSystem::Protocols::C2M_UpdateJiugonggeQuest;
    using GameCore::JiugonggeSystem::Protocols::M2C_UpdateJiugonggeQuest;
    using GameCore::JiugonggeSystem::Protocols::Structure::JiugonggeQuest;
    answers.Answer<C2M_UpdateJiugonggeQuest>([](const C2M_UpdateJiugonggeQuest& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_UpdateJiugonggeQuest>();
        reply->QuestType = request.QuestType;
        // Refusal is the starting result, so a missing table and a search without a match need no
        // code of their own.
        reply->Result = M2C_UpdateJiugonggeQuest::ResultType::NoQuest;
        const auto& table = LocalTablesOf(account).JiugonggeQuest;
        if (!table) return LocalAnswers::Reply(reply);
        // Read once, so that all rows are judged at the same moment.
        const DateTime now = DateTime::UtcNow();
        // A record counts as done whether or not its reward was taken, so a claimed task is not
        // added again.
        auto done = [&](uint32_t id) {
            for (const auto& quest : account.JiugonggeQuests)
                if (quest && quest->JiugonggeQuestId == id) return true;
            return false;
        };
        // Table order decides which task comes first, and the loop ends after one. If rows 5 and 8
        // share the type and are open, the first report adds 5, the next adds 8 and a third finds
        // none.
        for (const auto& row : *table) {
            if (!row || static_cast<uint8_t>(row->QuestType) != request.QuestType || !row->IsOpen(now) || done(row->Id))
                continue;
            auto quest = std::make_shared<JiugonggeQuest>();
            quest->AccountId = LocalAccountId();
            quest->JiugonggeQuestId = row->Id;
            account.JiugonggeQuests.push_back(quest);
            reply->UpdateJiugonggeQuests.push_back(std::make_shared<JiugonggeQuest>(*quest));
            reply->Result = M2C_UpdateJiugonggeQuest::ResultType::Success;
            break;
        }
        return LocalAnswers::Reply(reply);
    });
    answers.Answer<C2M_GetJigonggeQuestReward>([](const C2M_GetJigonggeQuestReward& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_GetJigonggeQuestReward>();
        ClaimJiugongge(request, account, *reply);
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
