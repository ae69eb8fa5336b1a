// The one definition of every coin record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/CoinSystem/Protocols/CoinProtocols.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"

namespace GameCore::CoinSystem {

VELMO_DEFINE_RECORDS(
    Protocols::M2C_LoadCoin,
    Protocols::M2C_UpdateCoin,
    Protocols::Structure::CoinData)

}  // namespace GameCore::CoinSystem
