// Runs the local game server and, when given a command, that command with "--settings <file>"
// appended, pointing it at this server; the exit status is the command's. Without a command it
// serves until it is stopped and prints the settings file's path. The accounts the login can hand
// over are listed once, in Accounts below, which the usage text prints.
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <thread>

#include "server/LocalAnswers.h"
#include "server/LocalGameServer.h"

namespace {

// A signal handler may write this type, and `volatile` makes the waiting loop in `main` read it
// again on each pass.
volatile std::sig_atomic_t g_Stop = 0;

// Makes one shell word of an argument, since `std::system` hands its text to a shell. Nothing
// inside single quotes is special to a POSIX shell except the closing quote itself, so that one is
// written as close, escaped quote, reopen: `it's` becomes `'it'\''s'`. An empty argument becomes
// `''` and so still counts as an argument.
std::string Quote(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

using Velmo::Testing::LocalAccount;
using Tutorial = GameCore::GuideSystem::DispersionGroup;

// The fixture accounts the login can hand over, by the name --account takes.
struct AccountChoice {
    // Matched exactly and case-sensitively against the word after `--account`.
    const char* Name;
    // A plain function pointer, so the fixture functions and lambdas without captures both fit. It
    // is called for the chosen entry alone, which means the other accounts are never built.
    LocalAccount (*Make)();
    const char* Text;
};

// The order here is the order of the usage text. Names must stay unique: the lookup in `main` runs
// through the whole table, so of two equal names the later one would win.
const AccountChoice Accounts[] = {
    {"home", [] { return LocalAccount{}; }, "goes home (the default)"},
    {"new",
     [] {
         // On the battle fixture's tables, which the tutorial's battles need, with their heroes.
         LocalAccount account = Velmo::Testing::FixtureStageAccount();
         // What follows strips the stage account back to a player who has done nothing yet, while
         // its tables and heroes stay.
         account.Name.clear();
         account.MainGuideStep = 0;
         account.Stages.clear();
         // Relies on the stage account coming with its `Battle` set; the win counts go together
         // with the cleared stages, so that the two agree.
         account.Battle->WinTimes.clear();
         return account;
     },
     "has no name yet and starts the tutorial at its first step"},
    {"battle",
     [] {
         // Only the flag is set on top of the default account, unlike "restore", whose fixture
         // brings a battle to hand back.
         LocalAccount account;
         account.UnfinishedBattle = true;
         return account;
     },
     "has an unfinished battle that the restore question drops"},
    {"restore", Velmo::Testing::FixtureBattleAccount,
     "has an unfinished battle that the restore question hands back (the fixture battle on the battle "
     "fixture's tables), to be played to its end"},
    {"explore", Velmo::Testing::FixtureExploreAccount, "the home one with premium points to speed expeditions up"},
    {"stage", Velmo::Testing::FixtureStageAccount,
     "one on the battle fixture's tables that holds no battle and sorties from the world map"},
    {"sweep-points", Velmo::Testing::FixtureFastPassPointsAccount,
     "the stage one with no fast-pass use left and premium points to buy one"},
    {"sortie", Velmo::Testing::FixtureSortieAccount,
     "the stage one short of AP, with an AP potion and a friend and a passer-by lending heroes"},
    {"source", Velmo::Testing::FixtureSourceAccount,
     "the sortie one with a hero short of a rank-up material that a cleared stage drops"},
    {"exceed", Velmo::Testing::FixtureExceedAccount,
     "the home one with two exceed items (item 1, a row only its tables hold) for its heroes of groups 10 and 20 "
     "in place of its AP potions and keys"},
    {"workshop", Velmo::Testing::FixtureWorkshopAccount,
     "the home one with two more crystals, for a badge level-up, a crystal combine and a resolve"},
    {"logingift", Velmo::Testing::FixtureLoginGiftAccount,
     "the home one with a login gift this login granted and an event calendar's next day due (a cross-day "
     "refresh), and two gifts in its box"},
    {"levelup", Velmo::Testing::FixtureLevelUpAccount,
     "the restore one 5 experience short of level 2 and its second hero 50 short of level 5, so that "
     "winning its battle levels the player and that hero up"},
    {"ultimate", Velmo::Testing::FixtureUltimateAccount,
     "the restore one with stages 10001 and 10002 cleared, whose held battle is hero 1's alone at level 10; "
     "the clear of 10002 gives it the ultimate Purgatory (1013), which decides the battle"},
    {"status", Velmo::Testing::FixtureStatusAccount,
     "the restore one whose held battle opens against a Jester holding its Mockery (a ridicule) from the start"},
    {"giftbox", Velmo::Testing::FixtureGiftBoxAccount, "the home one with 25 unclaimed gifts in its box"},
    {"jiugongge", Velmo::Testing::FixtureJiugonggeAccount,
     "the home one with two nine-grid tasks done and their rewards not yet claimed"},
    {"friends", Velmo::Testing::FixtureFriendsAccount,
     "the home one with friends, requests both ways, recommended players and one more to find by invite id"},
    {"banner", Velmo::Testing::FixtureBannerAccount,
     "the home one with three banners: a notice in the home carousel that opens the banner window, and "
     "there a pinned draw banner (pool 12) and an expedition banner"},
    {"office", Velmo::Testing::FixtureOfficeAccount,
     "the home one with five story chapters, an ended event and the office host's story done, and an "
     "achievement's title claimed"},
    {"guild", Velmo::Testing::FixtureGuildAccount,
     "the home one leading a guild with a vice president, two members, a join request and a board"},
    {"guild-raid", Velmo::Testing::FixtureCrusadeAccount,
     "the guild one on the battle fixture's tables, in week 1 of raid group 7 with material for two "
     "challenges and two members' attacks this week"},
    {"guild-raid-week", Velmo::Testing::FixtureCrusadeWeekAccount,
     "the guild-raid one in week 2, week 1's boss felled yesterday and its reward not yet claimed"},
    {"guild-apply", Velmo::Testing::FixtureGuildApplyAccount,
     "the home one, whose guild lobby also lists a public guild that reviews join requests"},
    {"feature-map", [] { return Velmo::Testing::FixtureFeatureTutorialAccount(Tutorial::Quest_Shop_Jiugongge, false); },
     "the stage one with the quest, shop and nine-grid tutorial still to come, due once stage 10001 is "
     "cleared"},
    {"feature", [] { return Velmo::Testing::FixtureFeatureTutorialAccount(Tutorial::Quest_Shop_Jiugongge, true); },
     "the feature-map one with stage 10001 cleared already, so that the tutorial comes due at the login"},
    {"feature-badge-map", [] { return Velmo::Testing::FixtureFeatureTutorialAccount(Tutorial::Badge_Strengthen, false); },
     "the stage one with the badge-strengthen tutorial still to come; stage 10001 unlocks badges for it, "
     "and clearing it brings the tutorial"},
    {"feature-rank-up-map", [] { return Velmo::Testing::FixtureFeatureTutorialAccount(Tutorial::Hero_Rank_Up, false); },
     "the stage one with the hero rank-up tutorial still to come; stage 10001 unlocks rank-ups for it, and "
     "clearing it brings the tutorial"},
    {"feature-skill-map", [] { return Velmo::Testing::FixtureFeatureTutorialAccount(Tutorial::Skill_Level_Up, false); },
     "the stage one with the skill level-up tutorial still to come; stage 10001 unlocks skill level-ups for "
     "it, and clearing it brings the tutorial"},
};

// Prints to the error stream, leaving standard output to the line with the ports, and returns 2 so
// that `main` can end with `return Usage()`. The names are joined for the synopsis as
// `home|new|battle|...`, with no bar before the first.
int Usage() {
    std::string names;
    // Appended in place: GCC 12 at -O3 misreads a string join here as overlapping copies.
    for (const AccountChoice& choice : Accounts) names.append(names.empty() ? "" : "|").append(choice.Name);
    std::cerr << "usage: local-game-server [--xml] [--account " << names
              << "] [--withhold C2M_NAME]... [--delay C2M_NAME SECONDS]... [--protocol-hash N]\n"
              << "                         [-- <command> [args...]]\n"
              << "  --withhold: that request is received and never answered\n"
              << "  --delay: that request is answered only after SECONDS (1 to 600)\n"
              << "  --protocol-hash: the hash logins must carry instead of the server's own (a server of\n"
              << "                   another version: every login and reconnect is refused with 500)\n"
              << "accounts:\n";
    for (const AccountChoice& choice : Accounts) std::cerr << "  " << choice.Name << ": " << choice.Text << "\n";
    return 2;
}

}  // namespace

// Reads every argument first, then starts the server, then either waits for a signal or runs the
// command. The exit status is 2 for bad arguments, 0 after SIGINT or SIGTERM without a command, 1
// when the command gave no exit code, and otherwise the command's own.
int main(int argc, char** argv) {
    bool xml = false;
    // Repeated `--withhold` and `--delay` options add up, while a repeated `--account` or
    // `--protocol-hash` replaces the earlier one.
    Velmo::Testing::LocalGameServer::Options options;
    std::string command;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--xml") {
            xml = true;
        } else if (arg == "--account" && i + 1 < argc) {
            // The `i + 1 < argc` test above guarantees this value. An option that stands last
            // without its value matches no branch and ends in the usage text.
            const std::string name = argv[++i];
            const AccountChoice* choice = nullptr;
            for (const AccountChoice& candidate : Accounts)
                if (name == candidate.Name) choice = &candidate;
            if (!choice) {
                std::cerr << "local-game-server: no account named " << name << "\n";
                return Usage();
            }
            options.Account = choice->Make();
        } else if (arg == "--withhold" && i + 1 < argc) {
            const std::string name = argv[++i];
            // Only the prefix is checked here; whether such a request exists is not looked up.
            if (!name.starts_with("C2M_")) {
                std::cerr << "local-game-server: --withhold takes a request's name (C2M_...), not " << name << "\n";
                return Usage();
            }
            options.Withheld.push_back(name);
        } else if (arg == "--delay" && i + 2 < argc) {
            const std::string name = argv[++i];
            const std::string text = argv[++i];
            unsigned seconds = 0;
            // `from_chars` reads plain decimal digits, skips no blanks and does not throw. It
            // reports an empty or overflowing text as an error but stops quietly at a foreign
            // character, so the end must be compared as well: `5s` reads 5 and stops at the `s`,
            // and is refused. A minus sign is refused because the target is unsigned.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
            if (!name.starts_with("C2M_") || error != std::errc{} || end != text.data() + text.size() || seconds < 1 ||
                seconds > 600) {
                std::cerr << "local-game-server: --delay takes a request's name (C2M_...) and 1 to 600 seconds, not "
                          << name << " " << text << "\n";
                return Usage();
            }
            // The seconds convert to the list's milliseconds without loss: 5 is stored as 5000 ms.
            options.Delayed.emplace_back(name, std::chrono::seconds(seconds));
        } else if (arg == "--protocol-hash" && i + 1 < argc) {
            const std::string text = argv[++i];
            uint32_t hash = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hash);
            // Zero is refused because in the options it means the server's own hash, so passing it
            // on would silently switch the check back to the default. 4294967296 is refused too,
            // as it does not fit 32 bits, and so is `0x10`, where reading stops at the `x`.
            if (error != std::errc{} || end != text.data() + text.size() || hash == 0) {
                std::cerr << "local-game-server: --protocol-hash takes a number above 0, not " << text << "\n";
                return Usage();
            }
            options.ExpectedProtocolHash = hash;
        } else if (arg == "--") {
            // Takes every remaining word, even one that looks like an option of this program, and
            // so ends the outer loop as well. `-- client --name "a b"` gives `'client' '--name' 'a
            // b'`. A bare `--` leaves the command empty, which means serving until stopped.
            for (++i; i < argc; ++i) {
                if (!command.empty()) command += ' ';
                command += Quote(argv[i]);
            }
        } else {
            // Reached by unknown words and by options short of a value, `--delay` with only one
            // word after it included.
            return Usage();
        }
    }
    // Made only after all arguments passed, and kept until `main` returns, so it outlives the
    // command that talks to it.
    Velmo::Testing::LocalGameServer server(options);
    const std::filesystem::path data = server.Folder() / "client-data";
    const std::filesystem::path settings = server.Folder() / "client.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is printed or the command opens it. Without `--xml` the settings ask for the
    // snapshot.
    std::ofstream(settings) << server.ClientSettingsJson(data, !xml);
    // `std::endl` flushes, so a program reading this through a pipe gets the ports and the path
    // before the wait or the command begins.
    std::cout << "Local game server: game port " << server.Game().Port() << ", HTTP port " << server.Http().Port()
              << ", client settings " << settings.string() << std::endl;
    if (command.empty()) {
        // The handlers only set the flag. The loop sees it within about 200 ms and `main` returns
        // normally, so the server's destructor runs, which the signals' default action would skip.
        // They are installed only here; with a command the signal settings stay as they were.
        std::signal(SIGINT, [](int) { g_Stop = 1; });
        std::signal(SIGTERM, [](int) { g_Stop = 1; });
        while (!g_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return 0;
    }
    // Blocks until the command ends. The words in `command` are quoted already, so only the
    // settings path still needs it.
    const int status = std::system((command + " --settings " + Quote(settings.string())).c_str());
    // -1 means that no child process could be started or its status could not be fetched.
    if (status == -1) return 1;
    // `std::system` returns a wait status, not an exit code: on Linux an exit with 3 comes back as
    // 768, which `WEXITSTATUS` turns into 3 again. A shell ended by a signal has no exit code,
    // hence the 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
