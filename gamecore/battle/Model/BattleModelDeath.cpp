// The death check with death exemption, the fill-in of freed slots, the style buffs of badges and
// crystals, and the ruling of each step.
#include <algorithm>
#include <array>
#include <span>

#include "core/Utilities/Arithmetic.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/battle/Model/BattleArena.h"
#include "gamecore/battle/Model/BattleModel.h"

namespace GameCore::BattleSystem::Model {

using Protocols::Structure::BattleKind;
using Velmo::Utilities::TruncateTo;

// Checks heroes before monsters, and the order matters: monster drops and exemption buffs take the
// battle's seed, so the replay must reach them in the same sequence. The kill-count triggers come
// last because a death exemption on either side takes its unit back out of the attacker's kills
// first.
DeadInfo BattleModel::GetDeadInfo(BattleUnit* attacker) {
    DeadInfo info;
    DeadCheckSide(true, attacker, info);
    DeadCheckSide(false, attacker, info);
    KillEnemyAmountTriggerSkill(attacker);
    return info;
}

DeadInfo BattleModel::GetDeadInfo(const Velmo::Guid& attacker) { return GetDeadInfo(GetBattleUnit(attacker)); }

// Visits one side in slot order and deals with units whose HP is exactly 0. A unit ends in one of
// three ways: it waits for its own death skill and is not reported, it is revived by an exemption
// and keeps its slot, or it leaves the field and its slot becomes null.
void BattleModel::DeadCheckSide(bool heroes, BattleUnit* attacker, DeadInfo& info) {
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        BattleUnit* unit = heroes ? static_cast<BattleUnit*>(m_ActivityHeros[static_cast<size_t>(slot)])
                                  : static_cast<BattleUnit*>(m_ActivityMonsters[static_cast<size_t>(slot)]);
        if (!unit || unit->HP() != 0) continue;
        // Queues the death triggers first, because the waiting test below looks for this unit's
        // death skill in that same queue.
        SetTriggerSkillInfo(TriggerConditionEnum::DEATH, unit, 0, nullptr);
        const Velmo::Guid id = unit->UniqueId();
        // Its own death skill is waiting: the unit stays until that skill has been used.
        const bool waiting =
            std::any_of(TriggerSkillInfos.begin(), TriggerSkillInfos.end(),
                        [&](const TriggerSkillInfoPtr& t) { return t && t->UniqueId() == id && t->IsDeadSkill(); });
        if (waiting) continue;
        DeadUnit dead;
        dead.UniqueId = id;
        if (DamageInfoPtr exemption = HandleDeathExemption(attacker, unit)) {
            info.DeathExemptionInfos.push_back(std::move(exemption));
        } else {
            if (!heroes) {
                // Reached only after the exemption has failed, so a revived monster neither rolls
                // nor adds drops. The same items go into the battle's running list and into this
                // unit's entry.
                dead.DropItems = static_cast<BattleMonster*>(unit)->GetDropItem(BattleSeed());
                MonsterDropItems.insert(MonsterDropItems.end(), dead.DropItems.begin(), dead.DropItems.end());
            }
            // Drops the triggers still queued under this id, so that a unit no longer on the field
            // has no skill left to come up.
            RemoveTriggerSkill(id);
            if (heroes)
                m_ActivityHeros[static_cast<size_t>(slot)] = nullptr;
            else
                m_ActivityMonsters[static_cast<size_t>(slot)] = nullptr;
        }
        // Runs for exempted units too: they appear here with no drops as well as in
        // DeathExemptionInfos. An entry in DeadUnits therefore does not by itself mean that the
        // slot was freed.
        info.DeadUnits.push_back(std::move(dead));
    }
}

