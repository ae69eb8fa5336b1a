/*
 * Adds the hero loading and drawing messages to a serialization module. Message records go through
 * AddRecords, while the result enumerations nested in three of them go through Add, since listing
 * a message does not list its enumeration.
 */
#include "gamecore/HeroSystem/HeroTypes.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"

namespace GameCore::HeroSystem {

void AddDrawTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<M2C_LoadHero, M2C_UpdateHero, M2C_LoadDrawCard, M2C_ReloadDrawCard, C2M_DrawCard, M2C_DrawCard,
                      C2M_GuaranteedPointExchangeHero, M2C_GuaranteedPointExchangeHero, C2M_GuaranteedPointTransItem,
                      M2C_GuaranteedPointTransItem>();
    module.Add<M2C_DrawCard::DrawCardResultType, M2C_GuaranteedPointExchangeHero::ResultType,
               M2C_GuaranteedPointTransItem::ResultType>();
}

}  // namespace GameCore::HeroSystem
