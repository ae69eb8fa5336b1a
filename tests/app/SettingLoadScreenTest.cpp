// The game-data screen: XML tables, built in or from a web folder (a broken one stops the chain
// with text 2), a snapshot URL that fails, so the shipped copy is read, and snapshots that cannot
// be used, which stop the chain with their text and a log line naming where they came from.
#include "app/Loading/SettingLoadScreen.h"

#include <gtest/gtest.h>

#include "tests/engine/LiveTree.h"
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <chrono>
#include <random>
#include <thread>

#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/Platform/AppPaths.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "core/System/Stream.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Canvas.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/Image.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Http/ScriptedHttpClient.h"
#include "tests/support/LogCapture.h"
#include "tests/gamecore/GameDataFixture.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

namespace fs = std::filesystem;

class SettingLoadScreenTest : public testing::Test {
protected:
    SettingLoadScreenTest() {
        GData::Reset();
        m_Http = std::make_shared<Platform::ScriptedHttpClient>();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(), nullptr, m_Http, nullptr});
        PlatformNative::SetInstance(nullptr);
        m_Option = &m_Scene.createObject("Option").addComponent<ServerOption>();
        m_Canvas = &m_Scene.createObject("MainCanvas");
    }
    ~SettingLoadScreenTest() override {
        for (const auto& path : m_Registered) Engine::AssetCatalogue::instance().remove(path);
        m_Scene.step(0.0f);
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        PlatformNative::SetInstance(nullptr);
        GData::Reset();
        GameCore::Testing::ClearProcessWideIndexes();
    }

    void Register(const std::string& path, const std::string& text) {
        Engine::AssetCatalogue::instance().registerAsset(
            path, std::make_shared<Engine::TextAsset>(path, std::vector<uint8_t>(text.begin(), text.end())));
        m_Registered.push_back(path);
    }

    // Runs the screen until it ends or shows its last text; true when it ended. onText sees the
    // screen's text each frame.
    bool Run(std::string& lastText, const std::function<void(const std::string&)>& onText = {}) {
        // A screen left standing on an error by an earlier run would answer for this one.
        if (auto* earlier = m_Canvas->getComponentInChildren<SettingLoadScreen>())
            Engine::destroy(&earlier->sceneObject());
        m_Scene.step(0.0f);
        bool ended = false;
        auto& host = m_Scene.createObject("Host").addComponent<Engine::Canvas>();
        host.startRoutine(SettingLoadScreen::CreateThenWaitDestroy(m_Canvas, [&] { ended = true; }));
        // Parsing runs on pool workers: frames until the screen ends or has stood still a while.
        Engine::ScriptedClock clock(m_Scene);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!ended && std::chrono::steady_clock::now() < deadline) {
            clock.frames(1);
            auto* screen = m_Canvas->getComponentInChildren<SettingLoadScreen>();
            if (!screen) continue;
            lastText = LabelAt(*screen, "ProgressText");
            if (onText) onText(lastText);
            if (lastText.rfind("string#", 0) == 0) break;
            std::this_thread::yield();
        }
        return ended;
    }

    std::shared_ptr<Platform::ScriptedHttpClient> m_Http;
    Engine::Scene m_Scene;
    ServerOption* m_Option = nullptr;
    Engine::SceneObject* m_Canvas = nullptr;
    std::vector<std::string> m_Registered;
};

