// Everything the client's start-up chain talks to, on 127.0.0.1 with ports the OS picks: over HTTP
// the connection file, the version file, the maintenance probe, the game data (a snapshot and the
// XML files), the bundle manifest and bundles; over WebSocket the login with a small fixture
// account and its load pushes, then every request a feature taught it (LocalAnswers.h); a request
// it does not know is logged by name and left unanswered. Tests and the local run of the headless
// client use it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/HttpTestServer.h"
#include "server/LocalAnswers.h"
#include "server/LoopbackGameServer.h"

namespace Velmo::Testing {

// The account's load pushes, one per feature, as the login and a reconnect send them.
std::vector<LoopbackGameServer::Step> LoadPushes(const LocalAccount& account);

class LocalGameServer {
public:
    enum class LoginAnswer {
        Success,           // 200 and every load push
        ProtocolMismatch,  // 500
        DuplicateLogin,    // 501
        Silent,            // no answer at all
    };

    // The account the login hands over. The default has a name, has finished the main tutorial
    // (the fixture's last main group is 1), has no feature tutorial due and no unfinished battle,
    // so the client goes home.
    using FixtureAccount = LocalAccount;

    struct Options {
        std::string VersionCode = "100";
        // What the version file says; empty: the version code.
        std::string VersionFile;
        // The maintenance probe's answer: 404 open, 200 maintenance.
        unsigned StatusCode = 404;
        LoginAnswer Login = LoginAnswer::Success;
        FixtureAccount Account{};
        // Requests (by short name, "C2M_GetVitemForCode") received and never answered, as a server
        // whose reply is lost: the client's time-out and its mask show.
        std::vector<std::string> Withheld;
        // Requests answered only after a wait, as a slow server's: the answer may come after the
        // client gave up on it.
        std::vector<std::pair<std::string, std::chrono::milliseconds>> Delayed;
        // The protocol hash a login or reconnect must carry; 0: the server's own. One that differs
        // is refused with 500, as a server of another version refuses a client.
        uint32_t ExpectedProtocolHash = 0;
    };

    explicit LocalGameServer(Options options);
    LocalGameServer() : LocalGameServer(Options{}) {}
    ~LocalGameServer();

    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    void SetLogin(LoginAnswer answer) { m_Login.store(answer); }

    std::string ConnectionUrl() const;
    std::string SnapshotUrl() const;
    std::string XmlFolderUrl() const;
    // "{0}" the platform folder.
    std::string AssetBundleUrl() const;
    // The fixture's bundles the tutorial filter takes, one that only the full pre-download after
    // login takes, and one that both leave out.
    static std::vector<std::string> TutorialBundles();
    static std::string FullDownloadBundle();
    static std::string SkippedBundle();

    // A JSON settings file for the headless client that points at this server.
    std::string ClientSettingsJson(const std::filesystem::path& dataFolder, bool snapshot = true) const;

    HttpTestServer& Http() { return *m_Http; }
    LoopbackGameServer& Game() { return *m_Game; }
    const std::filesystem::path& Folder() const { return m_Folder; }

    // The account as the session left it so far.
    LocalAccount Account() const;
    // The names of the requests it had no answer for, in the order they came.
    std::vector<std::string> Unanswered() const;
    // The hash logins must carry.
    uint32_t ExpectedProtocolHash() const { return m_ExpectedHash; }
    // How the game's messages are written on the wire, for a test that reads the bytes.
    const Network::Protocols::IProtocolSerializer& Serializer() const { return *m_Serializer; }

private:
    std::vector<LoopbackGameServer::Step> Answer(const Network::Protocols::ProtocolBase& received);

    mutable std::mutex m_Mutex;
    Options m_Options;
    std::vector<std::string> m_Unanswered;
    std::atomic<LoginAnswer> m_Login;
    uint32_t m_ExpectedHash = 0;
    std::shared_ptr<const Network::Protocols::IProtocolSerializer> m_Serializer;
    std::filesystem::path m_Folder;
    std::unique_ptr<HttpTestServer> m_Http;
    std::unique_ptr<LoopbackGameServer> m_Game;
};

}  // namespace Velmo::Testing
