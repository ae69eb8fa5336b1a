// Shows a toggle's check-mark label exactly while the toggle is on.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"

class ToggleLabelController : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Toggle> Toggle{"ToggleLabelController.Toggle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckmarkText{"ToggleLabelController.CheckmarkText"};

    // Bound to the toggle's change event in the asset.
    void OnValueChange() {
        if (Toggle && CheckmarkText) CheckmarkText->sceneObject().setActive(Toggle->isOn());
    }

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Toggle);
        v(CheckmarkText);
    }

protected:
    void start() override { OnValueChange(); }
};
