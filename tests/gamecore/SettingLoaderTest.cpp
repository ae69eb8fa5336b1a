// The shared setting loader: which source each form of path selects, the addresses it asks the
// web client for, and the errors for paths it cannot use.
#include "gamecore/SettingLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "core/System/Errors.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "tests/support/LogCapture.h"

namespace fs = std::filesystem;
using GameCore::GameSettingContext;
using GameCore::SettingLoader;

namespace {

// Serves the fixture files by the last part of the address; "snapshot" answers a snapshot.
class FixtureWebClient final : public GameCore::ISettingWebClient {
public:
    // Addresses are recorded before a failure is thrown, so a failed request appears here as well.
    std::vector<std::string> Urls;
    std::vector<uint8_t> Snapshot;
    std::string FailOn;

    std::unique_ptr<Velmo::Stream> Get(const std::string& url) override {
        Urls.push_back(url);
        // The check for an empty FailOn is needed because every string ends with the empty string;
        // without it each request would fail.
        if (!FailOn.empty() && url.ends_with(FailOn)) throw Velmo::IOException("GET " + url + " failed");
        if (url.ends_with(".dat")) return std::make_unique<Velmo::MemoryStream>(Snapshot);
        // The query is cut off to find the fixture file: ".../area_stage.xml?v=7" becomes
        // "area_stage.xml". Without a '?' find returns npos and substr keeps the whole address.
        // Searching for the last '/' also copes with a doubled separator.
        const std::string path = url.substr(0, url.find('?'));
        const std::string name = path.substr(path.rfind('/') + 1);
        const std::string text = GameCore::Testing::ReadGameDataFile(name);
        return std::make_unique<Velmo::MemoryStream>(
            std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
};

class SettingLoaderTest : public testing::Test {
protected:
    SettingLoaderTest() {
        // The process id and the test name keep runs that go on at the same time out of each
        // other's folders.
        m_Dir = fs::temp_directory_path() / ("setting-loader-" + std::to_string(::getpid()) + "-" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        // An aborted run may have left a folder of the same name, since process ids are reused.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        m_OldCwd = fs::current_path();
    }
    ~SettingLoaderTest() override {
        // The working directory is restored before the folder is deleted. The marker tests move
        // into that folder, and on Linux a process left in a deleted directory can no longer ask
        // for its current path, which the next test's constructor does.
        fs::current_path(m_OldCwd);
        fs::remove_all(m_Dir);
        GameCore::Testing::ClearProcessWideIndexes();
    }

    // The snapshot is made from the XML fixture in a context of its own. The context under test
    // stays empty, so finding tables in it later shows that the loader filled them.
    static std::vector<uint8_t> FixtureSnapshot() {
        GameSettingContext source(GameSettingContext::ClientOptions());
        GameCore::Testing::LoadGameData(source);
        Velmo::MemoryStream out;
        source.SaveToSerializeStream(out);
        return out.ToArray();
    }
    static size_t TableFileCount() {
        GameSettingContext context(GameSettingContext::ClientOptions());
        size_t files = 0;
        // Steps with a negative Index are left out of the count. Taking the number from the
        // context's own steps means that a new table file needs no change in the web folder test.
        for (const auto& step : context.LoadFromXmlFilesWithoutCallFinished()) files += step.Index >= 0 ? 1 : 0;
        return files;
    }
    static void ExpectFixtureLoaded(const GameSettingContext& context) {
        // ASSERT leaves only this helper, not the test that called it, and it requires a void
        // function. It guards the dereference on the line after it.
        ASSERT_TRUE(context.String);
        EXPECT_GT(context.String->Count(), 0);
        ASSERT_TRUE(context.Hero);
        EXPECT_GT(context.Hero->Count(), 0);
    }
    // By default copy_file fails if the target already exists, so the destination must not hold
    // these files yet.
    void CopyFixtureTo(const fs::path& folder) {
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(GameCore::Testing::GameDataDir()))
            fs::copy_file(entry.path(), folder / entry.path().filename());
    }

    fs::path m_Dir;
    fs::path m_OldCwd;
    GameSettingContext m_Context{GameSettingContext::ClientOptions()};
    Velmo::Testing::LogCapture m_Log;
};

// An empty path is not an error: the call returns false after a warning, whereas an unusable path
// throws. The last check accepts a table that is missing as well as one that is present but empty.
TEST_F(SettingLoaderTest, EmptyPathWarnsAndLoadsNothing) {
    FixtureWebClient web;
    EXPECT_FALSE(SettingLoader::LoadGameSetting(m_Context, "", &web));
    EXPECT_EQ(m_Log.Count("The shared-setting-path argument not assign."), 1u);
    EXPECT_TRUE(web.Urls.empty());
    EXPECT_FALSE(m_Context.String && m_Context.String->Count() > 0);
}

TEST_F(SettingLoaderTest, LocalFolderLoadsEveryTableFile) {
    const std::string folder = GameCore::Testing::GameDataDir().string();
    EXPECT_TRUE(SettingLoader::LoadGameSetting(m_Context, folder));
    ExpectFixtureLoaded(m_Context);
    EXPECT_EQ(m_Log.Count("Load shared setting folder: " + folder), 1u);
}

// An existing file is recognised before the form of its name matters, so ".bin" works as well as
// ".dat". A web client is supplied and must stay unused.
TEST_F(SettingLoaderTest, ExistingFileIsALocalSnapshotWhateverItsName) {
    for (const std::string name : {"settings.dat", "game-data.bin"}) {
        const fs::path file = m_Dir / name;
        const auto bytes = FixtureSnapshot();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        FixtureWebClient web;
        GameSettingContext context(GameSettingContext::ClientOptions());
        EXPECT_TRUE(SettingLoader::LoadGameSetting(context, file.string(), &web)) << name;
        ExpectFixtureLoaded(context);
        EXPECT_TRUE(web.Urls.empty()) << name;
        EXPECT_EQ(m_Log.Count("Load shared setting from local path to serialization file: " + file.string()), 1u);
    }
}

// The file name goes in front of a query, not after it: "setting?v=7" is split at the '?',
// "/area_stage.xml" is added to the first part, and "?v=7" follows again.
TEST_F(SettingLoaderTest, WebFolderFetchesEachFileBelowTheBase) {
    struct Case {
        std::string Base;
        std::string FirstUrl;  // for the first table file, "area_stage.xml"
    } cases[] = {
        {"http://data.example/setting", "http://data.example/setting/area_stage.xml"},
        {"https://data.example/setting", "https://data.example/setting/area_stage.xml"},
        // A trailing separator is kept: the file is appended after another one.
        {"http://data.example/setting/", "http://data.example/setting//area_stage.xml"},
        {"http://data.example/setting?v=7", "http://data.example/setting/area_stage.xml?v=7"},
    };
    for (const Case& c : cases) {
        FixtureWebClient web;
        GameSettingContext context(GameSettingContext::ClientOptions());
        EXPECT_TRUE(SettingLoader::LoadGameSetting(context, c.Base, &web)) << c.Base;
        ExpectFixtureLoaded(context);
        ASSERT_FALSE(web.Urls.empty());
        EXPECT_EQ(web.Urls.front(), c.FirstUrl);
        // There must be exactly one request per table file, so neither a skipped file nor a
        // repeated one goes unnoticed.
        EXPECT_EQ(web.Urls.size(), TableFileCount());
        EXPECT_EQ(m_Log.Count("Load shared setting from web path to xml files: " + c.Base), 1u);
    }
}

// For a web address the ".dat" ending selects a snapshot over a folder of tables, and a single
// request for the unchanged address fetches it.
TEST_F(SettingLoaderTest, WebSnapshotIsFetchedWhole) {
    FixtureWebClient web;
    web.Snapshot = FixtureSnapshot();
    EXPECT_TRUE(SettingLoader::LoadGameSetting(m_Context, "https://data.example/settings.dat", &web));
    ExpectFixtureLoaded(m_Context);
    EXPECT_EQ(web.Urls, std::vector<std::string>{"https://data.example/settings.dat"});
    EXPECT_EQ(m_Log.Count("Load shared setting from web path to serialization file: https://data.example/settings.dat"),
              1u);
}

// The scheme is matched in lower case only, and an ending of ".dat" does not help an address with
// another scheme. A local path that does not exist gets the same message. The refusal comes before
// any request is made.
TEST_F(SettingLoaderTest, UnusablePathsAreRefusedWithTheirMessage) {
    struct Case {
        std::string Path;
        std::string Message;
    } cases[] = {
        {"HTTP://data.example/setting", "Unrecognized setting file path: HTTP://data.example/setting"},
        {"ftp://data.example/settings.dat", "Unrecognized setting file path: ftp://data.example/settings.dat"},
        {"/no/such/folder", "Unrecognized setting file path: /no/such/folder"},
    };
    for (const Case& c : cases) {
        FixtureWebClient web;
        try {
            SettingLoader::LoadGameSetting(m_Context, c.Path, &web);
            // Without this line a path that is wrongly accepted would pass the test in silence,
            // since nothing would be thrown.
            ADD_FAILURE() << c.Path << " was accepted";
        } catch (const Velmo::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        EXPECT_TRUE(web.Urls.empty());
    }
}

// A single missing table fails the whole load, from a folder as well as from the web, and the
// source's own exception type reaches the caller.
TEST_F(SettingLoaderTest, FailuresOfTheSourcePropagate) {
    // A folder missing one table file.
    const fs::path folder = m_Dir / "partial";
    CopyFixtureTo(folder);
    fs::remove(folder / "hero.xml");
    EXPECT_THROW(SettingLoader::LoadGameSetting(m_Context, folder.string()), Velmo::IOException);

    FixtureWebClient web;
    web.FailOn = "hero.xml";
    GameSettingContext fromWeb(GameSettingContext::ClientOptions());
    EXPECT_THROW(SettingLoader::LoadGameSetting(fromWeb, "http://data.example/setting", &web), Velmo::IOException);

    // The path itself is usable here but no client was passed, so the error is an
    // InvalidOperationException and not the ArgumentException used for bad paths.
    GameSettingContext noClient(GameSettingContext::ClientOptions());
    EXPECT_THROW(SettingLoader::LoadGameSetting(noClient, "http://data.example/settings.dat"),
                 Velmo::InvalidOperationException);
}

// The search climbs from the working directory: "server/bin", then "server", then "project", where
// "client/Assets/Resources/setting" exists.
TEST_F(SettingLoaderTest, MarkerFindsTheClientProjectFolderAboveTheWorkingDirectory) {
    const fs::path project = m_Dir / "project";
    const fs::path setting = project / "client" / "Assets" / "Resources" / "setting";
    CopyFixtureTo(setting);
    fs::create_directories(project / "server" / "bin");
    fs::current_path(project / "server" / "bin");

    std::optional<std::string> found;
    ASSERT_TRUE(SettingLoader::GuessClientProjectSetting(found));
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, and then the same folder can have two spellings.
    EXPECT_EQ(fs::canonical(*found), fs::canonical(setting));

    EXPECT_TRUE(SettingLoader::LoadGameSetting(m_Context, "{GUESS_CLIENT_PROJECT_SETTING}"));
    ExpectFixtureLoaded(m_Context);
    EXPECT_TRUE(m_Log.Contains("Find client project setting folder: "));
}

TEST_F(SettingLoaderTest, MarkerWithoutAProjectFolderIsRefused) {
    fs::current_path(m_Dir);
    // The starting value shows that a failed search resets the result, so a caller cannot pick up
    // an old path.
    std::optional<std::string> found = "stale";
    EXPECT_FALSE(SettingLoader::GuessClientProjectSetting(found));
    EXPECT_FALSE(found.has_value());
    // Used as a path, the marker turns the failed search into an exception with a message of its
    // own, unlike the plain false of the direct call.
    try {
        SettingLoader::LoadGameSetting(m_Context, "{GUESS_CLIENT_PROJECT_SETTING}");
        ADD_FAILURE() << "marker accepted";
    } catch (const Velmo::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Try guess client project setting not found");
    }
}

// A part that starts with '/' discards what came before it, and no second separator is added after
// one that is already there. Web addresses are not joined this way: a trailing '/' on the base is
// doubled there.
TEST(SettingLoaderPathTest, PathCombineRestartsAtARootedPart) {
    EXPECT_EQ(SettingLoader::PathCombine({"a", "b", "c"}), "a/b/c");
    EXPECT_EQ(SettingLoader::PathCombine({"a", "/root", "c"}), "/root/c");
    EXPECT_EQ(SettingLoader::PathCombine({"a/", "b"}), "a/b");
}

}  // namespace
