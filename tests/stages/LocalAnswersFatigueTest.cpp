// The local server's AP and fast-pass answers: a refill spends the account's AP item and hands
// back the new record and stack, a sweep of a won stage spends its AP and uses and pays the stage
// row's rewards, and whatever the account cannot pay is refused and leaves the account as it was.
#include <gtest/gtest.h>

#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "server/LocalAnswers.h"
#include "server/LocalTables.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::FatigueSystem::Protocols;
using GameCore::BattleSystem::Protocols::C2M_FastPass;
using GameCore::BattleSystem::Protocols::M2C_FastPass;
using Structure::FatigueUseType;

const Guid ApPotion = Guid::Parse("2a3b4c5d-0006-4000-8000-000000005201");  // 3 of 5201, 30 AP each
const Guid Sellable = Guid::Parse("2a3b4c5d-0007-4000-8000-000000005301");  // not an AP item
constexpr uint32_t Forest = 10101;                                          // 6 AP, 100 money, 10 exp, sweeps 1 of 5001

// Runs the registered answer on the account, and the account keeps the changes. Null means no
// answer, a number of steps other than one, or a message of another type.
template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(const Request& request, LocalAccount& account) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

// The item is named by the unique id of its stack, not by its item id, so a wrong id can stand for
// a stack the account does not have.
C2M_AddAP UseItem(Guid item, uint32_t amount) {
    C2M_AddAP request;
    request.Type = FatigueUseType::Item;
    request.ItemUniqueId = item;
    request.Amount = amount;
    return request;
}

// Regenerating, `missing` points short of full (6 minutes a point in the fixture).
void Missing(LocalAccount& account, int missing) {
    // The record is copied and replaced, so one fetched earlier stays as it was.
    auto record = std::make_shared<Structure::FatigueData>(*account.Fatigue);
    // The minute taken off keeps the value away from a point's edge. For 5 missing the full time
    // is 29 minutes ahead, which rounds up to 5 points of 6 minutes; for 0 it is a minute in the
    // past, and so surely full.
    record->APTime = DateTime::UtcNow().AddMinutes(6.0 * missing - 1.0);
    account.Fatigue = record;
}

// Amount of the first stack with this item id, or 0 when the account has none.
uint32_t Held(const LocalAccount& account, uint32_t itemId) {
    for (const auto& item : account.Items)
        if (item->ItemId == itemId) return item->Amount;
    return 0;
}

// Two potions of 30 go into ExtraAP as 60, even though just 5 points are missing; the surplus is
// kept. The stack of 3 falls to 1 in both the reply and the account.
TEST(LocalAnswersFatigueTest, AnAPItemAddsItsValueAndTheStackIsReplaced) {
    LocalAccount account;
    Missing(account, 5);
    const auto handedOut = account.Fatigue;
    auto reply = Ask<M2C_AddAP>(UseItem(ApPotion, 2), account);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, M2C_AddAP::ResultType::SUCCESS);
    ASSERT_TRUE(reply->UpdateItem && reply->UpdateFatigue);
    EXPECT_EQ(reply->UpdateItem->Amount, 1u);
    EXPECT_EQ(reply->UpdateFatigue->ExtraAP, 60);
    EXPECT_EQ(Held(account, 5201), 1u);
    EXPECT_EQ(handedOut->ExtraAP, 0) << "a record already sent keeps what it said";
    // The last one used leaves the account.
    account.Fatigue = FixtureFatigue();
    Missing(account, 5);
    reply = Ask<M2C_AddAP>(UseItem(ApPotion, 1), account);
    ASSERT_TRUE(reply && reply->UpdateItem);
    // The reply still names the used-up stack with amount 0, so that the client can remove it,
    // while the account no longer lists it.
    EXPECT_EQ(reply->UpdateItem->Amount, 0u);
    EXPECT_EQ(Held(account, 5201), 0u);
}

