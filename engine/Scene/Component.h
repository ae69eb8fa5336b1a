// Base of every behaviour attached to a scene object. The frame loop calls the hooks in this
// order: awake (the object is first active), onEnable, start (before the first update),
// update (every frame while enabled), onDisable, onDestroy (at the end of the frame that asked).
#pragma once

#include "engine/Routines/Routine.h"
#include "engine/Scene/Object.h"

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmo::Engine {

class SceneObject;
class Transform;
class Scene;

class Component : public Object {
public:
    Component() = default;
    // A copy keeps the enabled flag, the recorded fields and the fields of the subclass, none of
    // the life state.
    Component(const Component& other) : Object(other), m_Recorded(other.m_Recorded), m_Enabled(other.m_Enabled) {}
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

    // Records a handle field (a Ref, a vector of Refs or a UIEvent) that a builder filled: copies
    // of this component remap it into the copy. Recording a field again changes nothing; a field
    // of a class this component is not throws.
    template <class Owner, class F>
    requires std::derived_from<Owner, Component>
    void recordRef(F Owner::*field);

    // Whether it puts anything on screen (a picture with a sprite, a text, a renderer, a touch
    // area): a part the code shows with nothing of this kind in itself or below shows nothing.
    virtual bool drawsSomething() const { return false; }

    // Lists the Ref and UIEvent fields that code sets up itself, which no builder records, so that
    // copies remap them as well; call the base.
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

    // One recorded field, visited on whichever copy of the component is being remapped.
    struct RecordedRef {
        virtual ~RecordedRef() = default;
        virtual void visit(Component& self, RefVisitor& visitor) const = 0;
        virtual bool sameField(const RecordedRef& other) const = 0;
    };
    template <class Owner, class F>
    struct MemberRef final : RecordedRef {
        explicit MemberRef(F Owner::*f) : field(f) {}
        void visit(Component& self, RefVisitor& visitor) const override { visitor(static_cast<Owner&>(self).*field); }
        bool sameField(const RecordedRef& other) const override {
            const auto* o = dynamic_cast<const MemberRef*>(&other);
            return o && o->field == field;
        }
        F Owner::*field;
    };
    // The recorded fields and then the ones visitRefs lists.
    void visitAllRefs(RefVisitor& visitor);

    // Shared by the copies of a template; recording on a shared list copies it first.
    std::shared_ptr<const std::vector<std::shared_ptr<const RecordedRef>>> m_Recorded;

    SceneObject* m_Owner = nullptr;
    Cloner m_Clone = nullptr;
    bool m_Enabled = true;
    bool m_IsOn = false;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_StartQueued = false;
    bool m_Destroying = false;
};

template <class Owner, class F>
requires std::derived_from<Owner, Component>
void Component::recordRef(F Owner::*field) {
    if (!dynamic_cast<Owner*>(this)) throw std::logic_error("recordRef: the component does not hold that field.");
    const MemberRef<Owner, F> entry(field);
    if (m_Recorded)
        for (const auto& r : *m_Recorded)
            if (r->sameField(entry)) return;
    auto list = m_Recorded ? std::make_shared<std::vector<std::shared_ptr<const RecordedRef>>>(*m_Recorded)
                           : std::make_shared<std::vector<std::shared_ptr<const RecordedRef>>>();
    list->push_back(std::make_shared<const MemberRef<Owner, F>>(field));
    m_Recorded = std::move(list);
}

}  // namespace Velmo::Engine
