#include "cutscene/LocalCutScenes.h"

#include <memory>
#include <string>

#include "cutscene/DamageValueClips.h"
#include "cutscene/StageEffectClips.h"
#include "cutscene/TimeLineEditor.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Timeline/PlayableDirector.h"
#include "engine/Timeline/TimelineAsset.h"

using namespace Velmo::Engine;

namespace {

// The skill's damage in two numbers while the camera shakes, then a long hold that a skip cuts.
void Skill(TimelineAsset& t) {
    OtherShack shake;
    shake.m_Speed = 2;
    shake.m_AmplitudeX = 6.0f;
    shake.m_AmplitudeY = 3.0f;
    t.track("Shake").clip(0.3, 0.4, shake);
    OtherDamageValue hits;
    hits.m_Hit = 2;
    t.track(TimeLineEditor::HitGroup).track("Numbers").clip(0.3, 0.6, hits);
    t.track("Hold").clip(0.9, 3.1, OtherShack{});
}

// The hero's new style: a short tremble of the attacker.
void Style(TimelineAsset& t) {
    OtherShack tremble;
    tremble.m_Target = OtherShack::ShackTarget::Attacker;
    tremble.m_Speed = 2;
    tremble.m_AmplitudeX = 4.0f;
    t.track("Tremble").clip(0.2, 1.0, tremble);
}

struct CutScene {
    const char* Picture;
    void (*Build)(TimelineAsset&);
};

constexpr CutScene CutScenes[] = {{"Blaze", Skill}, {"Style_Attack", Style}, {"Style_Guard", Style}};

std::string AssetPath(const std::string& picture) { return "Assets/Bundles/Skill/" + picture + ".prefab"; }

}  // namespace

namespace LocalCutScenes {

void Register() {
    for (const CutScene& c : CutScenes) {
        auto timeline = std::make_shared<TimelineAsset>(c.Picture);
        c.Build(*timeline);
        AssetCatalogue::instance().registerPrefab(AssetPath(c.Picture), [timeline](SceneObject& root) {
            root.addComponent<PlayableDirector>().playableAsset = timeline;
            root.addComponent<TimeLineEditor>();
        });
    }
}

}  // namespace LocalCutScenes
