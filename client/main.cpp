// The headless client: runs the engine's frame loop in real time with no window, boots through the
// start-up chain against the servers its settings name, and answers the player's questions from
// those settings. Every screen, alert, question with its answer, and message is logged to standard
// output.
//
//     game-client --settings <file.json> [--seconds <limit>] [--exit-when-loaded | --exit-when-home]
//                 [--play <script>] [--dump]
//
// --exit-when-loaded ends the run once the account's data has loaded after the login;
// --exit-when-home once the home window stands and its start is done (its labels filled, the
// transition mask gone; after the pre-download and the start branch).
// --play runs a play script (client/PlayScript.h) from the start and exits when it ends: 0 when
// every line held, 1 with a report of the failing line, 2 when the script cannot be read.
// --dump prints the open windows as a tree when the run ends; alone it runs to the home window.
// A script's `restart` line replaces the process with a fresh client (sockets closed, nothing torn
// down, as a kill leaves it) that goes on at the next line: --play-from, counted from 0.
//
//     game-client --skill-preview <skill id> [--skill-folder <folder>]
//
// is the developers' skill preview: it needs no settings or servers, plays the skill's cut-scene in
// the skill preview editor, prints its clips and damage numbers, and exits 0 when it played to
// its end (1 when the skill has no cut-scene).
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <unistd.h>

#include "app/Attribution/AttributionReporter.h"
#include "app/Boot/ClientSettings.h"
#include "app/Boot/StartupScene.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "client/InstallFeatures.h"
#include "gacha/Purchaser.h"
#include "client/PlayRunner.h"
#include "client/PlayScript.h"
#include "client/QuestionLog.h"
#include "client/SkillPreviewOption.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Console.h"
#include "engine/Input/ObjectPath.h"
#include "engine/Input/TreeDump.h"
#include "engine/Scene/Scene.h"
#include "home/MainWnd.h"
#include "platform/Device/AppEvents.h"
#include "platform/Device/AttributionService.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Device/LocalPurchaseStore.h"
#include "platform/Http/CurlHttpClient.h"
#include "platform/Preferences/SqlitePreferences.h"

namespace fs = std::filesystem;

namespace {

// Home's start is done once its copy stands and the transition mask that covered the change has
// gone: the start fills the labels under the mask and lifts it when the panels have slid in.
bool HomeStarted(const Velmo::Engine::Scene& scene) {
    if (!MainWnd::Instance || !MainWnd::Instance->sceneObject().activeInHierarchy()) return false;
    const Velmo::Engine::SceneObject* mask = Velmo::Engine::ObjectPath::FindWindow(scene, "ChangeMask");
    return !mask || !mask->activeInHierarchy();
}

int Usage() {
    std::cerr
        << "usage: game-client --settings <file.json> [--seconds <limit>] [--exit-when-loaded | --exit-when-home]\n"
           "                   [--title-window] [--play <script>] [--dump]\n"
           "       game-client --skill-preview <skill id> [--skill-folder <folder>]\n";
    return 2;
}

std::string ReadFile(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) throw std::runtime_error(path.string() + " is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), {});
    } catch (const std::exception& e) {
        throw std::runtime_error("cannot read " + path.string() + " (" + e.what() + ")");
    }
    return text;
}

// A positive number of seconds, the whole argument; none otherwise.
std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !(value > 0.0) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Every file below the folder becomes a built-in text resource named by its path without extension.
void RegisterResources(const fs::path& folder) {
    if (folder.empty() || !fs::exists(folder)) return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        fs::path relative = fs::relative(entry.path(), folder);
        relative.replace_extension();
        const std::string text = ReadFile(entry.path());
        Velmo::Engine::AssetCatalogue::instance().registerAsset(
            relative.generic_string(), std::make_shared<Velmo::Engine::TextAsset>(
                                           relative.filename().string(), std::vector<uint8_t>(text.begin(), text.end())));
    }
}

