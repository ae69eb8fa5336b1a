// What the battle's interface assets give their effects beside the shared atlases (ui/Atlases).
#pragma once

namespace BattleAtlases {

// The shader of the placeholder material the assets' particle renderers draw with.
inline constexpr const char* ParticleShader = "Particles/Additive";

}  // namespace BattleAtlases
