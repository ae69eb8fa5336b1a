/*
 * Lets a cut-scene steer its own playing, through the controller's flags, a second controller or
 * the scene's clock. The flee and pause clips work as a pair: the flee clip starts a copy of the
 * shared cut-scene marked IsFleeCutScene, a pause point inside that copy holds it, and the end of
 * the flee clip lets it go on. Clips with an m_Start flag undo or finish at their end only what
 * their own start began.
 */
#include "cutscene/FlowClips.h"

#include <string>

#include "battle/ActionFrameControl.h"
#include "battle/HeroControl.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "ui/Extensions/GUIExtensions.h"

using namespace Velmo::Engine;

void OtherStopPointBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (Acts()) E().Stop = true;
}
void OtherStopPointBehaviour::prepareFrame(const FrameInfo&) {}
void OtherStopPointBehaviour::onBehaviourPause(const FrameInfo&) {}

void OtherPausePointBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (Acts()) m_Start = true;
}
void OtherPausePointBehaviour::prepareFrame(const FrameInfo&) {}
// The hold comes at the end of the clip, so the clip's place and length together decide where the
// cut-scene stands still.
void OtherPausePointBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Bound() || !m_Start) return;
    TimeLineEditor& e = E();
    if (e.IsFleeCutScene) {
        e.PlayToPause();
        return;
    }
    // Nothing resumes a skill's own cut-scene: held here, the battle would never go on.
    Console::error("Pause point in the cut-scene of skill " + e.Name() + ": nothing resumes it, the cut-scene is ended");
    e.Stop = true;
}

void OtherFleePointBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    TimeLineEditor& e = E();
    if (e.MissDefenders.empty() || !e.scene()) return;
    auto prefab = AssetCatalogue::instance().load<Prefab>(OtherFleePoint::FleePath);
    if (!prefab) return;
    SceneObject* parent = e.sceneObject().parent();
    SceneObject& copy = e.scene()->instantiate(prefab->root(), parent);
    TimeLineEditor* flee = copy.getComponent<TimeLineEditor>();
    if (!flee) return;
    m_TimeLine = flee;
    copy.setActive(true);
    GUIExtensions::SetLayer(copy, parent ? parent->layer() : e.sceneObject().layer());
    // Set before Play, since a pause point in the copy reads it to choose between holding and
    // ending.
    flee->IsFleeCutScene = true;
    // The copy gets the same stage and attacker, but the evaders take the place of the defenders,
    // so its defender clips act on them.
    flee->SetData(e.Parameter(), e.HeroGroupId, e.Attacker.get(), e.MissDefenders, e.SkillNamePic(), e.LoadUnit);
    flee->EndReset = true;
    flee->Play();
    m_Start = true;
}
void OtherFleePointBehaviour::prepareFrame(const FrameInfo&) {}
void OtherFleePointBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Bound() || !m_Start || !m_Asset->m_Enable || E().MissDefenders.empty()) return;
    // Also when the flee cut-scene has not reached its pause point yet: it passes it then.
    if (m_TimeLine) m_TimeLine->ResumeAtPause();
}

void OtherTimeScaleBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts() || !E().scene()) return;
    Scene& s = *E().scene();
    m_OldTimeScale = s.time().timeScale;
    // The scale multiplies the speed it finds: at speed 2 a scale of 0.5 gives 1, and 2 is what
    // comes back at the end.
    m_RecordTime = m_OldTimeScale * m_Asset->m_Scale;
    s.setTimeScale(m_RecordTime);
    // Kept because the speed alone would not show a choice that happens to equal the clip's speed.
    m_SpeedWrites = SpeedControl::TimeScaleWrites();
    m_Start = true;
}
void OtherTimeScaleBehaviour::prepareFrame(const FrameInfo&) {}
void OtherTimeScaleBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!m_Start || !m_Asset || !m_Asset->m_Enable) return;
    // The clock must be restored even when the controller is already gone, so the current scene
    // stands in for the controller's own.
    Scene* s = m_TimeLineEditor ? m_TimeLineEditor->scene() : Scene::current();
    if (!s) return;
    // The player's speed choice made meanwhile stands, also when it equals the clip's speed.
    if (s->time().timeScale == m_RecordTime && SpeedControl::TimeScaleWrites() == m_SpeedWrites)
        s->setTimeScale(m_OldTimeScale);
}
