// The local server's AP and fast-pass answers. A refill spends the account's item (or points by
// the refill's shop entry) and hands back the new stamina record with the changed stack; a sweep
// of a stage the account has won spends the stage's AP and one use per clear and pays the stage
// row's money, experience and sweep item for each clear. What the account cannot pay is refused
// with the reply's result. The AP at a moment is the shared core's.
#include <algorithm>
#include <map>
#include <string>

#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ParameterSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::FatigueSystem::Protocols;
using GameCore::BattleSystem::Protocols::C2M_FastPass;
using GameCore::BattleSystem::Protocols::M2C_FastPass;
using GameCore::FatigueSystem::FatigueBase::CharacterFatigueManagerBase;
using Structure::FatigueData;
using ItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;

namespace {

// A missing parameter row reads as 0 instead of failing. For the fast-pass limit that means a
// maximum of 0, so a refill of passes is then refused as full; for a shop id it means a lookup of
// entry 0.
int32_t Parameter(const LocalAccount& account, GameCore::ParameterDefine id) {
    const GameCore::ParameterSetting* row = LocalTablesOf(account).Parameter->Find(id);
    return row ? row->Value : 0;
}

// The shared core's view of the account's record at the server's clock.
struct FatigueNow {
    // The values below build on each other in the constructor: the core needs its record loaded
    // before it can answer, and AP needs MaxAP first. Now is read once, so AP and passes are
    // judged at the same moment that Spend later counts from.
    CharacterFatigueManagerBase Core;
    DateTime Now = DateTime::UtcNow();
    int32_t MaxAP = 0;
    int32_t AP = 0;
    uint32_t MaxTimes = 0;
    uint32_t Times = 0;

