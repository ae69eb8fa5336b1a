#include "core/Settings/XmlSettingSerializer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <unordered_map>
#include <pugixml.hpp>
#include <regex>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/Loggers/Logger.h"

namespace Velmo::Settings {
namespace {

// Bytes of the UTF-8 sequence starting with `lead` (1 for stray bytes, so that scanning moves on).
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// UTF-16 units of the characters in `text` (four-byte sequences count two).
int Utf16Units(std::string_view text) {
    int units = 0;
    for (size_t i = 0; i < text.size();) {
        size_t n = Utf8Length(static_cast<unsigned char>(text[i]));
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

// The byte offset of UTF-16 index `index` in `line`, or npos past its end.
size_t ByteOfUtf16Index(std::string_view line, size_t index) {
    size_t units = 0, i = 0;
    while (i < line.size() && units < index) {
        size_t n = Utf8Length(static_cast<unsigned char>(line[i]));
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return (units == index && i <= line.size()) ? i : std::string_view::npos;
}

// 1-based line and column (UTF-16 units) of a byte offset; "\r\n", "\r" and "\n" end lines.
std::pair<int, int> LineColumn(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
            lineStart = i + 1;
        }
    }
    if (lineStart > offset) lineStart = offset;
    return {line, Utf16Units(text.substr(lineStart, offset - lineStart)) + 1};
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string DecodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](size_t i) -> uint32_t {
        return bigEndian ? (uint32_t(bytes[i]) << 8 | bytes[i + 1]) : (uint32_t(bytes[i + 1]) << 8 | bytes[i]);
    };
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
            uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, (u >= 0xD800 && u < 0xE000) ? 0xFFFD : u);
    }
    if (bytes.size() % 2 != 0) AppendUtf8(out, 0xFFFD);
    return out;
}

void EscapeAttribute(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default: out += c;
        }
    }
}

void EscapeText(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r': out += "&#13;"; break;
        default: out += c;
        }
    }
}

// A list mapped to a wrapper element whose children are its items.
struct ArrayMapping {
    std::string Wrapper;
    std::vector<std::string> Items;  // empty: every child element is an item
    const XmlColumn* Column = nullptr;
};

// Whether n bytes match (both readable for n bytes), compared a word at a time inline: for the
// short names of rows and columns a call costs more than the compare.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, size_t n) {
    auto word = [](const char* p) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    };
    auto half = [](const char* p) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    };
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8)
            if (word(a + i) != word(b + i)) return false;
        return word(a + n - 8) == word(b + n - 8);
    }
    if (n >= 4) return half(a) == half(b) && half(a + n - 4) == half(b + n - 4);
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The columns as the mapper resolves them: the declared names, renamed, remapped or left out by
// overrides.
struct ResolvedColumns {
    explicit ResolvedColumns(const SettingInfo& row) : Row(&row) {
        for (size_t i = 0; i < row.Columns.size(); ++i) {
            AttributesFrom.push_back(static_cast<uint32_t>(Attributes.size()));
            const XmlColumn& c = row.Columns[i];
            if (!c.Elements && row.FindColumn(c.Name) == &c) Attributes.push_back(static_cast<uint32_t>(i));
        }
        AttributesFrom.push_back(static_cast<uint32_t>(Attributes.size()));
    }

    const SettingInfo* Row = nullptr;
    // The declared columns an attribute of their name reads into (the first of its name, and not
    // a list of child elements), in declaration order; and, for each column and one past the
    // last, where the ones at or after it begin in that list.
    std::vector<uint32_t> Attributes;
    std::vector<uint32_t> AttributesFrom;
    bool Declared = true;  // no override touches the row type: look up the declaration directly
    std::vector<std::pair<std::string, const XmlColumn*>> Renamed;
    const XmlColumn* AnyAttribute = nullptr;
    const XmlColumn* Namespaces = nullptr;
    const XmlColumn* Text = nullptr;
    std::vector<std::pair<XmlAnyElementAttribute, const XmlColumn*>> AnyElements;
    std::vector<ArrayMapping> Arrays;
    std::vector<std::pair<const XmlColumn*, std::string>> Defaults;

    const XmlColumn* Find(std::string_view name, bool elements) const {
        const XmlColumn* c = nullptr;
        if (Declared) {
            c = Row->FindColumn(name);
        } else {
            for (const auto& [n, col] : Renamed)
                if (n == name && col->Elements == elements) return col;
        }
        return c && c->Elements == elements ? c : nullptr;
    }
    const ArrayMapping* FindArray(std::string_view wrapper) const {
        for (const ArrayMapping& m : Arrays)
            if (m.Wrapper == wrapper) return &m;
        return nullptr;
    }
    const std::string* DefaultOf(const XmlColumn* c) const {
        for (const auto& [col, text] : Defaults)
            if (col == c) return &text;
        return nullptr;
    }
};

void RequireList(const SettingInfo& row, const XmlColumn& c, const char* mapping) {
    if (!c.Elements)
        throw InvalidOperationException(std::string(mapping) + " needs a list declared as child elements; the member '" +
                                        std::string(c.Member) + "' of " + row.Type().FullName + " is not one.");
}

ResolvedColumns Resolve(const XmlSettingMapper& mapper) {
    ResolvedColumns r(mapper.Row());
    const std::string& type = mapper.Row().Type().FullName;
    if (!mapper.Overrides().Touches(type)) return r;
    r.Declared = false;
    for (const XmlColumn& c : mapper.Row().Columns) {
        const XmlAttributes* ov = mapper.Overrides().Find(type, std::string(c.Member));
        if (!ov) {
            r.Renamed.emplace_back(c.Name, &c);
            continue;
        }
        if (ov->XmlIgnore) continue;
        const std::string member(c.Member);
        if (ov->XmlText) {
            if (c.Elements)
                throw InvalidOperationException("XmlText needs a column read from one text; the member '" + member +
                                                "' of " + type + " is a list of child elements.");
            r.Text = &c;
            if (ov->XmlDefaultValue) r.Defaults.emplace_back(&c, *ov->XmlDefaultValue);
            continue;
        }
        if (ov->XmlAnyAttribute) {
            RequireList(mapper.Row(), c, "XmlAnyAttribute");
            r.AnyAttribute = &c;
            continue;
        }
        if (ov->Xmlns.value_or(false)) {
            RequireList(mapper.Row(), c, "Xmlns");
            r.Namespaces = &c;
            continue;
        }
        if (!ov->XmlAnyElements.empty()) {
            RequireList(mapper.Row(), c, "XmlAnyElement");
            for (const XmlAnyElementAttribute& a : ov->XmlAnyElements) r.AnyElements.emplace_back(a, &c);
            continue;
        }
        if (ov->XmlArray || !ov->XmlArrayItems.empty()) {
            RequireList(mapper.Row(), c, "XmlArray");
            ArrayMapping m;
            m.Wrapper = ov->XmlArray && !ov->XmlArray->empty() ? *ov->XmlArray : member;
            for (const std::string& item : ov->XmlArrayItems) m.Items.push_back(item.empty() ? c.Name : item);
            m.Column = &c;
            r.Arrays.push_back(std::move(m));
            continue;
        }
        if (ov->XmlDefaultValue) r.Defaults.emplace_back(&c, *ov->XmlDefaultValue);
        std::string name = c.Name;
        if (!c.Elements && ov->XmlAttribute) name = ov->XmlAttribute->empty() ? member : *ov->XmlAttribute;
        if (c.Elements && !ov->XmlElements.empty()) {
            for (const std::string& e : ov->XmlElements) r.Renamed.emplace_back(e.empty() ? member : e, &c);
            continue;
        }
        r.Renamed.emplace_back(std::move(name), &c);
    }
    return r;
}

