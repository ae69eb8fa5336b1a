/*
 * Checks how a context loads its tables from XML, writes them to a snapshot and reads them back,
 * and how rows are filed in indexes for look-ups by group. The table list fixes the order of
 * tables and files, which decides both the load order and the snapshot layout. The index list
 * gives each indexed table a way to build a row and a way to find it, so one test can compare
 * several contexts. Look-ups without a context argument depend on which context was loaded last,
 * so the order of loads within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/gamecore/GameDataFixture.h"
#include "tests/support/LogCapture.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingRowIndexes.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"

namespace {

using namespace GameCore;
using GameCore::Testing::LoadGameData;

// Turns the whole context into bytes, so that two contexts can be compared by comparing their
// snapshots instead of walking through each table.
std::vector<uint8_t> Snapshot(GameSettingContext& context) {
    Velmo::MemoryStream out;
    context.SaveToSerializeStream(out);
    return out.ToArray();
}

TEST(GameSettingContextTest, LoadsTheFixtureGameData) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    // A fresh context starts at zero, which shows that the 8 below comes from the loaded files.
    EXPECT_EQ(context.TimeZone, 0);
    LoadGameData(context);
    EXPECT_EQ(context.TimeZone, 8);

    EXPECT_EQ(context.String->Count(), 932);  // id 0 and the empty text are dropped
    EXPECT_EQ(context.String->Find(1)->text, "確定");
    EXPECT_EQ(context.String->Find(4), nullptr);
    EXPECT_EQ(context.Reserved->Count(), 2);
    EXPECT_EQ(context.Parameter->Find(ParameterDefine::ShopMaxAmount)->Value, 99);
    EXPECT_EQ(context.EnvironmentVariable->Find(EnvironmentVariableDefine::InvitePageUrl)->Value,
              "https://invite.example.test/?id={0}");
    EXPECT_EQ(context.Dialog->Count(), 19);
    EXPECT_EQ(context.Skill->Count(), 7);  // three files into one table; the badge row with id 0 is dropped
    EXPECT_EQ(context.Buff->Count(), 3);
    EXPECT_EQ(context.BattleStyle->Count(), 2);
    ASSERT_NE(context.ElementCounter->Find(HeroSystem::Element::DEITY), nullptr);
    EXPECT_EQ(context.ElementCounter->Count(), 3);
    EXPECT_NE(context.MonsterElementCounter->Find(HeroSystem::Element::NONE), nullptr);
    EXPECT_EQ(context.MonsterElementCounter->Count(), 2);
}

// Each game-data file is a plain table document: none should need the slower document tree.
TEST(GameSettingContextTest, EveryFixtureFileReadsInOnePass) {
    // The capture has to exist before the load, since the messages looked for are written while
    // the files are being read.
    Velmo::Testing::LogCapture log;
    GameSettingContext context(GameSettingContext::ClientOptions());
    LoadGameData(context);
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("read through the document tree"), std::string::npos) << line;
}

// The game-data context's 48 tables in load and snapshot order, with their files.
const struct {
    // Must equal the name the context reports for the table, as the order test matches the two
    // lists by this text.
    const char* Name;
    // Files in the order they are read into the table. The order is not alphabetical everywhere:
    // Dialog takes dialog_2.xml before dialog_1.xml, so the rows of dialog_2.xml come first in the
    // table and in the snapshot.
    std::vector<std::string> Files;
} kGameTables[] = {
    {"AreaStage", {"area_stage.xml"}},
    {"Badge", {"badge.xml"}},
    {"BattleBackground", {"battle_background.xml"}},
    {"BattleStyle", {"battle_style.xml"}},
    {"Buff", {"buff_character.xml", "buff_common.xml"}},
    {"CrusadeReward", {"crusade_reward.xml"}},
    {"CrusadeStage", {"crusade_stage.xml"}},
    {"Crystal", {"crystal.xml"}},
    {"CrystalCombine", {"crystal_combine.xml"}},
    {"DemandMaterial", {"demand_material.xml"}},
    {"Dialog", {"dialog_2.xml", "dialog_1.xml"}},
    {"DrawCard", {"draw_card.xml"}},
    {"ElementCounter", {"element_counter.xml"}},
    {"EnvironmentVariable", {"environment_variable.xml"}},
    {"Exceed", {"exceed.xml"}},
    {"ExceedItem", {"exceed_item.xml"}},
    {"Exp", {"exp.xml"}},
    {"Explore", {"explore.xml"}},
    {"FavorabilityBuff", {"favorability_buff.xml"}},
    {"Feature", {"feature.xml"}},
    {"Filter", {"filter.xml"}},
    {"Guide", {"guide.xml"}},
    {"Hero", {"hero.xml"}},
    {"HeroBook", {"herobook.xml"}},
    {"HeroGrowthCurve", {"hero_growth_curve.xml"}},
    {"IAP", {"iap.xml"}},
    {"InviteReward", {"invite_reward.xml"}},
    {"Item", {"item.xml"}},
    {"ItemSource", {"item_source.xml"}},
    {"JiugonggeQuest", {"jiugongge_quest.xml"}},
    {"JiugonggeReward", {"jiugongge_reward.xml"}},
    {"LoadingComment", {"loading_comment.xml"}},
    {"LoginGift", {"login_gift.xml"}},
    {"Monster", {"monster.xml"}},
    {"MonsterElementCounter", {"monster_element_counter.xml"}},
    {"Parameter", {"parameter.xml"}},
    {"Quest", {"quest.xml"}},
    {"Reserved", {"reserved.xml"}},
    {"Shop", {"shop.xml"}},
    {"ShopItem", {"shop_item.xml"}},
    {"ShopTab", {"shop_tab.xml"}},
    {"Skill", {"skill_monster.xml", "skill_character.xml", "skill_badge.xml"}},
    {"SpecialItem", {"special_item.xml"}},
    {"SpineFace", {"spine_face.xml"}},
    {"Stage", {"stage.xml"}},
    {"StrengthCombine", {"strengthen_combine.xml"}},
    {"String", {"string.xml"}},
    {"Voice", {"voice.xml"}},
};

// Compares the context's own table list with the fixed list, then compares the load steps with the
// files of those tables. A table added to the context needs an entry at the same place in the
// fixed list, or the first comparison fails.
TEST(GameSettingContextTest, PresentTablesKeepTheFixedOrder) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    std::vector<std::string> present;
    for (const auto& t : context.Tables()) present.emplace_back(t.Name());
    std::vector<std::string> expected, expectedFiles;
    for (const auto& table : kGameTables) {
        // A listed table that the context lacks is skipped, so the comparison below checks order
        // and unknown names. The count of 48 is what notices a table that went missing.
        if (std::find(present.begin(), present.end(), table.Name) == present.end()) continue;
        expected.push_back(table.Name);
        expectedFiles.insert(expectedFiles.end(), table.Files.begin(), table.Files.end());
    }
    EXPECT_EQ(present, expected);
    EXPECT_EQ(present.size(), 48u);

    std::vector<std::string> files;
    // The steps are only asked for their file names here. None of them is given any XML, so the
    // test reads no file.
    for (const auto& step : context.LoadFromXmlFilesWithoutCallFinished()) files.push_back(step.FileName);
    EXPECT_EQ(files, expectedFiles);
}

// Covers the text forms of the value and what remains when row 1 is absent. Signs, a leading zero
// and surrounding spaces are accepted: "+09" gives 9 and " -3 " gives -3. A fraction, a word, a
// missing value or a number beyond the 32-bit range gives 0 and does not fail the load.
TEST(GameSettingContextTest, TimeZoneComesFromEnvironmentRowOne) {
    const struct {
        const char* Rows;
        int Expected;
    } cases[] = {
        {R"(<environment_variable id="1" value="9" />)", 9},
        {R"(<environment_variable id="1" value="+09" />)", 9},
        {R"(<environment_variable id="1" value=" -3 " />)", -3},
        {R"(<environment_variable id="1" value="9.5" />)", 0},
        {R"(<environment_variable id="1" value="nine" />)", 0},
        {R"(<environment_variable id="1" value="99999999999" />)", 0},
        {R"(<environment_variable id="1" />)", 0},
        {R"(<environment_variable id="2" value="9" />)", 0},  // no row 1: a fresh context keeps 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rows);
        GameSettingContext context(GameSettingContext::ClientOptions());
        // Only the environment file is replaced. The other steps still get their fixture files,
        // because a step without contents would fail the load.
        LoadGameData(context, {{"environment_variable.xml", std::string("<root>") + c.Rows + "</root>"}});
        EXPECT_EQ(context.TimeZone, c.Expected);
    }

    // A load without row 1 leaves the value of the previous load.
    GameSettingContext context(GameSettingContext::ClientOptions());
    LoadGameData(context);
    ASSERT_EQ(context.TimeZone, 8);
    // Clear empties the tables but does not reset the time zone. The next load has no row 1 to set
    // it from, so the 8 of the first load is still there afterwards.
    context.Clear();
    LoadGameData(context, {{"environment_variable.xml", "<root/>"}});
    EXPECT_EQ(context.TimeZone, 8);
}

// Goes from XML to a snapshot, into a second context and back to a snapshot. Equal bytes show that
// nothing written was lost or reordered, and the single rows checked after that show that the
// values can be used and found by key.
TEST(GameSettingContextTest, SnapshotOfTheXmlLoadReadsBackTheSameTables) {
    GameSettingContext fromXml(GameSettingContext::ClientOptions());
    LoadGameData(fromXml);
    std::vector<uint8_t> bytes = Snapshot(fromXml);

    GameSettingContext fromSnapshot(GameSettingContext::ClientOptions());
    Velmo::MemoryStream in(bytes);
    fromSnapshot.LoadFromSerializeStream(in);
    EXPECT_EQ(fromSnapshot.TimeZone, 8);
    EXPECT_EQ(Snapshot(fromSnapshot), bytes);
    // This row has a text, an enumeration value and a negative fraction, so one look-up covers
    // three kinds of member.
    const DialogSetting* row = fromSnapshot.Dialog->Find(2002);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Talk, "{0}，我們走吧。");
    EXPECT_EQ(row->HeroDebut, HeroDebut::LEFT_MOVE_IN);
    EXPECT_EQ(row->SceneParticle_X, -12.5f);
    // The rows keep the order in which they were loaded and are not sorted by id: 2001 and 2002
    // stand before 1001.
    std::vector<uint32_t> order;
    for (const auto& r : *fromSnapshot.Dialog) order.push_back(r->Id);
    EXPECT_EQ(order, (std::vector<uint32_t>{2001, 2002, 1001, 1002, 50001, 50002, 50003, 50004, 50005, 50006, 50007,
                                            50008, 50009, 50010, 50011, 50012, 50013, 80000001, 80000002}));
    EXPECT_EQ(fromSnapshot.ElementCounter->Find(HeroSystem::Element::WATER)->Element, HeroSystem::Element::WATER);
    // This look-up names no context, so it reads the one loaded last, which is the context filled
    // from the snapshot. It shows that a snapshot load files rows in the index as an XML load
    // does.
    EXPECT_NE(BattleSystem::SkillSetting::GetSetting(5000, 2), nullptr);

    // Rows whose load check derives members get them again from the snapshot.
    EXPECT_EQ(fromSnapshot.Stage->Find(10102)->Monsters, (std::vector<std::vector<uint32_t>>{{3001}, {3002, 3003}}));
    EXPECT_EQ(fromSnapshot.SpecialItem->Find(1)->ItemXids.size(), 50u);
    EXPECT_EQ(fromSnapshot.Hero->Find(1001)->SkillA(), (std::vector<uint32_t>{100101, 100102}));

    // The client writes the raw layout: no chunk stream, so the first table's count comes first.
    EXPECT_EQ(bytes[0], 5);  // AreaStage's five rows
}

// Cuts the snapshot off at a third of its length and again one byte before its end. The second cut
// matters most: nearly everything can be read, and the load must still be refused instead of
// accepting an incomplete last table.
TEST(GameSettingContextTest, DamagedSnapshotIsRefused) {
    GameSettingContext fromXml(GameSettingContext::ClientOptions());
    LoadGameData(fromXml);
    std::vector<uint8_t> bytes = Snapshot(fromXml);
    for (size_t keep : {bytes.size() / 3, bytes.size() - 1}) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(keep));
        Velmo::MemoryStream in(part);
        GameSettingContext target(GameSettingContext::ClientOptions());
        EXPECT_THROW(target.LoadFromSerializeStream(in), Velmo::EndOfStreamException);
        // The target is a fresh context, so 0 means that the failed load did not set the time
        // zone, even when only the last byte was lacking.
        EXPECT_EQ(target.TimeZone, 0);
    }
}

// The skill index is kept beside the table, so emptying the table alone would leave old rows to be
// found by group and level. The test checks both after Clear, then loads data with fewer rows and
// looks for one that is gone.
TEST(GameSettingContextTest, ClearStartsTheSkillIndexAfresh) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    LoadGameData(context);
    ASSERT_NE(BattleSystem::SkillSetting::GetSetting(5000, 2), nullptr);
    context.Clear();
    EXPECT_EQ(context.Skill->Count(), 0);
    EXPECT_TRUE(BattleSystem::SkillSetting::GroupSkills().empty());

    // Reloaded data without level 2 of group 5000: no row of the old data stays filed.
    LoadGameData(context,
                 {{"skill_monster.xml", R"(<root><skill_monster id="500001" group_id="5000" level="1" /></root>)"}});
    EXPECT_EQ(BattleSystem::SkillSetting::GetSetting(5000, 2), nullptr);
    ASSERT_NE(BattleSystem::SkillSetting::GetSetting(5000, 1), nullptr);
    // Compares addresses: the index must lead to the very row the table holds, not to a copy.
    EXPECT_EQ(BattleSystem::SkillSetting::GetSetting(5000, 1), context.Skill->Find(500001));
    // Only the monster file was replaced, so this row comes from another skill file and shows that
    // the rest of the table was filed again.
    EXPECT_EQ(BattleSystem::SkillSetting::GetSetting(1001, 1)->Id, 100101u);
}

// Every row index, with a row of the given id filed under key 99, and the ids a context finds there.
const struct {
    // The fixture file that the generated row replaces. It also labels a failing entry in the test
    // output.
    const char* File;
    // Builds the row's XML element for an id. The key is fixed at 99, so rows made for different
    // contexts collide on the key and differ in the id.
    std::string (*Row)(const std::string& id);
    // Looks up key 99 through the given context and returns the ids found. A missing group gives
    // an empty list instead of a failure, which lets the same function check a cleared context.
    std::function<std::vector<uint32_t>(const GameSettingContext&)> Find;
} kIndexes[] = {
    {"skill_monster.xml",
     [](const std::string& id) { return "<skill_monster id='" + id + "' group_id='99' level='1' />"; },
     [](const GameSettingContext& c) {
         // This index needs a level besides the group, so the generated row has level 1 and the
         // look-up asks for the same.
         const auto* row = BattleSystem::SkillSetting::GetSetting(c, 99, 1);
         return row ? std::vector<uint32_t>{row->Id} : std::vector<uint32_t>{};
     }},
    {"hero.xml", [](const std::string& id) { return "<hero id='" + id + "' sub_group_id='99' />"; },
     [](const GameSettingContext& c) {
         std::vector<uint32_t> ids;
         if (const auto* rows = HeroSystem::HeroSetting::GetSubGroupHeros(c, 99))
             for (const auto& row : *rows) ids.push_back(row->Id);
         return ids;
     }},
    {"quest.xml", [](const std::string& id) { return "<quest id='" + id + "' quest_group='99' />"; },
     [](const GameSettingContext& c) {
         std::vector<uint32_t> ids;
         if (const auto* rows = QuestSystem::QuestSetting::GroupsDatas(c).Find(99))
             for (const auto& row : *rows) ids.push_back(row->Id);
         return ids;
     }},
    {"crystal_combine.xml",
     [](const std::string& id) {
         // A combination has two materials. The second is 98 so that it differs from the key 99
         // used in the look-up.
         return "<crystal_combine id='" + id + "' crystal_material_a='99' crystal_material_b='98' />";
     },
     [](const GameSettingContext& c) {
         std::vector<uint32_t> ids;
         if (const auto* rows = ItemSystem::CrystalCombineSetting::GetCombinations(c, 99))
             for (const auto& [id, row] : *rows) ids.push_back(row->Id);
         return ids;
     }},
    {"crusade_stage.xml",
     [](const std::string& id) { return "<crusade_stage id='" + id + "' group_id='99' week='1' />"; },
     [](const GameSettingContext& c) {
         // The week is part of the key here, so it must match the week='1' written in the row
         // above.
         const auto row = Guilds::CrusadeStageSetting::GetCrusadeStage(c, 99, 1);
         return row ? std::vector<uint32_t>{row->Id} : std::vector<uint32_t>{};
     }},
    {"crusade_reward.xml", [](const std::string& id) { return "<crusade_reward id='" + id + "' group_id='99' />"; },
     [](const GameSettingContext& c) {
         std::vector<uint32_t> ids;
         const auto& groups = Guilds::CrusadeRewardSetting::CrusadeRewardGroups(c);
         // The groups come back as a map, and the key is tested first because at() on a missing
         // key would throw.
         if (groups.count(99))
             for (const auto& row : groups.at(99)) ids.push_back(row->Id);
         return ids;
     }},
    {"jiugongge_quest.xml", [](const std::string& id) { return "<jiugongge_quest id='" + id + "' group_id='99' />"; },
     [](const GameSettingContext& c) {
         std::vector<uint32_t> ids;
         const auto& groups = JiugonggeSystem::JiugonggeQuestSetting::JiugonggeQuestGroups(c);
         if (groups.count(99))
             for (const auto& row : groups.at(99)) ids.push_back(row->Id);
         return ids;
     }},
    {"jiugongge_reward.xml", [](const std::string& id) { return "<jiugongge_reward id='" + id + "' group_id='99' />"; },
     [](const GameSettingContext& c) {
         std::vector<uint32_t> ids;
         const auto& groups = JiugonggeSystem::JiugonggeRewardSetting::JiugonggeRewardGroups(c);
         if (groups.count(99))
             for (const auto& row : groups.at(99)) ids.push_back(row->Id);
         return ids;
     }},
    {"stage.xml", [](const std::string& id) { return "<stage id='" + id + "' area_stage='99' />"; },
     [](const GameSettingContext& c) {
         std::vector<uint32_t> ids;
         if (const auto* rows = StageSystem::StageSetting::GetAreaStages(c, 99))
             for (const auto& row : *rows) ids.push_back(row->Id);
         return ids;
     }},
};

// Every indexed table as one row of this id under key 99.
std::map<std::string, std::string> IndexedRows(const std::string& id) {
    std::map<std::string, std::string> files;
    // Keyed by file name, the form in which LoadGameData takes its replacements.
    for (const auto& index : kIndexes) files[index.File] = "<root>" + index.Row(id) + "</root>";
    return files;
}

// Two contexts in one process (a client beside a local server, a snapshot beside its source) file
// their rows apart, whichever thread runs a file's load.
TEST(GameSettingContextTest, EachContextFindsTheRowsItLoaded) {
    GameSettingContext first(GameSettingContext::ClientOptions());
    LoadGameData(first, IndexedRows("91"));
    GameSettingContext second(GameSettingContext::ClientOptions());
    const auto secondFiles = IndexedRows("92");
    // The steps are run by hand because LoadGameData would run them on the calling thread.
    for (const auto& step : second.LoadFromXmlFiles()) {
        auto it = secondFiles.find(step.FileName);
        const std::string text = it != secondFiles.end() ? it->second : Testing::ReadGameDataFile(step.FileName);
        // Each step gets a thread of its own and is joined before the next begins, so the files
        // load one after another but never on the test's thread. An index found through per-thread
        // state set up by the caller would miss these rows.
        std::thread([&] { step.LoadXml(text); }).join();
    }
    GameSettingContext fromSnapshot(GameSettingContext::ClientOptions());
    // Taken from the first context although the second was loaded in between, so the snapshot must
    // hold id 91 and not 92.
    Velmo::MemoryStream in(Snapshot(first));
    fromSnapshot.LoadFromSerializeStream(in);

    for (const auto& index : kIndexes) {
        SCOPED_TRACE(index.File);
        EXPECT_EQ(index.Find(first), std::vector<uint32_t>{91});
        EXPECT_EQ(index.Find(second), std::vector<uint32_t>{92});
        EXPECT_EQ(index.Find(fromSnapshot), std::vector<uint32_t>{91});
    }
    // The look-ups without a context read the context loaded last.
    EXPECT_EQ(BattleSystem::SkillSetting::GetSetting(99, 1), BattleSystem::SkillSetting::GetSetting(fromSnapshot, 99, 1));

    // Clearing one leaves the others' rows filed.
    second.Clear();
    for (const auto& index : kIndexes) {
        SCOPED_TRACE(index.File);
        EXPECT_TRUE(index.Find(second).empty());
        // The first context was loaded before the one just cleared and must still find its own
        // row.
        EXPECT_EQ(index.Find(first), std::vector<uint32_t>{91});
    }
}

// The whole message is compared, so a change of wording, position or quoted content shows up here.
// Char 20 is the start of the attribute name: two spaces, "<element_counter" up to column 18, and
// a space at column 19.
TEST(GameSettingContextTest, UnknownEnumerationTextFailsWithTheDetailedError) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    try {
        LoadGameData(context, {{"element_counter.xml", "<root>\n  <element_counter element=\"LAND\" />\n</root>"}});
        // Reached only if the load accepts the unknown name, as a throw goes straight to the
        // handler.
        FAIL() << "accepted";
    } catch (const Velmo::Settings::ParseDeserializeException& e) {
        EXPECT_EQ(std::string(e.what()), "Load xml data to ElementCounterSetting type error occurred\nPosition: Line 2 "
                                         "Char 20\nAttribute: 'element'\n"
                                         "Content: \n  <element_counter element=\"LAND\" />");
        // The outer error says where the load stopped, and its cause names the refused value and
        // the enumeration.
        EXPECT_EQ(e.Cause().InnerMessage(), "Instance validation error: 'LAND' is not a valid value for Element.");
    }
}

}  // namespace
