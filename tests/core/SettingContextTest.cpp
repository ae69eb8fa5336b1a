/*
 * Tests a settings context from end to end: it walks the XML files its tables declare, fills the
 * tables, writes them as a binary snapshot and loads that snapshot into another context. Small row
 * types and fixed file texts stand at the top, and most tests build a context from them, load it
 * and compare rows, order or error. The snapshot tests go further and read the same bytes, whole
 * and damaged, by separate routes whose outcomes must be equal. Some state is shared by the whole
 * process, namely SkillRow::DropAll, the list in SelfRow and the type module, so a test that
 * changes the first two must put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>
#include <typeinfo>
#include <string>
#include <vector>

#include "core/LZ4/LZ4Stream.h"
#include "core/Serialization/ObjectSerializer.h"
#include "core/Serialization/TypeModule.h"
#include "core/Settings/SettingContext.h"
#include "core/Settings/SettingDictionary.h"
#include "core/Settings/SettingGroup.h"
#include "core/Settings/SettingList.h"
#include "core/Settings/SnapshotCipher.h"
#include "core/Settings/SnapshotRows.h"
#include "core/Utilities/Utility.h"
#include "tests/support/LogCapture.h"

namespace ContextTests {

using namespace Velmo::Settings;

// One table filled from three files, so its ids must be unique across all of them, not just within
// one file.
class SkillRow : public IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    Velmo::String Name;
    uint32_t Index() const override { return Id; }
    // Returning false leaves the row out of the table without an error. The row with id 0 in
    // skill_monster.xml is dropped this way.
    bool OnLoadFinished() override { return Id != 0 && !DropAll; }
    // Makes the check refuse every row, to show that it runs again on a snapshot load. It is
    // static, so a test that sets it must set it back to false or later tests lose their skill
    // rows.
    static inline bool DropAll = false;
    VELMO_RECORD(SkillRow, "ContextTests.SkillRow", ::Velmo::Serialization::Object, Id, Name)
    VELMO_SETTING(SkillRow, VELMO_FILES("skill_monster.xml", "skill_character.xml", "skill_badge.xml"), (Id, "id"),
                  (Name, "name"))
};

class VoiceRow : public IGroupingSettingEntry<uint32_t> {
public:
    uint32_t Hero = 0;
    int32_t Line = 0;
    uint32_t GroupKey() const override { return Hero; }
    bool OnLoadFinished() override { return true; }
    VELMO_RECORD(VoiceRow, "ContextTests.VoiceRow", ::Velmo::Serialization::Object, Hero, Line)
    VELMO_SETTING(VoiceRow, VELMO_FILES("voice.xml"), (Hero, "hero"), (Line, "line"))
};

// Declares files of its own, so a derived row without a declaration has none.
class TipRow : public ISettingEntry {
public:
    Velmo::String Text;
    bool OnLoadFinished() override { return true; }
    // The priority of 50 puts this table ahead of Skill and Voice, which give none, although "Tip"
    // sorts between them by name.
    VELMO_RECORD(TipRow, "ContextTests.TipRow", ::Velmo::Serialization::Object, Text)
    VELMO_SETTING(TipRow, VELMO_FILES("tip.xml").LoadPriority(50), (Text, "text"))
};
// Plays two parts: as the row type of a table of its own it shows that such a table is skipped and
// stays null, and as a row inside a TipRow table it shows that a snapshot keeps the derived type.
class UndeclaredRow : public TipRow {
public:
    VELMO_RECORD(UndeclaredRow, "ContextTests.UndeclaredRow", TipRow)
};

// Files itself in a process-wide list from its load check, through its own shared pointer.
class SelfRow : public IIndexableSettingEntry<uint32_t>, public std::enable_shared_from_this<SelfRow> {
public:
    uint32_t Id = 0;
    Velmo::String Text;
    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override {
        // shared_from_this() throws std::bad_weak_ptr unless a shared pointer already owns the
        // row, so this check passes only if the loader makes the row shared before it calls
        // OnLoadFinished.
        Filed().push_back(shared_from_this());
        return true;
    }
    static std::vector<std::shared_ptr<SelfRow>>& Filed() {
        // Holds strong references for the life of the process, so rows filed here outlive their
        // context. A test has to clear the list before it counts entries and again when it is
        // done.
        static std::vector<std::shared_ptr<SelfRow>> filed;
        return filed;
    }
    VELMO_RECORD(SelfRow, "ContextTests.SelfRow", ::Velmo::Serialization::Object, Id, Text)
    VELMO_SETTING(SelfRow, VELMO_FILES("self.xml"), (Id, "id"), (Text, "text"))
};

// A signed underlying type with a negative constant, so a read that takes the wrong width or loses
// the sign gives a different value.
enum class Shade : int16_t { Dark = -2, Light = 7 };
VELMO_ENUM(Shade, "ContextTests.Shade")

// A base with members of its own: a row's members come first in the encoding, then its base's.
class WideBase : public IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    Velmo::String Note;
    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }
    VELMO_ABSTRACT_RECORD(WideBase, "ContextTests.WideBase", ::Velmo::Serialization::Object, Id, Note)
};

// A member of every kind the snapshot reads straight into the row, and two it does not.
class WideRow : public WideBase {
public:
    bool Flag = false;
    int8_t Small = 0;
    uint16_t Mid = 0;
    int64_t Big = 0;
    uint64_t Huge = 0;
    float Ratio = 0;
    double Precise = 0;
    Shade Tone{};
    Velmo::Array<int32_t> Values;
    std::optional<int32_t> Maybe;
    Velmo::String Label;
    VELMO_RECORD(WideRow, "ContextTests.WideRow", WideBase, Flag, Small, Mid, Big, Huge, Ratio, Precise, Tone, Values,
                 Maybe, Label)
    VELMO_SETTING(WideRow, VELMO_FILES("wide.xml"), (Id, "id"))
};

// More files than a walk keeps beside its table without a copy.
class PageRow : public IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }
    VELMO_RECORD(PageRow, "ContextTests.PageRow", ::Velmo::Serialization::Object, Id)
    VELMO_SETTING(PageRow,
                  VELMO_FILES("page_1.xml", "page_2.xml", "page_3.xml", "page_4.xml", "page_5.xml", "page_6.xml"),
                  (Id, "id"))
};

VELMO_DEFINE_RECORDS(SkillRow, VoiceRow, TipRow, UndeclaredRow, SelfRow, WideBase, WideRow, PageRow)

Velmo::Serialization::TypeModule& Module() {
    // Built once, on first use, and kept until the process ends. MakeOptions hands out its
    // address, so it has to outlive every serializer and context made from those options.
    static Velmo::Serialization::TypeModule m = [] {
        Velmo::Serialization::TypeModule t;
        t.FullName = "ContextTests";
        // UndeclaredRow is listed although its own table never loads, since it also travels as a
        // row of the Tip table. PageRow is left out: the tests load it from XML only and never
        // write it to a snapshot.
        t.AddRecords<SkillRow, VoiceRow, TipRow, UndeclaredRow, SelfRow, WideRow>();
        t.Add<Shade>();
        return t;
    }();
    return m;
}

// Builds the options for the contexts here and for the bare serializers the comparisons use, so
// both know the same types. The debug callback gets one line per table during a snapshot load,
// such as "DP ContextTests.TipRow x2".
SettingContextOptions MakeOptions(bool compressed, std::function<void(std::string_view)> debug = {},
                                  std::string secret = {}) {
    Velmo::Serialization::ObjectSerializerOptions serializer;
    serializer.Modules.push_back(&Module());
    SettingContextOptions options(serializer);
    options.SerializeCompressed = compressed;
    options.DebugOutput = std::move(debug);
    options.SerializeSecret = std::move(secret);
    return options;
}

// A context of four tables that counts its hook calls, so a test can tell a finished load from one
// that was abandoned or failed.
class TestContext : public SettingContext {
public:
    explicit TestContext(bool compressed = false, std::function<void(std::string_view)> debug = {},
                         std::string secret = {})
        : SettingContext(MakeOptions(compressed, std::move(debug), std::move(secret))) {}
    explicit TestContext(SettingContextOptions options) : SettingContext(std::move(options)) {}
    // The table pointers are null until a load installs a table. Tests use that to see how far a
    // failed load got.
    std::shared_ptr<SettingDictionary<uint32_t, SkillRow>> Skill;
    std::shared_ptr<SettingGroup<uint32_t, VoiceRow>> Voice;
    std::shared_ptr<SettingList<TipRow>> Tip;
    std::shared_ptr<SettingList<UndeclaredRow>> Undeclared;
    int Finished = 0;
    int Cleared = 0;

protected:
    // Registered neither in name order nor by priority, so the load order seen in the tests, Tip
    // then Skill then Voice, has to come from sorting.
    void RegisterTables(TableRegistry& tables) override {
        tables.Add("Voice", Voice);
        tables.Add("Undeclared", Undeclared);
        tables.Add("Skill", Skill);
        tables.Add("Tip", Tip);
    }
    void OnLoadFinished() override { ++Finished; }
    void OnClear() override { ++Cleared; }
};

// A context of one table, `Rows`, registered under `name`.
template <class Table>
class OneTableContext : public SettingContext {
public:
    // The name is kept as a bare pointer, so the caller's string must outlive the context; the
    // tests pass string literals.
    explicit OneTableContext(const char* name) : SettingContext(MakeOptions(false)), m_Name(name) {}
    std::shared_ptr<Table> Rows;

protected:
    // Reads m_Name, which is set only after the base constructor has returned. A virtual call from
    // that constructor would not reach this override either, so registration has to happen after
    // construction.
    void RegisterTables(TableRegistry& tables) override { tables.Add(m_Name, Rows); }

private:
    const char* m_Name;
};
using SelfContext = OneTableContext<SettingDictionary<uint32_t, SelfRow>>;
using PageContext = OneTableContext<SettingDictionary<uint32_t, PageRow>>;
using WideContext = OneTableContext<SettingDictionary<uint32_t, WideRow>>;

// The files hold four skill rows, of which the one with id 0 is dropped, leaving ids 1, 2 and 3.
// Row 3 has no name, which gives the tests a null string to follow through a snapshot.
std::string FileText(const std::string& file) {
    if (file == "skill_monster.xml") return "<root><skill_monster id='1' name='slash'/><skill_monster id='0'/></root>";
    if (file == "skill_character.xml") return "<root><skill_character id='2' name='火球'/></root>";
    if (file == "skill_badge.xml") return "<root><skill_badge id='3'/></root>";
    if (file == "voice.xml")
        return "<root><voice hero='5' line='1'/><voice hero='4' line='2'/><voice hero='5' line='3'/></root>";
    if (file == "tip.xml") return "<root><tip text='a'/><tip text='b'/></root>";
    // A step for a file that no row type here should ask for ends the test instead of loading
    // nothing.
    throw std::logic_error("no such file " + file);
}

// The callback form walks all the files and then runs the finish hook, so each call raises
// Finished by one and replaces the tables.
void LoadAll(TestContext& context) {
    context.LoadFromXmlFiles([](const LoadXmlFileStep& step) { step.LoadXml(FileText(step.FileName)); });
}

// Writes through the context's own options, so the bytes are compressed or enciphered when those
// ask for it. It throws if the tables have not been loaded.
std::vector<uint8_t> Snapshot(SettingContext& context) {
    Velmo::MemoryStream out;
    context.SaveToSerializeStream(out);
    return out.ToArray();
}

}  // namespace ContextTests

namespace {

using namespace ContextTests;

TEST(SettingContextTest, StepsCoverEveryFileInTableOrder) {
    TestContext context;
    std::vector<std::string> files;
    std::vector<int> indexes;
    for (const LoadXmlFileStep& step : context.LoadFromXmlFilesWithoutCallFinished()) {
        // Five files in all: one for Tip, three for Skill and one for Voice. The total is known
        // from the first step on, and Undeclared adds nothing to it.
        EXPECT_EQ(step.Total, 5);
        files.push_back(step.FileName);
        indexes.push_back(step.Index);
        step.LoadXml(FileText(step.FileName));
    }
    // Priority 50 first, then byte-wise names; a table's own files keep their declared order.
    EXPECT_EQ(files, (std::vector<std::string>{"tip.xml", "skill_monster.xml", "skill_character.xml", "skill_badge.xml",
                                               "voice.xml"}));
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(context.Finished, 0);
    EXPECT_EQ(context.Undeclared, nullptr);  // its row type names no file of its own

    ASSERT_NE(context.Skill, nullptr);
    EXPECT_EQ(context.Skill->Count(), 3);
    EXPECT_EQ(context.Skill->Find(2)->Name, "火球");
    EXPECT_EQ(context.Voice->GroupIndexes(), (std::vector<uint32_t>{5, 4}));
    EXPECT_EQ(context.Voice->Count(), 3);
    EXPECT_EQ(context.Tip->Count(), 2);
}

TEST(SettingContextTest, OnLoadFinishedRunsOnlyAfterACompleteWalk) {
    TestContext context;
    auto steps = context.LoadFromXmlFiles();
    auto it = steps.begin();
    // Moves past the first step without loading its file, then leaves the iterator. The finish
    // hook belongs to the end of the walk, so it must not have run yet.
    ++it;
    EXPECT_EQ(context.Finished, 0);  // abandoned half-way
    for (const auto& step : steps) step.LoadXml(FileText(step.FileName));
    EXPECT_EQ(context.Finished, 1);

    LoadAll(context);
    EXPECT_EQ(context.Finished, 2);
}

TEST(SettingContextTest, WalkWithoutLoadersLeavesEmptyNewTables) {
    TestContext context;
    LoadAll(context);
    // Keeps the first table alive past the second walk. A walk installs new table objects instead
    // of refilling the old ones, so whoever holds an old table goes on seeing its three rows.
    auto old = context.Skill;
    for (const auto& step : context.LoadFromXmlFilesWithoutCallFinished()) (void)step;
    EXPECT_NE(context.Skill, old);
    EXPECT_EQ(context.Skill->Count(), 0);
    EXPECT_EQ(old->Count(), 3);
}

// Each file's rows are read under its own node name, and a step's loader kept past its context
// still has the table it loads into.
TEST(SettingContextTest, EveryFileOfATableWithManyLoadsIntoIt) {
    // Held by a unique pointer so that the context can be destroyed in the middle of the test
    // while a loader is still in use.
    auto context = std::make_unique<PageContext>("Page");
    std::vector<LoadXmlFileStep> steps;
    for (const LoadXmlFileStep& step : context->LoadFromXmlFilesWithoutCallFinished()) steps.push_back(step);
    ASSERT_EQ(steps.size(), 6u);
    // Stops one short of the end: the first five files are loaded now, and the sixth is kept for
    // after the context is gone.
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        std::string node = "page_" + std::to_string(i + 1);
        steps[i].LoadXml("<root><" + node + " id='" + std::to_string(i + 1) + "'/></root>");
    }
    std::vector<uint32_t> ids;
    for (const auto& row : *context->Rows) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 3, 4, 5}));

    auto table = context->Rows;
    context.reset();
    // Copies the loader alone, so that after the context and the steps are gone nothing but this
    // function object ties the file to its table.
    SettingTable::TextLoader last = steps.back().LoadXml;
    steps.clear();
    // Only page_6 rows belong to this file, so the table grows from five rows to six and id 7 is
    // passed over without an error.
    last("<root><page_6 id='6'/><page_5 id='7'/></root>");
    EXPECT_EQ(table->Count(), 6);
    EXPECT_NE(table->Find(6), nullptr);
    EXPECT_EQ(table->Find(7), nullptr);  // a row of another file's name is not this file's
}

TEST(SettingContextTest, DuplicateKeyAcrossFilesFailsThatStep) {
    TestContext context;
    auto load = [&](const LoadXmlFileStep& step) {
        if (step.FileName == "skill_badge.xml")
            step.LoadXml("<root><skill_badge id='4'/><skill_badge id='1'/><skill_badge id='9'/></root>");
        else
            step.LoadXml(FileText(step.FileName));
    };
    // The badge file brings ids 4, 1 and 9. Row 4 goes in, row 1 collides with the one from
    // skill_monster.xml and throws, and row 9 is never added.
    EXPECT_THROW(context.LoadFromXmlFiles(load), Velmo::ArgumentException);
    EXPECT_EQ(context.Finished, 0);
    std::vector<uint32_t> ids;
    for (const auto& row : *context.Skill) ids.push_back(row->Id);
    // The table was installed before the failure and keeps what it had by then: 1 and 2 from the
    // earlier files and 4 from the failing one. A failed walk does not roll back.
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 4}));
    EXPECT_EQ(context.Voice, nullptr);  // the walk never reached it
}

TEST(SettingContextTest, StreamLoaderReadsTheSameRows) {
    TestContext context;
    for (const auto& step : context.LoadFromXmlFiles()) {
        std::string text = FileText(step.FileName);
        // The stream is made over the bytes of text, which lives until the end of this loop pass
        // and so through the whole load.
        Velmo::MemoryStream stream(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        step.LoadXmlStream(stream);
    }
    EXPECT_EQ(context.Skill->Count(), 3);
    EXPECT_EQ(context.Finished, 1);
}

TEST(SettingContextTest, RowsWithoutTheirIdAreDroppedWithAWarningNamingFileAndRow) {
    const std::string character = "<root>\n<skill_character id='2'/>\n<skill_character name='lost'/>\n</root>";
    for (bool stream : {false, true}) {
        SCOPED_TRACE(stream);
        // Made anew for each pass, so the single expected line must come from that pass and not be
        // left over from the one before.
        Velmo::Testing::LogCapture log;
        TestContext context;
        context.LoadFromXmlFiles([&](const LoadXmlFileStep& step) {
            std::string text = step.FileName == "skill_character.xml" ? character : FileText(step.FileName);
            if (!stream) return step.LoadXml(text);
            Velmo::MemoryStream in(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
            step.LoadXmlStream(in);
        });
        EXPECT_EQ(context.Skill->Count(), 3);  // the id-0 rows of both files are left out
        // An id of 0 written out is the file's choice; only a missing one is reported.
        EXPECT_EQ(log.Lines(), std::vector<std::string>{
                                   "Game data skill_character.xml: row 2 (line 3) has no id and reads as id 0."});
    }
}

TEST(SettingContextTest, SnapshotRoundTripKeepsRowsAndOrder) {
    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed);
        TestContext source(compressed);
        LoadAll(source);
        std::vector<std::string> lines;
        TestContext target(compressed, [&](std::string_view l) { lines.emplace_back(l); });
        // The source is written with the same compression setting the target reads with; the two
        // contexts have to agree on it.
        std::vector<uint8_t> bytes = Snapshot(source);
        Velmo::MemoryStream in(bytes);
        target.LoadFromSerializeStream(in);
        EXPECT_EQ(target.Finished, 1);
        // One line per table, in load order. Undeclared has no line, since a table without files
        // takes no part in a snapshot.
        EXPECT_EQ(lines, (std::vector<std::string>{"DP ContextTests.TipRow x2", "DP ContextTests.SkillRow x3",
                                                   "DP ContextTests.VoiceRow x3"}));
        std::vector<uint32_t> ids;
        for (const auto& row : *target.Skill) ids.push_back(row->Id);
        EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 3}));
        EXPECT_EQ(target.Skill->Find(2)->Name, "火球");
        // Null and empty strings are kept apart: the badge row had no name attribute, so its name
        // has to come back as null.
        EXPECT_FALSE(target.Skill->Find(3)->Name.has_value());
        EXPECT_EQ(target.Voice->GroupIndexes(), (std::vector<uint32_t>{5, 4}));
        EXPECT_EQ((*target.Voice->Find(5))[1]->Line, 3);
        // Writing the loaded tables again gives the same bytes.
        EXPECT_EQ(Snapshot(target), bytes);
    }
}

TEST(SettingContextTest, SnapshotLoadAppliesLoadChecksAgain) {
    TestContext source;
    LoadAll(source);
    std::vector<uint8_t> bytes = Snapshot(source);
    // Set only after the snapshot is written, so the bytes do hold three skill rows. The load
    // reads them all and the check then refuses each, which leaves an empty table beside an
    // untouched Voice.
    SkillRow::DropAll = true;
    TestContext target;
    Velmo::MemoryStream in(bytes);
    target.LoadFromSerializeStream(in);
    SkillRow::DropAll = false;
    EXPECT_EQ(target.Skill->Count(), 0);
    EXPECT_EQ(target.Voice->Count(), 3);
}

TEST(SettingContextTest, NoArrayMarkerGivesAnEmptyTable) {
    TestContext source;
    LoadAll(source);
    // The arrays of Tip and of Voice, each cut out of a snapshot whose other tables are empty
    // (an empty array is four zero bytes).
    TestContext probe;
    // The tables are assigned by hand, without a load, to get snapshots in which only one of the
    // three arrays has rows.
    probe.Tip = source.Tip;
    probe.Skill = std::make_shared<SettingDictionary<uint32_t, SkillRow>>();
    probe.Voice = std::make_shared<SettingGroup<uint32_t, VoiceRow>>();
    std::vector<uint8_t> tipFirst = Snapshot(probe);
    probe.Tip = std::make_shared<SettingList<TipRow>>();
    probe.Voice = source.Voice;
    std::vector<uint8_t> voiceLast = Snapshot(probe);

    // The snapshot is the Tip array followed by two empty arrays of four bytes each, for Skill and
    // Voice. Dropping the last 8 bytes leaves the Tip array alone.
    std::vector<uint8_t> bytes(tipFirst.begin(), tipFirst.end() - 8);
    // Four 0xFF bytes where a count would stand mean that there is no array at all, unlike four
    // zero bytes, which mean an array of no rows.
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF});
    // Here Tip and Skill are the empty ones, so the Voice array starts at byte 8. The joined bytes
    // read as Tip with two rows, no array for Skill, then Voice with three rows.
    bytes.insert(bytes.end(), voiceLast.begin() + 8, voiceLast.end());
    std::vector<std::string> lines;
    TestContext target(false, [&](std::string_view l) { lines.emplace_back(l); });
    Velmo::MemoryStream in(bytes);
    target.LoadFromSerializeStream(in);
    EXPECT_EQ(target.Tip->Count(), 2);
    // A missing array still installs a table, so code that uses the context does not meet a null
    // pointer after a load that succeeded.
    ASSERT_NE(target.Skill, nullptr);
    EXPECT_EQ(target.Skill->Count(), 0);
    EXPECT_EQ(target.Voice->Count(), 3);
    EXPECT_EQ(lines[1], "DP ContextTests.SkillRow x0");
}

TEST(SettingContextTest, DamagedSnapshotsAreRefused) {
    TestContext source;
    LoadAll(source);
    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed);
        TestContext writer(compressed);
        LoadAll(writer);
        std::vector<uint8_t> bytes = Snapshot(writer);
        // Every truncation fails cleanly and leaves no finished load.
        for (size_t cut = 0; cut < bytes.size(); cut += std::max<size_t>(1, bytes.size() / 40)) {
            std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
            Velmo::MemoryStream in(part);
            TestContext target(compressed);
            // With no bytes at all the raw read fails at the first count, so its exception type is
            // fixed. For the other cuts the type depends on where the data ends, and any exception
            // will do.
            if (cut == 0 && !compressed) {
                EXPECT_THROW(target.LoadFromSerializeStream(in), Velmo::EndOfStreamException);
                continue;
            }
            EXPECT_ANY_THROW(target.LoadFromSerializeStream(in));
            EXPECT_EQ(target.Finished, 0);
        }
    }
    // A type code that names no known type, in place of the first row's.
    std::vector<uint8_t> bytes = Snapshot(source);
    // Bytes 0 to 3 are the row count of the Tip array, so byte 4 is the first byte of the first
    // row's type code. This holds only for an uncompressed snapshot, which is what source writes.
    bytes[4] ^= 0x5A;
    Velmo::MemoryStream in(bytes);
    TestContext target;
    EXPECT_ANY_THROW(target.LoadFromSerializeStream(in));
    EXPECT_EQ(target.Finished, 0);
    // Tip is read first and fails, so the load never gets as far as Skill.
    EXPECT_EQ(target.Skill, nullptr);  // tables after the failing one are unchanged
}

// What a load of the raw snapshot gives: the error, and the rows of each table installed.
struct Outcome {
    // Error stays empty when the load succeeds. Comparing whole outcomes checks the failure and
    // the tables installed before it in one step.
    std::string Error;
    std::vector<std::string> Tip, Skill, Voice;
    bool operator==(const Outcome&) const = default;
};

// The type name is part of the text, so two reads that throw different exceptions with the same
// message count as different. The name depends on the compiler, so compare these texts with each
// other and not with literals.
std::string ErrorText(const std::exception& e) { return std::string(typeid(e).name()) + ": " + e.what(); }

template <class C>
std::vector<std::string> Describe(const std::shared_ptr<C>& table) {
    std::vector<std::string> out;
    // A table that was never installed reads as "none" and an empty one as an empty list, so the
    // two cannot be confused.
    if (!table) return {"none"};
    for (const auto& row : *table) {
        // Picks the text by the table's row type at compile time; a row type without a branch here
        // would add nothing to the list. Tip rows show their run-time type, which makes a derived
        // row visible.
        if constexpr (std::is_same_v<typename C::RowType, TipRow>)
            out.push_back(row->GetType().FullName + " " + Velmo::StrOrEmpty(row->Text));
        // A null name and an empty one look the same here: the row with id 3 and no name gives "3
        // " with nothing after the space.
        if constexpr (std::is_same_v<typename C::RowType, SkillRow>)
            out.push_back(std::to_string(row->Id) + " " + Velmo::StrOrEmpty(row->Name));
        if constexpr (std::is_same_v<typename C::RowType, VoiceRow>)
            out.push_back(std::to_string(row->Hero) + "/" + std::to_string(row->Line));
    }
    return out;
}

Outcome ContextOutcome(const std::vector<uint8_t>& bytes) {
    TestContext context;
    Outcome o;
    try {
        Velmo::MemoryStream in(bytes);
        context.LoadFromStream(in);
    } catch (const std::exception& e) {
        o.Error = ErrorText(e);
    }
    // Described after a failed load as well, since the tables installed before the error are part
    // of what is compared.
    o.Tip = Describe(context.Tip);
    o.Skill = Describe(context.Skill);
    o.Voice = Describe(context.Voice);
    return o;
}

// Rows added through their load checks to a new table, installed only when all are added.
template <class C>
void Install(std::vector<std::shared_ptr<typename C::RowType>> rows, std::shared_ptr<C>& property) {
    auto container = std::make_shared<C>();
    // Filter applies the load checks first. If adding then throws, as for a duplicate key, the
    // property is left as it was, and the new container is dropped.
    container->AddRange(SettingIO::Filter(std::move(rows)));
    property = container;
}

// One table's array through the object encoding's own read, its rows added through their load
// checks.
template <class C>
void ReadThroughEncoding(Velmo::Serialization::ObjectSerializer& serializer, Velmo::Serialization::BinaryReader& reader,
                         std::shared_ptr<C>& property) {
    using Row = typename C::RowType;
    // Deserialize gets only an untyped address, so this variable must have exactly the type the
    // formatter is resolved for in the next statement.
    Velmo::Array<std::shared_ptr<Row>> rows;
    serializer.Resolver()
        .ResolveFormatter(Velmo::Serialization::TypeOf<Velmo::Array<std::shared_ptr<Row>>>())
        ->Deserialize(reader, &rows);
    std::vector<std::shared_ptr<Row>> kept;
    // An array that is marked as missing gives no rows and so an empty table, which is also what
    // the context makes of it.
    if (!rows.IsNull())
        for (const auto& row : rows) kept.push_back(row);
    Install(std::move(kept), property);
}

// The same bytes through the object encoding's own array read, one table after another, each
// table installed after its rows are read.
Outcome EncodingOutcome(const std::vector<uint8_t>& bytes) {
    Velmo::Serialization::ObjectSerializer serializer(MakeOptions(false).SerializerOptions);
    // One reader serves all three tables: each array starts where the one before it ended, so the
    // calls below must follow the snapshot's order of Tip, Skill, Voice.
    Velmo::Serialization::BinaryReader reader(bytes);
    Outcome o;
    std::shared_ptr<SettingList<TipRow>> tip;
    std::shared_ptr<SettingDictionary<uint32_t, SkillRow>> skill;
    std::shared_ptr<SettingGroup<uint32_t, VoiceRow>> voice;
    // An error in one table ends the sequence. The tables before it stay installed and those after
    // it stay null, as in a context whose load fails at the same place.
    try {
        ReadThroughEncoding(serializer, reader, tip);
        ReadThroughEncoding(serializer, reader, skill);
        ReadThroughEncoding(serializer, reader, voice);
    } catch (const std::exception& e) {
        o.Error = ErrorText(e);
    }
    o.Tip = Describe(tip);
    o.Skill = Describe(skill);
    o.Voice = Describe(voice);
    return o;
}

// Every cut of the bytes, and every byte changed three ways (tags, counts, lengths, presence
// bytes, text), gives the same rows or the same error through the context's read and the
// encoding's.
template <class ContextRead, class EncodingRead>
void ExpectDamageReadsAlike(const std::vector<uint8_t>& bytes, ContextRead context, EncodingRead encoding) {
    // The cuts stop short of the full length, so callers compare the undamaged bytes themselves.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        // A fatal failure returns from this function only, not from the test that called it. The
        // message names the cut so that a failing case can be repeated alone.
        ASSERT_EQ(context(part), encoding(part)) << "cut at " << cut;
    }
    for (size_t at = 0; at < bytes.size(); ++at) {
        // 0x01 changes a value by one, turning a count of 2 into 3; 0x80 flips the top bit, which
        // can be a sign or the mark of a longer length; 0xFF inverts the whole byte.
        for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}, uint8_t{0xFF}}) {
            std::vector<uint8_t> changed = bytes;
            changed[at] ^= flip;
            ASSERT_EQ(context(changed), encoding(changed)) << "byte " << at << " ^ " << int(flip);
        }
    }
}

TEST(SettingContextTest, SnapshotLoadReadsWhatTheObjectEncodingReads) {
    TestContext source;
    LoadAll(source);
    std::vector<uint8_t> bytes = Snapshot(source);
    ASSERT_EQ(ContextOutcome(bytes), EncodingOutcome(bytes));
    // Equal outcomes could also mean that both reads failed alike, so this makes sure the
    // undamaged snapshot loads without an error.
    EXPECT_EQ(ContextOutcome(bytes).Error, "");
    ExpectDamageReadsAlike(bytes, ContextOutcome, EncodingOutcome);
}

std::string DescribeWide(const WideRow& r) {
    // The quotes keep a null string, written as null, apart from an empty one, written as ''.
    auto text = [](const Velmo::String& s) { return s ? "'" + *s + "'" : std::string("null"); };
    std::ostringstream o;
    // Hexfloat prints floating-point values without rounding, so a difference in the last bit
    // shows. Small is cast to int because a stream would print an int8_t as a character.
    o << std::hexfloat << r.Id << ' ' << text(r.Note) << ' ' << r.Flag << ' ' << int(r.Small) << ' ' << r.Mid << ' '
      << r.Big << ' ' << r.Huge << ' ' << r.Ratio << ' ' << r.Precise << ' ' << int(r.Tone) << ' ';
    // A null list prints as null and an empty one as nothing. The loop that follows adds no text
    // for either.
    if (r.Values.IsNull()) o << "null";
    for (int32_t v : r.Values) o << v << ',';
    o << ' ' << (r.Maybe ? std::to_string(*r.Maybe) : "none") << ' ' << text(r.Label);
    return o.str();
}

struct WideOutcome {
    std::string Error;
    std::vector<std::string> Rows;
    bool operator==(const WideOutcome&) const = default;
    // The rows of a table that was installed, none of one that was not.
    void Describe(const SettingDictionary<uint32_t, WideRow>* table) {
        if (table)
            for (const auto& row : *table) Rows.push_back(DescribeWide(*row));
    }
};

WideOutcome WideContextOutcome(const std::vector<uint8_t>& bytes) {
    WideContext context("Wide");
    WideOutcome o;
    try {
        Velmo::MemoryStream in(bytes);
        context.LoadFromStream(in);
    } catch (const std::exception& e) {
        o.Error = ErrorText(e);
    }
    o.Describe(context.Rows.get());
    return o;
}

WideOutcome WideEncodingOutcome(const std::vector<uint8_t>& bytes) {
    Velmo::Serialization::ObjectSerializer serializer(MakeOptions(false).SerializerOptions);
    Velmo::Serialization::BinaryReader reader(bytes);
    WideOutcome o;
    std::shared_ptr<SettingDictionary<uint32_t, WideRow>> wide;
    try {
        ReadThroughEncoding(serializer, reader, wide);
    } catch (const std::exception& e) {
        o.Error = ErrorText(e);
    }
    o.Describe(wide.get());
    return o;
}

// The same array read by the member loop over the row's description, the read used when the
// compiled reader does not apply: a layout of the wide row made without one.
WideOutcome WideLoopOutcome(const std::vector<uint8_t>& bytes) {
    // Takes the row maker and the single-row read from the regular layout, so that the new layout
    // differs only in having no compiled reader.
    const SnapshotRowLayout& compiled = SnapshotLayoutOf<WideRow>();
    // Static because the damage test calls this function several times for each byte of the
    // snapshot, while one layout can serve all of those calls.
    static const SnapshotRowLayout loop(WideRow::StaticType(), sizeof(WideRow), compiled.MakeRow, compiled.ReadOne);
    Velmo::Serialization::ObjectSerializer serializer(MakeOptions(false).SerializerOptions);
    std::unique_ptr<SnapshotRowLayout::Checked> own;
    // Proves that the member loop is what gets tested. If this layout had a compiled reader, the
    // comparison would still pass but would say nothing about the loop.
    EXPECT_FALSE(loop.Check(serializer.Resolver(), false, own).Compiled);
    WideOutcome o;
    std::shared_ptr<SettingDictionary<uint32_t, WideRow>> wide;
    try {
        SnapshotInput in;
        in.Data = bytes;
        std::vector<std::shared_ptr<WideRow>> kept;
        for (auto& row : ReadSnapshotRows(in, serializer.Resolver(), false, loop).Rows)
            kept.push_back(std::dynamic_pointer_cast<WideRow>(row));
        // Runs only after the whole array has been read, so an error on the way leaves the table
        // null, as it does in the other two reads.
        Install(std::move(kept), wide);
    } catch (const std::exception& e) {
        o.Error = ErrorText(e);
    }
    o.Describe(wide.get());
    return o;
}

TEST(SettingContextTest, SnapshotReadsEveryMemberKindAsTheObjectEncodingDoes) {
    WideContext source("Wide");
    // The empty document adds no rows, but the walk installs the table, so source.Rows is not null
    // when rows are added by hand below.
    source.LoadFromXmlFiles([](const LoadXmlFileStep& step) { step.LoadXml("<root/>"); });
    auto full = std::make_shared<WideRow>();
    full->Id = 1;
    full->Note = "a note long enough to need storage of its own";
    full->Flag = true;
    // The integers from here to Huge stand at an end of their range, so a read with the wrong
    // width or sign cannot give the same value.
    full->Small = -128;
    full->Mid = 65535;
    full->Big = std::numeric_limits<int64_t>::min();
    full->Huge = std::numeric_limits<uint64_t>::max();
    full->Ratio = -1.5f;
    full->Precise = 1e300;
    full->Tone = Shade::Dark;
    full->Values = Velmo::Array<int32_t>{1, -2};
    full->Maybe = 5;
    full->Label = std::string(200, 'x');      // a length of two bytes
    auto bare = std::make_shared<WideRow>();  // null strings and list, no optional
    bare->Id = 2;
    auto odd = std::make_shared<WideRow>();
    odd->Id = 3;
    odd->Note = "";
    odd->Label = "\xFF\xFEok";  // not UTF-8: both reads repair it alike
    odd->Tone = Shade::Light;
    // An empty list, where the bare row has a null one. The two have to stay different through the
    // snapshot.
    odd->Values = Velmo::Array<int32_t>{};
    source.Rows->AddRange(std::vector<std::shared_ptr<WideRow>>{full, bare, odd});
    std::vector<uint8_t> bytes = Snapshot(source);

    // The reader made for the row type from its member list is the one in use.
    Velmo::Serialization::ObjectSerializer serializer(MakeOptions(false).SerializerOptions);
    std::unique_ptr<SnapshotRowLayout::Checked> own;
    EXPECT_TRUE(SnapshotLayoutOf<WideRow>().Check(serializer.Resolver(), false, own).Compiled);

    WideOutcome whole = WideContextOutcome(bytes);
    EXPECT_EQ(whole.Error, "");
    ASSERT_EQ(whole.Rows.size(), 3u);
    EXPECT_EQ(whole.Rows[0], DescribeWide(*full));
    // The third row is not compared with its original, because its label is repaired on the way
    // and comes back changed. The comparison with the object encoding covers it.
    EXPECT_EQ(whole.Rows[1], DescribeWide(*bare));
    ASSERT_EQ(whole, WideEncodingOutcome(bytes));
    ExpectDamageReadsAlike(bytes, WideContextOutcome, WideEncodingOutcome);
    // The member loop, whole and damaged, reads the same.
    ASSERT_EQ(WideLoopOutcome(bytes), whole);
    ExpectDamageReadsAlike(bytes, WideLoopOutcome, WideEncodingOutcome);
}

// Short texts of the lengths around the one-word and two-word reads, ASCII or with a byte outside
// it, and the last row's texts close to the end of the bytes: the context reads them, whole and
// damaged, as the object encoding does.
TEST(SettingContextTest, SnapshotReadsShortTextsAroundTheWordSizesAsTheObjectEncodingDoes) {
    WideContext source("Wide");
    source.LoadFromXmlFiles([](const LoadXmlFileStep& step) { step.LoadXml("<root/>"); });
    std::vector<std::shared_ptr<WideRow>> rows;
    // 7, 8 and 9 lie around one word of eight bytes, 15 and 16 around two; 0 and 1 are the
    // shortest texts.
    for (size_t length : {0, 1, 7, 8, 9, 15, 16}) {
        auto row = std::make_shared<WideRow>();
        // One more than the length, since the row of length 0 would otherwise have id 0 and be
        // dropped by its load check.
        row->Id = static_cast<uint32_t>(length + 1);
        row->Label = std::string(length, static_cast<char>('a' + length));
        row->Note = std::string(length, 'n');
        // 0xE9 opens a longer UTF-8 sequence, but no continuation byte follows it, so it is
        // invalid wherever it stands. The empty text has no byte to change. Label stays pure
        // ASCII, which puts both kinds in every row that has text.
        if (length > 0) (*row->Note)[length / 2] = '\xE9';  // not UTF-8 alone: repaired by both
        rows.push_back(row);
    }
    source.Rows->AddRange(rows);
    std::vector<uint8_t> bytes = Snapshot(source);

    WideOutcome read = WideContextOutcome(bytes);
    EXPECT_EQ(read.Error, "");
    ASSERT_EQ(read.Rows.size(), rows.size());
    WideRow repaired;
    repaired.Id = 16;
    repaired.Label = std::string(15, 'p');
    // The row of length 15 has its bad byte at index 15 / 2 = 7, between seven letters on each
    // side. The repair puts U+FFFD there, whose UTF-8 form is EF BF BD, so the text grows from 15
    // bytes to 17.
    repaired.Note = "nnnnnnn\xEF\xBF\xBDnnnnnnn";
    // Index 5 is the sixth length in the list, 15, which gives the id 16 and a label of 'a' + 15,
    // the letter p.
    EXPECT_EQ(read.Rows[5], DescribeWide(repaired));
    ASSERT_EQ(read, WideEncodingOutcome(bytes));
    ExpectDamageReadsAlike(bytes, WideContextOutcome, WideEncodingOutcome);
}

// Hands out its bytes changed: only its own Read gives the snapshot.
class FlippingStream : public Velmo::MemoryStream {
public:
    using MemoryStream::MemoryStream;
    // Changes only the n bytes that were really read; the rest of the buffer is left alone.
    size_t Read(std::span<uint8_t> buffer) override {
        size_t n = MemoryStream::Read(buffer);
        for (size_t i = 0; i < n; ++i) buffer[i] ^= 0x5A;
        return n;
    }
};

TEST(SettingContextTest, SnapshotIsReadThroughTheStreamsOwnRead) {
    TestContext source;
    LoadAll(source);
    std::vector<uint8_t> bytes = Snapshot(source);
    // XOR with the same value twice gives the byte back, so the stream's Read yields the true
    // snapshot. A load that took the stored bytes by another way would get the changed ones and
    // fail.
    for (uint8_t& b : bytes) b ^= 0x5A;
    FlippingStream in(bytes);
    TestContext target;
    target.LoadFromSerializeStream(in);
    EXPECT_EQ(Describe(target.Skill), (std::vector<std::string>{"1 slash", "2 火球", "3 "}));
    // The load must also use up the stream, with nothing left unread after the last table.
    EXPECT_EQ(in.Position(), in.Length());
}

TEST(SettingContextTest, SnapshotKeepsRowsOfDerivedTypes) {
    TestContext source;
    LoadAll(source);
    auto derived = std::make_shared<UndeclaredRow>();
    derived->Text = "derived";
    // Added straight to the table, because no file can produce this type. The snapshot writes a
    // type code with each row, so the load can make an UndeclaredRow again and not just its base.
    source.Tip->AddRange(std::vector<std::shared_ptr<TipRow>>{derived});
    std::vector<uint8_t> bytes = Snapshot(source);
    TestContext target;
    Velmo::MemoryStream in(bytes);
    target.LoadFromSerializeStream(in);
    EXPECT_EQ(Describe(target.Tip), (std::vector<std::string>{"ContextTests.TipRow a", "ContextTests.TipRow b",
                                                              "ContextTests.UndeclaredRow derived"}));
}

TEST(SettingContextTest, LoadedRowsOwnTheirSharedPointersAndOutliveTheContext) {
    const std::string xml =
        "<root><self id='1' text='a long text that needs storage of its own'/><self id='2'/></root>";
    // Lives outside the loop because the first pass, from XML, writes the bytes that the second
    // pass loads. The order of the two passes therefore matters.
    std::vector<uint8_t> bytes;
    for (bool snapshot : {false, true}) {
        SCOPED_TRACE(snapshot);
        SelfRow::Filed().clear();
        {
            SelfContext context("Self");
            if (!snapshot) {
                context.LoadFromXmlFiles([&](const LoadXmlFileStep& step) { step.LoadXml(xml); });
                bytes = [&] {
                    Velmo::MemoryStream out;
                    context.SaveToSerializeStream(out);
                    return out.ToArray();
                }();
            } else {
                Velmo::MemoryStream in(bytes);
                context.LoadFromSerializeStream(in);
            }
            // Two entries also show that saving files no rows. The check is fatal because the
            // lines after it index the list.
            ASSERT_EQ(SelfRow::Filed().size(), 2u);
            // Compares addresses: the row filed by the load check and the row in the table must be
            // one object, not copies.
            EXPECT_EQ(SelfRow::Filed()[0].get(), context.Rows->Find(1));
        }
        // The filed rows alone keep them, after the context and its tables are gone.
        EXPECT_EQ(SelfRow::Filed()[0]->Text, "a long text that needs storage of its own");
        EXPECT_EQ(SelfRow::Filed()[1]->Id, 2u);
        EXPECT_EQ(SelfRow::Filed()[1]->weak_from_this().lock(), SelfRow::Filed()[1]);
    }
    // Lets go of the last references, so that the rows do not live on in the static list after the
    // test.
    SelfRow::Filed().clear();
}

TEST(SettingContextTest, SecretEnciphersTheSnapshotWithTripleDesByDefault) {
    // Key and IV from the secret, then Triple DES CBC with PKCS#7 padding.
    auto cipher = SnapshotCipher::TripleDES();
    // The key and IV lengths come from the cipher, so the same derivation serves any algorithm.
    Velmo::Utilities::KeyAndIV kv = Velmo::Utilities::Utility::Secret2KV(cipher->Sizes(), "velmo");
    const std::string plain = "Hello, snapshot!";
    auto sealed = cipher->Encrypt(kv.Key, kv.IV, std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()));
    // The text is 16 bytes, exactly two blocks of 8. PKCS#7 then adds a whole block of padding,
    // which makes 24 bytes or 48 hex digits. The fixed result pins the key derivation and the
    // cipher together.
    EXPECT_EQ(Velmo::Utilities::Utility::ToHexString(sealed), "82BD8C0FCB332868B4295CBDE392353784EA340FE891AB5A");

    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed);
        TestContext source(compressed, {}, "velmo");
        LoadAll(source);
        std::vector<uint8_t> bytes = Snapshot(source);
        TestContext open(false);
        LoadAll(open);
        std::vector<uint8_t> clear = Snapshot(open);
        EXPECT_NE(bytes, clear);
        // Padding fills the last block, so the size is a multiple of the 8-byte Triple DES block,
        // compressed or not.
        EXPECT_EQ(bytes.size() % 8, 0u);

        TestContext target(compressed, {}, "velmo");
        Velmo::MemoryStream in(bytes);
        target.LoadFromSerializeStream(in);
        EXPECT_EQ(target.Skill->Count(), 3);
        EXPECT_EQ(target.Finished, 1);

        TestContext wrong(compressed, {}, "other");
        Velmo::MemoryStream again(bytes);
        // Where a wrong key shows depends on the bytes it produces, so no exception type is named.
        // What counts is that the load fails and the finish hook does not run.
        EXPECT_ANY_THROW(wrong.LoadFromSerializeStream(again));
        EXPECT_EQ(wrong.Finished, 0);
    }

    // A cipher factory picks another algorithm.
    SettingContextOptions aes = MakeOptions(true, {}, "velmo");
    // Replaces the default cipher through the options, and both the writing and the reading
    // context must be given it.
    aes.CreateSecretAlgorithm = [] { return SnapshotCipher::Aes256(); };
    TestContext source(aes);
    LoadAll(source);
    std::vector<uint8_t> bytes = Snapshot(source);
    EXPECT_EQ(bytes.size() % 16, 0u);
    TestContext tripleDes(true, {}, "velmo");
    Velmo::MemoryStream in(bytes);
    // The same secret does not help if the algorithm differs: the reader still uses the default
    // cipher.
    EXPECT_ANY_THROW(tripleDes.LoadFromSerializeStream(in));
    TestContext target(aes);
    Velmo::MemoryStream again(bytes);
    target.LoadFromSerializeStream(again);
    EXPECT_EQ(target.Voice->Count(), 3);
}

TEST(SettingContextTest, SavingBeforeLoadingFails) {
    TestContext context;
    Velmo::MemoryStream out;
    try {
        context.SaveToSerializeStream(out);
        FAIL();
    } catch (const Velmo::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Data Not Load.");
    }
    // The check comes before any output, so a failed save leaves the stream empty and not partly
    // written.
    EXPECT_EQ(out.Length(), 0);
}

TEST(SettingContextTest, ClearEmptiesTablesInPlace) {
    TestContext context;
    context.Clear();  // nothing loaded yet: only the hook runs
    EXPECT_EQ(context.Cleared, 1);
    LoadAll(context);
    // Held to show that Clear works on the same table object. Code that keeps a table sees it
    // become empty, whereas after a new load it would keep the old rows.
    auto skill = context.Skill;
    context.Clear();
    EXPECT_EQ(context.Cleared, 2);
    EXPECT_EQ(context.Skill, skill);
    EXPECT_EQ(skill->Count(), 0);
    EXPECT_EQ(context.Voice->Count(), 0);
}

// The game-data context's 48 property names, in the order its tables load and its snapshots list
// them: byte-wise order, so "IAP" comes before "InviteReward" and "Item".
const char* const kGameTables[] = {
    "AreaStage",
    "Badge",
    "BattleBackground",
    "BattleStyle",
    "Buff",
    "CrusadeReward",
    "CrusadeStage",
    "Crystal",
    "CrystalCombine",
    "DemandMaterial",
    "Dialog",
    "DrawCard",
    "ElementCounter",
    "EnvironmentVariable",
    "Exceed",
    "ExceedItem",
    "Exp",
    "Explore",
    "FavorabilityBuff",
    "Feature",
    "Filter",
    "Guide",
    "Hero",
    "HeroBook",
    "HeroGrowthCurve",
    "IAP",
    "InviteReward",
    "Item",
    "ItemSource",
    "JiugonggeQuest",
    "JiugonggeReward",
    "LoadingComment",
    "LoginGift",
    "Monster",
    "MonsterElementCounter",
    "Parameter",
    "Quest",
    "Reserved",
    "Shop",
    "ShopItem",
    "ShopTab",
    "Skill",
    "SpecialItem",
    "SpineFace",
    "Stage",
    "StrengthCombine",
    "String",
    "Voice",
};

class FortyEightTables : public SettingContext {
public:
    FortyEightTables() : SettingContext(MakeOptions(false)) {}
    // The tables share one row type and so one priority, which leaves the name as the only thing
    // to sort by. The size must match the list of names, since the loop below counts down from
    // index 47.
    std::shared_ptr<SettingDictionary<uint32_t, SkillRow>> Slots[48];

protected:
    void RegisterTables(TableRegistry& tables) override {
        // Registered back to front: the order must come from the names alone.
        for (int i = 47; i >= 0; --i) tables.Add(kGameTables[i], Slots[i]);
    }
};

TEST(SettingContextTest, TablesOfEqualPriorityLoadInByteWiseNameOrder) {
    FortyEightTables context;
    std::vector<std::string> names;
    // The sorted order can be read from Tables() without loading anything, so no files are needed
    // here.
    for (const auto& t : context.Tables()) names.emplace_back(t.Name());
    EXPECT_EQ(names, std::vector<std::string>(std::begin(kGameTables), std::end(kGameTables)));
    // Gives the index of a name, or the number of names if it is missing; the full comparison
    // above already rules that out.
    auto pos = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(pos("AreaStage"), pos("Buff"));
    EXPECT_LT(pos("Buff"), pos("IAP"));
    EXPECT_LT(pos("IAP"), pos("Item"));
}

}  // namespace
