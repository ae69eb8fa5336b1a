// The window kit: a request's mask and send flag end on every road (its reply, the time-out, the
// window's destruction, a refused second send); subscriptions and bound callbacks stop with their
// window; a builder line that reaches a part nobody made names it; a window's blocker covers the
// screen wherever the window is placed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Network/Protocols/ProtocolBase.h"
#include "engine/Input/HitTest.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "platform/EventSource.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/OwnMask.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"

namespace Velmo::Testing {
namespace {

using Network::Protocols::ProtocolBase;

// Two reply types: the kit tells requests apart by the type they wait for.
const Serialization::TypeInfo& ReplyA() { return GameCore::HeroSystem::Protocols::M2C_LoadHero::StaticType(); }
const Serialization::TypeInfo& ReplyB() { return GameCore::HeroSystem::Protocols::M2C_UpdateHero::StaticType(); }

// A host that records masks and sends, and keeps each send's time-out to fire by hand.
class RequestHost final : public UIHost {
public:
    struct Sent {
        const Serialization::TypeInfo* Reply = nullptr;
        std::function<void()> OnTimeout;
        float TimeoutSecs = 0.0f;
    };
    int Masks = 0;  // raised minus lifted
    std::vector<std::function<void()>> Covering;
    std::vector<Sent> Sends;

    Engine::SceneObject* AlertCanvas() const override { return nullptr; }
    const GameCore::GameSettingContext* Settings() const override { return nullptr; }
    EscapeManager* Escape() const override { return nullptr; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine) override { return {}; }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    // The mask on the screen, as the router shows one: a raise joins the one up, one lowering ends it.
    std::uint64_t Shown = 0, LastMask = 0;
    // As the router does: a raise while a mask is up joins it and goes on at once.
    bool JoinsAtOnce = false;

    void IntoChangeMask(std::function<void()> covered, bool, bool) override {
        if (JoinsAtOnce && Shown != 0) {
            if (covered) covered();
            return;
        }
        ++Masks;
        if (Shown == 0) Shown = ++LastMask;
        if (covered) Covering.push_back(std::move(covered));
    }
    void OutChangeMask() override {
        --Masks;
        Shown = 0;
    }
    std::optional<std::uint64_t> ChangeMaskId() const override { return Shown; }
    void SendMessage(std::shared_ptr<const ProtocolBase>, const Serialization::TypeInfo* reply,
                     std::function<void()> onTimeout, float secs) override {
        Sends.push_back({reply, std::move(onTimeout), secs});
    }
};

class WindowKitTest : public testing::Test {
protected:
    WindowKitTest() { UIHost::Install(&m_Host); }
    ~WindowKitTest() override { UIHost::Install(nullptr); }
    static Kit::Request::Message Message() {
        return std::make_shared<const GameCore::HeroSystem::Protocols::M2C_UpdateHero>();
    }

