// What a registered asset leaves out that its code reads: a field no asset line set, a sprite an
// atlas lacks. Each gap is written to the console once and kept, so that the composed client's
// tests and the play scripts can fail on it, as an editor's missing reference would stop them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine::AssetAudit {

// Records `gap` (and writes "Asset gap: <gap>" as an error) unless it was recorded before.
void Report(std::string_view gap);
// Every gap recorded, in the order first seen.
std::vector<std::string> Reports();
// Forgets the gaps recorded so far (a test that provokes one on purpose).
void Clear();

}  // namespace Velmo::Engine::AssetAudit