bool IsNamespaceDeclaration(std::string_view name) { return name == "xmlns" || name.starts_with("xmlns:"); }

// The namespace an element's name is in, from the declarations on it and its ancestors.
std::string_view NamespaceOf(pugi::xml_node node) {
    std::string_view name = node.name();
    size_t colon = name.find(':');
    std::string declaration = colon == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(name.substr(0, colon));
    for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent())
        if (pugi::xml_attribute a = n.attribute(declaration.c_str())) return a.value();
    return {};
}

std::string_view LocalName(std::string_view name) {
    size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// What a read prepares from the row declaration and the overrides before it parses.
struct PreparedDocument {
    explicit PreparedDocument(XmlSettingMapper mapper)
        : Mapper(std::move(mapper)), Columns(Resolve(Mapper)), RootName(Mapper.RootName()),
          RowName(Mapper.RowElementName()), Keyed(Columns.Find("id", false) != nullptr) {}

    XmlSettingMapper Mapper;
    ResolvedColumns Columns;
    std::string RootName;
    std::string RowName;
    // The key of game-data rows; a row without it reads as id 0, which tables drop.
    bool Keyed;
};

// Without a builder the preparation depends only on the row type, the document type and the node
// name, so it is made once for each and shared by every later read (a builder may change the
// mapping on each read, so its reads prepare afresh, into `own`). The shared ones are never
// destroyed, so a read refers to them without owning one; each thread keeps the one it last found
// for a row type in front of the locked map, which a load of many tables would otherwise take
// for every file.
const PreparedDocument& Prepare(const SettingInfo& row, const XmlTypeDescription& document, std::string_view nodeName,
                                const XmlSerializerBuilder* builder, std::shared_ptr<const PreparedDocument>& own) {
    if (builder) {
        XmlSettingMapper mapper = XmlSettingSerializer::CreateSerializer(row, document, nodeName);
        (*builder)(row.Type(), mapper);
        own = std::make_shared<const PreparedDocument>(std::move(mapper));
        return *own;
    }
    struct Entry {
        std::string Document;
        std::string Node;
        std::unique_ptr<const PreparedDocument> Prepared;
    };
    struct Seen {
        const SettingInfo* Row = nullptr;
        const Entry* Found = nullptr;
    };
    thread_local std::array<Seen, 64> seen;
    Seen& last = seen[(reinterpret_cast<uintptr_t>(&row) / alignof(SettingInfo)) % seen.size()];
    if (last.Row == &row && last.Found->Node == nodeName && last.Found->Document == document.FullName)
        return *last.Found->Prepared;

    static std::mutex lock;
    // Never destroyed: a read on another thread may still use an entry while the process exits.
    // A deque keeps each entry where it is as more are added.
    static auto* entries = new std::unordered_map<const SettingInfo*, std::deque<Entry>>();
    // Under the lock: the entry kept for this row type, document and node, if any.
    auto kept = [&](std::deque<Entry>& known) -> const Entry* {
        for (const Entry& e : known)
            if (e.Node == nodeName && e.Document == document.FullName) return &e;
        return nullptr;
    };
    const Entry* found = nullptr;
    {
        std::lock_guard guard(lock);
        found = kept((*entries)[&row]);
    }
    if (!found) {
        auto prepared =
            std::make_unique<const PreparedDocument>(XmlSettingSerializer::CreateSerializer(row, document, nodeName));
        std::lock_guard guard(lock);
        std::deque<Entry>& known = (*entries)[&row];
        // Another thread may have made the same one meanwhile: the first one kept is the one used.
        found = kept(known);
        if (!found) found = &known.emplace_back(Entry{document.FullName, std::string(nodeName), std::move(prepared)});
    }
    last = {&row, found};
    return *found->Prepared;
}

class DocumentReader {
public:
    DocumentReader(std::string_view text, const PreparedDocument& prepared, std::string_view fileName)
        : m_Text(text), m_Mapper(prepared.Mapper), m_Columns(prepared.Columns), m_Prepared(prepared),
          m_FileName(fileName) {}

    std::vector<std::shared_ptr<ISettingEntry>> Run() {
        // Parsed in place, so that every name points into our copy of the text and its offset
        // gives the position of a failing attribute.
        m_Buffer.assign(m_Text.begin(), m_Text.end());
        pugi::xml_document doc;
        pugi::xml_parse_result result =
            doc.load_buffer_inplace(m_Buffer.data(), m_Buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) Fail(static_cast<size_t>(std::max<ptrdiff_t>(result.offset, 0)), result.description());
        pugi::xml_node root = doc.document_element();
        const std::string& rootName = m_Prepared.RootName;
        if (!root) Fail(m_Text.size(), "Root element is missing.");
        if (rootName != root.name())
            Fail(Offset(root.name()), "<" + std::string(root.name()) + " xmlns=''> was not expected.");
        const std::string& rowName = m_Prepared.RowName;
        const bool keyed = m_Prepared.Keyed;

        size_t count = 0;
        for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling())
            if (node.type() == pugi::node_element && rowName == node.name()) ++count;
        std::vector<std::shared_ptr<ISettingEntry>> rows;
        rows.reserve(count);
        if (count > 0 && m_Mapper.Row().NewIn) m_Arena = CountedRowArena::Make(count * (m_Mapper.Row().RowSize + 64));
        for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element || rowName != node.name()) continue;
            if (keyed && !node.attribute("id")) {
                std::string_view file = m_FileName.empty() ? rowName : m_FileName;
                Loggers::Logger::Instance().Warning("Game data {0}: row {1} (line {2}) has no id and reads as id 0.",
                                                    std::string(file), rows.size() + 1,
                                                    LineColumn(m_Text, Offset(node.name())).first);
            }
            rows.push_back(ReadRow(node));
        }
        return rows;
    }