    RequestHost m_Host;
};

TEST_F(WindowKitTest, EveryRoadOutOfARequestLiftsItsMaskAndClearsTheSend) {
    enum class End { Reply, Timeout, Destroyed };
    for (const End end : {End::Reply, End::Timeout, End::Destroyed}) {
        m_Host = {};
        int timeouts = 0;
        auto request = std::make_unique<Kit::Request>();
        ASSERT_TRUE(request->Send(ReplyA(), Message(), {.OnTimeout = [&] { ++timeouts; }}));
        EXPECT_EQ(m_Host.Masks, 1);
        ASSERT_EQ(m_Host.Sends.size(), 1u);
        EXPECT_EQ(m_Host.Sends[0].Reply, &ReplyA());
        EXPECT_EQ(m_Host.Sends[0].TimeoutSecs, Kit::ReplyTimeoutSecs);
        EXPECT_FALSE(request->Send(ReplyA(), Message())) << "a second tap while in flight sends nothing";
        EXPECT_EQ(m_Host.Sends.size(), 1u);

        Kit::Request::Arrived(ReplyB());  // another type's reply ends nothing
        EXPECT_TRUE(request->Pending());
        switch (end) {
        case End::Reply: Kit::Request::Arrived(ReplyA()); break;
        case End::Timeout: m_Host.Sends[0].OnTimeout(); break;
        case End::Destroyed: request.reset(); break;
        }
        EXPECT_EQ(m_Host.Masks, 0) << static_cast<int>(end);
        EXPECT_EQ(timeouts, end == End::Timeout ? 1 : 0);
        EXPECT_EQ(Kit::Request::InFlightCount(), 0u);
        if (!request) continue;
        EXPECT_FALSE(request->Pending());
        // A late time-out of an ended request changes nothing; the next send goes out.
        m_Host.Sends[0].OnTimeout();
        EXPECT_EQ(m_Host.Masks, 0);
        EXPECT_TRUE(request->Send(ReplyA(), Message()));
        request->Finish();
    }
}

TEST_F(WindowKitTest, ASendWaitingForTheMaskGoesOnlyIfTheWindowIsStillThere) {
    auto request = std::make_unique<Kit::Request>();
    ASSERT_TRUE(request->Send(ReplyA(), Message(), {.Mask = Kit::MaskPicture::Loading, .WhenCovered = true}));
    EXPECT_TRUE(m_Host.Sends.empty());
    ASSERT_EQ(m_Host.Covering.size(), 1u);
    m_Host.Covering[0]();
    EXPECT_EQ(m_Host.Sends.size(), 1u);
    Kit::Request::Arrived(ReplyA());

    ASSERT_TRUE(request->Send(ReplyA(), Message(), {.WhenCovered = true}));
    request.reset();
    EXPECT_EQ(m_Host.Masks, 0);
    m_Host.Covering[1]();
    EXPECT_EQ(m_Host.Sends.size(), 1u);
}

TEST_F(WindowKitTest, ARequestWithoutAMaskLiftsNone) {
    Kit::Request request;
    ASSERT_TRUE(request.Send(ReplyA(), Message(), {.Mask = Kit::MaskPicture::None}));
    EXPECT_EQ(m_Host.Masks, 0);
    Kit::Request::Arrived(ReplyA());
    EXPECT_EQ(m_Host.Masks, 0);
    EXPECT_FALSE(request.Pending());
}

class Probe final : public Engine::Component {
public:
    Kit::Subscriptions Events;
    std::vector<int> Heard;
    void Hear(int value) { Heard.push_back(value); }
};

TEST_F(WindowKitTest, SubscriptionsAndBoundCallbacksStopWithTheirWindow) {
    Engine::Scene scene;
    Engine::ScriptedClock clock{scene, 0.1f};
    Platform::EventSource<int> event;
    Probe& probe = scene.createObject("Probe").addComponent<Probe>();
    probe.Events.Listen(event, probe, &Probe::Hear);
    // A handler that closes the window in the middle of a raise: the window's other handler,
    // already in the raise's list, must not run.
    event.Subscribe([&](int value) {
        if (value == 2) probe.Events.Clear();
    });
    probe.Events.Listen(event, [&](int value) { probe.Heard.push_back(-value); });
    auto later = Kit::Bound(probe, &Probe::Hear);
    auto laterWith = Kit::Bound(probe, [](Probe& p, int value) { p.Hear(value * 10); });

    event.Raise(1);
    event.Raise(2);
    event.Raise(3);
    EXPECT_EQ(probe.Heard, (std::vector<int>{1, -1, 2}));
    EXPECT_EQ(event.SubscriberCount(), 1u);

    later(4);
    laterWith(5);
    EXPECT_EQ(probe.Heard, (std::vector<int>{1, -1, 2, 4, 50}));
    Engine::destroy(&probe.sceneObject());
    clock.frames(1);
    later(6);
    laterWith(7);  // the window is gone: nothing runs
}

TEST_F(WindowKitTest, ASetOutlivingItsEventEndsWithoutTouchingIt) {
    Kit::Subscriptions events;
    auto store = std::make_unique<Platform::EventSource<>>();  // an event of a store removed first
    int heard = 0;
    events.Listen(*store, [&] { ++heard; });
    store->Raise();
    store.reset();
    events.Clear();  // the sanitizer build sees any touch of the gone event
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(events.Count(), 0u);
}

class Shelf final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Title;
    Engine::Ref<Probe> Cell;
};

TEST_F(WindowKitTest, ABuilderPathWithATypoNamesTheMissingPart) {
    Engine::Scene scene;
    Engine::SceneObject& root = scene.createObject("ShelfWnd");
    Engine::WindowBuilder<Shelf> b(root);
    b.label("Panel/Title");
    Engine::SceneObject& title = b.part("Panel/Title", &Shelf::Title);
    EXPECT_EQ(b.window().Title.get(), &title);
    try {
        b.part("Panel/Titel");
        FAIL() << "a typo made a part";
    } catch (const Engine::WindowPathError& e) {
        EXPECT_STREQ(e.what(), "'Panel/Titel': no part 'Titel' under 'Panel'");
    }
    EXPECT_THROW(b.part("Panle/Title"), Engine::WindowPathError);
    EXPECT_EQ(root.find("Panle"), nullptr);

    Probe& cell = b.bindTemplate(
        "Templates/Cell", [](Engine::SceneObject& o) { o.addComponent<Probe>(); }, &Shelf::Cell);
    EXPECT_EQ(b.window().Cell.get(), &cell);
    EXPECT_FALSE(cell.sceneObject().activeSelf());
    EXPECT_THROW(b.bindTemplate(
                     "Templates/Empty", [](Engine::SceneObject&) {}, &Shelf::Cell),
                 Engine::WindowPathError);
}

// A window's own mask goes exactly once, whichever way the window's change ends: the change
// standing (also at once, within its raise), a close in the middle of it, or the window simply
// going; a copy holds none.
TEST_F(WindowKitTest, AWindowsOwnMaskGoesOnceWhicheverWayTheChangeEnds) {
    using Mask = std::optional<Kit::OwnMask>;
    const struct {
        const char* Name;
        std::function<void(Mask&, RequestHost&)> Road;
        int Raised;  // masks still up before the window goes
    } roads[] = {
        {"ChangeStands", [](Mask& m, RequestHost&) { m->Raise(nullptr), m->Lower(); }, 0},
        {"LoweredTwice", [](Mask& m, RequestHost&) { m->Raise(nullptr), m->Lower(), m->Lower(); }, 0},
        {"ClosedMidChange", [](Mask& m, RequestHost&) { m->Raise(nullptr); }, 1},
        {"OpenersMaskAdopted",
         [](Mask& m, RequestHost& host) {
             host.IntoChangeMask(nullptr, true, true);
             m->Adopt();
         },
         1},
        {"NothingRaised", [](Mask&, RequestHost&) {}, 0},
        // The change goes on within the raise, under the mask up, and stands at once: the mask
        // it joined goes with it, and the window holds none.
        {"ChangeStandsWithinItsRaise",
         [](Mask& m, RequestHost& host) {
             host.IntoChangeMask(nullptr, true, true);
             host.JoinsAtOnce = true;
             m->Raise([&m] { m->Lower(); });
             host.JoinsAtOnce = false;
         },
         0},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.Name);
        m_Host.Masks = 0;
        Mask mask(std::in_place);
        road.Road(mask, m_Host);
        EXPECT_EQ(m_Host.Masks, road.Raised);
        EXPECT_EQ(mask->Up(), road.Raised > 0);
        mask.reset();
        EXPECT_EQ(m_Host.Masks, 0);
    }
    // The covering step runs once the host has covered the screen; a copy of a window holds no mask.
    m_Host.Masks = 0;
    m_Host.Covering.clear();
    bool covered = false;
    Mask mask(std::in_place);
    mask->Raise([&covered] { covered = true; });
    EXPECT_FALSE(covered);
    ASSERT_EQ(m_Host.Covering.size(), 1u);
    m_Host.Covering.front()();
    EXPECT_TRUE(covered);
    { Kit::OwnMask copy(*mask); }
    EXPECT_EQ(m_Host.Masks, 1);
    mask.reset();
    EXPECT_EQ(m_Host.Masks, 0);
}