    explicit FatigueNow(const LocalAccount& account) : Core(LocalTablesOf(account)) {
        // The core is given a copy of the record, so nothing done through it reaches the account.
        // A handler changes the account only by assigning a new record to account.Fatigue.
        Core.LoadFatigueData(std::make_shared<FatigueData>(*account.Fatigue));
        MaxAP = Core.GetMaxAP(account.Level);
        AP = Core.GetAP(Now, MaxAP);
        MaxTimes = static_cast<uint32_t>(Parameter(account, GameCore::ParameterDefine::Max_Fast_Pass_Times));
        Times = Core.GetFastPassTimes(Now, MaxTimes);
    }
    // AP spent: first from the extra AP, the rest moves the moment AP is full.
    FatigueData Spend(int64_t ap) const {
        // Works out the record after spending without touching the account or checking that the AP
        // is there; the caller compares AP with the cost first. With ExtraAP 5 and a cost of 20,
        // the extra AP drops to 0 and the remaining 15 push APTime back by 15 recovery intervals.
        FatigueData next = *Core.Data();
        // A negative ExtraAP counts as 0 here, because otherwise the spend would raise it and
        // charge the difference to the recovering AP.
        const int64_t fromExtra = std::min<int64_t>(std::max(next.ExtraAP, 0), ap);
        next.ExtraAP -= static_cast<int32_t>(fromExtra);
        const int64_t rest = ap - fromExtra;
        // An APTime in the past means the bar is already full, so the recovery of the spent AP
        // starts now. Counting from the old moment would give back part or all of the cost at
        // once.
        const DateTime from = std::max(next.APTime, Now);
        next.APTime = from.AddMinutes(static_cast<double>(rest) * static_cast<double>(Core.NeedTimePerRecoverOneAP));
        return next;
    }
};

// Returns the address of the slot in account.Items, not the item, so that Pay can replace or erase
// the entry. The address is no longer valid once the vector is changed in size.
ItemPtr* FindItem(LocalAccount& account, const Guid& id) {
    for (ItemPtr& item : account.Items)
        if (item && item->UniqueId == id) return &item;
    return nullptr;
}

// What paying for a refill leaves: the reply's result, the changed stack or coin record, and the
// number of whole refills bought (items: the item's value each; points: the shop entry's).
template <class Reply, class Request>
typename Reply::ResultType Pay(const Request& request, LocalAccount& account, GameCore::ItemSystem::ItemFeature feature,
                               GameCore::ParameterDefine shopParameter, Reply& reply, int32_t& valueEach) {
    using Result = typename Reply::ResultType;
    // Every refusal in this function comes before the first write to the account or the reply. A
    // zero amount has to stop here, since it would otherwise pass the price and stack checks and
    // count as a free success.
    if (request.Amount == 0) return Result::AMOUNT_NOT_ENOUGH;
    if (request.Type == Structure::FatigueUseType::Point) {
        const GameCore::ShopSystem::ShopItemSetting* shop =
            LocalTablesOf(account).ShopItem->Find(static_cast<uint32_t>(Parameter(account, shopParameter)));
        // Only an entry priced in points is accepted, because the code below charges FreePoint and
        // Point whatever the entry's coin type says.
        if (!shop || shop->CoinType != GameCore::ShopSystem::CoinType::POINT) return Result::SHOP_DATA_ERROR;
        // Price and balance are both computed in 64 bits, so a large Amount cannot wrap round to a
        // small price.
        const uint64_t price = uint64_t{shop->Price} * request.Amount;
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
        if (uint64_t{coin->FreePoint} + coin->Point < price) return Result::COIN_NOT_ENOUGH;
        // Free points go first and Point covers the remainder. At 50 each for 3 refills the price
        // is 150: an account with FreePoint 100 and Point 80 is left with 0 and 30. The balance
        // check above keeps both subtractions from going below zero.
        const uint32_t fromFree = static_cast<uint32_t>(std::min<uint64_t>(coin->FreePoint, price));
        coin->FreePoint -= fromFree;
        coin->Point -= static_cast<uint32_t>(price - fromFree);
        // The record is replaced and not edited in place. The handlers pass a copied LocalAccount
        // whose pointers still lead to the real account's records, so an in-place edit would
        // charge the real account too.
        account.Coin = coin;
        reply.UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*coin);
        valueEach = shop->Parameter1;
        return Result::SUCCESS;
    }
    if (request.Type != Structure::FatigueUseType::Item) return Result::UNKNOWN_USE_TYPE;
    ItemPtr* held = FindItem(account, request.ItemUniqueId);
    if (!held) return Result::ITEM_NOT_FIND;
    const GameCore::ItemSystem::ItemSetting* row = LocalTablesOf(account).Item->Find((*held)->ItemId);
    if (!row) return Result::ITEM_DATA_ERROR;
    // The item must carry the feature the caller asked for, which keeps an AP item from paying for
    // fast passes and the other way round.
    if (row->ItemFeature != feature) return Result::ITEM_FEATURE_ERROR;
    if ((*held)->Amount < request.Amount) return Result::AMOUNT_NOT_ENOUGH;
    // The stack is copied for the same reason as the coin record: the entry in the copied account
    // still shares its item with the real one.
    auto left = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(**held);
    left->Amount -= request.Amount;
    // The reply is filled before the stack may be erased, so a used-up stack is still reported,
    // with Amount 0, although the account no longer lists it.
    reply.UpdateItem = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(*left);
    if (left->Amount == 0)
        account.Items.erase(account.Items.begin() + (held - account.Items.data()));
    else
        *held = left;
    valueEach = row->Parameter1;
    return Result::SUCCESS;
}

// Builds a refusal as a new reply holding only the result and the use type, so the update records
// for stamina, item and coin are not filled in.
template <class Reply>
std::shared_ptr<Reply> Refused(typename Reply::ResultType result, Structure::FatigueUseType type) {
    auto reply = std::make_shared<Reply>();
    reply->Result = result;
    reply->Type = type;
    return reply;
}

}  // namespace

// Takes the AP without asking whether the account can pay, so the caller must have checked. The
// returned record is a separate copy from the one now held by the account.
std::shared_ptr<FatigueData> SpendAP(LocalAccount& account, int64_t ap) {
    const FatigueNow now(account);
    account.Fatigue = std::make_shared<FatigueData>(now.Spend(ap));
    return std::make_shared<FatigueData>(*account.Fatigue);
}