private:
    // The rows of a file nearly always list their attributes in one order: the column found for
    // each position is kept and reused while the name there stays the same (compared as it is
    // scanned, without measuring it first).
    const XmlColumn* AttributeColumn(size_t position, const char* name) {
        if (position < m_ByPosition.size() && std::strcmp(m_ByPosition[position].first, name) == 0)
            return m_ByPosition[position].second;
        const XmlColumn* c = m_Columns.Find(name, false);
        if (position >= m_ByPosition.size()) m_ByPosition.resize(position + 1);
        m_ByPosition[position] = {name, c};
        return c;
    }

    std::shared_ptr<ISettingEntry> ReadRow(pugi::xml_node node) {
        std::shared_ptr<ISettingEntry> row = m_Arena ? m_Mapper.Row().NewIn(*m_Arena) : m_Mapper.Row().New();
        m_Started.clear();
        size_t position = 0;
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute(), ++position) {
            const char* rawName = a.name();
            if (rawName[0] == 'x' && m_Columns.Namespaces && IsNamespaceDeclaration(rawName)) {
                std::string_view name = rawName;
                Append(*m_Columns.Namespaces, *row, std::string(name) + "=" + a.value(), a.name());
                continue;
            }
            if (const XmlColumn* c = AttributeColumn(position, rawName)) {
                Convert(*c, *row, a.value(), a.name());
            } else if (m_Columns.AnyAttribute && !IsNamespaceDeclaration(rawName)) {
                Append(*m_Columns.AnyAttribute, *row, std::string(rawName) + "=" + a.value(), a.name());
            }
        }
        bool hasText = false;
        std::string text;
        const char* textAt = node.name();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                if (!hasText) textAt = child.value();
                hasText = true;
                text += child.value();
                continue;
            }
            if (child.type() != pugi::node_element) continue;
            if (const XmlColumn* c = m_Columns.Find(child.name(), true)) {
                Append(*c, *row, child.child_value(), child.name());
            } else if (const ArrayMapping* m = m_Columns.FindArray(child.name())) {
                Begin(*m->Column, *row);
                for (pugi::xml_node item = child.first_child(); item; item = item.next_sibling()) {
                    if (item.type() != pugi::node_element) continue;
                    if (m->Items.empty() || std::find(m->Items.begin(), m->Items.end(), item.name()) != m->Items.end())
                        Append(*m->Column, *row, item.child_value(), item.name());
                }
            } else if (const XmlColumn* any = AnyElementColumn(child)) {
                Append(*any, *row, child.child_value(), child.name());
            }
        }
        if (hasText && m_Columns.Text) Convert(*m_Columns.Text, *row, text.c_str(), textAt);
        return row;
    }

    const XmlColumn* AnyElementColumn(pugi::xml_node element) const {
        for (const auto& [mapping, column] : m_Columns.AnyElements) {
            if (!mapping.Name.empty() && mapping.Name != LocalName(element.name())) continue;
            if (!mapping.Namespace.empty() && mapping.Namespace != NamespaceOf(element)) continue;
            return column;
        }
        return nullptr;
    }

    // A list is made present and empty before the row's first value for it.
    void Begin(const XmlColumn& c, ISettingEntry& row) {
        if (std::find(m_Started.begin(), m_Started.end(), &c) != m_Started.end()) return;
        c.BeginList(row);
        m_Started.push_back(&c);
    }

    void Append(const XmlColumn& c, ISettingEntry& row, const std::string& value, const char* at) {
        Begin(c, row);
        Convert(c, row, value.c_str(), at);
    }

    size_t Offset(const char* p) const {
        const char* begin = m_Buffer.data();
        return (p >= begin && p <= begin + m_Buffer.size()) ? static_cast<size_t>(p - begin) : m_Text.size();
    }

    [[noreturn]] void Fail(size_t offset, const std::string& inner) const {
        auto [line, column] = LineColumn(m_Text, offset);
        throw XmlDocumentException(line, column, inner);
    }

    void Convert(const XmlColumn& c, ISettingEntry& row, const char* text, const char* at) const {
        try {
            c.Read(row, text);
        } catch (const FormatException& e) {
            Fail(Offset(at), e.what());
        } catch (const OverflowException& e) {
            Fail(Offset(at), e.what());
        }
    }

    std::string_view m_Text;
    const XmlSettingMapper& m_Mapper;
    const ResolvedColumns& m_Columns;
    const PreparedDocument& m_Prepared;
    std::string_view m_FileName;
    std::vector<char> m_Buffer;
    std::vector<const XmlColumn*> m_Started;
    std::vector<std::pair<const char*, const XmlColumn*>> m_ByPosition;
    CountedRowArena::Hold m_Arena;
};

// Character classes of the single-pass reader.
enum : uint8_t { kSpace = 1, kNameStart = 2, kName = 4, kValueStop = 8, kTextStop = 16, kValueEnd = 32 };

constexpr std::array<uint8_t, 256> MakeFlatClasses() {
    std::array<uint8_t, 256> t{};
    for (char c : {' ', '\t', '\r', '\n'}) t[static_cast<unsigned char>(c)] |= kSpace;
    for (int c = 0; c < 256; ++c) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
        if (letter) t[c] |= kNameStart | kName;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') t[c] |= kName;
    }
    // Where an attribute value stops being copied as it is: its quotes, an entity, white space
    // that reads as a space, and what the tree reader may treat otherwise.
    for (char c : {'"', '\'', '&', '<', '\t', '\r', '\n', '\0'}) t[static_cast<unsigned char>(c)] |= kValueStop;
    for (char c : {'<', '&', '\r', '\0'}) t[static_cast<unsigned char>(c)] |= kTextStop;
    // What may follow an attribute's closing quote: white space, "/" or ">".
    for (char c : {' ', '\t', '\r', '\n', '/', '>'}) t[static_cast<unsigned char>(c)] |= kValueEnd;
    return t;
}
constexpr std::array<uint8_t, 256> kFlatClasses = MakeFlatClasses();

