// The hero family's replies: every failure result's text, when the connecting mask closes (the
// hero panels' requests lift their own), which events fire in what order, and the records a
// success applies.
#include "heroes/HeroProtocolHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "equipment/ItemManager.h"
#include "heroes/HeroManager.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::HeroSystem::Protocols;
using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;

// Hands replies straight to HeroProtocolHandle and checks what comes out through one shared log.
// The handler's screen functions are replaced by writers of "mask" and "alert" lines, and chosen
// events add their names, so a single comparison checks both what happened and in which order.
// Records that a reply applies are read back from the real hero and item stores. Screen and the
// events are static members that outlive a test, so the fixture has to restore the one and hold
// its subscriptions to the others.
class HeroProtocolHandleTest : public testing::Test {
protected:
    HeroProtocolHandleTest() {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Install<ItemManager>();
        GData::Reset();
        HeroProtocolHandle::Screen = {[this](HeroProtocolHandle::Action callBack) {
                                          m_Log.push_back("mask");
                                          if (callBack) callBack();
                                      },
                                      [this](uint32_t id) { m_Log.push_back("alert " + std::to_string(id)); }};
    }
    // The replaced functions capture this, so the shell's own are put back before the fixture is
    // gone.
    ~HeroProtocolHandleTest() override {
        HeroProtocolHandle::Screen = HeroProtocolHandle::ShellScreen();
        GData::Reset();
    }

    // Takes an event of any signature and drops its arguments, so the log records that it fired
    // and when, not what it carried.
    template <class... Args>
    void Listen(HeroProtocolHandle::Event<Args...>& e, std::string name) {
        m_Events.Listen(e, [this, name](const Args&...) { m_Log.push_back(name); });
    }

    // Each call makes a new unique id, and the store looks items up by that id, so two items stay
    // separate records even with the same item id.
    static std::shared_ptr<ItemData> Item(uint32_t itemId) {
        return std::make_shared<ItemData>(Guid::NewGuid(), Guid(), itemId, 1);
    }

    Velmo::Network::Protocols::ProtocolRouter<> m_Router;
    // Must stay below m_Router: members are built in the order of declaration, and the handler
    // registers its replies with the router as it is constructed.
    HeroProtocolHandle m_Handle{m_Router};
    std::vector<std::string> m_Log;
    // Declared last and so destroyed first, before the m_Log that its listeners write to.
    Kit::Subscriptions m_Events;
};

// Hides the message type behind one signature, so a table can mix replies of different types. The
// message is otherwise default-made and carries no records.
template <class M>
std::function<void(HeroProtocolHandle&, int)> Reply() {
    return [](HeroProtocolHandle& h, int result) {
        M m;
        // Result has its own enum type in each message. The cast also lets a test send numbers
        // that the enum does not name.
        m.Result = static_cast<decltype(m.Result)>(result);
        h.Handle(m);
    };
}

