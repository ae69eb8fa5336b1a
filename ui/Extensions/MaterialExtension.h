// The flash and outline materials of unit figures. The three outline getters share one cached
// material: whichever is read first decides what all of them return.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Rendering/Material.h"

class MaterialExtension {
public:
    static inline const std::array<std::string, 3> OutLineShaders = {"Velmo/NpcOutline", "Velmo/NpcOutlineDiffuse3",
                                                                     "Velmo/NpcOutlineSimple"};

    static std::shared_ptr<Velmo::Engine::Material> NewFlash();
    static bool IsOutline(const Velmo::Engine::Material& material);
    static std::shared_ptr<Velmo::Engine::Material> OutlineMaterial();
    static std::shared_ptr<Velmo::Engine::Material> OutlineDiffuse3();
    static std::shared_ptr<Velmo::Engine::Material> OutlineVelmoSimple();

    // Forgets the cached outline material (a fresh process, for tests).
    static void Reset();
};
