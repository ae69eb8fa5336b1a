/*
 * Passes changes and queries on a created thing to its holders or its particle effect, and does
 * nothing or gives a neutral answer once those are gone.
 */
#include "cutscene/TimeLineEnum.h"

#include "engine/Math/Quaternion.h"
#include "engine/Scene/Scene.h"

using namespace Velmo::Engine;

// The angles are stored first, so the getter returns them even without a holder.
void HeldInfo::LocalRotation(Vector3 euler) {
    m_LocalRotation = euler;
    if (ParentObj) ParentObj->transform().setLocalRotation(Quaternion::euler(euler));
}

Vector3 HeldInfo::LocalScale() const { return ParentObj ? ParentObj->transform().localScale() : Vector3::one(); }

void HeldInfo::LocalScale(Vector3 scale) {
    if (ParentObj) ParentObj->transform().setLocalScale(scale);
}

void HeldInfo::Destroy() {
    if (MirrorObj) Velmo::Engine::destroy(MirrorObj.get());
}

void ParticleInfo::Stop(bool withChildren) {
    if (Particle) Particle->stop(withChildren);
}

bool ParticleInfo::IsAlive(bool withChildren) const { return Particle && Particle->isAlive(withChildren); }
