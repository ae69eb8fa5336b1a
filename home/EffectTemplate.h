// A particle effect as the interface assets hold one: the system and the renderer that draws it.
// The material stands in for the effect's art and carries the tint colour that fades write.
#pragma once

#include <memory>

#include "engine/Math/Color.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"

namespace EffectTemplate {

inline Velmo::Engine::ParticleSystem& Add(Velmo::Engine::SceneObject& object) {
    using namespace Velmo::Engine;
    auto& system = object.addComponent<ParticleSystem>();
    auto material = std::make_shared<Material>("Particles/Additive");
    material->setColor("_TintColor", Color{0.5f, 0.5f, 0.5f, 0.5f});
    object.addComponent<ParticleSystemRenderer>().material = std::move(material);
    return system;
}

}  // namespace EffectTemplate
