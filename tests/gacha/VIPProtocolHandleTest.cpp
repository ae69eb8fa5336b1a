// Month-card passes from the login push and a purchase reply, and the gift-code reply: only a
// successful code's non-empty stacks reach the inventory, and the options window hears every reply.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "equipment/ItemManager.h"
#include "gacha/VIPManager.h"
#include "gacha/VIPProtocolHandle.h"
#include "gacha/VItemProtocolHandler.h"
#include "gamecore/VIPSystem/Protocols/VIPProtocols.h"
#include "gamecore/VItemSystem/Protocols/VItemProtocols.h"
#include "tests/gacha/PurchaseFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ItemSystem::Protocols::Structure::ItemData;
using GameCore::VIPSystem::Protocols::VIPData;
using GameCore::VItemSystem::Protocols::M2C_GetVitemForCode;
using CodeResult = M2C_GetVitemForCode::ResultType;

// The router, the purchase handler m_Handle and Answer() are inherited. Base members are built
// first and destroyed last, so the router outlives the two handlers that are constructed with it
// here.
class VIPProtocolHandleTest : public PurchaseFixture {
protected:
    // Expiry is counted from the server time. The checks work out the same expression again, so
    // they hold only while ServerTime() returns the same value throughout a test.
    static std::shared_ptr<VIPData> Pass(uint32_t iapId, int days) {
        auto pass = std::make_shared<VIPData>();
        pass->IAPId = iapId;
        pass->ExpireTime = GData::ServerTime().AddDays(days);
        return pass;
    }

    VIPProtocolHandle m_VIP{m_Router};
    VItemProtocolHandler m_Code{m_Router};
};

TEST_F(VIPProtocolHandleTest, TheLoginPushLoadsThePassesAndAPurchaseReplyUpdatesOne) {
    GameCore::VIPSystem::Protocols::M2C_LoadVIP load;
    load.VIPDatas.push_back(Pass(MonthCard, 3));
    m_VIP.Handle(load);
    auto& passes = GData::Get<VIPManager>();
    EXPECT_TRUE(passes.IsLoad);
    ASSERT_NE(passes.GetVIP(MonthCard), nullptr);

    // A purchase reply without a pass leaves the passes as they are; one with a pass replaces it.
    m_Handle.Handle(*Answer(Result::Success, "T1", PointPack));
    // The pass is looked up again after each reply, since an update may put another object in its
    // place.
    EXPECT_EQ(passes.GetVIP(MonthCard)->ExpireTime, GData::ServerTime().AddDays(3));
    auto reply = Answer(Result::Success, "T2", MonthCard);
    reply->UpdateVIP = Pass(MonthCard, 33);
    m_Handle.Handle(*reply);
    EXPECT_EQ(passes.GetVIP(MonthCard)->ExpireTime, GData::ServerTime().AddDays(33));
}

TEST_F(VIPProtocolHandleTest, OnlyASuccessfulCodesNonEmptyStacksReachTheInventory) {
    int heard = 0;
    // The action is static and the callback captures a local by reference, so the subscription has
    // to be removed before the test returns.
    const auto id = VItemProtocolHandler::GetVitemForCodeAction().Subscribe([&](const M2C_GetVitemForCode&) { ++heard; });
    const Guid given = Guid::NewGuid(), empty = Guid::NewGuid();
    // Success comes last on purpose of the checks: both ids are reused in each round, and once the
    // given stack is in the inventory, a later failing code would still find it there.
    for (CodeResult result :
         {CodeResult::IsGet, CodeResult::IsTimeOut, CodeResult::DataError, CodeResult::CodeError, CodeResult::Success}) {
        SCOPED_TRACE(static_cast<int>(result));
        M2C_GetVitemForCode reply;
        reply.Result = result;
        reply.UpdateItems.push_back(std::make_shared<ItemData>(given, Guid(), 5001, 3));
        reply.UpdateItems.push_back(std::make_shared<ItemData>(empty, Guid(), 5002, 0));
        const int before = heard;
        m_Code.Handle(reply);
        // The count rises by exactly one per reply, whether the code failed or succeeded.
        EXPECT_EQ(heard, before + 1);
        const bool success = result == CodeResult::Success;
        EXPECT_EQ(GData::Get<ItemManager>().GetItem(given) != nullptr, success);
        EXPECT_EQ(GData::Get<ItemManager>().GetItem(empty), nullptr);
    }
    VItemProtocolHandler::GetVitemForCodeAction().Unsubscribe(id);
}

}  // namespace
}  // namespace Velmo::Testing
