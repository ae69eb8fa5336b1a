#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"
#include "gamecore/SettingText.h"

namespace {

using GameCore::SettingText::IdList;

std::vector<uint32_t> Read(const IdList& list) {
    auto ids = list.Ids();
    return std::vector<uint32_t>(ids.begin(), ids.end());
}

// Lists shorter and longer than what a column keeps in itself, and a list parsed again over one of
// the other length: each read gives exactly the last parse's ids.
TEST(IdListTest, GivesTheIdsOfTheLastParseWhateverTheirCount) {
    struct Case {
        const char* Text;
        std::vector<uint32_t> Ids;
    };
    const Case cases[] = {
        {"", {}},
        {"7", {7}},
        {" 12 #+3", {12, 3}},
        {"1#2#3#4", {1, 2, 3, 4}},
        {"1#2#3#4#5", {1, 2, 3, 4, 5}},
        {"9#8#7#6#5#4#3#2#1#0#4294967295", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 4294967295u}},
    };
    IdList list;
    for (const Case& first : cases) {
        for (const Case& then : cases) {
            SCOPED_TRACE(std::string(first.Text) + " then " + then.Text);
            list.Parse(
                first.Text, "#", [] { return std::string("row"); }, "table.xml");
            EXPECT_EQ(Read(list), first.Ids);
            list.Parse(
                then.Text, "#", [] { return std::string("row"); }, "table.xml");
            EXPECT_EQ(Read(list), then.Ids);
            IdList copy = list;  // rows are copied with their lists
            EXPECT_EQ(Read(copy), then.Ids);
        }
    }
}

TEST(IdListTest, BadPieceIsLoggedOnceAndRaisesAtEveryReadUntilAGoodParse) {
    std::vector<std::string> logged;
    auto& logger = Velmo::Loggers::Logger::Instance();
    const auto token =
        logger.AttachTarget([&logged](const Velmo::Loggers::LogRecord& r) { logged.push_back(r.Content); });
    for (const char* bad : {"1##2", "1#2#3#4#x", "-1", "4294967296", "1#"}) {
        SCOPED_TRACE(bad);
        logged.clear();
        IdList list;
        int named = 0;
        list.Parse(
            bad, "#",
            [&named] {
                ++named;
                return std::string("Hero 5 skill_a");
            },
            "hero.xml");
        EXPECT_EQ(named, 1);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].rfind(std::string("hero.xml: Hero 5 skill_a '") + bad + "': '", 0), 0u) << logged[0];
        for (int read = 0; read < 2; ++read) {
            try {
                list.Ids();
                FAIL() << "bad list read";
            } catch (const Velmo::FormatException& e) {
                EXPECT_EQ(std::string(e.what()).rfind(std::string("Hero 5 skill_a '") + bad + "': '", 0), 0u) << e.what();
            }
        }
        list.Parse(
            "4#5", "#", [] { return std::string("row"); }, "table.xml");
        EXPECT_EQ(Read(list), (std::vector<uint32_t>{4, 5}));
        EXPECT_EQ(logged.size(), 1u) << "a good column says nothing";
    }
    logger.DetachTarget(token);
}

TEST(SettingTextTest, TryParseUInt32ListAppendsAndKeepsTheIdsBeforeABadPiece) {
    std::vector<uint32_t> ids{99};
    EXPECT_FALSE(GameCore::SettingText::TryParseUInt32List("1;2,3", ";,", ids).has_value());
    EXPECT_EQ(ids, (std::vector<uint32_t>{99, 1, 2, 3}));
    auto bad = GameCore::SettingText::TryParseUInt32List("4;5;z;6", ";", ids);
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(*bad, "z");
    EXPECT_EQ(ids, (std::vector<uint32_t>{99, 1, 2, 3, 4, 5}));
    EXPECT_EQ(GameCore::SettingText::ParseUInt32List("", "#", "row"), (std::vector<uint32_t>{}));
}

}  // namespace
