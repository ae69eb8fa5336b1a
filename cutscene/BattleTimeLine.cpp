/*
 * Binds a battle window's stage to a cut-scene controller and starts it. PlayInBattle puts two
 * callbacks on the controller, hands it the parameter block gathered from the window together with
 * the fighters, and then plays. Gathering is not read-only: it adds components to window objects
 * that lack them, and a later cut-scene finds and reuses the ones added before.
 */
#include "cutscene/BattleTimeLine.h"

#include "battle/BattleWnd.h"
#include "battle/DamageValue.h"
#include "cutscene/SetIn.h"
#include "cutscene/TimeLineEditor.h"

using namespace Velmo::Engine;

namespace {

// A null object gives a null reference, so a window without that backdrop still yields a parameter
// block. The lookup comes before the add, so repeated cut-scenes do not stack components.
template <class T>
Ref<T> FindOrAdd(const Ref<SceneObject>& object) {
    if (!object) return nullptr;
    if (T* found = object->getComponent<T>()) return found;
    return &object->addComponent<T>();
}

// The battle holds a slot for each cut-in template; the cut-scenes own what it holds.
Ref<SetIn> SetInOf(const Ref<SceneObject>& object, bool reverse) {
    if (!object) return nullptr;
    if (SetIn* found = object->getComponent<SetIn>()) return found;
    // The active flag is read before BuildSetIn and written back after it, so a hidden template
    // stays hidden whatever the build does to the flag.
    const bool active = object->activeSelf();
    BuildSetIn(*object, reverse);
    object->setActive(active);
    return object->getComponent<SetIn>();
}

Ref<SceneObject> ObjectOf(const Ref<SpriteRenderer>& renderer) { return renderer ? &renderer->sceneObject() : nullptr; }

}  // namespace

TimeLineEditorParameter TimeLineParamter(BattleWnd& wnd) {
    TimeLineEditorParameter p;
    p.MainCamera = wnd.MainCamera;
    p.LookAt = wnd.LookAt;
    p.Distance = wnd.Distance;
    p.FloorTransform = ObjectOf(wnd.Floor);
    p.MidTransform = ObjectOf(wnd.Mid);
    p.Back02Transform = ObjectOf(wnd.Back02);
    p.Back01Transform = wnd.Back01Parent;
    p.FrontRightTransform = wnd.FrontRightParent;
    p.FrontLeftTransform = wnd.FrontLeftParent;
    p.Monochrome = FindOrAdd<SpriteRenderer>(wnd.Monochrome);
    p.NoFollowCameraMonochrome = FindOrAdd<SpriteRenderer>(wnd.NoFollowCameraMonochrome);
    p.SpriteBackground = FindOrAdd<SpriteRenderer>(wnd.SpriteBackground);
    p.NoFollowCameraSpriteBackground = FindOrAdd<SpriteRenderer>(wnd.NoFollowCameraSpriteBackground);
    // Nothing is added here, unlike for the backdrops: without a prefab the damage clips make no
    // numbers but still report the hits.
    if (wnd.DamageValueTemplate) p.DamageValuePrefab = wnd.DamageValueTemplate->getComponent<DamageValue>();
    p.SetInPrefab = SetInOf(wnd.SetInTemplate, false);
    p.SetInReversePrefab = SetInOf(wnd.SetInReverseTemplate, true);
    p.HeroParent = wnd.HeroControlParent;
    p.SpotlightBackground = FindOrAdd<SpriteRenderer>(wnd.SpotlightBackground);
    p.SpotlightCircle = wnd.SpotlightCircle;
    p.SpotlightCircleMask = FindOrAdd<SpriteRenderer>(wnd.SpotlightCircleMask);
    p.SpotlightSide = wnd.SpotlightSide;
    p.SpotlightSideMask = FindOrAdd<SpriteRenderer>(wnd.SpotlightSideMask);
    p.BattleStartSound = wnd.BattleStartSound;
    return p;
}

void TimeLineEditor::PlayInBattle(BattleWnd& wnd, PlayArgs args) {
    EndReset = false;
    JumpHPUpdateInfoAction = [window = Ref<BattleWnd>(wnd)](const Velmo::Guid& id, int64_t hp) {
        if (window) window->MonsterJumpHP(id, hp);
    };
    EndAction = [end = std::move(args.EndAction)](TimeLineEditor& e) {
        if (end) end(e);
    };
    // Callbacks and data are in place before Play, so a clip that runs as soon as playing starts
    // finds them.
    SetData(TimeLineParamter(wnd), std::move(args.HeroGroupId), args.Attacker, args.Defenders,
            std::move(args.SkillNamePic), std::move(args.LoadUnit));
    Play();
}
