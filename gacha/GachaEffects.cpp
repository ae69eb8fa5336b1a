/*
 * Gathers an effect's particle renderers into one list, which DrawScreen::ParticleFadeOut reuses
 * on each frame of a fade.
 */
#include "gacha/GachaEffects.h"

using namespace Velmo::Engine;

namespace GachaEffects {

std::vector<Ref<ParticleSystemRenderer>> Renderers(SceneObject& effect) {
    std::vector<Ref<ParticleSystemRenderer>> renderers;
    for (ParticleSystemRenderer* r : effect.getComponentsInChildren<ParticleSystemRenderer>(true))
        renderers.emplace_back(r);
    return renderers;
}

}  // namespace GachaEffects
