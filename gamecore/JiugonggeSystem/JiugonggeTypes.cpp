#include "gamecore/GameCoreModule.h"
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeQuest.h"

namespace GameCore::JiugonggeSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    module.AddRecords<Protocols::Structure::JiugonggeQuest>();
}

}  // namespace GameCore::JiugonggeSystem
