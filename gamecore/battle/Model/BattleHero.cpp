/*
 * Turns a hero's saved record and the setting tables into a battle unit, then serves its
 * statistics, gauge, skills and style changes during the fight. Construction looks up the hero
 * row, builds the skill objects and files them by style and type; badges and crystals are added
 * afterwards, because they read the style set there. The skill maps hold shared pointers to the
 * same objects, so a cooldown changed through one map shows in the others. Base numbers are stored
 * once, while the getters add style, favorability, badge, crystal and buff shares at each call.
 * Changes to the gauge go through one clamping setter.
 */
#include "gamecore/battle/Model/BattleHero.h"

#include <algorithm>

#include "core/Loggers/Logger.h"
#include "core/Utilities/Arithmetic.h"
#include "core/Utilities/Probability.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroGrowthCurveSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/SettingText.h"
#include "gamecore/battle/Model/BattleArena.h"

namespace GameCore::BattleSystem::Model {

using HeroSystem::FavorabilityBuffEffect;
using HeroSystem::Protocols::Structure::NowBattleStyle;
using Velmo::Utilities::Probability;
using Velmo::Utilities::TruncateTo;
using Velmo::Utilities::WrapAdd;
using Velmo::Utilities::WrapSub;

namespace {

// The result holds the same skill objects as the map, not copies of them, so a caller that changes
// a cooldown changes the hero's own skill.
std::vector<SkillInfoPtr> Values(const SkillMap& map) {
    std::vector<SkillInfoPtr> out;
    for (const auto& [group, skill] : map) out.push_back(skill);
    return out;
}

// The setter receives the current value minus one with no floor applied here; a skill at 0 passes
// -1.
void CoolDown(const SkillMap& map) {
    for (const auto& [group, skill] : map) skill->CooldownRound(skill->CooldownRound() - 1);
}

// Compares pointers, not ids or groups: two separate objects for the same skill count as
// different.
bool Contains(const std::vector<SkillInfoPtr>& list, const SkillInfoPtr& skill) {
    return std::find(list.begin(), list.end(), skill) != list.end();
}

}  // namespace

BattleHero::BattleHero(const GameSettingContext& context, HeroDataPtr hero, std::span<const StageDataPtr> stages,
                       NowBattleStyle nowStyle)
    : BattleUnit(context, UnitKind::HERO), DBHero(std::move(hero)) {
    Construct(stages, nowStyle);
}

// Without a record or a hero row this returns early and the hero stays empty, which is why the
// identity getters below test DBHero and HeroXml before reading them. PlaceStyleSkills reads
// HeroXml without such a test and may run only after these checks.
void BattleHero::Construct(std::span<const StageDataPtr> stages, NowBattleStyle nowStyle) {
    if (!DBHero) return;
    HeroXml = Context.Hero ? Context.Hero->Find(DBHero->HeroId) : nullptr;
    if (!HeroXml) return;
    HeroBookXml = Context.HeroBook ? Context.HeroBook->Find(HeroXml->SubGroupID) : nullptr;
    const auto features = HeroXml->Features();
    m_FeatureAttribute.Initialize(Context, features);
    m_FavorabilityBuffAttribute.Initialize(Context, HeroXml->SubGroupID, DBHero->FavorabilityLevel);
    m_ExceedAttribute.Initialize(Context, HeroXml->Exceed, DBHero->ExceedTimes);
    // Only the LINK skills of the favorability set join the trigger skills; its other types are
    // passed over by this loop.
    for (const auto& [group, skill] : m_FavorabilityBuffAttribute.Skills)
        if (skill->SkillType() == SkillTypeEnum::LINK) m_TriggerSkills.Set(skill->GroupId(), skill);
    TriggerSkillsChanged();
    // InitializeBadge and InitializeCrystal ask StyleInfo for the current style, so it has to be
    // set before either is called.
    StyleInfo.Initialize(Context, nowStyle, HeroXml->StyleA, HeroXml->StyleB, HeroXml->Exceed, DBHero->ExceedTimes);

    OwnedSkills owned;
    // Leaves room for the skills that PlaceStyleSkills appends. More than eight extra only costs a
    // reallocation, since the lookup there hands out pointers by value and keeps no reference into
    // the list.
    owned.reserve(DBHero->Skills.size() + 8);
    for (const auto& heroSkill : DBHero->Skills) {
        auto skill = MakeBattleShared<SkillInfo>(Context, heroSkill.get());
        // An entry with no setting row is left out; if a style lists that skill's group,
        // PlaceStyleSkills makes a new skill for it instead.
        if (!skill->SkillXml) continue;
        const uint32_t group = skill->GroupId();
        // The record comes from the server; the server's replay builds the same hero from it, so
        // both keep the first entry alike.
        if (std::any_of(owned.begin(), owned.end(), [group](const auto& o) { return o.first == group; })) {
            Velmo::Loggers::Logger::Instance().Warning(
                "Hero {0} (hero id {1}) lists skill group {2} twice: the later entry is dropped",
                DBHero->UniqueId.ToString(), DBHero->HeroId, group);
            continue;
        }
        owned.emplace_back(group, std::move(skill));
    }
    // Both calls share one list, so a group named by both styles resolves to a single object and
    // its cooldown carries over when the style changes.
    PlaceStyleSkills(true, owned, stages);
    PlaceStyleSkills(false, owned, stages);

    const auto* hpRows = Context.HeroGrowthCurve ? Context.HeroGrowthCurve->Find(HeroXml->HPGrowthCurve) : nullptr;
    m_MaxHP =
        HeroSystem::HeroGrowthCurveSetting::GetGrowthValue(hpRows, HeroXml->InitialHP, HeroXml->HPCofficient, Level());
    const auto* atkRows = Context.HeroGrowthCurve ? Context.HeroGrowthCurve->Find(HeroXml->AtkGrowthCurve) : nullptr;
    m_Atk = static_cast<int32_t>(HeroSystem::HeroGrowthCurveSetting::GetGrowthValue(atkRows, HeroXml->InitialAtk,
                                                                                    HeroXml->AtkCofficient, Level()));
    m_MaxZOL = GameSettingContextExtensions::GetIntParameter(Context, ParameterDefine::MaxZOL, 1000);
    m_Crit = HeroXml->Crit;
    m_CritDamage = HeroXml->CritDamage;
    m_DamageRandomRate = HeroXml->DamageRandomRate;
    m_Speed = HeroXml->Speed;
    m_Hate = HeroXml->Hate;
}

// Files each skill group of one style's list by the type of its skill. Initiative skills go both
// into the style's own map and into AllInitiativeSkills, where a skill shared by the two styles
// has one entry, so RoundEnd cools it once.
void BattleHero::PlaceStyleSkills(bool styleA, OwnedSkills& skills, std::span<const StageDataPtr> stages) {
    auto ownedOrNew = [&](uint32_t group) {
        for (const auto& [owned, skill] : skills)
            if (owned == group) return skill;
        auto skill = MakeBattleShared<SkillInfo>(Context, group, 1);
        // The new skill is remembered, so a later request for this group, also from the other
        // style, gets the same object.
        skills.emplace_back(group, skill);
        return skill;
    };
    const uint32_t changeGroup = styleA ? HeroXml->ChangeUpanishadsA : HeroXml->ChangeUpanishadsB;
    const uint32_t changeStage = styleA ? HeroXml->ChangeUpanishadsPassStageA : HeroXml->ChangeUpanishadsPassStageB;
    const auto groups =
        SettingText::ListOrEmpty("hero.xml", [&] { return styleA ? HeroXml->LoadedSkillA() : HeroXml->LoadedSkillB(); });
    for (uint32_t group : groups) {
        SkillInfoPtr skill = ownedOrNew(group);
        switch (skill->SkillType()) {
        // One slot per style: if the list names several normal skills, the last one stays.
        case SkillTypeEnum::NORMAL: (styleA ? NormalATKA : NormalATKB) = skill; break;
        case SkillTypeEnum::INITIATIVE:
            (styleA ? InitiativeSkillAs : InitiativeSkillBs).Set(skill->GroupId(), skill);
            AllInitiativeSkills.Set(skill->GroupId(), skill);
            break;
        case SkillTypeEnum::BUFF: BuffSkills.Set(skill->GroupId(), skill); break;
        case SkillTypeEnum::UPANISHADS: {
            // The ultimate is exchanged only when both ids are set and the stage has been won at
            // least once. With change stage 0 or change group 0 the listed skill stays, whatever
            // the stage records say; null stage entries are skipped.
            const bool cleared = changeStage != 0 && changeGroup != 0 &&
                                 std::any_of(stages.begin(), stages.end(), [&](const StageDataPtr& s) {
                                     return s && s->StageId == changeStage && s->WinTimes != 0;
                                 });
            if (cleared) skill = ownedOrNew(changeGroup);
            (styleA ? UpanishadsA : UpanishadsB) = skill;
            // After an exchange this files the new skill under its own group, so the listed one is
            // not in the map.
            UpanishadsSkills.Set(skill->GroupId(), skill);
            break;
        }
        case SkillTypeEnum::TRIGGET:
        case SkillTypeEnum::LINK: (styleA ? TriggerSkillAs : TriggerSkillBs).Set(skill->GroupId(), skill); break;
        default: break;
        }
    }
    TriggerSkillsChanged();
}

// ---- Identity ----------------------------------------------------------------------------------

Velmo::Guid BattleHero::UniqueId() const { return DBHero ? DBHero->UniqueId : Velmo::Guid(); }
Velmo::Guid BattleHero::AccountId() const { return DBHero ? DBHero->AccountId : Velmo::Guid(); }
uint32_t BattleHero::Id() const { return HeroXml ? HeroXml->Id : 0; }
uint32_t BattleHero::SubGroupId() const { return HeroXml ? HeroXml->SubGroupID : 0; }
uint32_t BattleHero::BaseGroupId() const { return HeroXml ? HeroXml->BaseGroupID : 0; }
// A scale of 0 in the row counts as unset and gives 1, so a shadow never collapses to nothing.
float BattleHero::ShadowScaleX() const { return HeroXml && HeroXml->ShadowScaleX != 0 ? HeroXml->ShadowScaleX : 1.0f; }
float BattleHero::ShadowScaleY() const { return HeroXml && HeroXml->ShadowScaleY != 0 ? HeroXml->ShadowScaleY : 1.0f; }

const std::string& BattleHero::Name() const {
    // The function returns a reference, so the empty name needs an object that outlives the call.
    static const std::string empty;
    return HeroXml ? Velmo::StrOrEmpty(HeroXml->Name) : empty;
}

int32_t BattleHero::Level() const { return DBHero ? DBHero->Level : 1; }
HeroSystem::Element BattleHero::Element() const { return HeroXml ? HeroXml->Element : HeroSystem::Element::NONE; }
HeroSystem::RankType BattleHero::Rank() const { return HeroXml ? HeroXml->Rank : HeroSystem::RankType::N; }
HeroSystem::Gender BattleHero::Gender() const { return HeroBookXml ? HeroBookXml->Gender : HeroSystem::Gender::Woman; }

std::vector<SkillInfoPtr> BattleHero::GetInitiativeSkills(bool isStyleA) const {
    return Values(isStyleA ? InitiativeSkillAs : InitiativeSkillBs);
}

// ---- Statistics --------------------------------------------------------------------------------

int32_t BattleHero::Atk() const {
    // The rates add up before they multiply: base 1000 with 0.25 from style and 0.25 from badges
    // gives 1000 * 1.5 = 1500, not 1562. Flat bonuses come after and are not scaled, so 50 more
    // makes 1550. Each step is stored as a float in this order; regrouping the terms can change
    // the last bit, and the server's replay has to reach the same number. The fraction is dropped
    // only once, at the end.
    float rate = StyleInfo.Atk() + 1.0f;
    rate = rate + F(FavorabilityBuffEffect::ATK_RATE);
    rate = rate + m_BadgeAttribute.AtkRate();
    rate = rate + m_CrystalAttributte.AtkRate();
    float atk = static_cast<float>(m_Atk) * rate;
    atk = atk + F(FavorabilityBuffEffect::ATK);
    atk = atk + static_cast<float>(m_BadgeAttribute.Atk());
    atk = atk + static_cast<float>(m_CrystalAttributte.Atk());
    atk = atk + static_cast<float>(m_ExceedAttribute.Atk);
    return TruncateTo<int32_t>(atk);
}

float BattleHero::Def() const {
    float def = m_Def + F(FavorabilityBuffEffect::DEF);
    def = def + m_BadgeAttribute.Def();
    return def + m_CrystalAttributte.Def();
}

float BattleHero::Crit() const {
    // Summed one stored step at a time, as in Atk, and so are the rates below; keep the order of
    // the terms.
    float crit = m_Crit + m_BuffAttribute.Crit;
    crit = crit + StyleInfo.Crit();
    crit = crit + F(FavorabilityBuffEffect::CRIT);
    crit = crit + m_BadgeAttribute.Crit();
    return crit + m_CrystalAttributte.Crit();
}

float BattleHero::CritDamage() const {
    float critDamage = m_CritDamage + m_BuffAttribute.CritDamageRate;
    critDamage = critDamage + StyleInfo.CritDamage();
    critDamage = critDamage + F(FavorabilityBuffEffect::CRIT_DAMAGE);
    critDamage = critDamage + m_BadgeAttribute.CritDamage();
    return critDamage + m_CrystalAttributte.CritDamage();
}

float BattleHero::NegativeBuffHit() const {
    float hit = m_NegativeBuffHit + StyleInfo.NegativeBuffHit();
    hit = hit + F(FavorabilityBuffEffect::NEGATIVE_BUFF_HIT);
    hit = hit + m_BadgeAttribute.NegativeBuffHit();
    return hit + m_CrystalAttributte.NegativeBuffHit();
}

float BattleHero::AntiNegativeBuff() const {
    float anti = m_AntiNegativeBuff + StyleInfo.AntiNegativeBuff();
    anti = anti + F(FavorabilityBuffEffect::ANIT_NEGATIVE_BUFF);
    anti = anti + m_BadgeAttribute.AntiNegativeBuff();
    return anti + m_CrystalAttributte.AntiNegativeBuff();
}

float BattleHero::DamageRandomRate() const { return m_DamageRandomRate + m_CrystalAttributte.DamageRandomRate(); }

int32_t BattleHero::Hate() const { return WrapAdd(WrapAdd(m_Hate, m_BuffAttribute.Hate), m_BadgeAttribute.Hate()); }

int32_t BattleHero::Speed() const {
    int32_t speed = WrapAdd(m_Speed, m_BuffAttribute.Speed);
    // The favorability bonus is a float and loses its fraction before it is added, so 3.9 adds 3.
    speed = WrapAdd(speed, TruncateTo<int32_t>(F(FavorabilityBuffEffect::SPEED)));
    speed = WrapAdd(speed, m_BadgeAttribute.Speed());
    return WrapAdd(speed, m_CrystalAttributte.Speed());
}

float BattleHero::DamageDecRate() const {
    // Buff and feature shares are added first and the style share last; another grouping may round
    // differently.
    const float units = m_BuffAttribute.DamageDecRate + m_FeatureAttribute.DamageDecRate;
    return units + StyleInfo.DamageDec();
}

float BattleHero::HPRecoverRate() const { return 1.0f + StyleInfo.HPRecover(); }

float BattleHero::GetSkillTypeDamageRate(SkillTypeEnum skillType) const {
    const float rate = m_BuffAttribute.GetSkillTypeDamageRate(skillType);
    // The style's bonus applies to initiative skills alone; other types get the buff rate
    // unchanged.
    return skillType == SkillTypeEnum::INITIATIVE ? rate + StyleInfo.InitiativeSkillDamage() : rate;
}

// The three Extra getters give the current total minus the stored base. They recompute the total
// at each call and turn negative when it falls below the base.
int64_t BattleHero::ExtraHP() const { return WrapSub(MaxHP(), m_MaxHP); }
int32_t BattleHero::ExtraAtk() const { return WrapSub(Atk(), m_Atk); }
int32_t BattleHero::ExtraSpeed() const { return WrapSub(Speed(), m_Speed); }

// ---- ZOL gauge ---------------------------------------------------------------------------------

// Below 0 first, then above the maximum (a negative maximum wins).
void BattleHero::ZOL(int32_t value) { m_ZOL = value < 0 ? 0 : value > m_MaxZOL ? m_MaxZOL : value; }

float BattleHero::ZOLRate() const {
    // The divisor is a fixed 1000, not the hero's maximum: with a maximum of 2000 and 1500 in the
    // gauge the rate is 1.5. A maximum below 1 gives 0.
    if (m_MaxZOL < 1) return 0;
    return static_cast<float>(m_ZOL) / 1000.0f;
}

int32_t BattleHero::ZOLRecover() const {
    const int32_t v = m_BuffAttribute.ZOLRecover(m_MaxZOL);
    // The flat addition only accompanies a real recovery. With 50 from buffs and an addition of 10
    // the result is 60, but with 0 from buffs it stays 0.
    return v >= 1 ? WrapAdd(v, ZOLRecoverAdd()) : v;
}

// ---- Set-up ------------------------------------------------------------------------------------

void BattleHero::InitialzeBuff() {
    for (const auto& [group, skill] : BuffSkills) {
        for (const SkillEffectInfo& effect : skill->EffectInfos()) {
            // Only buffs the hero puts on itself are applied here. Parameter2 carries the buff id;
            // ADD_BUFF effects aimed at others are skipped.
            if (effect.Effect == SkillEffectEnum::ADD_BUFF && effect.Target == SkillTargetEnum::SELF)
                BattleUnit::AddBuff(UniqueId(), static_cast<uint32_t>(effect.Parameter2), effect.Parameter4,
                                    effect.Parameter5);
        }
    }
}

void BattleHero::InitializeBadge(std::span<const ItemDataPtr> badges) {
    // The style is set before the badges load. Trigger skills of both styles are filed now, so
    // ChangeStyle later only has to switch the flag and loads nothing again.
    m_BadgeAttribute.SetStyle(StyleInfo.IsStyleA());
    m_BadgeAttribute.Initialize(Context, badges);
    for (const SkillSetting* row : m_BadgeAttribute.TriggerSkillAs)
        TriggerSkillAs.Set(row->GroupId, MakeBattleShared<SkillInfo>(row));
    for (const SkillSetting* row : m_BadgeAttribute.TriggerSkillBs)
        TriggerSkillBs.Set(row->GroupId, MakeBattleShared<SkillInfo>(row));
    TriggerSkillsChanged();
}

void BattleHero::InitializeCrystal(std::span<const ItemDataPtr> crystals) {
    m_CrystalAttributte.SetStyle(StyleInfo.IsStyleA());
    m_CrystalAttributte.Initialize(Context, crystals);
    for (const SkillSetting* row : m_CrystalAttributte.TriggerSkillAs)
        TriggerSkillAs.Set(row->GroupId, MakeBattleShared<SkillInfo>(row));
    for (const SkillSetting* row : m_CrystalAttributte.TriggerSkillBs)
        TriggerSkillBs.Set(row->GroupId, MakeBattleShared<SkillInfo>(row));
    // The trigger maps have just changed, so this call has to come after the last Set.
    TriggerSkillsChanged();
}

// ---- Battle ------------------------------------------------------------------------------------

bool BattleHero::CanUseSkill(const SkillInfo* skill) const {
    if (!skill) return false;
    // A gauge exactly equal to the cost is enough. The base class's own conditions still have to
    // hold after this test.
    if (m_ZOL < skill->CostZOL()) return false;
    return BattleUnit::CanUseSkill(skill);
}

void BattleHero::UseSkillCost(const SkillInfoPtr& skill) {
    // A null skill costs nothing here but is still passed on to the base class.
    ZOL(WrapSub(m_ZOL, skill ? skill->CostZOL() : 0));
    BattleUnit::UseSkillCost(skill);
}

void BattleHero::AfterUseSkill(SkillInfo& skill) {
    // A skill that gives no gauge earns no flat addition either, and a unit barred from gaining
    // power gets neither. The setter caps the sum: 950 + 100 + 20 ends at 1000 when that is the
    // maximum.
    if (skill.AddZOL() >= 1 && !DontAddPower()) ZOL(WrapAdd(WrapAdd(m_ZOL, skill.AddZOL()), ZOLRecoverAdd()));
    BattleUnit::AfterUseSkill(skill);
}

std::vector<DamageInfoPtr> BattleHero::RoundEnd(Velmo::Utilities::MersenneTwister* seed) {
    // This map spans both styles, so the skills of the style not in use cool down as well. All
    // cooldowns here move before the base class ends its round.
    CoolDown(AllInitiativeSkills);
    m_BadgeAttribute.SkillCooldownRoundChange(-1);
    CoolDown(TriggerSkillAs);
    CoolDown(TriggerSkillBs);
    return BattleUnit::RoundEnd(seed);
}

std::vector<DamageInfoPtr> BattleHero::GetActivedBuffInfos(Velmo::Utilities::MersenneTwister* seed) {
    // The base class's buff results come first in the list and the gauge recovery last.
    std::vector<DamageInfoPtr> list = BattleUnit::GetActivedBuffInfos(seed);
    const int32_t v = ZOLRecover();
    if (v >= 1) {
        ZOL(WrapAdd(m_ZOL, v));
        auto info = MakeBattleShared<DamageInfo>();
        info->Attacker = this;
        info->Defender = this;
        info->Effect = DamageInfo::EffectEnum::RECOVER_ZOL;
        // Reports the recovery before the cap: at 980 of 1000 with a recovery of 50 the gauge
        // rises by 20 while the entry says 50.
        info->Value = v;
        list.push_back(std::move(info));
    }
    return list;
}

int32_t BattleHero::DecZOL(Velmo::Utilities::MersenneTwister* seed, const SkillEffectInfo* effectInfo,
                           float negativeBuffHitRate) {
    if (!effectInfo) return 0;
    const float odds = effectInfo->Parameter1 + negativeBuffHitRate;
    // Parameter1 is the base chance. For example 0.5 plus a hit rate of 0.25 minus a resistance of
    // 0.25 leaves 0.5, so a draw of 0.7 is resisted and 0.3 goes through.
    const float hit = odds - AntiNegativeBuff();
    // The order of these tests decides whether the generator advances. A chance of 1 or more draws
    // nothing, while a chance of 0 or less still draws; changing that would shift every later draw
    // of the battle. With no generator the loss goes through without a roll.
    if (seed && hit < 1 && Probability::GetRandomFloat(*seed) > hit) return 0;
    // A share of the maximum plus a flat amount: 1000 * 0.25 + 50 = 300.
    const float scaled = static_cast<float>(m_MaxZOL) * effectInfo->Parameter3;
    int32_t value = TruncateTo<int32_t>(scaled + static_cast<float>(effectInfo->Parameter2));
    // A negative result becomes 0, so this effect can never fill the gauge.
    if (value < 0) value = 0;
    ZOL(WrapSub(m_ZOL, value));
    // Returns the computed loss, not what the gauge really held: with 200 left and a loss of 300
    // the gauge stops at 0 and 300 is returned.
    return value;
}

void BattleHero::SkillCooldownRondChange(int32_t round) {
    // A negative round shortens the cooldowns, a positive one lengthens them. Trigger skills are
    // left alone, although RoundEnd does cool them.
    for (const auto& [group, skill] : AllInitiativeSkills) skill->CooldownRound(WrapAdd(skill->CooldownRound(), round));
    m_BadgeAttribute.SkillCooldownRoundChange(round);
}

ChangeStyleInfo BattleHero::ChangeStyle(uint32_t styleId) {
    ChangeStyleInfo info;
    // A refused change returns the default result and leaves buffs and style untouched.
    if (!StyleInfo.CheckChangeStyle(styleId)) return info;
    std::vector<uint32_t> collected;
    auto removeBuffsOf = [&](const std::vector<const SkillSetting*>& rows) {
        for (const SkillSetting* row : rows) {
            for (const SkillEffectInfo& effect : row->EffectInfos()) {
                if (effect.Effect != SkillEffectEnum::ADD_BUFF) continue;
                if (effect.Target != SkillTargetEnum::SELF && effect.Target != SkillTargetEnum::MY_ALL) continue;
                const uint32_t buffId = static_cast<uint32_t>(effect.Parameter2);
                m_BuffAttribute.RemoveBuff(Context.Buff ? Context.Buff->Find(buffId) : nullptr);
                // Buffs given to the whole side also sit on the teammates, which this hero cannot
                // reach, so their ids go back to the caller. RemoveBuffs takes such a list. Buffs
                // on the hero alone are removed above and not reported.
                if (effect.Target == SkillTargetEnum::MY_ALL) collected.push_back(buffId);
            }
        }
    };
    // The buff rows are read while the old style is still set. Moving these two calls below
    // SetStyle would take them from badges and crystals already switched to the new style.
    removeBuffsOf(m_BadgeAttribute.BuffSkills());
    removeBuffsOf(m_CrystalAttributte.BuffSkills());
    StyleInfo.ChangeStyle(styleId);
    m_BadgeAttribute.SetStyle(StyleInfo.IsStyleA());
    m_CrystalAttributte.SetStyle(StyleInfo.IsStyleA());
    info.Success = true;
    info.RemoveBuffs = std::move(collected);
    return info;
}

void BattleHero::RemoveBuffs(std::span<const uint32_t> buffIds) {
    for (uint32_t id : buffIds) m_BuffAttribute.RemoveBuff(Context.Buff ? Context.Buff->Find(id) : nullptr);
}

void BattleHero::CheckBattleActiveVoiceUse() {
    using HeroSystem::VoiceUse;
    BattleActiveVoiceUse = VoiceUse::Battle_Active;
    // Chosen only at the moment the gauge reaches 1000. With a record of 0.9 and the gauge now at
    // 1000 the ultimate's line is picked; at the next call the record is 1.0 and the skills are
    // looked at instead.
    if (ZOLRateRecord < 1 && m_MaxZOL >= 1 && static_cast<float>(m_ZOL) / 1000.0f >= 1) {
        BattleActiveVoiceUse = VoiceUse::Upanishad_Can_Use;
    } else {
        bool ended = false;
        // The loop does not stop at the first hit, so every skill present is asked. The null test
        // is needed because GetBattleSkill adds the normal skill without checking it.
        for (const SkillInfoPtr& skill : GetBattleSkill(false))
            if (skill && skill->CheckSkillCooldownRoundEnd()) ended = true;
        if (ended) BattleActiveVoiceUse = VoiceUse::Skill_Can_Use;
    }
    // Must stay after the comparison above, which needs the rate from the previous call.
    ZOLRateRecord = ZOLRate();
}

SkillInfoPtr BattleHero::GetSkill(const SkillSetting* row) const {
    if (!row) return nullptr;
    // Normal, badge and ultimate skills must match the exact row id. The maps are searched by
    // group, so there a row of the same group but another id still finds the skill the hero holds.
    // The base class is asked last.
    if (const SkillInfoPtr& normal = NormalATK(); normal && normal->Id() == row->Id) return normal;
    if (const SkillInfoPtr* s = AllInitiativeSkills.Find(row->GroupId)) return *s;
    if (const SkillInfoPtr& badge = BadgeInitiativeSkill(); badge && badge->Id() == row->Id) return badge;
    if (const SkillInfoPtr& ultimate = Upanishads(); ultimate && ultimate->Id() == row->Id) return ultimate;
    if (const SkillInfoPtr* s = TriggerSkillAs.Find(row->GroupId)) return *s;
    if (const SkillInfoPtr* s = TriggerSkillBs.Find(row->GroupId)) return *s;
    return BattleUnit::GetSkill(row);
}

void BattleHero::UpdateSkill(const SkillInfoPtr& skill) {
    if (!skill) return;
    const uint32_t group = skill->GroupId();
    switch (skill->SkillType()) {
    case SkillTypeEnum::INITIATIVE:
        // Replaces the pointer inside the existing entry. A group the hero does not hold is handed
        // to the badges.
        if (SkillInfoPtr* held = AllInitiativeSkills.Find(group))
            *held = skill;
        else
            m_BadgeAttribute.UpdateBadgeSkill(skill);
        break;
    case SkillTypeEnum::UPANISHADS: UpanishadsSkills.Set(group, skill); break;
    case SkillTypeEnum::TRIGGET:
    case SkillTypeEnum::LINK: {
        SkillInfoPtr* held = m_TriggerSkills.Find(group);
        if (!held) held = TriggerSkillAs.Find(group);
        if (!held) held = TriggerSkillBs.Find(group);
        // A group held by none of the three maps is ignored, and setting the same object again
        // ends here without announcing a change.
        if (!held || *held == skill) break;
        *held = skill;
        TriggerSkillsChanged();
        break;
    }
    default: break;
    }
}

std::vector<SkillInfoPtr> BattleHero::GetAllSkills() const {
    std::vector<SkillInfoPtr> all;
    if (NormalATKA) all.push_back(NormalATKA);
    if (NormalATKB) all.push_back(NormalATKB);
    // The two styles may share one ultimate object, which is listed once. The maps added below are
    // not compared with the list, so callers must allow for repeats.
    if (UpanishadsA && !Contains(all, UpanishadsA)) all.push_back(UpanishadsA);
    if (UpanishadsB && !Contains(all, UpanishadsB)) all.push_back(UpanishadsB);
    for (const SkillInfoPtr& s : m_BadgeAttribute.GetAllSkills()) all.push_back(s);
    for (const SkillMap* map : {&AllInitiativeSkills, &m_TriggerSkills, &TriggerSkillAs, &TriggerSkillBs})
        for (const auto& [group, skill] : *map) all.push_back(skill);
    return all;
}

std::vector<SkillInfoPtr> BattleHero::GetBattleSkill(bool includeUpanishads) const {
    std::vector<SkillInfoPtr> bar;
    // The first place always belongs to the normal skill, even when it is null, so callers must
    // test the entries.
    bar.push_back(NormalATK());
    for (const SkillInfoPtr& s : InitiativeSkills()) bar.push_back(s);
    if (BadgeInitiativeSkill()) bar.push_back(BadgeInitiativeSkill());
    if (includeUpanishads && Upanishads()) bar.push_back(Upanishads());
    return bar;
}

std::vector<SkillInfoPtr> BattleHero::GetAIOrderSkill() const {
    std::vector<SkillInfoPtr> order;
    // Strongest claim first: the ultimate leads and the normal skill closes the list as the last
    // resort. As in GetBattleSkill, that last entry can be null.
    if (Upanishads()) order.push_back(Upanishads());
    for (const SkillInfoPtr& s : InitiativeSkills()) order.push_back(s);
    if (BadgeInitiativeSkill()) order.push_back(BadgeInitiativeSkill());
    order.push_back(NormalATK());
    return order;
}

}  // namespace GameCore::BattleSystem::Model
