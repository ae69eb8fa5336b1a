// The hero system's serializable types are listed from several files, so that no one translation
// unit instantiates the declarations of every hero message and row at once.
#pragma once

#include "core/Serialization/TypeModule.h"

namespace GameCore::HeroSystem {

void AddDrawTypes(Velmo::Serialization::TypeModule& module);
void AddRaiseTypes(Velmo::Serialization::TypeModule& module);
void AddEquipTypes(Velmo::Serialization::TypeModule& module);
// The table rows and their enumerations (HeroSettingTables.cpp).
void AddSettingTypes(Velmo::Serialization::TypeModule& module);

}  // namespace GameCore::HeroSystem
