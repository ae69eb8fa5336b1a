// The draw replies: every failure result's text after the mask, and a draw that releases the
// draw buttons, applies its records and is heard once the mask has closed.
#include "gacha/DrawCardProtocolHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "equipment/ItemManager.h"
#include "gacha/DrawCardManager.h"
#include "gacha/ShopManager.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroProtocolHandle.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::HeroSystem::Protocols;

class DrawCardProtocolHandleTest : public testing::Test {
protected:
    // Everything installed by other tests is removed first, then the four managers that this
    // fixture works with go in. The members below, the handler among them, are already built when
    // this body runs.
    DrawCardProtocolHandleTest() {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Install<ItemManager>();
        GData::Install<ShopManager>();
        GData::Install<DrawCardManager>();
        GData::Reset();
        // Stands in for the real screen: the mask runs its callback at once and an alert only
        // writes its id. A text shown from the mask's callback is therefore logged after "mask",
        // which lets the log prove the order without any frames.
        HeroProtocolHandle::Screen = {[this](HeroProtocolHandle::Action callBack) {
                                          m_Log.push_back("mask");
                                          if (callBack) callBack();
                                      },
                                      [this](uint32_t id) { m_Log.push_back("alert " + std::to_string(id)); }};
    }
    ~DrawCardProtocolHandleTest() override {
        // The event is static and outlives the fixture, and the listener captures `this`, so it
        // has to be removed here. Zero means that the test never subscribed.
        if (m_Drawn) DrawCardProtocolHandle::AfterDrawCardAction.Unsubscribe(m_Drawn);
        HeroProtocolHandle::Screen = HeroProtocolHandle::ShellScreen();
        GData::Reset();
    }

    Velmo::Network::Protocols::ProtocolRouter<> m_Router;
    // Built over m_Router, so it must stay declared after it: members are constructed in the order
    // of their declaration.
    DrawCardProtocolHandle m_Handle{m_Router};
    std::vector<std::string> m_Log;
    Velmo::Platform::SubscriptionId m_Drawn = 0;
};

// Results in order from 1; the value after the last stands for a result no table knows.
TEST_F(DrawCardProtocolHandleTest, EveryFailureResultShowsItsTextAfterTheMask) {
    const std::vector<uint32_t> texts = {314, 315, 316, 309, 325, 333, 6422, 6423};
    // Runs one step past the table on purpose. Index 0 is result 1 with text 314, index 3 is
    // result 4 with text 309, and index 8 is result 9, which raises the mask but shows no text.
    for (size_t i = 0; i <= texts.size(); ++i) {
        const int result = static_cast<int>(i) + 1;
        SCOPED_TRACE(result);
        m_Log.clear();
        M2C_DrawCard draw;
        draw.Result = static_cast<M2C_DrawCard::DrawCardResultType>(result);
        m_Handle.Handle(draw);
        std::vector<std::string> want = {"mask"};
        if (i < texts.size()) want.push_back("alert " + std::to_string(texts[i]));
        EXPECT_EQ(m_Log, want);
    }
}

TEST_F(DrawCardProtocolHandleTest, ADrawReleasesTheButtonsAndRaisesAfterTheMaskForAListener) {
    auto& pools = GData::Get<DrawCardManager>();
    M2C_DrawCard draw;
    draw.UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
    draw.UpdateHeros = Velmo::Array<std::shared_ptr<Structure::HeroData>>{
        std::make_shared<Structure::HeroData>(Guid::NewGuid(), Guid(), 102)};
    pools.DrawBtnLock = true;
    m_Handle.Handle(draw);
    EXPECT_FALSE(pools.DrawBtnLock);
    // With no listener a successful draw does not raise the mask at all, yet its records are
    // applied: hero 102 is in the store.
    EXPECT_TRUE(m_Log.empty());
    EXPECT_NE(GData::Get<HeroManager>().GetHero(102u), nullptr);

    m_Drawn =
        DrawCardProtocolHandle::AfterDrawCardAction.Subscribe([this](const M2C_DrawCard&) { m_Log.push_back("drawn"); });
    // Locked again to show that a failed draw releases the buttons too; otherwise the player could
    // not try again.
    pools.DrawBtnLock = true;
    draw.Result = M2C_DrawCard::DrawCardResultType::COIN_NOT_ENOUGH;
    m_Handle.Handle(draw);
    EXPECT_FALSE(pools.DrawBtnLock);
    draw.Result = M2C_DrawCard::DrawCardResultType::SUCCESS;
    m_Handle.Handle(draw);
    // The first pair comes from the failure, which does not reach the listener, and the second
    // from the success, whose listener hears it only after the mask.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"mask", "alert 309", "mask", "drawn"}));
}

// Both handlers are built over one router in the client: a draw message registered twice would
// stop the network component from starting.
TEST_F(DrawCardProtocolHandleTest, TheDrawMessagesAreThisHandlersAloneAndTheLoadFillsThePools) {
    // A second router with only the hero handler on it. Dispatch returns false for a message that
    // nobody registered, which shows that the load belongs to the draw handler alone.
    Velmo::Network::Protocols::ProtocolRouter<> heroes;
    HeroProtocolHandle hero{heroes};
    M2C_LoadDrawCard load;
    EXPECT_FALSE(heroes.Dispatch(load));
    EXPECT_TRUE(m_Router.Dispatch(load));
    EXPECT_TRUE(GData::Get<DrawCardManager>().IsLoad);
}

}  // namespace
}  // namespace Velmo::Testing
