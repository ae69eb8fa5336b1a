// The item handler: its registration order, the alert of every failure result with the error
// event raised first, results outside a reply's enumeration doing nothing, what each success
// applies before its event, and the inventory pushes.
#include "equipment/ItemProtocolHandle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "core/System/Errors.h"
#include "engine/Scene/Scene.h"
#include "equipment/ItemManager.h"
#include "gamecore/FriendSystem/FriendBase/CharacterFriendManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::ItemSystem::Protocols;
using GameCore::ItemSystem::ItemBase::CombinCrystalRecord;
using GameCore::ItemSystem::ItemBase::ItemData;
using GameCore::ItemSystem::ItemBase::ItemPtr;
using Router = Network::Protocols::ProtocolRouter<>;
using QuestPtr = std::shared_ptr<GameCore::QuestSystem::QuestBase::QuestData>;

// The quest and friend stores of other features, recording what the handler hands them.
struct QuestStore final : GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::QuestManager;
    using CharacterQuestManagerBase::CharacterQuestManagerBase;
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    using CharacterQuestManagerBase::UpdateQuest;
    // An override alone would hide the base's other overloads of this name, which the using line
    // above keeps visible. The count adds up over calls, so a test that checks a second reply sets
    // it back to 0 first.
    void UpdateQuest(std::span<const QuestPtr> quests) override { Updated += quests.size(); }
    size_t Updated = 0;
};
struct FriendStore final : GameCore::FriendSystem::FriendBase::CharacterFriendManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::FriendManager;
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
};

// n has to stay within 0 to 89, so that 10 + n has two digits and the last group comes to twelve.
Guid Id(int n) { return *Guid::TryParse("00000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }
// The unique id alone tells items apart: Item(2, 5001, 3) is the held Item(2) with a new amount,
// not a second item.
ItemPtr Item(int n, uint32_t itemId = 5001, uint32_t amount = 1) {
    return std::make_shared<ItemData>(Id(n), Guid(), itemId, amount);
}
std::shared_ptr<CoinStructure::CoinData> Coins(uint32_t money) {
    auto coins = std::make_shared<CoinStructure::CoinData>();
    coins->Money = money;
    return coins;
}

// Stores and events are static and outlast a test, while the scene, router and handler belong to
// one test. The constructor therefore installs the stores afresh, the destructor removes them, and
// each test has to take its own subscriptions off again.
class ItemProtocolHandleTest : public testing::Test {
protected:
    ItemProtocolHandleTest() {
        // Drops whatever an earlier test left installed before this test's three stores go in.
        GData::UninstallAll();
        GData::Install<ItemManager>();
        GData::Install<QuestStore>();
        GData::Install<FriendStore>();
        GData::Reset();
        // The canvas lives in this test's scene, so the static pointer has to be set anew for
        // every test.
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        // The starting state the tests measure against: items 1 and 2 with an amount of 1 each,
        // and 100 money.
        Store().UpdateItem(std::vector{Item(1), Item(2)});
        GData::CoinManager().LoadCoinData(Coins(100));
    }
    ~ItemProtocolHandleTest() override {
        // The destructor body runs before the members are destroyed, so the alert is removed while
        // the scene that holds its canvas still exists.
        AlertWnd::Delete();
        GData::UninstallAll();
        GData::Reset();
    }
    static ItemManager& Store() { return GData::Get<ItemManager>(); }
    // Gives an empty string when no alert is open, which is what the failure table's "" is
    // compared with.
    static std::string AlertBody() {
        return AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string();
    }
    static std::string AlertTitle() {
        return AlertWnd::Instance ? AlertWnd::Instance->TitleText->text() : std::string();
    }
    // The step runs the scene once without letting time pass, so the next case starts with no
    // alert left from the last one.
    void CloseAlert() {
        AlertWnd::Delete();
        m_Scene.step(0.0f);
    }

    // Members are built in this order and before the constructor body, so the handler registers
    // with the router when the stores are not installed yet. They go in reverse: the handler
    // first, while its router still exists.
    Engine::Scene m_Scene;
    Router m_Router;
    ItemProtocolHandle m_Handle{m_Router};
};

// Registers T (a no-op) when it is free; true when T already had a handler.
template <class T>
bool Taken(Router& router) {
    // One named closure serves both calls, so that Unregister is handed the same handler that
    // Register was.
    auto noop = [](T&) {};
    try {
        router.Register<T>(noop);
    } catch (const ArgumentException&) {
        // A taken type is recognised by the exception Register throws for it; another exception
        // type would pass through and fail the test.
        return true;
    }
    // Gives the type back, so asking leaves the router as it was and the next question gets a true
    // answer.
    router.Unregister<T>(noop);
    return false;
}

// Hides the message type behind plain functions, so that seven different types fit in one vector
// and can be looped over by position.
struct Registration {
    std::string name;
    std::function<void(Router&)> take;
    std::function<bool(Router&)> taken;
};
template <class T>
Registration Of() {
    // The full name is what the router's exception text is checked for, and it labels a failing
    // expectation.
    return {T::StaticType().FullName, [](Router& r) { r.Register<T>([](T&) {}); }, &Taken<T>};
}

TEST(ItemProtocolHandleRegistration, RegistersEveryMessageInOrderAndStopsAtATakenOne) {
    // The sequence matters: the loop below reads from it which types the handler must have reached
    // before it stopped.
    const std::vector<Registration> order = {Of<M2C_LoadItem>(),  Of<M2C_UpdateItem>(),     Of<M2C_BadgeLevelUp>(),
                                             Of<M2C_SellItem>(),  Of<M2C_ResolveCrystal>(), Of<M2C_CombineCrystal>(),
                                             Of<M2C_DeleteItem>()};
    {
        Router router;
        ItemProtocolHandle handle(router);
        // An equal count shows that the handler registers nothing beyond the listed types.
        EXPECT_EQ(router.Count(), order.size());
    }
    // Each round occupies one type before the handler is built. With M2C_BadgeLevelUp taken (index
    // 2), the handler registers the two load and update messages, throws at the third, and leaves
    // the last four free.
    for (size_t taken = 0; taken < order.size(); ++taken) {
        SCOPED_TRACE(order[taken].name);
        Router router;
        order[taken].take(router);
        try {
            ItemProtocolHandle handle(router);
            ADD_FAILURE() << "a taken type did not fail";
        } catch (const ArgumentException& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(order[taken].name + " handler already registered"));
        }
        // No destructor runs for an object whose constructor threw, so the types before the taken
        // one are still registered. The taken one counts too, being held by the test itself; those
        // after it have to be free.
        for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i].taken(router), i <= taken) << order[i].name;
    }
}

