// The battle system's records and enumerations, in known-type order (its messages follow, from
// BattleMessageTypeInfo.cpp): each list defines its records' type descriptions and appends the
// types to the game core's module.
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/BattleSystem/ElementCounterSetting.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/BattleSystem/Protocols/Structure/AddExpHero.h"
#include "gamecore/BattleSystem/Protocols/Structure/BattleOrder.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/BattleSystem/Protocols/Structure/CrusadeBattleEndData.h"
#include "gamecore/BattleSystem/Protocols/Structure/DropItemData.h"
#include "gamecore/BattleSystem/Protocols/Structure/InviteFriendInfo.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::BattleSystem {

using namespace Protocols;

// The definition comes from the list in BattleMessageTypeInfo.cpp; name, namespace and parameter
// must match it, or the call below fails to link.
void AddMessageTypes(Velmo::Serialization::TypeModule& module);

// Five enumerations come first, then nine records. An entry inserted here moves everything behind
// it, including the message types appended afterwards. AddExpHero is a record too, but it has its
// place in the message list.
VELMO_DEFINE_TYPES(AddRecordTypes, enum Structure::BattleKind, enum Structure::WeekStageOpenType,
                   enum CreateBattleResultType, enum Structure::BattleOrder::OrderType,
                   enum Structure::OrderUnit::UnitTypeEnum, Structure::CreateBattleData, Structure::CreateBattleHero,
                   Structure::MonsterWave, Structure::CreateBattleMonster, Structure::DropItemData,
                   Structure::CrusadeBattleEndData, Structure::InviteFriendInfo, Structure::BattleOrder,
                   Structure::OrderUnit)

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    // Records go in before messages; swapping the two calls would change the known-type order.
    AddRecordTypes(module);
    AddMessageTypes(module);
}

}  // namespace GameCore::BattleSystem
