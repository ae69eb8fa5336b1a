/*
 * Builds monsters from create entries and their setting rows, then answers the battle's calls on
 * them. The constructor loads skills, opening buffs and base statistics, while current HP is
 * filled by MonsterWaveInfo::MonsterInitialize. When a skill is used, UseSkillCost and
 * AfterUseSkill first settle the special skill's points and then hand over to BattleUnit for the
 * shared steps. A monster without a setting row still answers, through fallback values such as
 * level 1 and scale 1.
 */
#include "gamecore/battle/Model/BattleMonster.h"

#include <algorithm>

#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"
#include "core/Utilities/Arithmetic.h"
#include "core/Utilities/Probability.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/SettingText.h"
#include "gamecore/battle/Model/BattleArena.h"

namespace GameCore::BattleSystem::Model {

using Velmo::Utilities::Probability;
using Velmo::Utilities::WrapAdd;
using Velmo::Utilities::WrapMul;

namespace {

const SkillSetting* FindSkill(const GameSettingContext& context, uint32_t id) {
    return context.Skill ? context.Skill->Find(id) : nullptr;
}

// The steal and point hit test: a draw only with a generator and a rate below 1.
bool StealHit(Velmo::Utilities::MersenneTwister* seed, float rate, float negativeBuffHitRate, float anti) {
    // Another grouping of these float steps could round differently and flip a draw close to the
    // limit. With rate 0.5, bonus 0.2 and resistance 0.1 the limit is about 0.6: a draw of 0.55
    // hits, one of 0.7 misses. A limit of 1 or more hits without using up a random number.
    const float odds = rate + negativeBuffHitRate;
    const float hit = odds - anti;
    return !(seed && hit < 1 && Probability::GetRandomFloat(*seed) > hit);
}

}  // namespace

BattleMonster::BattleMonster(const GameSettingContext& context, CreateBattleMonsterPtr data)
    : BattleUnit(context, UnitKind::MONSTER), m_CreateMonsterData(std::move(data)) {
    const uint32_t monsterId = m_CreateMonsterData ? m_CreateMonsterData->MonsterId : 0;
    MonsterXml = Context.Monster ? Context.Monster->Find(monsterId) : nullptr;
    // From here on a missing row leaves both fixed skills null and the maximum points at 0, so
    // later methods test the skill pointers first.
    if (!MonsterXml) return;
    const HeroSystem::MonsterSetting& row = *MonsterXml;
    // Both fixed skills get a SkillInfo even if their id finds no row; the listed skills below are
    // left out in that case.
    m_NormalATK = MakeBattleShared<SkillInfo>(FindSkill(Context, row.NormalSkill));
    m_SpecialSkill = MakeBattleShared<SkillInfo>(FindSkill(Context, row.SpecialSkill));
    const auto features = row.Features();
    m_FeatureAttribute.Initialize(Context, features);
    for (uint32_t buffId : SettingText::ListOrEmpty("monster.xml", [&] { return row.LoadedBuff(); }))
        AddBuff(UniqueId(), buffId, 0, 0);
    for (uint32_t id : SettingText::ListOrEmpty("monster.xml", [&] { return row.LoadedInitiativeSkill(); }))
        if (const SkillSetting* skill = FindSkill(Context, id))
            InitiativeSkills.Set(skill->GroupId, MakeBattleShared<SkillInfo>(skill));
    for (uint32_t id : SettingText::ListOrEmpty("monster.xml", [&] { return row.LoadedTriggerSkill(); }))
        if (const SkillSetting* skill = FindSkill(Context, id))
            m_TriggerSkills.Set(skill->GroupId, MakeBattleShared<SkillInfo>(skill));
    // HasTriggerSkillOf ties its mask to the maps' addresses, which filling a map does not change,
    // so the new contents have to be announced.
    TriggerSkillsChanged();
    m_MaxHP = row.HP;
    m_MaxPoint = row.SpecialSkillPoint;
    m_Atk = row.Atk;
    m_Def = static_cast<float>(row.Def);
    m_Crit = row.Crit;
    m_CritDamage = row.CritDamage;
    m_NegativeBuffHit = row.NegativeBuffHit;
    m_AntiNegativeBuff = row.AntiNegativeBuff;
    m_DamageRandomRate = row.DamageRandom;
    m_Point = 0;
    m_Speed = row.Speed;
}

// ---- Identity ----------------------------------------------------------------------------------

Velmo::Guid BattleMonster::UniqueId() const {
    return m_CreateMonsterData ? m_CreateMonsterData->UniqueId : Velmo::Guid();
}
uint32_t BattleMonster::MonsterId() const { return m_CreateMonsterData ? m_CreateMonsterData->MonsterId : 0; }
// The id of the row that was found, 0 without one; MonsterId still gives the id the create entry
// asked for.
uint32_t BattleMonster::Id() const { return MonsterXml ? MonsterXml->Id : 0; }
uint32_t BattleMonster::SubGroupId() const { return MonsterXml ? MonsterXml->SubGroupId : 0; }

const std::string& BattleMonster::Name() const {
    static const std::string empty;
    return MonsterXml ? Velmo::StrOrEmpty(MonsterXml->Name) : empty;
}

int32_t BattleMonster::Level() const { return MonsterXml ? MonsterXml->Level : 1; }
HeroSystem::Element BattleMonster::Element() const {
    return MonsterXml ? MonsterXml->Element : HeroSystem::Element::NONE;
}

HeroSystem::MonsterTypeEnum BattleMonster::MonsterType() const {
    return MonsterXml ? MonsterXml->MonsterType : HeroSystem::MonsterTypeEnum::NORMAL;
}

const std::string& BattleMonster::Description() const {
    static const std::string empty;
    return MonsterXml ? Velmo::StrOrEmpty(MonsterXml->Description) : empty;
}

float BattleMonster::ShadowScaleX() const {
    // A scale of 0 in the row counts as not set and becomes 1.
    return MonsterXml && MonsterXml->ShadowScaleX != 0 ? MonsterXml->ShadowScaleX : 1.0f;
}
float BattleMonster::ShadowScaleY() const {
    return MonsterXml && MonsterXml->ShadowScaleY != 0 ? MonsterXml->ShadowScaleY : 1.0f;
}
std::optional<float> BattleMonster::PositionX() const { return MonsterXml ? MonsterXml->PositionX() : std::nullopt; }
std::optional<float> BattleMonster::PositionY() const { return MonsterXml ? MonsterXml->PositionY() : std::nullopt; }
float BattleMonster::ScaleX() const { return MonsterXml ? MonsterXml->ScaleX() : 1.0f; }
float BattleMonster::ScaleY() const { return MonsterXml ? MonsterXml->ScaleY() : 1.0f; }

void BattleMonster::Point(int32_t value) { m_Point = value < 0 ? 0 : value > m_MaxPoint ? m_MaxPoint : value; }

// ---- Battle ------------------------------------------------------------------------------------

SkillInfoPtr BattleMonster::GetSkill(const SkillSetting* row) const {
    if (!row) return nullptr;
    // The normal and special skills must match the exact row id, while initiative skills match by
    // group, so a row of another id in the same group still finds the held skill. Trigger skills
    // are left to the base.
    if (m_NormalATK && m_NormalATK->Id() == row->Id) return m_NormalATK;
    if (m_SpecialSkill && m_SpecialSkill->Id() == row->Id) return m_SpecialSkill;
    if (const SkillInfoPtr* s = InitiativeSkills.Find(row->GroupId)) return *s;
    return BattleUnit::GetSkill(row);
}

std::vector<SkillInfoPtr> BattleMonster::GetAllSkills() const {
    std::vector<SkillInfoPtr> all;
    if (m_NormalATK) all.push_back(m_NormalATK);
    if (m_SpecialSkill) all.push_back(m_SpecialSkill);
    for (const auto& [group, skill] : InitiativeSkills) all.push_back(skill);
    for (const SkillInfoPtr& skill : TriggerSkills()) all.push_back(skill);
    return all;
}

void BattleMonster::UseSkillCost(const SkillInfoPtr& skill) {
    // The base accepts a null skill, but here its id is read, so null is refused before points or
    // HP change.
    if (!skill) throw Velmo::ArgumentNullException("skill");
    if (m_SpecialSkill && skill->Id() == m_SpecialSkill->Id()) Point(0);
    BattleUnit::UseSkillCost(skill);
}

void BattleMonster::AfterUseSkill(SkillInfo& skill) {
    const SkillTypeEnum type = skill.SkillType();
    if (type == SkillTypeEnum::NORMAL || type == SkillTypeEnum::INITIATIVE || type == SkillTypeEnum::UPANISHADS) {
        const bool special = m_SpecialSkill && skill.Id() == m_SpecialSkill->Id();
        // With a maximum of 5, five normal attacks bring the points from 0 to 5 and
        // CanUseSpecialSkill turns true. UseSkillCost then empties them, and the special skill
        // itself earns nothing, so the next count starts at 0.
        if (!special && !DontAddPower()) Point(WrapAdd(m_Point, 1));
        // Trigger and link skills are not counted here because BattleUnit::UseSkillCost has
        // already taken their use; each type pays once.
        skill.TriggerTimes(skill.TriggerTimes() - 1);
    }
    BattleUnit::AfterUseSkill(skill);
}

std::vector<DamageInfoPtr> BattleMonster::RoundEnd(Velmo::Utilities::MersenneTwister* seed) {
    // The base counts down the trigger skills only, so the initiative skills are handled here.
    for (const auto& [group, skill] : InitiativeSkills)
        if (skill) skill->CooldownRound(skill->CooldownRound() - 1);
    return BattleUnit::RoundEnd(seed);
}

int32_t BattleMonster::DecPoint(Velmo::Utilities::MersenneTwister* seed, const SkillEffectInfo& effectInfo,
                                float negativeBuffHitRate) {
    if (!StealHit(seed, effectInfo.Parameter1, negativeBuffHitRate, AntiNegativeBuff())) return 0;
    int32_t value = effectInfo.Parameter4;
    if (value < 0) value = 0;
    // Point does the clamping: with 3 points and a value of 5 the sum is -2, the monster ends at
    // 0, and 5 is still returned.
    Point(static_cast<int32_t>(std::max<int64_t>(int64_t{m_Point} - value, INT32_MIN)));
    return value;
}

std::vector<MonsterDropItem> BattleMonster::GetDropItem(Velmo::Utilities::MersenneTwister* seed) const {
    // The battle always passes its generator; without one nothing can be rolled.
    if (!MonsterXml || !seed) return {};
    return MonsterXml->GetDropItem(*seed, 0);
}

std::optional<MonsterDropItem> BattleMonster::StealItem(Velmo::Utilities::MersenneTwister* seed, float rate,
                                                        float negativeBuffHitRate) {
    if (!MonsterXml || IsStealItem) return std::nullopt;
    // Set before the hit test so that a miss also spends the attempt. A monster without a row
    // returns earlier and keeps the flag clear.
    IsStealItem = true;
    // Without a generator StealHit passes, so the second test is what keeps the null pointer from
    // being dereferenced below.
    if (!StealHit(seed, rate, negativeBuffHitRate, AntiNegativeBuff()) || !seed) return std::nullopt;
    std::vector<MonsterDropItem> items = MonsterXml->GetDropItem(*seed, 1);
    if (items.empty()) return std::nullopt;
    return items.front();
}

uint32_t BattleMonster::StealMoney(Velmo::Utilities::MersenneTwister* seed, float rate, float negativeBuffHitRate,
                                   int32_t ratio) {
    if (IsStealMoney) return 0;
    IsStealMoney = true;
    if (!StealHit(seed, rate, negativeBuffHitRate, AntiNegativeBuff())) return 0;
    // A ratio of 20 against a level 15 monster yields 300. Money has its own flag, so stealing an
    // item does not use up this attempt.
    return static_cast<uint32_t>(WrapMul(ratio, Level()));
}

// ---- Waves -------------------------------------------------------------------------------------

MonsterWaveInfo::MonsterWaveInfo(const GameSettingContext& context,
                                 std::span<const CreateBattleMonsterPtr> createMonsters) {
    // The wave comes from the server, whose replay builds it alike: a unique id listed again is
    // dropped on both sides, so the field and every draw stay the same.
    for (const CreateBattleMonsterPtr& data : createMonsters) {
        // A null entry takes the default id, so the first one becomes a monster without a row and
        // further ones count as repeats.
        const Velmo::Guid id = data ? data->UniqueId : Velmo::Guid();
        const bool listed = std::any_of(Monsters.begin(), Monsters.end(),
                                        [&](const BattleMonsterPtr& held) { return held->UniqueId() == id; });
        if (listed) {
            Velmo::Loggers::Logger::Instance().Warning(
                "The wave lists monster {0} (monster id {1}) twice: the later entry is dropped", id.ToString(),
                data ? data->MonsterId : 0u);
            continue;
        }
        Monsters.push_back(MakeBattleShared<BattleMonster>(context, data));
    }
}

void MonsterWaveInfo::MonsterInitialize() {
    for (const BattleMonsterPtr& monster : Monsters) {
        // Buffs come first because the HP setter caps at MaxHP, which includes their bonuses; in
        // the other order a monster could start below its real maximum.
        monster->ReCalculateBuff();
        monster->HP(monster->MaxHP());
    }
}

Velmo::Collections::Dictionary<Velmo::Guid, BattleMonsterPtr, Velmo::GuidHash> MonsterWaveInfo::ToDictionary() const {
    Velmo::Collections::Dictionary<Velmo::Guid, BattleMonsterPtr, Velmo::GuidHash> map;
    for (const BattleMonsterPtr& monster : Monsters) {
        // Monsters is public and may have grown since the constructor dropped repeats, so ids are
        // tested again and the first holder wins. The map shares the monster objects with the
        // list.
        if (map.ContainsKey(monster->UniqueId())) {
            Velmo::Loggers::Logger::Instance().Warning("The wave holds monster {0} twice: the later one is left out",
                                                       monster->UniqueId().ToString());
            continue;
        }
        map.Set(monster->UniqueId(), monster);
    }
    return map;
}

}  // namespace GameCore::BattleSystem::Model