// Revives a unit at 0 HP that carries a DEATH_EXEMPTION buff, and returns null when the unit is
// null, still alive or without that buff. The buff supplies the new HP and, optionally, a further
// buff to grant.
DamageInfoPtr BattleModel::HandleDeathExemption(BattleUnit* attacker, BattleUnit* unit) {
    if (!unit || unit->IsAlive()) return nullptr;
    const BuffPtr buff = unit->FindBuff(BuffEffect::DEATH_EXEMPTION);
    if (!buff) return nullptr;
    unit->DecBuffTimes(CostTimingPoint::TRIGGER_SUCCESS, BuffEffect::DEATH_EXEMPTION);
    // Parameter1 is a share of max HP and Parameter2 a flat addition. With 1000 max HP, 0.25 and
    // 50, the unit comes back with 300.
    const float scaled = static_cast<float>(unit->MaxHP()) * buff->Parameter1();
    int64_t hp = TruncateTo<int64_t>(scaled + static_cast<float>(buff->Parameter2()));
    // Truncation can give 0: 3 max HP at 0.25 with nothing added is 0.75. The floor of 1 keeps the
    // unit from counting as dead again at the next check.
    if (hp < 1) hp = 1;
    unit->HP(hp);
    auto record = MakeBattleShared<DamageInfo>();
    record->Attacker = unit;
    record->Defender = unit;
    record->Effect = DamageInfo::EffectEnum::DEATH_EXEMPTION;
    record->Value = hp;

    // Parameter4 is the id of the buff row to grant; below 1, or with no such row, the revival
    // stands without a grant. Parameter5 gives the rounds of the granted buff.
    const BuffSetting* row = buff->Parameter4() >= 1 && Context.Buff
                                 ? Context.Buff->Find(static_cast<uint32_t>(buff->Parameter4()))
                                 : nullptr;
    if (row) {
        AddBuffInfo added;
        added.Result = unit->CanAddBuff(BattleSeed(), 1.0f, 0.0f, row);
        added.Attacker = unit->UniqueId();
        added.Xml = row;
        added.Round = buff->Parameter5();
        added.Times = 0;
        DamageInfo grant;
        grant.Attacker = unit;
        grant.Defender = unit;
        grant.Effect = DamageInfo::EffectEnum::ADD_BUFF;
        grant.IsMyParty = true;
        grant.Buffs.push_back(added);
        AddBuff(unit, grant);
    }
    // The unit survived, so it must not count as a kill when GetDeadInfo goes on to the kill-count
    // triggers. The attacker is null when the check follows a round end.
    if (attacker) attacker->RemoveKillEnemy(unit->UniqueId());
    return record;
}

// Gives each empty slot the first living unit in map order that is not on the field yet. With
// slots 0 and 2 empty and A before B in reserve, A takes 0 and B takes 2. A unit waiting for its
// death skill still holds its slot, so nobody replaces it yet.
std::vector<FillInInfo> BattleModel::GetFillInInfo() {
    std::vector<FillInInfo> infos;
    bool heroPlaced = false;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        if (m_ActivityHeros[static_cast<size_t>(slot)]) continue;
        BattleHero* candidate = nullptr;
        for (const auto& [id, hero] : m_Heros) {
            if (hero && hero->IsAlive() && !OnField(hero.get())) {
                candidate = hero.get();
                break;
            }
        }
        // No candidate for this slot means none for the later ones either, so the search for this
        // side ends.
        if (!candidate) break;
        m_ActivityHeros[static_cast<size_t>(slot)] = candidate;
        infos.push_back(FillInInfo{slot, candidate});
        heroPlaced = true;
    }
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        if (m_ActivityMonsters[static_cast<size_t>(slot)]) continue;
        BattleMonster* candidate = nullptr;
        for (const auto& [id, monster] : m_Monsters) {
            const bool onField = std::find(m_ActivityMonsters.begin(), m_ActivityMonsters.end(), monster.get()) !=
                                 m_ActivityMonsters.end();
            if (monster && monster->IsAlive() && !onField) {
                candidate = monster.get();
                break;
            }
        }
        if (!candidate) break;
        m_ActivityMonsters[static_cast<size_t>(slot)] = candidate;
        infos.push_back(FillInInfo{slot, candidate});
    }
    if (heroPlaced) {
        // One new hero is enough to raise CHANGE_STYLE for the whole hero line, and it waits until
        // both sides have been filled.
        for (BattleHero* hero : m_ActivityHeros)
            if (hero) SetTriggerSkillInfo(TriggerConditionEnum::CHANGE_STYLE, hero, 0, nullptr);
    }
    return infos;
}

