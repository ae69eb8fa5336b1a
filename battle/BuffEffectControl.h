// The status icons over a unit (curse, death declaration, flee, paralysis, provocation, ridicule,
// sealed skills, sleep), played one after another.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/UI/Animator.h"

namespace GameCore::BattleSystem::Model {
class BattleUnit;
}

// One status icon; its animation's last key frame calls AnimatorEnd.
class BuffEffectAnimator : public Velmo::Engine::Component, public Velmo::Engine::AnimationEventReceiver {
public:
    Velmo::Engine::Ref<Velmo::Engine::Animator> Ani;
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
    Velmo::Engine::Ref<BuffEffectAnimator> CurseAni, DeathAni, FleeAni, ParalysisAni, ProvocativeAni, RidiculeAni,
        SealSkillAni, SleepAni;
    // Owned by the model.
    GameCore::BattleSystem::Model::BattleUnit* Unit = nullptr;
    Velmo::Engine::Ref<BuffEffectAnimator> Curse, Death, Flee, Paralysis, Provocative, Ridicule, SealSkill, Sleep;
    bool Started = false;
    int32_t Index = 0;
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
