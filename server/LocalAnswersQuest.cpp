// The local server's quest answers from the fixture account's quest records: a single claim of a
// completed quest, claim-all of one list, and the next daily activity chest. A claim marks the
// record claimed and pays the row's money, points and items; the record of a quest that refreshes
// is reset at the next start of its day, week or month there, and a record past that time is
// judged as the fresh one. It refuses what a real server refuses: an unknown quest, one without a
// record, one not complete or already claimed, a list that cannot be claimed at once, a chest that
// is not reached or already taken.
#include <string>

#include "core/System/Guid.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using GameCore::CoinSystem::Protocols::Structure::CoinData;
using GameCore::QuestSystem::FinishType;
using GameCore::QuestSystem::QuestPlace;
using GameCore::QuestSystem::QuestSetting;
using GameCore::QuestSystem::QuestType;
using GameCore::QuestSystem::Protocols::C2M_GetAllQuestReward;
using GameCore::QuestSystem::Protocols::C2M_GetDailyActiveReward;
using GameCore::QuestSystem::Protocols::C2M_GetQuestReward;
using GameCore::QuestSystem::Protocols::M2C_GetAllQuestReward;
using GameCore::QuestSystem::Protocols::M2C_GetDailyActiveReward;
using GameCore::QuestSystem::Protocols::M2C_GetQuestReward;
using GameCore::QuestSystem::Protocols::Structure::GetItem;
using GameCore::QuestSystem::Protocols::Structure::QuestData;
using QuestPtr = std::shared_ptr<QuestData>;

std::shared_ptr<QuestData> Quest(uint32_t id, QuestData::Status step, int32_t count = 0) {
    auto quest = std::make_shared<QuestData>();
    quest->AccountId = LocalAccountId();
    quest->QuestId = id;
    quest->SetStep(step);
    quest->FinCount = count;
    return quest;
}

QuestPtr* RecordOf(LocalAccount& account, uint32_t questId) {
    for (auto& quest : account.Quests)
        if (quest && quest->QuestId == questId) return &quest;
    return nullptr;
}

// A record whose refresh time has passed is the period's fresh one, as the server resets it.
void Current(QuestPtr& record, DateTime now) {
    if (record && record->NeedRefresh(now)) record = Quest(record->QuestId, QuestData::Status::RECEIVE);
}

// When the record of a quest claimed at `now` is reset: the next start of its period; never for a
// quest done once.
DateTime RefreshOf(const GameCore::GameSettingContext& tables, const QuestSetting& row, DateTime now) {
    switch (row.FinishType) {
    case FinishType::DayRefresh:
    case FinishType::DailyQuest: return NextLocalStart(tables, now, LocalPeriod::Day);
    case FinishType::WeekRefresh: return NextLocalStart(tables, now, LocalPeriod::Week);
    case FinishType::MonthRefresh: return NextLocalStart(tables, now, LocalPeriod::Month);
    default: return DateTime();
    }
}

std::shared_ptr<GetItem> Got(uint32_t itemId, uint32_t amount) {
    auto got = std::make_shared<GetItem>();
    got->ItemId = itemId;
    got->Amount = amount;
    return got;
}

// What a claim changes, gathered for its reply.
struct Paid {
    std::vector<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>> Items;
    std::vector<QuestPtr> Quests;
    std::vector<std::shared_ptr<GetItem>> Got;
};

void AddItems(LocalAccount& account, uint32_t itemId, uint32_t amount, Paid& paid) {
    paid.Items.push_back(AddItem(account, itemId, amount));
    paid.Got.push_back(Got(itemId, amount));
}

// Marks the record claimed (a new record, so a reply already handed out keeps what it said) and
// pays the row.
void Claim(LocalAccount& account, QuestPtr& record, const QuestSetting& row, DateTime now, Paid& paid) {
    record = std::make_shared<QuestData>(*record);
    record->SetStep(QuestData::Status::FINISH);
    record->UpdateTime = now;
    record->RefreshTime = RefreshOf(LocalTablesOf(account), row, now);
    paid.Quests.push_back(std::make_shared<QuestData>(*record));
    if (row.GetMoney != 0 || row.GetPoint != 0) {
        account.Coin = std::make_shared<CoinData>(*account.Coin);
        account.Coin->Money += row.GetMoney;
        account.Coin->Point += row.GetPoint;
    }
    for (const auto& item : row.QuestGetItems) AddItems(account, item.ItemId, item.Amount, paid);
}

template <class Reply>
void Fill(Reply& reply, const LocalAccount& account, const Paid& paid) {
    reply.CoinData = std::make_shared<CoinData>(*account.Coin);
    for (const auto& item : paid.Items) reply.UpdateItems.push_back(item);
    for (const auto& quest : paid.Quests) reply.UpdateQuests.push_back(quest);
    for (const auto& got : paid.Got) reply.GetItems.push_back(got);
}

bool ClaimableAtOnce(uint8_t place) {
    switch (static_cast<QuestPlace>(place)) {
    case QuestPlace::Normal:
    case QuestPlace::Cycle:
    case QuestPlace::Activity:
    case QuestPlace::Achievement:
    case QuestPlace::Crash: return true;
    default: return false;
    }
}

}  // namespace

