/*
 * Builds and edits the scene tree: each object owns its children and components through unique
 * pointers and keeps raw pointers back to its parent and scene. Objects with a scene pass changes
 * of structure or activity on to it through refreshSubtree or refresh, while template objects,
 * whose scene is null, skip that step. Moving or reordering takes the owning pointer out of one
 * list and puts it into another, so the object's address stays the same.
 */
#include "engine/Scene/SceneObject.h"

#include "engine/Scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Velmo::Engine {

// The scene pointer is still null here, so attaching the transform triggers no refresh; for a
// child, createChild refreshes once parent and scene are set.
SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) { m_Transform = &addComponent<Transform>(); }

// Left to themselves, members are destroyed in reverse order of declaration, which would take the
// components before the children.
SceneObject::~SceneObject() {
    // Children go first so that nothing below this object outlives its parent pointer.
    m_Children.clear();
    m_Components.clear();
}

// The constructor is private, so std::make_unique could not call it.
std::unique_ptr<SceneObject> SceneObject::createDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject& SceneObject::createChild(std::string name) {
    auto child = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    child->m_Parent = this;
    child->m_Scene = m_Scene;
    SceneObject& ref = *child;
    m_Children.push_back(std::move(child));
    if (m_Scene) m_Scene->refreshSubtree(ref);
    return ref;
}

// The owner is set and the component stored before the refresh, so whatever the scene does with it
// finds it in place.
Component& SceneObject::attach(std::unique_ptr<Component> component) {
    component->m_Owner = this;
    Component& ref = *component;
    m_Components.push_back(std::move(component));
    if (m_Scene) m_Scene->refresh(ref);
    return ref;
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = m_Parent; p; p = p->m_Parent)
        if (p == &ancestor) return true;
    return false;
}

// All checks run before anything changes, so a throw leaves the tree as it was.
void SceneObject::setParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    if (parent == this || (parent && parent->isChildOf(*this)))
        throw std::logic_error("Cannot move '" + m_Name + "' under itself or its descendant.");
    // Equal scenes also mean that no scene pointer in the moved subtree needs updating.
    if (parent && parent->m_Scene != m_Scene)
        throw std::logic_error("Cannot move '" + m_Name + "' between a scene and a template.");
    // A template root is owned by a pointer outside the tree, so there is no list here to take it
    // from.
    if (!m_Scene && !m_Parent) throw std::logic_error("A template root cannot be moved under another object.");
    if (!m_Scene && !parent) throw std::logic_error("A template object cannot become a root.");

    // World values depend on the parent chain, so they are read before the object is detached.
    const Vector3 position = m_Transform->position();
    const Quaternion rotation = m_Transform->rotation();
    const Vector3 scale = m_Transform->lossyScale();

    std::unique_ptr<SceneObject> self;
    if (m_Parent) {
        auto& siblings = m_Parent->m_Children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        // Ownership is taken out before the erase, which would otherwise destroy this object.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = m_Scene->release(*this);
    }
    m_Parent = nullptr;
    if (parent) {
        m_Parent = parent;
        parent->m_Children.push_back(std::move(self));
    } else {
        m_Scene->adopt(std::move(self), nullptr);
    }
    if (worldPositionStays) {
        m_Transform->setPosition(position);
        m_Transform->setRotation(rotation);
        // Scale is divided per axis: world scale 2 under a parent of scale 4 becomes local scale
        // 0.5.
        const Vector3 parentScale = parent ? parent->transform().lossyScale() : Vector3::one();
        m_Transform->setLocalScale(Vector3::divide(scale, parentScale));
    }
    if (m_Scene) m_Scene->refreshSubtree(*this);
}

std::size_t SceneObject::siblingIndex() const {
    if (m_Parent) {
        const auto& s = m_Parent->m_Children;
        return static_cast<std::size_t>(
            std::find_if(s.begin(), s.end(), [this](const auto& c) { return c.get() == this; }) - s.begin());
    }
    if (m_Scene)
        for (std::size_t i = 0; i < m_Scene->rootCount(); ++i)
            if (&m_Scene->root(i) == this) return i;
    // A template root has no siblings and reports 0.
    return 0;
}

void SceneObject::setSiblingIndex(std::size_t index) {
    std::vector<std::unique_ptr<SceneObject>>* list = nullptr;
    if (m_Parent)
        list = &m_Parent->m_Children;
    else if (m_Scene)
        list = &m_Scene->m_Roots;
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& c) { return c.get() == this; });
    auto self = std::move(*it);
    list->erase(it);
    // The limit is taken after removal, so index is the final position: in A, B, C, moving A to 2
    // gives B, C, A, and so does 9.
    index = std::min(index, list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// "Panel/OkBtn" first matches "Panel", then "OkBtn" among its children. The first child of a given
// name wins with no backtracking to a later namesake, inactive objects match too, and an empty
// path returns this object.
SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : current->m_Children)
            if (c->m_Name == part) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->m_Parent)
        if (!o->m_ActiveSelf) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    if (m_Scene) {
        if (active) m_ShownByCode = true;
        m_Scene->refreshSubtree(*this);
        if (active) m_Scene->noteShown(*this);
    }
}

const std::string& SceneObject::assetPath() const {
    // Gives the returned reference something lasting to point to when no path is set.
    static const std::string none;
    return m_AssetPath ? *m_AssetPath : none;
}

void SceneObject::setAssetPath(std::string path) { m_AssetPath = std::make_shared<const std::string>(std::move(path)); }

bool SceneObject::drawsSomethingShown() const {
    if (!activeInHierarchy()) return false;
    for (const auto& c : m_Components)
        if (!c->m_Destroying && c->enabled() && c->drawsSomething()) return true;
    for (const auto& child : m_Children)
        if (!child->m_Destroying && child->drawsSomethingShown()) return true;
    return false;
}

std::vector<SceneObject*> SceneObject::subtree() {
    std::vector<SceneObject*> out{this};
    // The list grows while it is walked: with children B and C under A, and D under B, it goes A;
    // A, B, C; A, B, D, C.
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Depth first: insert each object's children right after it.
        std::vector<SceneObject*> kids;
        for (const auto& c : out[i]->m_Children) kids.push_back(c.get());
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(i) + 1, kids.begin(), kids.end());
    }
    return out;
}

}  // namespace Velmo::Engine
