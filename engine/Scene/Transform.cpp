/*
 * Derives world placement on demand by recursing through the parents, with nothing cached, so a
 * change to a parent shows in the next read below it. Setters convert world values back to local
 * ones, and a root's local values are its world values.
 */
#include "engine/Scene/Transform.h"

#include "engine/Scene/SceneObject.h"

namespace Velmo::Engine {

Transform* Transform::parent() const {
    SceneObject* p = sceneObject().parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::setPosition(Vector3 world) {
    const Transform* p = parent();
    m_LocalPosition = p ? p->inverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * m_LocalRotation : m_LocalRotation;
}

// Undoes the product in rotation(), so the parent's inverse must stand on the left.
void Transform::setRotation(Quaternion world) {
    const Transform* p = parent();
    m_LocalRotation = p ? p->rotation().inverse() * world : world;
}

// Multiplies scales per axis and takes no account of rotations between levels.
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::scale(p->lossyScale(), m_LocalScale) : m_LocalScale;
}

void Transform::setPositionAndRotation(Vector3 world, Quaternion rotation) {
    setPosition(world);
    setRotation(rotation);
}

Vector3 Transform::transformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::scale(lossyScale(), local);
}

// Reverses transformPoint step by step: at position 10 with scale 2 and no rotation, local 3 maps
// to 16, and (16 - 10) / 2 gives 3 again.
Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    return Vector3::divide(rotation().inverse() * (world - position()), lossyScale());
}

void Transform::copyPlacement(const Transform& other) {
    m_LocalPosition = other.m_LocalPosition;
    m_LocalRotation = other.m_LocalRotation;
    m_LocalScale = other.m_LocalScale;
    m_Size = other.m_Size;
    m_Pivot = other.m_Pivot;
    // Copied directly as a field, since setSize would force the mode to Fixed.
    m_RectMode = other.m_RectMode;
}

}  // namespace Velmo::Engine
