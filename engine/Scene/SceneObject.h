// A node of the scene tree: a name, a parent and ordered children, an active flag, a transform and
// components. Objects created through a `Scene` are live (their components receive hooks);
// objects created with `createDetached` form templates (interface assets) that only get copied.
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmo::Engine {

class Scene;

class SceneObject final : public Object {
public:
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // A template root outside any scene; copy it into a scene with Scene::instantiate.
    static std::unique_ptr<SceneObject> createDetached(std::string name);

    const std::string& name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }
    // The scene of a live object; null for templates.
    Scene* scene() const { return m_Scene; }
    int layer() const { return m_Layer; }
    void setLayer(int layer) { m_Layer = layer; }

    // --- hierarchy -------------------------------------------------------------------------
    SceneObject* parent() const { return m_Parent; }
    std::size_t childCount() const { return m_Children.size(); }
    SceneObject& child(std::size_t index) const { return *m_Children.at(index); }
    // A new active child at the local origin.
    SceneObject& createChild(std::string name);
    // Moves this object under `parent` (null: a root of its scene), by default keeping its world
    // placement. A live object cannot move under a template and the other way round.
    void setParent(SceneObject* parent, bool worldPositionStays = true);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    // Finds a descendant by a path of names separated by "/", e.g. "Panel/OkBtn".
    SceneObject* find(std::string_view path) const;
    bool isChildOf(const SceneObject& ancestor) const;

    // --- activity --------------------------------------------------------------------------
    // A part whose children are copies made at run time (a list's content): shown empty, it is
    // no part that shows nothing. Set by a copy placed under it and by an asset that declares it.
    bool holdsCopies() const { return m_HoldsCopies; }
    void setHoldsCopies(bool holds) { m_HoldsCopies = holds; }
    // The registered asset this object's tree was built from (set on a template's root, kept by
    // its copies); empty elsewhere.
    const std::string& assetPath() const;
    void setAssetPath(std::string path);
    // Whether the object or anything shown below it draws (Component::drawsSomething).
    bool drawsSomethingShown() const;

    bool activeSelf() const { return m_ActiveSelf; }
    // When the code last showed or copied this part of a registered asset (its scene's unscaled
    // time); never, or an object of no registered asset: -inf.
    double shownAt() const { return m_ShownAt; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // --- components ------------------------------------------------------------------------
    Transform& transform() const { return *m_Transform; }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object first, then descendants depth first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;

    // The object and all its descendants, depth first in child order.
    std::vector<SceneObject*> subtree();

private:
    friend class Scene;
    friend class Component;
    explicit SceneObject(std::string name);
    Component& attach(std::unique_ptr<Component> component);
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string m_Name;
    Scene* m_Scene = nullptr;
    SceneObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Transform* m_Transform = nullptr;
    std::shared_ptr<const std::string> m_AssetPath;
    bool m_ActiveSelf = true;
    bool m_HoldsCopies = false;
    // The root of a copy the code made of a template: like a window's root, its parts answer for
    // what it shows.
    bool m_CopyRoot = false;
    // The code showed this part (not its asset's build): checked again whenever what holds it shows.
    bool m_ShownByCode = false;
    double m_ShownAt = -std::numeric_limits<double>::infinity();
    bool m_Destroying = false;
    int m_Layer = 0;
};

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->m_Clone = [](const Component& source) -> std::unique_ptr<Component> {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(source));
        else
            return nullptr;
    };
    attach(std::move(component));
    return ref;
}

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& c : m_Components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroying) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_Components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroying) out.push_back(t);
    return out;
}

template <class T>
void SceneObject::collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : m_Components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroying) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : m_Children) {
        child->collect(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collect(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collect(out, includeInactive, false);
    return out;
}

template <class T>
T* SceneObject::getComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->m_Parent)
        if (includeInactive || o->activeInHierarchy())
            if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return m_Owner->getComponent<T>();
}

}  // namespace Velmo::Engine
