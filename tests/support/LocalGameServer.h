// Everything the client's start-up chain talks to, on 127.0.0.1 with ports the OS picks: over HTTP
// the connection file, the version file, the maintenance probe, the game data (a snapshot and the
// XML files), the bundle manifest and bundles; over WebSocket the login with a small fixture
// account and its load pushes. Tests and the local run of the headless client use it.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/HttpTestServer.h"
#include "tests/support/LoopbackGameServer.h"

namespace Velmo::Testing {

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
    struct FixtureAccount {
        // Empty: an account without a role yet.
        std::string Name = "Tester";
        uint32_t MainGuideStep = 1;
        // The feature tutorials that come due (10, 11, 13 and 14) are done.
        bool FeatureTutorialsDone = true;
        // The load pushes report a battle the server still holds.
        bool UnfinishedBattle = false;
    };

    struct Options {
        std::string VersionCode = "100";
        // What the version file says; empty: the version code.
        std::string VersionFile;
        // The maintenance probe's answer: 404 open, 200 maintenance.
        unsigned StatusCode = 404;
        LoginAnswer Login = LoginAnswer::Success;
        FixtureAccount Account{};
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

private:
    std::vector<LoopbackGameServer::Step> Answer(const Network::Protocols::ProtocolBase& received);

    Options m_Options;
    std::atomic<LoginAnswer> m_Login;
    std::filesystem::path m_Folder;
    std::unique_ptr<HttpTestServer> m_Http;
    std::unique_ptr<LoopbackGameServer> m_Game;
};

}  // namespace Velmo::Testing
