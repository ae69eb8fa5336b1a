// One battle, built from the server's set-up and seed: the heroes and monster waves, three field
// slots per side, the wave and round counters, the battle's one generator, the queue of triggered
// skills, the dropped items and the stolen money. Every rule step of a battle is an operation of
// this class, and the client's window and the server's replay run the same operations in the same
// order, so they draw the same numbers. The model has no clock, no view and no thread of its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "core/System/Guid.h"
#include "core/Utilities/MersenneTwister.h"
#include "gamecore/BattleSystem/Protocols/Structure/BattleOrder.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/BattleSystem/Protocols/Structure/DropItemData.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "gamecore/battle/Model/DamageInfo.h"
#include "gamecore/battle/Model/UseSkillInfo.h"
#include "gamecore/battle/Structure/BattleEndReslutData.h"

namespace GameCore::StageSystem {
class StageSetting;
}
namespace GameCore::Guilds {
class CrusadeStageSetting;
}

namespace GameCore::BattleSystem::Model {

using CreateBattleDataPtr = std::shared_ptr<Protocols::Structure::CreateBattleData>;
using BattleHeroPtr = std::shared_ptr<BattleHero>;
using HeroMap = Velmo::Collections::Dictionary<Velmo::Guid, BattleHeroPtr, Velmo::GuidHash>;
using MonsterMap = Velmo::Collections::Dictionary<Velmo::Guid, BattleMonsterPtr, Velmo::GuidHash>;
using BattleOrderPtr = std::shared_ptr<Protocols::Structure::BattleOrder>;
using OrderUnitPtr = std::shared_ptr<Protocols::Structure::OrderUnit>;
using DropItemData = Protocols::Structure::DropItemData;

// Whether the replay of a USE_SKILL order takes the used trigger skill off the queue. The battle
// window takes each queued trigger off before it records the trigger's use; a replay that leaves
// it there keeps a unit whose own death skill was used on the field, and an honest battle can then
// fail its check. KeepQueue exists only to agree with checks made that older way.
enum class UsedTriggerReplay : uint8_t { TakeOff = 0, KeepQueue = 1 };

class BattleModel {
public:
    enum class CheckSkillResult : uint8_t {
        SUCCESS = 0,
        ATTACKER_NULL = 1,
        SKILL_NULL = 2,
        ATTACKER_DEAD = 3,
        COST_NOT_ENOUGH = 4,
        DONT_USE_SKILL = 5,
        DONT_ACTIVE = 6,
        USE_TIMES_NOT_ENOUGH = 7,
        COOLDOWN_ROUND = 8,
    };
    enum class RulingResult : int32_t { NONE = 0, HERO_WIN = 1, MONSTER_WIN = 2, NEXT_WAVE = 3 };

    // Draws nothing. Without data the model is empty and SettingIsNull.
    BattleModel(const GameSettingContext& context, CreateBattleDataPtr data, std::vector<StageDataPtr> stages);
    BattleModel(const BattleModel&) = delete;
    BattleModel& operator=(const BattleModel&) = delete;

    int32_t ChangeHeroNeedCooldownTime = 0;
    // Never null.
    const GameSettingContext& Context;
    std::vector<MonsterWaveInfo> MonsterWaves;
    const StageSystem::StageSetting* StageXml = nullptr;
    // Only in a guild raid.
    std::shared_ptr<const Guilds::CrusadeStageSetting> CrusadeStageXml;
    int32_t NowWave = 1;
    float DefaultCameraDistance = 1000;
    float DefaultLookAtX = 0;
    float DefaultLookAtY = 0;
    RulingResult Result = RulingResult::NONE;
    int32_t MaxRound = 15;
    int32_t Round = 1;
    std::vector<StageDataPtr> RecordStages;
    int64_t InitialBossHP = 0;
    std::vector<MonsterDropItem> MonsterDropItems;
    // Never filled.
    std::vector<SkillInfoPtr> PlayerSkills;
    std::vector<ItemDataPtr> PlayerBadges;
    std::vector<BattleOrderPtr> BattleOrders;
    std::vector<TriggerSkillInfoPtr> TriggerSkillInfos;
    uint32_t StealTotalMoney = 0;

    // ---- State ---------------------------------------------------------------------------------

