/*
 * Runs id-list columns of table text through three layers: IdList, which is parsed once and then
 * read many times, the plain parse functions, and the settings rows that are read through
 * ListOrEmpty. A bad piece does not throw while an IdList is parsed; the list logs it, keeps the
 * failure and throws it at each read until a good parse replaces it. ListOrEmpty stands on top of
 * such reads and turns the exception into an empty list and one log line. The expected texts fix
 * the order of a message: table file, row, column, quoted text, bad piece.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/DialogSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/SettingText.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "tests/support/LogCapture.h"

namespace {

using GameCore::SettingText::IdList;

// Copies the ids into a vector so that they compare with an expected list in one step. A list that
// holds a bad piece makes this throw, as Ids() does.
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
    // Empty text means no ids, not one bad empty piece. " 12 #+3" shows that blanks around a
    // number and a leading plus are accepted, and 4294967295 is the largest value a uint32_t
    // holds.
    const Case cases[] = {
        {"", {}},
        {"7", {7}},
        {" 12 #+3", {12, 3}},
        {"1#2#3#4", {1, 2, 3, 4}},
        {"1#2#3#4#5", {1, 2, 3, 4, 5}},
        {"9#8#7#6#5#4#3#2#1#0#4294967295", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 4294967295u}},
    };
    // One list serves all 36 pairs of texts, so each parse also runs over what the pair before
    // left behind. Going from eleven ids to one would show leftovers, and going from one to eleven
    // a failure to grow.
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

// The failure belongs to the list and not to a single read, so code that reads the column late, or
// twice, still gets the row and the text in the exception.
TEST(IdListTest, BadPieceIsLoggedOnceAndRaisesAtEveryReadUntilAGoodParse) {
    std::vector<std::string> logged;
    auto& logger = Velmo::Loggers::Logger::Instance();
    const auto token =
        logger.AttachTarget([&logged](const Velmo::Loggers::LogRecord& r) { logged.push_back(r.Content); });
    // An empty piece in the middle, a bad fifth piece after four good ones, a minus sign, one more
    // than the uint32_t maximum, and an empty piece after the last separator.
    for (const char* bad : {"1##2", "1#2#3#4#x", "-1", "4294967296", "1#"}) {
        SCOPED_TRACE(bad);
        logged.clear();
        IdList list;
        int named = 0;
        // The row's name is passed as a function, and the counter shows that a bad parse calls it
        // exactly once. The two reads further down reuse the text and do not build the name again.
        list.Parse(
            bad, "#",
            [&named] {
                ++named;
                return std::string("Hero 5 skill_a");
            },
            "hero.xml");
        EXPECT_EQ(named, 1);
        ASSERT_EQ(logged.size(), 1u);
        // rfind with position 0 tests for a prefix. For "1##2" the line has to begin with
        // hero.xml: Hero 5 skill_a '1##2': ' and what follows is left open here.
        EXPECT_EQ(logged[0].rfind(std::string("hero.xml: Hero 5 skill_a '") + bad + "': '", 0), 0u) << logged[0];
        for (int read = 0; read < 2; ++read) {
            try {
                list.Ids();
                FAIL() << "bad list read";
            } catch (const Velmo::FormatException& e) {
                // The exception carries the same text as the log line but without the table file
                // in front.
                EXPECT_EQ(std::string(e.what()).rfind(std::string("Hero 5 skill_a '") + bad + "': '", 0), 0u) << e.what();
            }
        }
        // A good parse over a bad one drops the kept failure, so the list reads normally again and
        // the log still holds just the one line.
        list.Parse(
            "4#5", "#", [] { return std::string("row"); }, "table.xml");
        EXPECT_EQ(Read(list), (std::vector<uint32_t>{4, 5}));
        EXPECT_EQ(logged.size(), 1u) << "a good column says nothing";
    }
    logger.DetachTarget(token);
}

// The result is the bad piece, or no value when the whole text was good. Each character of the
// separator argument splits by itself, so ";," cuts "1;2,3" into three ids, and the 99 already in
// the vector stays in front.
TEST(SettingTextTest, TryParseUInt32ListAppendsAndKeepsTheIdsBeforeABadPiece) {
    std::vector<uint32_t> ids{99};
    EXPECT_FALSE(GameCore::SettingText::TryParseUInt32List("1;2,3", ";,", ids).has_value());
    EXPECT_EQ(ids, (std::vector<uint32_t>{99, 1, 2, 3}));
    // Parsing stops at z: 4 and 5 have been appended by then, and 6 is not reached. A caller that
    // wants all or nothing has to restore the vector itself.
    auto bad = GameCore::SettingText::TryParseUInt32List("4;5;z;6", ";", ids);
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(*bad, "z");
    EXPECT_EQ(ids, (std::vector<uint32_t>{99, 1, 2, 3, 4, 5}));
    EXPECT_EQ(GameCore::SettingText::ParseUInt32List("", "#", "row"), (std::vector<uint32_t>{}));
}

// A reader that goes on past a bad list column: every row's list reads as empty, logged once with
// the table's file, the row, the column and its text; a good column reads as it is, silently.
TEST(ListOrEmptyTest, ABadListOfAnyRowReadsAsEmptyLoggedOnceNamingFileRowAndText) {
    using namespace GameCore;
    using GameCore::SettingText::ListOrEmpty;
    // One row per read: a second read of the same column says nothing more.
    const auto heroRow = [](uint32_t id) {
        HeroSystem::HeroSetting row;
        row.Id = id;
        // Slashes split the column into groups and # splits a group into ids. The first piece of
        // the first group is already empty, so the message names '' and not the later x or the
        // number past the range.
        row.SkillAInfo = std::string("##/#x#/99999999999");
        row.SkillBInfo = std::string("100101#100102");
        row.OnLoadFinished();
        return row;
    };
    // The three readers tested on these rows go to the same skill_a column. With an id of its own,
    // each row still has its first message to give.
    const HeroSystem::HeroSetting hero = heroRow(9101), allSkills = heroRow(9111), loaded = heroRow(9121);
    HeroSystem::MonsterSetting monster;
    monster.Id = 9102;
    monster.BuffInfo = std::string("3#-4");
    monster.OnLoadFinished();
    StageSystem::StageSetting stage;
    stage.Id = 9103;
    // The first entry is good, yet the x in the second one empties the whole list. The message
    // quotes just the failing entry, 1002#x#3#1, where the id columns quote their full text.
    stage.SupportNPCInfo = std::string("1001#20#3#1/1002#x#3#1");
    BattleSystem::SkillSetting skill;
    skill.Id = 9104;
    skill.TriggerHeroGroupId = std::string("12#");
    ItemSystem::ItemSetting item;
    item.Id = 9105;
    item.DropStageInfo = std::string("10101#4294967296");
    DialogSetting dialog;
    dialog.Id = 9106;
    dialog.DebutAtSameTimeDialogInfo = std::string("12;;34");
    dialog.ExitAtSameTimeDialogInfo = std::string("12;99999999999");

    struct Case {
        const char* Name;
        std::function<size_t()> Read;  // the ids read
        const char* Logged;            // empty: the column is good and nothing is logged
    };
    // Turns a reader of whatever list type into a function that gives the number of ids. The
    // reader is copied into the result, but the readers below refer to the rows by reference, so
    // the rows have to outlive the cases.
    const auto count = [](auto read) { return [read] { return std::size(read()); }; };
    const Case cases[] = {
        {"hero skills", count([&] { return ListOrEmpty("hero.xml", [&] { return hero.SkillA(); }); }),
         "hero.xml: Hero 9101 skill_a '##/#x#/99999999999': '' is not an unsigned number."},
        {"all hero skills", count([&] { return ListOrEmpty("hero.xml", [&] { return allSkills.GetAllSkills(); }); }),
         "hero.xml: Hero 9111 skill_a '##/#x#/99999999999'"},
        {"battle's hero skills", count([&] { return ListOrEmpty("hero.xml", [&] { return loaded.LoadedSkillA(); }); }),
         "hero.xml: Hero 9121 skill_a '##/#x#/99999999999'"},
        {"monster buffs", count([&] { return ListOrEmpty("monster.xml", [&] { return monster.LoadedBuff(); }); }),
         "monster.xml: Monster 9102 buff '3#-4': '-4' is not an unsigned number."},
        {"support heroes", count([&] { return ListOrEmpty("stage.xml", [&] { return stage.SupportNPCs(); }); }),
         "stage.xml: Stage 9103 support_npc '1002#x#3#1': 'x' is not an unsigned number."},
        {"skill triggers", count([&] { return ListOrEmpty("skill.xml", [&] { return skill.TriggerHeros(); }); }),
         "skill.xml: Skill 9104 trigger_hero '12#': '' is not an unsigned number."},
        {"drop stages", count([&] { return ListOrEmpty("item.xml", [&] { return item.DropStageIds(); }); }),
         "item.xml: Item 9105 drop_stage '10101#4294967296': '4294967296' is not an unsigned number."},
        {"dialog partners",
         count([&] { return ListOrEmpty("dialog.xml", [&] { return dialog.DebutSameTimeDialogIds(); }); }),
         "dialog.xml: Dialog 9106 debut_at_same_time_dialog '12;;34': "},
        {"dialog partners past the range",
         count([&] { return ListOrEmpty("dialog.xml", [&] { return dialog.ExitSameTimeDialogIds(); }); }),
         "dialog.xml: Dialog 9106 exit_at_same_time_dialog '12;99999999999': "},
        {"a good list", count([&] { return ListOrEmpty("hero.xml", [&] { return hero.SkillB(); }); }), ""},
    };
    Velmo::Testing::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Drops the lines of the case before, so that the count of one below covers just the two
        // reads of this case.
        log.Clear();
        const size_t first = c.Read();
        // The second read has to give the same count without adding a line, which is what the
        // check for exactly one line relies on.
        const size_t again = c.Read();
        EXPECT_EQ(first, again);
        if (*c.Logged) {
            EXPECT_EQ(first, 0u);
            ASSERT_EQ(log.Lines().size(), 1u) << "logged once";
            EXPECT_EQ(log.Lines()[0].rfind(c.Logged, 0), 0u) << log.Lines()[0];
            EXPECT_THAT(log.Lines()[0], ::testing::EndsWith("The list is read as empty."));
        } else {
            // The good column is "100101#100102", hence two ids.
            EXPECT_EQ(first, 2u);
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

}  // namespace
