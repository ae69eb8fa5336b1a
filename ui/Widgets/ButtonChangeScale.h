// Hover feedback: the pointer over the button shows the hover scale on its target.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Pointer.h"

class ButtonChangeScale : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    // Its own transform when left empty.
    Velmo::Engine::AssetRef<Velmo::Engine::Transform> Target{"ButtonChangeScale.Target"};
    Velmo::Engine::Vector3 NormalScale = Velmo::Engine::Vector3::one();
    Velmo::Engine::Vector3 HoverScale = Velmo::Engine::Vector3::one();

    void onPointerEnter(const Velmo::Engine::PointerEventData&) override { target().setLocalScale(HoverScale); }
    void onPointerExit(const Velmo::Engine::PointerEventData&) override { target().setLocalScale(NormalScale); }

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Target);
    }

private:
    Velmo::Engine::Transform& target() const { return Target ? *Target : transform(); }
};