// A single pass over a plain table document (rows under the root, each row's attributes and its
// list elements), reading every value where it lies in the text instead of building a document
// tree first. It reads only what it reads exactly as the tree reader does, and declines anything
// else: a document type, CDATA, text or foreign elements beside the rows, nested elements, an
// entity other than the five named ones and plain character references, a malformed document, a
// value that does not convert. A declined read has logged nothing and its rows are dropped; the
// tree reader then reads the document and gives its rows or its error. Mappings changed by
// overrides always go to the tree reader.
class FlatReader {
public:
    FlatReader(std::string_view text, const PreparedDocument& prepared, std::string_view fileName)
        : m_Text(text), m_At(text.data()), m_End(text.data() + text.size()), m_Row(prepared.Mapper.Row()),
          m_Columns(prepared.Columns), m_RootName(prepared.RootName), m_RowName(prepared.RowName),
          m_PlainRowName(PlainName(m_RowName)), m_Keyed(prepared.Keyed), m_FileName(fileName) {}

    static bool Handles(const PreparedDocument& prepared) { return prepared.Columns.Declared; }

private:
    static constexpr size_t kCountedText = 64 * 1024;

public:
    bool Run(std::vector<std::shared_ptr<ISettingEntry>>& rows) {
        if (!Prologue()) return false;
        std::string_view root;
        if (!Take('<') || !Name(root) || !Same(root, m_RootName)) return false;
        bool empty;
        if (!SkipAttributes(empty)) return false;
        if (!empty) {
            // Every row takes a "<" at least: in a small file, counting them sizes the rows and
            // their storage in one go; a large one grows in large blocks anyway.
            size_t expected = m_Text.size() <= kCountedText ? CountMarks() : m_Text.size() / 64;
            if (m_Row.NewIn) m_Arena = CountedRowArena::Make(expected * (m_Row.RowSize + 64));
            rows.reserve(expected);
            SeedFollow();
            for (;;) {
                Tag tag = NextTag();
                if (tag == Tag::None) return false;
                if (tag == Tag::End) {
                    if (!EndTag(root)) return false;
                    break;
                }
                const char* nameAt = m_At;
                if (!RowName()) return false;
                std::shared_ptr<ISettingEntry> row = m_Arena ? m_Row.NewIn(*m_Arena) : m_Row.New();
                bool hasId = false;
                if (!ReadRow(*row, hasId)) return false;
                if (m_Keyed && !hasId)
                    m_Unkeyed.emplace_back(rows.size() + 1, static_cast<size_t>(nameAt - m_Text.data()));
                rows.push_back(std::move(row));
            }
        }
        if (!Epilogue()) return false;
        for (const auto& [index, offset] : m_Unkeyed) {
            std::string_view file = m_FileName.empty() ? std::string_view(m_RowName) : m_FileName;
            Loggers::Logger::Instance().Warning("Game data {0}: row {1} (line {2}) has no id and reads as id 0.",
                                                std::string(file), index, LineColumn(m_Text, offset).first);
        }
        return true;
    }

private:
    static bool Is(char c, uint8_t kind) { return (kFlatClasses[static_cast<unsigned char>(c)] & kind) != 0; }

    // The first byte from `p` on where a value stops being copied as it is (kValueStop), or `end`.
    // Sixteen bytes at a time where the processor has the instructions: values of text are long
    // enough for it to pay.
    [[gnu::noinline]] static const char* ValueStop(const char* p, const char* end) {
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"'), apostrophe = _mm_set1_epi8('\''), amp = _mm_set1_epi8('&'),
                      lt = _mm_set1_epi8('<');
        const __m128i control = _mm_set1_epi8(0x0D);  // NUL, tab, line feed and carriage return lie at or below it
        while (end - p >= 16) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, apostrophe)),
                                       _mm_or_si128(_mm_cmpeq_epi8(v, amp), _mm_cmpeq_epi8(v, lt)));
            hit = _mm_or_si128(hit, _mm_cmpeq_epi8(_mm_min_epu8(v, control), v));
            if (int mask = _mm_movemask_epi8(hit)) {
                // Other control bytes stop here too; the byte loop below tells them apart.
                p += std::countr_zero(static_cast<unsigned>(mask));
                break;
            }
            p += 16;
        }
