/*
 * Drives the process-wide logger through its levels, targets, clock and argument checks, and
 * compares the outcome with what a recording target received. The fixture resets the levels and
 * attaches a fresh recorder before a test runs; the test logs through the shared instance and
 * reads the recorder back, mostly as an ordered list of contents. Since the instance outlives a
 * test, targets and callbacks attached beyond the fixture's own recorder are detached in the test
 * body.
 */
#include "core/Loggers/Logger.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "core/Loggers/ConsoleLogTarget.h"
#include "core/System/Errors.h"

namespace Velmo::Loggers {
namespace {

class RecordingTarget : public ILogTarget {
public:
    void Log(const LogRecord& log) override {
        // The thread test logs from eight threads into one recorder, so an unguarded push_back
        // would be a data race.
        std::lock_guard lock(m_Mutex);
        m_Records.push_back(log);
    }
    // Hands out a copy made under the lock, so callers can walk the records without holding the
    // mutex.
    std::vector<LogRecord> Records() const {
        std::lock_guard lock(m_Mutex);
        return m_Records;
    }

private:
    // Mutable so that the const Records can lock it.
    mutable std::mutex m_Mutex;
    std::vector<LogRecord> m_Records;
};

// The logger is process-wide: each test starts from the default levels and clock and detaches
// what it attached.
class LoggerTest : public testing::Test {
protected:
    Logger& m_Logger = Logger::Instance();
    // GoogleTest builds a new fixture object for each test, so the recorder starts empty. The same
    // pointer serves to attach and to detach.
    std::shared_ptr<RecordingTarget> m_Target = std::make_shared<RecordingTarget>();

    void SetUp() override {
        m_Logger.SetLevel(LogLevel::Debug, false);
        m_Logger.SetLevel(LogLevel::Notice | LogLevel::Warning | LogLevel::Severe | LogLevel::Error, true);
        m_Logger.AttachTarget(m_Target);
    }
    void TearDown() override {
        m_Logger.DetachTarget(m_Target);
        // SetUp does not touch the clock, so a fixed time set by one test would reach later ones
        // if it were not replaced here.
        m_Logger.TimestampMaker([] { return DateTime::Now(); });
        m_Logger.SetLevel(LogLevel::Debug, false);
        m_Logger.SetLevel(LogLevel::Notice | LogLevel::Warning | LogLevel::Severe | LogLevel::Error, true);
    }
    std::vector<std::string> Contents() const {
        std::vector<std::string> contents;
        for (const LogRecord& r : m_Target->Records()) contents.push_back(r.Content);
        return contents;
    }
};

TEST_F(LoggerTest, DefaultLevelsDropOnlyDebug) {
    m_Logger.Debug("debug");
    m_Logger.Notice("notice");
    m_Logger.Warning("warning");
    m_Logger.Severe("severe");
    m_Logger.Error("error");
    EXPECT_EQ(Contents(), (std::vector<std::string>{"notice", "warning", "severe", "error"}));
    const auto records = m_Target->Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].Level, LogLevel::Notice);
    EXPECT_EQ(records[3].Level, LogLevel::Error);
}

TEST_F(LoggerTest, CombinedLevelsNeedEveryBit) {
    const LogLevel both = LogLevel::Debug | LogLevel::Notice;
    EXPECT_FALSE(m_Logger[both]);
    // Dropped, since Debug is still off. Only the second Log call, after Debug is switched on,
    // adds the single "combined" expected at the end.
    m_Logger.Log(LogRecord{both, "combined", DateTime()});
    m_Logger.SetLevel(LogLevel::Debug, true);
    EXPECT_TRUE(m_Logger[both]);
    m_Logger.Log(LogRecord{both, "combined", DateTime()});
    // Clearing a combined mask clears both bits, so Notice goes off along with Debug while Warning
    // stays on.
    m_Logger.SetLevel(both, false);
    EXPECT_FALSE(m_Logger[LogLevel::Notice]);
    EXPECT_TRUE(m_Logger[LogLevel::Warning]);
    EXPECT_EQ(Contents(), std::vector<std::string>{"combined"});
}

