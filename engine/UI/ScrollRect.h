// A scroll view: its content, scroll directions and normalised position (0..1 on each axis;
// vertical 1 is the top). With a DragScroll beside it, a finger dragged over the view moves the
// content along the scroll directions, within the part that overflows the viewport (the content's
// local position runs from 0 at the top and left to the overflow), and the view reports the new
// position.
#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Scene/UIEvent.h"
#include "engine/UI/Pointer.h"

#include <algorithm>

namespace Velmo::Engine {

class ScrollRect final : public Component {
public:
    Ref<Transform> content;
    Ref<Transform> viewport;
    bool horizontal = false;
    bool vertical = true;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return m_Position; }
    void setNormalizedPosition(Vector2 p) {
        p = {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
        if (p == m_Position) return;
        m_Position = p;
        onValueChanged.invoke(p);
    }
    float verticalNormalizedPosition() const { return m_Position.y; }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({m_Position.x, y}); }
    float horizontalNormalizedPosition() const { return m_Position.x; }
    void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, m_Position.y}); }

    // Moves the content by a finger's movement in screen pixels.
    void scrollBy(Vector2 screenDelta);

    void visitRefs(RefVisitor& v) override {
        v(content);
        v(viewport);
        v(onValueChanged);
    }

private:
    Vector2 m_Position{0.0f, 1.0f};
};

// Hands the drags that reach its object to the scroll view there; presses and clicks go on to
// what lies under it.
class DragScroll final : public Component, public PointerHandler {
public:
    bool takes(Pointer::Kind kind) const override {
        return kind == Pointer::Kind::BeginDrag || kind == Pointer::Kind::Drag || kind == Pointer::Kind::EndDrag;
    }
    void onDrag(const PointerEventData& data) override {
        if (auto* scroll = sceneObject().getComponent<ScrollRect>()) scroll->scrollBy(data.delta);
    }
};

}  // namespace Velmo::Engine
