/*
 * Ties the object clips to the controller's registry, reached through E(), and to the shared
 * helpers in HeldClips. The create clip registers its records under a key; the move, turn and
 * scale clips look that key up once, when they start, so they act on what it holds at that moment.
 * These three capture at play, step in prepareFrame and land at pause, the last two gated by the
 * helper's m_Start.
 */
#include "cutscene/ObjectClips.h"

using namespace Velmo::Engine;
using ClipMath::Progress;

void ObjectCreateBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts() || !m_Asset->m_Object || m_Asset->m_ObjectKey.empty()) return;
    const ObjectCreate& a = *m_Asset;
    // The asset derives from PlaceFields, so it is passed a second time as its own placing.
    auto made = HeldClips::Create(E(), a.m_ObjectKey, a.m_Object, a, [](SceneObject& copy) {
        auto record = std::make_shared<ObjectInfo>();
        record->Obj = copy;
        return record;
    });
    auto list = std::make_shared<ObjectInfoList::element_type>();
    // Create hands back the base type; the lambda above makes nothing but ObjectInfo, which is
    // what lets the cast go unchecked.
    for (auto& r : made) list->push_back(std::static_pointer_cast<ObjectInfo>(r));
    E().AddObject(a.m_ObjectKey, std::move(list));
}
void ObjectCreateBehaviour::prepareFrame(const FrameInfo&) {}
void ObjectCreateBehaviour::onBehaviourPause(const FrameInfo&) {}

void ObjectMoveBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts() || m_Asset->m_ObjectKey.empty()) return;
    m_Move.Begin(E(), *m_Asset, HeldClips::Records(E().GetObjects(m_Asset->m_ObjectKey)));
}
void ObjectMoveBehaviour::prepareFrame(const FrameInfo& info) {
    // While the controller's time stands no step is taken, so the objects keep the pose of the
    // last one.
    if (Acts() && m_Move.m_Start && !E().TimeStands()) m_Move.Frame(*m_Asset, Progress(info));
}
void ObjectMoveBehaviour::onBehaviourPause(const FrameInfo&) {
    if (Acts() && m_Move.m_Start) m_Move.End();
}

void ObjectRotationBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts() || m_Asset->m_ObjectKey.empty()) return;
    const ObjectRotation& a = *m_Asset;
    m_Rotate.Begin(E(), a, HeldClips::Records(E().GetObjects(a.m_ObjectKey)));
}
void ObjectRotationBehaviour::prepareFrame(const FrameInfo& info) {
    if (Acts() && m_Rotate.m_Start && !E().TimeStands()) m_Rotate.Frame(Progress(info));
}
void ObjectRotationBehaviour::onBehaviourPause(const FrameInfo&) {
    if (Acts() && m_Rotate.m_Start) m_Rotate.End();
}

void ObjectScaleBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts() || m_Asset->m_ObjectKey.empty()) return;
    m_Scale.Begin(m_Asset->m_FollowTime, m_Asset->m_Scale, HeldClips::Records(E().GetObjects(m_Asset->m_ObjectKey)));
}
void ObjectScaleBehaviour::prepareFrame(const FrameInfo& info) {
    if (Acts() && m_Scale.m_Start && !E().TimeStands()) m_Scale.Frame(Progress(info));
}
void ObjectScaleBehaviour::onBehaviourPause(const FrameInfo&) {
    if (Acts() && m_Scale.m_Start) m_Scale.End();
}

void ObjectRemoveBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (Acts() && !m_Asset->m_ObjectKey.empty()) E().ObjectRemove(m_Asset->m_ObjectKey);
}
void ObjectRemoveBehaviour::prepareFrame(const FrameInfo&) {}
void ObjectRemoveBehaviour::onBehaviourPause(const FrameInfo&) {}
