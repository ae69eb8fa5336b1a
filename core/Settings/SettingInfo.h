// How a table row is declared. One declaration per row type, next to the type, gives everything
// the settings framework needs; later tables are added the same way:
//
//   class ParameterSetting : public Velmo::Settings::IIndexableSettingEntry<ParameterDefine> {
//   public:
//       ParameterDefine Id{};
//       int32_t Value = 0;
//       ParameterDefine Index() const override { return Id; }
//       bool OnLoadFinished() override { return Id != ParameterDefine{}; }   // the load check
//
//       VELMO_RECORD(ParameterSetting, "GameCore.ParameterSetting", ::Velmo::Serialization::Object,
//                    Id, Value)                                   // snapshot members, in order
//       VELMO_SETTING(ParameterSetting, VELMO_FILES("parameter.xml"),
//                     (Id, "id"), (Value, "value"))                // XML columns
//   };
//
// - VELMO_RECORD lists the serializable members (type code and snapshot layout).
// - VELMO_SETTING names the file(s), in load order (node name = file name without extension, or
//   XmlSettingFileAttribute("file.xml", "node")), and maps members to XML attributes. A member's
//   C++ type picks its conversion (XmlValue in XmlConvert.h); enumerations need their texts
//   declared once with VELMO_XML_ENUM / _NAMES / _VALUES. A Velmo::Array<T> mapped to an
//   attribute is the white-space separated list form; (Stages, ::Velmo::Settings::XmlElements("stage"))
//   maps it to repeated child elements instead, each element's text one value.
// - Members not listed are not mapped; an absent attribute leaves the constructor's value.
// - VELMO_FILES(...).LoadPriority(n) changes the table's load order (default 100).
// - The key is Index() (IIndexableSettingEntry) or GroupKey() (IGroupingSettingEntry); the
//   context's table property picks the container (SettingList, SettingDictionary, SettingGroup).
// - A derived row type inherits nothing of its base's declaration: without its own VELMO_SETTING
//   it has no files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/Serialization/TypeInfo.h"
#include "core/Settings/ISettingEntry.h"
#include "core/Settings/RowArena.h"
#include "core/Settings/XmlConvert.h"
#include "core/Settings/XmlSettingFileAttribute.h"

namespace Velmo::Settings {

// A list column written as repeated child elements of the row element.
struct XmlElements {
    const char* Name;
    explicit XmlElements(const char* name) : Name(name) {}
};

// One mapped member of a row type.
struct XmlColumn {
    std::string_view Member;  // the C++ member
    std::string Name;         // the attribute, or the child elements' name
    bool Elements = false;    // a list column as repeated child elements
    // Attribute: converts the whole text into the member. Elements: appends one element's value.
    void (*Read)(Serialization::Object&, std::string_view text) = nullptr;
    // Elements: makes the list present and empty, before the row's first element.
    void (*BeginList)(Serialization::Object&) = nullptr;
    // A single-value attribute: converts the text into a member of its type at `at`, and where
    // the member lies in a row of the declaring type, from the row's object base. One converter
    // per member type instead of one per member keeps a load's code small; the place is found
    // once, on a row of the type that declares the columns (none: use Read).
    void (*ReadAt)(void* at, std::string_view text) = nullptr;
    void* (*Locate)(Serialization::Object&) = nullptr;
    ptrdiff_t Offset = -1;
    // The member types the single pass converts without a call, in their plain form.
    enum class Inline : uint8_t { None, UInt32, Int32 };
    Inline Kind = Inline::None;
    // Attribute: at most one text (none: left out). Elements: one text per element.
    void (*Write)(const Serialization::Object&, std::vector<std::string>& out) = nullptr;

    template <auto Member>
    static XmlColumn Make(std::string_view member, const char* attribute);
    template <auto Member>
    static XmlColumn Make(std::string_view member, XmlElements elements);
};

// The file part of a declaration.
struct SettingFiles {
    std::vector<XmlSettingFileAttribute> Files;
    uint8_t Priority = 100;

