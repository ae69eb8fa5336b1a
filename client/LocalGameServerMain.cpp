// Runs the local game server of the tests and, when given a command, that command with
// "--settings <file>" appended, pointing it at this server; the exit status is the command's.
//
//     local-game-server [--xml] [--account home|new|battle|restore|explore|stage|sortie|source|workshop] [-- <command> [args...]]
// Without a command it serves until it is stopped and prints the settings file's path. The
// account is the fixture account the login hands over: one that goes home (the default), one
// without a name yet, one with an unfinished battle that the restore question drops, or one whose
// unfinished battle the restore question hands back (the fixture battle, on the battle fixture's
// tables), to be played to its end, the home one with premium points to speed expeditions up,
// one on those tables that holds no battle and sorties from the world map, or that one short of
// AP with an AP potion and friends lending heroes of those tables, or that one with a hero short of
// a rank-up material that a cleared stage drops, or the home one with crystals enough for a
// combine and a resolve.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <thread>

#include "tests/support/LocalGameServer.h"

namespace {

volatile std::sig_atomic_t g_Stop = 0;

std::string Quote(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

int Usage() {
    std::cerr << "usage: local-game-server [--xml] [--account home|new|battle|restore|explore|stage|sortie|source|workshop] [-- <command> [args...]]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool xml = false;
    Velmo::Testing::LocalGameServer::Options options;
    std::string command;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--xml") {
            xml = true;
        } else if (arg == "--account" && i + 1 < argc) {
            const std::string kind = argv[++i];
            if (kind == "new") options.Account.Name.clear();
            else if (kind == "battle") options.Account.UnfinishedBattle = true;
            else if (kind == "restore") options.Account = Velmo::Testing::FixtureBattleAccount();
            else if (kind == "explore") options.Account = Velmo::Testing::FixtureExploreAccount();
            else if (kind == "stage") options.Account = Velmo::Testing::FixtureStageAccount();
            else if (kind == "sortie") options.Account = Velmo::Testing::FixtureSortieAccount();
            else if (kind == "source") options.Account = Velmo::Testing::FixtureSourceAccount();
            else if (kind == "workshop") options.Account = Velmo::Testing::FixtureWorkshopAccount();
            else if (kind != "home") return Usage();
        } else if (arg == "--") {
            for (++i; i < argc; ++i) {
                if (!command.empty()) command += ' ';
                command += Quote(argv[i]);
            }
        } else {
            return Usage();
        }
    }
    Velmo::Testing::LocalGameServer server(options);
    const std::filesystem::path data = server.Folder() / "client-data";
    const std::filesystem::path settings = server.Folder() / "client.json";
    std::ofstream(settings) << server.ClientSettingsJson(data, !xml);
    std::cout << "Local game server: game port " << server.Game().Port() << ", HTTP port " << server.Http().Port()
              << ", client settings " << settings.string() << std::endl;
    if (command.empty()) {
        std::signal(SIGINT, [](int) { g_Stop = 1; });
        std::signal(SIGTERM, [](int) { g_Stop = 1; });
        while (!g_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return 0;
    }
    const int status = std::system((command + " --settings " + Quote(settings.string())).c_str());
    if (status == -1) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
