/*
 * Finds a row type's XML columns by name and works out the short names of row types and setting
 * files. BuildIndex has to run once Columns is final, because FindColumn answers from the index it
 * fills.
 */
#include "core/Settings/SettingInfo.h"

#include "core/System/Errors.h"

namespace Velmo::Settings {

const XmlColumn* SettingInfo::FindColumn(std::string_view name) const {
    auto it = m_ByName.find(name);
    return it == m_ByName.end() ? nullptr : &Columns[it->second];
}

std::string_view SettingInfo::ShortName() const {
    std::string_view full = Type().FullName;
    size_t cut = full.find_last_of(".+");
    return cut == std::string_view::npos ? full : full.substr(cut + 1);
}

void SettingInfo::BuildIndex() {
    m_ByName.clear();
    // emplace keeps the first entry, so when two columns share a name the lookup finds the earlier
    // one.
    for (size_t i = 0; i < Columns.size(); ++i) m_ByName.emplace(Columns[i].Name, i);
}

XmlSettingFileAttribute::XmlSettingFileAttribute(const char* file)
    : XmlSettingFileAttribute(std::string(file ? file : "")) {}

XmlSettingFileAttribute::XmlSettingFileAttribute(std::string file, std::string node) {
    if (file.empty()) throw ArgumentException("The file '" + file + "' arg is empty or null.");
    FileName = std::move(file);
    // Directory and extension are dropped: "data/skill.xml" gives "skill". In "a.b/skill" the dot
    // lies before the slash, so it is no extension and the node is again "skill".
    if (node.empty()) {
        size_t dot = FileName.find_last_of('.');
        size_t slash = FileName.find_last_of("/\\");
        bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        node = hasExtension ? FileName.substr(0, dot) : FileName;
        if (slash != std::string::npos) node = node.substr(slash + 1);
    }
    NodeName = std::move(node);
}

}  // namespace Velmo::Settings
