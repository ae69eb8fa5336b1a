/*
 * Makes a new flash material for each caller, but builds the outline material on first use and
 * then hands out that same object, so a property written through one holder shows on every figure
 * using it.
 */
#include "ui/Extensions/MaterialExtension.h"

#include <algorithm>

using Velmo::Engine::Color;
using Velmo::Engine::Material;

namespace {

std::shared_ptr<Material> g_OutlineMat;

}  // namespace

std::shared_ptr<Material> MaterialExtension::NewFlash() { return std::make_shared<Material>("Velmo/NpcFlash"); }

// Compares shader names, not object identity, so a copy of an outline material counts too.
bool MaterialExtension::IsOutline(const Material& material) {
    return std::find(OutLineShaders.begin(), OutLineShaders.end(), material.shader()) != OutLineShaders.end();
}

std::shared_ptr<Material> MaterialExtension::OutlineMaterial() {
    if (!g_OutlineMat) {
        g_OutlineMat = std::make_shared<Material>("Velmo/NpcOutline");
        g_OutlineMat->setColor("_Color", Color(0.0f, 0.0f, 0.0f, 0.8f));
        g_OutlineMat->setFloat("_Outline", 0.6f);
    }
    return g_OutlineMat;
}

std::shared_ptr<Material> MaterialExtension::OutlineDiffuse3() {
    if (!g_OutlineMat) {
        g_OutlineMat = std::make_shared<Material>("Velmo/NpcOutlineDiffuse3");
        g_OutlineMat->setFloat("_Outline", 1.7f);
    }
    return g_OutlineMat;
}

std::shared_ptr<Material> MaterialExtension::OutlineVelmoSimple() {
    if (!g_OutlineMat) g_OutlineMat = std::make_shared<Material>("Velmo/NpcOutlineSimple");
    return g_OutlineMat;
}

// Drops just the cache's own reference: holders keep their material, and the next getter builds a
// new one.
void MaterialExtension::Reset() { g_OutlineMat.reset(); }