    const CreateBattleDataPtr& BattleData() const { return m_Data; }
    // The battle's generator; null in a model built without data.
    Velmo::Utilities::MersenneTwister* BattleSeed() { return m_BattleSeed ? &*m_BattleSeed : nullptr; }
    Protocols::Structure::BattleKind Kind() const;
    bool SettingIsNull() const { return StageXml == nullptr; }
    uint32_t Parameter() const;
    const std::string& StageName() const;
    uint32_t BackgroundId() const;
    uint32_t EndDialog() const;
    bool IsCycleBackground() const;
    float FrontRightX() const;
    float FrontRightY() const;
    float FrontLeftX() const;
    float FrontLeftY() const;
    int32_t TotalWave() const { return static_cast<int32_t>(MonsterWaves.size()); }
    // The boss music in the last wave when the stage has one; none without a stage row.
    std::optional<std::string> BGM() const;
    std::vector<std::string> AllBGM() const;
    float CameraDistance() const;
    float LookAtX() const;
    float LookAtY() const;
    // The hero that last used a skill, else the first hero of the battle.
    BattleHero* FinalAttackHero() const;
    std::vector<BattleHero*> AllHeros() const;
    const HeroMap& Heros() const { return m_Heros; }
    const MonsterMap& Monsters() const { return m_Monsters; }
    BattleHero* GetActivityHero(int32_t position) const;
    BattleMonster* GetActivityMonster(int32_t position) const;
    // The field hero, else the field monster, with that id; none for the empty id.
    BattleUnit* GetBattleUnit(const Velmo::Guid& uniqueId) const;
    int32_t MonsterDropItemAmount() const { return static_cast<int32_t>(MonsterDropItems.size()); }
    void DecPlayerSkillTimes(int32_t index);
    // The occupied field slots of one side in slot order, dead units included: the heroes when
    // selfIsHero equals getMyParty, else the monsters.
    UnitList GetMembers(bool selfIsHero, bool getMyParty) const;
    // Rounds left before the next hero swap; the setter keeps it within 0 and the need.
    int32_t ChangeHeroCooldownTime() const { return m_ChangeHeroCooldownTime; }
    void ChangeHeroCooldownTime(int32_t value);
    void SetChangeHeroCooldownTime();

    // ---- Waves, rounds and the trigger queue -------------------------------------------------

    // Places the wave, resolves the skills its start triggers, queues those of the round start;
    // the first round's action order, made before any triggered skill acted.
    std::vector<InitialActionInfo> WaveInitialize() { return WaveInitialize(true); }
    void SetWaveMonsters();
    std::vector<InitialActionInfo> RoundInitialize() { return RoundInitialize(true); }
    RoundEndInfo RoundEnd();
    void WaveEnd();
    // Fastest first; equal speeds in the order this sort leaves them (it is not stable).
    static void SortActionOrder(std::vector<InitialActionInfo>& list);
    // One draw per candidate skill that passes its check, heroes' slots then monsters'.
    void SetTriggerSkillInfo(TriggerConditionEnum condition, BattleUnit* refer, int32_t parameter,
                             const BattleUnit* attacker);
    bool HaveTriggerSkill() const { return !TriggerSkillInfos.empty(); }
    TriggerSkillInfoPtr GetNextTriggerSkill();
    void RemoveTriggerSkill(const Velmo::Guid& uniqueId);
    void AfterUseSkillTriggerSkill(BattleUnit* attacker, const SkillInfo* skill);
    void AfterHurtTriggerSkill(const DamageInfo& damage);
    void CritTiggerSkill(std::span<const DamageInfoPtr> damages);
    void HPBetweenPercentTriggerSkill();
    void KillEnemyAmountTriggerSkill(BattleUnit* unit);
    void HandleReleaseBuff(BattleUnit* unit, const Buff& buff);

    // ---- Skill use -----------------------------------------------------------------------------

    CheckSkillResult CanUseSkill(BattleUnit* attacker, const SkillInfoPtr& skill) const;
    // The check; the costs are paid only on SUCCESS.
    CheckSkillResult CanUseSkillAndCost(BattleUnit* attacker, const SkillInfoPtr& skill);
    CheckSkillResult CanUseSkillAndCost(const Velmo::Guid& attacker, const SkillInfoPtr& skill);
    UseSkillResultPtr CalculateUseSkill(const SkillInfoPtr& skill, UseSkillInfo& info);
    UseSkillResultPtr CalculateUseSkill(const SkillInfoPtr& skill, const Velmo::Guid& attacker,
                                        const Velmo::Guid& target);
    UseSkillInfo& GetUseSkillResult(UseSkillInfo& info, const SkillEffectInfo& effect,
                                    const SkillAddEffectInfo& addEffect);
    UseSkillInfo& Attack(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target,
                         const SkillAddEffectInfo& addEffect);
    UseSkillInfo& RecoverHP(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target);
    UseSkillInfo& RecoverZOL(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target);
    UseSkillInfo& AddBuff(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target);
    UseSkillInfo& ProbilityTriggerSkill(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target);
    UseSkillInfo& RemoveBuff(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target);
    UseSkillInfo& DecZOL(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target);
    UseSkillInfo& SkillCooldownChange(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target);
    UseSkillInfo& StealItem(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target);
    UseSkillInfo& StealMoney(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target);
    // Buffs land or leave, buff uses are spent, and the use's trigger skills are raised.
    void AfterUseSkill(BattleUnit* attacker, const SkillInfoPtr& skill, std::span<const DamageInfoPtr> allDamages);
    void AfterUseSkill(const Velmo::Guid& attacker, const SkillInfoPtr& skill, std::span<const DamageInfoPtr> allDamages);
    void CostDefenseBuffTimes(const DamageInfo& damage);
    void AddBuff(const DamageInfo& damage);
    void AddBuff(BattleUnit* unit, const DamageInfo& damage);
    void AddBuff(std::span<const DamageInfoPtr> damages);
    void RemoveBuff(const DamageInfo& damage);
    void CheckReleaseBuff();
    void ReCalculateBuff();
    // The end of a turn: the after-use bookkeeping, the death check and the ruling.
    void TimeLineEnd(BattleUnit* attacker, const SkillInfoPtr& skill, const UseSkillResultPtr& result);

