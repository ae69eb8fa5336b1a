// The interface assets registered with a builder, by path: for checks that go over every window
// the program can build.
#pragma once

#include <string>
#include <vector>

namespace Velmo::Engine {

// In path order, each once; a path removed from the catalogue since is left out.
std::vector<std::string> RegisteredPrefabPaths();

}  // namespace Velmo::Engine
