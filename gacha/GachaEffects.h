// The particle effects of the draw and shop assets: an effect template is a particle system with
// a renderer and a placeholder material, so that it draws and its fades act on something.
#pragma once

#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"

#include <vector>

namespace GachaEffects {

// Puts a particle system and its renderer on `effect`, drawing with an additive material that
// carries a tint.
Velmo::Engine::ParticleSystem& BuildParticle(Velmo::Engine::SceneObject& effect);

// The renderers of `effect` and below, for a fade that outlives a frame.
std::vector<Velmo::Engine::Ref<Velmo::Engine::ParticleSystemRenderer>> Renderers(Velmo::Engine::SceneObject& effect);

}  // namespace GachaEffects
