// The particle effects of the draw windows, faded over several frames.
#pragma once

#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"

#include <vector>

namespace GachaEffects {

// The renderers of `effect` and below, for a fade that outlives a frame.
std::vector<Velmo::Engine::Ref<Velmo::Engine::ParticleSystemRenderer>> Renderers(Velmo::Engine::SceneObject& effect);

}  // namespace GachaEffects
