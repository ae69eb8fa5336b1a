/*
 * Copies scene objects and adjusts their placement, visibility and children. The SceneObject forms
 * of Duplicate end in Copy(), which picks the scene and instantiates; the forms given a position
 * then place the copy, in local space for two floats and in world space for a vector.
 */
#include "ui/Extensions/ComponentExtension.h"

#include <algorithm>

#include "engine/Scene/Component.h"

using namespace Velmo::Engine;

namespace {

SceneObject& Copy(const SceneObject& source, SceneObject* parent, bool keepOriginalName) {
    // The parent's scene comes first, so the copy lands where its parent is; then the source's own
    // scene, and the current one only when neither has one.
    Scene* scene = parent && parent->scene() ? parent->scene() : source.scene() ? source.scene() : Scene::current();
    if (!scene) throw std::logic_error("Duplicate: no scene to copy '" + source.name() + "' into.");
    return scene->instantiate(source, parent, InstantiateOptions{.keepOriginalName = keepOriginalName});
}

Quaternion ParentRotation(const SceneObject* parent) {
    return parent ? parent->transform().rotation() : Quaternion::identity();
}

}  // namespace

SceneObject& SceneObjectExtension::Duplicate(const SceneObject& source, SceneObject* parent, bool keepOriginalName) {
    return Copy(source, parent, keepOriginalName);
}

SceneObject& SceneObjectExtension::Duplicate(const SceneObject& source, SceneObject* parent, float localX, float localY,
                                             bool keepOriginalName) {
    SceneObject& copy = Copy(source, parent, keepOriginalName);
    // Only the local position is replaced; the rotation and scale stay as the instantiation left
    // them.
    copy.transform().setLocalPosition({localX, localY, 0.0f});
    return copy;
}

SceneObject& SceneObjectExtension::Duplicate(const SceneObject& source, SceneObject* parent, Vector3 localPosition,
                                             bool keepOriginalName) {
    return Duplicate(source, parent, localPosition, source.transform().localRotation(), keepOriginalName);
}

SceneObject& SceneObjectExtension::Duplicate(const SceneObject& source, SceneObject* parent, Vector3 localPosition,
                                             Quaternion localRotation, bool keepOriginalName) {
    SceneObject& copy = Copy(source, parent, keepOriginalName);
    // The placement below takes world values, so the local position is first mapped through the
    // parent; without a parent it already counts as a world position.
    const Vector3 world = parent ? parent->transform().transformPoint(localPosition) : localPosition;
    copy.transform().setPositionAndRotation(world, ParentRotation(parent) * localRotation);
    return copy;
}

void SceneObjectExtension::DestroyChildrenObjects(SceneObject& object, const std::vector<const SceneObject*>& ignore) {
    // Counts down so that a child leaving the list does not shift those still to be visited. With
    // three children i runs 2, 1, 0; with none the body is skipped.
    for (size_t i = object.childCount(); i-- > 0;) {
        SceneObject& child = object.child(i);
        if (std::find(ignore.begin(), ignore.end(), &child) == ignore.end()) destroy(&child);
    }
}

std::vector<SceneObject*> SceneObjectExtension::GetChildrens(const SceneObject& object,
                                                             const std::function<bool(const SceneObject&)>& filter) {
    std::vector<SceneObject*> out;
    // An empty filter must be tested first, since calling an empty std::function throws.
    for (size_t i = 0; i < object.childCount(); ++i)
        if (!filter || filter(object.child(i))) out.push_back(&object.child(i));
    return out;
}

void ComponentExtension::SetActive(const RefBase& component, bool active) {
    // The cast yields null both for a reference whose object is gone and for an object that is not
    // a Component, and either way nothing happens.
    if (auto* c = dynamic_cast<Component*>(component.object())) c->sceneObject().setActive(active);
}

bool ComponentExtension::ActiveSelf(const RefBase& component) {
    auto* c = dynamic_cast<Component*>(component.object());
    return c && c->sceneObject().activeSelf();
}

void ComponentExtension::SetPositionAndRotationInParent(Transform& transform, Vector3 locPos, Quaternion locRot) {
    SetPositionAndRotationInTransform(transform, transform.parent(), locPos, locRot);
}

void ComponentExtension::SetPositionAndRotationInTransform(Transform& transform, const Transform* target,
                                                           Vector3 locPos, Quaternion locRot) {
    const Vector3 origin = target ? target->position() : Vector3::zero();
    const Quaternion rotation = target ? target->rotation() : Quaternion::identity();
    // The offset is added along the world axes: a target at (1, 0, 0) with locPos (0, 2, 0) gives
    // (1, 2, 0) whichever way the target faces. This differs from Duplicate, which maps its
    // position through the parent.
    transform.setPositionAndRotation(origin + locPos, rotation * locRot);
}

SceneObject& ObjectCopyExtension::Duplicate(const SceneObject& source, bool keepOriginalName) {
    // With no parent, Copy() uses the source's scene and falls back to the current one only when
    // the source has none.
    return Copy(source, nullptr, keepOriginalName);
}

void TransformExtension::AdjustLocalScale(Transform& transform, Axis x, Axis y, Axis z) {
    const Vector3 v = transform.localScale();
    // An axis given as 0 counts as given and sets zero; only an empty optional keeps the present
    // value.
    transform.setLocalScale({x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)});
}

void TransformExtension::AdjustLocalPosition(Transform& transform, Axis x, Axis y, Axis z) {
    const Vector3 v = transform.localPosition();
    transform.setLocalPosition({x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)});
}

// Reads and writes the world position, so the axes left out keep their world values, not their
// local ones.
void TransformExtension::AdjustPosition(Transform& transform, Axis x, Axis y, Axis z) {
    const Vector3 v = transform.position();
    transform.setPosition({x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)});
}
