/*
 * Out-of-line queries that need the full unit type; a missing defender gives the empty id instead
 * of being dereferenced.
 */
#include "gamecore/battle/Model/DamageInfo.h"

#include "gamecore/battle/Model/BattleUnit.h"

namespace GameCore::BattleSystem::Model {

Velmo::Guid DamageInfo::DefenderUID() const { return Defender ? Defender->UniqueId() : Velmo::Guid(); }

bool FillInInfo::IsHero() const { return IsHeroUnit(Unit); }

bool InitialActionInfo::IsHero() const { return IsHeroUnit(Unit); }

}  // namespace GameCore::BattleSystem::Model
