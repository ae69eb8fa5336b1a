// The local server's login gifts, gift box and banners: the login's loads from the account; the
// cross-day refresh, which gives the next day of every running calendar whose day has come (the
// shared core's due rule) and makes the next one due at the next midnight of the game's zone; and
// the claims of one gift or several, personal or system, which add the items and mark personal
// gifts taken. They refuse what a real server refuses: no running calendar, nothing due, a gift
// not in the box or already taken, one outside its time, an item without its row.
#include <algorithm>
#include <optional>

#include "core/System/Guid.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/LoginGiftSystem/LoginGiftSetting.h"
#include "gamecore/LoginGiftSystem/LoginGiftBase/CharacterLoginGiftManagerBase.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using GameCore::BannerSystem::M2C_LoadBanner;
using GameCore::BannerSystem::Structure::BannerData;
using GameCore::CoinSystem::Protocols::Structure::CoinData;
using GameCore::GiftBoxSystem::Protocols::C2M_GetAllGift;
using GameCore::GiftBoxSystem::Protocols::C2M_GetGift;
using GameCore::GiftBoxSystem::Protocols::M2C_GetAllGift;
using GameCore::GiftBoxSystem::Protocols::M2C_GetGift;
using GameCore::GiftBoxSystem::Protocols::M2C_LoadGiftBoxs;
using GameCore::GiftBoxSystem::Protocols::M2C_LoadSystemGift;
using GameCore::GiftBoxSystem::Protocols::Structure::GiftBoxData;
using GameCore::GiftBoxSystem::Protocols::Structure::SystemGift;
using GameCore::GiftBoxSystem::Protocols::Structure::SystemGiftRecord;
using GameCore::LoginGiftSystem::LoginGiftBase::CharacterLoginGiftManagerBase;
using GameCore::LoginGiftSystem::Protocols::C2M_CrossDayRefreshLoginGift;
using GameCore::LoginGiftSystem::Protocols::M2C_CrossDayRefreshLoginGift;
using GameCore::LoginGiftSystem::Protocols::M2C_LoadLoginGift;
using GameCore::LoginGiftSystem::Protocols::Structure::LoginGiftData;
using GameCore::QuestSystem::Protocols::Structure::GetItem;
using GameCore::TimeControlSystem::Protocols::Structure::TimeControlData;
using GameCore::TimeControlSystem::Protocols::Structure::TimeControlType;

// How long a taken gift stays in the box's records before the server purges it.
const TimeSpan TakenGiftKept = TimeSpan::FromDays(7);

std::shared_ptr<GetItem> Got(uint32_t itemId, uint32_t amount) {
    auto got = std::make_shared<GetItem>();
    got->ItemId = itemId;
    got->Amount = amount;
    return got;
}

// A missing item table counts as a missing row, so claims are refused instead of reading a null
// table.
bool HasItemRow(const LocalAccount& account, uint32_t itemId) {
    const auto& items = LocalTablesOf(account).Item;
    return items && items->Find(itemId);
}

