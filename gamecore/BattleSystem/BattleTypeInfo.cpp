// The one definition of every battle record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/BattleSystem/ElementCounterSetting.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/BattleSystem/Protocols/Structure/AddExpHero.h"
#include "gamecore/BattleSystem/Protocols/Structure/BattleOrder.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/BattleSystem/Protocols/Structure/CrusadeBattleEndData.h"
#include "gamecore/BattleSystem/Protocols/Structure/DropItemData.h"
#include "gamecore/BattleSystem/Protocols/Structure/InviteFriendInfo.h"
#include "gamecore/BattleSystem/SkillSetting.h"

namespace GameCore::BattleSystem {

VELMO_DEFINE_RECORDS(
    BattleStyleSetting,
    BuffSetting,
    ElementCounterSetting,
    MonsterElementCounterSetting,
    Protocols::C2M_CreateBattle,
    Protocols::M2C_CreateBattle,
    Protocols::C2M_BattleEnd,
    Protocols::C2M_ExitBattle,
    Protocols::C2M_RestoreBattle,
    Protocols::M2C_NotifyHaveCreateBattle,
    Protocols::C2M_FastPass,
    Protocols::C2M_GetSupport,
    Protocols::M2C_GetSupport,
    Protocols::C2M_SaveStageStory,
    Protocols::M2C_SaveStageStory,
    Protocols::W2M_GetSupport,
    Protocols::M2W_RecordSupport,
    Protocols::Structure::OrderUnit,
    Protocols::Structure::BattleOrder,
    Protocols::Structure::CreateBattleHero,
    Protocols::Structure::CreateBattleMonster,
    Protocols::Structure::MonsterWave,
    Protocols::Structure::CreateBattleData,
    Protocols::Structure::CrusadeBattleEndData,
    Protocols::Structure::DropItemData,
    Protocols::Structure::InviteFriendInfo,
    Protocols::Structure::AddExpHero,
    SkillSetting)

}  // namespace GameCore::BattleSystem