TEST_F(LoggerTest, FormatWithoutArgumentsIsDeliveredUnchanged) {
    // Without arguments the text must bypass formatting: a formatter would turn {{1}} into {1} and
    // find no value for {0}.
    m_Logger.Log(LogLevel::Warning, "a {0} and {{1}}");
    EXPECT_EQ(Contents(), std::vector<std::string>{"a {0} and {{1}}"});
}

TEST_F(LoggerTest, EachAttachmentDeliversOnce) {
    // SetUp has already attached this target, so it now holds two attachments and gets "twice" two
    // times. The detach below takes away one of them, and TearDown the other.
    m_Logger.AttachTarget(m_Target);
    int calls = 0;
    const auto token = m_Logger.AttachTarget([&](const LogRecord&) { ++calls; });
    m_Logger.Notice("twice");
    m_Logger.DetachTarget(m_Target);
    m_Logger.DetachTarget(token);
    m_Logger.Notice("once");
    EXPECT_EQ(Contents(), (std::vector<std::string>{"twice", "twice", "once"}));
    EXPECT_EQ(calls, 1);
}

TEST_F(LoggerTest, RecordsCarryTheTimestampSourcesTime) {
    const DateTime fixed(2024, 1, 2, 3, 4, 5, 6);
    m_Logger.TimestampMaker([fixed] { return fixed; });
    m_Logger.Warning("one");
    m_Logger.Error("two");
    for (const LogRecord& r : m_Target->Records()) EXPECT_EQ(r.Time, fixed);
    // The last constructor argument, 6, is milliseconds and is padded to three digits, giving
    // .006.
    EXPECT_EQ(ConsoleLogTarget::FormatLine(m_Target->Records().front()), "[Warning]2024/01/02 03:04:05.006: one");
}

TEST_F(LoggerTest, MissingArgumentsAreNamed) {
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // The empty arguments are written with their types so that the call picks the callback or the
    // target overload of AttachTarget.
    const Case cases[] = {
        {"value", [&] { m_Logger.TimestampMaker({}); }},
        {"callback", [&] { m_Logger.AttachTarget(Logger::Callback{}); }},
        {"target", [&] { m_Logger.AttachTarget(std::shared_ptr<ILogTarget>()); }},
        {"target", [&] { m_Logger.DetachTarget(std::shared_ptr<ILogTarget>()); }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.name << " accepted";
        } catch (const ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.name);
        }
    }
}

TEST_F(LoggerTest, TargetsAttachedFromManyThreadsAllReceive) {
    constexpr int Threads = 8;
    std::vector<std::shared_ptr<RecordingTarget>> targets;
    for (int i = 0; i < Threads; ++i) targets.push_back(std::make_shared<RecordingTarget>());
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes it while threads are starting. The
    // vector is filled beforehand and only read by the threads, so it can be shared by reference.
    for (int i = 0; i < Threads; ++i)
        threads.emplace_back([&, i] {
            m_Logger.AttachTarget(targets[i]);
            m_Logger.Notice("while attaching");
        });
    // Joining first guarantees that every attachment is in place before "after" is logged.
    for (auto& t : threads) t.join();
    m_Logger.Notice("after");
    for (const auto& target : targets) {
        const auto records = target->Records();
        ASSERT_FALSE(records.empty());
        // How many "while attaching" notices a target sees depends on thread timing, so only the
        // last record is checked.
        EXPECT_EQ(records.back().Content, "after");
        m_Logger.DetachTarget(target);
    }
    // The fixture's target was attached before the threads began, so it gets all 8 of their
    // notices plus "after", 9 in total.
    EXPECT_EQ(m_Target->Records().size(), static_cast<size_t>(Threads + 1));
}

TEST_F(LoggerTest, EnvironmentInfoIsFiveNotices) {
    m_Logger.LogEnvironmentInfo();
    const auto contents = Contents();
    ASSERT_EQ(contents.size(), 5u);
    const char* prefixes[] = {"Process#: ", "Executor: ", "Cpu Core: ", "Run-time: ", "Commands: "};
    // rfind with position 0 can match only at the start, which makes it a prefix test. The text
    // after the prefix depends on the machine and is not compared.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(contents[i].rfind(prefixes[i], 0), 0u) << contents[i];
}

}  // namespace
}  // namespace Velmo::Loggers
