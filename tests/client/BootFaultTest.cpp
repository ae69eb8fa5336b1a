// The client under network faults, as processes against the local game server: a connection that
// drops during every load ends, after bounded logins, at the connection alert whose button logs in
// again; a game-data download that fails falls back to the shipped copy or stops on the loading
// screen's text, logged with its URL and never fetched again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "server/LocalGameServer.h"
#include "tests/client/ClientProcess.h"
#include "tests/client/FaultRelay.h"

namespace Velmo::Testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Bytes of the server's side that a cut connection passes on: the WebSocket upgrade and the login's
// reply, not all the account's loads that follow.
constexpr std::size_t PassBytes = 2000;

class BootFaultTest : public testing::Test {
protected:
    BootFaultTest()
        : m_Scratch(fs::temp_directory_path() / ("boot-fault-" + std::to_string(::getpid()) + "-" +
                                                 testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(m_Scratch);
    }
    ~BootFaultTest() override { fs::remove_all(m_Scratch); }

    fs::path Data() const { return m_Scratch / "data"; }

    // The client with the server's settings, `settingUrl` instead of the server's snapshot when
    // given, running `script`.
    ClientRun Run(const std::string& script, const std::string& settingUrl = {},
                  const std::function<void(const std::string&)>& onLine = nullptr) {
        std::string json = m_Server.ClientSettingsJson(Data());
        if (!settingUrl.empty()) {
            const std::string url = m_Server.SnapshotUrl();
            json.replace(json.find(url), url.size(), settingUrl);
        }
        std::ofstream(m_Scratch / "settings.json") << json;
        std::ofstream(m_Scratch / "run.play") << script;
        return RunProcess(std::string(VELMO_BINARY_DIR) + "/client/game-client --seconds 120 --settings '" +
                              (m_Scratch / "settings.json").string() + "' --play '" +
                              (m_Scratch / "run.play").string() + "'",
                          onLine);
    }

    fs::path m_Scratch;
    LocalGameServer m_Server;
};

TEST_F(BootFaultTest, ALoadDroppedEveryTimeEndsAtTheConnectionAlertWhoseButtonLogsIn) {
    // Every connection is cut during the load until the alert shows; then the network is good.
    FaultRelay relay(m_Server.Game().Port(), std::numeric_limits<int>::max(), PassBytes);
    const std::string port = std::to_string(relay.Port());
    const std::string connection =
        "<connection Id=\"1\" Name=\"local\" Host=\"127.0.0.1\" Port=\"" + port + "\" PortWs=\"" + port + "\"/>";
    m_Server.Http().Serve("/connection.xml", {.Body = "<root>" + connection + "</root>"});
    std::size_t loginsBeforeAlert = 0;
    bool alerted = false;
    const ClientRun run = Run("wait window AlertWnd 90\n"
                              "expect text AlertWnd/Panel/Comment \"登入連線失敗\"\n"
                              "tap AlertWnd/Panel/OkBtn\n"
                              "answer yes\n"
                              "wait window MainWnd 60\n",
                              {}, [&](const std::string& line) {
                                  if (alerted) return;
                                  if (line.find("Send C2M_ClientLogin") != std::string::npos) ++loginsBeforeAlert;
                                  if (line.find("Alert: ") != std::string::npos) {
                                      alerted = true;
                                      relay.Heal();
                                  }
                              });
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(loginsBeforeAlert, 4u) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr("The account data did not arrive after 3 logins; giving up."));
}

// One game-data download that fails. The download is cut before any answer (as a dropped
// connection is) or answers bytes that are no game data.
struct SnapshotFault {
    const char* Name;
    bool Corrupt;
    bool Shipped;       // a copy of the game data ships with the client
    const char* Shows;  // what the run ends on
};

void PrintTo(const SnapshotFault& c, std::ostream* os) { *os << c.Name; }

class SnapshotFaultTest : public BootFaultTest, public testing::WithParamInterface<SnapshotFault> {};

TEST_P(SnapshotFaultTest, EndsOnTheLoadingTextOrTheShippedCopyAndIsNotFetchedAgain) {
    const SnapshotFault& c = GetParam();
    const std::string snapshot = FaultNet::HttpGet(m_Server.Http().Port(), "/setting.dat");
    if (c.Shipped) {
        fs::create_directories(Data() / "streaming");
        std::ofstream(Data() / "streaming" / "settings.dat", std::ios::binary) << snapshot;
    }
    if (c.Corrupt) m_Server.Http().Serve("/setting.dat", {.Body = "<html><body>502 Bad Gateway</body></html>"});
    FaultRelay relay(m_Server.Http().Port(), c.Corrupt ? 0 : 1, 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(relay.Port()) + "/setting.dat";

    const ClientRun run =
        Run(c.Shipped ? "answer yes\nwait window MainWnd 60\n" : "wait window SettingLoadScreen 30\nwait 3\ndump\n", url);
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr(c.Shows)) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr(url + "?v=")) << "the failure names its URL\n" << run.Output;
    EXPECT_EQ(relay.Accepted(), 1) << "fetched once\n" << run.Output;
    if (!c.Shipped) {
        EXPECT_THAT(run.Output, Not(HasSubstr("Screen opened: LoginWnd"))) << "the boot went on";
    }
}

INSTANTIATE_TEST_SUITE_P(Downloads, SnapshotFaultTest,
                         testing::Values(SnapshotFault{"DroppedWithACopyShipped", false, true, "Play script passed"},
                                         SnapshotFault{"DroppedWithNoCopyShipped", false, false,
                                                       "ProgressText  label \"The shipped game data cannot be read: "},
                                         SnapshotFault{"Corrupted", true, false,
                                                       "ProgressText  label \"The game data cannot be read: "}),
                         [](const testing::TestParamInfo<SnapshotFault>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Velmo::Testing
