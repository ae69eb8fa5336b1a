// The file (and row element name) that holds rows of one row type. A row type may name several
// files; their order is the order in which its table's files load.
#pragma once

#include <string>
#include <vector>

namespace Velmo::Settings {

struct XmlSettingFileAttribute {
    std::string FileName;
    std::string NodeName;

    // Throws ArgumentException "The file '<file>' arg is empty or null." for an empty file name;
    // without a node name, the file name without its extension is the node name.
    XmlSettingFileAttribute(const char* file);  // NOLINT: a bare file name reads naturally in row declarations
    XmlSettingFileAttribute(std::string file, std::string node = {});
    // The declarations a row type makes itself: GetDefines<Row>() in SettingInfo.h.
};

}  // namespace Velmo::Settings
