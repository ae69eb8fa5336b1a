// The transparency of particle renderers: the cut-scenes' fade clip and the draw screen's crystal
// both write it into the colour properties of the renderer's material.
#pragma once

#include "engine/Rendering/ParticleSystem.h"

class ParticleExtensions {
public:
    // Every colour property of the renderer's material takes `alpha`: "_Color" and "_TintColor"
    // where present, halved where the material has "_TintColor", in the colour of "_TintColor"
    // when it has one, else of "_Color". A material with neither is left alone. A material the
    // renderer shares (with its template, with other copies) is copied before it is written.
    static void SetAlpha(Velmo::Engine::ParticleSystemRenderer* renderer, float alpha);
    // The fade clip's own rule: the same, but in the colour of "_Color" when the material has one.
    static void FadeAlpha(Velmo::Engine::ParticleSystemRenderer* renderer, float alpha);
};