// Every descriptor above the standard three, so that the started client opens its own connection
// and the server sees the old one drop.
void CloseInheritedDescriptors() {
    std::vector<int> open;
    if (DIR* folder = ::opendir("/proc/self/fd")) {
        const int own = ::dirfd(folder);
        while (const dirent* entry = ::readdir(folder)) {
            const int fd = std::atoi(entry->d_name);
            if (fd > 2 && fd != own) open.push_back(fd);
        }
        ::closedir(folder);
    }
    for (int fd : open) ::close(fd);
}

// Runs this client again with the same arguments, the script going on at line `from`; returns
// only when that fails.
int RestartClient(int argc, char** argv, std::size_t from) {
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--play-from" && i + 1 < argc) {
            ++i;
            continue;
        }
        args.emplace_back(argv[i]);
    }
    args.emplace_back("--play-from");
    args.push_back(std::to_string(from));
    std::vector<char*> pointers;
    for (std::string& arg : args) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    std::cout << std::flush;
    CloseInheritedDescriptors();
    ::execv("/proc/self/exe", pointers.data());
    std::cerr << "game-client: the restart failed to start the client again\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto preview = RunSkillPreviewOption(argc, argv, std::cout)) return *preview;
    fs::path settingsFile;
    double seconds = 120.0;
    bool exitWhenLoaded = false;
    bool exitWhenHome = false;
    bool titleWindow = false;
    fs::path playFile;
    std::size_t playFrom = 0;
    bool dump = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--settings" && i + 1 < argc)
            settingsFile = argv[++i];
        else if (arg == "--seconds" && i + 1 < argc) {
            const std::string text = argv[++i];
            const auto parsed = ParseSeconds(text);
            if (!parsed) {
                std::cerr << "game-client: --seconds takes a number of seconds above 0, not '" << text << "'\n";
                return Usage();
            }
            seconds = *parsed;
        } else if (arg == "--exit-when-loaded")
            exitWhenLoaded = true;
        else if (arg == "--exit-when-home")
            exitWhenHome = true;
        else if (arg == "--title-window")
            titleWindow = true;
        else if (arg == "--play" && i + 1 < argc)
            playFile = argv[++i];
        else if (arg == "--play-from" && i + 1 < argc) {
            const std::string text = argv[++i];
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), playFrom);
            if (error != std::errc{} || end != text.data() + text.size()) {
                std::cerr << "game-client: --play-from takes a line index, not '" << text << "'\n";
                return Usage();
            }
        } else if (arg == "--dump")
            dump = true;
        else
            return Usage();
    }
    if (settingsFile.empty()) return Usage();
    const bool play = !playFile.empty();
    if (dump && !play && !exitWhenLoaded) exitWhenHome = true;
    PlayScript script;
    if (play) {
        try {
            script = LoadPlayScript(playFile);
            if (playFrom > script.Lines.size())
                throw PlayScriptError(playFile.string() + " has no line " + std::to_string(playFrom) + " to go on at");
        } catch (const PlayScriptError& e) {
            std::cerr << e.what() << "\n";
            return 2;
        }
    }

    ClientSettings settings;
    try {
        settings = ClientSettings::FromJson(ReadFile(settingsFile));
        settings.PrepareFolders();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }

    Velmo::Engine::Console::setSink([](Velmo::Engine::LogType type, std::string_view text) {
        const char* prefix = type == Velmo::Engine::LogType::Error     ? "E "
                             : type == Velmo::Engine::LogType::Warning ? "W "
                                                                       : "  ";
        std::cout << prefix << text << std::endl;
    });

    Velmo::Platform::HeadlessDeviceSettings device;
    device.VersionCode = settings.VersionCode;
    device.VersionName = settings.VersionName;
    device.DeviceId = settings.DeviceId;
    auto headless = std::make_shared<Velmo::Platform::HeadlessDevice>(device);
    PlatformServices services;
    services.Device = headless;
    services.Preferences =
        std::make_shared<Velmo::Platform::SqlitePreferences>(fs::path(settings.DataFolder) / "preferences.db");
    services.Http = std::make_shared<Velmo::Platform::CurlHttpClient>();
    services.DeepLinks = std::make_shared<Velmo::Platform::ScriptedDeepLinks>();
    // Nothing is shown here: the stamina and expedition reminders are only kept.
    services.Notifications = std::make_shared<Velmo::Platform::RecordingNotifications>();
    PlatformServices::Install(services);
    // The stand-in store keeps its unconfirmed charges in the same preferences database.
    Purchaser::InstallStore(std::make_shared<Velmo::Platform::LocalPurchaseStore>(services.Preferences));
    AttributionReporter::InstallServices(std::make_shared<Velmo::Platform::RecordingAttribution>(),
                                         std::make_shared<Velmo::Platform::ScriptedPushMessaging>());
    PlatformNative::SetInstance(nullptr);

    InstallFeatures();
    RegisterResources(VELMO_CLIENT_DATA_DIR);
    try {
        if (!settings.ResourcesFolder.empty()) RegisterResources(settings.ResourcesFolder);
    } catch (const std::exception& e) {
        std::cerr << "Client settings: \"ResourcesFolder\" (" << settings.ResourcesFolder
                  << ") cannot be read: " << e.what() << "\n";
        return 2;
    }

    int status = 1;
    {
        const QuestionLog questions;
        Velmo::Engine::Scene scene;
        GameMainObject& root = StartupScene::Build(scene, settings);
        root.OpenTitleWnd = titleWindow;
        if (auto* player = root.sceneObject().getComponent<HeadlessPlayer>()) player->AnswerQuestions = !play;
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        auto last = start;
        const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
        const auto stepFrame = [&] {
            const auto now = Clock::now();
            scene.step(std::chrono::duration<float>(now - last).count());
            last = now;
        };
        if (play) {
            // The script's frames follow the wall clock as the client's own do, within the limit.
            PlayRunner runner(
                scene,
                [&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(15));
                    stepFrame();
                    if (headless->QuitRequested()) throw std::runtime_error("the client quit");
                    if (elapsed() >= seconds)
                        throw std::runtime_error("stopped after " + std::to_string(seconds) + " seconds");
                },
                std::cout);
            const bool held = runner.Run(script, playFrom);
            if (const auto from = runner.RestartFrom(); held && from) {
                std::cout << "  Play script restarts the client at line " << script.Lines[*from - 1].Number << std::endl;
                return RestartClient(argc, argv, *from);
            }
            if (held) {
                std::cout << "  Play script passed: " << playFile.string() << " (" << script.Lines.size() << " lines)"
                          << std::endl;
                status = 0;
            }
        }
        while (!play) {
            stepFrame();
            if (headless->QuitRequested()) {
                status = 0;
                break;
            }
            if (exitWhenHome && HomeStarted(scene)) {
                std::cout << "  Home window reached; exiting." << std::endl;
                status = 0;
                break;
            }
            if (exitWhenLoaded && GData::IsFirsLogin) {
                std::cout << "  All account data loaded; exiting." << std::endl;
                status = 0;
                break;
            }
            if (elapsed() >= seconds) {
                std::cout << "E Stopped after " << seconds << " seconds." << std::endl;
                if ((exitWhenLoaded || exitWhenHome) && !GData::IsAllDataLoad())
                    std::cout << "E Not loaded: " << GData::NotLoadedStores() << std::endl;
                status = exitWhenLoaded || exitWhenHome ? 1 : 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
        if (dump) std::cout << "Open windows:\n" << Velmo::Engine::TreeDump::Windows(scene) << std::flush;
    }
    Purchaser::InstallStore(nullptr);
    PlatformServices::Install({});
    return status;
}
