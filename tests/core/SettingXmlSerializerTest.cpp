/*
 * Tests reading and writing setting rows as XML: value conversion, list forms, error texts,
 * mapping overrides, and agreement between two readers. ColumnsRow declares how its members map to
 * attributes and child elements; the tests feed documents to XmlSettingSerializer and compare the
 * resulting members. Overrides wraps a change to that mapping as a builder, which is passed to the
 * read and, where a test writes, to the write too. The last tests run the single-pass reader and
 * the tree reader on the same text and compare their rows, errors and log lines as strings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Settings/SettingDictionary.h"
#include "core/Settings/SettingIO.h"
#include "core/Settings/XmlSettingSerializer.h"
#include "tests/support/LogCapture.h"

namespace Tests {

// Each value is mapped to its own XML text below, so "平靜" reads as Calm while the text "Calm" is
// refused. Spare is left out of that mapping: it has no text, and neither "9" can be read nor the
// value written.
enum class Mood : uint8_t { Calm = 0, Angry = 1, Happy = 2, Spare = 9 };
VELMO_ENUM(Mood, "Tests.Mood")
VELMO_XML_ENUM(Mood, (Calm, "平靜"), (Angry, "憤怒"), (Happy, "Happy"))

enum class Code : uint32_t { None = 0, First = 1, Big = 301 };
// The XML text of a Code is its number, so "301" reads as Big. None is not listed, which makes "0"
// an invalid text and a row still holding None unwritable; tests that write rows therefore set Key
// first.
VELMO_ENUM(Code, "Tests.Code")
VELMO_XML_ENUM_VALUES(Code, First, Big)

enum class Side : uint8_t { NONE = 0, GOTOCENTER = 0, LEFT = 3 };
// Here the enumerator names are the XML texts. NONE and GOTOCENTER share the value 0, so both
// names read to the same value.
VELMO_ENUM(Side, "Tests.Side")
VELMO_XML_ENUM_NAMES(Side, NONE, GOTOCENTER, LEFT)

// One column of every supported kind.
class ColumnsRow : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    // Id 0 is also what a row without the attribute ends up with, and OnLoadFinished rejects it.
    uint32_t Id = 0;
    bool Flag = false;
    int8_t I8 = 0;
    uint8_t U8 = 0;
    int16_t I16 = 0;
    uint16_t U16 = 0;
    int32_t I32 = 7;  // a constructor default that an absent attribute keeps
    int64_t I64 = 0;
    uint64_t U64 = 0;
    float F32 = 0;
    double F64 = 0;
    Velmo::String Text = std::string("default");
    Velmo::DateTime When;
    Mood Feeling = Mood::Calm;
    Code Key = Code::None;
    Side Pan = Side::NONE;
    // Starts as null and not as empty, so a test can tell a list that was never given from one
    // given with no entries. Stages does the same for a list of child elements.
    Velmo::Array<int32_t> Numbers = Velmo::Array<int32_t>::Null();
    Velmo::Array<Mood> Moods;
    Velmo::Array<uint32_t> Stages = Velmo::Array<uint32_t>::Null();
    Velmo::Array<Velmo::String> Items;
    // Not a column: it appears neither in the record nor in the XML mapping.
    int Checks = 0;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override {
        ++Checks;
        return Id != 0;
    }

    // A serialized member appears in both lists: the record names it, and the setting mapping
    // gives its XML name. A plain name means an attribute of the row's element; XmlElements means
    // one child element per list entry. The override tests look members up by their C++ names,
    // such as "I32".
    VELMO_RECORD(ColumnsRow, "Tests.ColumnsRow", ::Velmo::Serialization::Object, Id, Flag, I8, U8, I16, U16, I32, I64,
                 U64, F32, F64, Text, When, Feeling, Key, Pan, Numbers, Moods, Stages, Items)
    VELMO_SETTING(ColumnsRow, VELMO_FILES("columns.xml"), (Id, "id"), (Flag, "flag"), (I8, "i8"), (U8, "u8"),
                  (I16, "i16"), (U16, "u16"), (I32, "i32"), (I64, "i64"), (U64, "u64"), (F32, "f32"), (F64, "f64"),
                  (Text, "text"), (When, "when"), (Feeling, "feeling"), (Key, "key"), (Pan, "pan"),
                  (Numbers, "numbers"), (Moods, "moods"), (Stages, ::Velmo::Settings::XmlElements("stage")),
                  (Items, ::Velmo::Settings::XmlElements("item")))
};

VELMO_DEFINE_RECORDS(ColumnsRow)

// Columns of a base and of the row itself, with the row's object part behind another base (a
// polymorphic one, which the layout puts first), so that no column lies where it would in a row
// of its declaring class alone.
struct Padding {
    virtual ~Padding() = default;
    // Known values that no column maps to. A column written at a wrong offset could land here, so
    // the test checks them after the read.
    int64_t Before[3] = {1, 2, 3};
};
class NamedEntry : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    Velmo::String Name;
    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }
};
// Id and Name come from NamedEntry, while Level, Feeling and Scale are its own, so the mapping has
// to reach members at both levels of the hierarchy.
class ShiftedRow : public Padding, public NamedEntry {
public:
    int16_t Level = 0;
    Mood Feeling = Mood::Calm;
    double Scale = 0;

    VELMO_RECORD(ShiftedRow, "Tests.ShiftedRow", ::Velmo::Serialization::Object, Id, Name, Level, Feeling, Scale)
    VELMO_SETTING(ShiftedRow, VELMO_FILES("shifted.xml"), (Id, "id"), (Name, "name"), (Level, "level"),
                  (Feeling, "feeling"), (Scale, "scale"))
};

VELMO_DEFINE_RECORDS(ShiftedRow)

}  // namespace Tests

namespace {

using namespace Velmo::Settings;
using Tests::ColumnsRow;
using Velmo::DateTime;
using Velmo::DateTimeKind;

// Wraps the attributes and children in a document with one row and returns that row. Id 1 is
// always written first, so cases need not give one. For example, flag="0" becomes <columns id="1"
// flag="0" /> inside <root>. Any row count other than one throws, so a skipped row cannot pass
// unnoticed.
std::shared_ptr<ColumnsRow> ReadOne(const std::string& attributes, const std::string& children = {}) {
    std::string xml = "<root>\n  <columns id=\"1\" " + attributes +
                      (children.empty() ? " />" : ">" + children + "</columns>") + "\n</root>";
    auto rows = XmlSettingSerializer::ReadXml<ColumnsRow>(xml, "columns");
    if (rows.size() != 1) throw std::logic_error("expected one row");
    return rows.front();
}

// A builder that merges the overrides `build` makes.
XmlSerializerBuilder Overrides(std::function<void(OverrideXml&)> build) {
    // Holds its own copy of build, so the builder may be kept and used for several reads and
    // writes. Each run starts from a fresh OverrideXml, commits it and merges the result into the
    // mapper it was given.
    return [build](const Velmo::Serialization::TypeInfo&, XmlSettingMapper& mapper) {
        OverrideXml o;
        build(o);
        mapper.Overrides().Merge(o.Commit());
    };
}

// One conversion: attributes for ReadOne and a predicate over the row they give.
struct GoodCase {
    const char* Attributes;
    std::function<bool(const ColumnsRow&)> Check;
};

TEST(XmlSettingSerializerTest, ConvertsEveryColumnType) {
    // The integer cases sit on the limits of their types, such as -128 and 255, so a conversion
    // that is off by one at the edge fails. Signs, leading zeros and surrounding blanks are
    // accepted, as "+00042" and " 1 " show, and an unsigned column accepts "-0".
    const GoodCase cases[] = {
        {R"(flag="true")", [](const ColumnsRow& r) { return r.Flag; }},
        {R"(flag=" 1 ")", [](const ColumnsRow& r) { return r.Flag; }},
        {R"(flag="0")", [](const ColumnsRow& r) { return !r.Flag; }},
        {R"(i8="-128" u8="255")", [](const ColumnsRow& r) { return r.I8 == -128 && r.U8 == 255; }},
        {R"(i16="+00042" u16="65535")", [](const ColumnsRow& r) { return r.I16 == 42 && r.U16 == 65535; }},
        {R"(i32="-2147483648")", [](const ColumnsRow& r) { return r.I32 == INT32_MIN; }},
        {R"(i64="9223372036854775807" u64="18446744073709551615")",
         [](const ColumnsRow& r) { return r.I64 == INT64_MAX && r.U64 == UINT64_MAX; }},
        {R"(u64="-0")", [](const ColumnsRow& r) { return r.U64 == 0; }},
        // Either side of the longest bare digits read in one pass.
        {R"(i64="999999999999999999" u64="9999999999999999999")",
         [](const ColumnsRow& r) { return r.I64 == 999999999999999999 && r.U64 == 9999999999999999999u; }},
        {R"(f32="1.5" f64="-2.5e-3")", [](const ColumnsRow& r) { return r.F32 == 1.5f && r.F64 == -2.5e-3; }},
        {R"(f32=".1")", [](const ColumnsRow& r) { return r.F32 == 0.1f; }},
        {R"(f32="INF" f64="-INF")",
         [](const ColumnsRow& r) { return std::isinf(r.F32) && r.F64 < 0 && std::isinf(r.F64); }},
        {R"(text="a &amp; &lt;b&gt; &#x4E2D;")", [](const ColumnsRow& r) { return r.Text == "a & <b> 中"; }},
        {R"(text="")", [](const ColumnsRow& r) { return r.Text == ""; }},
        {R"(when="2023-04-05")",
         [](const ColumnsRow& r) { return r.When == DateTime(2023, 4, 5) && r.When.Kind() == DateTimeKind::Unspecified; }},
        {R"(when="2023-04-05T06:07:08.1234567Z")",
         [](const ColumnsRow& r) {
             // A tick is 100 nanoseconds, so the seven fraction digits .1234567 are exactly
             // 1234567 ticks. The trailing Z must also set the kind to Utc, which the date-only
             // case above leaves Unspecified.
             return r.When == DateTime(2023, 4, 5, 6, 7, 8).AddTicks(1234567) && r.When.Kind() == DateTimeKind::Utc;
         }},
        {R"(feeling="憤怒")", [](const ColumnsRow& r) { return r.Feeling == Tests::Mood::Angry; }},
        {R"(feeling="Happy")", [](const ColumnsRow& r) { return r.Feeling == Tests::Mood::Happy; }},
        {R"(key="301")", [](const ColumnsRow& r) { return r.Key == Tests::Code::Big; }},
        {R"(pan="GOTOCENTER")", [](const ColumnsRow& r) { return r.Pan == Tests::Side::NONE; }},
        {R"(pan="LEFT")", [](const ColumnsRow& r) { return r.Pan == Tests::Side::LEFT; }},
        // Absent attributes keep the constructor's values; undeclared ones are ignored.
        {R"(unknown="x")", [](const ColumnsRow& r) { return r.I32 == 7 && r.Text == "default" && r.Numbers.IsNull(); }},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.Attributes);
        // Each case gets a newly read row, so members it does not mention still hold the
        // constructor's values.
        EXPECT_TRUE(c.Check(*ReadOne(c.Attributes)));
    }
}

// The reader remembers which column each attribute position named in the rows before; rows of one
// file that order, add or leave out attributes differently must still read by name.
TEST(XmlSettingSerializerTest, RowsReadByNameWhateverTheirAttributeOrder) {
    const std::string xml = "<root>\n"
                            "  <columns id=\"1\" i32=\"10\" text=\"a\" />\n"
                            "  <columns text=\"b\" id=\"2\" i32=\"20\" />\n"
                            "  <columns id=\"3\" unknown=\"x\" i32=\"30\" />\n"
                            "  <columns id=\"4\" text=\"d\" />\n"
                            "  <columns id=\"5\" i32=\"50\" text=\"e\" u8=\"5\" />\n"
                            "</root>";
    auto rows = XmlSettingSerializer::ReadXml<ColumnsRow>(xml, "columns");
    ASSERT_EQ(rows.size(), 5u);
    // The 7 and "default" entries are constructor values: row 3 has no text and row 4 has no i32.
    // If a value or a remembered column leaked from the row before, row 4 would show 30 instead of
    // 7.
    const struct {
        uint32_t id;
        int32_t i32;
        const char* text;
        uint8_t u8;
    } expected[] = {{1, 10, "a", 0}, {2, 20, "b", 0}, {3, 30, "default", 0}, {4, 7, "d", 0}, {5, 50, "e", 5}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->Id, expected[i].id);
        EXPECT_EQ(rows[i]->I32, expected[i].i32);
        EXPECT_TRUE(rows[i]->Text == expected[i].text);
        EXPECT_EQ(rows[i]->U8, expected[i].u8);
    }
}

TEST(XmlSettingSerializerTest, ReadsBothListForms) {
    // Covers both forms at once: one attribute holding entries separated by white space, where
    // runs and outer blanks count for nothing, and repeated child elements. The <other> element
    // between the two stages belongs to no column and must not break up the list.
    auto row = ReadOne(R"(numbers=" 1 -2  3 " moods="平靜 Happy")",
                       "<stage>12</stage><other>9</other><stage> 34 </stage><item>劍</item><item/>");
    EXPECT_EQ(row->Numbers, (Velmo::Array<int32_t>{1, -2, 3}));
    EXPECT_EQ(row->Moods, (Velmo::Array<Tests::Mood>{Tests::Mood::Calm, Tests::Mood::Happy}));
    EXPECT_EQ(row->Stages, (Velmo::Array<uint32_t>{12, 34}));
    // An element without text still counts as an entry, so <item/> adds an empty string instead of
    // being skipped.
    EXPECT_EQ(row->Items, (Velmo::Array<Velmo::String>{std::string("劍"), std::string("")}));

    // An attribute that is present but empty gives a list with a value and no entries, which
    // differs from the null list the constructor sets.
    auto empty = ReadOne(R"(numbers="")");
    EXPECT_TRUE(empty->Numbers.HasValue());
    EXPECT_TRUE(empty->Numbers.empty());
    // No list element at all: the constructor's (absent) list stays.
    EXPECT_TRUE(empty->Stages.IsNull());
}

// Inputs for ReadOne that must fail, with the attribute and the inner message the error has to
// report.
struct BadCase {
    const char* Attributes;
    const char* Children;
    const char* Attribute;  // named by the detailed error; empty when the error cannot name one
    const char* Inner;
};

TEST(XmlSettingSerializerTest, RefusesTextsThatDoNotConvert) {
    // The cases separate three kinds of failure: out of range ("256" for a byte), wrong format
    // ("1.0" or an empty text for an integer), and no such value. INF must be in capitals, so
    // "inf" is a format error. Mood refuses "9" although Spare has that number, because only
    // mapped texts count.
    const BadCase cases[] = {
        {R"(u8="256")", "", "u8", "Value was either too large or too small for a Byte."},
        {R"(u16="-1")", "", "u16", "Value was either too large or too small for an UInt16."},
        {R"(i32="2147483648")", "", "i32", "Value was either too large or too small for an Int32."},
        {R"(u64="18446744073709551616")", "", "u64", "Value was either too large or too small for an UInt64."},
        {R"(i32="1.0")", "", "i32", "Input string was not in a correct format."},
        {R"(i32="")", "", "i32", "Input string was not in a correct format."},
        {R"(i64="0x10")", "", "i64", "Input string was not in a correct format."},
        {R"(f32="1,5")", "", "f32", "Input string was not in a correct format."},
        {R"(f32="1e39")", "", "f32", "Value was either too large or too small for a Single."},
        {R"(f32="inf")", "", "f32", "Input string was not in a correct format."},
        {R"(flag="yes")", "", "flag", "The string 'yes' is not a valid Boolean value."},
        {R"(when="2023-02-30")", "", "when", "Input string was not in a correct format."},
        {R"(feeling="Calm")", "", "feeling", "Instance validation error: 'Calm' is not a valid value for Mood."},
        {R"(feeling="9")", "", "feeling", "Instance validation error: '9' is not a valid value for Mood."},
        {R"(key="0")", "", "key", "Instance validation error: '0' is not a valid value for Code."},
        {R"(numbers="1 x")", "", "numbers", "Input string was not in a correct format."},
        {"", "<stage>x</stage>", "", "Input string was not in a correct format."},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.Attributes);
        try {
            ReadOne(c.Attributes, c.Children);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ParseDeserializeException& e) {
            // The text "Attribute: '" is 12 characters long, so the substring begins at the
            // attribute's name. It is cut to the length of the expected name, which for u8
            // compares two characters.
            EXPECT_EQ(std::string(c.Attribute),
                      std::string(e.what()).substr(std::string(e.what()).find("Attribute: '") + 12,
                                                   std::string(c.Attribute).size()));
            EXPECT_EQ(e.Cause().InnerMessage(), c.Inner);
        } catch (const XmlDocumentException& e) {
            // The plain document error carries no attribute name, so it is accepted only for cases
            // that expect none, such as the bad text inside <stage>.
            EXPECT_STREQ(c.Attribute, "");
            EXPECT_EQ(e.InnerMessage(), c.Inner);
        }
    }
}

TEST(XmlSettingSerializerTest, DetailedErrorGivesLineColumnAttributeAndLine) {
    // The column counts UTF-16 units, so the CJK text before the attribute counts one per character.
    const std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                            "<root>\n"
                            "\n"
                            "\t<columns text=\"天空\" u8=\"x\" />\n"
                            "</root>\n";
    try {
        XmlSettingSerializer::ReadXml<ColumnsRow>(xml, "columns");
        FAIL() << "accepted";
    } catch (const ParseDeserializeException& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Load xml data to ColumnsRow type error occurred\nPosition: Line 4 Char 21\nAttribute: 'u8'\nContent: \n"
            "\t<columns text=\"天空\" u8=\"x\" />");
        EXPECT_STREQ(e.Cause().what(), "There is an error in XML document (4, 21).");
    }
}

TEST(XmlSettingSerializerTest, RefusesMalformedDocuments) {
    // Covers a tag closed by the wrong name, an unexpected root, an empty text, and an attribute
    // value whose quote never ends.
    const struct {
        const char* Xml;
        const char* Inner;
    } cases[] = {
        {"<root><columns id=\"1\"></root>", "Start-end tags mismatch"},
        {"<other><columns id=\"1\"/></other>", "<other xmlns=''> was not expected."},
        {"", "No document element found"},
        {"<root><columns id=\"1\" id2=\"2/></root>", "Error parsing element attribute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Xml);
        try {
            XmlSettingSerializer::ReadXml<ColumnsRow>(c.Xml, "columns");
            ADD_FAILURE() << "accepted";
        } catch (const ParseDeserializeException& e) {
            // Some failures arrive with the detailed position error around them and some without.
            // Both carry the same kind of inner message, so either type is accepted as long as
            // that text matches.
            EXPECT_EQ(e.Cause().InnerMessage(), c.Inner);
        } catch (const XmlDocumentException& e) {
            EXPECT_EQ(e.InnerMessage(), c.Inner);
        }
    }
}

TEST(XmlSettingSerializerTest, EmptyRootAndForeignElementsGiveNoRows) {
    // Both calls return an empty list and do not throw: a root without rows is valid, and foreign
    // elements or loose text under the root are passed over.
    EXPECT_TRUE(XmlSettingSerializer::ReadXml<ColumnsRow>("<root/>", "columns").empty());
    EXPECT_TRUE(XmlSettingSerializer::ReadXml<ColumnsRow>("<root><other id='1'/>text</root>", "columns").empty());
}

TEST(XmlSettingSerializerTest, ReadsUtf16WithByteOrderMark) {
    std::u16string text = u"<root><columns id=\"4\" feeling=\"憤怒\"/></root>";
    // FF FE is the byte order mark of little-endian UTF-16, so the loop writes the low byte of
    // each unit first: '<' becomes 3C 00.
    std::vector<uint8_t> bytes = {0xFF, 0xFE};
    for (char16_t u : text) {
        bytes.push_back(static_cast<uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<uint8_t>(u >> 8));
    }
    auto rows = XmlSettingSerializer::ReadFromBytes<ColumnsRow>(bytes, "columns");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Feeling, Tests::Mood::Angry);
}

TEST(XmlSettingSerializerTest, WrittenDocumentReadsBack) {
    auto row = std::make_shared<ColumnsRow>();
    row->Id = 3;
    row->Flag = true;
    row->I64 = -5;
    // Neither 0.1f nor 1.0 / 3.0 is exact in decimal, and both are compared with == after the
    // read. The writer therefore has to give enough digits to restore the same bits.
    row->F32 = 0.1f;
    row->F64 = 1.0 / 3.0;
    // Quotes, markup characters, a line feed and a tab in an attribute value. XML turns a raw line
    // feed or tab there into a space, so the text comes back equal only if they are written as
    // character references.
    row->Text = std::string("<\"a\" & b>\n\t");
    row->When = DateTime(2020, 1, 2, 3, 4, 5, 6, DateTimeKind::Utc);
    row->Feeling = Tests::Mood::Angry;
    row->Key = Tests::Code::Big;
    row->Numbers = {5, 6};
    row->Stages = {1, 2};
    row->Items = {std::string("x&y")};
    auto absent = std::make_shared<ColumnsRow>();
    absent->Id = 4;
    // Makes the text absent, which is different from empty: an empty string would be written and
    // read back as "".
    absent->Text.reset();
    absent->Key = Tests::Code::First;  // None has no XML text

    std::vector<std::shared_ptr<ColumnsRow>> rows{row, absent};
    std::string xml = XmlSettingSerializer::WriteToString<ColumnsRow>(rows, "columns");
    auto back = XmlSettingSerializer::ReadXml<ColumnsRow>(xml, "columns");
    ASSERT_EQ(back.size(), 2u);
    // The type information of a shared pointer to a row is that of the row itself.
    EXPECT_EQ(Velmo::Serialization::TypeOf<std::shared_ptr<ColumnsRow>>().FullName, "Tests.ColumnsRow");
    const ColumnsRow& r = *back[0];
    EXPECT_TRUE(r.Flag);
    EXPECT_EQ(r.I64, -5);
    EXPECT_EQ(r.F32, 0.1f);
    EXPECT_EQ(r.F64, 1.0 / 3.0);
    EXPECT_EQ(r.Text, row->Text);
    EXPECT_EQ(r.When, row->When);
    EXPECT_EQ(r.When.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(r.Feeling, Tests::Mood::Angry);
    EXPECT_EQ(r.Key, Tests::Code::Big);
    EXPECT_EQ(r.Numbers, row->Numbers);
    EXPECT_EQ(r.Stages, row->Stages);
    EXPECT_EQ(r.Items, row->Items);
    // An absent text is left out, so the reader keeps the constructor's value.
    EXPECT_EQ(back[1]->Text, "default");

    auto spare = std::make_shared<ColumnsRow>();
    // Gives the key a writable value, so the unmapped Spare in Feeling is the only reason left for
    // the write to fail.
    spare->Key = Tests::Code::First;
    spare->Feeling = Tests::Mood::Spare;
    EXPECT_THROW(XmlSettingSerializer::WriteToString<ColumnsRow>(std::vector{spare}, "columns"),
                 Velmo::InvalidOperationException);
}

TEST(XmlSettingSerializerTest, SettingIODropsRowsThatFailTheirCheck) {
    // Unlike XmlSettingSerializer::ReadXml, this entry point applies the load check. Rows one and
    // three both have id 0, the third because the attribute is missing. If they were kept, they
    // would collide as duplicate keys in the dictionary below.
    auto rows = SettingIO::ReadXml<ColumnsRow>("<root><columns id='0'/><columns id='2'/><columns/></root>", "columns");
    SettingDictionary<uint32_t, ColumnsRow> table;
    table.AddRange(rows);
    EXPECT_EQ(table.Count(), 1);
    EXPECT_NE(table.Find(2), nullptr);
}

TEST(XmlSettingSerializerTest, ARowWithoutItsIdIsKeptAndWarnedAbout) {
    // Must exist before the read, since it collects what is logged while it is alive.
    Velmo::Testing::LogCapture log;
    auto rows =
        XmlSettingSerializer::ReadXml<ColumnsRow>("<root><columns i32='3'/><columns id='0'/></root>", "columns");
    // The serializer itself drops nothing: both rows come back with id 0. Only the row that lacks
    // the attribute is warned about; the one that says id='0' outright is not.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Id, 0u);
    EXPECT_EQ(rows[0]->I32, 3);
    // Without a file name the row's element names the table.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Game data columns: row 1 (line 1) has no id and reads as id 0."});
    log.Clear();
    // A row type that maps its key elsewhere has no "id" to miss.
    const XmlSerializerBuilder renamed =
        Overrides([](OverrideXml& o) { o.Override<ColumnsRow>().Member("Id").XmlAttribute("key_id"); });
    // The attribute key fills the Key column here, so the row has neither id nor key_id. It still
    // logs nothing, because the warning is tied to a key mapped to "id".
    XmlSettingSerializer::ReadXml<ColumnsRow>("<root><columns key='1'/></root>", "columns", renamed);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(XmlSettingSerializerTest, BuilderOverridesRenameAndIgnoreColumns) {
    // Override picks the type and Member picks the column; each mapping call after that applies to
    // the column picked last. Nothing takes effect until Commit produces the result and Merge adds
    // it to the mapper.
    XmlSerializerBuilder builder = [](const Velmo::Serialization::TypeInfo& type, XmlSettingMapper& mapper) {
        EXPECT_EQ(type.FullName, "Tests.ColumnsRow");
        mapper.Overrides().Merge(OverrideXml()
                                     .Override<ColumnsRow>()
                                     .Member("I32")
                                     .XmlAttribute("number")
                                     .Member("Text")
                                     .XmlIgnore()
                                     .Member("Stages")
                                     .XmlElement("level")
                                     .Commit());
    };
    const char* xml =
        "<root><columns id='1' i32='5' number='6' text='t'><stage>1</stage><level>2</level></columns></root>";
    // Reads without a builder before and after keep the declared mapping.
    for (int pass = 0; pass < 2; ++pass) {
        // With I32 read from number, the attribute i32='5' belongs to no column and is ignored, so
        // the member becomes 6. The plain read below gets 5 from the same document.
        auto rows = XmlSettingSerializer::ReadXml<ColumnsRow>(xml, "columns", builder);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->I32, 6);
        EXPECT_EQ(rows[0]->Text, "default");
        EXPECT_EQ(rows[0]->Stages, (Velmo::Array<uint32_t>{2}));
        auto plain = XmlSettingSerializer::ReadXml<ColumnsRow>(xml, "columns");
        ASSERT_EQ(plain.size(), 1u);
        // On the second pass the two mappings have each been used already. A mapping kept between
        // reads and shared by mistake would show here as 6, or as 5 in the overridden read.
        EXPECT_EQ(plain[0]->I32, 5);
        EXPECT_EQ(plain[0]->Text, "t");
        EXPECT_EQ(plain[0]->Stages, (Velmo::Array<uint32_t>{1}));
    }
    // An empty builder is refused outright and does not count as having no overrides, even though
    // this document has no rows to map.
    EXPECT_THROW(XmlSettingSerializer::ReadXml<ColumnsRow>("<root/>", "columns", XmlSerializerBuilder()),
                 Velmo::ArgumentNullException);
}

using Strings = Velmo::Array<Velmo::String>;
using Stages = Velmo::Array<uint32_t>;
using Document = XmlSettingDocument<ColumnsRow>;

// Unlike GoodCase, this carries a whole document, because some overrides rename the root or
// declare namespaces on it.
struct OverrideCase {
    const char* Name;
    std::function<void(OverrideXml&)> Build;
    const char* Xml;
    std::function<bool(const ColumnsRow&)> Check;
};

TEST(OverrideXmlTest, EachMappingChangesHowARowReads) {
    const OverrideCase cases[] = {
        {"any attribute collects what no column claims, never namespace declarations",
         [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Items").XmlAnyAttribute(); },
         R"(<root><columns id="1" i32="5" xmlns:a="urn:a" extra="x" other="y &amp; z"/></root>)",
         [](const ColumnsRow& r) {
             // The id and i32 attributes go to their own columns, and xmlns:a is a declaration,
             // not an attribute. Each one left over becomes one "name=value" entry in document
             // order, with entities resolved, so "y &amp; z" arrives as "y & z".
             return r.I32 == 5 && r.Items == Strings{std::string("extra=x"), std::string("other=y & z")};
         }},
        {"any element of any name, after the declared lists",
         [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Items").XmlAnyElement(); },
         R"(<root><columns id="1"><stage>3</stage><note>a</note><tip>b</tip></columns></root>)",
         [](const ColumnsRow& r) {
             // Declared columns choose first: stage goes to Stages although the unnamed catch-all
             // would match it too. The entries hold the element texts; the element names are not
             // kept.
             return r.Stages == Stages{3} && r.Items == Strings{std::string("a"), std::string("b")};
         }},
        {"any element by name", [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Items").XmlAnyElement("note"); },
         R"(<root><columns id="1"><note>a</note><tip>b</tip><item>c</item></columns></root>)",
         [](const ColumnsRow& r) { return r.Items == Strings{std::string("a")}; }},
        {"any element by name and namespace",
         [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Items").XmlAnyElement("note", "urn:x"); },
         R"(<root xmlns:x="urn:x"><columns id="1"><x:note>a</x:note><note>b</note><note xmlns="urn:x">c</note></columns></root>)",
         [](const ColumnsRow& r) {
             // Namespaces are compared by URI and not by prefix, so x:note and a note with
             // xmlns="urn:x" both match. The plain note has no namespace and is passed over.
             return r.Items == Strings{std::string("a"), std::string("c")};
         }},
        {"several catch-alls accumulate",
         [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Items").XmlAnyElement("a").XmlAnyElement("b"); },
         R"(<root><columns id="1"><a>1</a><c>2</c><b>3</b></columns></root>)",
         [](const ColumnsRow& r) {
             // Each call adds a name and does not replace the one before. The element c matches
             // neither, so its text is dropped.
             return r.Items == Strings{std::string("1"), std::string("3")};
         }},
        {"array wrapper takes every item; bare items no longer map",
         [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Stages").XmlArray("levels"); },
         R"(<root><columns id="1"><levels><stage>1</stage><x>2</x></levels><stage>9</stage></columns></root>)",
         [](const ColumnsRow& r) {
             // Without item names the wrapper takes all its children, whatever they are called, so
             // x counts as an entry. The stage outside the wrapper no longer reaches the column.
             return r.Stages == Stages{1, 2};
         }},
        {"array items by name",
         [](OverrideXml& o) {
             // Once items are named, only those names are read inside the wrapper. Both lv and up
             // count, and stage, the column's declared element name, does not.
             o.Override<ColumnsRow>().Member("Stages").XmlArray("levels").XmlArrayItem("lv").XmlArrayItem("up");
         },
         R"(<root><columns id="1"><levels><lv>1</lv><stage>2</stage><up>3</up></levels></columns></root>)",
         [](const ColumnsRow& r) {
             return r.Stages == Stages{1, 3};
         }},
        {"array item alone wraps in the member's name",
         [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Stages").XmlArrayItem(); },
         R"(<root><columns id="1"><Stages><stage>4</stage><lv>5</lv></Stages></columns></root>)",
         [](const ColumnsRow& r) { return r.Stages == Stages{4}; }},
        {"empty wrapper gives an empty list",
         [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Stages").XmlArray(); },
         R"(<root><columns id="1"><Stages/></columns></root>)",
         [](const ColumnsRow& r) { return r.Stages.HasValue() && r.Stages.empty(); }},
        {"text", [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Text").XmlText(); },
         R"(<root><columns id="1" text="attr">body &amp; <![CDATA[<soul>]]><stage>2</stage></columns></root>)",
         [](const ColumnsRow& r) { return r.Text == "body & <soul>" && r.Stages == Stages{2}; }},
        {"text absent keeps the constructor's value",
         [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Text").XmlText(); },
         R"(<root><columns id="1" text="attr"/></root>)", [](const ColumnsRow& r) { return r.Text == "default"; }},
        {"namespace declarations", [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Items").Xmlns(true); },
         R"(<root><columns id="1" xmlns:a="urn:a" xmlns="urn:d" extra="x"/></root>)",
         [](const ColumnsRow& r) {
             // The entries keep the declaration's own spelling, with xmlns alone for the default
             // namespace, and the ordinary attribute extra is left out. The default declaration
             // also puts the columns element itself into urn:d, and it is still read as a row.
             return r.Items == Strings{std::string("xmlns:a=urn:a"), std::string("xmlns=urn:d")};
         }},
        {"no namespace declarations", [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Items").Xmlns(false); },
         R"(<root><columns id="1" xmlns:a="urn:a"><item>i</item></columns></root>)",
         [](const ColumnsRow& r) { return r.Items == Strings{std::string("i")}; }},
        {"type name names the root when no root is given",
         [](OverrideXml& o) { o.Override<Document>().XmlType("table"); }, R"(<table><columns id="1"/></table>)",
         [](const ColumnsRow& r) { return r.Id == 1; }},
        {"root wins over type name", [](OverrideXml& o) { o.Override<Document>().XmlType("table").XmlRoot("rows"); },
         R"(<rows><columns id="1"/></rows>)", [](const ColumnsRow& r) { return r.Id == 1; }},
        {"default value leaves reading alone",
         [](OverrideXml& o) { o.Override<ColumnsRow>().Member("I32").XmlDefaultValue("3"); },
         R"(<root><columns id="1"/></root>)", [](const ColumnsRow& r) { return r.I32 == 7; }},
        // Attr takes each mapping as a value and does what the named operation does.
        {"Attr root and type",
         [](OverrideXml& o) { o.Override<Document>().Attr(XmlTypeAttribute{"t"}).Attr(XmlRootAttribute{"rows"}); },
         R"(<rows><columns id="1"/></rows>)", [](const ColumnsRow& r) { return r.Id == 1; }},
        {"Attr type", [](OverrideXml& o) { o.Override<Document>().Attr(XmlTypeAttribute{"t"}); },
         R"(<t><columns id="1"/></t>)", [](const ColumnsRow& r) { return r.Id == 1; }},
        {"Attr attribute and element",
         [](OverrideXml& o) {
             // Attr applies to the column picked last, so the second Member is needed before the
             // element mapping; otherwise both would go to I32.
             o.Override<ColumnsRow>()
                 .Member("I32")
                 .Attr(XmlAttributeAttribute{"number"})
                 .Member("Stages")
                 .Attr(XmlElementAttribute{"lv"});
         },
         R"(<root><columns id="1" i32="5" number="6"><stage>1</stage><lv>2</lv></columns></root>)",
         [](const ColumnsRow& r) { return r.I32 == 6 && r.Stages == Stages{2}; }},
        {"Attr any element",
         [](OverrideXml& o) {
             o.Override<ColumnsRow>().Member("Items").Attr(XmlAnyElementAttribute{"note", ""});
         },
         R"(<root><columns id="1"><note>a</note><tip>b</tip></columns></root>)",
         [](const ColumnsRow& r) { return r.Items == Strings{std::string("a")}; }},
        {"Attr array and item",
         [](OverrideXml& o) {
             o.Override<ColumnsRow>().Member("Stages").Attr(XmlArrayAttribute{"levels"}).Attr(XmlArrayItemAttribute{"lv"});
         },
         R"(<root><columns id="1"><levels><lv>1</lv><x>2</x></levels></columns></root>)",
         [](const ColumnsRow& r) { return r.Stages == Stages{1}; }},
    };
    // Each case gets its own builder and document. The row count is asserted first, because the
    // check needs a row to look at.
    for (const OverrideCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto rows = XmlSettingSerializer::ReadXml<ColumnsRow>(c.Xml, "columns", Overrides(c.Build));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_TRUE(c.Check(*rows[0]));
    }
    // The type name replaced the root, so "root" no longer reads.
    EXPECT_THROW(XmlSettingSerializer::ReadXml<ColumnsRow>("<root/>", "columns", Overrides(cases[13].Build)),
                 XmlDocumentException);
}

TEST(OverrideXmlTest, MappingsThatNeedAListRefuseOtherColumns) {
    // The first four put a list mapping on a column that cannot take it, and the last puts element
    // text on a list. Numbers is a list as well, but one declared as an attribute; Stages,
    // declared as child elements, accepts XmlAnyElement in the next test.
    const std::function<void(OverrideXml&)> builds[] = {
        [](OverrideXml& o) { o.Override<ColumnsRow>().Member("I32").XmlAnyAttribute(); },
        [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Numbers").XmlAnyElement(); },
        [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Text").XmlArray("x"); },
        [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Text").Xmlns(true); },
        [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Stages").XmlText(); },
    };
    for (const auto& build : builds) {
        const XmlSerializerBuilder builder = Overrides(build);
        // The document has no rows, and the write below gets none either, so the error has to come
        // from checking the mapping itself, before any value is converted.
        EXPECT_THROW(XmlSettingSerializer::ReadXml<ColumnsRow>("<root/>", "columns", builder),
                     Velmo::InvalidOperationException);
        EXPECT_THROW(XmlSettingSerializer::WriteToString<ColumnsRow>(std::vector<std::shared_ptr<ColumnsRow>>{},
                                                                     "columns", &builder),
                     Velmo::InvalidOperationException);
    }
}

TEST(OverrideXmlTest, RemappedRowsWriteWhatTheyRead) {
    // Each builder moves the same columns somewhere else. The first uses leftover attributes, a
    // wrapper with named items and the row's own text under a renamed root; the second uses
    // namespace declarations and elements in a namespace; the third uses an unnamed catch-all
    // beside a wrapper with the member's name.
    const std::function<void(OverrideXml&)> builds[] = {
        [](OverrideXml& o) {
            o.Override<Document>().XmlType("table");
            o.Override<ColumnsRow>()
                .Member("Items")
                .XmlAnyAttribute()
                .Member("Stages")
                .XmlArray("levels")
                .XmlArrayItem("lv")
                .Member("Text")
                .XmlText();
        },
        [](OverrideXml& o) {
            o.Override<ColumnsRow>().Member("Items").Xmlns(true).Member("Stages").XmlAnyElement("n", "urn:x");
        },
        [](OverrideXml& o) { o.Override<ColumnsRow>().Member("Items").XmlAnyElement().Member("Stages").XmlArrayItem(); },
    };
    for (size_t i = 0; i < std::size(builds); ++i) {
        SCOPED_TRACE(i);
        auto row = std::make_shared<ColumnsRow>();
        row->Id = 2;
        row->Key = Tests::Code::First;
        // The blanks at both ends and the < have to survive, including in the first mapping, where
        // this text is the body of the row's element.
        row->Text = std::string(" a < b ");
        row->Stages = {5, 6};
        // Items must fit the mapping under test. In the second one they become namespace
        // declarations, so the entry has to be written as one. The others use "k=v&w", with a
        // character that needs escaping, and "j=", which as an attribute has an empty value.
        row->Items = i == 1 ? Strings{std::string("xmlns:p=urn:p")} : Strings{std::string("k=v&w"), std::string("j=")};
        const XmlSerializerBuilder builder = Overrides(builds[i]);
        std::string xml = XmlSettingSerializer::WriteToString<ColumnsRow>(std::vector{row}, "columns", &builder);
        // Read with the same builder that wrote it: the names in the text are the overridden ones,
        // which the declared mapping would not recognise.
        auto back = XmlSettingSerializer::ReadXml<ColumnsRow>(xml, "columns", builder);
        ASSERT_EQ(back.size(), 1u) << xml;
        EXPECT_EQ(back[0]->Id, 2u);
        EXPECT_EQ(back[0]->Text, row->Text) << xml;
        EXPECT_EQ(back[0]->Stages, row->Stages) << xml;
        EXPECT_EQ(back[0]->Items, row->Items) << xml;
    }
}

TEST(OverrideXmlTest, DefaultValueLeavesMatchingColumnsUnwritten) {
    const XmlSerializerBuilder builder = Overrides([](OverrideXml& o) {
        // These defaults equal the constructor's values on purpose. Reading does not apply
        // XmlDefaultValue, so a column left out of the text comes back as whatever the constructor
        // sets. With a different default here, the omitted value would be lost.
        o.Override<ColumnsRow>().Member("I32").XmlDefaultValue("7").Member("Text").XmlText().XmlDefaultValue("default");
    });
    auto plain = std::make_shared<ColumnsRow>();
    plain->Id = 1;
    plain->Key = Tests::Code::First;
    // Copies the first row, so the two differ only in the columns that have a default.
    auto changed = std::make_shared<ColumnsRow>(*plain);
    changed->I32 = 8;
    changed->Text = std::string("t");
    std::string xml = XmlSettingSerializer::WriteToString<ColumnsRow>(std::vector{plain, changed}, "columns", &builder);
    EXPECT_EQ(xml.find("i32=\"7\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("i32=\"8\""), std::string::npos) << xml;
    // Text is mapped to the element's body here, so the search looks for it between tags and not
    // as an attribute.
    EXPECT_EQ(xml.find(">default<"), std::string::npos) << xml;
    auto back = XmlSettingSerializer::ReadXml<ColumnsRow>(xml, "columns", builder);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->I32, 7);
    EXPECT_EQ(back[0]->Text, "default");
    EXPECT_EQ(back[1]->I32, 8);
    EXPECT_EQ(back[1]->Text, "t");
}

TEST(OverrideXmlTest, RefusesMembersWithoutTypeOrUnknown) {
    try {
        // Member needs a type chosen by Override first, and throws at the call itself, before any
        // Commit.
        OverrideXml().Member("Id");
        FAIL();
    } catch (const Velmo::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Current type is not defined. Use Override<T>() to define current type");
    }
    try {
        // The name is checked at once against the type's members. The message gives the short type
        // name, without the Tests namespace.
        OverrideXml().Override<ColumnsRow>().Member("Nope");
        FAIL();
    } catch (const Velmo::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Property or field 'Nope' does not exist in type ColumnsRow or is not public");
    }
}

TEST(XmlSettingFileAttributeTest, NodeNameDefaultsToTheFileNameWithoutExtension) {
    // Only the extension is cut off, so "skill_badge.xml" gives "skill_badge". A second argument
    // replaces the derived name altogether.
    EXPECT_EQ(XmlSettingFileAttribute("skill_badge.xml").NodeName, "skill_badge");
    EXPECT_EQ(XmlSettingFileAttribute("dialog_1.xml", "row").NodeName, "row");
    try {
        XmlSettingFileAttribute("");
        FAIL();
    } catch (const Velmo::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The file '' arg is empty or null.");
    }
    // ColumnsRow lists one file in its mapping and so has one definition.
    EXPECT_EQ(GetDefines<ColumnsRow>().size(), 1u);
}

}  // namespace

namespace {

// Every reading the single pass handles, side by side with what the tree reader may see otherwise:
// a declaration, comments, both quotes, entities and character references, white space and line
// ends in values and texts, list elements with and without text, attributes left out or unknown,
// a row without its id, and an empty row body.
const char* const kPlainDocument =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- game data -->\n<root version=\"2\">\n"
    "  <columns id=\"1\" flag=\"true\" i8=\"-5\" u8=\"7\" i16=\"12\" u16=\"13\" i32=\"-14\" i64=\"15\" u64=\"16\" "
    "f32=\"1.5\"\n"
    "    f64=\"-2.5e-3\" text=\"a &amp; &lt;b&gt; &#x4E2D;&#20013;&quot;&apos;\" when=\"2023-04-05T06:07:08Z\" "
    "feeling=\"憤怒\"\n"
    "    key=\"301\" pan=\"LEFT\" numbers=\" 1 -2&#9;3 \" moods=\"平靜 Happy\" />\n"
    "  <columns text='tab\tand\r\nline&#10;end\rx' id='2'>\n"
    "    <stage>12</stage><other a=\"1\">9</other>\n"
    "    <stage> 34 </stage><!-- note --><item>劍 &amp; 盾</item><item/><item>   </item><item>a\r\nb\rc</item>\n"
    "  </columns>\n"
    "  <columns i32=\"3\" />\n"
    "  <columns id=\"4\" unknown=\"x\" id2=\"y\"></columns>\n"
    "</root>\n<!-- end -->\n";

// What a read gives, as text: its rows written back, or its error, then what it logged.
std::string Outcome(const std::function<std::vector<std::shared_ptr<ISettingEntry>>()>& read) {
    // Set up before the read so that warnings are caught, and kept until the end so that they can
    // be appended. A throw, whether from the read or from writing the rows back, becomes the text
    // of the outcome. Two readers can then be compared with one string comparison, failures
    // included.
    Velmo::Testing::LogCapture log;
    std::string out;
    try {
        out = "rows:\n" + XmlSettingSerializer::WriteToString<ColumnsRow>(read(), "columns");
    } catch (const std::exception& e) {
        out = std::string("error: ") + e.what();
    }
    for (const std::string& line : log.Lines()) out += "\nlog: " + line;
    return out;
}

// The single pass's outcome; `single` says whether it read the document (declined: no rows).
std::string SinglePassOutcome(const std::string& xml, bool& read) {
    // Lives outside the lambda so that it can still be asked afterwards whether the document was
    // read. A declined read passes on an empty list, which gives the same outcome as a document
    // without rows. If the reader throws, this stays empty too, but the outcome is then an error
    // text.
    std::optional<std::vector<std::shared_ptr<ISettingEntry>>> single;
    std::string outcome = Outcome([&] {
        single = XmlSettingSerializer::ReadSinglePass<ColumnsRow>(xml, "columns");
        return single ? *single : std::vector<std::shared_ptr<ISettingEntry>>{};
    });
    read = single.has_value();
    return outcome;
}

// Calls the tree reader directly, so no document can take the single pass on the way.
std::string TreeOutcome(const std::string& xml) {
    return Outcome([&] { return XmlSettingSerializer::ReadThroughTree<ColumnsRow>(xml, "columns"); });
}

}  // namespace

TEST(XmlSinglePassTest, ReadsPlainDocumentsAsTheTreeDoes) {
    std::vector<std::string> documents = {
        kPlainDocument, "<root/>", "<root></root>", "<root>\n</root>", "\n<root><columns id='9'/></root>",
        // Rows that leave out, add and reorder attributes, and names that begin
        // with the name that came next before.
        "<root><columns id='1' i32='2' text='a'/><columns id='2' text='b'/><columns id='3' text='c' i32='4'/>"
        "<columns id='4' i32='5' text='d' i16='1'/><columns i32='6' id='5'/><columns id='6' i32x='1' i32='7'/>"
        "<columns id='7' i32x='2' i3='8' i32='9'/><columns id='8' i32='10'/></root>"};
    // Values of every length around the few bytes looked at one by one and the sixteen looked at
    // together, plain or with an entity or a tab somewhere, rows ended with and without a space,
    // and the last value close to the end of the text.
    for (size_t length = 0; length <= 34; ++length) {
        // Short values get the mark at each position; from length 10 on, every seventh is enough.
        // Length 34 gives the positions 0, 7, 14, 21 and 28.
        for (size_t at = 0; at <= length; at += (length < 10 ? 1 : 7)) {
            for (const char* mark : {"", "&amp;", "\t"}) {
                // The length counts only the v characters. With "&amp;" inserted, the raw text is
                // five characters longer than that, although it decodes to just one more.
                std::string value(length, 'v');
                value.insert(at, mark);
                // The first row uses single quotes, has another attribute after the value and ends
                // without a space. The second uses double quotes and a space before the end, so
                // both shapes meet each value.
                documents.push_back("<root><columns id='1' text='" + value + "' i32='" + std::to_string(length) +
                                    "'/><columns id=\"2\" text=\"" + value + "\" /></root>");
                // The value is the row's only attribute and stands near the end of the text. The
                // row has no id either, so the comparison covers how each reader reports that.
                documents.push_back("<root><columns text='" + value + "'/></root>");
            }
        }
    }
    for (const std::string& xml : documents) {
        SCOPED_TRACE(xml);
        bool read = false;
        std::string outcome = SinglePassOutcome(xml, read);
        // Checked apart from the outcome because the two can agree by accident: for "<root/>", a
        // declined read and a proper one both give no rows.
        ASSERT_TRUE(read) << "declined";
        EXPECT_EQ(outcome, TreeOutcome(xml));
    }
    auto rows = XmlSettingSerializer::ReadXml<ColumnsRow>(kPlainDocument, "columns");
    ASSERT_EQ(rows.size(), 4u);
    // The hexadecimal reference 4E2D and the decimal 20013 are the same character, hence 中 twice.
    EXPECT_EQ(rows[0]->Text, "a & <b> 中中\"'");
    EXPECT_EQ(rows[0]->Numbers, (Velmo::Array<int32_t>{1, -2, 3}));
    // A raw tab, a CRLF pair and a lone CR in an attribute value each become one space, while the
    // line feed written as &#10; stays a line feed.
    EXPECT_EQ(rows[1]->Text, "tab and line\nend x");
    EXPECT_EQ(rows[1]->Stages, (Velmo::Array<uint32_t>{12, 34}));
    // In element text, CRLF and CR become line feeds and not spaces. An item with no text and one
    // holding only blanks both give an empty string.
    EXPECT_EQ(rows[1]->Items, (Velmo::Array<Velmo::String>{std::string("劍 & 盾"), std::string(""), std::string(""),
                                                           std::string("a\nb\nc")}));
}

// Any document the single pass accepts, it reads to the tree reader's rows and warnings; what it
// declines it leaves untouched (nothing logged) for the tree reader. Every cut of the plain
// document, and every byte of it deleted or changed to one of the characters that steer a reader.
TEST(XmlSinglePassTest, ColumnsOfBasesLandInTheirMembers) {
    // The second row leaves out name and feeling and puts its attributes in another order, so each
    // column has to be found by name and stored at its own place in the row.
    const std::string xml = "<root><shifted id='3' name='甲' level='-2' feeling='憤怒' scale='1.5'/><shifted scale='2' "
                            "level='7' id='4'/></root>";
    auto single = XmlSettingSerializer::ReadSinglePass<Tests::ShiftedRow>(xml, "shifted");
    ASSERT_TRUE(single.has_value()) << "declined";
    auto tree = XmlSettingSerializer::ReadThroughTree<Tests::ShiftedRow>(xml, "shifted");
    ASSERT_EQ(single->size(), 2u);
    ASSERT_EQ(tree.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The readers return pointers to the entry interface, which is not at the start of this
        // row. The cast moves the address back to the whole row.
        const auto& a = static_cast<const Tests::ShiftedRow&>(*(*single)[i]);
        const auto& b = static_cast<const Tests::ShiftedRow&>(*tree[i]);
        EXPECT_EQ(a.Id, b.Id);
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.Level, b.Level);
        EXPECT_EQ(a.Feeling, b.Feeling);
        EXPECT_EQ(a.Scale, b.Scale);
        EXPECT_EQ(std::vector<int64_t>(a.Before, a.Before + 3), (std::vector<int64_t>{1, 2, 3}));
    }
    const auto& first = static_cast<const Tests::ShiftedRow&>(*(*single)[0]);
    // Confirms what the test depends on: the Object part lies at another address than the row. If
    // the two were the same, offsets counted from the wrong one would go unnoticed.
    EXPECT_NE(static_cast<const void*>(&static_cast<const Velmo::Serialization::Object&>(first)),
              static_cast<const void*>(&first));
    EXPECT_EQ(first.Id, 3u);
    EXPECT_EQ(first.Name, std::string("甲"));
    EXPECT_EQ(first.Level, -2);
    EXPECT_EQ(first.Feeling, Tests::Mood::Angry);
    EXPECT_EQ(first.Scale, 1.5);
    const auto& second = static_cast<const Tests::ShiftedRow&>(*(*single)[1]);
    EXPECT_EQ(second.Id, 4u);
    // The name was never given, so the member has no value at all, which is not the same as an
    // empty string.
    EXPECT_FALSE(second.Name.has_value());
    EXPECT_EQ(second.Level, 7);
    EXPECT_EQ(second.Scale, 2.0);
}

TEST(XmlSinglePassTest, DamagedDocumentsReadAsTheTreeReadsThemOrAreDeclined) {
    const std::string base = kPlainDocument;
    std::vector<std::string> variants;
    // Every proper prefix, from the empty text to the one lacking only the last byte.
    for (size_t n = 0; n < base.size(); ++n) variants.push_back(base.substr(0, n));
    // The zero byte is included because a std::string can hold it in the middle, and a reader that
    // took it for the end of the text would go wrong there.
    const char changes[] = {'<', '>', '/', '"', '\'', '=', '&', '#', ';', '!', '?', '-', ' ', '\r', 'x', '1', '\0'};
    for (size_t i = 0; i < base.size(); ++i) {
        // Deletes a single byte, not a character, so variants inside the CJK texts also hold
        // broken UTF-8 sequences.
        variants.push_back(base.substr(0, i) + base.substr(i + 1));
        for (char c : changes) {
            // Putting the same byte back would only repeat the undamaged document.
            if (base[i] == c) continue;
            std::string v = base;
            v[i] = c;
            variants.push_back(std::move(v));
        }
    }
    size_t accepted = 0, declined = 0;
    for (const std::string& xml : variants) {
        bool read = false;
        std::string outcome = SinglePassOutcome(xml, read);
        if (!read) {
            ++declined;
            // A declined read must leave no trace: the expected text is that of no rows, with no
            // log line after it. A single pass that throws fails here as well, since its outcome
            // begins with an error.
            EXPECT_EQ(outcome, "rows:\n" + XmlSettingSerializer::WriteToString<ColumnsRow>(
                                               std::vector<std::shared_ptr<ISettingEntry>>{}, "columns"))
                << "a declined read logged: " << xml;
            continue;
        }
        ++accepted;
        // Stops at the first difference, because one fault can affect a great many variants and
        // each message prints a whole document.
        ASSERT_EQ(outcome, TreeOutcome(xml)) << xml;
    }
    // Both roads are taken often enough to mean something.
    EXPECT_GT(accepted, variants.size() / 8);
    EXPECT_GT(declined, variants.size() / 4);
}

TEST(XmlSinglePassTest, OverriddenMappingsAndDeclinedDocumentsReadThroughTheTree) {
    const XmlSerializerBuilder renamed =
        Overrides([](OverrideXml& o) { o.Override<ColumnsRow>().Member("I32").XmlAttribute("n"); });
    auto rows = XmlSettingSerializer::ReadXml<ColumnsRow>("<root><columns id='1' n='5'/></root>", "columns", renamed);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->I32, 5);

    // Created after the first read, so the count below covers only the document with the DOCTYPE.
    Velmo::Testing::LogCapture log;
    // The DOCTYPE is what makes the single pass decline; the row itself is ordinary and still
    // comes back with i32 6. Passing nullptr means no builder, whereas an empty builder object is
    // refused. The file name is given because the log line names the table by it.
    rows = XmlSettingSerializer::ReadXml<ColumnsRow>("<!DOCTYPE root><root><columns id='1' i32='6'/></root>", "columns",
                                                     nullptr, "columns.xml");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->I32, 6);
    EXPECT_EQ(log.Count("Game data columns.xml: read through the document tree."), 1u);
}