// Two story quests (one claimable), one claimable achievement, and today's daily quests with two
// claimed, worth 50 activity points: the first two chests can be taken; and a claimable personal
// story.
std::vector<std::shared_ptr<QuestData>> FixtureQuests() {
    return {Quest(4001, QuestData::Status::COMPLETE, 1), Quest(4002, QuestData::Status::RECEIVE, 1),
            Quest(4003, QuestData::Status::COMPLETE, 1), Quest(2001, QuestData::Status::FINISH, 3),
            Quest(2002, QuestData::Status::FINISH, 1),   Quest(2003, QuestData::Status::RECEIVE),
            Quest(4101, QuestData::Status::COMPLETE, 1)};
}

void AddLocalAnswersQuest(LocalAnswers& answers) {
    answers.Answer<C2M_GetQuestReward>([](const C2M_GetQuestReward& request, LocalAccount& account) {
        using Result = M2C_GetQuestReward::ResultType;
        auto reply = std::make_shared<M2C_GetQuestReward>();
        reply->QuestId = request.QuestId;
        const auto& table = LocalTablesOf(account).Quest;
        const QuestSetting* row = table ? table->Find(request.QuestId) : nullptr;
        const DateTime now = DateTime::UtcNow();
        QuestPtr* record = RecordOf(account, request.QuestId);
        if (record) Current(*record, now);
        if (!row) {
            reply->Result = Result::DataError;
        } else if (!record || !*record) {
            reply->Result = Result::NoQuestData;
        } else if (!row->IsOpen(now)) {
            reply->Result = Result::NotOpen;
        } else if ((*record)->CheckStatus(QuestData::Status::FINISH)) {
            reply->Result = Result::AlreadyReport;
        } else if (!(*record)->CheckStatus(QuestData::Status::COMPLETE)) {
            reply->Result = Result::NotComplete;
        } else {
            Paid paid;
            Claim(account, *record, *row, now, paid);
            Fill(*reply, account, paid);
            reply->Result = Result::Success;
        }
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_GetAllQuestReward>([](const C2M_GetAllQuestReward& request, LocalAccount& account) {
        using Result = M2C_GetAllQuestReward::ResultType;
        auto reply = std::make_shared<M2C_GetAllQuestReward>();
        reply->TargetType = request.TargetType;
        if (!ClaimableAtOnce(request.TargetType)) {
            reply->Result = Result::GetTypeError;
            return LocalAnswers::Reply(reply);
        }
        const auto& table = LocalTablesOf(account).Quest;
        const DateTime now = DateTime::UtcNow();
        Paid paid;
        for (auto& record : account.Quests) {
            Current(record, now);
            const QuestSetting* row = record && table ? table->Find(record->QuestId) : nullptr;
            if (!row || static_cast<uint8_t>(row->QuestPlace) != request.TargetType ||
                row->GetAll != GameCore::Solution::YES || !row->IsOpen(now) ||
                !record->CheckStatus(QuestData::Status::COMPLETE))
                continue;
            Claim(account, record, *row, now, paid);
        }
        reply->Result = paid.Quests.empty() ? Result::NoCompleteQuest : Result::Success;
        if (!paid.Quests.empty()) Fill(*reply, account, paid);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_GetDailyActiveReward>([](const C2M_GetDailyActiveReward&, LocalAccount& account) {
        using Result = M2C_GetDailyActiveReward::ResultType;
        auto reply = std::make_shared<M2C_GetDailyActiveReward>();
        const GameCore::GameSettingContext& tables = LocalTablesOf(account);
        const DateTime now = DateTime::UtcNow();
        GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase quests(tables);
        quests.LoadQuest(account.Quests);
        const QuestSetting* chest = nullptr;
        for (const QuestSetting* row : quests.GetQuestActives(now))
            if (row->QuestType == QuestType::DailyQuestActiveReward) chest = row;
        const auto* steps = chest && tables.SpecialItem ? tables.SpecialItem->Find(chest->FinishTarget) : nullptr;
        if (!chest) {
            reply->Result = Result::NoDailyQuestXml;
            return LocalAnswers::Reply(reply);
        }
        if (!steps || steps->ItemXids.size() != steps->ItemProbs.size()) {
            reply->Result = Result::ActiveSpecialItemXmlError;
            return LocalAnswers::Reply(reply);
        }
        QuestPtr* record = RecordOf(account, chest->Id);
        if (!record) record = &account.Quests.emplace_back(Quest(chest->Id, QuestData::Status::RECEIVE));
        Current(*record, now);
        const uint32_t value = quests.GetNowActiveValue(now);
        reply->Result = Result::NoRewardCanGet;
        for (size_t i = 0; i < steps->ItemXids.size() && i < 3; ++i) {
            const auto step = static_cast<QuestData::DailyActiveStep>(i + 1);
            if ((*record)->CheckDailyActiveIsGet(step)) continue;
            if (steps->ItemXids[i] > value) break;
            const auto* contents = tables.SpecialItem->Find(static_cast<uint32_t>(steps->ItemProbs[i]));
            if (!contents || contents->ItemXids.size() != contents->ItemProbs.size()) {
                reply->Result = Result::RewardSpecialItemError;
                break;
            }
            Paid paid;
            for (size_t j = 0; j < contents->ItemXids.size(); ++j)
                if (contents->ItemProbs[j] > 0)
                    AddItems(account, contents->ItemXids[j], static_cast<uint32_t>(contents->ItemProbs[j]), paid);
            *record = std::make_shared<QuestData>(**record);
            (*record)->SetDailyActive(step);
            (*record)->RefreshTime = RefreshOf(tables, *chest, now);
            paid.Quests.push_back(std::make_shared<QuestData>(**record));
            Fill(*reply, account, paid);
            reply->Result = Result::Success;
            break;
        }
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
