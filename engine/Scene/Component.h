// Base of every behaviour attached to a scene object. The frame loop calls the hooks in this
// order: awake (the object is first active), onEnable, start (before the first update),
// update (every frame while enabled), onDisable, onDestroy (at the end of the frame that asked).
#pragma once

#include "engine/Routines/Routine.h"
#include "engine/Scene/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmo::Engine {

class SceneObject;
class Transform;
class Scene;

class Component : public Object {
public:
    Component() = default;
    // A copy keeps the enabled flag and the fields of the subclass, none of the life state.
    Component(const Component& other) : Object(other), m_Enabled(other.m_Enabled) {}
    ~Component() override = default;

    SceneObject& sceneObject() const { return *m_Owner; }
    Transform& transform() const;
    // The owning object's name.
    const std::string& name() const;
    // Null for components of a template that is not in a scene.
    Scene* scene() const;

    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled);
    // Enabled and its object active in the hierarchy of a scene: the hooks are being delivered.
    bool isActiveAndEnabled() const { return m_IsOn; }

    template <class T>
    T* getComponent() const;

    // Starts the routine at once and runs it to its first wait. Routines stop when this component
    // is destroyed or its object becomes inactive; disabling the component does not stop them.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

    // List every Ref and UIEvent field here so that template copies remap them; call the base.
    virtual void visitRefs(RefVisitor&) {}

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    SceneObject* m_Owner = nullptr;
    Cloner m_Clone = nullptr;
    bool m_Enabled = true;
    bool m_IsOn = false;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_StartQueued = false;
    bool m_Destroying = false;
};

} // namespace Velmo::Engine