// Works on a manager filled with the account's records. For each open login gift calendar whose
// day is due, it looks up the next day's row, adds the item to the account and puts the new record
// in the reply. The account's record list is replaced near the end, once at least one gift was
// given.
void CrossDayRefresh(LocalAccount& account, M2C_CrossDayRefreshLoginGift& reply) {
    using Result = M2C_CrossDayRefreshLoginGift::ResultType;
    const DateTime now = DateTime::UtcNow();
    CharacterLoginGiftManagerBase records;
    // The manager gets copies, so account.LoginGifts itself still holds the old records until the
    // assignment after the loop.
    for (const auto& record : account.LoginGifts) records.UpdateLoginGift(std::make_shared<LoginGiftData>(*record));
    bool running = false;
    for (const auto& calendar : account.LoginGiftCalendars) {
        if (!calendar || calendar->ControlType != TimeControlType::LOGINGIFT_GROUP || !calendar->IsOpen(now)) continue;
        // Set before the due check, so that an open calendar with nothing to give answers
        // NoLoginGiftCanGet and not NoOpenLoginGift.
        running = true;
        const auto& table = LocalTablesOf(account).LoginGift;
        const auto* rows = table ? table->Find(calendar->Parameter) : nullptr;
        // A group without rows in the table is passed over like one that isn't due; it is no
        // error, and the other calendars still get their turn.
        if (!rows || !records.IsGiftDue(calendar->Parameter, rows->size(), now)) continue;
        const auto held = records.GetLoginGift(calendar->Parameter);
        // LoginGiftCount is the last day given, so a held count of 3 leads to day 4, and a group
        // without a record starts at day 1.
        const int32_t day = (held ? held->LoginGiftCount : 0) + 1;
        // The day is matched against GetOrder, not the row's position, so the rows may stand in
        // any order. A day without a row ends the refresh with LoginGiftXmlError.
        const auto row = std::find_if(rows->begin(), rows->end(), [day](const auto& r) { return r->GetOrder == day; });
        if (row == rows->end()) {
            reply.Result = Result::LoginGiftXmlError;
            return;
        }
        if (!HasItemRow(account, (*row)->ItemXid)) {
            reply.Result = Result::ItemXmlError;
            return;
        }
        auto record = std::make_shared<LoginGiftData>();
        record->AccountId = LocalAccountId();
        record->GroupId = calendar->Parameter;
        record->LoginGiftCount = day;
        // The time stored is when the next day falls due, not when this one was given. Being the
        // next local start, it doesn't drift with the hour of the login.
        record->LoginGiftTime = NextLocalStart(LocalTablesOf(account), now);
        records.UpdateLoginGift(record);
        // The reply carries its own copy, apart from the record handed to the manager.
        reply.UpdateLoginGifts.push_back(std::make_shared<LoginGiftData>(*record));
        reply.UpdateItems.push_back(AddItem(account, (*row)->ItemXid, (*row)->Amount));
    }
    if (!running) {
        reply.Result = Result::NoOpenLoginGift;
        return;
    }
    if (reply.UpdateLoginGifts.size() == 0) {
        reply.Result = Result::NoLoginGiftCanGet;
        return;
    }
    account.LoginGifts = records.Datas();
    // The reply hands the day's gifts over itself: a later login of the day grants nothing.
    account.LoginGiftTargets.clear();
    reply.Result = Result::Success;
    reply.CoinData = std::make_shared<CoinData>(*account.Coin);
}

// Why a gift not yet taken cannot be taken now (out of its time, or an item without a row);
// nothing when it can. The two claim replies name these results apart.
template <class Reply, class Gift>
std::optional<typename Reply::ResultType> Unclaimable(const LocalAccount& account, const Gift& gift, DateTime now) {
    using Result = typename Reply::ResultType;
    // Result depends on the template argument, so the branch not chosen by if constexpr is
    // discarded at instantiation. Each reply's enum therefore needs just its own names for these
    // results.
    constexpr bool single = std::is_same_v<Reply, M2C_GetGift>;
    // Time is checked before the item row, so an expired gift whose item also lacks a row is
    // reported as expired.
    if (gift.OutExpireTime(now)) {
        if constexpr (single)
            return Result::OutExpireTime;
        else
            return Result::OutOfExpire;
    }
    if (!HasItemRow(account, gift.ItemId)) {
        if constexpr (single)
            return Result::NoItem;
        else
            return Result::ItemError;
    }
    return std::nullopt;
}

// Why one gift of the box cannot be taken now; nothing when it can.
template <class Reply>
std::optional<typename Reply::ResultType> Refusal(const LocalAccount& account, const Guid& id, DateTime now) {
    using Result = typename Reply::ResultType;
    // Personal gifts are searched before system gifts, and Take searches in the same order, so
    // both settle on the same gift for an id.
    for (const auto& gift : account.Gifts) {
        if (!gift || gift->UniqueId != id) continue;
        // A default GetTime means not yet taken. A taken gift stays in the list, and this check is
        // what stops a second claim.
        if (gift->GetTime != DateTime()) return Result::NoGift;
        return Unclaimable<Reply>(account, *gift, now);
    }
    for (const auto& gift : account.SystemGifts) {
        if (!gift || gift->UniqueId != id) continue;
        // A system gift holds no taken mark of its own; a record with the same id in
        // SystemGiftRecords is what marks it as taken.
        for (const auto& record : account.SystemGiftRecords)
            if (record && record->UniqueId == id) return Result::NoGift;
        return Unclaimable<Reply>(account, *gift, now);
    }
    // An id found in neither list gets the same answer as a gift already taken.
    return Result::NoGift;
}

