/*
 * Checks how ServerOption finds its connection row, from a built-in text resource or over HTTP,
 * and how it stamps the request URL. The fixture installs a scripted HTTP client, a headless
 * device and a fixed clock, then adds the component to a scene. Tests set up the source first and
 * call Load(), which drives the routine through the scripted clock and returns the rows given to
 * the callback. Failures are checked through captured console text as well as an empty result.
 * Services, clock and asset catalogue are shared beyond one fixture, so each test depends on the
 * teardown of the one before.
 */
#include "app/Config/ServerOption.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "core/System/DateTime.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Http/ScriptedHttpClient.h"

namespace Velmo::Testing {
namespace {

using GameCore::ConnectionSetting;

class ServerOptionTest : public testing::Test {
protected:
    // m_Http is kept as a member so that tests can script replies after the services are
    // installed. The version code 42 and the fixed time both reappear in the expected URLs of the
    // URL cases.
    ServerOptionTest() {
        Platform::HeadlessDeviceSettings device;
        device.VersionCode = "42";
        m_Http = std::make_shared<Platform::ScriptedHttpClient>();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(device), nullptr, m_Http, nullptr});
        PlatformNative::SetInstance(nullptr);
        Clock::SetUtcNowSource([] { return DateTime(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc); });
        m_Option = &m_Scene.createObject("ServerOption").addComponent<ServerOption>();
    }
    ~ServerOptionTest() override {
        // Without this removal a later test would still find the file, and the one that expects a
        // missing resource would load a row.
        Engine::AssetCatalogue::instance().remove(ServerOption::LocalConnectionPath);
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
    }

    static void SetLocalFile(const std::string& xml) {
        Engine::AssetCatalogue::instance().registerAsset(
            ServerOption::LocalConnectionPath,
            std::make_shared<Engine::TextAsset>("connection", std::vector<uint8_t>(xml.begin(), xml.end())));
    }

    // Runs LoadConnection to its end; the rows handed to the callback.
    std::vector<std::shared_ptr<ConnectionSetting>> Load() {
        // The callback captures rows by reference, so the routine has to be over before this
        // function returns. That is why the clock runs until the handle stops, within a limit of
        // 10.
        std::vector<std::shared_ptr<ConnectionSetting>> rows;
        auto handle = m_Option->startRoutine(m_Option->LoadConnection(
            [&rows](std::shared_ptr<ConnectionSetting> row) { rows.push_back(std::move(row)); }));
        m_Clock.runUntil([&] { return !handle.isRunning(); }, 10);
        return rows;
    }

    ScopedTimeOverride m_Time;
    Engine::Scene m_Scene;
    // Built from m_Scene, so it must stay declared after it.
    Engine::ScriptedClock m_Clock{m_Scene};
    std::shared_ptr<Platform::ScriptedHttpClient> m_Http;
    ServerOption* m_Option = nullptr;
};

struct FileCase {
    const char* Name;
    const char* Xml;
    int Host;  // index into the expected hosts, -1: no row
    const char* Logged;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.Name; }

class ServerOptionFileTest : public ServerOptionTest, public testing::WithParamInterface<FileCase> {};

TEST_P(ServerOptionFileTest, TakesTheFirstRowWhoseIdIsNotZero) {
    SetLocalFile(GetParam().Xml);
    Engine::ScopedConsoleCapture console;
    const auto rows = Load();
    // Just the sign of Host matters here: a negative value expects no row, 0 expects the single
    // row checked below.
    if (GetParam().Host < 0) {
        EXPECT_TRUE(rows.empty());
    } else {
        // Asserts instead of expecting, since the lines below index rows[0].
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->Host, std::string("game.example"));
        EXPECT_EQ(rows[0]->Port, 7001);
        EXPECT_EQ(rows[0]->PortWs, 7002);
        EXPECT_EQ(rows[0]->Id, 2);
    }
    // An empty Logged skips the console check.
    if (*GetParam().Logged) {
        EXPECT_TRUE(console.contains(GetParam().Logged));
    }
}

