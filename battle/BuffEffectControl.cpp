/*
 * Cycles through the icons of a unit's current statuses. The control copies its icon templates
 * under itself once, and UpdateBuffEffect collects the copies that apply and starts the first.
 * After that the chain feeds itself: an icon's last key frame calls its EndAction, which calls
 * NextBuffEffectPlay for the next one. Index and ShowBuffEffects carry the position between those
 * calls.
 */
#include "battle/BuffEffectControl.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/battle/Model/BattleUnit.h"

using namespace Velmo::Engine;

void BuffEffectAnimator::awake() { transform().setLocalScale(Vector3::one()); }

void BuffEffectAnimator::AnimatorEnd() {
    if (EndAction) EndAction();
}

void BuffEffectAnimator::onAnimationEvent(const AnimationEvent& event) {
    if (event.functionName == "AnimatorEnd") AnimatorEnd();
}

void BuffEffectControl::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    for (Ref<BuffEffectAnimator>* each : Instances()) v(*each);
    for (auto& each : ShowBuffEffects) v(each);
}

// The order here must match the templates array in Create, because the two are paired by position.
std::vector<Ref<BuffEffectAnimator>*> BuffEffectControl::Instances() {
    return {&Curse, &Death, &Flee, &Paralysis, &Provocative, &Ridicule, &SealSkill, &Sleep};
}

void BuffEffectControl::awake() {
    if (!Started) Create();
}

void BuffEffectControl::Create() {
    const Ref<BuffEffectAnimator>* templates[] = {&CurseAni,       &DeathAni,    &FleeAni,      &ParalysisAni,
                                                  &ProvocativeAni, &RidiculeAni, &SealSkillAni, &SleepAni};
    std::vector<Ref<BuffEffectAnimator>*> instances = Instances();
    for (std::size_t i = 0; i < instances.size(); ++i) {
        // A template that isn't set leaves its instance empty, and UpdateBuffEffect later skips
        // that status.
        if (!*templates[i] || !scene()) continue;
        BuffEffectAnimator& copy = scene()->instantiate(**templates[i], &sceneObject());
        copy.EndAction = [this] { NextBuffEffectPlay(); };
        copy.sceneObject().setActive(false);
        *instances[i] = copy;
    }
    Started = true;
}

void BuffEffectControl::CloseEffect() {
    for (Ref<BuffEffectAnimator>* each : Instances())
        if (*each) (*each)->sceneObject().setActive(false);
}

void BuffEffectControl::UpdateBuffEffect(GameCore::BattleSystem::Model::BattleUnit* unit) {
    // An update may arrive before awake has run; the Started flag keeps the copies from being made
    // twice.
    if (!Started) Create();
    Unit = unit;
    // Restarts from nothing, so icons of the previous unit or of expired statuses disappear even
    // when the new unit is null.
    CloseEffect();
    ShowBuffEffects.clear();
    Index = 0;
    if (!unit) return;
    const std::pair<bool, Ref<BuffEffectAnimator>*> statuses[] = {
        {unit->Curse(), &Curse},
        {unit->DeathDeclaration(), &Death},
        {unit->Flee(), &Flee},
        {unit->Paralysis(), &Paralysis},
        {unit->Provocative(), &Provocative},
        {unit->Ridicule(), &Ridicule},
        {unit->SealSkill(), &SealSkill},
        {unit->Sleep(), &Sleep},
    };
    for (const auto& [has, instance] : statuses)
        if (has && *instance) ShowBuffEffects.push_back(*instance);
    if (!ShowBuffEffects.empty()) NextBuffEffectPlay();
}

void BuffEffectControl::NextBuffEffectPlay() {
    if (ShowBuffEffects.empty()) {
        CloseEffect();
        return;
    }
    // Past the last icon the round begins again. With two icons, Index 0 and 1 play them; the
    // third call finds 2, hides both and replays the first. Icons already played stay active until
    // this point.
    if (Index >= static_cast<int32_t>(ShowBuffEffects.size())) {
        CloseEffect();
        Index = 0;
    }
    const Ref<BuffEffectAnimator>& icon = ShowBuffEffects[static_cast<std::size_t>(Index)];
    if (icon) {
        // Shown again, its animation starts from the beginning.
        icon->sceneObject().setActive(true);
        if (icon->Ani && !icon->Ani->states.empty()) icon->Ani->play(icon->Ani->states.front().name);
    }
    ++Index;
}