    // ---- Death, fill-in, style and hero change, ruling --------------------------------------------

    DeadInfo GetDeadInfo(BattleUnit* attacker);
    DeadInfo GetDeadInfo(const Velmo::Guid& attacker);
    DamageInfoPtr HandleDeathExemption(BattleUnit* attacker, BattleUnit* unit);
    std::vector<FillInInfo> GetFillInInfo();
    void CheckDead(BattleUnit* attacker);
    void CalculateStyleBuff();
    // The hero when its style changed; none for a missing, dead or unable hero or a refused change.
    BattleHero* ChangeBattleStyle(BattleUnit* unit, uint32_t styleId);
    BattleHero* ChangeBattleStyle(const Velmo::Guid& unitUniqueId, uint32_t styleId);
    // Whether the chosen line-up or order differs from the battle's in a way that names a hero of
    // the battle; a change to an empty id alone does not count.
    bool NeedChangeHero(std::span<const Velmo::Guid> activityHeros, std::span<const Velmo::Guid> allHeros) const;
    // The new hero order and field line-up; the slots that took a hero, in slot order.
    std::vector<ChangeActivityHeroInfo> ChangeHero(std::span<const Velmo::Guid> activityHeros,
                                                   std::span<const Velmo::Guid> allHeros);
    RulingResult Ruling();

    // ---- Choices of the AI and hero targets (no draws) ----------------------------------------

    SkillInfoPtr MonsterAIJudge(const Velmo::Guid& uniqueId) const;
    SkillInfoPtr HeroAIJudge(const Velmo::Guid& uniqueId) const;
    BattleHero* HeroSelectTarget(const Velmo::Guid& attacker, const Velmo::Guid& target);
    // The hero, its target moved to the first living field monster when it names none.
    BattleHero* CheckHeroTarget(const Velmo::Guid& uniqueId);

    // ---- Orders and replay ---------------------------------------------------------------------

    UsedTriggerReplay ReplayUsedTrigger = UsedTriggerReplay::TakeOff;

    void RecordBattleOrder(Protocols::Structure::BattleOrder::OrderType order, const Velmo::Guid& unitUniqueId,
                           uint32_t skillId, const Velmo::Guid& selectTarget);
    void RecordBattleOrder(Protocols::Structure::BattleOrder::OrderType order, const Velmo::Guid& unit,
                           uint32_t parameter);
    void RecordBattleOrder(Protocols::Structure::BattleOrder::OrderType order);
    void RecordBattleOrder(Protocols::Structure::BattleOrder::OrderType order,
                           std::span<const Velmo::Guid> activityHeros, std::span<const Velmo::Guid> allHeros);
    void RecordBattleOrder(Protocols::Structure::BattleOrder::OrderType order, uint32_t index,
                           const Velmo::Guid& selectTarget);
    void RecordBattleOrder(Protocols::Structure::BattleOrder::OrderType order, const Velmo::Guid& unit);
    void AddOrder(BattleOrderPtr order);
    OrderUnitPtr GetBattleOrderUnit(const Velmo::Guid& uniqueId) const;
    BattleUnit* GetBattleUnit(const Protocols::Structure::OrderUnit* unit) const;
    void VerifyOrder(std::span<const BattleOrderPtr> orders);
    void CalculateBattleOrder(const Protocols::Structure::BattleOrder* order);
    void ReproduceUseSkill(const Protocols::Structure::OrderUnit* attacker, uint32_t skillId,
                           const Protocols::Structure::OrderUnit* target);
    void ReproduceRoundEnd();
    void ReproduceChangeHero(std::span<const OrderUnitPtr> activityHeros, std::span<const OrderUnitPtr> allHeros);
    // The server's check: a fresh model replays the orders and states what the battle earned.
    static Structure::BattleEndReslutData VerifyBattle(const GameSettingContext& context, CreateBattleDataPtr data,
                                                       std::vector<StageDataPtr> stages,
                                                       std::span<const BattleOrderPtr> orders,
                                                       UsedTriggerReplay rule = UsedTriggerReplay::TakeOff);

