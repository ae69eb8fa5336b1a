#include "gamecore/GameCoreModule.h"
#include "gamecore/ShopSystem/Protocols/Structure/ShopData.h"

namespace GameCore::ShopSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    module.AddRecords<Protocols::Structure::ShopData>();
}

}  // namespace GameCore::ShopSystem
