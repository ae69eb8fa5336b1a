// Cut-scenes for pictures of the local game server's battle fixture (server/data/battle). The
// client links the game's cut-scenes in as code, like its interface assets, and carries none of
// the game's own; these plain ones let a battle against the local server play a skill's and a
// style change's cut-scene. The server's bundles hold their asset paths.
#pragma once

namespace LocalCutScenes {

// Registers each under "Assets/Bundles/Skill/{picture}.prefab", and the built-in flee cut-scene;
// once is enough, again is harmless.
void Register();

}  // namespace LocalCutScenes