// A window lowers only the mask it holds: once its mask has gone by another hand, or when there was
// none to adopt, the mask a second window raised since stays up through the first window's close.
TEST_F(WindowKitTest, AWindowsCloseLeavesAnotherWindowsMaskUp) {
    using Mask = std::optional<Kit::OwnMask>;
    const struct {
        const char* Name;
        std::function<void(Mask&, RequestHost&)> First;
    } roads[] = {
        {"RaisedAndTakenAwayByItsOpener",
         [](Mask& m, RequestHost& host) {
             m->Raise(nullptr);
             host.OutChangeMask();
         }},
        {"AdoptedAndTakenAwayByItsOpener",
         [](Mask& m, RequestHost& host) {
             host.IntoChangeMask(nullptr, true, true);
             m->Adopt();
             host.OutChangeMask();
         }},
        {"AdoptedWhenNoneWasUp", [](Mask& m, RequestHost&) { m->Adopt(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.Name);
        m_Host.Masks = 0;
        m_Host.Shown = 0;
        Mask first(std::in_place), second(std::in_place);
        road.First(first, m_Host);
        EXPECT_EQ(m_Host.Masks, 0);
        second->Raise(nullptr);
        const std::uint64_t secondsMask = m_Host.Shown;
        ASSERT_NE(secondsMask, 0u);
        first.reset();
        EXPECT_EQ(m_Host.Masks, 1);
        EXPECT_EQ(m_Host.Shown, secondsMask) << "the second window's mask is still up";
        second.reset();
        EXPECT_EQ(m_Host.Masks, 0);
    }
}

// Wherever its opener puts a window (over the screen, in a page moved partly off it, in a small
// panel in a corner), its blocker takes a touch at every corner of the screen and none on the
// window's own control.
TEST(WindowBlockerTest, ABlockerCoversTheScreenWhereverItsWindowIsPlaced) {
    using Engine::SceneObject;
    using Engine::Transform;
    namespace HitTest = Engine::HitTest;
    struct Place {
        const char* name;
        Transform::RectMode mode;
        Engine::Vector2 size;
        Engine::Vector3 at;
    };
    const Place places[] = {
        {"over the screen", Transform::RectMode::Fill, {}, {}},
        {"in a page moved aside", Transform::RectMode::Fill, {}, {-162.0f, 42.0f, 0.0f}},
        {"in a small panel in a corner", Transform::RectMode::Fixed, {200.0f, 120.0f}, {-500.0f, 280.0f, 0.0f}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        Engine::Scene scene;
        SceneObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<Engine::Canvas>();
        SceneObject& below = scene.createObject("Below", &canvas);
        below.transform().setRectMode(Transform::RectMode::Fill);
        below.addComponent<Engine::Image>();
        SceneObject& holder = scene.createObject("Holder", &canvas);
        if (p.mode == Transform::RectMode::Fixed)
            holder.transform().setSize(p.size);
        else
            holder.transform().setRectMode(p.mode);
        holder.transform().setLocalPosition(p.at);
        SceneObject& window = scene.createObject("Window", &holder);
        window.transform().setRectMode(Transform::RectMode::Fill);
        SceneObject& control = scene.createObject("Control", &window);
        control.transform().setSize({40.0f, 20.0f});
        control.addComponent<Engine::Image>();
        const SceneObject& blocker = Kit::Blocker(window).sceneObject();

        const float w = static_cast<float>(scene.screen().width);
        const float h = static_cast<float>(scene.screen().height);
        for (const Engine::Vector2 corner : {Engine::Vector2{1.0f, 1.0f}, Engine::Vector2{w - 1.0f, 1.0f},
                                             Engine::Vector2{1.0f, h - 1.0f}, Engine::Vector2{w - 1.0f, h - 1.0f}})
            EXPECT_EQ(HitTest::At(scene, corner), &blocker) << corner.x << ", " << corner.y;
        const auto rect = HitTest::RectOf(control);
        ASSERT_TRUE(rect);
        EXPECT_EQ(HitTest::At(scene, rect->centre()), &control);
    }
}

}  // namespace
}  // namespace Velmo::Testing