TEST_F(ItemProtocolHandleTest, FailuresRaiseTheErrorEventThenShowTheirAlertAndChangeNothing) {
    // Counts raises by the address of the event source. Keys of type const void* let a table row
    // name its event directly, or nullptr for none.
    std::map<const void*, int> raised;
    bool alertOpenAtEvent = false;
    std::vector<std::pair<Platform::EventSource<>*, Platform::SubscriptionId>> subscriptions;
    // Beside the three error events this listens to the success events without a payload, so a
    // failure that also raised one of those would show up in the map.
    for (auto* event :
         {&ItemProtocolHandle::StrengthenBadgeErrorAction(), &ItemProtocolHandle::ResolvecrystalErrorAction(),
          &ItemProtocolHandle::CombinCrystalErrorAction(), &ItemProtocolHandle::SellItemResponse(),
          &ItemProtocolHandle::StrengthenBadgeResponse(), &ItemProtocolHandle::UpdateItemResponse()})
        subscriptions.emplace_back(event, event->Subscribe([&, event] {
            ++raised[event];
            // Stays true once set, so one event raised after its alert opened is enough to fail
            // the case.
            alertOpenAtEvent = alertOpenAtEvent || AlertWnd::Instance;
        }));
    int successes = 0;
    // The two success events that carry a payload have another type and cannot join the loop
    // above, so they are counted on their own.
    auto resolved =
        ItemProtocolHandle::ResolveCrystalResponse().Subscribe([&](const M2C_ResolveCrystal&) { ++successes; });
    auto combined = ItemProtocolHandle::CombinCrystalResponse().Subscribe([&](const ItemPtr&) { ++successes; });

    // Every reply also carries item changes and coins, which a failure must not apply.
    auto badge = [](int result) {
        auto m = std::make_shared<M2C_BadgeLevelUp>();
        // The cast lets a table row send a number that has no enumerator.
        m->Result = static_cast<M2C_BadgeLevelUp::ResultType>(result);
        m->UpdateItems = {Item(3)};
        m->DeleteItems = {Item(1)};
        m->CoinData = Coins(5);
        return std::shared_ptr<Network::Protocols::ProtocolBase>(m);
    };
    auto sell = [](int result) {
        auto m = std::make_shared<M2C_SellItem>();
        m->Result = static_cast<M2C_SellItem::ResultType>(result);
        m->UpdateItems = {Item(3)};
        m->DeleteItems = {Item(1)};
        m->CoinData = Coins(5);
        return std::shared_ptr<Network::Protocols::ProtocolBase>(m);
    };
    auto resolve = [](int result) {
        auto m = std::make_shared<M2C_ResolveCrystal>();
        m->Result = static_cast<M2C_ResolveCrystal::ResultType>(result);
        m->UpdateItems = {Item(3)};
        m->DeleteItems = {Item(1)};
        m->CoinData = Coins(5);
        return std::shared_ptr<Network::Protocols::ProtocolBase>(m);
    };
    auto combine = [](int result) {
        auto m = std::make_shared<M2C_CombineCrystal>();
        m->Result = static_cast<M2C_CombineCrystal::ResultType>(result);
        // The made crystal takes the place of an update list here; were it applied, item 3 would
        // turn up in the store just as with the other replies.
        m->Crystal = Item(3);
        m->DeleteItems = {Item(1)};
        m->CoinData = Coins(5);
        return std::shared_ptr<Network::Protocols::ProtocolBase>(m);
    };
    using Make = std::function<std::shared_ptr<Network::Protocols::ProtocolBase>(int)>;
    auto* levelUpError = &ItemProtocolHandle::StrengthenBadgeErrorAction();
    auto* resolveError = &ItemProtocolHandle::ResolvecrystalErrorAction();
    auto* combineError = &ItemProtocolHandle::CombinCrystalErrorAction();
    struct Case {
        const char* name;
        Make make;
        int result;
        const char* alert;  // "" for none
        const void* errorEvent;
    };
    // The last number of each reply has no alert, yet its error event is still raised. Sell has no
    // error event at all, so its rows expect an alert or nothing. Combine results 1 and 6 share
    // one text.
    const Case cases[] = {
        {"level-up", badge, 1, "string#3321", levelUpError},
        {"level-up", badge, 2, "string#3353", levelUpError},
        {"level-up", badge, 3, "string#3323", levelUpError},
        {"level-up", badge, 4, "string#3354", levelUpError},
        {"level-up", badge, 5, "string#3352", levelUpError},
        {"level-up", badge, 6, "", levelUpError},
        {"sell", sell, 1, "string#1003", nullptr},
        {"sell", sell, 2, "string#2116", nullptr},
        {"sell", sell, 3, "string#2114", nullptr},
        {"sell", sell, 4, "string#2115", nullptr},
        {"sell", sell, 5, "", nullptr},
        {"resolve", resolve, 1, "string#5431", resolveError},
        {"resolve", resolve, 2, "string#5433", resolveError},
        {"resolve", resolve, 3, "string#5429", resolveError},
        {"resolve", resolve, 4, "string#5432", resolveError},
        {"resolve", resolve, 5, "", resolveError},
        {"combine", combine, 1, "string#5439", combineError},
        {"combine", combine, 2, "string#5440", combineError},
        {"combine", combine, 3, "string#5441", combineError},
        {"combine", combine, 4, "string#5442", combineError},
        {"combine", combine, 5, "string#5443", combineError},
        {"combine", combine, 6, "string#5439", combineError},
        {"combine", combine, 7, "", combineError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.result);
        // Without this, a case that shows no alert would still read the text of the case before
        // it.
        CloseAlert();
        raised.clear();
        alertOpenAtEvent = false;
        successes = 0;
        // The checks below mostly expect that nothing changed, so they would mean little if no
        // handler had taken the reply.
        ASSERT_TRUE(m_Router.Dispatch(c.make(c.result)));
        EXPECT_EQ(AlertBody(), c.alert);
        // Comparing whole maps is strict in both directions: the error event has to be raised
        // exactly once, and none of the other watched events may appear.
        std::map<const void*, int> expected;
        if (c.errorEvent) expected[c.errorEvent] = 1;
        EXPECT_EQ(raised, expected);
        EXPECT_FALSE(alertOpenAtEvent);
        EXPECT_EQ(successes, 0);
        // The values from the constructor still stand: item 1 is held, item 3 never arrived, and
        // the money is 100 rather than the reply's 5.
        EXPECT_TRUE(Store().GetItem(Id(1)));
        EXPECT_FALSE(Store().GetItem(Id(3)));
        EXPECT_EQ(GData::CoinManager().Money(), 100u);
    }
    // The listeners hold references to this function's locals while the event sources are static,
    // so they have to be off before the locals go.
    for (auto& [event, id] : subscriptions) event->Unsubscribe(id);
    ItemProtocolHandle::ResolveCrystalResponse().Unsubscribe(resolved);
    ItemProtocolHandle::CombinCrystalResponse().Unsubscribe(combined);
}