TEST_F(SettingLoadScreenTest, XmlTablesLoadAndABrokenOneStopsWithText2) {
    for (const bool web : {false, true}) {
        for (const bool broken : {false, true}) {
            SCOPED_TRACE(std::string(web ? "web folder, " : "built-in, ") +
                         (broken ? "broken stage table" : "all tables"));
            GData::Reset();
            GameCore::Testing::ClearProcessWideIndexes();
            m_Option->SettingSource = web ? SettingSource::WebPathOfXmlFiles : SettingSource::LocalResource;
            m_Option->SettingUrl = "http://cdn/{0}/xml";
            for (const fs::directory_entry& entry : fs::directory_iterator(GameCore::Testing::GameDataDir())) {
                const std::string name = entry.path().filename().string();
                std::string text = GameCore::Testing::ReadGameDataFile(name);
                if (broken && name == "stage.xml") text = "<root><stage id=\"1\"";
                if (web)
                    m_Http->Script("http://cdn/linux/xml/" + name, Platform::ScriptedHttpClient::Ok(text));
                else
                    Register("setting/" + entry.path().stem().string(), text);
            }
            std::string last;
            const bool ended = Run(last);
            EXPECT_EQ(ended, !broken) << last;
            if (broken) {
                EXPECT_EQ(last.rfind("string#2 stage.xml,", 0), 0u) << last;
            } else {
                EXPECT_GT(GData::Settings().Stage->Count(), 0);
            }
        }
    }
}

TEST_F(SettingLoadScreenTest, ASnapshotThatCannotBeFetchedIsReadFromTheShippedCopy) {
    const fs::path streaming = fs::temp_directory_path() / ("velmo-sls-" + std::to_string(std::random_device{}()));
    fs::create_directories(streaming);
    AppPaths::SetStreamingAssetsPath(streaming.string());
    {
        GameCore::GameSettingContext context(GameCore::GameSettingContext::ClientOptions());
        GameCore::Testing::LoadGameData(context);
        MemoryStream stream;
        context.SaveToSerializeStream(stream);
        const auto bytes = stream.ToArray();
        std::ofstream(streaming / "settings.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        context.Clear();
    }
    // The progress texts; the error texts 7 and 10 stay missing, so Run stops on them.
    Register("LocalSetting/string", R"(<root><string id="4" text="start" /><string id="5" text="fetching {0}" />)"
                                    R"(<string id="6" text="reading {0}" /><string id="8" text="parse" />)"
                                    R"(<string id="9" text="parsing {0}" /></root>)");
    m_Option->SettingSource = SettingSource::SerializedPackageFileWithUrl;
    m_Option->SettingUrl = "http://cdn/{0}/setting.dat";
    // The CDN stays silent until the screen has shown its download text from the local table;
    // then it fails and the shipped copy is read.
    m_Http->Hold(true);
    bool fetchingShown = false;
    std::string last;
    EXPECT_TRUE(Run(last, [&](const std::string& text) {
        if (fetchingShown || text.rfind("fetching ", 0) != 0) return;
        fetchingShown = true;
        m_Http->Hold(false);
        m_Http->Release();
    }));
    EXPECT_TRUE(fetchingShown) << last;
    EXPECT_GT(GData::Settings().Stage->Count(), 0);
    ASSERT_FALSE(m_Http->Sent().empty());
    EXPECT_EQ(m_Http->Sent()[0].Url.rfind("http://cdn/linux/setting.dat?v=", 0), 0u);
    fs::remove_all(streaming);
}

// A snapshot that cannot be used stops on its error text, and the log says where it came from
// and what was wrong.
struct SnapshotFailure {
    const char* Name;
    // The CDN's answer; none: it fails, and no copy is shipped either.
    std::string (*Body)();
    const char* Text;     // the error text's id, as the fallback text table shows it
    const char* LogLine;  // the start of the error line
};

void PrintTo(const SnapshotFailure& c, std::ostream* out) { *out << c.Name; }

class SnapshotFailureTest : public SettingLoadScreenTest, public testing::WithParamInterface<SnapshotFailure> {};

std::string ValidSnapshot() {
    GameCore::GameSettingContext context(GameCore::GameSettingContext::ClientOptions());
    GameCore::Testing::LoadGameData(context);
    MemoryStream stream;
    context.SaveToSerializeStream(stream);
    const auto bytes = stream.ToArray();
    context.Clear();
    GameCore::Testing::ClearProcessWideIndexes();
    return std::string(bytes.begin(), bytes.end());
}

TEST_P(SnapshotFailureTest, StopsOnItsTextAndLogsTheSourceAndTheError) {
    const SnapshotFailure& c = GetParam();
    const fs::path streaming = fs::temp_directory_path() / ("velmo-slsf-" + std::to_string(std::random_device{}()));
    fs::create_directories(streaming);
    AppPaths::SetStreamingAssetsPath(streaming.string());
    m_Option->SettingSource = SettingSource::SerializedPackageFileWithUrl;
    m_Option->SettingUrl = "http://cdn/{0}/setting.dat";
    if (c.Body) m_Http->Script("http://cdn/linux/setting.dat", Platform::ScriptedHttpClient::Ok(c.Body()));
    // The progress texts; the error texts stay missing, so Run stops on them.
    Register("LocalSetting/string", R"(<root><string id="4" text="start" /><string id="5" text="fetching {0}" />)"
                                    R"(<string id="6" text="reading {0}" /><string id="8" text="parse" />)"
                                    R"(<string id="9" text="parsing {0}" /></root>)");
    LogCapture log;
    std::string last;
    EXPECT_FALSE(Run(last));
    EXPECT_EQ(last.rfind(std::string("string#") + c.Text + " ", 0), 0u) << last;
    const auto lines = log.Lines();
    const bool logged =
        std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(c.LogLine, 0) == 0; });
    EXPECT_TRUE(logged) << c.LogLine;
    if (!c.Body) {
        EXPECT_TRUE(log.Contains("With cdn download failed")) << "the CDN failure is logged before the fallback";
    }
    fs::remove_all(streaming);
}

