#include "gamecore/GameCoreModule.h"

namespace GameCore {

const Velmo::Serialization::TypeModule& GameCoreModule() {
    static const Velmo::Serialization::TypeModule module = [] {
        Velmo::Serialization::TypeModule m;
        m.FullName = "GameCore";
        CharacterSystem::AddSerializableTypes(m);
        return m;
    }();
    return module;
}

}  // namespace GameCore
