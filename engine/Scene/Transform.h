// Placement of a scene object: local position, rotation and scale relative to the parent, the
// world values derived from them, and the interface rectangle: its size, its pivot and whether it
// covers its parent's rectangle. The hit test reads the rectangle; nothing is laid out from it.
#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"

namespace Velmo::Engine {

class Transform final : public Component {
public:
    Vector3 localPosition() const { return m_LocalPosition; }
    void setLocalPosition(Vector3 p) { m_LocalPosition = p; }
    Quaternion localRotation() const { return m_LocalRotation; }
    void setLocalRotation(Quaternion q) { m_LocalRotation = q; }
    Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void setLocalEulerAngles(Vector3 e) { m_LocalRotation = Quaternion::euler(e); }
    Vector3 localScale() const { return m_LocalScale; }
    void setLocalScale(Vector3 s) { m_LocalScale = s; }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vector3 lossyScale() const;
    void setPositionAndRotation(Vector3 world, Quaternion rotation);

    // Size of the interface rectangle (width, height) as it was set; 0 for objects that are not
    // widgets. Setting a size fixes the rectangle to it.
    Vector2 size() const { return m_Size; }
    void setSize(Vector2 s) {
        m_Size = s;
        m_RectMode = RectMode::Fixed;
    }
    // How the rectangle is placed in its parent's: at the local position with the size set; over
    // the whole of it (a panel, a full-screen mask); or in one tile of a grid that the parent's
    // tiled children share in child order, so that an asset's parts never overlap by accident.
    // The local position moves a covering or tiled rectangle from where it would lie.
    enum class RectMode { Fixed, Fill, Tile };
    RectMode rectMode() const { return m_RectMode; }
    void setRectMode(RectMode m) { m_RectMode = m; }
    // Where the local position lies in the rectangle: (0, 0) bottom left, (1, 1) top right.
    Vector2 pivot() const { return m_Pivot; }
    void setPivot(Vector2 p) { m_Pivot = p; }

    Transform* parent() const;
    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    // Copies local position, rotation, scale and the rectangle (used when copying templates).
    void copyPlacement(const Transform& other);

private:
    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::one();
    Vector2 m_Size;
    Vector2 m_Pivot{0.5f, 0.5f};
    RectMode m_RectMode = RectMode::Fixed;
};

}  // namespace Velmo::Engine
