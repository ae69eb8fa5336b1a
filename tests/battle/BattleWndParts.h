// Parts of the battle window's registered asset copied into a test's scene, as the window copies
// its templates: a part's test reads what the running program holds, not a copy of its own.
#pragma once

#include <string_view>

#include "battle/BattleWnd.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "tests/engine/LiveTree.h"

namespace BattleWndParts {

// The window component of the registered asset (kept by the catalogue).
inline const BattleWnd& Asset() {
    return *Velmo::Engine::AssetCatalogue::instance().load<Velmo::Engine::Prefab>(BattleWnd::Path)->component<BattleWnd>();
}

// A copy of the asset's part at `path` (a template or a piece of the HUD) under `parent`.
inline Velmo::Engine::SceneObject& Copy(Velmo::Engine::Scene& scene, std::string_view path,
                                        Velmo::Engine::SceneObject* parent = nullptr) {
    return scene.instantiate(Velmo::Testing::ObjectAt(Asset().sceneObject(), path), parent);
}

}  // namespace BattleWndParts
