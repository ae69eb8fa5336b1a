// The item system's serializable types are listed from two files: the messages and records, and
// the table rows.
#pragma once

#include "core/Serialization/TypeModule.h"

namespace GameCore::ItemSystem {

// The table rows and their enumerations (ItemSettingTables.cpp).
void AddSettingTypes(Velmo::Serialization::TypeModule& module);

}  // namespace GameCore::ItemSystem