// Takes a gift that can be taken: its item added, a personal gift marked taken, a system gift
// recorded; the changes go into the reply.
template <class Reply>
void Take(LocalAccount& account, const Guid& id, DateTime now, Reply& reply) {
    for (auto& gift : account.Gifts) {
        if (!gift || gift->UniqueId != id) continue;
        // The list entry is replaced by a changed copy, so anyone else sharing the old object
        // doesn't see it change. The loop variable must stay a reference, or the new pointer would
        // not reach the account.
        gift = std::make_shared<GiftBoxData>(*gift);
        gift->GetTime = now;
        gift->DeleteTime = now + TakenGiftKept;
        reply.UpdateGifts.push_back(std::make_shared<GiftBoxData>(*gift));
        reply.UpdateItems.push_back(AddItem(account, gift->ItemId, gift->Amount));
        reply.GetItems.push_back(Got(gift->ItemId, gift->Amount));
        return;
    }
    for (const auto& gift : account.SystemGifts) {
        if (!gift || gift->UniqueId != id) continue;
        auto record = std::make_shared<SystemGiftRecord>();
        record->UniqueId = id;
        record->AccountId = LocalAccountId();
        record->GetTime = now;
        // From here on Refusal answers NoGift for this id.
        account.SystemGiftRecords.push_back(record);
        reply.UpdateRecords.push_back(std::make_shared<SystemGiftRecord>(*record));
        reply.UpdateItems.push_back(AddItem(account, gift->ItemId, gift->Amount));
        reply.GetItems.push_back(Got(gift->ItemId, gift->Amount));
        return;
    }
}

// Builds an untaken personal gift for the fixtures: GetTime is not set, which Refusal reads as not
// taken. The id is new on every call, so a caller must read it from the account and can't count on
// a fixed value.
std::shared_ptr<GiftBoxData> Gift(uint32_t itemId, uint32_t amount, const char* comment, DateTime created) {
    auto gift = std::make_shared<GiftBoxData>();
    gift->UniqueId = Guid::NewGuid();
    gift->AccountId = LocalAccountId();
    gift->GiftOrigin = static_cast<int32_t>(GiftBoxData::OriginType::FINISH_STAGE);
    gift->ItemId = itemId;
    gift->Amount = amount;
    gift->Comment = std::string(comment);
    gift->CreateTime = created;
    return gift;
}

}  // namespace

std::shared_ptr<M2C_LoadLoginGift> LoginGiftLoad(const LocalAccount& account) {
    auto load = std::make_shared<M2C_LoadLoginGift>();
    for (const auto& record : account.LoginGifts)
        load->LoginGiftDatas.push_back(std::make_shared<LoginGiftData>(*record));
    // These are the groups named as changed at login; a successful CrossDayRefresh empties the
    // list.
    for (uint32_t group : account.LoginGiftTargets) load->ChangeTargets.push_back(group);
    return load;
}

// Sends personal gifts whether taken or not, and with them the records of taken system gifts. The
// system gifts themselves travel in SystemGiftLoad.
std::shared_ptr<M2C_LoadGiftBoxs> GiftBoxLoad(const LocalAccount& account) {
    auto load = std::make_shared<M2C_LoadGiftBoxs>();
    for (const auto& gift : account.Gifts) load->GiftDatas.push_back(std::make_shared<GiftBoxData>(*gift));
    for (const auto& record : account.SystemGiftRecords)
        load->SystemGiftRecords.push_back(std::make_shared<SystemGiftRecord>(*record));
    return load;
}

// Lists system gifts without regard to whether they were taken; that is told by the records in
// GiftBoxLoad.
std::shared_ptr<M2C_LoadSystemGift> SystemGiftLoad(const LocalAccount& account) {
    auto load = std::make_shared<M2C_LoadSystemGift>();
    for (const auto& gift : account.SystemGifts) load->Gifts.push_back(std::make_shared<SystemGift>(*gift));
    return load;
}

std::shared_ptr<M2C_LoadBanner> BannerLoad(const LocalAccount& account) {
    auto load = std::make_shared<M2C_LoadBanner>();
    for (const auto& banner : account.Banners) load->BannerDatas.push_back(std::make_shared<BannerData>(*banner));
    return load;
}

