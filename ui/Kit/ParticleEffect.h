// A particle effect of an interface asset: the system and the renderer that draws it, the
// renderer's material standing for the effect's art by its name.
//
//     b.object("FeatherParticle", &LoginWnd::FeatherParticle).setActive(false);
//     Kit::ParticleEffect(b.part("FeatherParticle"), "Particles/TitleFeather").loop = true;
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Rendering/Material.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"

namespace Kit {

inline Velmo::Engine::ParticleSystem& ParticleEffect(Velmo::Engine::SceneObject& part, std::string_view material) {
    using namespace Velmo::Engine;
    ParticleSystem* system = part.getComponent<ParticleSystem>();
    if (!system) system = &part.addComponent<ParticleSystem>();
    ParticleSystemRenderer* renderer = part.getComponent<ParticleSystemRenderer>();
    if (!renderer) renderer = &part.addComponent<ParticleSystemRenderer>();
    renderer->material = std::make_shared<Material>(std::string(material));
    return *system;
}

}  // namespace Kit