#endif
        while (p != end && !Is(*p, kValueStop)) ++p;
        return p;
    }

    // The "<" in the text, sixteen bytes at a time where the processor has the instructions.
    size_t CountMarks() const {
        size_t n = 0;
        const char* p = m_Text.data();
#if defined(__SSE2__)
        const __m128i lt = _mm_set1_epi8('<'), zero = _mm_setzero_si128();
        while (m_End - p >= 16) {
            // Up to 255 blocks counted in bytes, then added up.
            __m128i counts = zero;
            for (int blocks = 0; blocks < 255 && m_End - p >= 16; ++blocks, p += 16)
                counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), lt));
            __m128i sums = _mm_sad_epu8(counts, zero);
            n += static_cast<size_t>(_mm_cvtsi128_si32(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
        }
#endif
        for (; p != m_End; ++p) n += *p == '<';
        return n;
    }
    static bool Same(std::string_view a, std::string_view b) {
        return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
    }
    // Inline: the marks looked for ("/>", "</", "<!--") are a few bytes, and a call costs more.
    bool Ahead(std::string_view s) const {
        return static_cast<size_t>(m_End - m_At) >= s.size() && SameBytes(m_At, s.data(), s.size());
    }
    bool Take(char c) {
        if (m_At == m_End || *m_At != c) return false;
        ++m_At;
        return true;
    }
    // The scans run on local pointers: a member written through at every byte would be stored
    // back each time, since the text's chars may alias it.
    void SkipSpace() {
        const char* p = m_At;
        while (p != m_End && Is(*p, kSpace)) ++p;
        m_At = p;
    }
    bool Name(std::string_view& name) {
        const char* start = m_At;
        if (start == m_End || !Is(*start, kNameStart)) return false;
        const char* p = start + 1;
        while (p != m_End && Is(*p, kName)) ++p;
        m_At = p;
        name = std::string_view(start, static_cast<size_t>(p - start));
        return true;
    }
    bool SkipComment() {
        std::string_view rest(m_At + 4, static_cast<size_t>(m_End - m_At - 4));
        size_t close = rest.find("-->");
        if (close == std::string_view::npos || rest.substr(0, close).find('\0') != std::string_view::npos) return false;
        m_At = rest.data() + close + 3;
        return true;
    }
    // The declaration (or any processing instruction), skipped as the tree reader skips it.
    bool SkipInstruction() {
        m_At += 2;
        std::string_view target;
        if (!Name(target)) return false;
        std::string_view rest(m_At, static_cast<size_t>(m_End - m_At));
        size_t close = rest.find("?>");
        if (close == std::string_view::npos || rest.substr(0, close).find('\0') != std::string_view::npos) return false;
        m_At = rest.data() + close + 2;
        return true;
    }
    bool Prologue() {
        for (;;) {
            SkipSpace();
            if (Ahead("<?")) {
                if (!SkipInstruction()) return false;
            } else if (Ahead("<!--")) {
                if (!SkipComment()) return false;
            } else {
                return m_At != m_End && *m_At == '<';
            }
        }
    }
    bool Epilogue() {
        for (;;) {
            SkipSpace();
            if (m_At == m_End) return true;
            if (!Ahead("<!--") || !SkipComment()) return false;
        }
    }
    // The next tag in an element's content, past white space and comments: a child's start (the
    // reader is then past its "<") or the element's end (past "</"); none for anything else.
    enum class Tag { None, Start, End };
    Tag NextTag() {
        for (;;) {
            SkipSpace();
            if (m_At == m_End || *m_At != '<') return Tag::None;
            if (Ahead("<!--")) {
                if (!SkipComment()) return Tag::None;
                continue;
            }
            if (Ahead("</")) {
                m_At += 2;
                return Tag::End;
            }
            ++m_At;
            return Tag::Start;
        }
    }

    // The row element's name after its "<". A name of name characters is matched where it stands,
    // without scanning it first.
    bool RowName() {
        if (m_PlainRowName) {
            if (!AtName(m_RowName)) return false;
            m_At += m_RowName.size();
            return true;
        }
        std::string_view name;
        return Name(name) && Same(name, m_RowName);
    }
    static bool PlainName(std::string_view name) {
        if (name.empty() || !Is(name[0], kNameStart)) return false;
        for (char c : name)
            if (!Is(c, kName)) return false;
        return true;
    }

    // After "</": the name, which must close `open`, and ">".
    bool EndTag(std::string_view open) {
        std::string_view name;
        if (!Name(name) || !Same(name, open)) return false;
        SkipSpace();
        return Take('>');
    }

    // One attribute value after its opening quote; `value` points into the text or, when the value
    // needs decoding, into the scratch buffer. Most values are a few bytes: those are looked at one
    // by one, the rest sixteen at a time.
    bool Value(char quote, std::string_view& value) {
        const char* start = m_At;
        const char* p = start;
        if (m_End - p > 8) {
            // Eight bytes are there: no end to check among them.
            size_t k = 0;
#pragma GCC unroll 8
            for (; k < 8; ++k)
                if (Is(p[k], kValueStop)) break;
            p += k;
            if (k == 8) p = ValueStop(p, m_End);
        } else {
            while (p != m_End && !Is(*p, kValueStop)) ++p;
        }
        m_At = p;
        if (p != m_End && *p == quote) {
            value = std::string_view(start, static_cast<size_t>(p - start));
            ++m_At;
            return true;
        }
        return DecodedValue(quote, start, value);
    }

    // The rest of a value from the first byte that is not copied as it is.
    [[gnu::noinline]] bool DecodedValue(char quote, const char* start, std::string_view& value) {
        if (m_At == m_End) return false;
        m_Scratch.assign(start, m_At);
        while (m_At != m_End) {
            char c = *m_At;
            if (c == quote) {
                ++m_At;
                value = m_Scratch;
                return true;
            }
            if (c == '\t' || c == '\n') {
                m_Scratch += ' ';
                ++m_At;
            } else if (c == '\r') {
                m_Scratch += ' ';
                ++m_At;
                if (m_At != m_End && *m_At == '\n') ++m_At;
            } else if (c == '&') {
                if (!Entity()) return false;
            } else if (c == '<' || c == '\0') {
                return false;
            } else {
                m_Scratch += c;
                ++m_At;
            }
        }
        return false;
    }

    // An element's text up to the next "<", read as the tree reader keeps it: white space alone
    // is no text; line ends read as "\n".
    bool Text(std::string_view& text) {
        const char* start = m_At;
        bool blank = true;
        const char* p = start;
        for (; p != m_End && !Is(*p, kTextStop); ++p)
            if (!Is(*p, kSpace)) blank = false;
        m_At = p;
        if (m_At == m_End || *m_At == '\0') return false;
        if (*m_At == '<') {
            text = blank ? std::string_view() : std::string_view(start, static_cast<size_t>(m_At - start));
            return true;
        }
        m_Scratch.assign(start, m_At);
        while (m_At != m_End && *m_At != '<') {
            char c = *m_At;
            if (c == '\r') {
                m_Scratch += '\n';
                ++m_At;
                if (m_At != m_End && *m_At == '\n') ++m_At;
                blank = false;
            } else if (c == '&') {
                if (!Entity()) return false;
                blank = false;
            } else if (c == '\0') {
                return false;
            } else {
                if (!Is(c, kSpace)) blank = false;
                m_Scratch += c;
                ++m_At;
            }
        }
        if (m_At == m_End) return false;
        text = blank ? std::string_view() : std::string_view(m_Scratch);
        return true;
    }

    // The entity at "&", appended to the scratch buffer.
    bool Entity() {
        static constexpr std::pair<std::string_view, char> kNamed[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& [entity, c] : kNamed) {
            if (Ahead(entity)) {
                m_Scratch += c;
                m_At += entity.size();
                return true;
            }
        }
        if (!Ahead("&#")) return false;
        const char* p = m_At + 2;
        bool hex = p != m_End && *p == 'x';
        if (hex) ++p;
        uint32_t code = 0;
        int digits = 0;
        for (; p != m_End && *p != ';'; ++p, ++digits) {
            char c = *p;
            uint32_t d;
            if (c >= '0' && c <= '9')
                d = static_cast<uint32_t>(c - '0');
            else if (hex && (c | ' ') >= 'a' && (c | ' ') <= 'f')
                d = static_cast<uint32_t>((c | ' ') - 'a' + 10);
            else
                return false;
            if (digits == 7) return false;
            code = code * (hex ? 16 : 10) + d;
        }
        if (p == m_End || digits == 0 || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return false;
        AppendUtf8(m_Scratch, code);
        m_At = p + 1;
        return true;
    }

    // Attributes of an element that are not read (the root's, a list element's); `empty` for "/>".
    bool SkipAttributes(bool& empty) {
        for (;;) {
            const char* before = m_At;
            SkipSpace();
            if (Take('>')) {
                empty = false;
                return true;
            }
            if (Ahead("/>")) {
                m_At += 2;
                empty = true;
                return true;
            }
            std::string_view name, value;
            if (m_At == before || !Name(name) || !Assignment(value)) return false;
        }
    }
    // "=" and a quoted value, after an attribute's name; the value must be followed by white space,
    // "/" or ">".
    bool Assignment(std::string_view& value) {
        SkipSpace();
        if (!Take('=')) return false;
        SkipSpace();
        if (m_At == m_End || (*m_At != '"' && *m_At != '\'')) return false;
        char quote = *m_At++;
        return Value(quote, value) && ValueEnds();
    }
    bool ValueEnds() const { return m_At != m_End && Is(*m_At, kValueEnd); }
    // Whether the text here is one space, `name`, "=" and a quote.
    bool FollowedHere(std::string_view name) const {
        size_t n = name.size();
        const char* p = m_At;
        return n != 0 && static_cast<size_t>(m_End - p) > n + 2 && p[0] == ' ' && SameBytes(p + 1, name.data(), n) &&
               p[n + 1] == '=' && (p[n + 2] == '"' || p[n + 2] == '\'');
    }

    // The rows of a file nearly always list their attributes in one order, some leaving out a few:
    // the name that followed each column last time, its column and that column's own slot are
    // kept (slot 0 for a row's first attribute, the last slot for what follows an unmapped one),
    // so that one left out costs one look-up, not one for every attribute after it.
    struct Follow {
        std::string_view Name;
        const XmlColumn* Column;
        size_t Next;  // the slot after this column
    };
    size_t FollowSlot(const XmlColumn* c) const {
        return c ? static_cast<size_t>(c - m_Row.Columns.data()) + 1 : m_Follow.size() - 1;
    }
    void Learn(size_t slot, std::string_view name, const XmlColumn* c) { m_Follow[slot] = {name, c, FollowSlot(c)}; }
    // Before the first row: what follows each column is taken to be the next attribute column
    // declared, since files are mostly written in the declaration's order.
    void SeedFollow() {
        size_t slots = m_Row.Columns.size() + 2;
        if (slots <= m_FollowKept.size()) {
            m_Follow = std::span<Follow>(m_FollowKept.data(), slots);
            std::fill(m_Follow.begin(), m_Follow.end(), Follow{});
        } else {
            m_FollowMore.assign(slots, Follow{});
            m_Follow = m_FollowMore;
        }
        const std::vector<uint32_t>& attributes = m_Columns.Attributes;
        for (size_t slot = 0; slot + 1 < m_Follow.size(); ++slot) {
            size_t k = m_Columns.AttributesFrom[slot];
            if (k == attributes.size()) continue;
            const XmlColumn& c = m_Row.Columns[attributes[k]];
            Learn(slot, c.Name, &c);
        }
    }
    const XmlColumn* LearnColumn(size_t slot, std::string_view name) {
        const XmlColumn* c = m_Columns.Find(name, false);
        Learn(slot, name, c);
        return c;
    }

    bool Convert(const XmlColumn& c, ISettingEntry& row, std::string_view text) {
        try {
            // The rows are made from the declaration whose columns these are.
            if (c.Offset >= 0) {
                Serialization::Object& base = row;
                char* at = reinterpret_cast<char*>(&base) + c.Offset;
                // Most columns are numbers: their conversion, inline here, reads the plain form without a call.
                if (c.Kind == XmlColumn::Inline::UInt32) {
                    uint32_t v = XmlValue<uint32_t>::Parse(text);
                    std::memcpy(at, &v, sizeof v);
                } else if (c.Kind == XmlColumn::Inline::Int32) {
                    int32_t v = XmlValue<int32_t>::Parse(text);
                    std::memcpy(at, &v, sizeof v);
                } else {
                    c.ReadAt(at, text);
                }
            } else {
                c.Read(row, text);
            }
            return true;
        } catch (...) {
            return false;  // the tree reader reports it, after what it finds before it
        }
    }

    // After the row's name: its attributes, then its list elements when it has a body.
    bool ReadRow(ISettingEntry& row, bool& hasId) {
        m_Started.clear();
        for (size_t slot = 0;;) {
            // The usual attribute: one space, the name that followed last time, "=" and a quote;
            // and the usual end, " />". What the general steps below would read the same way, in
            // fewer steps.
            if (const Follow& f = m_Follow[slot]; FollowedHere(f.Name)) {
                const char* quoteAt = m_At + 1 + f.Name.size() + 1;
                m_At = quoteAt + 1;
                std::string_view value;
                if (!Value(*quoteAt, value) || !ValueEnds()) return false;
                if (f.Name.size() == 2 && f.Name[0] == 'i' && f.Name[1] == 'd') hasId = true;
                if (f.Column && !Convert(*f.Column, row, value)) return false;
                slot = f.Next;
                continue;
            }
            if (m_End - m_At >= 3 && m_At[0] == ' ' && m_At[1] == '/' && m_At[2] == '>') {
                m_At += 3;
                return true;
            }
            const char* before = m_At;
            SkipSpace();
            if (Ahead("/>")) {
                m_At += 2;
                return true;
            }
            if (Take('>')) return ReadBody(row);
            if (m_At == before) return false;
            std::string_view name, value;
            const XmlColumn* c;
            if (!KnownName(slot, name, c)) {
                if (!Name(name)) return false;
                c = LearnColumn(slot, name);
            }
            if (!Assignment(value)) return false;
            if (name.size() == 2 && name[0] == 'i' && name[1] == 'd') hasId = true;
            if (c && !Convert(*c, row, value)) return false;
            slot = FollowSlot(c);
        }
    }

    // Whether the text here is `name` followed by what cannot continue a name.
    [[gnu::always_inline]] bool AtName(std::string_view name) const {
        size_t n = name.size();
        return n != 0 && static_cast<size_t>(m_End - m_At) > n && SameBytes(m_At, name.data(), n) && !Is(m_At[n], kName);
    }

    // The name that followed last time or, failing that, one of the few attribute columns declared
    // next (files are mostly written in the declaration's order, so a table's first row matches
    // too): matched without scanning the name first.
    bool KnownName(size_t slot, std::string_view& name, const XmlColumn*& column) {
        const XmlColumn* found = nullptr;
        size_t n = 0;
        if (const Follow& f = m_Follow[slot]; AtName(f.Name)) {
            found = f.Column;
            n = f.Name.size();
        } else {
            if (slot + 1 >= m_Follow.size()) return false;  // after an unmapped attribute
            const std::vector<uint32_t>& attributes = m_Columns.Attributes;
            size_t first = m_Columns.AttributesFrom[slot];
            for (size_t k = first; k < attributes.size() && k < first + 4; ++k) {
                const XmlColumn& c = m_Row.Columns[attributes[k]];
                if (AtName(c.Name)) {
                    found = &c;
                    n = c.Name.size();
                    Learn(slot, c.Name, found);
                    break;
                }
            }
            if (!found) return false;
        }
        name = std::string_view(m_At, n);
        m_At += n;
        column = found;
        return true;
    }

    bool ReadBody(ISettingEntry& row) {
        for (;;) {
            Tag tag = NextTag();
            if (tag == Tag::None) return false;
            if (tag == Tag::End) return EndTag(m_RowName);
            std::string_view name, text;
            bool empty;
            if (!Name(name) || !SkipAttributes(empty)) return false;
            if (!empty) {
                if (!Text(text) || !Ahead("</")) return false;
                m_At += 2;
                if (!EndTag(name)) return false;
            }
            if (const XmlColumn* c = m_Columns.Find(name, true)) {
                if (std::find(m_Started.begin(), m_Started.end(), c) == m_Started.end()) {
                    c->BeginList(row);
                    m_Started.push_back(c);
                }
                if (!Convert(*c, row, text)) return false;
            }
        }
    }

    std::string_view m_Text;
    const char* m_At;
    const char* m_End;
    const SettingInfo& m_Row;
    const ResolvedColumns& m_Columns;
    const std::string& m_RootName;
    const std::string& m_RowName;
    bool m_PlainRowName;
    bool m_Keyed;
    std::string_view m_FileName;
    std::string m_Scratch;
    std::vector<const XmlColumn*> m_Started;
    // In the reader itself for the usual few dozen columns.
    std::span<Follow> m_Follow;
    std::array<Follow, 72> m_FollowKept;  // only the slots in use are set
    std::vector<Follow> m_FollowMore;
    std::vector<std::pair<size_t, size_t>> m_Unkeyed;  // row number, offset of its name
    CountedRowArena::Hold m_Arena;
};

