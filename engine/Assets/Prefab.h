// An interface asset: a template object tree built once by its registered builder. Windows copy
// it into the scene with Scene::instantiate.
#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/SceneObject.h"

namespace Velmo::Engine {

class Prefab final : public Asset {
public:
    Prefab(std::string name, std::unique_ptr<SceneObject> root) : Asset(std::move(name)), m_Root(std::move(root)) {}
    const SceneObject& root() const { return *m_Root; }
    // The first component T on the template's root, e.g. the window component.
    template <class T>
    const T* component() const {
        return m_Root->getComponent<T>();
    }

private:
    std::unique_ptr<SceneObject> m_Root;
};

}  // namespace Velmo::Engine
