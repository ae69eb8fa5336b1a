// The logger's bridge to the engine console and the small helpers beside it.
#include "app/Logging/EngineLogWriter.h"

#include <gtest/gtest.h>

#include "app/GData.h"
#include "app/Logging/EngineExtension.h"
#include "engine/Console.h"
#include "gamecore/GameSettingContext.h"

namespace Velmo::Testing {
namespace {

using Engine::LogType;

TEST(EngineLogWriterTest, WritesFlushAtLineEndsAndRecordsGoOutByLevel) {
    Engine::ScopedConsoleCapture console;
    EngineLogWriter writer;
    // Text without a line end stays in the writer. The newline then sends the joined text as one
    // console line, with the newline kept.
    writer.Write("abc");
    EXPECT_TRUE(console.lines().empty());
    writer.Write("def\n");
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_EQ(console.lines()[0].text, "abcdef\n");
    // The expected "x\n" shows that the buffer was emptied by the flush before, and that the
    // single-character overload shares it.
    writer.Write("x");
    writer.Write('\n');
    EXPECT_EQ(console.lines()[1].text, "x\n");

    struct Case {
        Loggers::LogLevel level;
        LogType type;
        const char* text;
    };
    // Records skip the buffer and need no newline. Severe and Error both become console errors, so
    // just the prefix tells them apart.
    const Case cases[] = {{Loggers::LogLevel::Debug, LogType::Log, "[Debug]: d"},
                          {Loggers::LogLevel::Warning, LogType::Warning, "[Warning]: d"},
                          {Loggers::LogLevel::Severe, LogType::Error, "[Severe]: d"},
                          {Loggers::LogLevel::Error, LogType::Error, "[Error]: d"}};
    for (const Case& c : cases) {
        const size_t before = console.lines().size();
        writer.Log({c.level, "d", {}});
        ASSERT_EQ(console.lines().size(), before + 1);
        EXPECT_EQ(console.lines().back().type, c.type);
        EXPECT_EQ(console.lines().back().text, c.text);
    }
    const size_t before = console.lines().size();
    // A combination of levels is not split into its parts; the record is dropped.
    writer.Log({Loggers::LogLevel::Debug | Loggers::LogLevel::Error, "hidden", {}});
    EXPECT_EQ(console.lines().size(), before);
}

TEST(EngineExtensionTest, MultiplyDumpTotalHashAndServerUtc) {
    // A factor that isn't given leaves its axis alone, so only y changes: 2 * 2 = 4.
    const auto v = EngineExtension::Multiply({1.0f, 2.0f, 3.0f}, std::nullopt, 2.0f);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 4.0f);
    EXPECT_EQ(v.z, 3.0f);

    // Hashes are summed as four little-endian 32-bit words: 1 + 2 + 3 + 4 = 10 for the first,
    // 0xFFFFFFFF for the second. The expected sum is unsigned 32-bit arithmetic and wraps to 9.
    // The dump leaves out map-1, yet the total counts it.
    const auto h1 = *Engine::Hash128::parse("01000000020000000300000004000000");
    const auto h2 = *Engine::Hash128::parse("ffffffff000000000000000000000000");
    Engine::BundleManifest manifest({{"map-1", h1, {}}, {"gui", h2, {}}});
    EXPECT_EQ(EngineExtension::Dump(manifest), "AssetBundleManifest\ngui: ffffffff000000000000000000000000\n");
    EXPECT_EQ(EngineExtension::TotalHash(manifest), 10u + 0xFFFFFFFFu);

    GData::Reset();
    GData::Settings().TimeZone = 9;
    // The offset comes from the TimeZone setting: 09:00 minus 9 hours is 00:00 on the same day.
    const DateTime local(2026, 5, 1, 9, 0, 0, 0, DateTimeKind::Unspecified);
    EXPECT_EQ(DateTimeExtensions::ToServerUtcTime(local), DateTime(2026, 5, 1, 0, 0, 0, 0, DateTimeKind::Unspecified));
    GData::Reset();
}

}  // namespace
}  // namespace Velmo::Testing
