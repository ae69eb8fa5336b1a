/*
 * Passes a component's calls on to its owner and scene: a change of the enabled flag goes through
 * the scene's refresh, which delivers the hooks, and routines belong to the scene, so without one
 * starting throws and stopping does nothing.
 */
#include "engine/Scene/Component.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

#include <stdexcept>

namespace Velmo::Engine {

Transform& Component::transform() const { return m_Owner->transform(); }

const std::string& Component::name() const { return m_Owner->name(); }

Scene* Component::scene() const { return m_Owner ? m_Owner->scene() : nullptr; }

void Component::setEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // The new flag must be stored by now, as refresh reads it.
    if (Scene* s = scene()) s->refresh(*this);
}

void Component::visitAllRefs(RefVisitor& visitor) {
    if (m_Recorded)
        for (const auto& r : *m_Recorded) r->visit(*this, visitor);
    visitRefs(visitor);
}

RoutineHandle Component::startRoutine(Routine routine) {
    Scene* s = scene();
    if (!s) throw std::logic_error("Routine cannot start on '" + name() + "': the object is not in a scene.");
    return s->startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& handle) {
    if (Scene* s = scene()) s->stopRoutine(handle);
}

void Component::stopAllRoutines() {
    if (Scene* s = scene()) s->stopRoutinesOf(*this);
}

}  // namespace Velmo::Engine
