#include "cutscene/LocalCutScenes.h"

#include <memory>
#include <string>

#include "cutscene/DamageValueClips.h"
#include "cutscene/FlowClips.h"
#include "cutscene/StageEffectClips.h"
#include "cutscene/TimeLineEditor.h"
#include "cutscene/UnitClips.h"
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

// The built-in flee cut-scene of the defenders a skill missed: they hop back, hold at the pause
// point until the skill's flee point ends, and return.
void FleeJump(TimelineAsset& t) {
    UnitMove dodge;
    dodge.m_Target = TimeLineEnum::HeroType::Defender;
    dodge.m_Offset = {0.0f, 0.0f, -120.0f};
    dodge.m_Hight = 60.0f;
    dodge.m_HightPower = 0.5f;
    UnitMove back = dodge;
    back.m_Type = TimeLineEnum::MoveType::BackToOrigin;
    t.track("Dodge").clip(0.0, 0.2, dodge).clip(0.3, 0.2, back);
    t.track("Pause").clip(0.2, 0.05, OtherPausePoint{});
}

void RegisterCutScene(const std::string& path, const std::string& name, void (*build)(TimelineAsset&)) {
    auto timeline = std::make_shared<TimelineAsset>(name);
    build(*timeline);
    AssetCatalogue::instance().registerPrefab(path, [timeline](SceneObject& root) {
        root.addComponent<PlayableDirector>().playableAsset = timeline;
        root.addComponent<TimeLineEditor>();
    });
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
    for (const CutScene& c : CutScenes) RegisterCutScene(AssetPath(c.Picture), c.Picture, c.Build);
    RegisterCutScene(OtherFleePoint::FleePath, "FleeJump", FleeJump);
}

}  // namespace LocalCutScenes
