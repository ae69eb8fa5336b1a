#include "platform/Http/CurlHttpClient.h"
#include "server/HttpTestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace Velmo::Platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Testing::HttpTestServer;
using namespace std::chrono_literals;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Dir = fs::path(::testing::TempDir()) / ("http_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    static std::shared_ptr<HttpRequest> Finished(std::shared_ptr<HttpRequest> request) {
        request->Wait();
        return request;
    }

    HttpTestServer m_Server;
    CurlHttpClient m_Client;
    fs::path m_Dir;
};

TEST_F(CurlHttpClientTest, GetReportsStatusBodyAndErrorText) {
    m_Server.Serve("/version.txt", {.Body = "1042"});
    m_Server.Serve("/broken", {.Status = 500, .Body = "oops"});
    m_Server.Serve("/gone", {.Status = 404, .Body = "no such file"});
    struct Case {
        const char* target;
        long status;
        const char* body;
        const char* error;
    };
    const Case cases[] = {
        {"/version.txt?v=17", 200, "1042", ""},
        {"/broken", 500, "oops", "HTTP/1.1 500 Internal Server Error"},
        {"/gone", 404, "no such file", "HTTP/1.1 404 Not Found"},
        {"/unrouted", 404, "Not Found", "HTTP/1.1 404 Not Found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        auto request = Finished(m_Client.Get(m_Server.Url(c.target)));
        EXPECT_EQ(request->StatusCode(), c.status);
        EXPECT_EQ(request->Body(), c.body);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->Progress(), 1.0f);
    }
    EXPECT_EQ(m_Server.Requests().front().Target, "/version.txt?v=17");
}

