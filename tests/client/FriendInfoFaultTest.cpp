// The friends' details under a dropped login, as processes against the local game server: the
// connection is cut at a byte of the login's traffic after the friend load (the reconnect's road:
// the ask queued as the drop falls, replayed, then the friends pushed again) or before it (a
// login again). Either way the details are asked once on the connection that brings the account
// home. The cuts are placed from a whole run's traffic, which changes with the day's content.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/Network/Protocols/IProtocolSerializer.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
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

// The byte of the server's side of a connection just after its first friend load, none when the
// load is not among the bytes: the WebSocket messages after the upgrade's answer, each decoded.
std::optional<std::size_t> FriendLoadEnd(const std::string& bytes,
                                         const Network::Protocols::IProtocolSerializer& serializer) {
    const auto byte = [&bytes](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    std::size_t at = bytes.find("\r\n\r\n");
    if (at == std::string::npos) return std::nullopt;
    at += 4;
    std::vector<std::uint8_t> message;
    while (at + 2 <= bytes.size()) {
        const bool fin = (byte(at) & 0x80) != 0;
        std::uint64_t length = byte(at + 1) & 0x7F;
        std::size_t head = 2;
        if (length == 126 || length == 127) {
            const std::size_t extra = length == 126 ? 2 : 8;
            if (at + 2 + extra > bytes.size()) break;
            length = 0;
            for (std::size_t i = 0; i < extra; ++i) length = (length << 8) | byte(at + 2 + i);
            head += extra;
        }
        if (at + head + length > bytes.size()) break;
        message.insert(message.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + head),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + head + length));
        at += head + length;
        if (!fin) continue;
        const auto decoded = serializer.Deserialize(std::span<const std::uint8_t>(message), 2);
        if (dynamic_cast<const GameCore::FriendSystem::Protocols::M2C_LoadFriend*>(decoded.get())) return at;
        message.clear();
    }
    return std::nullopt;
}

struct LoginRun {
    ClientRun Client;
    std::size_t FirstAnswerBytes = 0;          // the server's side of the first connection, as far as it passed
    std::optional<std::size_t> FriendLoadEnd;  // where the friend load ends among those bytes
};

// The client logs in through a relay that cuts the first connection after `cut` bytes of the
// server's side (none: it passes whole) and plays to home.
LoginRun LoginThrough(std::optional<std::size_t> cut) {
    const std::string name = cut ? std::to_string(*cut) : std::string("whole");
    const fs::path scratch = fs::temp_directory_path() / ("friend-info-fault-" + std::to_string(::getpid()) + "-" + name);
    fs::create_directories(scratch);
    LocalGameServer server;
    FaultRelay relay(server.Game().Port(), cut ? 1 : 0, cut.value_or(0));
    const std::string port = std::to_string(relay.Port());
    server.Http().Serve("/connection.xml", {.Body = "<root><connection Id=\"1\" Name=\"local\" Host=\"127.0.0.1\" "
                                                    "Port=\"" +
                                                    port + "\" PortWs=\"" + port + "\"/></root>"});
    std::ofstream(scratch / "settings.json") << server.ClientSettingsJson(scratch / "data");
    std::ofstream(scratch / "run.play") << "answer yes\nwait window MainWnd 60\nwait 2\n";
    LoginRun run;
    run.Client = RunProcess(std::string(VELMO_BINARY_DIR) + "/client/game-client --seconds 120 --settings '" +
                            (scratch / "settings.json").string() + "' --play '" + (scratch / "run.play").string() + "'");
    const std::string answer = relay.FirstAnswer();
    run.FirstAnswerBytes = answer.size();
    run.FriendLoadEnd = FriendLoadEnd(answer, server.Serializer());
    fs::remove_all(scratch);
    return run;
}

TEST(FriendInfoFaultTest, TheDetailsAreAskedOnceWhereverTheLoginsConnectionDrops) {
    const LoginRun whole = LoginThrough(std::nullopt);
    ASSERT_EQ(whole.Client.Status, 0) << whole.Client.Output;
    const std::optional<std::size_t> load = whole.FriendLoadEnd;
    ASSERT_TRUE(load) << "the friend load came on the login's connection";
    const std::size_t end = whole.FirstAnswerBytes;
    ASSERT_GT(end, *load + 1) << "the details' answer follows the friend load";
    bool reconnected = false;
    // Two cuts before the friend load is whole, two after it.
    for (const std::size_t cut : {*load / 2, *load - 1, *load + 1, (*load + end) / 2}) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut) + " (the friend load ends at " + std::to_string(*load) +
                     " of " + std::to_string(end) + ")");
        const LoginRun run = LoginThrough(cut);
        EXPECT_EQ(run.Client.Status, 0) << run.Client.Output;
        const Road road = Read(run.Client.Output);
        EXPECT_EQ(road.Ask, 1u) << run.Client.Output;
        reconnected = reconnected || road.Reconnected;
    }
    EXPECT_TRUE(reconnected) << "no cut after the friend load took the reconnect's road";
}

}  // namespace
}  // namespace Velmo::Testing