// The refresh time lies far ahead, so the sweep handler's test against it fails until 2100 and the
// stored count of 3 keeps being counted down instead of starting a new day.
std::shared_ptr<FatigueData> FixtureFatigue() {
    auto data = std::make_shared<FatigueData>();
    data->UniqueId = LocalAccountId();
    data->FastPassTimes = 3;
    data->FastPassRefreshTime = DateTime(2100, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    return data;
}

// Starts from the stage account, but with no stored passes and 100 free points, which suits the
// path where passes are bought with points. Both records are copied before the change, since the
// account holds them through shared pointers.
LocalAccount FixtureFastPassPointsAccount() {
    LocalAccount account = FixtureStageAccount();
    auto fatigue = std::make_shared<FatigueData>(*account.Fatigue);
    fatigue->FastPassTimes = 0;
    account.Fatigue = fatigue;
    auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
    coin->FreePoint = 100;
    account.Coin = coin;
    return account;
}

void AddLocalAnswersFatigue(LocalAnswers& answers) {
    answers.Answer<C2M_AddAP>([](const C2M_AddAP& request, LocalAccount& account) {
        // Taken before any payment, so the full-bar test, the size of a point refill and the
        // payment all refer to the account as the request found it.
        const FatigueNow now(account);
        if (now.AP >= now.MaxAP)
            return LocalAnswers::Reply(Refused<M2C_AddAP>(M2C_AddAP::ResultType::AP_IS_FULL, request.Type));
        // Paid from copies, so that a refusal leaves the account as it was.
        LocalAccount paying = account;
        auto reply = std::make_shared<M2C_AddAP>();
        reply->Type = request.Type;
        int32_t each = 0;
        reply->Result = Pay(request, paying, GameCore::ItemSystem::ItemFeature::AP,
                            GameCore::ParameterDefine::Add_AP_Shop_Id, *reply, each);
        if (reply->Result != M2C_AddAP::ResultType::SUCCESS)
            return LocalAnswers::Reply(Refused<M2C_AddAP>(reply->Result, request.Type));
        // Points refill a whole bar each.
        if (request.Type == Structure::FatigueUseType::Point) each = now.MaxAP;
        auto next = std::make_shared<FatigueData>(*account.Fatigue);
        // A refill goes into the extra AP and leaves APTime alone, so natural recovery goes on
        // undisturbed. With a bar of 60, two refills by points add 2 x 60 = 120; an item adds its
        // own value per unit.
        next->ExtraAP += each * static_cast<int32_t>(request.Amount);
        // The paid copy must be moved in before the new stamina record is set. The copy still
        // holds the old record, so the reverse order would overwrite the refill.
        account = std::move(paying);
        account.Fatigue = next;
        reply->UpdateFatigue = std::make_shared<FatigueData>(*next);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_AddFastPassTimes>([](const C2M_AddFastPassTimes& request, LocalAccount& account) {
        using Result = M2C_AddFastPassTimes::ResultType;
        const FatigueNow now(account);
        // Only the count before the refill is compared with the maximum, so an account just below
        // the limit may end above it.
        if (now.Times >= now.MaxTimes)
            return LocalAnswers::Reply(Refused<M2C_AddFastPassTimes>(Result::TIMES_IS_FULL, request.Type));
        LocalAccount paying = account;
        auto reply = std::make_shared<M2C_AddFastPassTimes>();
        reply->Type = request.Type;
        int32_t each = 0;
        reply->Result = Pay(request, paying, GameCore::ItemSystem::ItemFeature::FastPassTimes,
                            GameCore::ParameterDefine::Add_Fast_Pass_Times_Shop_Id, *reply, each);
        if (reply->Result != Result::SUCCESS)
            return LocalAnswers::Reply(Refused<M2C_AddFastPassTimes>(reply->Result, request.Type));
        auto next = std::make_shared<FatigueData>(*account.Fatigue);
        // The refill adds to the count the core gives for this moment, not to the stored field.
        // With 1 pass left, a value of 3 and Amount 2, the result is 1 + 3 x 2 = 7. A negative
        // value adds nothing, where the unsigned cast would make it huge.
        next->FastPassTimes = now.Times + static_cast<uint32_t>(std::max(each, 0)) * request.Amount;
        account = std::move(paying);
        account.Fatigue = next;
        reply->UpdateFatigue = std::make_shared<FatigueData>(*next);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_FastPass>([](const C2M_FastPass& request, LocalAccount& account) {
        using Result = M2C_FastPass::ResultType;
        auto reply = std::make_shared<M2C_FastPass>();
        reply->StageId = request.StageId;
        const GameCore::StageSystem::StageSetting* stage = LocalTablesOf(account).Stage->Find(request.StageId);
        // An account may have no battle record, and at() throws for a stage that was never won, so
        // both cases are turned into 0 wins.
        const uint32_t wins = account.Battle && account.Battle->WinTimes.count(request.StageId)
                                  ? account.Battle->WinTimes.at(request.StageId)
                                  : 0;
        const FatigueNow now(account);
        // The product is widened to 64 bits, so a large Times cannot wrap to a small cost. An
        // unknown stage costs 0 here only to avoid the null row; the chain below refuses it.
        const int64_t cost = stage ? int64_t{stage->CostAP} * request.Times : 0;
        // The first failing test decides the reply, so the order sets which reason the client
        // sees. The chain assigns nothing when all tests pass and relies on a new reply starting
        // as SUCCESS.
        if (request.Times == 0)
            reply->Result = Result::TIMES_IS_ZERO;
        else if (!stage)
            reply->Result = Result::STAGE_DATA_ERROR;
        else if (!stage->CanFastPass())
            reply->Result = Result::STAGE_IS_CLOSE;
        else if (wins == 0)
            reply->Result = Result::STAGE_NOT_CLEAR;
        else if (now.Times < request.Times)
            reply->Result = Result::FAST_PASS_TIMES_NOT_ENOUGH;
        else if (now.AP < cost)
            reply->Result = Result::AP_NOT_ENOUGH;
        if (reply->Result != Result::SUCCESS) return LocalAnswers::Reply(reply);

        const GameCore::StageSystem::StageSetting& row = *stage;
        // Spend returns the whole record with the AP taken; the pass count is then changed on that
        // same record, so both costs reach the account in one assignment.
        auto fatigue = std::make_shared<FatigueData>(now.Spend(cost));
        // Cannot go below zero, because the chain refused a request for more passes than
        // now.Times.
        fatigue->FastPassTimes = now.Times - request.Times;
        // A sweep from a refreshed count starts the day's count, which the next day ends.
        if (now.Now >= fatigue->FastPassRefreshTime)
            fatigue->FastPassRefreshTime = NextLocalStart(LocalTablesOf(account), now.Now);
        account.Fatigue = fatigue;
        reply->UpdateFatigueData = std::make_shared<FatigueData>(*fatigue);

        // Everything paid scales with the number of clears: a row with Money 100 swept 3 times
        // pays 300. Experience and the sweep item below follow the same rule.
        reply->StageMoney = row.Money * request.Times;
        reply->TotalMoney = reply->StageMoney;
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
        coin->Money += reply->TotalMoney;
        account.Coin = coin;
        reply->UpdateCointData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*coin);

        // The old level and experience must be read before GainAccountExperience changes the
        // account, and AccountRecord must be taken after it, so that the reply shows both sides of
        // the gain.
        reply->OldLevel = account.Level;
        reply->OldCharacterExp = account.Exp;
        reply->AddCharacterExp = row.PlayerExp * request.Times;
        GainAccountExperience(account, reply->AddCharacterExp);
        reply->UpdateAccount = AccountRecord(account);

        // A row pays a sweep item only if both the item id and the amount are set. DropItems
        // reports what this sweep gave, while UpdateItems carries the record returned by AddItem.
        if (row.FastPassItem1 != 0 && row.FastPassItemAmount1 != 0) {
            const uint32_t amount = row.FastPassItemAmount1 * request.Times;
            reply->DropItems.push_back(
                std::make_shared<GameCore::BattleSystem::Protocols::Structure::DropItemData>(row.FastPassItem1, amount));
            reply->UpdateItems.push_back(AddItem(account, row.FastPassItem1, amount));
        }
        reply->UpdateStage =
            std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>(LocalAccountId(), request.StageId);
        // The win count is the one read at the start: a sweep needs an earlier win but does not
        // add to WinTimes.
        reply->UpdateStage->WinTimes = wins;
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