    SettingFiles(std::initializer_list<XmlSettingFileAttribute> files) : Files(files) {}
    SettingFiles LoadPriority(uint8_t priority) const {
        SettingFiles copy = *this;
        copy.Priority = priority;
        return copy;
    }
};

// Everything declared about one row type.
class SettingInfo {
public:
    static constexpr uint8_t DefaultPriority = 100;

    Serialization::TypeGetter Type = nullptr;
    std::vector<XmlSettingFileAttribute> Files;
    uint8_t Priority = DefaultPriority;
    std::vector<XmlColumn> Columns;
    std::shared_ptr<ISettingEntry> (*New)() = nullptr;
    // A row in the storage of one table load, and the size it takes there.
    std::shared_ptr<ISettingEntry> (*NewIn)(CountedRowArena&) = nullptr;
    size_t RowSize = 0;

    // The column of an attribute or element name as declared; none when the row does not map it.
    const XmlColumn* FindColumn(std::string_view name) const;
    std::string_view ShortName() const;

    template <class Row>
    static SettingInfo Make(SettingFiles files, std::initializer_list<XmlColumn> columns) {
        static_assert(std::is_base_of_v<ISettingEntry, Row>, "a row type implements ISettingEntry");
        SettingInfo info;
        info.Type = &Row::StaticType;
        info.Files = std::move(files.Files);
        info.Priority = files.Priority;
        info.Columns.assign(columns.begin(), columns.end());
        info.New = []() -> std::shared_ptr<ISettingEntry> { return std::make_shared<Row>(); };
        info.NewIn = [](CountedRowArena& arena) -> std::shared_ptr<ISettingEntry> { return MakeArenaRow<Row>(arena); };
        info.RowSize = sizeof(Row);
        auto probe = std::make_unique<Row>();
        Serialization::Object& base = *probe;
        for (XmlColumn& c : info.Columns)
            if (c.Locate) c.Offset = static_cast<const char*>(c.Locate(base)) - reinterpret_cast<const char*>(&base);
        info.BuildIndex();
        return info;
    }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void BuildIndex();
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> m_ByName;
};

// The declaration of a row type, when it made one itself (a base's does not count).
template <class Row>
const SettingInfo* SettingInfoOf() {
    if constexpr (requires { Row::StaticSetting(); }) {
        const SettingInfo& info = Row::StaticSetting();
        return &info.Type() == &Row::StaticType() ? &info : nullptr;
    } else {
        return nullptr;
    }
}

// XmlSettingFileAttribute.GetDefines: the files a row type names itself, in declaration order.
template <class Row>
std::vector<XmlSettingFileAttribute> GetDefines() {
    const SettingInfo* info = SettingInfoOf<Row>();
    return info ? info->Files : std::vector<XmlSettingFileAttribute>{};
}

// The load order of a row type: its declared priority, or 100.
template <class Row>
uint8_t GetOrder() {
    const SettingInfo* info = SettingInfoOf<Row>();
    return info ? info->Priority : SettingInfo::DefaultPriority;
}

namespace Detail {
template <class T>
struct ArrayElement {
    using Type = void;
};
template <class T>
struct ArrayElement<Velmo::Array<T>> {
    using Type = T;
};
template <class S>
void ReadValueAt(void* at, std::string_view text) {
    // Texts go straight into the member's own string.
    if constexpr (std::is_same_v<S, std::string>) {
        static_cast<std::string*>(at)->assign(text);
    } else if constexpr (std::is_same_v<S, Velmo::String>) {
        auto& member = *static_cast<Velmo::String*>(at);
        if (member)
            member->assign(text);
        else
            member.emplace(text);
    } else {
        *static_cast<S*>(at) = XmlValue<S>::Parse(text);
    }
}
}  // namespace Detail

template <auto Member>
XmlColumn XmlColumn::Make(std::string_view member, const char* attribute) {
    using Traits = Serialization::Detail::MemberTraits<decltype(Member)>;
    using Class = typename Traits::Class;
    using S = typename Traits::Type;
    XmlColumn c;
    c.Member = member;
    c.Name = attribute;
    if constexpr (Serialization::Detail::IsArray<S>::value) {
        using E = typename Detail::ArrayElement<S>::Type;
        c.Read = [](Serialization::Object& o, std::string_view text) {
            S list;
            for (std::string_view item : XmlConvert::SplitList(text)) list.push_back(XmlValue<E>::Parse(item));
            static_cast<Class&>(o).*Member = std::move(list);
        };
        c.Write = [](const Serialization::Object& o, std::vector<std::string>& out) {
            const S& list = static_cast<const Class&>(o).*Member;
            if (list.IsNull()) return;
            std::string joined, item;
            for (const E& v : list) {
                if (!XmlValue<E>::Format(v, item)) continue;
                if (!joined.empty()) joined += ' ';
                joined += item;
            }
            out.push_back(std::move(joined));
        };
    } else {
        c.Read = [](Serialization::Object& o, std::string_view text) {
            static_cast<Class&>(o).*Member = XmlValue<S>::Parse(text);
        };
        c.ReadAt = &Detail::ReadValueAt<S>;
        if constexpr (std::is_same_v<S, uint32_t>) c.Kind = Inline::UInt32;
        if constexpr (std::is_same_v<S, int32_t>) c.Kind = Inline::Int32;
        c.Locate = [](Serialization::Object& o) -> void* { return &(static_cast<Class&>(o).*Member); };
        c.Write = [](const Serialization::Object& o, std::vector<std::string>& out) {
            std::string text;
            if (XmlValue<S>::Format(static_cast<const Class&>(o).*Member, text)) out.push_back(std::move(text));
        };
    }
    return c;
}

template <auto Member>
XmlColumn XmlColumn::Make(std::string_view member, XmlElements elements) {
    using Traits = Serialization::Detail::MemberTraits<decltype(Member)>;
    using Class = typename Traits::Class;
    using S = typename Traits::Type;
    static_assert(Serialization::Detail::IsArray<S>::value, "a child-element column is a Velmo::Array");
    using E = typename Detail::ArrayElement<S>::Type;
    XmlColumn c;
    c.Member = member;
    c.Name = elements.Name;
    c.Elements = true;
    c.Read = [](Serialization::Object& o, std::string_view text) {
        (static_cast<Class&>(o).*Member).push_back(XmlValue<E>::Parse(text));
    };
    c.BeginList = [](Serialization::Object& o) { (static_cast<Class&>(o).*Member).clear(); };
    c.Write = [](const Serialization::Object& o, std::vector<std::string>& out) {
        std::string item;
        for (const E& v : static_cast<const Class&>(o).*Member)
            if (XmlValue<E>::Format(v, item)) out.push_back(item);
    };
    return c;
}

}  // namespace Velmo::Settings