// An account with two calendars in different states: group 0 has had day 3 and waits for the next
// local start, while group 12 has had day 1 and its due time passed an hour ago, so its next day
// is 2.
LocalAccount FixtureLoginGiftAccount() {
    LocalAccount account;
    const DateTime now = DateTime::UtcNow();
    for (uint32_t group : {0u, 12u}) {
        auto calendar = std::make_shared<TimeControlData>();
        calendar->UniqueId = 6000 + group;
        calendar->ControlType = TimeControlType::LOGINGIFT_GROUP;
        calendar->Parameter = group;
        account.LoginGiftCalendars.push_back(calendar);
    }
    auto daily = std::make_shared<LoginGiftData>();
    daily->AccountId = LocalAccountId();
    daily->GroupId = 0;
    daily->LoginGiftCount = 3;
    // The same value CrossDayRefresh stores after giving a day, so group 0 looks as if today's
    // gift was already handed out.
    daily->LoginGiftTime = NextLocalStart(LocalTablesOf(account), now);
    auto event = std::make_shared<LoginGiftData>();
    event->AccountId = LocalAccountId();
    event->GroupId = 12;
    event->LoginGiftCount = 1;
    event->LoginGiftTime = DateTime::SpecifyKind(now.AddHours(-1), DateTimeKind::Utc);
    account.LoginGifts = {daily, event};
    account.LoginGiftTargets = {0};
    account.Gifts = {Gift(5001, 5, "通關獎勵", now.AddDays(-1)), Gift(5201, 1, "通關獎勵", now.AddHours(-2))};
    return account;
}

// Fills the box with 25 untaken gifts, created an hour apart from 30 to 6 hours ago, oldest first.
// The items repeat every five and the amounts run from 1 to 25: at i = 7 it is item 5101, amount
// 8, created 23 hours ago.
LocalAccount FixtureGiftBoxAccount() {
    LocalAccount account;
    const DateTime now = DateTime::UtcNow();
    const uint32_t items[] = {5001, 5003, 5101, 5301, 5002};
    for (int i = 0; i < 25; ++i)
        account.Gifts.push_back(Gift(items[i % 5], static_cast<uint32_t>(i + 1), "通關獎勵", now.AddHours(i - 30)));
    return account;
}

void AddLocalAnswersGifts(LocalAnswers& answers) {
    answers.Answer<C2M_CrossDayRefreshLoginGift>([](const C2M_CrossDayRefreshLoginGift&, LocalAccount& account) {
        auto reply = std::make_shared<M2C_CrossDayRefreshLoginGift>();
        CrossDayRefresh(account, *reply);
        return LocalAnswers::Reply(reply);
    });
    answers.Answer<C2M_GetGift>([](const C2M_GetGift& request, LocalAccount& account) {
        // One time serves both the check and the taking, so a gift can't run out between the two.
        const DateTime now = DateTime::UtcNow();
        auto reply = std::make_shared<M2C_GetGift>();
        if (const auto refusal = Refusal<M2C_GetGift>(account, request.Gift, now)) {
            reply->Result = *refusal;
            return LocalAnswers::Reply(reply);
        }
        reply->GetItems = {};
        Take(account, request.Gift, now, *reply);
        // GetGift is filled for a personal gift. For a system gift UpdateGifts stays empty, and
        // the reply tells of it through UpdateRecords instead.
        if (reply->UpdateGifts.size() > 0) reply->GetGift = std::make_shared<GiftBoxData>(*reply->UpdateGifts[0]);
        reply->CoinData = std::make_shared<CoinData>(*account.Coin);
        return LocalAnswers::Reply(reply);
    });
    answers.Answer<C2M_GetAllGift>([](const C2M_GetAllGift& request, LocalAccount& account) {
        const DateTime now = DateTime::UtcNow();
        auto reply = std::make_shared<M2C_GetAllGift>();
        // Whatever can be taken is; the first refusal answers when nothing could.
        std::optional<M2C_GetAllGift::ResultType> first;
        for (const Guid& id : request.Gifts) {
            // Checked one id at a time, after the earlier ones were taken, so an id listed twice
            // is given once: the second pass meets the taken mark or record and is refused.
            if (const auto refusal = Refusal<M2C_GetAllGift>(account, id, now)) {
                if (!first) first = refusal;
                continue;
            }
            Take(account, id, now, *reply);
        }
        // Take adds one entry to GetItems per gift, so an empty list means nothing was taken. With
        // some taken and some refused, the reply counts as a success and the refusals are not
        // reported.
        if (reply->GetItems.size() == 0) {
            // The fallback covers a request without ids, where no refusal was ever noted.
            reply->Result = first.value_or(M2C_GetAllGift::ResultType::NoGift);
            return LocalAnswers::Reply(reply);
        }
        reply->CoinData = std::make_shared<CoinData>(*account.Coin);
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
