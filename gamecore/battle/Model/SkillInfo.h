// One skill as a unit holds it in battle: its row at the unit's level and the state the battle
// changes (cooldown, trigger and use times left, whether it waits in the trigger queue). A unit's
// skill maps share one object per skill. No operation here draws a random number.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/HeroSystem/Element.h"

namespace GameCore {
class GameSettingContext;
}
namespace GameCore::HeroSystem::Protocols::Structure {
class HeroSkill;
}

namespace GameCore::BattleSystem::Model {

class BattleUnit;

class SkillInfo {
public:
    // The context's row of the record's skill group at the owned level (none for a null record).
    SkillInfo(const GameSettingContext& context, const HeroSystem::Protocols::Structure::HeroSkill* skill);
    SkillInfo(const GameSettingContext& context, uint32_t skillGroupId, int32_t level);
    // The given row, which may be null.
    explicit SkillInfo(const SkillSetting* skillXml);

    const SkillSetting* SkillXml = nullptr;
    std::vector<uint32_t> TriggerHeros;
    int32_t NeedCooldownRound = 0;
    int32_t CooldownRoundRecord = 0;
    int32_t InitialTriggerTimes = 0;
    int32_t InitialUseTimes = 0;
    bool IsTriggered = false;

    int32_t CooldownRound() const { return m_CooldownRound; }
    void CooldownRound(int32_t value) { m_CooldownRound = value < 0 ? 0 : value; }
    int32_t TriggerTimes() const { return m_TriggerTimes; }
    void TriggerTimes(int32_t value) { m_TriggerTimes = value < 0 ? 0 : value; }
    int32_t UseTimes() const { return m_UseTimes; }
    void UseTimes(int32_t value) { m_UseTimes = value < 0 ? 0 : value; }

    bool HaveTriggerTimes() const { return InitialTriggerTimes == 0 || m_TriggerTimes > 0; }
    bool HaveUseTimes() const { return InitialUseTimes == 0 || m_UseTimes > 0; }
    // A DEATH skill of the unit itself (or of all its side): usable by a unit that has just died.
    bool IsDeadSkill() const;

    uint32_t Id() const { return SkillXml ? SkillXml->Id : 0; }
    uint32_t GroupId() const { return SkillXml ? SkillXml->GroupId : 0; }
    SkillTypeEnum SkillType() const { return SkillXml ? SkillXml->SkillType : SkillTypeEnum::NONE; }
    SkillElementEnum SkillElement() const { return SkillXml ? SkillXml->Element : SkillElementEnum::HeroElement; }
    SkillTargetEnum MainTarget() const { return SkillXml ? SkillXml->MainTarget() : SkillTargetEnum::NONE; }
    float CostHP() const { return SkillXml ? SkillXml->CostHP : 0.0f; }
    int32_t CostZOL() const { return SkillXml ? SkillXml->CostZOL : 0; }
    int32_t AddZOL() const { return SkillXml ? SkillXml->AddZOL : 0; }
    float TriggerRate() const { return SkillXml ? SkillXml->TriggerRate : 0.0f; }
    int32_t TriggerParameter1() const { return SkillXml ? SkillXml->TriggerParameter1 : 0; }
    int32_t TriggerParameter2() const { return SkillXml ? SkillXml->TriggerParameter2 : 0; }
    TriggerConditionEnum Condition() const {
        return SkillXml ? SkillXml->TriggerCondition : TriggerConditionEnum::NONE;
    }
    TriggerReferEnum Refer() const { return SkillXml ? SkillXml->TriggerRefer : TriggerReferEnum::NONE; }
    const std::string& Name() const;
    const std::string& Comment() const;
    const std::string& SkillPic() const;
    const std::string& RecoverPic() const;
    const std::string& UpanishadsNamePic() const;
    // The row's four effects; none without a row.
    std::span<const SkillEffectInfo> EffectInfos() const;
    SkillAddEffectInfo AddEffectInfo() const { return SkillXml ? SkillXml->AddEffectInfo() : SkillAddEffectInfo{}; }

    // Takes the row's trigger and use limits, cooldown and trigger heroes.
    void Initialize();
    void SetCooldown() { CooldownRound(NeedCooldownRound); }
    // True once when the cooldown has ended since the previous check.
    bool CheckSkillCooldownRoundEnd();
    bool HaveNegativeBuff(const GameSettingContext& context) const;
    // Anyone when no trigger heroes are listed.
    bool HeroGroupLimit(uint32_t heroGroupId) const;
    // Whether the trigger may fire for an event numbered `parameter` (its meaning depends on the
    // condition).
    bool IsTrigger(const GameSettingContext& context, int32_t parameter) const;
    bool BuffIsTrigger(const GameSettingContext& context, int32_t buffId) const;
    // The element the skill deals, for display.
    HeroSystem::Element GetElement(HeroSystem::Element heroElement) const;
    // Whether a monster's initiative skill should be chosen for the units its refer selects.
    bool MonsterAIJudge(std::span<BattleUnit* const> units) const;

private:
    int32_t m_CooldownRound = 0;
    int32_t m_TriggerTimes = 0;
    int32_t m_UseTimes = 0;
};

using SkillInfoPtr = std::shared_ptr<SkillInfo>;

}  // namespace GameCore::BattleSystem::Model
