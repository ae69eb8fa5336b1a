/*
 * Sums a hero's exceed bonuses: Initialize walks the group's rows and hands both effect pairs of
 * each reached step to AddEffect, which accumulates them in HP and Atk.
 */
#include "gamecore/battle/Model/ExceedAttribute.h"

#include "core/Utilities/Arithmetic.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/ExceedSetting.h"

namespace GameCore::BattleSystem::Model {

using Velmo::Utilities::WrapAdd;

// Adds to the current totals without clearing them, so a second call counts the same steps again.
// With an exceedTimes of 2, rows for steps 1 and 2 count and step 3 is skipped.
void ExceedAttribute::Initialize(const GameSettingContext& context, uint32_t exceedGroupId, int32_t exceedTimes) {
    if (!context.Exceed) return;
    const auto* rows = context.Exceed->Find(exceedGroupId);
    if (!rows) return;
    for (const auto& row : *rows) {
        // An unsigned step against a signed count: compared as numbers, a negative count reaches none.
        if (int64_t{row->ExceedTimes} > int64_t{exceedTimes}) continue;
        AddEffect(row->Effect1, row->EffectParameter1);
        AddEffect(row->Effect2, row->EffectParameter2);
    }
}

void ExceedAttribute::AddEffect(HeroSystem::ExceedEffect effect, int32_t parameter) {
    if (effect == HeroSystem::ExceedEffect::ATTACK)
        Atk = WrapAdd(Atk, parameter);
    else if (effect == HeroSystem::ExceedEffect::HP)
        HP = WrapAdd(HP, int64_t{parameter});
}

}  // namespace GameCore::BattleSystem::Model