    // ---- Result and rewards --------------------------------------------------------------------

    bool IsWin() const { return Result == RulingResult::HERO_WIN; }
    uint32_t Money() const;
    uint32_t CharacterExp() const;
    uint32_t HeroExp() const;
    int64_t CrusadeAccumulationDamage() const;
    // The drops merged by item id in the order of first appearance; no treasure opened.
    std::vector<DropItemData> GetDropItems() const { return GetAwardsInNormal(); }
    std::vector<DropItemData> GetAwardsInNormal() const;
    // Opens the drops' treasures on the battle's generator.
    std::vector<DropItemData> GetAwards();
    // Rolls anew on every read.
    std::vector<DropItemData> FirstPassAwards();
    static std::vector<DropItemData> GetFirstPassAwards(const GameSettingContext& context,
                                                        Velmo::Utilities::MersenneTwister* seed,
                                                        std::span<const StageDataPtr> stages, uint32_t stageId);
    static std::vector<DropItemData> OpenTreasure(const GameSettingContext& context,
                                                  Velmo::Utilities::MersenneTwister* seed,
                                                  std::span<const DropItemData> treasures);
    // Reads the rewards in their fixed order, so each draws where the server's does.
    Structure::BattleEndReslutData GetBattleEndReslutData();

private:
    static constexpr int32_t kSlots = 3;

    // The same steps; a replay reads no action order, so it asks for none to be made.
    std::vector<InitialActionInfo> WaveInitialize(bool makeOrder);
    std::vector<InitialActionInfo> RoundInitialize(bool makeOrder);

    BattleUnit* FieldUnit(const Velmo::Guid& uniqueId) const { return GetBattleUnit(uniqueId); }
    // Heroes' slots 0 to 2, then monsters' slots 0 to 2, empty ones skipped. Every event walks
    // the field, so it is walked in place; `f` must not change the field.
    template <class F>
    void ForEachFieldUnit(F&& f) const {
        for (BattleHero* hero : m_ActivityHeros)
            if (hero) f(static_cast<BattleUnit*>(hero));
        for (BattleMonster* monster : m_ActivityMonsters)
            if (monster) f(static_cast<BattleUnit*>(monster));
    }
    using FieldList = FixedUnitList<2 * kSlots>;
    // The field units that can answer an event of the condition now, in field order: able to
    // act and holding a trigger skill of it. Queueing triggers changes neither, so a run of
    // events of one condition can share the list.
    FieldList TriggerCandidates(TriggerConditionEnum condition) const;
    // SetTriggerSkillInfo over those candidates.
    void QueueTriggerSkills(const FieldList& candidates, TriggerConditionEnum condition, BattleUnit* refer,
                            int32_t parameter, const BattleUnit* attacker);
    bool OnField(const BattleHero* hero) const;
    // The record of this use about `target` with `effect`, made and appended when there is none.
    DamageInfoPtr RecordOf(UseSkillInfo& info, BattleUnit* target, DamageInfo::EffectEnum effect);
    DamageInfoPtr NewRecord(UseSkillInfo& info, BattleUnit* target, DamageInfo::EffectEnum effect) const;
    // Keeps the record list of a use the model made and dropped, emptied, for the next use.
    void ReuseRecordStorage(UseSkillResult& result);
    void DeadCheckSide(bool heroes, BattleUnit* attacker, DeadInfo& info);
    BattleMonster* FieldMonster(const Velmo::Guid& uniqueId) const;
    BattleHero* FieldHero(const Velmo::Guid& uniqueId) const;
    // The first monster of the current wave, the raid boss in a guild raid.
    const BattleMonster* Boss() const;

    CreateBattleDataPtr m_Data;
    std::optional<Velmo::Utilities::MersenneTwister> m_BattleSeed;
    int32_t m_ChangeHeroCooldownTime = 0;
    // Every unit made for this battle lives as long as the model: records point at them.
    std::vector<BattleHeroPtr> m_OwnedHeros;
    HeroMap m_Heros;
    std::array<BattleHero*, kSlots> m_ActivityHeros{};
    MonsterMap m_Monsters;
    std::array<BattleMonster*, kSlots> m_ActivityMonsters{};
    BattleHero* m_FinalAttackHero = nullptr;
    // Skills run by probability effects inside the use being resolved. A row whose effect runs
    // itself for sure would nest without end; past the limit the effect does nothing.
    static constexpr int32_t kMaxProbabilityDepth = 32;
    int32_t m_ProbabilityDepth = 0;
    // Storage of a finished use's records, handed to the next use: uses come by the dozen.
    std::vector<DamageInfoPtr> m_SpareRecords;
};

}  // namespace GameCore::BattleSystem::Model