// The first case puts a row with Id 0 ahead and one with Id 3 behind, so only Id 2 may come back.
// The other three end without a usable row and share one message. The names become test names, so
// they hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Files, ServerOptionFileTest,
    testing::Values(
        FileCase{"FirstRowWithIdZeroIsSkipped",
                 R"(<root><connection Id="0" Host="zero" Port="1"/><connection Id="2" Name="dev" Host="game.example" Port="7001" PortWs="7002"/><connection Id="3" Host="third" Port="3"/></root>)",
                 0, ""},
        FileCase{"AllRowsIdZero", R"(<root><connection Id="0" Host="zero" Port="1"/></root>)", -1, "Not Connection item"},
        FileCase{"EmptyRoot", "<root/>", -1, "Not Connection item"},
        FileCase{"RowsOfAnotherNameAreNotRows", R"(<root><server Id="2" Host="x" Port="1"/></root>)", -1,
                 "Not Connection item"}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.Name); });

// Nothing is registered at the local path here, and the source stays at its default,
// LocalResource.
TEST_F(ServerOptionTest, AMissingOrNonTextLocalResourceLoadsNothing) {
    Engine::ScopedConsoleCapture console;
    EXPECT_TRUE(Load().empty());
    EXPECT_TRUE(console.contains("Load connection fail with local source."));
}

// A file whose numbers cannot be read gives no row and says why; the routine itself ends normally,
// so the login that waits on it can show its alert and try again on the next touch.
struct UnreadableCase {
    const char* Name;
    const char* Xml;
    // Text the console must contain, so the log has to point at the attribute that was wrong.
    const char* Field;
};
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.Name; }

class ServerOptionUnreadableTest : public ServerOptionTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(ServerOptionUnreadableTest, LoadsNothingAndNamesWhatWasWrong) {
    SetLocalFile(GetParam().Xml);
    Engine::ScopedConsoleCapture console;
    EXPECT_TRUE(Load().empty());
    EXPECT_TRUE(console.contains("Connection file cannot be read:"));
    EXPECT_TRUE(console.contains(GetParam().Field));
    EXPECT_FALSE(console.contains("failed:")) << "the routine must not end with an error";
}

// 70000 lies above 65535, the highest port number. The Id case has a valid port, so the Id alone
// can cause its failure.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, ServerOptionUnreadableTest,
    testing::Values(UnreadableCase{"PortOutOfRange", R"(<root><connection Id="2" Host="h" Port="70000"/></root>)", "Port"},
                    UnreadableCase{"PortNotANumber", R"(<root><connection Id="2" Host="h" Port="web"/></root>)", "Port"},
                    UnreadableCase{"NegativePort", R"(<root><connection Id="2" Host="h" Port="-1"/></root>)", "Port"},
                    UnreadableCase{"IdNotANumber", R"(<root><connection Id="two" Host="h" Port="7001"/></root>)", "Id"}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.Name); });

struct UrlCase {
    const char* Name;
    const char* Format;
    const char* Expected;
};
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.Name; }

class ServerOptionUrlTest : public ServerOptionTest, public testing::WithParamInterface<UrlCase> {};

// Both addresses are scripted, so the comparison with the sent URL decides whether the version
// code was filled in. The fixed time is 1772366400 seconds after 1970, which gives v=17723664000
// in tenths.
TEST_P(ServerOptionUrlTest, AppendsTheTimestampAndFillsInTheVersionCode) {
    m_Option->ConnectionSource = ConnectionSource::ConnectionXmlUrl;
    m_Option->ConnectionUrl = GetParam().Format;
    m_Http->Script("http://h/42/connection.xml",
                   Platform::ScriptedHttpClient::Ok(R"(<root><connection Id="1" Host="h" Port="9"/></root>)"));
    m_Http->Script("http://h/connection.xml",
                   Platform::ScriptedHttpClient::Ok(R"(<root><connection Id="1" Host="h" Port="9"/></root>)"));
    const auto rows = Load();
    ASSERT_EQ(m_Http->Sent().size(), 1u);
    EXPECT_EQ(m_Http->Sent()[0].Url, GetParam().Expected);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Port, 9);
}

