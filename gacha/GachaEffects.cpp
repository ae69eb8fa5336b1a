#include "gacha/GachaEffects.h"

#include "engine/Rendering/Material.h"

#include <memory>

using namespace Velmo::Engine;

namespace GachaEffects {

ParticleSystem& BuildParticle(SceneObject& effect) {
    ParticleSystem& system = effect.addComponent<ParticleSystem>();
    auto& renderer = effect.addComponent<ParticleSystemRenderer>();
    renderer.material = std::make_shared<Material>("Particles/Additive");
    // The additive shader's default tint: half of every channel.
    renderer.material->setColor("_TintColor", Color(0.5f, 0.5f, 0.5f, 0.5f));
    return system;
}

std::vector<Ref<ParticleSystemRenderer>> Renderers(SceneObject& effect) {
    std::vector<Ref<ParticleSystemRenderer>> renderers;
    for (ParticleSystemRenderer* r : effect.getComponentsInChildren<ParticleSystemRenderer>(true))
        renderers.emplace_back(r);
    return renderers;
}

}  // namespace GachaEffects
