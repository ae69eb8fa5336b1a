// Where Guid::NewGuid takes its identifiers from: the operating system's random source unless a
// test, or a server replaying client-made set-ups, puts its own in.
#pragma once

#include <functional>

#include "core/System/Guid.h"

namespace Velmo {

// Makes NewGuid answer from `source`; an empty function restores the operating system's source.
// Set it while no other thread makes identifiers.
void SetNewGuidSource(std::function<Guid()> source);

}  // namespace Velmo