// A connection that closes before the reply is whole fails the request, whatever libcurl makes of
// it; a reply that is whole, an empty one included, does not.
TEST_F(CurlHttpClientTest, AReplyCutShortFailsTheRequest) {
    struct Case {
        const char* name;
        const char* raw;
        const char* error;  // empty: the request succeeds
    };
    const Case cases[] = {
        {"inside the status line's headers", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Len",
         "Connection closed inside the reply's headers"},
        {"after the status line", "HTTP/1.1 200 OK\r\n", "Connection closed inside the reply's headers"},
        {"short of its length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n10", "transfer closed"},
        {"whole and empty", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", ""},
        {"ended by the close", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n1042", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Server.Serve("/version.txt", {.Raw = c.raw});
        for (auto request : {Finished(m_Client.Get(m_Server.Url("/version.txt"))),
                             Finished(m_Client.GetStatus(m_Server.Url("/version.txt"))),
                             Finished(m_Client.Download(m_Server.Url("/version.txt"), m_Dir / "version.txt"))}) {
            if (*c.error) {
                EXPECT_THAT(request->Error(), HasSubstr(c.error));
                EXPECT_FALSE(fs::exists(m_Dir / "version.txt"));
            } else {
                EXPECT_TRUE(request->Succeeded()) << request->Error();
            }
        }
        fs::remove(m_Dir / "version.txt");
    }
}

TEST_F(CurlHttpClientTest, StatusOnlyGetDiscardsTheBody) {
    struct Case {
        unsigned status;
        bool failed;
    };
    const Case cases[] = {{200, false}, {403, true}, {404, true}, {500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        m_Server.Serve("/status", {.Status = c.status, .Body = "maintenance notice"});
        auto request = Finished(m_Client.GetStatus(m_Server.Url("/status?v=1")));
        EXPECT_EQ(request->StatusCode(), static_cast<long>(c.status));
        EXPECT_EQ(request->Body(), "");
        EXPECT_EQ(!request->Succeeded(), c.failed) << request->Error();
    }
}

TEST_F(CurlHttpClientTest, NothingListeningGivesStatusZeroAndAnError) {
    std::string url;
    {
        HttpTestServer gone;
        url = gone.Url("/status");
    }
    auto request = Finished(m_Client.GetStatus(url));
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(CurlHttpClientTest, HeadReportsContentLengthWithoutABody) {
    m_Server.Serve("/bundles/heropic-10003", {.Body = std::string(12345, 'b')});
    m_Server.Serve("/bundles/nolength", {.Body = "abc", .OmitContentLength = true});

    auto sized = Finished(m_Client.Head(m_Server.Url("/bundles/heropic-10003?v=abcdef")));
    EXPECT_TRUE(sized->Succeeded()) << sized->Error();
    EXPECT_EQ(sized->StatusCode(), 200);
    EXPECT_EQ(sized->ContentLength(), 12345);
    EXPECT_EQ(sized->Body(), "");

    auto unsized = Finished(m_Client.Head(m_Server.Url("/bundles/nolength")));
    EXPECT_TRUE(unsized->Succeeded()) << unsized->Error();
    EXPECT_EQ(unsized->ContentLength(), std::nullopt);

    auto missing = Finished(m_Client.Head(m_Server.Url("/bundles/none")));
    EXPECT_EQ(missing->StatusCode(), 404);
    EXPECT_FALSE(missing->Succeeded());

    ASSERT_EQ(m_Server.Requests().size(), 3u);
    EXPECT_EQ(m_Server.Requests()[0].Method, "HEAD");
}

TEST_F(CurlHttpClientTest, AStalledServerEndsInATimeOut) {
    m_Server.Serve("/slow", {.Stall = true});
    HttpTimeouts timeouts;
    timeouts.Total = 300ms;
    auto request = m_Client.Get(m_Server.Url("/slow"), timeouts);
    request->Wait();
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_THAT(request->Error(), HasSubstr("timed out"));
}

TEST_F(CurlHttpClientTest, AbortEndsARunningRequest) {
    m_Server.Serve("/slow", {.Stall = true});
    auto request = m_Client.Get(m_Server.Url("/slow"));
    EXPECT_THROW(request->StatusCode(), std::logic_error);
    request->Abort();
    request->Wait();
    EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(CurlHttpClientTest, DownloadMovesTheFileIntoPlaceOnlyOnSuccess) {
    const std::string bytes(100'000, '\x5a');
    m_Server.Serve("/res/android/ui-main", {.Body = bytes});
    const fs::path good = m_Dir / "cache" / "ui-main" / "hash1";
    auto ok = Finished(m_Client.Download(m_Server.Url("/res/android/ui-main"), good));
    EXPECT_TRUE(ok->Succeeded()) << ok->Error();
    EXPECT_EQ(ok->DownloadedBytes(), bytes.size());
    EXPECT_EQ(ok->Body(), "");
    EXPECT_EQ(ReadFile(good), bytes);

    const fs::path bad = m_Dir / "cache" / "missing" / "hash2";
    auto failed = Finished(m_Client.Download(m_Server.Url("/res/android/missing"), bad));
    EXPECT_EQ(failed->StatusCode(), 404);
    EXPECT_FALSE(failed->Succeeded());
    EXPECT_FALSE(fs::exists(bad));
    EXPECT_TRUE(fs::is_empty(bad.parent_path())) << "partial file left behind";
}

TEST_F(CurlHttpClientTest, ABodyOverTheLimitFails) {
    m_Server.Serve("/big", {.Body = std::string(4096, 'x')});
    auto request = Finished(m_Client.Send({.Url = m_Server.Url("/big"), .MaxBodyBytes = 1000}));
    EXPECT_THAT(request->Error(), HasSubstr("exceeds 1000 bytes"));
    EXPECT_LE(request->Body().size(), 1000u);
}

TEST_F(CurlHttpClientTest, LocalFilesReadThroughFileUrls) {
    const fs::path file = m_Dir / "settings.dat";
    std::ofstream(file, std::ios::binary) << "snapshot";
    auto request = Finished(m_Client.Get("file://" + file.string()));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Body(), "snapshot");

    auto missing = Finished(m_Client.Get("file://" + (m_Dir / "none.dat").string()));
    EXPECT_FALSE(missing->Succeeded());
}

TEST_F(CurlHttpClientTest, ARedirectToALocalFileIsRefused) {
    const fs::path secret = m_Dir / "secret.txt";
    std::ofstream(secret) << "private";
    m_Server.Serve("/hop", {.Status = 302, .Headers = {{"Location", "file://" + secret.string()}}});
    m_Server.Serve("/moved", {.Status = 301, .Headers = {{"Location", "/version.txt"}}});
    m_Server.Serve("/version.txt", {.Body = "1042"});

    auto refused = Finished(m_Client.Get(m_Server.Url("/hop")));
    EXPECT_FALSE(refused->Succeeded());
    EXPECT_THAT(refused->Body(), ::testing::Not(HasSubstr("private")));

    auto followed = Finished(m_Client.Get(m_Server.Url("/moved")));
    EXPECT_EQ(followed->StatusCode(), 200);
    EXPECT_EQ(followed->Body(), "1042");
}

TEST_F(CurlHttpClientTest, RejectsRequestsWithoutTimeOuts) {
    HttpTimeouts none;
    none.Total = 0ms;
    EXPECT_THROW(m_Client.Get(m_Server.Url("/x"), none), std::invalid_argument);
    EXPECT_THROW(m_Client.Get(""), std::invalid_argument);
}

}  // namespace
}  // namespace Velmo::Platform
