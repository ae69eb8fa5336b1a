// The account and coin state bases: answers before and after loading, and the point-cost rule.
#include <gtest/gtest.h>

#include "core/System/Errors.h"
#include "gamecore/CharacterSystem/CharacterBase/CharacterBase.h"
#include "gamecore/CoinSystem/CoinBase/CharacterCoinManagerBase.h"

namespace GameCore {
namespace {

using CharacterSystem::CharacterBase::CharacterBase;
using CharacterSystem::Protocols::Structure::AccountData;
using CoinSystem::CoinBase::CharacterCoinManagerBase;
using CoinSystem::Protocols::Structure::CoinData;

// Before any load there is no record, so these getters have to answer with fixed values instead of
// reading through a null pointer. The level falls back to 1, the other numbers to 0.
TEST(AccountStateTest, CharacterWithoutRecord) {
    CharacterBase c;
    EXPECT_EQ(c.AccountId(), Velmo::Guid());
    EXPECT_EQ(c.Name(), "");
    EXPECT_EQ(c.Level(), 1);
    EXPECT_EQ(c.Exp(), 0);
    EXPECT_EQ(c.LoginDays(), 0);
    EXPECT_EQ(c.ContinuousLoginDays(), 0);
    EXPECT_EQ(c.DesignationId(), 0u);
    EXPECT_EQ(c.CreateRoleTime(), Velmo::DateTime::MinValue());
    EXPECT_EQ(c.InviterId(), "");
    // Without a record the setters drop the value. They must neither crash nor create a record,
    // which the null Data() afterwards shows.
    c.SetName("ignored");
    c.SetCreateRoleTime(Velmo::DateTime(2018, 1, 1));
    EXPECT_EQ(c.Data(), nullptr);
}

TEST(AccountStateTest, CharacterWithRecord) {
    CharacterBase c;
    auto data = std::make_shared<AccountData>();
    data->UniqueId = Velmo::Guid::NewGuid();
    data->Name = "Aya";
    data->Level = 12;
    data->Exp = 345;
    data->DesignationId = 7;
    c.LoadAccountData(data);
    EXPECT_EQ(c.AccountId(), data->UniqueId);
    EXPECT_EQ(c.Level(), 12);
    EXPECT_EQ(c.Exp(), 345);
    EXPECT_EQ(c.DesignationId(), 7u);
    EXPECT_EQ(c.InviterId(), "");  // an absent inviter reads as empty

    c.SetName(std::nullopt);  // an absent name is not stored
    EXPECT_EQ(c.Name(), "Aya");
    c.SetName("Ren");
    // Reading through `data` shows that the character shares the loaded record and writes into it,
    // so other holders of the pointer see the change.
    EXPECT_EQ(data->Name, "Ren");
    c.SetCreateRoleTime(Velmo::DateTime(2018, 1, 1));
    EXPECT_EQ(data->CreateRoleTime, Velmo::DateTime(2018, 1, 1));

    // The exception is caught by hand because its parameter name is checked too. After the refusal
    // the earlier record must still be the loaded one.
    try {
        c.LoadAccountData(nullptr);
        FAIL() << "a missing record must be refused";
    } catch (const Velmo::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "accountData");
    }
    EXPECT_EQ(c.Data(), data);
}

// Bought points come first here, while the Case rows below list free points first. Both are
// uint32_t, so swapped arguments would still compile.
std::shared_ptr<CoinData> Coins(uint32_t point, uint32_t freePoint, uint32_t money = 0) {
    auto d = std::make_shared<CoinData>();
    d->Point = point;
    d->FreePoint = freePoint;
    d->Money = money;
    return d;
}

// First row traced: of the cost 100 the 30 free points pay a part, the remaining 70 come out of 80
// bought points, and 10 bought and 0 free remain.
TEST(AccountStateTest, CheckCostTotalPoint) {
    struct Case {
        uint32_t cost, freePoint, point;
        bool ok;
        uint32_t remainPoint, remainFree;
    };
    const Case cases[] = {
        {100, 30, 80, true, 10, 0},    // free points first, the rest from bought points
        {100, 120, 0, true, 0, 20},    // free points alone suffice
        {100, 30, 60, false, 60, 30},  // not enough: the out values are the holdings
        {100, 100, 5, true, 5, 0},     // exactly the free points
        {100, 0, 100, true, 0, 0},     // exactly the bought points
        {0, 0, 0, true, 0, 0},         // nothing to pay
        {1, 0, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        CharacterCoinManagerBase m;
        m.LoadCoinData(Coins(c.point, c.freePoint));
        // Odd start values prove that both out values are written on success and on refusal;
        // starting from 0 would hide a missed write in the rows that expect 0.
        uint32_t remainPoint = 0xDEAD, remainFree = 0xBEEF;
        EXPECT_EQ(m.CheckCostTotalPoint(c.cost, remainPoint, remainFree), c.ok)
            << c.cost << "/" << c.freePoint << "/" << c.point;
        EXPECT_EQ(remainPoint, c.remainPoint) << c.cost << "/" << c.freePoint << "/" << c.point;
        EXPECT_EQ(remainFree, c.remainFree) << c.cost << "/" << c.freePoint << "/" << c.point;
        EXPECT_EQ(m.Point(), c.point);  // the state itself never changes
        EXPECT_EQ(m.FreePoint(), c.freePoint);
    }
}

TEST(AccountStateTest, CoinAmountsAndChecks) {
    CharacterCoinManagerBase m;
    EXPECT_EQ(m.AccountId(), Velmo::Guid());
    EXPECT_EQ(m.TotalPoint(), 0u);
    // With no record the money counts as 0, so a price of 0 can be paid and a price of 1 cannot.
    EXPECT_TRUE(m.MoneyIsEnough(0));
    EXPECT_FALSE(m.MoneyIsEnough(1));

    // 0xFFFFFFF0 + 0x20 is 0x100000010, and 32 bits keep 0x10.
    m.LoadCoinData(Coins(0xFFFFFFF0u, 0x20, 500));
    EXPECT_EQ(m.TotalPoint(), 0x10u);  // the unsigned sum wraps
    EXPECT_TRUE(m.MoneyIsEnough(500));
    EXPECT_FALSE(m.MoneyIsEnough(501));
    EXPECT_TRUE(m.PointIsEnough(0xFFFFFFF0u));
    EXPECT_FALSE(m.TotalPointIsEnough(0x11));

    EXPECT_THROW(m.UpdateCoinData(nullptr), Velmo::ArgumentNullException);
}

// LoadCoinData has to pass through the virtual UpdateCoinData, so that a subclass overriding that
// one method also sees the first load, exactly once.
TEST(AccountStateTest, LoadCoinDataRunsTheUpdateOverride) {
    struct Counting : CharacterCoinManagerBase {
        int Updates = 0;
        void UpdateCoinData(std::shared_ptr<CoinSystem::CoinBase::CoinRecord> coinData) override {
            ++Updates;
            CharacterCoinManagerBase::UpdateCoinData(std::move(coinData));
        }
    } m;
    m.LoadCoinData(Coins(1, 2));
    EXPECT_EQ(m.Updates, 1);
    EXPECT_EQ(m.TotalPoint(), 3u);
}

}  // namespace
}  // namespace GameCore
