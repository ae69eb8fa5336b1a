#include "core/Settings/XmlSettingSerializer.h"

#include <fstream>
#include <pugixml.hpp>
#include <regex>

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

// The columns as the mapper resolves them: the declared names, renamed or left out by overrides.
struct ResolvedColumns {
    const SettingInfo* Row = nullptr;
    bool Declared = true;  // no override touches the row type: look up the declaration directly
    std::vector<std::pair<std::string, const XmlColumn*>> Renamed;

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
};

ResolvedColumns Resolve(const XmlSettingMapper& mapper) {
    ResolvedColumns r;
    r.Row = &mapper.Row();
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
        std::string name = c.Name;
        if (!c.Elements && ov->XmlAttribute) name = ov->XmlAttribute->empty() ? std::string(c.Member) : *ov->XmlAttribute;
        if (c.Elements && !ov->XmlElements.empty()) {
            for (const std::string& e : ov->XmlElements) r.Renamed.emplace_back(e.empty() ? std::string(c.Member) : e, &c);
            continue;
        }
        r.Renamed.emplace_back(std::move(name), &c);
    }
    return r;
}

class DocumentReader {
public:
    DocumentReader(std::string_view text, const XmlSettingMapper& mapper) : m_Text(text), m_Mapper(mapper), m_Columns(Resolve(mapper)) {}

    std::vector<std::shared_ptr<ISettingEntry>> Run() {
        // Parsed in place, so that every name points into our copy of the text and its offset
        // gives the position of a failing attribute.
        m_Buffer.assign(m_Text.begin(), m_Text.end());
        pugi::xml_document doc;
        pugi::xml_parse_result result = doc.load_buffer_inplace(m_Buffer.data(), m_Buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) Fail(static_cast<size_t>(std::max<ptrdiff_t>(result.offset, 0)), result.description());
        pugi::xml_node root = doc.document_element();
        std::string rootName = m_Mapper.RootName();
        if (!root) Fail(m_Text.size(), "Root element is missing.");
        if (rootName != root.name()) Fail(Offset(root.name()), "<" + std::string(root.name()) + " xmlns=''> was not expected.");
        std::string rowName = m_Mapper.RowElementName();

        std::vector<std::shared_ptr<ISettingEntry>> rows;
        std::vector<const XmlColumn*> started;
        for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element || rowName != node.name()) continue;
            std::shared_ptr<ISettingEntry> row = m_Mapper.Row().New();
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
                const XmlColumn* c = m_Columns.Find(a.name(), false);
                if (c) Convert(*c, *row, a.value(), a.name());
            }
            started.clear();
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
                if (child.type() != pugi::node_element) continue;
                const XmlColumn* c = m_Columns.Find(child.name(), true);
                if (!c) continue;
                if (std::find(started.begin(), started.end(), c) == started.end()) {
                    c->BeginList(*row);
                    started.push_back(c);
                }
                Convert(*c, *row, child.child_value(), child.name());
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

private:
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
    ResolvedColumns m_Columns;
    std::vector<char> m_Buffer;
};

}  // namespace

std::string XmlSettingMapper::RootName() const {
    const XmlAttributes* ov = m_Overrides.Find(m_Document.FullName, "");
    return ov && ov->XmlRoot ? *ov->XmlRoot : m_Document.ShortName;
}

std::string XmlSettingMapper::RowElementName() const {
    const XmlAttributes* ov = m_Overrides.Find(m_Document.FullName, "Settings");
    if (ov && !ov->XmlElements.empty() && !ov->XmlElements.front().empty()) return ov->XmlElements.front();
    return "Settings";
}

XmlSettingMapper XmlSettingSerializer::CreateSerializer(const SettingInfo& row, XmlTypeDescription document, std::string_view nodeName) {
    XmlSettingMapper mapper(row, document);
    mapper.Overrides() = OverrideXml().Override(document).XmlRoot("root").Member("Settings").XmlElement(std::string(nodeName)).Commit();
    return mapper;
}

std::vector<std::shared_ptr<ISettingEntry>> XmlSettingSerializer::Read(const SettingInfo& row, const XmlTypeDescription& document,
                                                                       std::string_view xml, std::string_view nodeName,
                                                                       const XmlSerializerBuilder* builder) {
    XmlSettingMapper mapper = CreateSerializer(row, document, nodeName);
    if (builder) (*builder)(row.Type(), mapper);
    try {
        return DocumentReader(xml, mapper).Run();
    } catch (const XmlDocumentException& e) {
        if (auto detailed = MakeDetailedError(row.ShortName(), xml, e)) throw *detailed;
        throw;
    }
}

std::optional<ParseDeserializeException> XmlSettingSerializer::MakeDetailedError(std::string_view rowTypeShortName, std::string_view xml,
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
    std::string text = "Load xml data to " + std::string(rowTypeShortName) + " type error occurred" + "\nPosition: Line " + lineText +
                       " Char " + columnText + "\nAttribute: '" + std::string(attribute) + "'" + "\nContent: \n" + std::string(line);
    return ParseDeserializeException(text, error);
}

std::string XmlSettingSerializer::Write(const SettingInfo& row, const XmlTypeDescription& document, std::span<const ISettingEntry* const> rows,
                                        std::string_view nodeName, const XmlSerializerBuilder* builder) {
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
    for (const ISettingEntry* r : rows) {
        out += "  <" + rowName;
        std::string children;
        written.clear();
        for (const auto& [name, c] : order) {
            if (c->Elements) {
                // A list renamed to several element names is written once, under the first.
                if (std::find(written.begin(), written.end(), c) != written.end()) continue;
                written.push_back(c);
                texts.clear();
                c->Write(*r, texts);
                for (const std::string& t : texts) {
                    children += "    <" + name + ">";
                    EscapeText(children, t);
                    children += "</" + name + ">\n";
                }
                continue;
            }
            texts.clear();
            c->Write(*r, texts);
            if (texts.empty()) continue;
            out += " " + name + "=\"";
            EscapeAttribute(out, texts.front());
            out += "\"";
        }
        if (children.empty()) {
            out += " />\n";
        } else {
            out += ">\n" + children + "  </" + rowName + ">\n";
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
        throw std::filesystem::filesystem_error("cannot open file", filename, std::make_error_code(std::errc::no_such_file_or_directory));
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::filesystem::filesystem_error("cannot read file", filename, std::make_error_code(std::errc::io_error));
    return bytes;
}

void XmlSettingSerializer::WriteFile(const std::filesystem::path& filename, std::string_view text) {
    std::ofstream out(filename, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::filesystem::filesystem_error("cannot create file", filename, std::make_error_code(std::errc::permission_denied));
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw std::filesystem::filesystem_error("cannot write file", filename, std::make_error_code(std::errc::io_error));
}

}  // namespace Velmo::Settings
