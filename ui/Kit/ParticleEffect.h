// A particle effect of an interface asset: the system and the renderer that draws it, the
// renderer's material standing for the effect's art by its name.
//
//     b.object("FeatherParticle", &LoginWnd::FeatherParticle).setActive(false);
//     Kit::ParticleEffect(b.part("FeatherParticle"), "Particles/TitleFeather").loop = true;
//     b.bindTemplate("Templates/GetParticle", Kit::AdditiveEffect, &W::GetParticle);
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math/Color.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"

namespace Kit {

// `tint`, when given, is the material's "_TintColor", the colour the fades write.
inline Velmo::Engine::ParticleSystem& ParticleEffect(Velmo::Engine::SceneObject& part, std::string_view material,
                                                     std::optional<Velmo::Engine::Color> tint = std::nullopt) {
    using namespace Velmo::Engine;
    ParticleSystem* system = part.getComponent<ParticleSystem>();
    if (!system) system = &part.addComponent<ParticleSystem>();
    ParticleSystemRenderer* renderer = part.getComponent<ParticleSystemRenderer>();
    if (!renderer) renderer = &part.addComponent<ParticleSystemRenderer>();
    renderer->material = std::make_shared<Material>(std::string(material));
    if (tint) renderer->material->setColor("_TintColor", *tint);
    return *system;
}

// An effect drawn with the additive shader at its default tint, half of every channel.
inline Velmo::Engine::ParticleSystem& AdditiveEffect(Velmo::Engine::SceneObject& part) {
    return ParticleEffect(part, "Particles/Additive", Velmo::Engine::Color{0.5f, 0.5f, 0.5f, 0.5f});
}

}  // namespace Kit
