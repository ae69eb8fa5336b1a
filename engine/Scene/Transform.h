// Placement of a scene object: local position, rotation and scale relative to the parent, the
// world values derived from them, and the size of an interface rectangle.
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

    // Size of the interface rectangle (width, height); 0 for objects that are not widgets.
    Vector2 size() const { return m_Size; }
    void setSize(Vector2 s) { m_Size = s; }

    Transform* parent() const;
    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    // Copies local position, rotation, scale and size (used when copying templates).
    void copyPlacement(const Transform& other);

private:
    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::one();
    Vector2 m_Size;
};

} // namespace Velmo::Engine
