// The one definition of every gift-box record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/GiftBoxSystem/Protocols/GiftBoxProtocols.h"

namespace GameCore::GiftBoxSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::GiftBoxData,
    Protocols::Structure::SystemGift,
    Protocols::Structure::SystemGiftRecord,
    Protocols::M2C_LoadGiftBoxs,
    Protocols::M2C_LoadSystemGift,
    Protocols::C2M_GetGift,
    Protocols::M2C_GetGift,
    Protocols::C2M_GetAllGift,
    Protocols::M2C_GetAllGift,
    Protocols::M2C_UpdateGift,
    Protocols::M2C_UpdateSystemGift,
    Protocols::W2M_LoadSystemGift)

}  // namespace GameCore::GiftBoxSystem
