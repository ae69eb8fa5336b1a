// The helpers every window uses on scene objects and components: copy a template under a parent,
// show and hide, find or add components, destroy children, place transforms.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

class SceneObjectExtension {
public:
    using SceneObject = Velmo::Engine::SceneObject;
    using Vector3 = Velmo::Engine::Vector3;
    using Quaternion = Velmo::Engine::Quaternion;

    // A copy under `parent` with the source's local placement; it keeps the source's name only
    // when asked (else the engine's copy name).
    static SceneObject& Duplicate(const SceneObject& source, SceneObject* parent, bool keepOriginalName);
    // At local position (localX, localY, 0).
    static SceneObject& Duplicate(const SceneObject& source, SceneObject* parent, float localX, float localY,
                                  bool keepOriginalName);
    // At the world position `parent` gives localPosition, rotated by the parent's rotation times
    // the source's own local rotation.
    static SceneObject& Duplicate(const SceneObject& source, SceneObject* parent, Vector3 localPosition,
                                  bool keepOriginalName);
    // The same with the parent's rotation times localRotation.
    static SceneObject& Duplicate(const SceneObject& source, SceneObject* parent, Vector3 localPosition,
                                  Quaternion localRotation, bool keepOriginalName);

    template <class T>
    static T& GetOrAddComponent(SceneObject& object) {
        if (T* t = object.getComponent<T>()) return *t;
        return object.addComponent<T>();
    }
    template <class T>
    static void DestroyComponentIfGot(SceneObject& object) {
        if (T* t = object.getComponent<T>()) Velmo::Engine::destroy(t);
    }
    // Every child, last first, except those listed.
    static void DestroyChildrenObjects(SceneObject& object, const std::vector<const SceneObject*>& ignore = {});
    // The direct children in order for which the filter holds (all without a filter).
    static std::vector<SceneObject*> GetChildrens(const SceneObject& object,
                                                  const std::function<bool(const SceneObject&)>& filter = nullptr);
};

class ComponentExtension {
public:
    using SceneObject = Velmo::Engine::SceneObject;
    using Vector3 = Velmo::Engine::Vector3;
    using Quaternion = Velmo::Engine::Quaternion;

    // The copy's component of the template's type; placement as SceneObjectExtension::Duplicate.
    template <class T>
    static T& Duplicate(const T& source, SceneObject* parent, bool keepOriginalName) {
        return Find(source, SceneObjectExtension::Duplicate(source.sceneObject(), parent, keepOriginalName));
    }
    template <class T>
    static T& Duplicate(const T& source, SceneObject* parent, float localX, float localY, bool keepOriginalName) {
        return Find(source,
                    SceneObjectExtension::Duplicate(source.sceneObject(), parent, localX, localY, keepOriginalName));
    }
    template <class T>
    static T& Duplicate(const T& source, SceneObject* parent, Vector3 localPosition, bool keepOriginalName) {
        return Find(source,
                    SceneObjectExtension::Duplicate(source.sceneObject(), parent, localPosition, keepOriginalName));
    }
    template <class T>
    static T& Duplicate(const T& source, SceneObject* parent, Vector3 localPosition, Quaternion localRotation,
                        bool keepOriginalName) {
        return Find(source, SceneObjectExtension::Duplicate(source.sceneObject(), parent, localPosition, localRotation,
                                                            keepOriginalName));
    }

    template <class T>
    static T& GetOrAddComponent(Velmo::Engine::Component& component) {
        return SceneObjectExtension::GetOrAddComponent<T>(component.sceneObject());
    }
    template <class T>
    static void DestroyComponentIfGot(Velmo::Engine::Component& component) {
        SceneObjectExtension::DestroyComponentIfGot<T>(component.sceneObject());
    }
    static void DestroyChildrenObjects(Velmo::Engine::Component& component,
                                       const std::vector<const SceneObject*>& ignore = {}) {
        SceneObjectExtension::DestroyChildrenObjects(component.sceneObject(), ignore);
    }

    // Shows or hides the component's object; nothing when the component or its object is gone.
    static void SetActive(const Velmo::Engine::RefBase& component, bool active);
    // Whether the component's object is itself active; false when gone.
    static bool ActiveSelf(const Velmo::Engine::RefBase& component);

    // SetPositionAndRotationInTransform with the transform's own parent (the world origin without one).
    static void SetPositionAndRotationInParent(Velmo::Engine::Transform& transform, Vector3 locPos, Quaternion locRot);
    // World position = the target's world position + locPos (an offset, not transformed); rotation
    // = the target's rotation times locRot.
    static void SetPositionAndRotationInTransform(Velmo::Engine::Transform& transform,
                                                  const Velmo::Engine::Transform* target, Vector3 locPos,
                                                  Quaternion locRot);

private:
    // The component of the copy that stands where `source` stood in its template.
    template <class T>
    static T& Find(const T& source, SceneObject& copy) {
        const auto& mine = source.sceneObject().components();
        size_t index = 0;
        for (const auto& c : mine) {
            if (c.get() == &source) break;
            if (dynamic_cast<const T*>(c.get())) ++index;
        }
        return *copy.getComponents<T>().at(index);
    }
};

class ObjectCopyExtension {
public:
    // A copy without a parent (a new root of the current scene).
    static Velmo::Engine::SceneObject& Duplicate(const Velmo::Engine::SceneObject& source, bool keepOriginalName);
    template <class T>
    static T& Duplicate(const T& source, bool keepOriginalName) {
        return ComponentExtension::Duplicate(source, nullptr, keepOriginalName);
    }
};

class TransformExtension {
public:
    using Axis = std::optional<float>;
    // Each replaces only the components given.
    static void AdjustLocalScale(Velmo::Engine::Transform& transform, Axis x = {}, Axis y = {}, Axis z = {});
    static void AdjustLocalPosition(Velmo::Engine::Transform& transform, Axis x = {}, Axis y = {}, Axis z = {});
    static void AdjustPosition(Velmo::Engine::Transform& transform, Axis x = {}, Axis y = {}, Axis z = {});
};