// Every failure result of every reply, in result order from 1; 0 in a list: no alert. The value
// after the last listed one stands for a result no table knows.
TEST_F(HeroProtocolHandleTest, EveryFailureResultShowsItsTextAndLiftsTheMaskWhereTheReplyOwnsIt) {
    // Closed means the reply lifts the connecting mask itself, before any alert. Untouched means
    // that the log must hold no "mask" line at all.
    enum class Mask { Closed, Untouched };
    struct Case {
        const char* name;
        std::function<void(HeroProtocolHandle&, int)> send;
        std::vector<uint32_t> texts;
        Mask mask;
    };
    // The text for result n stands at index n - 1. Inserting or dropping an entry therefore shifts
    // the expected text of the results after it.
    const Case cases[] = {
        {"AddHeroExp", Reply<M2C_AddHeroExp>(), {3321, 3324, 3358, 3325}, Mask::Untouched},
        {"HeroRankup", Reply<M2C_HeroRankup>(), {1003, 5298, 5299, 5300, 5301, 5302, 5303, 5304}, Mask::Untouched},
        {"HeroSkillLevelUp", Reply<M2C_HeroSkillLevelUp>(), {3321, 3328, 3323, 3330, 3331, 3325, 3329}, Mask::Untouched},
        {"AddFavorability",
         Reply<M2C_AddFavorability>(),
         {1003, 4902, 4907, 0, 5369, 5370, 5372, 5371, 5375},
         Mask::Untouched},
        {"SetMainHero", Reply<M2C_SetMainHero>(), {2070, 2033}, Mask::Closed},
        {"GuaranteedPointExchangeHero",
         Reply<M2C_GuaranteedPointExchangeHero>(),
         {6313, 6314, 6319, 6317, 6315, 6316, 6318, 6312, 6320, 0, 6417},
         Mask::Closed},
        {"GuaranteedPointTransItem",
         Reply<M2C_GuaranteedPointTransItem>(),
         {6321, 6323, 6324, 6314, 6325, 6322, 6326, 6417},
         Mask::Closed},
        {"HeroUseItemExceed",
         Reply<M2C_HeroUseItemExceed>(),
         {2141, 2142, 2143, 2144, 2145, 2146, 2147, 2148},
         Mask::Untouched},
        {"HeroChangeBadge", Reply<M2C_HeroChangeBadge>(), {3067, 5359, 3079, 3090, 3081, 3082, 3083}, Mask::Untouched},
        {"UnloadBadge", Reply<M2C_UnloadBadge>(), {3067, 3129, 3090, 3081}, Mask::Untouched},
        {"UpdateCrystal", Reply<M2C_UpdateCrystal>(), {3067, 3090, 3081, 5282, 5281}, Mask::Untouched},
        {"HeroAutoEquip", Reply<M2C_HeroAutoEquip>(), {5343, 5344, 5345, 5346, 5347, 5348, 5349}, Mask::Untouched},
        {"HeroUnloadAllEquip", Reply<M2C_HeroUnloadAllEquip>(), {5350, 5351, 5352}, Mask::Untouched},
    };
    for (const Case& c : cases) {
        // Runs one past the list on purpose. SetMainHero has two texts, so results 1, 2 and 3 are
        // sent, and 3 must log "mask" without an alert.
        for (size_t i = 0; i <= c.texts.size(); ++i) {
            const int result = static_cast<int>(i) + 1;
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(result));
            m_Log.clear();
            c.send(m_Handle, result);
            std::vector<std::string> want;
            if (c.mask == Mask::Closed) want.push_back("mask");
            // The bounds check has to come first, since i equals the size on the last turn.
            // AddFavorability's result 4 has a 0 here and no mask to lift, so its expected log is
            // empty.
            if (i < c.texts.size() && c.texts[i] != 0) want.push_back("alert " + std::to_string(c.texts[i]));
            EXPECT_EQ(m_Log, want);
        }
    }
}

