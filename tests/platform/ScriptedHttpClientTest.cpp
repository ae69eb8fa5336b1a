#include "platform/Http/ScriptedHttpClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace Velmo::Platform {
namespace {

TEST(ScriptedHttpClientTest, MatchesExactUrlFirstThenWithoutQuery) {
    ScriptedHttpClient client;
    client.Script("http://h/version.txt", ScriptedHttpClient::Ok("1042"));
    client.Script("http://h/version.txt?v=1", ScriptedHttpClient::Ok("exact"));
    client.Script("http://h/status", {.StatusCode = 503});

    struct Case {
        const char* url;
        long status;
        const char* body;
        bool failed;
    };
    const Case cases[] = {
        {"http://h/version.txt?v=123", 200, "1042", false},
        {"http://h/version.txt?v=1", 200, "exact", false},
        {"http://h/status?v=9", 503, "", true},
        {"http://elsewhere/", 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = client.Get(c.url);
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->StatusCode(), c.status);
        EXPECT_EQ(request->Body(), c.body);
        EXPECT_EQ(!request->Succeeded(), c.failed);
    }
    ASSERT_EQ(client.Sent().size(), 4u);
    EXPECT_EQ(client.Sent()[0].Url, "http://h/version.txt?v=123");
}

TEST(ScriptedHttpClientTest, HeldRequestsStayPendingUntilReleased) {
    ScriptedHttpClient client;
    client.Script("http://h/a", ScriptedHttpClient::Ok("abc"));
    client.Hold(true);
    auto held = client.Head("http://h/a");
    auto aborted = client.Get("http://h/a");
    EXPECT_FALSE(held->IsDone());
    EXPECT_EQ(held->Progress(), 0.0f);
    aborted->Abort();

    EXPECT_EQ(client.Release(), 2u);
    ASSERT_TRUE(held->IsDone());
    EXPECT_EQ(held->Body(), "");
    EXPECT_EQ(held->ContentLength(), 3);
    EXPECT_EQ(aborted->Error(), "Request aborted");
}

TEST(ScriptedHttpClientTest, DownloadsWriteTheScriptedBodyOnlyOnSuccess) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("scripted_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    ScriptedHttpClient client;
    client.Script("http://h/bundle", ScriptedHttpClient::Ok("bytes"));
    client.Script("http://h/missing", {.StatusCode = 404, .Body = "not found page"});

    auto ok = client.Download("http://h/bundle", dir / "a" / "bundle");
    EXPECT_TRUE(ok->Succeeded());
    EXPECT_EQ(ok->DownloadedBytes(), 5u);
    std::ifstream in(dir / "a" / "bundle");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "bytes");

    auto failed = client.Download("http://h/missing", dir / "b" / "bundle");
    EXPECT_FALSE(failed->Succeeded());
    EXPECT_FALSE(std::filesystem::exists(dir / "b" / "bundle"));
    std::filesystem::remove_all(dir);
}

TEST(HttpRequestTest, ContentLengthIsAPlainNonNegativeDecimal) {
    struct Case {
        const char* header;
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"123", 123},
        {"0", 0},
        {"99999999999", 99999999999},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"1e3", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        HttpRequest request({.Url = "http://h/"});
        request.Complete({.StatusCode = 200, .Headers = {{"content-length", c.header}}});
        EXPECT_EQ(request.ContentLength(), c.expected);
    }
    HttpRequest none({.Url = "http://h/"});
    none.Complete({.StatusCode = 200});
    EXPECT_EQ(none.ContentLength(), std::nullopt);
}

}  // namespace
}  // namespace Velmo::Platform
