// The one definition of the type descriptions of the battle replies that carry the account's
// changes and of the support and raid messages between game and world servers; apart from
// BattleTypeInfo.cpp so that neither unit grows too large to compile.
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"

namespace GameCore::BattleSystem::Protocols {

VELMO_DEFINE_RECORDS(
    M2C_BattleEnd,
    M2C_ExitBattle,
    M2C_RestoreBattle,
    M2C_FastPass,
    M2W_GetSupport,
    M2W_UpdateCrusadePoint,
    W2M_UpdateCrusadePoint)

}  // namespace GameCore::BattleSystem::Protocols
