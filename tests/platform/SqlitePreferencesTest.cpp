/*
 * Exercises a preferences store kept in a SQLite file, mainly by writing through one
 * SqlitePreferences object and reading through another on the same path, so an expected value has
 * to come from disk and not from memory. The fixture gives each test an empty directory of its
 * own, and its helpers delete the database or put hand-written rows into it. The last tests kill a
 * writing process and load broken content, for which the constructor must throw with the file's
 * path in its message.
 */
#include "platform/Preferences/SqlitePreferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <variant>

#include <sys/wait.h>
#include <unistd.h>

namespace Velmo::Platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class SqlitePreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep test processes that run at the same time out of each
        // other's files.
        m_Dir =
            fs::path(::testing::TempDir()) / ("prefs_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    fs::path File() const { return m_Dir / "prefs.db"; }
    // Deletes the database with the side files SQLite may keep for its write-ahead log, since an
    // old log must not meet a new database. fs::remove returns false for a file that does not
    // exist, so missing ones are no error.
    void RemoveFile() const {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(File().string() + suffix);
    }

    // Writes a row the way some other writer might, to feed the loader bad data.
    void InsertRaw(const char* sql) {
        { SqlitePreferences create(File()); }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        // The message is copied and the connection closed before the assertion, because a failing
        // ASSERT returns from the function at once. On success error stays null.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    fs::path m_Dir;
};

TEST_F(SqlitePreferencesTest, TypedGettersGiveTheDefaultForMissingAndOtherTypedKeys) {
    {
        SqlitePreferences prefs(File());
        prefs.SetString("s", "text");
        prefs.SetInt("i", 2);
        prefs.SetFloat("f", 0.75f);
        prefs.Save();
    }
    SqlitePreferences prefs(File());
    // Each row holds what the three getters must return for one key. The stored integer 2 under
    // "i" gives 2 from GetInt, but GetString and GetFloat return their defaults, without
    // converting it.
    struct Case {
        const char* key;
        std::string asString;
        std::int32_t asInt;
        float asFloat;
    };
    // Defaults used below: "dflt", -7, -1.5f.
    const Case cases[] = {
        {"missing", "dflt", -7, -1.5f},
        {"s", "text", -7, -1.5f},
        {"i", "dflt", 2, -1.5f},
        {"f", "dflt", -7, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(prefs.GetString(c.key, "dflt"), c.asString);
        EXPECT_EQ(prefs.GetInt(c.key, -7), c.asInt);
        EXPECT_EQ(prefs.GetFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(prefs.HasKey(c.key), std::string_view(c.key) != "missing");
    }
    EXPECT_EQ(prefs.GetString("missing"), "");
    EXPECT_EQ(prefs.GetInt("missing"), 0);
    EXPECT_EQ(prefs.GetFloat("missing"), 0.0f);
}

TEST_F(SqlitePreferencesTest, SavedValuesComeBackExactlyWithUntrustedKeysAndValues) {
    using namespace std::string_literals;
    struct Case {
        std::string key;
        PreferenceValue value;
    };
    // The s suffix keeps the full length of a literal: "nul\0inside" has 10 bytes, where a C
    // string would end after 3 and collide with the separate key "nul". The floats are ones whose
    // exact bits are easily lost.
    const Case cases[] = {
        {"'; DROP TABLE preferences; --", "x'); DELETE FROM preferences; --"s},
        {"", "empty key"s},
        {"nul\0inside"s, "bytes\0\xff\xfe"s},
        {"nul", "not the same key as the one above"s},
        {"\xc3\x28 not utf-8", ""s},
        {"min", std::numeric_limits<std::int32_t>::min()},
        {"max", std::numeric_limits<std::int32_t>::max()},
        {"nan", std::bit_cast<float>(0x7FC00001u)},
        {"negative zero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
    };
    {
        SqlitePreferences prefs(File());
        for (const Case& c : cases)
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::string>)
                        prefs.SetString(c.key, v);
                    else if constexpr (std::is_same_v<T, std::int32_t>)
                        prefs.SetInt(c.key, v);
                    else
                        prefs.SetFloat(c.key, v);
                },
                c.value);
        prefs.Save();
    }
    SqlitePreferences prefs(File());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.key));
        ASSERT_TRUE(prefs.HasKey(c.key));
        // The defaults "?", 1 and 1.0f equal none of the stored values, so a getter that fell back
        // would fail the check. Floats are compared as bits because NaN is unequal to itself and
        // -0.0f equals 0.0f.
        if (const auto* text = std::get_if<std::string>(&c.value))
            EXPECT_EQ(prefs.GetString(c.key, "?"), *text);
        else if (const auto* number = std::get_if<std::int32_t>(&c.value))
            EXPECT_EQ(prefs.GetInt(c.key, 1), *number);
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs.GetFloat(c.key, 1.0f)),
                      std::bit_cast<std::uint32_t>(std::get<float>(c.value)));
    }
}

TEST_F(SqlitePreferencesTest, WritesAndDeletesReachTheFileOnlyAtSave) {
    SqlitePreferences writer(File());
    writer.SetInt("kept", 1);
    writer.SetInt("dropped", 2);
    writer.Save();

    writer.SetInt("kept", 10);
    writer.DeleteKey("dropped");
    writer.SetString("new", "n");
    EXPECT_EQ(writer.GetInt("kept"), 10);
    EXPECT_FALSE(writer.HasKey("dropped"));
    {
        // The writer is still open with unsaved changes here, so the reader must get the first
        // save: kept is 1, not 10, and dropped is still 2.
        SqlitePreferences reader(File());
        EXPECT_EQ(reader.GetInt("kept"), 1);
        EXPECT_EQ(reader.GetInt("dropped"), 2);
        EXPECT_FALSE(reader.HasKey("new"));
    }
    writer.Save();
    SqlitePreferences reader(File());
    EXPECT_EQ(reader.GetInt("kept"), 10);
    EXPECT_FALSE(reader.HasKey("dropped"));
    EXPECT_EQ(reader.GetString("new"), "n");
}

