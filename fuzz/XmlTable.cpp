// Hostile bytes for the XML table reader, read as a table of a small row with one column of each
// shape (number, text, enumeration, attribute list, element list): malformed documents and
// columns are refused with the reader's errors, never a crash, the rows it accepts must write out
// to a document that reads back and writes out to the same text, and a document its single pass
// reads must give the document tree's rows.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "core/Settings/XmlSettingSerializer.h"
#include "core/System/Errors.h"

namespace Fuzz {

enum class Shade : uint8_t { None = 0, Light = 1, Dark = 2 };
VELMO_ENUM(Shade, "Fuzz.Shade")
VELMO_XML_ENUM(Shade, (None, "None"), (Light, "Light"), (Dark, "Dark"))

class SmallRow : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    int32_t Count = 0;
    Velmo::String Name;
    Shade Tone = Shade::None;
    Velmo::Array<int32_t> Numbers = Velmo::Array<int32_t>::Null();
    Velmo::Array<Velmo::String> Items;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    VELMO_RECORD(SmallRow, "Fuzz.SmallRow", ::Velmo::Serialization::Object, Id, Count, Name, Tone, Numbers, Items)
    VELMO_SETTING(SmallRow, VELMO_FILES("small.xml"), (Id, "id"), (Count, "count"), (Name, "name"), (Tone, "tone"),
                  (Numbers, "numbers"), (Items, ::Velmo::Settings::XmlElements("item")))
};

VELMO_DEFINE_RECORDS(SmallRow)

}  // namespace Fuzz

namespace {

using Fuzz::SmallRow;
using Velmo::Settings::XmlSettingSerializer;

constexpr const char* kNode = "small";

// Whether the reader refused the input with one of its documented errors.
template <class F>
bool Rejected(F&& read) {
    try {
        read();
    } catch (const Velmo::InvalidOperationException&) {  // also the document and column errors
        return true;
    } catch (const Velmo::FormatException&) {
        return true;
    } catch (const Velmo::OverflowException&) {
        return true;
    } catch (const Velmo::ArgumentException&) {
        return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A document the single pass accepts must read through the tree to the same rows.
    std::string text = XmlSettingSerializer::DecodeText(std::span(data, size));
    if (auto single = XmlSettingSerializer::ReadSinglePass<SmallRow>(text, kNode)) {
        std::vector<std::shared_ptr<Velmo::Settings::ISettingEntry>> tree;
        if (Rejected([&] { tree = XmlSettingSerializer::ReadThroughTree<SmallRow>(text, kNode); })) std::abort();
        if (XmlSettingSerializer::WriteToString<SmallRow>(*single, kNode) !=
            XmlSettingSerializer::WriteToString<SmallRow>(tree, kNode))
            std::abort();
    }
    std::vector<std::shared_ptr<SmallRow>> rows;
    if (Rejected([&] { rows = XmlSettingSerializer::ReadFromBytes<SmallRow>(std::span(data, size), kNode); })) return 0;
    std::string once = XmlSettingSerializer::WriteToString<SmallRow>(rows, kNode);
    std::vector<std::shared_ptr<SmallRow>> again;
    if (Rejected([&] { again = XmlSettingSerializer::ReadXml<SmallRow>(once, kNode); })) std::abort();
    if (again.size() != rows.size()) std::abort();
    if (XmlSettingSerializer::WriteToString<SmallRow>(again, kNode) != once) std::abort();
    return 0;
}