// 2026-03-01 12:00:00 UTC in tenths of a second since 1970.
INSTANTIATE_TEST_SUITE_P(Urls, ServerOptionUrlTest,
                         testing::Values(UrlCase{"WithoutVersionCode", "http://h/connection.xml",
                                                 "http://h/connection.xml?v=17723664000"},
                                         UrlCase{"WithVersionCode", "http://h/{0}/connection.xml",
                                                 "http://h/42/connection.xml?v=17723664000"}),
                         [](const testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.Name); });

TEST_F(ServerOptionTest, AnHttpErrorLogsItAndLoadsNothing) {
    m_Option->ConnectionSource = ConnectionSource::ConnectionXmlUrl;
    m_Option->ConnectionUrl = "http://h/missing.xml";
    // Only the status is set; the other reply fields keep their defaults.
    m_Http->Script("http://h/missing.xml", {.StatusCode = 404});
    Engine::ScopedConsoleCapture console;
    EXPECT_TRUE(Load().empty());
    EXPECT_TRUE(console.contains("Load connection fail with url."));
    EXPECT_TRUE(console.contains("Error Msg : HTTP error 404"));
}

TEST_F(ServerOptionTest, AnUnknownSourceIsNotSupported) {
    // The cast bypasses the named sources to reach the branch for unknown values.
    m_Option->ConnectionSource = static_cast<ConnectionSource>(7);
    Engine::ScopedConsoleCapture console;
    EXPECT_TRUE(Load().empty());
    EXPECT_TRUE(console.contains("Unknow connection source type."));
}

TEST_F(ServerOptionTest, TheTimestampCountsTenthsOfASecondSince1970) {
    // 150 ms is 1.5 tenths and must give 1; 99 ms must give 0, where rounding would give 1. The
    // fraction is dropped.
    Clock::SetUtcNowSource([] { return DateTime(1970, 1, 1, 0, 0, 0, 150, DateTimeKind::Utc); });
    EXPECT_EQ(ServerOption::TimestampNow(), 1);
    Clock::SetUtcNowSource([] { return DateTime(1970, 1, 1, 0, 0, 0, 99, DateTimeKind::Utc); });
    EXPECT_EQ(m_Option->Timestamp(), 0);
}

TEST_F(ServerOptionTest, TheOptionThatWakesLastIsTheInstance) {
    EXPECT_EQ(ServerOption::Instance(), m_Option);
    // The Ref is taken while the first option is alive, because the raw m_Option can't show that
    // its object is gone. The instance changes as soon as the second is added, while the first is
    // checked as gone after one frame.
    Engine::Ref<ServerOption> first(m_Option);
    ServerOption& second = m_Scene.createObject("ServerOption2").addComponent<ServerOption>();
    EXPECT_EQ(ServerOption::Instance(), &second);
    m_Clock.frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(ServerOption::Instance(), &second);
}

// The fixture changes none of these fields. The URLs are compared by their endings, which leaves
// the front part open.
TEST_F(ServerOptionTest, DefaultsAsTheSceneHasThem) {
    const ServerOption& o = *m_Option;
    EXPECT_EQ(o.ConnectionSource, ConnectionSource::LocalResource);
    EXPECT_TRUE(o.CheckVersion);
    EXPECT_TRUE(o.CheckServerStatus);
    EXPECT_EQ(o.SettingSource, SettingSource::LocalResource);
    EXPECT_EQ(o.AssetLoaderSource, AssetSource::AssetDatabase);
    EXPECT_THAT(o.ConnectionUrl, testing::EndsWith("/qz5/frontend/connection.xml"));
    EXPECT_THAT(o.SettingUrl, testing::EndsWith("/qz5/setting.dat"));
    EXPECT_THAT(o.AssetBundleUrl, testing::EndsWith("/qz5/res"));
}

}  // namespace
}  // namespace Velmo::Testing
