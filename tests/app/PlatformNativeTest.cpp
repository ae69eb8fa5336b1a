/*
 * Checks that PlatformNative answers from whichever device is installed in PlatformServices, and
 * that its Connect reports a failure through one callback. The fixture's Install puts a
 * HeadlessDevice in place and then drops the current PlatformNative instance, so each test fetches
 * the instance again under its own device. The parameterized suite reuses that fixture and drives
 * Connect as a scene routine, stepping the scene until the routine ends.
 */
#include "app/Platform/PlatformNative.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/Platform/PlatformServices.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "platform/Device/HeadlessDevice.h"
#include "tests/support/LoopbackProtocols.h"

namespace Velmo::Testing {
namespace {

using Platform::HeadlessDeviceSettings;
using Platform::RuntimePlatform;

class PlatformNativeTest : public testing::Test {
protected:
    // The services and the instance outlive a single test, so both are cleared here; otherwise the
    // next test could read this one's device.
    ~PlatformNativeTest() override {
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
    }

    std::shared_ptr<Platform::HeadlessDevice> Install(HeadlessDeviceSettings settings) {
        auto device = std::make_shared<Platform::HeadlessDevice>(std::move(settings));
        PlatformServices::Install({device, nullptr, nullptr, nullptr});
        // Cleared after the services are swapped, so a test that calls Install twice does not go
        // on with the instance it fetched under the previous device.
        PlatformNative::SetInstance(nullptr);
        return device;
    }
};

TEST_F(PlatformNativeTest, TheVersionComesFromTheDeviceSettingsAndIsEmptyWithoutThem) {
    HeadlessDeviceSettings settings;
    settings.VersionCode = "105";
    settings.VersionName = "1.0.5";
    Install(settings);
    EXPECT_EQ(PlatformNative::Instance().VersionCode(), "105");
    EXPECT_EQ(PlatformNative::Instance().VersionName(), "1.0.5");

    Install({});
    EXPECT_EQ(PlatformNative::Instance().VersionCode(), "");
    EXPECT_EQ(PlatformNative::Instance().VersionName(), "");
}

TEST_F(PlatformNativeTest, ThreadsReadingTheInstanceAtOnceGetOneObject) {
    Install({});
    // Sized before the threads start: each thread writes only its own element and the vector never
    // reallocates, so no lock is needed. The joins below must come before the reads.
    std::vector<PlatformNative*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &PlatformNative::Instance(); });
    for (auto& t : threads) t.join();
    for (PlatformNative* p : seen) EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(&PlatformNative::Instance(), seen[0]);
}

TEST_F(PlatformNativeTest, TheLoginPlatformIsOtherExceptOnPhones) {
    const std::pair<RuntimePlatform, uint8_t> cases[] = {
        {RuntimePlatform::Android, 1},       {RuntimePlatform::IPhonePlayer, 2}, {RuntimePlatform::LinuxPlayer, 0},
        {RuntimePlatform::WindowsEditor, 0}, {RuntimePlatform::WebGLPlayer, 0},
    };
    for (const auto& [platform, expected] : cases) {
        HeadlessDeviceSettings settings;
        settings.Platform = platform;
        Install(settings);
        EXPECT_EQ(PlatformNative::LoginPlatform(), expected) << Platform::ToString(platform);
    }
    // With no device installed at all the answer is still 0, the same as on a desktop or web
    // platform.
    PlatformServices::Install({});
    EXPECT_EQ(PlatformNative::LoginPlatform(), 0);
}

TEST_F(PlatformNativeTest, ClipboardAndExitGoToTheDevice) {
    auto device = Install({});
    PlatformNative::Instance().SetClipboard("INVITE-1");
    EXPECT_EQ(device->Clipboard(), "INVITE-1");
    PlatformNative::Instance().Exit();
    EXPECT_TRUE(device->QuitRequested());
}

// A connect that fails on the worker, or whose onConnect fails, reports the failure once through
// onError.
struct ConnectFailure {
    // Becomes part of the GoogleTest test name, so it must be unique and free of spaces and
    // punctuation.
    const char* Name;
    int Port;
    bool ThrowInOnConnect;
    const char* Error;
};
// GoogleTest finds this through the argument's namespace, so it has to stay beside ConnectFailure.
void PrintTo(const ConnectFailure& c, std::ostream* os) { *os << c.Name; }

class PlatformNativeConnectTest : public PlatformNativeTest, public testing::WithParamInterface<ConnectFailure> {};

TEST_P(PlatformNativeConnectTest, CallsOnErrorOnce) {
    Install({});
    Engine::Scene scene;
    auto& host = scene.createObject("Host").addComponent<Engine::Component>();
    int connects = 0;
    std::vector<std::string> errors;
    Engine::ScopedConsoleCapture console;
    // The callbacks capture locals by reference, so those locals must live as long as the routine
    // can still call them.
    auto handle = host.startRoutine(PlatformNative::Instance().Connect(
        MakeLoopbackSerializer(), "127.0.0.1", GetParam().Port,
        [&](std::shared_ptr<Net::Sockets::IProtocolClient>) {
            ++connects;
            if (GetParam().ThrowInOnConnect) throw InvalidOperationException("rejected by the caller");
        },
        [&](const std::string& e) { errors.push_back(e); }));
    // Stepping by 0 advances no game time while the worker runs in real time, so a wall-clock
    // limit ends the loop if the routine hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (handle.isRunning() && std::chrono::steady_clock::now() < deadline) {
        scene.step(0.0f);
        std::this_thread::yield();
    }
    ASSERT_FALSE(handle.isRunning());
    // Port -1 fails before onConnect, giving 0 calls; port 1 reaches onConnect, which counts 1 and
    // then throws.
    EXPECT_EQ(connects, GetParam().ThrowInOnConnect ? 1 : 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], GetParam().Error);
    EXPECT_TRUE(console.contains(std::string("WebSocketProtocolClient connect fail: ") + GetParam().Error));
}

INSTANTIATE_TEST_SUITE_P(Failures, PlatformNativeConnectTest,
                         testing::Values(ConnectFailure{"WorkerFails", -1, false, "Port out of range: -1"},
                                         ConnectFailure{"OnConnectFails", 1, true, "rejected by the caller"}),
                         [](const testing::TestParamInfo<ConnectFailure>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Velmo::Testing
