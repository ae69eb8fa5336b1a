#include "ui/Extensions/ParticleExtensions.h"

#include "engine/Assets/AssetAudit.h"
#include "engine/Rendering/Material.h"

#include <memory>
#include <string>

using namespace Velmo::Engine;

namespace {

void WriteAlpha(ParticleSystemRenderer* renderer, float alpha, bool colorFirst) {
    if (!renderer) return;
    if (!renderer->material) {
        // A fade of an effect that has nothing to draw changes nothing a player sees.
        if (std::string part = AssetAudit::PartName(renderer->sceneObject()); !part.empty())
            AssetAudit::Report("particle renderer has no material to fade: " + part);
        return;
    }
    const auto color = renderer->material->getColor("_Color");
    const auto tint = renderer->material->getColor("_TintColor");
    if (!color && !tint) return;
    // Copies share their template's material: a fade never writes a material anything else holds,
    // it gives this renderer its own first, so the template and every other copy keep their colour.
    if (renderer->material.use_count() > 1) renderer->material = std::make_shared<Material>(*renderer->material);
    Material& m = *renderer->material;
    Color rgb = Color::white();
    if (colorFirst)
        rgb = color ? *color : *tint;
    else {
        if (color) rgb = *color;
        if (tint) rgb = *tint;
    }
    rgb.a = tint ? alpha / 2.0f : alpha;
    if (color) m.setColor("_Color", rgb);
    if (tint) m.setColor("_TintColor", rgb);
}

}  // namespace

void ParticleExtensions::SetAlpha(ParticleSystemRenderer* renderer, float alpha) { WriteAlpha(renderer, alpha, false); }
void ParticleExtensions::FadeAlpha(ParticleSystemRenderer* renderer, float alpha) { WriteAlpha(renderer, alpha, true); }
