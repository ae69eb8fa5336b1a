// One defender of a skill's cut-scene: its unit view, the model's record of what the skill did to
// it, and the split of that record's value over the cut-scene's hits, so that the hit numbers
// add up to the model's value exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "battle/DamageValueInfo.h"
#include "core/System/Guid.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Scene/Object.h"
#include "gamecore/battle/Model/DamageInfo.h"

class DamageValue;

// What a defender record asks of the defender's unit view; the unit view implements it.
class IDefenderView {
public:
    virtual ~IDefenderView() = default;
    // The view stands on the flipped (monster) side.
    virtual bool FlipX() const = 0;
    // Back to rest after the cut-scene.
    virtual void TimeLineEnd() = 0;
};

class DefenderInfo {
public:
    using EffectEnum = GameCore::BattleSystem::Model::DamageInfo::EffectEnum;

    DefenderInfo(IDefenderView* control, GameCore::BattleSystem::Model::DamageInfoPtr damage);

    IDefenderView* Control = nullptr;
    GameCore::BattleSystem::Model::DamageInfoPtr Damage;
    Velmo::Engine::Ref<::DamageValue> TotalDamage;
    int32_t TotalHit = 0;
    int32_t NowHit = 0;

    const std::vector<std::shared_ptr<Velmo::Engine::AudioClip>>& HurtVoices() const { return hurtVoices; }
    void HurtVoices(std::vector<std::shared_ptr<Velmo::Engine::AudioClip>> value) { hurtVoices = std::move(value); }

    Velmo::Guid UniqueId() const;
    EffectEnum Effect() const;
    int64_t DamageValue() const;
    bool IsMiss() const;
    bool IsCrit() const;
    bool IsDead() const;
    bool IsDamageNoEffect() const;
    bool IsMyParty() const;
    float ElementRate() const;
    bool TimeLineShowEffect() const;
    bool BuffShow() const;
    bool IsLeft() const;

    // One hit clip of the cut-scene with weight `weight` and `hit` hits.
    void AddJumpHPWeight(int32_t weight, int32_t hit);
    // This defender's share for the next `hit` hits of a clip of weight `weight`.
    int64_t GetHurt(int32_t weight, int32_t hit);
    int64_t GetNowTotalHurt() const;
    std::vector<GameCore::BattleSystem::Model::AddBuffInfo> GetBuffs() const;
    // The total shown after the cut-scene; none for a miss, a single hit or anything but an attack.
    std::optional<DamageValueInfo> ToDamageValueInfo() const;
    void TimeLineEnd();

private:
    std::vector<std::shared_ptr<Velmo::Engine::AudioClip>> hurtVoices;
    int32_t m_TotalWeight = 0;
    int32_t m_RunEndWeight = 0;
};
