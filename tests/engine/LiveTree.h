// Reads a live window by path below its root ("Panel/Title"; "" is the root itself), so that a
// test sees what the copy in the scene shows, not what the window's fields point at. Paths are
// the play scripts' (engine/Input/ObjectPath.h). A path that names nothing, or an object without
// the widget asked for, throws with the path: the test fails.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Input/ObjectPath.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"

namespace Velmo::Testing {

inline Engine::SceneObject& ObjectAt(const Engine::SceneObject& root, std::string_view path) {
    return Engine::ObjectPath::Below(root, path);
}

inline Engine::SceneObject& ObjectAt(const Engine::Component& window, std::string_view path) {
    return ObjectAt(window.sceneObject(), path);
}

template <class T, class Root>
T& At(const Root& root, std::string_view path) {
    T* widget = ObjectAt(root, path).template getComponent<T>();
    if (!widget) throw std::runtime_error("the object '" + std::string(path) + "' has no such widget");
    return *widget;
}

template <class Root>
const std::string& LabelAt(const Root& root, std::string_view path) {
    return At<Engine::Label>(root, path).text();
}

}  // namespace Velmo::Testing