std::vector<std::shared_ptr<ISettingEntry>> ReadTree(const SettingInfo& row, std::string_view xml,
                                                     const PreparedDocument& prepared, std::string_view fileName) {
    try {
        return DocumentReader(xml, prepared, fileName).Run();
    } catch (const XmlDocumentException& e) {
        if (auto detailed = XmlSettingSerializer::MakeDetailedError(row.ShortName(), xml, e)) throw *detailed;
        throw;
    }
}

}  // namespace

std::string XmlSettingMapper::RootName() const {
    const XmlAttributes* ov = m_Overrides.Find(m_Document.FullName, "");
    if (ov && ov->XmlRoot && !ov->XmlRoot->empty()) return *ov->XmlRoot;
    if (ov && ov->XmlType && !ov->XmlType->empty()) return *ov->XmlType;
    return m_Document.ShortName;
}

std::string XmlSettingMapper::RowElementName() const {
    const XmlAttributes* ov = m_Overrides.Find(m_Document.FullName, "Settings");
    if (ov && !ov->XmlElements.empty() && !ov->XmlElements.front().empty()) return ov->XmlElements.front();
    return "Settings";
}

XmlSettingMapper XmlSettingSerializer::CreateSerializer(const SettingInfo& row, XmlTypeDescription document,
                                                        std::string_view nodeName) {
    XmlSettingMapper mapper(row, document);
    mapper.Overrides() =
        OverrideXml().Override(document).XmlRoot("root").Member("Settings").XmlElement(std::string(nodeName)).Commit();
    return mapper;
}

