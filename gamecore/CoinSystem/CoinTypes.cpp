/*
 * Appends the coin record and the two messages that carry it to the module, the record first.
 */
#include "gamecore/CoinSystem/Protocols/CoinProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::CoinSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<Structure::CoinData, M2C_LoadCoin, M2C_UpdateCoin>();
}

}  // namespace GameCore::CoinSystem
