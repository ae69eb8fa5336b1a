// The status icons over a unit (curse, death declaration, flee, paralysis, provocation, ridicule,
// sealed skills, sleep), played one after another.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Animator.h"

namespace GameCore::BattleSystem::Model {
class BattleUnit;
}

// One status icon; its animation's last key frame calls AnimatorEnd.
class BuffEffectAnimator : public Velmo::Engine::Component, public Velmo::Engine::AnimationEventReceiver {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> Ani{"BuffEffectAnimator.Ani"};
    std::function<void()> EndAction;

    void AnimatorEnd();
    void onAnimationEvent(const Velmo::Engine::AnimationEvent& event) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Ani);
    }

protected:
    void awake() override;
};

class BuffEffectControl : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<BuffEffectAnimator> CurseAni{"BuffEffectControl.CurseAni"};
    Velmo::Engine::AssetRef<BuffEffectAnimator> DeathAni{"BuffEffectControl.DeathAni"};
    Velmo::Engine::AssetRef<BuffEffectAnimator> FleeAni{"BuffEffectControl.FleeAni"};
    Velmo::Engine::AssetRef<BuffEffectAnimator> ParalysisAni{"BuffEffectControl.ParalysisAni"};
    Velmo::Engine::AssetRef<BuffEffectAnimator> ProvocativeAni{"BuffEffectControl.ProvocativeAni"};
    Velmo::Engine::AssetRef<BuffEffectAnimator> RidiculeAni{"BuffEffectControl.RidiculeAni"};
    Velmo::Engine::AssetRef<BuffEffectAnimator> SealSkillAni{"BuffEffectControl.SealSkillAni"};
    Velmo::Engine::AssetRef<BuffEffectAnimator> SleepAni{"BuffEffectControl.SleepAni"};
    // Owned by the model.
    GameCore::BattleSystem::Model::BattleUnit* Unit = nullptr;
    // The copies of the icon templates it makes under itself.
    Velmo::Engine::Ref<BuffEffectAnimator> Curse;
    Velmo::Engine::Ref<BuffEffectAnimator> Death;
    Velmo::Engine::Ref<BuffEffectAnimator> Flee;
    Velmo::Engine::Ref<BuffEffectAnimator> Paralysis;
    Velmo::Engine::Ref<BuffEffectAnimator> Provocative;
    Velmo::Engine::Ref<BuffEffectAnimator> Ridicule;
    Velmo::Engine::Ref<BuffEffectAnimator> SealSkill;
    Velmo::Engine::Ref<BuffEffectAnimator> Sleep;
    bool Started = false;
    int32_t Index = 0;
    // The icons of the statuses the unit now has, in the order they take turns.
    std::vector<Velmo::Engine::Ref<BuffEffectAnimator>> ShowBuffEffects;

    void Create();
    void UpdateBuffEffect(GameCore::BattleSystem::Model::BattleUnit* unit);
    void CloseEffect();
    void NextBuffEffectPlay();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void awake() override;

private:
    std::vector<Velmo::Engine::Ref<BuffEffectAnimator>*> Instances();
};