// Each case gets a new account and one ground for refusal. The reply must then carry neither item
// nor record, and the account must keep the same record object and its 3 potions.
TEST(LocalAnswersFatigueTest, ARefillTheAccountCannotPayIsRefused) {
    struct Case {
        const char* name;
        C2M_AddAP request;
        int missing;
        M2C_AddAP::ResultType result;
        // Game-data parameters in place of the fixture's.
        std::map<uint32_t, uint32_t> parameters{};
    };
    C2M_AddAP points;
    points.Type = FatigueUseType::Point;
    points.Amount = 1;
    const Case cases[] = {
        {"AP full", UseItem(ApPotion, 1), 0, M2C_AddAP::ResultType::AP_IS_FULL},
        {"no such stack", UseItem(Guid::NewGuid(), 1), 5, M2C_AddAP::ResultType::ITEM_NOT_FIND},
        {"not an AP item", UseItem(Sellable, 1), 5, M2C_AddAP::ResultType::ITEM_FEATURE_ERROR},
        {"more than held", UseItem(ApPotion, 4), 5, M2C_AddAP::ResultType::AMOUNT_NOT_ENOUGH},
        {"points without a shop entry", points, 5, M2C_AddAP::ResultType::SHOP_DATA_ERROR, {{302, 4242}}},
        {"fewer points than the entry's price", points, 5, M2C_AddAP::ResultType::COIN_NOT_ENOUGH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAccount account;
        // The tables are read again from files with the changed parameters, for this account
        // alone.
        if (!c.parameters.empty()) {
            LocalTableFiles files = ReadLocalTableFiles(false);
            SetLocalParameters(files, c.parameters);
            account.Tables = LoadLocalTables(files);
        }
        // Comes before the record is remembered, because it puts a new one in its place.
        Missing(account, c.missing);
        const auto record = account.Fatigue;
        const auto reply = Ask<M2C_AddAP>(c.request, account);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.result);
        EXPECT_FALSE(reply->UpdateItem || reply->UpdateFatigue);
        EXPECT_EQ(account.Fatigue, record);
        EXPECT_EQ(Held(account, 5201), 3u);
    }
    LocalAccount full;
    // The account gets its own copy before the count is written, so the record it shared until
    // then is not altered.
    full.Fatigue = std::make_shared<Structure::FatigueData>(*full.Fatigue);
    full.Fatigue->FastPassTimes = 5;
    C2M_AddFastPassTimes times;
    times.Type = FatigueUseType::Point;
    times.Amount = 1;
    auto refused = Ask<M2C_AddFastPassTimes>(times, full);
    ASSERT_TRUE(refused);
    // With 5 uses the count is already full, so the refill is refused before anything is paid.
    EXPECT_EQ(refused->Result, M2C_AddFastPassTimes::ResultType::TIMES_IS_FULL);
}

// Goes from a stage never won, through a paid sweep, to three refusals on the same account. Two
// clears pay twice the row: 200 money, 20 exp and 2 of item 5001, which takes the 10 held to 12.
// The 3 uses fall to 1, and the refusals below build on that rest.
TEST(LocalAnswersFatigueTest, ASweepOfAWonStageSpendsAPAndUsesAndPaysEachClear) {
    LocalAccount account;
    C2M_FastPass request;
    request.StageId = Forest;
    request.Times = 2;
    auto reply = Ask<M2C_FastPass>(request, account);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, M2C_FastPass::ResultType::STAGE_NOT_CLEAR);

    // The win count in the battle state is what opens the stage to a sweep; the same request was
    // refused without it.
    account.Battle = std::make_shared<LocalBattle>();
    account.Battle->WinTimes[Forest] = 1;
    // Taken before the request, so the server's own clock reading cannot be earlier and 72 minutes
    // is a firm lower bound. The extra minute above it allows for the run time.
    const DateTime before = DateTime::UtcNow();
    reply = Ask<M2C_FastPass>(request, account);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->Result, M2C_FastPass::ResultType::SUCCESS);
    EXPECT_EQ(reply->StageMoney, 200u);
    EXPECT_EQ(reply->TotalMoney, 200u);
    EXPECT_EQ(reply->AddCharacterExp, 20u);
    EXPECT_EQ(reply->OldLevel, 1);
    ASSERT_EQ(reply->DropItems.size(), 1u);
    EXPECT_EQ(reply->DropItems[0]->ItemId, 5001u);
    EXPECT_EQ(reply->DropItems[0]->Amount, 2u);
    EXPECT_EQ(Held(account, 5001), 12u);
    ASSERT_TRUE(reply->UpdateFatigueData && reply->UpdateCointData && reply->UpdateAccount && reply->UpdateStage);
    EXPECT_EQ(reply->UpdateFatigueData->FastPassTimes, 1u);
    // 12 AP at 6 minutes each: full again 72 minutes on.
    const TimeSpan untilFull = reply->UpdateFatigueData->APTime - before;
    EXPECT_GE(untilFull, TimeSpan::FromMinutes(72));
    EXPECT_LT(untilFull, TimeSpan::FromMinutes(73));
    EXPECT_EQ(reply->UpdateCointData->Money, 50200u);
    EXPECT_EQ(reply->UpdateAccount->Exp, 20);
    // Still the one win set above: the two sweeps do not count as wins.
    EXPECT_EQ(reply->UpdateStage->WinTimes, 1u);

    struct Case {
        const char* name;
        uint32_t times;
        int missing;
        M2C_FastPass::ResultType result;
    };
    const Case refusals[] = {
        {"a typed 0", 0, 0, M2C_FastPass::ResultType::TIMES_IS_ZERO},
        {"more than the uses left", 2, 0, M2C_FastPass::ResultType::FAST_PASS_TIMES_NOT_ENOUGH},
        {"AP short of the clear", 1, 45, M2C_FastPass::ResultType::AP_NOT_ENOUGH},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        // With 0 missing the AP is full, so the first two cases can be refused for the number of
        // uses alone.
        Missing(account, c.missing);
        const auto record = account.Fatigue;
        request.Times = c.times;
        reply = Ask<M2C_FastPass>(request, account);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.result);
        EXPECT_EQ(account.Fatigue, record);
        EXPECT_EQ(Held(account, 5001), 12u);
    }
}

}  // namespace
}  // namespace Velmo::Testing
