// Prints the hashed text and type code of every message, record and enumeration of the game
// core's module, one per line, for review against the message tables. A tool, not a test.
#include <cstdio>

#include "core/Serialization/Reflections.h"
#include "gamecore/GameCoreModule.h"

int main() {
    using Velmo::Serialization::Reflections;
    for (auto get : GameCore::GameCoreModule().Types) {
        const auto& type = get();
        std::printf("0x%08X  %s\n", Reflections::HashTypeCode(type), Reflections::HashedText(type).c_str());
    }
    return 0;
}
