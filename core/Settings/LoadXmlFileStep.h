// One file of an XML load: where it stands among all files, its name, and the two loaders that
// parse its content into the table the walk created for it.
#pragma once

#include <string>

#include "core/Settings/SettingTable.h"

namespace Velmo::Settings {

struct LoadXmlFileStep {
    int Total = 0;  // files of all tables together
    int Index = 0;  // 0-based position of this file among them
    std::string FileName;
    SettingTable::StreamLoader LoadXmlStream;
    SettingTable::TextLoader LoadXml;
};

}  // namespace Velmo::Settings
