// The skill cut-in: the attacking hero's picture and the skill's name picture over a coloured
// sheet with a particle line, shown in front of the camera. Its own animation, authored with the
// template, brings the parts in from invisible.
#pragma once

#include <memory>
#include <string>

#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Animator.h"
#include "ui/Extensions/GUIExtensions.h"

class BattleLoadUnit;

class SetIn : public Velmo::Engine::Component, public Velmo::Engine::AnimationEventReceiver {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;

    Ref<Velmo::Engine::SceneObject> m_Particle;
    Ref<Velmo::Engine::SceneObject> m_ParticleTransform;
    Ref<Velmo::Engine::SpriteRenderer> m_Background;
    Ref<Velmo::Engine::SpriteRenderer> m_RightMask;
    Ref<Velmo::Engine::SpriteRenderer> m_LeftMask;
    Ref<Velmo::Engine::ParticleSystem> m_ParticleLine;
    Ref<Velmo::Engine::SpriteRenderer> m_HeroPic;
    Ref<Velmo::Engine::SpriteRenderer> m_SkillName;
    bool m_MaskIsFollowCamera = true;

    // Pictures come from the preloaded unit when it has them, else are loaded from
    // "HeroSkill/{heroGroupId}/setin.png" and "HeroSkill/{heroGroupId}/{skill name}.png". Then the
    // template's animation starts from its first state.
    void Initialize(const std::string& heroGroupId, Velmo::Engine::Color backgroundColor,
                    Velmo::Engine::Color lineColor, bool maskIsFollowCamera, const std::string& skillNamePic,
                    const std::shared_ptr<BattleLoadUnit>& loadUnit);
    // Masks that do not hang under the camera are turned against it.
    void MaskRotation(Velmo::Engine::Vector3 cameraRotation);
    void DeleteObj();
    // The template's animation: "Show" brings the sheet, line, masks and pictures in, "Hide" takes
    // them out, "DeleteObj" removes the cut-in.
    void onAnimationEvent(const Velmo::Engine::AnimationEvent& event) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    // The pictures loaded for want of preloaded ones, given back when the cut-in goes.
    HeldPictures m_Pictures;
};

// Builds a cut-in template: the sheet, the two masks, the particle line, the two pictures and the
// animation that shows, hides and removes them; the reverse one faces a mirrored attacker.
void BuildSetIn(Velmo::Engine::SceneObject& root, bool reverse);
