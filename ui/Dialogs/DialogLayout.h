// The one layout step the dialogs share: a text area takes the height its text needs at once, so
// the box fits the text.
#pragma once

#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Label.h"

inline void FitHeight(const Velmo::Engine::Ref<Velmo::Engine::Transform>& area,
                      const Velmo::Engine::Ref<Velmo::Engine::Label>& text) {
    if (!area || !text) return;
    area->setSize({area->size().x, text->preferredHeight()});
}
