/*
 * Adds the hero system's serializable types to a module. The shared enumerations and records go in
 * first, then the draw, raising, equipment and table row lists, each from its own function, so the
 * call order fixes the order of addition.
 */
#include "gamecore/HeroSystem/HeroTypes.h"

#include "gamecore/GameCoreModule.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"

namespace GameCore::HeroSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.Add<Structure::NowBattleStyle, Structure::HeroData::HeroFlag, Structure::DrawCardType,
               Structure::HeroAddExpType>();
    module.AddRecords<Structure::HeroData, Structure::HeroSkill, Structure::DrawGuaranteedData, Structure::DrawCardData,
                      Structure::DrawCardResultData, Structure::DrawCardTransformItem, AddExpCostItem>();
    AddDrawTypes(module);
    AddRaiseTypes(module);
    AddEquipTypes(module);
    AddSettingTypes(module);
}

}  // namespace GameCore::HeroSystem
