/*
 * Registers the battle system's enumerations, records and messages with the module passed in, in
 * one function. The calls run in the same known-type order as the lists of BattleTypeInfo.cpp and
 * BattleMessageTypeInfo.cpp taken one after the other.
 */
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/BattleSystem/Protocols/Structure/AddExpHero.h"
#include "gamecore/BattleSystem/Protocols/Structure/CrusadeBattleEndData.h"
#include "gamecore/BattleSystem/Protocols/Structure/InviteFriendInfo.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::BattleSystem {

// Enumerations go through Add and records through AddRecords, so each change of kind in the
// sequence needs a new call. Gathering all enumerations into one call would move the later ones
// forward.
void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.Add<Structure::BattleKind, Structure::WeekStageOpenType, CreateBattleResultType,
               Structure::BattleOrder::OrderType, Structure::OrderUnit::UnitTypeEnum>();
    module.AddRecords<Structure::CreateBattleData, Structure::CreateBattleHero, Structure::MonsterWave,
                      Structure::CreateBattleMonster, Structure::DropItemData, Structure::CrusadeBattleEndData,
                      Structure::InviteFriendInfo, Structure::BattleOrder, Structure::OrderUnit>();
    module.AddRecords<C2M_CreateBattle, M2C_CreateBattle, C2M_BattleEnd, C2M_ExitBattle, C2M_RestoreBattle,
                      M2C_NotifyHaveCreateBattle, C2M_FastPass, C2M_GetSupport, M2C_GetSupport, C2M_SaveStageStory,
                      M2C_SaveStageStory, W2M_GetSupport, M2W_RecordSupport>();
    // Stands here, behind the message it is nested in, and not with the enumerations at the top.
    module.Add<M2C_SaveStageStory::Error>();
    module.AddRecords<Structure::AddExpHero>();
    module.AddRecords<M2C_BattleEnd, M2C_ExitBattle, M2C_RestoreBattle, M2C_FastPass, M2W_GetSupport,
                      M2W_UpdateCrusadePoint, W2M_UpdateCrusadePoint>();
    // These result enumerations close the list, after the replies that declare them.
    module.Add<M2C_BattleEnd::ResultType, M2C_RestoreBattle::ResultType, M2C_FastPass::ResultType>();
}

}  // namespace GameCore::BattleSystem
