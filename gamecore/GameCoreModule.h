// The shared game core's serializable types: every message, payload record, enumeration and
// setting row, listed feature by feature.
#pragma once

#include "core/Serialization/TypeModule.h"

namespace GameCore {

const Velmo::Serialization::TypeModule& GameCoreModule();

// Each feature system appends its own types, in declaration order.
namespace CharacterSystem { void AddSerializableTypes(Velmo::Serialization::TypeModule& module); }

}  // namespace GameCore
