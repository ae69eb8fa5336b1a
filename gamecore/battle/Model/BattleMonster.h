// An enemy in battle, built from one entry of the create message and its monster row: a special
// skill that fires when its points are full, initiative skills for the monster AI, and the item
// and money a hero may steal from it once. MonsterWaveInfo groups the monsters of one wave.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/battle/Model/BattleUnit.h"

namespace GameCore::BattleSystem::Model {

using CreateBattleMonsterPtr = std::shared_ptr<Protocols::Structure::CreateBattleMonster>;

class BattleMonster : public BattleUnit {
public:
    BattleMonster(const GameSettingContext& context, CreateBattleMonsterPtr data);

    const HeroSystem::MonsterSetting* MonsterXml = nullptr;
    bool IsStealMoney = false;
    bool IsStealItem = false;
    Velmo::Collections::Dictionary<uint32_t, SkillInfoPtr> InitiativeSkills;

    // ---- Identity --------------------------------------------------------------------------
    Velmo::Guid UniqueId() const override;
    uint32_t MonsterId() const;
    uint32_t Id() const override;
    uint32_t SubGroupId() const override;
    const std::string& Name() const override;
    int32_t Level() const override;
    HeroSystem::Element Element() const override;
    HeroSystem::MonsterTypeEnum MonsterType() const;
    const std::string& Description() const;
    float ShadowScaleX() const override;
    float ShadowScaleY() const override;
    std::optional<float> PositionX() const override;
    std::optional<float> PositionY() const override;
    float ScaleX() const override;
    float ScaleY() const override;

    const SkillInfoPtr& NormalATK() const override { return m_NormalATK; }
    const SkillInfoPtr& SpecialSkill() const { return m_SpecialSkill; }
    int32_t MaxPoint() const { return m_MaxPoint; }
    int32_t Point() const { return m_Point; }
    // Clamped to 0 .. MaxPoint.
    void Point(int32_t value);
    bool CanUseSpecialSkill() const { return m_SpecialSkill && m_Point >= m_MaxPoint; }

    // ---- Battle ----------------------------------------------------------------------------
    SkillInfoPtr GetSkill(const SkillSetting* row) const override;
    using BattleUnit::GetSkill;
    std::vector<SkillInfoPtr> GetAllSkills() const override;
    void UseSkillCost(const SkillInfoPtr& skill) override;
    void AfterUseSkill(SkillInfo& skill) override;
    std::vector<DamageInfoPtr> RoundEnd(Velmo::Utilities::MersenneTwister* seed) override;
    // The monster side of a DEC_ZOL effect: the points removed, reported in full.
    int32_t DecPoint(Velmo::Utilities::MersenneTwister* seed, const SkillEffectInfo& effectInfo,
                     float negativeBuffHitRate);
    // DropAmount weighted draws over the row's drop list; empty without a row.
    std::vector<MonsterDropItem> GetDropItem(Velmo::Utilities::MersenneTwister* seed) const;
    // One attempt per monster, a failed one included.
    std::optional<MonsterDropItem> StealItem(Velmo::Utilities::MersenneTwister* seed, float rate,
                                             float negativeBuffHitRate);
    uint32_t StealMoney(Velmo::Utilities::MersenneTwister* seed, float rate, float negativeBuffHitRate, int32_t ratio);

protected:
    // A monster's trigger skills are the base map alone; the base reads it without the virtual call.
    friend class BattleUnit;
    std::pair<const SkillMap*, const SkillMap*> TriggerSkillMaps() const final {
        return BattleUnit::TriggerSkillMaps();
    }

private:
    CreateBattleMonsterPtr m_CreateMonsterData;
    SkillInfoPtr m_SpecialSkill;
    int32_t m_MaxPoint = 0;
    int32_t m_Point = 0;
};

using BattleMonsterPtr = std::shared_ptr<BattleMonster>;

// The unit as a monster; none for any other unit.
inline BattleMonster* AsMonster(BattleUnit* unit) {
    return IsMonsterUnit(unit) ? static_cast<BattleMonster*>(unit) : nullptr;
}

// The monsters of one wave, in the order of its create entries.
class MonsterWaveInfo {
public:
    MonsterWaveInfo(const GameSettingContext& context, std::span<const CreateBattleMonsterPtr> createMonsters);

    std::vector<BattleMonsterPtr> Monsters;

    // Recalculates each monster's buffs and gives it full HP.
    void MonsterInitialize();
    // By unique id, in array order; a repeated id is an error of the create message.
    Velmo::Collections::Dictionary<Velmo::Guid, BattleMonsterPtr, Velmo::GuidHash> ToDictionary() const;
};

}  // namespace GameCore::BattleSystem::Model
