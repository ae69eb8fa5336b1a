// The one list of the messages, records, rows and enumerations of the coin system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/CoinSystem/Protocols/CoinProtocols.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::CoinSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, Structure::CoinData, M2C_LoadCoin, M2C_UpdateCoin)

}  // namespace GameCore::CoinSystem
