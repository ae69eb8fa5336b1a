/*
 * Marks who is being aimed at while a target is picked: the aimed unit turns white and gets the
 * arrow, the rest turn grey. Both methods open the slot for taps before their early returns, and
 * treat the empty Guid as no target.
 */
#include "battle/BattleUnitInfo.h"

#include "app/Preferences/PlayerPrefsManager.h"

using GameCore::BattleSystem::SkillTargetEnum;

void BattleHeroInfo::SetSelect(const Velmo::Guid& target) {
    CanSelect = true;
    if (!Control || !IsAlive() || target == Velmo::Guid()) return;
    const bool isTarget = target == UniqueId();
    Control->SetColor(isTarget ? Color::white() : GrayColor, true);
    Control->ShowArrow(isTarget);
    // The aimed hero's bar is hidden; the others follow the player's HP preference.
    Control->ShowHP(!isTarget && PlayerPrefsManager::HP());
}

void BattleMonsterInfo::SetSelect(const Velmo::Guid& target, SkillTargetEnum mainTarget) {
    CanSelect = true;
    if (!IsAlive() || target == Velmo::Guid()) {
        // Only the mark is cleared here; colours and arrows stay as the last call left them.
        _IsSelect = false;
        return;
    }
    _IsSelect = target == UniqueId();
    if (!Control) return;
    Control->ShowInfo(true);
    switch (mainTarget) {
    case SkillTargetEnum::SELF:
    case SkillTargetEnum::MY_ONE:
    case SkillTargetEnum::MY_ALL:
        // A skill for the own side greys the monster even when target names it.
        Control->SetColor(GrayColor, true);
        Control->ShowArrow(false);
        if (InfoObj) InfoObj->SetSelect(false);
        break;
    case SkillTargetEnum::ENEMY_ALL:
        Control->SetColor(Color::white(), true);
        Control->ShowArrow(true);
        if (InfoObj) InfoObj->SetSelect(true);
        break;
    default:
        Control->SetColor(IsSelect() ? Color::white() : GrayColor, true);
        Control->ShowArrow(IsSelect());
        if (InfoObj) InfoObj->SetSelect(IsSelect());
        break;
    }
}