#define VELMO_FILES(...) ::Velmo::Settings::SettingFiles({__VA_ARGS__})
#define VELMO_XML_COLUMN_ENTRY(Self, pair) VELMO_XML_COLUMN_ENTRY_I(Self, VELMO_XML_UNPAREN pair)
#define VELMO_XML_COLUMN_ENTRY_I(Self, ...) VELMO_XML_COLUMN_ENTRY_II(Self, __VA_ARGS__)
#define VELMO_XML_COLUMN_ENTRY_II(Self, member, name) ::Velmo::Settings::XmlColumn::Make<&Self::member>(#member, name),

// Inside the row's class body, after VELMO_RECORD: VELMO_SETTING(Self, VELMO_FILES(...), (Member, "attribute"), ...).
// The getter is a template over the row's own type, as the record's description is: an inline body would
// instantiate the row's whole table machinery in every file that includes the row's header.
#define VELMO_SETTING(Self, Files, ...)                                                                                \
public:                                                                                                                \
    template <class VelmoSelf = Self>                                                                                  \
    static const ::Velmo::Settings::SettingInfo& StaticSetting() {                                                     \
        static const ::Velmo::Settings::SettingInfo info = ::Velmo::Settings::SettingInfo::Make<VelmoSelf>(            \
            Files, {VELMO_FOR_EACH(VELMO_XML_COLUMN_ENTRY, VelmoSelf, __VA_ARGS__)});                                  \
        return info;                                                                                                   \
    }