TEST_F(SqlitePreferencesTest, AKeyRewrittenWithAnotherTypeKeepsOnlyTheLastType) {
    {
        SqlitePreferences prefs(File());
        prefs.SetString("k", "text");
        prefs.Save();
        prefs.SetInt("k", 5);
        prefs.Save();
    }
    SqlitePreferences prefs(File());
    EXPECT_EQ(prefs.GetInt("k", 0), 5);
    EXPECT_EQ(prefs.GetString("k", "none"), "none");
}

TEST_F(SqlitePreferencesTest, ClosingSavesWhatIsPending) {
    {
        SqlitePreferences prefs(File());
        // There is no Save call: the destructor at the end of the scope has to write the value.
        prefs.SetString("account", "abc");
    }
    EXPECT_EQ(SqlitePreferences(File()).GetString("account"), "abc");
}

// The child saves a consistent generation of three keys in a loop and reports each save through a
// pipe; it is killed while it keeps writing. Every value must come from one saved generation, no
// older than the last one reported, and a value set but never saved must be absent.
TEST_F(SqlitePreferencesTest, AKilledWriterLeavesTheLastSavedValuesIntact) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        try {
            SqlitePreferences prefs(File());
            for (std::int32_t i = 1;; ++i) {
                // Drops the value set at the end of the previous round before Save can see it;
                // without this the key would reach the file from the second round on.
                prefs.DeleteKey("unsaved");
                prefs.SetInt("counter", i);
                prefs.SetString("text", "generation " + std::to_string(i));
                prefs.SetFloat("half", static_cast<float>(i) * 0.5f);
                prefs.Save();
                // The number goes out after Save has returned, so each number the parent reads
                // stands for a finished save. _exit ends the child without running destructors,
                // which would save what is pending.
                if (::write(pipeEnds[1], &i, sizeof i) != sizeof i) ::_exit(3);
                prefs.SetString("unsaved", "never saved");
            }
        } catch (...) {
            ::_exit(2);
        }
    }
    ::close(pipeEnds[1]);
    std::int32_t acknowledged = 0;
    // The parent has closed its own write end, so if the child dies, read returns 0 and fails the
    // assertion instead of blocking forever.
    while (acknowledged < 25) {
        std::int32_t value = 0;
        ASSERT_EQ(::read(pipeEnds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value))
            << "writer stopped early";
        acknowledged = value;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that stopped by itself would have exited with 2 after an exception or 3 after a
    // failed pipe write. The read end stays open until the child is reaped, so SIGPIPE cannot be
    // the signal seen here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer failed with exit status " << WEXITSTATUS(status);
    ::close(pipeEnds[0]);

    SqlitePreferences prefs(File());
    const std::int32_t counter = prefs.GetInt("counter", -1);
    // The child may save again between the last report read and the kill. With 25 acknowledged, a
    // counter of 27 is fine, but then the other keys must be "generation 27" and 13.5.
    EXPECT_GE(counter, acknowledged);
    EXPECT_EQ(prefs.GetString("text"), "generation " + std::to_string(counter));
    EXPECT_EQ(prefs.GetFloat("half"), static_cast<float>(counter) * 0.5f);
    EXPECT_FALSE(prefs.HasKey("unsaved"));
}

TEST_F(SqlitePreferencesTest, RefusesRowsItCannotHaveWritten) {
    struct Case {
        const char* name;
        const char* sql;
        const char* message;
    };
    // The columns are key, type and value, with type 0 for a string, 1 for an integer and 2 for a
    // float kept as its bits. The key x'6b' is the one byte "k", which the error must quote;
    // 4294967296 is 2^32, too large for int32_t.
    const Case cases[] = {
        {"unknown type", "INSERT INTO preferences VALUES (x'6b', 9, 1)", "unknown type 9"},
        {"int out of range", "INSERT INTO preferences VALUES (x'6b', 1, 4294967296)", "out of range"},
        {"int stored as text", "INSERT INTO preferences VALUES (x'6b', 1, 'five')", "not an integer"},
        {"float stored as real", "INSERT INTO preferences VALUES (x'6b', 2, 1.5)", "not a bit pattern"},
        {"string stored as number", "INSERT INTO preferences VALUES (x'6b', 0, 12)", "not text"},
        {"type stored as text", "INSERT INTO preferences VALUES (x'6b', 'int', 12)", "type is not an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting without a file makes the bad row the first one, as "row 1" in the expected
        // message requires.
        RemoveFile();
        InsertRaw(c.sql);
        try {
            SqlitePreferences prefs(File());
            ADD_FAILURE() << "loaded a bad row";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(File().string()));
            EXPECT_THAT(e.what(), HasSubstr("row 1 (key \"k\")"));
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(SqlitePreferencesTest, RefusesAFileThatIsNoDatabase) {
    std::ofstream(File(), std::ios::binary) << std::string(4096, 'x');
    try {
        SqlitePreferences prefs(File());
        FAIL() << "opened a file that is no database";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr(File().string()));
        EXPECT_THAT(e.what(), HasSubstr("not a database"));
    }
}

}  // namespace
}  // namespace Velmo::Platform