std::vector<std::shared_ptr<ISettingEntry>>
XmlSettingSerializer::Read(const SettingInfo& row, const XmlTypeDescription& document, std::string_view xml,
                           std::string_view nodeName, const XmlSerializerBuilder* builder, std::string_view fileName) {
    std::shared_ptr<const PreparedDocument> own;
    const PreparedDocument& prepared = Prepare(row, document, nodeName, builder, own);
    if (FlatReader::Handles(prepared)) {
        std::vector<std::shared_ptr<ISettingEntry>> rows;
        if (FlatReader(xml, prepared, fileName).Run(rows)) return rows;
        // Correct but slower: worth knowing when a large table loads slowly.
        Loggers::Logger::Instance().Debug("Game data {0}: read through the document tree.",
                                          std::string(fileName.empty() ? std::string_view(prepared.RowName) : fileName));
    }
    return ReadTree(row, xml, prepared, fileName);
}

std::optional<std::vector<std::shared_ptr<ISettingEntry>>>
XmlSettingSerializer::ReadSinglePass(const SettingInfo& row, const XmlTypeDescription& document, std::string_view xml,
                                     std::string_view nodeName, const XmlSerializerBuilder* builder,
                                     std::string_view fileName) {
    std::shared_ptr<const PreparedDocument> own;
    const PreparedDocument& prepared = Prepare(row, document, nodeName, builder, own);
    std::vector<std::shared_ptr<ISettingEntry>> rows;
    if (!FlatReader::Handles(prepared) || !FlatReader(xml, prepared, fileName).Run(rows)) return std::nullopt;
    return rows;
}

std::vector<std::shared_ptr<ISettingEntry>>
XmlSettingSerializer::ReadThroughTree(const SettingInfo& row, const XmlTypeDescription& document, std::string_view xml,
                                      std::string_view nodeName, const XmlSerializerBuilder* builder,
                                      std::string_view fileName) {
    std::shared_ptr<const PreparedDocument> own;
    return ReadTree(row, xml, Prepare(row, document, nodeName, builder, own), fileName);
}