TEST_F(ItemProtocolHandleTest, BadgeLevelUpAndResolveApplyEverythingBeforeTheirEvent) {
    auto friendInfo = std::make_shared<FriendStructure::FriendInfo>();
    int levelUps = 0, resolves = 0;
    // Called from inside the listeners, so it sees the stores at the moment of the event; changes
    // applied only afterwards would fail it.
    auto check = [&] {
        EXPECT_TRUE(Store().GetItem(Id(3)));
        EXPECT_FALSE(Store().GetItem(Id(1)));
        EXPECT_EQ(GData::CoinManager().Money(), 40u);
        // Compares pointers: the friend store has to hold the very object the reply carried.
        EXPECT_EQ(GData::Get<FriendStore>().FriendInfo(), friendInfo);
        EXPECT_EQ(GData::Get<QuestStore>().Updated, 1u);
    };
    auto a = ItemProtocolHandle::StrengthenBadgeResponse().Subscribe([&] {
        ++levelUps;
        check();
    });
    auto b = ItemProtocolHandle::ResolveCrystalResponse().Subscribe([&](const M2C_ResolveCrystal& reply) {
        ++resolves;
        check();
        EXPECT_EQ(reply.GetItems.size(), 1u);
        EXPECT_FALSE(Store().GetItem(Id(4)));  // what it gives is the listener's to show
    });

    // The result is left at its default, which the handler takes as success.
    auto levelUp = std::make_shared<M2C_BadgeLevelUp>();
    levelUp->UpdateItems = {Item(3)};
    // A null entry in the list has to be passed over, with item 1 still deleted.
    levelUp->DeleteItems = {Item(1), nullptr};
    levelUp->CoinData = Coins(40);
    levelUp->FriendInfo = friendInfo;
    levelUp->UpdateQuests = {std::make_shared<GameCore::QuestSystem::QuestBase::QuestData>()};
    m_Router.Dispatch(levelUp);
    EXPECT_EQ(levelUps, 1);

    // A load replaces everything, so item 1 is back and item 3 gone; the item checks then prove
    // what the second reply does, not what the first one left.
    Store().LoadItem(std::vector{Item(1), Item(2)}, {});
    GData::Get<QuestStore>().Updated = 0;
    auto resolve = std::make_shared<M2C_ResolveCrystal>();
    resolve->UpdateItems = {Item(3)};
    resolve->DeleteItems = {Item(1)};
    auto got = std::make_shared<QuestStructure::GetItem>();
    got->ItemId = 4;
    resolve->GetItems = {got};
    resolve->CoinData = Coins(40);
    resolve->FriendInfo = friendInfo;
    // The same list of one quest again, which is why the count was set back to 0 and is expected
    // to be 1 once more.
    resolve->UpdateQuests = levelUp->UpdateQuests;
    m_Router.Dispatch(resolve);
    EXPECT_EQ(resolves, 1);
    EXPECT_FALSE(AlertWnd::Instance);

    ItemProtocolHandle::StrengthenBadgeResponse().Unsubscribe(a);
    ItemProtocolHandle::ResolveCrystalResponse().Unsubscribe(b);
}