// Deaths come first because they free the slots that the fill-in then uses. Style buffs depend on
// who stands on the field, so they are worked out again when either step reports something.
void BattleModel::CheckDead(BattleUnit* attacker) {
    const DeadInfo dead = GetDeadInfo(attacker);
    const std::vector<FillInInfo> fillIn = GetFillInInfo();
    if (!dead.DeadUnits.empty() || !fillIn.empty()) CalculateStyleBuff();
}

// Applies the ADD_BUFF effects of the badge and crystal rows of living heroes on the field. MY_ALL
// reaches these same heroes, SELF the owner, and other targets are passed over. Parameter2 of the
// effect is the buff id.
void BattleModel::CalculateStyleBuff() {
    std::array<BattleHero*, kSlots> living{};
    size_t count = 0;
    for (BattleHero* hero : m_ActivityHeros)
        if (hero && hero->IsAlive()) living[count++] = hero;
    const std::span<BattleHero* const> heros(living.data(), count);
    for (BattleHero* hero : heros) {
        // Badge rows first, then crystal rows.
        for (const std::vector<const SkillSetting*>* rows : {&hero->BadgeBuffSkills(), &hero->CrystalBuffSkills()}) {
            for (const SkillSetting* row : *rows) {
                for (const SkillEffectInfo& effect : row->EffectInfos()) {
                    if (effect.Effect != SkillEffectEnum::ADD_BUFF) continue;
                    const uint32_t buffId = static_cast<uint32_t>(effect.Parameter2);
                    if (effect.Target == SkillTargetEnum::MY_ALL) {
                        for (BattleHero* each : heros) each->AddBuff(Velmo::Guid(), buffId, 0, 0);
                    } else if (effect.Target == SkillTargetEnum::SELF) {
                        hero->AddBuff(Velmo::Guid(), buffId, 0, 0);
                    }
                }
            }
        }
    }
    // Waits until the rows of the whole line are applied, since a later hero's MY_ALL row can
    // still add a buff to an earlier hero.
    for (BattleHero* hero : heros) hero->ReCalculateBuff();
}

// Returns the hero on success and null when nothing was changed: not a hero, style 0, dead, unable
// to act, or refused by ChangeStyle.
BattleHero* BattleModel::ChangeBattleStyle(BattleUnit* unit, uint32_t styleId) {
    BattleHero* hero = AsHero(unit);
    if (!hero || styleId == 0 || !hero->IsAlive() || hero->DontActive()) return nullptr;
    const ChangeStyleInfo info = hero->ChangeStyle(styleId);
    if (!info.Success) return nullptr;
    if (info.RemoveBuffs) {
        // Takes the buffs that the change removes off the other heroes on the field. This precedes
        // CalculateStyleBuff, which would otherwise have its fresh buffs stripped again.
        for (BattleHero* other : m_ActivityHeros)
            if (other && other != hero) other->RemoveBuffs(*info.RemoveBuffs);
    }
    CalculateStyleBuff();
    SetTriggerSkillInfo(TriggerConditionEnum::CHANGE_STYLE, hero, 0, nullptr);
    return hero;
}

BattleHero* BattleModel::ChangeBattleStyle(const Velmo::Guid& unitUniqueId, uint32_t styleId) {
    return ChangeBattleStyle(GetBattleUnit(unitUniqueId), styleId);
}

// Compares position by position up to the shorter list. An id that m_Heros does not hold never
// counts as a change.
bool BattleModel::NeedChangeHero(std::span<const Velmo::Guid> activityHeros, std::span<const Velmo::Guid> allHeros) const {
    auto names = [&](const Velmo::Guid& id) { return m_Heros.Find(id) != nullptr; };
    const std::vector<BattleHero*> all = AllHeros();
    for (size_t i = 0; i < allHeros.size() && i < all.size(); ++i)
        if (allHeros[i] != all[i]->UniqueId() && names(allHeros[i])) return true;
    for (size_t i = 0; i < activityHeros.size() && i < m_ActivityHeros.size(); ++i) {
        const Velmo::Guid standing = m_ActivityHeros[i] ? m_ActivityHeros[i]->UniqueId() : Velmo::Guid();
        if (activityHeros[i] != standing && names(activityHeros[i])) return true;
    }
    return false;
}

