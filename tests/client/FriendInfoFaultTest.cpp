// The friends' details under a dropped login, as processes against the local game server: the
// connection is cut at a byte of the login's traffic after the friend load (the reconnect's road:
// the ask queued as the drop falls, replayed, then the friends pushed again) or before it (a
// login again). Either way the details are asked once on the connection that brings the account
// home.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "server/LocalGameServer.h"
#include "tests/client/ClientProcess.h"
#include "tests/client/FaultRelay.h"

namespace Velmo::Testing {
namespace {

namespace fs = std::filesystem;

struct Road {
    std::size_t Ask = 0;       // asks for the details after the last login or reconnect
    bool Reconnected = false;  // the road went through a reconnect
};

Road Read(const std::string& output) {
    Road road;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const bool login = line.find("Send C2M_ClientLogin") != std::string::npos;
        const bool reconnect = line.find("Send C2M_ClientReconnect") != std::string::npos;
        if (login || reconnect) road.Ask = 0;
        road.Reconnected = road.Reconnected || reconnect;
        if (line.find("Send C2M_LoadFriendInfo") != std::string::npos) ++road.Ask;
    }
    return road;
}

TEST(FriendInfoFaultTest, TheDetailsAreAskedOnceWhereverTheLoginsConnectionDrops) {
    bool reconnected = false;
    // Bytes of the server's side the first connection passes on: around the friend load.
    for (const std::size_t cut : {1700u, 1900u, 2100u, 2300u}) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        const fs::path scratch =
            fs::temp_directory_path() / ("friend-info-fault-" + std::to_string(::getpid()) + "-" + std::to_string(cut));
        fs::create_directories(scratch);
        LocalGameServer server;
        FaultRelay relay(server.Game().Port(), 1, cut);
        const std::string port = std::to_string(relay.Port());
        server.Http().Serve("/connection.xml", {.Body = "<root><connection Id=\"1\" Name=\"local\" Host=\"127.0.0.1\" "
                                                        "Port=\"" +
                                                        port + "\" PortWs=\"" + port + "\"/></root>"});
        std::ofstream(scratch / "settings.json") << server.ClientSettingsJson(scratch / "data");
        std::ofstream(scratch / "run.play") << "answer yes\nwait window MainWnd 60\nwait 2\n";
        const ClientRun run =
            RunProcess(std::string(VELMO_BINARY_DIR) + "/client/game-client --seconds 120 --settings '" +
                       (scratch / "settings.json").string() + "' --play '" + (scratch / "run.play").string() + "'");
        fs::remove_all(scratch);
        EXPECT_EQ(run.Status, 0) << run.Output;
        const Road road = Read(run.Output);
        EXPECT_EQ(road.Ask, 1u) << run.Output;
        reconnected = reconnected || road.Reconnected;
    }
    EXPECT_TRUE(reconnected) << "no cut fell after the friend load: the login's traffic changed, move the cuts";
}

}  // namespace
}  // namespace Velmo::Testing