TEST_F(ItemProtocolHandleTest, SellShowsTheMoneyGainedThenRaisesItsEvent) {
    bool alertShownAtEvent = false;
    // The order is the reverse of a failure's: on success the alert is already open when the event
    // is raised. The amount in it is the gain, 250 from the reply less the 100 held before, so
    // 150; it depends on the balance from before the new coins are stored.
    auto id = ItemProtocolHandle::SellItemResponse().Subscribe(
        [&] { alertShownAtEvent = AlertWnd::Instance && AlertBody() == "string#2134 150"; });
    auto reply = std::make_shared<M2C_SellItem>();
    // The null comes first here, so a handler that stopped at it would leave item 1 in the store.
    reply->DeleteItems = {nullptr, Item(1)};
    // Selling part of a stack comes back as an update: item 2 is held with 1 and has to end with
    // 3.
    reply->UpdateItems = {Item(2, 5001, 3)};
    reply->CoinData = Coins(250);
    m_Router.Dispatch(reply);
    EXPECT_TRUE(alertShownAtEvent);
    EXPECT_EQ(AlertTitle(), "string#2135");
    EXPECT_FALSE(Store().GetItem(Id(1)));
    EXPECT_EQ(Store().GetItem(Id(2))->Amount, 3u);
    ItemProtocolHandle::SellItemResponse().Unsubscribe(id);
}

