// An on/off switch: on shows the on label in the on colour with the knob on the left, off the
// reverse. A tap flips it, redraws it, then reports the new state.
#pragma once

#include <functional>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"

class PushObj : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Btn{"PushObj.Btn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OnText{"PushObj.OnText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OffText{"PushObj.OffText"};
    Velmo::Engine::Color OnColor{79.0f / 255.0f, 62.0f / 255.0f, 57.0f / 255.0f, 1.0f};
    Velmo::Engine::Color OffColor{214.0f / 255.0f, 186.0f / 255.0f, 171.0f / 255.0f, 1.0f};
    std::function<void(PushObj&, bool)> ClickAction;
    bool IsOpen = false;

    void Initialize(bool isOpen);
    void Click();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Btn);
        v(OnText);
        v(OffText);
    }

private:
    void Draw();
};
