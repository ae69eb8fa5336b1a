// Hover feedback: the pointer over the button shows the hover colour on a label.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Label.h"
#include "engine/UI/Pointer.h"

class ButtonTextChangeColor : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    // The first label found from this object upwards when left empty.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Target{"ButtonTextChangeColor.Target"};
    Velmo::Engine::Color NormalColor;
    Velmo::Engine::Color HoverColor;

    void onPointerEnter(const Velmo::Engine::PointerEventData&) override;
    void onPointerExit(const Velmo::Engine::PointerEventData&) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Target);
    }

protected:
    void awake() override;
};
