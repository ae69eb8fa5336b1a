// The battle system's messages and their enumerations, in known-type order (they follow its
// records, BattleTypeInfo.cpp).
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

// Second part of the battle system's list: AddSerializableTypes in BattleTypeInfo.cpp calls
// AddMessageTypes after AddRecordTypes, so moving an entry between the two lists changes its place
// among the known types. The list isn't sorted by kind: the Error enumeration and the AddExpHero
// record stand between the first thirteen messages and the last seven, and the three ResultType
// enumerations come at the very end, behind the messages they are nested in.
VELMO_DEFINE_TYPES(AddMessageTypes, C2M_CreateBattle, M2C_CreateBattle, C2M_BattleEnd, C2M_ExitBattle,
                   C2M_RestoreBattle, M2C_NotifyHaveCreateBattle, C2M_FastPass, C2M_GetSupport, M2C_GetSupport,
                   C2M_SaveStageStory, M2C_SaveStageStory, W2M_GetSupport, M2W_RecordSupport,
                   enum M2C_SaveStageStory::Error, Structure::AddExpHero, M2C_BattleEnd, M2C_ExitBattle,
                   M2C_RestoreBattle, M2C_FastPass, M2W_GetSupport, M2W_UpdateCrusadePoint, W2M_UpdateCrusadePoint,
                   enum M2C_BattleEnd::ResultType, enum M2C_RestoreBattle::ResultType, enum M2C_FastPass::ResultType)

}  // namespace GameCore::BattleSystem
