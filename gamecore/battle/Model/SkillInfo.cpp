/*
 * Binds a skill row to its battle state and decides when the skill may act. The constructors find
 * the row, then Initialize copies its limits into counters that the battle changes afterwards.
 * IsTrigger answers for skills set off by events, from those counters and the event's number;
 * MonsterAIJudge tests a list of units instead and reads no counters. The row may be null, so each
 * method that reads it has an answer without one.
 */
#include "gamecore/battle/Model/SkillInfo.h"

#include <algorithm>

#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/SettingText.h"
#include "gamecore/battle/Model/BattleUnit.h"

namespace GameCore::BattleSystem::Model {

using HeroSystem::Element;

namespace {
// Returns a reference, so the fallback is a static string that outlives the call.
const std::string& Text(const SkillSetting* row, Velmo::String SkillSetting::*member) {
    static const std::string empty;
    return row ? Velmo::StrOrEmpty(row->*member) : empty;
}

bool Alive(const BattleUnit* unit) { return unit && unit->HP() > 0; }
}  // namespace

SkillInfo::SkillInfo(const GameSettingContext& context, const HeroSystem::Protocols::Structure::HeroSkill* skill)
    : SkillXml(skill ? SkillSetting::GetSetting(context, skill->SkillId, skill->Level) : nullptr) {
    Initialize();
}

SkillInfo::SkillInfo(const GameSettingContext& context, uint32_t skillGroupId, int32_t level)
    : SkillXml(SkillSetting::GetSetting(context, skillGroupId, level)) {
    Initialize();
}

SkillInfo::SkillInfo(const SkillSetting* skillXml) : SkillXml(skillXml) { Initialize(); }

// The initial limits keep the row's raw value while the setters clamp at 0. A limit of 0 therefore
// means unlimited, and -1 leaves 0 uses against a nonzero limit, which counts as used up.
void SkillInfo::Initialize() {
    if (!SkillXml) return;
    InitialTriggerTimes = SkillXml->TriggerTimes;
    TriggerTimes(SkillXml->TriggerTimes);
    InitialUseTimes = SkillXml->UseTimes;
    UseTimes(SkillXml->UseTimes);
    NeedCooldownRound = SkillXml->CooldownRound;
    TriggerHeros = SettingText::ListOrEmpty("skill_character.xml, skill_monster.xml or skill_badge.xml",
                                            [this] { return SkillXml->TriggerHeros(); });
}

bool SkillInfo::IsDeadSkill() const {
    return Condition() == TriggerConditionEnum::DEATH &&
           (Refer() == TriggerReferEnum::SELF || Refer() == TriggerReferEnum::MY_ALL);
}

const std::string& SkillInfo::Name() const { return Text(SkillXml, &SkillSetting::Name); }
const std::string& SkillInfo::Comment() const { return Text(SkillXml, &SkillSetting::Comment); }
const std::string& SkillInfo::SkillPic() const { return Text(SkillXml, &SkillSetting::SkillPic); }
const std::string& SkillInfo::RecoverPic() const { return Text(SkillXml, &SkillSetting::RecoverPic); }
const std::string& SkillInfo::UpanishadsNamePic() const { return Text(SkillXml, &SkillSetting::UpanishadsNamePic); }

std::span<const SkillEffectInfo> SkillInfo::EffectInfos() const {
    if (!SkillXml) return {};
    return SkillXml->EffectInfos();
}

// Compares the cooldown seen at the previous check with the present one, then records the present
// one. A record of 1 and a cooldown now at 0 gives true, and the next call gives false. A cooldown
// that starts and ends between two checks is not noticed.
bool SkillInfo::CheckSkillCooldownRoundEnd() {
    const int32_t old = CooldownRoundRecord;
    CooldownRoundRecord = m_CooldownRound;
    return old > 0 && m_CooldownRound < 1;
}

bool SkillInfo::HaveNegativeBuff(const GameSettingContext& context) const {
    return SkillXml && SkillXml->HaveNegativeBuff(context);
}

bool SkillInfo::HeroGroupLimit(uint32_t heroGroupId) const {
    return TriggerHeros.empty() || std::find(TriggerHeros.begin(), TriggerHeros.end(), heroGroupId) != TriggerHeros.end();
}

// The cheap state checks come first: cooling down, already triggered, wrong type or no triggers
// left each refuse before the condition is looked at. It changes nothing, so the caller must mark
// the trigger and count it down.
bool SkillInfo::IsTrigger(const GameSettingContext& context, int32_t parameter) const {
    if (!SkillXml) return false;
    if (m_CooldownRound > 0) return false;
    if (IsTriggered) return false;
    if (SkillType() != SkillTypeEnum::TRIGGET && SkillType() != SkillTypeEnum::LINK) return false;
    if (InitialTriggerTimes != 0 && m_TriggerTimes < 1) return false;
    const int32_t p1 = SkillXml->TriggerParameter1;
    const int32_t p2 = SkillXml->TriggerParameter2;
    switch (SkillXml->TriggerCondition) {
    // Both ends are inclusive and a bound below 1 is ignored. With p1 = 50 and p2 = 20, values 20
    // to 50 pass and 51 fails.
    case TriggerConditionEnum::HP_BETWEEN_PERCENT: return !(p1 >= 1 && parameter > p1) && !(p2 >= 1 && parameter < p2);
    case TriggerConditionEnum::GET_BUFF:
    case TriggerConditionEnum::RELEASE_BUFF: return BuffIsTrigger(context, parameter);
    case TriggerConditionEnum::BEFORE_ROUND: {
        // An interval below 1 becomes 1, which avoids division by zero and fires every time. An
        // interval of 3 fires on 3, 6 and 9.
        const int64_t every = p1 < 1 ? 1 : p1;
        return int64_t{parameter} % every == 0;
    }
    case TriggerConditionEnum::AFTER_USE_SKILL: return p1 == 0 || parameter == p1;
    case TriggerConditionEnum::KILL_ENEMY_AMOUNT: return parameter >= p1;
    default: return true;
    }
}

// Here the two trigger parameters are a buff effect and a buff id to match against the event's
// buff; an unknown buff never fires.
bool SkillInfo::BuffIsTrigger(const GameSettingContext& context, int32_t buffId) const {
    if (!context.Buff) return false;
    const BuffSetting* buff = context.Buff->Find(static_cast<uint32_t>(buffId));
    if (!buff) return false;
    return buff->IsSameBuff(static_cast<BuffEffect>(TriggerParameter1()), static_cast<uint32_t>(TriggerParameter2()));
}

Element SkillInfo::GetElement(Element heroElement) const {
    if (!SkillXml) return heroElement;
    const SkillElementEnum element = SkillXml->Element;
    if (element == SkillElementEnum::NONE) return Element::NONE;
    // The cast relies on both enums numbering LAND to DARK alike. Values outside that range, other
    // than NONE, take the hero's own element.
    if (element >= SkillElementEnum::LAND && element <= SkillElementEnum::DARK) return static_cast<Element>(element);
    return heroElement;
}

// An empty list refuses even without a row, while a list with units accepts when there is no row
// or the condition has no case here.
bool SkillInfo::MonsterAIJudge(std::span<BattleUnit* const> units) const {
    if (units.empty()) return false;
    if (!SkillXml) return true;
    const int32_t p1 = SkillXml->TriggerParameter1;
    const int32_t p2 = SkillXml->TriggerParameter2;
    // Null and dead units never satisfy a test, so a condition built on this needs at least one
    // living match.
    auto any = [&](auto&& test) {
        return std::any_of(units.begin(), units.end(), [&](BattleUnit* unit) { return Alive(unit) && test(*unit); });
    };
    switch (SkillXml->TriggerCondition) {
    case TriggerConditionEnum::HP_BETWEEN_PERCENT: {
        // The parameters are percentages and HPRate a fraction: p1 = 50 and p2 = 20 accept 0.2 to
        // 0.5. A p1 below 1 means an upper bound of 1.0.
        const float up = p1 >= 1 ? static_cast<float>(p1) / 100.0f : 1.0f;
        const float down = static_cast<float>(p2) / 100.0f;
        return any([&](BattleUnit& u) { return u.HPRate() <= up && u.HPRate() >= down; });
    }
    case TriggerConditionEnum::KILL_ENEMY_AMOUNT: return any([&](BattleUnit& u) { return u.KillEnemyAmount() >= p1; });
    case TriggerConditionEnum::HAVE_BUFF:
        return any([&](BattleUnit& u) {
            // Either match is enough; the casts choose between the overload by buff effect and the
            // one by buff id.
            return u.HaveBuff(static_cast<BuffEffect>(p1)) || u.HaveBuff(static_cast<uint32_t>(p2));
        });
    case TriggerConditionEnum::UNIT_AMOUNT: {
        // Counts the whole list, dead units included. p1 is the maximum, with 0 for none, and p2
        // the minimum.
        const int64_t count = static_cast<int64_t>(units.size());
        return !(p1 != 0 && count > p1) && count >= p2;
    }
    case TriggerConditionEnum::SET_ELEMENT:
        return any([&](BattleUnit& u) { return u.IsSameElement(static_cast<Element>(static_cast<uint8_t>(p1))); });
    case TriggerConditionEnum::SET_FEATURE:
        return any([&](BattleUnit& u) { return u.HaveFeature(static_cast<HeroSystem::Feature>(p1)); });
    // Holds when no listed unit is still alive. With no trigger heroes listed, HeroGroupLimit
    // accepts anyone, so one living unit makes it false.
    case TriggerConditionEnum::SET_MONSTER_DEAD: return !any([&](BattleUnit& u) { return HeroGroupLimit(u.Id()); });
    default: return true;
    }
}

}  // namespace GameCore::BattleSystem::Model
