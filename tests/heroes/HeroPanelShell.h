// The shell scene of the hero tab panels' tests: the scripted shell with the hero and item stores
// installed, the hub's text and back-key services, and copies of registered interface assets.
#pragma once

#include <string_view>

#include "engine/Assets/Prefab.h"
#include "equipment/ItemManager.h"
#include "heroes/HeroManager.h"
#include "tests/app/ScriptedShell.h"

namespace Velmo::Testing {

class HeroPanelShellTest : public ScriptedShellTest {
protected:
    HeroPanelShellTest() {
        // The hub's reset that builds the stores also forgets the shell's scene parts.
        auto main = GData::gameMainObject;
        auto mainCanvas = GData::MainCanvas, alertCanvas = GData::AlertCanvas, world = GData::WorldParent;
        GData::Install<HeroManager>();
        GData::Install<ItemManager>();
        GData::Reset();
        GData::gameMainObject = main;
        GData::MainCanvas = mainCanvas;
        GData::AlertCanvas = alertCanvas;
        GData::WorldParent = world;
    }

    // A shown copy of the asset under the main canvas; its window component, or null.
    template <class W>
    W* Copy(std::string_view path) {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(path);
        if (!prefab) return nullptr;
        Engine::SceneObject& copy = m_Scene.instantiate(prefab->root(), GData::MainCanvas.get());
        copy.setActive(true);
        return copy.getComponent<W>();
    }
    size_t EscapeDepth() const { return m_Main->Escape->ActionStack.size(); }
};

}  // namespace Velmo::Testing
