// The stage system's serializable types are listed from two files: the messages and records, and
// the table rows.
#pragma once

#include "core/Serialization/TypeModule.h"

namespace GameCore::StageSystem {

// The table rows and their enumerations (StageSettingTables.cpp).
void AddSettingTypes(Velmo::Serialization::TypeModule& module);

}  // namespace GameCore::StageSystem