std::optional<ParseDeserializeException> XmlSettingSerializer::MakeDetailedError(std::string_view rowTypeShortName,
                                                                                 std::string_view xml,
                                                                                 const XmlDocumentException& error) {
    static const std::regex pattern(R"(error\sin\sXML\sdocument\s\((\d+)\,\s(\d+)\))");
    std::string message = error.what();
    std::smatch m;
    if (!std::regex_search(message, m, pattern)) return std::nullopt;
    std::string lineText = m[1].str(), columnText = m[2].str();
    size_t lineNumber = 0, columnNumber = 0;
    try {
        lineNumber = std::stoul(lineText);
        columnNumber = std::stoul(columnText);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (lineNumber == 0 || columnNumber == 0) return std::nullopt;
    std::vector<std::string_view> lines = SplitLines(xml);
    if (lineNumber - 1 >= lines.size()) return std::nullopt;
    std::string_view line = lines[lineNumber - 1];
    if (line.empty()) return std::nullopt;
    size_t start = ByteOfUtf16Index(line, columnNumber - 1);
    if (start == std::string_view::npos || start >= line.size()) return std::nullopt;
    size_t eq = line.find('=', start);
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view attribute = line.substr(start, eq - start);
    if (attribute.empty()) return std::nullopt;
    std::string text = "Load xml data to " + std::string(rowTypeShortName) + " type error occurred" +
                       "\nPosition: Line " + lineText + " Char " + columnText + "\nAttribute: '" +
                       std::string(attribute) + "'" + "\nContent: \n" + std::string(line);
    return ParseDeserializeException(text, error);
}

std::string XmlSettingSerializer::Write(const SettingInfo& row, const XmlTypeDescription& document,
                                        std::span<const ISettingEntry* const> rows, std::string_view nodeName,
                                        const XmlSerializerBuilder* builder) {
    XmlSettingMapper mapper = CreateSerializer(row, document, nodeName);
    if (builder) (*builder)(row.Type(), mapper);
    ResolvedColumns columns = Resolve(mapper);
    std::vector<std::pair<std::string, const XmlColumn*>> order;
    if (columns.Declared) {
        for (const XmlColumn& c : row.Columns) order.emplace_back(c.Name, &c);
    } else {
        order = columns.Renamed;
    }
    std::string rowName = mapper.RowElementName();
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + mapper.RootName() + ">\n";
    std::vector<std::string> texts;
    std::vector<const XmlColumn*> written;
    auto writeCollected = [&](const XmlColumn* c, const ISettingEntry& r) {
        if (!c) return;
        texts.clear();
        c->Write(r, texts);
        for (const std::string& t : texts) {
            size_t eq = t.find('=');
            if (eq == 0 || eq == std::string::npos) continue;
            out += ' ';
            out.append(t, 0, eq);
            out += "=\"";
            EscapeAttribute(out, std::string_view(t).substr(eq + 1));
            out += "\"";
        }
    };
    // One element per value, each as one child of the row (compact, so that a row's text stays exact).
    auto elements = [](const std::string& open, const std::string& name, const std::vector<std::string>& values) {
        std::string out;
        for (const std::string& t : values) {
            out += "<" + open + ">";
            EscapeText(out, t);
            out += "</" + name + ">";
        }
        return out;
    };
    for (const ISettingEntry* r : rows) {
        out += "  <" + rowName;
        std::vector<std::string> children;
        written.clear();
        for (const auto& [name, c] : order) {
            if (c->Elements) {
                // A list renamed to several element names is written once, under the first.
                if (std::find(written.begin(), written.end(), c) != written.end()) continue;
                written.push_back(c);
                texts.clear();
                c->Write(*r, texts);
                for (const std::string& t : texts) children.push_back(elements(name, name, {t}));
                continue;
            }
            texts.clear();
            c->Write(*r, texts);
            if (texts.empty()) continue;
            if (const std::string* d = columns.DefaultOf(c); d && *d == texts.front()) continue;
            out += " " + name + "=\"";
            EscapeAttribute(out, texts.front());
            out += "\"";
        }
        writeCollected(columns.Namespaces, *r);
        writeCollected(columns.AnyAttribute, *r);
        for (const ArrayMapping& m : columns.Arrays) {
            texts.clear();
            m.Column->Write(*r, texts);
            const std::string& item = m.Items.empty() ? m.Column->Name : m.Items.front();
            children.push_back("<" + m.Wrapper + ">" + elements(item, item, texts) + "</" + m.Wrapper + ">");
        }
        written.clear();
        for (const auto& [mapping, c] : columns.AnyElements) {
            if (std::find(written.begin(), written.end(), c) != written.end()) continue;
            written.push_back(c);
            texts.clear();
            c->Write(*r, texts);
            std::string name = mapping.Name.empty() ? std::string(c->Member) : mapping.Name;
            std::string open = name;
            if (!mapping.Namespace.empty()) {
                open += " xmlns=\"";
                EscapeAttribute(open, mapping.Namespace);
                open += "\"";
            }
            for (const std::string& t : texts) children.push_back(elements(open, name, {t}));
        }
        std::string text;
        if (columns.Text) {
            texts.clear();
            columns.Text->Write(*r, texts);
            const std::string* d = columns.DefaultOf(columns.Text);
            if (!texts.empty() && !(d && *d == texts.front())) EscapeText(text, texts.front());
        }
        if (children.empty() && text.empty()) {
            out += " />\n";
        } else if (!text.empty()) {
            out += ">" + text;
            for (const std::string& c : children) out += c;
            out += "</" + rowName + ">\n";
        } else {
            out += ">\n";
            for (const std::string& c : children) out += "    " + c + "\n";
            out += "  </" + rowName + ">\n";
        }
    }
    out += "</" + mapper.RootName() + ">\n";
    return out;
}

std::string XmlSettingSerializer::DecodeText(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return std::string(reinterpret_cast<const char*>(bytes.data()) + 3, bytes.size() - 3);
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return DecodeUtf16(bytes.subspan(2), false);
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return DecodeUtf16(bytes.subspan(2), true);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<uint8_t> XmlSettingSerializer::ReadStreamBytes(Stream& stream) {
    std::vector<uint8_t> bytes;
    uint8_t chunk[64 * 1024];
    for (;;) {
        size_t n = stream.Read(chunk);
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

std::vector<uint8_t> XmlSettingSerializer::ReadFileBytes(const std::filesystem::path& filename) {
    std::ifstream in(filename, std::ios::binary);
    if (!in)
        throw std::filesystem::filesystem_error("cannot open file", filename,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::filesystem::filesystem_error("cannot read file", filename, std::make_error_code(std::errc::io_error));
    return bytes;
}

void XmlSettingSerializer::WriteFile(const std::filesystem::path& filename, std::string_view text) {
    std::ofstream out(filename, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::filesystem::filesystem_error("cannot create file", filename,
                                                std::make_error_code(std::errc::permission_denied));
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out)
        throw std::filesystem::filesystem_error("cannot write file", filename, std::make_error_code(std::errc::io_error));
}

}  // namespace Velmo::Settings
