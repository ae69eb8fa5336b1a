/*
 * Registers the gift box system's enumerations, data records and messages with the type module it
 * is given.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/GiftBoxSystem/Protocols/GiftBoxProtocols.h"

namespace GameCore::GiftBoxSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    // The four calls follow known-type order: the enumerations nested in the gift record, the data
    // records, the messages, then the result enumerations.
    module.Add<Structure::GiftBoxData::OriginType, Structure::GiftBoxData::GiftItemType>();
    module.AddRecords<Structure::GiftBoxData, Structure::SystemGift, Structure::SystemGiftRecord>();
    module.AddRecords<M2C_LoadGiftBoxs, M2C_LoadSystemGift, C2M_GetGift, M2C_GetGift, C2M_GetAllGift, M2C_GetAllGift,
                      M2C_UpdateGift, M2C_UpdateSystemGift, W2M_LoadSystemGift>();
    module.Add<M2C_GetGift::ResultType, M2C_GetAllGift::ResultType>();
}

}  // namespace GameCore::GiftBoxSystem