std::vector<ChangeActivityHeroInfo> BattleModel::ChangeHero(std::span<const Velmo::Guid> activityHeros,
                                                            std::span<const Velmo::Guid> allHeros) {
    // The new order is the one later swaps address heroes by. An id given twice keeps its first place.
    HeroMap heros;
    // Ids that m_Heros does not know are skipped, and a hero left out of allHeros drops out of the
    // map.
    for (const Velmo::Guid& id : allHeros) {
        if (id == Velmo::Guid() || heros.Find(id)) continue;
        if (const BattleHeroPtr* hero = m_Heros.Find(id)) heros.Set(id, *hero);
    }
    m_Heros = std::move(heros);

    // Snapshot of the line before any slot is written. When A and B swap places, A's slot is
    // overwritten before A is placed again; the snapshot still shows that A stood on the field, so
    // A is reported as a move and raises no CHANGE_STYLE.
    std::vector<BattleHero*> before(m_ActivityHeros.begin(), m_ActivityHeros.end());
    auto stoodBefore = [&](const BattleHero* hero) {
        return std::find(before.begin(), before.end(), hero) != before.end();
    };
    std::vector<ChangeActivityHeroInfo> infos;
    for (size_t i = 0; i < activityHeros.size() && i < m_ActivityHeros.size(); ++i) {
        BattleHero*& slot = m_ActivityHeros[i];
        if (slot && slot->UniqueId() == activityHeros[i]) continue;
        const BattleHeroPtr* chosen = activityHeros[i] == Velmo::Guid() ? nullptr : m_Heros.Find(activityHeros[i]);
        // An empty or unknown id clears the slot and adds no entry to the result.
        if (!chosen) {
            slot = nullptr;
            continue;
        }
        BattleHero* hero = chosen->get();
        slot = hero;
        const bool inActivity = stoodBefore(hero);
        infos.push_back(ChangeActivityHeroInfo{static_cast<int32_t>(i), hero, inActivity});
        if (!inActivity) SetTriggerSkillInfo(TriggerConditionEnum::CHANGE_STYLE, hero, 0, nullptr);
    }
    // Runs after the last slot is written, because a hero missing from its old slot may have moved
    // to another one.
    for (BattleHero* hero : before)
        if (hero && !OnField(hero)) RemoveTriggerSkill(hero->UniqueId());
    return infos;
}

// Counts the living in the full maps, so reserves off the field keep a side going. Result holds a
// final outcome and stays NONE when NEXT_WAVE is returned.
BattleModel::RulingResult BattleModel::Ruling() {
    Result = RulingResult::NONE;
    auto anyAlive = [](const auto& map) {
        for (const auto& [id, unit] : map)
            if (unit && unit->IsAlive()) return true;
        return false;
    };
    const bool monstersAlive = anyAlive(m_Monsters);
    const bool herosAlive = anyAlive(m_Heros);
    if (Kind() == BattleKind::GUILD_CRUSADE) {
        // This kind ends as HERO_WIN whichever limit is hit: the last round, no living monsters or
        // no living heroes. With MaxRound 10, the ruling in round 10 ends it even if both sides
        // live.
        if (Round < MaxRound && monstersAlive && herosAlive) return RulingResult::NONE;
        Result = RulingResult::HERO_WIN;
        return Result;
    }
    // Monsters are tested first, so when both sides are wiped out the wave counts as cleared and
    // not as MONSTER_WIN.
    if (monstersAlive) {
        if (herosAlive) return RulingResult::NONE;
        Result = RulingResult::MONSTER_WIN;
        return Result;
    }
    if (NowWave < TotalWave()) return RulingResult::NEXT_WAVE;
    Result = RulingResult::HERO_WIN;
    return Result;
}

}  // namespace GameCore::BattleSystem::Model