INSTANTIATE_TEST_SUITE_P(
    Snapshots, SnapshotFailureTest,
    testing::Values(SnapshotFailure{"Unreachable", nullptr, "7", "Download 'file://"},
                    SnapshotFailure{"Empty", [] { return std::string(); }, "10", "Load 'http://cdn/linux/setting.dat?v="},
                    SnapshotFailure{"Truncated", [] { return ValidSnapshot().substr(0, 4000); }, "10",
                                    "Load 'http://cdn/linux/setting.dat?v="},
                    SnapshotFailure{"AnErrorPage",
                                    [] { return std::string("<html><body>502 Bad Gateway</body></html>"); }, "10",
                                    "Load 'http://cdn/linux/setting.dat?v="},
                    SnapshotFailure{"AHugeRowCount", [] { return std::string("\xFE\xFF\xFF\x7F\0\0\0\0", 8); }, "10",
                                    "Load 'http://cdn/linux/setting.dat?v="}),
    [](const testing::TestParamInfo<SnapshotFailure>& info) { return std::string(info.param.Name); });

// The story's preload panel has the loading screen's look: a mask, the progress line, and one
// picture per letter of the word, each with the jump the word repeats.
TEST(PreLoadingWndTest, ThePanelJumpsItsLettersAndShowsItsProgress) {
    const auto gapsBefore = Engine::AssetAudit::Reports();
    Engine::Scene scene;
    Engine::SceneObject& templates = scene.createObject("Templates");
    Engine::SceneObject& panel = templates.createChild("PreLoadingWnd");
    PreLoadingWnd::Build(panel);
    PreLoadingWnd& copy = scene.instantiate(*panel.getComponent<PreLoadingWnd>(), &templates);
    copy.sceneObject().setActive(true);
    copy.SetProgressDescription("1/3");
    EXPECT_EQ(LabelAt(copy, "ProgressText"), "1/3");
    ASSERT_EQ(copy.JumpTextTweens.size(), 7u);
    for (const auto& tween : copy.JumpTextTweens) {
        ASSERT_TRUE(tween);
        const auto* letter = tween->getComponent<Engine::Image>();
        ASSERT_NE(letter, nullptr);
        EXPECT_NE(letter->sprite, nullptr) << tween->sceneObject().name();
        EXPECT_FALSE(tween->from == tween->to) << tween->sceneObject().name();
    }
    EXPECT_EQ(At<Engine::Image>(copy, "Word/L0").sprite->name(), "loading_word_L");
    Engine::ScriptedClock(scene).frames(30);
    EXPECT_EQ(Engine::AssetAudit::Reports(), gapsBefore);
}

}  // namespace
}  // namespace Velmo::Testing