TEST_F(HeroProtocolHandleTest, FailureEventsComeBeforeTheAlertAndSomeRepliesAlwaysRaiseTheirs) {
    Listen(HeroProtocolHandle::SendStrengthenSkillProtocolAction, "skill-failed");
    Listen(HeroProtocolHandle::ChangeBadgeError, "badge-failed");
    Listen(HeroProtocolHandle::UnloadBadgeError, "unload-failed");
    Listen(HeroProtocolHandle::ChangeCrystalError, "crystal-failed");
    Listen(HeroProtocolHandle::HeroChangeEquipAction, "equip-changed");
    Listen(HeroProtocolHandle::GuaranteedPointTransItemAction, "trans");
    Listen(HeroProtocolHandle::HeroUseItemExceedAction, "exceed");
    Listen(HeroProtocolHandle::GuaranteedPointExchangeHeroAction, "exchange");
    struct Case {
        const char* name;
        std::function<void(HeroProtocolHandle&, int)> send;
        int result;
        std::vector<std::string> log;
    };
    // The order differs by reply. Skill, badge, crystal and equip events come before the alert,
    // while the item transfer and the exceed raise theirs after it. An unknown result drops the
    // alert but keeps the event: skill result 9 logs just "skill-failed". A refused exchange
    // raises no event, although its listener is attached above.
    const Case cases[] = {
        {"skill", Reply<M2C_HeroSkillLevelUp>(), 2, {"skill-failed", "alert 3328"}},
        {"skill unknown", Reply<M2C_HeroSkillLevelUp>(), 9, {"skill-failed"}},
        {"badge", Reply<M2C_HeroChangeBadge>(), 1, {"badge-failed", "alert 3067"}},
        {"unload", Reply<M2C_UnloadBadge>(), 2, {"unload-failed", "alert 3129"}},
        {"crystal", Reply<M2C_UpdateCrystal>(), 5, {"crystal-failed", "alert 5281"}},
        {"badge unknown", Reply<M2C_HeroChangeBadge>(), 9, {"badge-failed"}},
        {"unload unknown", Reply<M2C_UnloadBadge>(), 9, {"unload-failed"}},
        {"crystal unknown", Reply<M2C_UpdateCrystal>(), 9, {"crystal-failed"}},
        {"auto equip unknown", Reply<M2C_HeroAutoEquip>(), 8, {"equip-changed"}},
        {"unload all", Reply<M2C_HeroUnloadAllEquip>(), 3, {"equip-changed", "alert 5352"}},
        {"trans failed", Reply<M2C_GuaranteedPointTransItem>(), 3, {"mask", "alert 6324", "trans"}},
        {"trans unknown", Reply<M2C_GuaranteedPointTransItem>(), 9, {"mask", "trans"}},
        {"exceed failed", Reply<M2C_HeroUseItemExceed>(), 4, {"alert 2144", "exceed"}},
        {"exceed unknown", Reply<M2C_HeroUseItemExceed>(), 12, {"exceed"}},
        {"exchange refused", Reply<M2C_GuaranteedPointExchangeHero>(), 10, {"mask"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Log.clear();
        c.send(m_Handle, c.result);
        EXPECT_EQ(m_Log, c.log);
    }
}

TEST_F(HeroProtocolHandleTest, ExperienceAndRankUpSuccessApplyTheRecordAndLeaveTheMaskToTheRequest) {
    auto& heroes = GData::Get<HeroManager>();
    M2C_AddHeroExp exp;
    exp.UpdateHero = std::make_shared<Structure::HeroData>(Guid::NewGuid(), Guid(), 101);
    exp.UpdateHero->Level = 7;
    // Sent first with no listener: the record reaches the store and the log stays empty, which
    // shows that neither the mask nor an alert was touched.
    m_Handle.Handle(exp);
    EXPECT_TRUE(m_Log.empty());
    EXPECT_EQ(heroes.GetHero(exp.UpdateHero->UniqueId)->Level, 7);

    Listen(HeroProtocolHandle::HeroAddExpAction, "exp");
    Listen(HeroProtocolHandle::HeroRankupAction, "rankup");
    // The same reply again, now heard. No UI host is installed in this test, and the event arrives
    // before Handle returns.
    m_Handle.Handle(exp);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"exp"}));

    m_Log.clear();
    M2C_HeroRankup rankup;
    rankup.UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
    m_Handle.Handle(rankup);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"rankup"}));
}

// A shell whose transition mask is still fading out: what waits for it is held until it is gone.
class FadingMaskHost final : public UIHost {
public:
    std::vector<std::function<void()>> Waiting;
    // The list is moved out before it is walked, so a callback that queues another adds to Waiting
    // without disturbing the loop. Callbacks run in the order they were queued, and each runs
    // once.
    void MaskGone() {
        auto waiting = std::move(Waiting);
        Waiting.clear();
        for (auto& then : waiting) then();
    }
    // The services from here on answer with nothing; AfterChangeMask is the one these tests rely
    // on.
    Engine::SceneObject* AlertCanvas() const override { return nullptr; }
    const GameCore::GameSettingContext* Settings() const override { return nullptr; }
    EscapeManager* Escape() const override { return nullptr; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine) override { return {}; }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    // Keeps the callback instead of running it, which stands for a fade that lasts until the test
    // calls MaskGone.
    void AfterChangeMask(std::function<void()> then) override { Waiting.push_back(std::move(then)); }
};

TEST_F(HeroProtocolHandleTest, ExperienceAndRankUpEventsWaitUntilTheRequestsMaskHasFadedOut) {
    FadingMaskHost host;
    // The host lives on this test's stack, so it has to be uninstalled at the end. The checks in
    // between are EXPECTs, which do not leave the test early and skip that.
    UIHost::Install(&host);
    Listen(HeroProtocolHandle::HeroAddExpAction, "exp");
    Listen(HeroProtocolHandle::HeroRankupAction, "rankup");
    M2C_AddHeroExp exp;
    exp.UpdateHero = std::make_shared<Structure::HeroData>(Guid::NewGuid(), Guid(), 101);
    exp.UpdateHero->Level = 7;
    m_Handle.Handle(exp);
    M2C_HeroRankup rankup;
    rankup.UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
    m_Handle.Handle(rankup);
    // The records are the store's at once; only the window's redraw waits.
    EXPECT_EQ(GData::Get<HeroManager>().GetHero(exp.UpdateHero->UniqueId)->Level, 7);
    EXPECT_TRUE(m_Log.empty());
    // Both events were held back and now come in the order of their replies.
    host.MaskGone();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"exp", "rankup"}));
    UIHost::Install(nullptr);
}

