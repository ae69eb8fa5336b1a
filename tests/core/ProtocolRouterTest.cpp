/*
 * Pins how the protocol routers choose a handler: by the exact record type of the message, with
 * one handler per type. A test registers callables or member functions, sends messages through
 * Dispatch as a reference or a shared pointer, and reads the captured locals straight afterwards,
 * because handlers run inside that call. The return value tells whether a handler was found; the
 * coroutine router returns the handler's routine instead, for the caller to run. A router's
 * template argument adds an end point that is passed along with each message. Each test builds its
 * own router, so registrations do not carry over.
 */
#include "core/Network/Protocols/ProtocolRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Network/Protocols/CoroutineProtocolRouter.h"

namespace Velmo::Network::Protocols {
namespace {

struct Ping : ProtocolBase {
    int32_t Value = 0;
    VELMO_RECORD(Ping, "Tests.Ping", ProtocolBase, Value)
};

// Adds no data; it exists to show that inheriting from Ping is not enough to reach Ping's handler.
struct LoudPing : Ping {
    VELMO_RECORD(LoudPing, "Tests.LoudPing", Ping)
};

struct Pong : ProtocolBase {
    VELMO_RECORD(Pong, "Tests.Pong", ProtocolBase)
};

struct Third : ProtocolBase {
    VELMO_RECORD(Third, "Tests.Third", ProtocolBase)
};

VELMO_DEFINE_RECORDS(Ping, LoudPing, Pong, Third)

// A handler object in the way feature handlers register themselves.
struct PingHandle {
    // Shared by both overloads, so it also shows the order in which messages arrived.
    std::vector<int32_t> Seen;
    void Handle(const Ping& ping) { Seen.push_back(ping.Value); }
    // Pong carries no value, so -1 stands for it in Seen.
    void Handle(const Pong&) { Seen.push_back(-1); }
};

// Returns the base pointer, so the router has to find the real type at run time instead of from
// the argument's static type.
std::shared_ptr<ProtocolBase> MakePing(int32_t value) {
    auto ping = std::make_shared<Ping>();
    ping->Value = value;
    return ping;
}

TEST(ProtocolRouterTest, DispatchesToTheHandlerOfTheExactType) {
    ProtocolRouter<> router;
    std::vector<int32_t> pings;
    router.Register<Ping>([&](const Ping& p) { pings.push_back(p.Value); });

    EXPECT_TRUE(router.Dispatch(MakePing(7)));
    EXPECT_EQ(pings, std::vector<int32_t>{7});

    // A derived message does not reach its base type's handler, and a missing handler changes nothing.
    LoudPing loud;
    EXPECT_FALSE(router.Dispatch(loud));
    Pong pong;
    EXPECT_FALSE(router.Dispatch(pong));
    EXPECT_EQ(pings, std::vector<int32_t>{7});
    // Dispatches that found no handler must not have left entries behind.
    EXPECT_EQ(router.Count(), 1u);
}

TEST(ProtocolRouterTest, DuplicateRegistrationFailsAndKeepsTheFirstHandler) {
    ProtocolRouter<> router;
    std::vector<std::string> calls;
    router.Register<Ping>([&](const Ping&) { calls.push_back("first"); });
    try {
        // Both handlers take the same type, so the router must throw here instead of replacing or
        // adding to the first.
        router.Register<Ping>([&](const Ping&) { calls.push_back("second"); });
        FAIL() << "second registration accepted";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Tests.Ping handler already registered");
    }
    // Dispatching after the failure proves that the rejected call left the first handler in place.
    router.Dispatch(MakePing(1));
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST(ProtocolRouterTest, DuplicateMessagesOfEachRouter) {
    ProtocolRouter<int> endPointRouter;
    CoroutineProtocolRouter<int> coroutineRouter;
    auto endPoint = [](const Ping&, const int&) {};
    auto coroutine = [](const Ping&, const int&) { return std::any(1); };
    endPointRouter.Register<Ping>(endPoint);
    coroutineRouter.Register<Ping>(coroutine);
    struct Case {
        const char* name;
        std::function<void()> registerAgain;
        const char* message;
    };
    // The two texts differ in one word, "handler" against "handle", and each must stay as it is.
    const Case cases[] = {
        {"end point", [&] { endPointRouter.Register<Ping>(endPoint); }, "Tests.Ping handler already registered"},
        {"coroutine", [&] { coroutineRouter.Register<Ping>(coroutine); }, "Tests.Ping handle already registered"},
    };
    for (const Case& c : cases) {
        try {
            c.registerAgain();
            // Unlike FAIL(), this does not leave the test, so the second router is still checked.
            ADD_FAILURE() << c.name << ": second registration accepted";
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

TEST(ProtocolRouterTest, UnregisterRemovesTheTypeWhicheverHandlerIsGiven) {
    ProtocolRouter<> router;
    int calls = 0;
    router.Register<Ping>([&](const Ping&) { ++calls; });
    router.Register<Pong>([&](const Pong&) { ++calls; });

    // The lambda is not the one registered above, yet Ping is removed: the type alone selects the
    // entry. Pong's handler has to survive.
    router.Unregister<Ping>([](const Ping&) {});
    EXPECT_FALSE(router.Dispatch(MakePing(1)));
    Pong pong;
    EXPECT_TRUE(router.Dispatch(pong));
    EXPECT_EQ(calls, 1);

    // The type can be registered again afterwards.
    router.Register<Ping>([&](const Ping&) { calls += 10; });
    EXPECT_TRUE(router.Dispatch(MakePing(1)));
    // The earlier Pong call left 1 and the new handler adds 10. Had the old Ping handler still
    // run, the sum would differ.
    EXPECT_EQ(calls, 11);
}

TEST(ProtocolRouterTest, UnregisterTargetRemovesOnlyThatObjectsHandlers) {
    ProtocolRouter<> router;
    PingHandle mine, other;
    // Handle is overloaded, and the type given to Register selects the overload that is bound.
    router.Register<Ping>(&mine, &PingHandle::Handle);
    router.Register<Pong>(&mine, &PingHandle::Handle);
    int thirdCalls = 0;
    // The lambda never uses other; the pointer only marks whom the handler belongs to, so that
    // removing mine can be seen to spare it.
    router.Register<Third>([&](const Third&) { ++thirdCalls; }, &other);

    router.Dispatch(MakePing(3));
    Pong pong;
    router.Dispatch(pong);
    EXPECT_EQ(mine.Seen, (std::vector<int32_t>{3, -1}));

    // One call drops both of the object's handlers, Ping and Pong.
    router.UnregisterTarget(&mine);
    EXPECT_FALSE(router.Dispatch(MakePing(4)));
    EXPECT_FALSE(router.Dispatch(pong));
    Third third;
    EXPECT_TRUE(router.Dispatch(third));
    EXPECT_EQ(thirdCalls, 1);
    // Still the two entries from before the removal, so neither later dispatch reached the object.
    EXPECT_EQ(mine.Seen.size(), 2u);
}

TEST(ProtocolRouterTest, UnregisterAllLeavesEveryDispatchFalseUntilRegisteredAgain) {
    ProtocolRouter<> router;
    PingHandle handle;
    router.Register<Ping>(&handle, &PingHandle::Handle);
    router.Register<Pong>(&handle, &PingHandle::Handle);
    router.UnregisterAll();
    Pong pong;
    EXPECT_FALSE(router.Dispatch(MakePing(1)));
    EXPECT_FALSE(router.Dispatch(pong));
    // Only Pong comes back, and Seen ends with a single -1 because the two dispatches before it
    // reached nobody.
    router.Register<Pong>(&handle, &PingHandle::Handle);
    EXPECT_TRUE(router.Dispatch(pong));
    EXPECT_EQ(handle.Seen, std::vector<int32_t>{-1});
}

TEST(ProtocolRouterTest, MissingArgumentsAreNamed) {
    ProtocolRouter<> router;
    // Holds no callable, which the router must notice at registration and not at the first
    // dispatch.
    std::function<void(const Ping&)> empty;
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // The name doubles as the expected parameter name in the exception. Unregister rejects an
    // empty handler too, although it does not use the handler to choose what to remove.
    const Case cases[] = {
        {"handle", [&] { router.Register<Ping>(empty); }},
        {"handle", [&] { router.Unregister<Ping>(empty); }},
        {"target", [&] { router.UnregisterTarget(nullptr); }},
        {"receive", [&] { router.Dispatch(std::shared_ptr<ProtocolBase>()); }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << " accepted";
        } catch (const ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.name);
        }
    }
    // The rejected Register call must not have stored a half-made entry.
    EXPECT_EQ(router.Count(), 0u);
}

TEST(ProtocolRouterTest, HandlerErrorsReachTheCaller) {
    ProtocolRouter<> router;
    router.Register<Ping>([](const Ping&) { throw InvalidOperationException("handler failed"); });
    // Dispatch neither swallows the exception nor turns it into a false result, so callers have to
    // be ready for whatever a handler throws.
    EXPECT_THROW(router.Dispatch(MakePing(1)), InvalidOperationException);
}

TEST(ProtocolRouterTest, EndPointRouterPassesTheEndPoint) {
    ProtocolRouter<std::string> router;
    std::vector<std::string> seen;
    // The end point arrives as the second argument, and joining it with the value, "peer-" and 5,
    // shows that both came through.
    router.Register<Ping>([&](const Ping& p, const std::string& from) { seen.push_back(from + std::to_string(p.Value)); });
    EXPECT_TRUE(router.Dispatch(MakePing(5), std::string("peer-")));
    Pong pong;
    EXPECT_FALSE(router.Dispatch(pong, std::string("peer-")));
    EXPECT_EQ(seen, std::vector<std::string>{"peer-5"});
    router.UnregisterAll();
    EXPECT_FALSE(router.Dispatch(MakePing(5), std::string("peer-")));
}

TEST(ProtocolRouterTest, CoroutineRouterReturnsTheHandlersRoutineOrNone) {
    // A routine type of the caller's own: here a step function.
    using Routine = std::function<int()>;
    CoroutineProtocolRouter<int, Routine> router;
    // The return type is spelled out because the body returns a closure, which has to be converted
    // to Routine.
    router.Register<Ping>([](const Ping& p, const int& endPoint) -> Routine {
        // Both values are copied into the closure. It runs after Dispatch has returned, when the
        // temporary message and end point are gone, so capturing references would leave them
        // dangling.
        return [value = p.Value, endPoint] { return value + endPoint; };
    });

    std::optional<Routine> routine = router.Dispatch(MakePing(40), 2);
    // Stops the test before an empty optional could be dereferenced below.
    ASSERT_TRUE(routine.has_value());
    // Dispatch only hands the routine back; the work, 40 + 2, happens when the caller runs it.
    EXPECT_EQ((*routine)(), 42);

    Pong pong;
    // Having no handler gives an empty optional, which is distinct from a handler that returns an
    // empty routine.
    EXPECT_FALSE(router.Dispatch(pong, 2).has_value());
    router.Unregister<Ping>([](const Ping&, const int&) { return Routine(); });
    EXPECT_FALSE(router.Dispatch(MakePing(1), 2).has_value());
}

}  // namespace
}  // namespace Velmo::Network::Protocols
