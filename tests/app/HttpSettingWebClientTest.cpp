// The shared setting loader against the loopback HTTP server: a web folder of XML files and a
// web snapshot, fetched through the platform's HTTP client, and a failing file that stops the load.
#include "app/Config/HttpSettingWebClient.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/System/Errors.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/SettingLoader.h"
#include "platform/Http/CurlHttpClient.h"
#include "tests/gamecore/GameDataFixture.h"
#include "server/HttpTestServer.h"

namespace fs = std::filesystem;
using GameCore::GameSettingContext;
using GameCore::SettingLoader;

namespace {

// Each file of the game-data folder is served under /setting/ by its own name, so the loader sees
// the folder's layout over HTTP. The client is declared before the web wrapper built on it, and
// must stay so.
class HttpSettingWebClientTest : public testing::Test {
protected:
    HttpSettingWebClientTest() {
        for (const auto& entry : fs::directory_iterator(GameCore::Testing::GameDataDir()))
            m_Server.ServeFile("/setting/" + entry.path().filename().string(), entry.path());
    }
    // Loading settings fills indexes shared by the whole process; left in place they would carry
    // over into later tests.
    ~HttpSettingWebClientTest() override { GameCore::Testing::ClearProcessWideIndexes(); }

    Velmo::Testing::HttpTestServer m_Server;
    Velmo::Platform::CurlHttpClient m_Http;
    HttpSettingWebClient m_Web{m_Http};
};

TEST_F(HttpSettingWebClientTest, LoadsAWebFolderAndAWebSnapshot) {
    GameSettingContext fromXml(GameSettingContext::ClientOptions());
    // The same call takes both forms and only the address differs: a folder address is read file
    // by file, and the .dat address further down as one snapshot.
    ASSERT_TRUE(SettingLoader::LoadGameSetting(fromXml, m_Server.Url("/setting"), &m_Web));
    ASSERT_TRUE(fromXml.Hero);
    EXPECT_GT(fromXml.Hero->Count(), 0);
    const auto requests = m_Server.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().Target, "/setting/area_stage.xml");

    Velmo::MemoryStream snapshot;
    // The snapshot is written from the context just loaded, so both contexts must hold the same
    // number of heroes whatever the data files contain.
    fromXml.SaveToSerializeStream(snapshot);
    const auto& bytes = snapshot.Data();
    // The body is built from a pair of iterators, which keeps zero bytes that a plain C string
    // would end at.
    m_Server.Serve("/data/settings.dat", {.Body = std::string(bytes.begin(), bytes.end())});

    GameSettingContext fromDat(GameSettingContext::ClientOptions());
    ASSERT_TRUE(SettingLoader::LoadGameSetting(fromDat, m_Server.Url("/data/settings.dat"), &m_Web));
    ASSERT_TRUE(fromDat.Hero);
    EXPECT_EQ(fromDat.Hero->Count(), fromXml.Hero->Count());
}

TEST_F(HttpSettingWebClientTest, AFileTheServerRefusesStopsTheLoad) {
    // This replaces the answer for one file while the others are still served, so the failure can
    // come only from that one.
    m_Server.Serve("/setting/hero.xml", {.Status = 404, .Body = "missing"});
    GameSettingContext context(GameSettingContext::ClientOptions());
    try {
        // The return value is ignored because a refused file is reported by an exception, which
        // must name the file so that a broken deployment can be traced.
        SettingLoader::LoadGameSetting(context, m_Server.Url("/setting"), &m_Web);
        ADD_FAILURE() << "a refused file was accepted";
    } catch (const Velmo::IOException& e) {
        EXPECT_NE(std::string(e.what()).find("/setting/hero.xml"), std::string::npos) << e.what();
    }
}

}  // namespace
