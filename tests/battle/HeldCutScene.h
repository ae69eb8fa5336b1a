// A cut-scene for the battle window's tests: it plays until the test ends it and keeps what the
// window asked of it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/DefenderInfo.h"
#include "battle/ITimeLineEditor.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

namespace Velmo::Testing {

class HeldCutScene final : public Engine::Component, public ITimeLineEditor {
public:
    PlayArgs Args;
    bool Played = false;
    bool Skipped = false;
    int Resets = 0;

    void PlayInBattle(BattleWnd&, PlayArgs args) override {
        Args = std::move(args);
        Played = true;
    }
    const std::vector<std::shared_ptr<DefenderInfo>>& Defenders() const override { return Args.Defenders; }
    void Skip() override { Skipped = true; }
    void Reset() override { ++Resets; }
    void Delete() override { Engine::destroy(&sceneObject()); }
    // The cut-scene has played to its end.
    void End() {
        if (Args.EndAction) Args.EndAction(*this);
    }

    static std::shared_ptr<Engine::Prefab> Prefab() {
        auto root = Engine::SceneObject::createDetached("HeldCutScene");
        root->addComponent<HeldCutScene>();
        return std::make_shared<Engine::Prefab>("HeldCutScene", std::move(root));
    }
};

}  // namespace Velmo::Testing
