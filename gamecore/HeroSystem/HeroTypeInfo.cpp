// The hero system's messages, records and their enumerations, in known-type order (the growth and
// equipment messages follow, from HeroGrowthTypeInfo.cpp, then the table rows, from
// HeroSettingTypeInfo.cpp): each list defines its records' type descriptions and appends the types
// to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

namespace GameCore::HeroSystem {

using namespace Protocols;

void AddGrowthTypes(Velmo::Serialization::TypeModule& module);
void AddSettingTypes(Velmo::Serialization::TypeModule& module);

VELMO_DEFINE_TYPES(AddProtocolTypes, enum Structure::NowBattleStyle, enum Structure::HeroData::HeroFlag,
                   enum Structure::DrawCardType, enum Structure::HeroAddExpType, Structure::HeroData,
                   Structure::HeroSkill, Structure::DrawGuaranteedData, Structure::DrawCardData,
                   Structure::DrawCardResultData, Structure::DrawCardTransformItem, AddExpCostItem, M2C_LoadHero,
                   M2C_UpdateHero, M2C_LoadDrawCard, M2C_ReloadDrawCard, C2M_DrawCard, M2C_DrawCard,
                   C2M_GuaranteedPointExchangeHero, M2C_GuaranteedPointExchangeHero, C2M_GuaranteedPointTransItem,
                   M2C_GuaranteedPointTransItem, enum M2C_DrawCard::DrawCardResultType,
                   enum M2C_GuaranteedPointExchangeHero::ResultType, enum M2C_GuaranteedPointTransItem::ResultType)

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    AddProtocolTypes(module);
    AddGrowthTypes(module);
    AddSettingTypes(module);
}

}  // namespace GameCore::HeroSystem