TEST_F(ItemProtocolHandleTest, CombineStoresTheCrystalAndItsRecordAndConsumesTheMaterials) {
    ItemPtr made;
    auto id = ItemProtocolHandle::CombinCrystalResponse().Subscribe([&](const ItemPtr& crystal) {
        made = crystal;
        // Checked within the listener: the record and the coins have to be in place by the time
        // the event is raised.
        EXPECT_TRUE(Store().AlreadyCombineCrystal(7002));
        EXPECT_EQ(GData::CoinManager().Money(), 60u);
    });
    auto reply = std::make_shared<M2C_CombineCrystal>();
    // The crystal's item id and the record's crystal id are the same number, 7002, by which the
    // store is then asked whether it was combined.
    reply->Crystal = Item(3, 7002);
    reply->DeleteItems = {Item(1), Item(2)};
    auto record = std::make_shared<CombinCrystalRecord>();
    record->CrystalId = 7002;
    reply->UpdateRecords = {record};
    reply->CoinData = Coins(60);
    m_Router.Dispatch(reply);
    // The listener gets the crystal object of the reply itself, not an equal copy.
    EXPECT_EQ(made, reply->Crystal);
    // Items 1 and 2 are used up, so the crystal is all that is left. The vectors compare pointers,
    // so the store has to hold the reply's own object.
    EXPECT_EQ(Store().GetAllItems(), std::vector{reply->Crystal});
    ItemProtocolHandle::CombinCrystalResponse().Unsubscribe(id);
}

TEST_F(ItemProtocolHandleTest, PushesUpdateAndDeleteAndADeleteOfWhatIsNotHeldDoesNothing) {
    int updates = 0;
    auto id = ItemProtocolHandle::UpdateItemResponse().Subscribe([&] { ++updates; });
    auto update = std::make_shared<M2C_UpdateItem>();
    // One known and one new item in a single push: item 2 goes from 1 to 7, item 3 is added, and
    // the event is raised once for the whole list.
    update->Items = {Item(2, 5001, 7), Item(3)};
    m_Router.Dispatch(update);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Store().GetItem(Id(2))->Amount, 7u);

    LogCapture log;
    // A default id and a well-formed id that is not held are both turned down without an event.
    for (Guid missing : {Guid(), Id(9)}) {
        auto del = std::make_shared<M2C_DeleteItem>();
        del->ItemUniqueId = missing;
        m_Router.Dispatch(del);
    }
    EXPECT_EQ(updates, 1);
    // Items 1 and 2 from the constructor and item 3 from the push are all still there.
    EXPECT_EQ(Store().GetAllItems().size(), 3u);
    // The line names the id that was asked for, here the one ending in 19.
    EXPECT_TRUE(log.Contains("M2C_DeleteItem: no item " + Id(9).ToString()));

    auto del = std::make_shared<M2C_DeleteItem>();
    del->ItemUniqueId = Id(1);
    m_Router.Dispatch(del);
    // A delete that hits something raises the same event as an update, so the count goes from 1 to
    // 2.
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(Store().GetItem(Id(1)));
    ItemProtocolHandle::UpdateItemResponse().Unsubscribe(id);
}

TEST_F(ItemProtocolHandleTest, LoadWithEmptyListsStillMarksTheStoreLoaded) {
    // Clears the flag first, so that only the message can have set it again. Items 1 and 2 are
    // held at this point, so the empty list also has to remove them.
    Store().ResetDataLoaded();
    m_Router.Dispatch(std::make_shared<M2C_LoadItem>());
    EXPECT_TRUE(Store().IsLoad);
    EXPECT_TRUE(Store().GetAllItems().empty());
}

}  // namespace
}  // namespace Velmo::Testing
