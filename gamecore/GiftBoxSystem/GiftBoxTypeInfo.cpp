// The one list of the messages, records, rows and enumerations of the gift box system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/GiftBoxSystem/Protocols/GiftBoxProtocols.h"

namespace GameCore::GiftBoxSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, enum Structure::GiftBoxData::OriginType,
                   enum Structure::GiftBoxData::GiftItemType, Structure::GiftBoxData, Structure::SystemGift,
                   Structure::SystemGiftRecord, M2C_LoadGiftBoxs, M2C_LoadSystemGift, C2M_GetGift, M2C_GetGift,
                   C2M_GetAllGift, M2C_GetAllGift, M2C_UpdateGift, M2C_UpdateSystemGift, W2M_LoadSystemGift,
                   enum M2C_GetGift::ResultType, enum M2C_GetAllGift::ResultType)

}  // namespace GameCore::GiftBoxSystem
