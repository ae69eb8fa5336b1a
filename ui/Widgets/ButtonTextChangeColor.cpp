/*
 * Recolours the label on enter and exit only, so it keeps its own colour until the first pointer
 * event.
 */
#include "ui/Widgets/ButtonTextChangeColor.h"

#include "engine/Scene/SceneObject.h"

using namespace Velmo::Engine;

void ButtonTextChangeColor::awake() {
    // A label that is already set wins over the search.
    if (!Target) Target = sceneObject().getComponentInParent<Label>();
}

void ButtonTextChangeColor::onPointerEnter(const PointerEventData&) {
    if (Target) Target->color = HoverColor;
}

void ButtonTextChangeColor::onPointerExit(const PointerEventData&) {
    if (Target) Target->color = NormalColor;
}