TEST_F(HeroProtocolHandleTest, ExceedByItemWithBothRecordsAppliesTheDeleteOnly) {
    auto& items = GData::Get<ItemManager>();
    auto held = Item(3001);
    auto other = Item(3002);
    // Just the held item is put into the store. The other one can get there through the reply
    // alone, so finding it later proves that the update was applied.
    items.UpdateItem(held);
    M2C_HeroUseItemExceed reply;
    reply.DeleteItem = held;
    reply.UpdateItem = other;
    reply.ExceedHero = std::make_shared<Structure::DrawCardResultData>();
    reply.ExceedHero->Hero = std::make_shared<Structure::HeroData>(Guid::NewGuid(), Guid(), 101);
    m_Handle.Handle(reply);
    EXPECT_EQ(items.GetItem(held->UniqueId), nullptr);
    EXPECT_EQ(items.GetItem(other->UniqueId), nullptr);
    // The hero is stored whichever item record is used.
    EXPECT_NE(GData::Get<HeroManager>().GetHero(reply.ExceedHero->Hero->UniqueId), nullptr);
    EXPECT_TRUE(m_Log.empty());

    // The same reply without its delete record: now the update is applied. UpdateItem therefore
    // counts only when DeleteItem is null.
    reply.DeleteItem = nullptr;
    m_Handle.Handle(reply);
    EXPECT_NE(items.GetItem(other->UniqueId), nullptr);
}

TEST_F(HeroProtocolHandleTest, StyleSwitchAndMainHero) {
    Listen(HeroProtocolHandle::HeroChangeStyleAction, "style");
    Listen(HeroProtocolHandle::SetMainHeroAction, "main");
    M2C_HeroChangeNowStyle style;
    style.UpdateHero = std::make_shared<Structure::HeroData>(Guid::NewGuid(), Guid(), 103);
    m_Handle.Handle(style);
    // A default-made reply counts as a success. Its event follows the closing of the mask, while
    // the style switch before it leaves the mask alone.
    M2C_SetMainHero main;
    m_Handle.Handle(main);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"style", "mask", "main"}));
    EXPECT_NE(GData::Get<HeroManager>().GetHero(style.UpdateHero->UniqueId), nullptr);
}

TEST_F(HeroProtocolHandleTest, TheLoadFillsHeroesAndGuaranteesAndMarksTheStoreLoaded) {
    M2C_LoadHero load;
    load.Heros = Velmo::Array<std::shared_ptr<Structure::HeroData>>{
        std::make_shared<Structure::HeroData>(Guid::NewGuid(), Guid(), 101)};
    auto guarantee = std::make_shared<Structure::DrawGuaranteedData>();
    guarantee->DrawCardId = 77;
    guarantee->GuaranteedPoint = 30;
    load.DrawGuaranteedDatas = Velmo::Array<std::shared_ptr<Structure::DrawGuaranteedData>>{guarantee};
    m_Handle.Handle(load);
    auto& heroes = GData::Get<HeroManager>();
    EXPECT_TRUE(heroes.IsLoad);
    // Looks the hero up by its hero id, where the other tests use the unique id.
    EXPECT_NE(heroes.GetHero(101u), nullptr);
    ASSERT_NE(heroes.GetDrawGuaranteed(77), nullptr);
    EXPECT_EQ(heroes.GetDrawGuaranteed(77)->GuaranteedPoint, 30);
    // Loading is silent: it neither closes the mask nor shows an alert.
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(HeroProtocolHandleTest, EachReplyTypeHasOneHandler) {
    // The fixture's handler has registered its replies by now, so a second registration for the
    // same type must throw instead of replacing the first. Two of the types are tried as samples.
    EXPECT_ANY_THROW(m_Router.Register<M2C_LoadHero>([](const M2C_LoadHero&) {}));
    EXPECT_ANY_THROW(m_Router.Register<M2C_HeroUseItemExceed>([](const M2C_HeroUseItemExceed&) {}));
}

}  // namespace
}  // namespace Velmo::Testing
