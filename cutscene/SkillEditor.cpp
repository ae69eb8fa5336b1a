/*
 * Stages a skill cut-scene between two rows of three units and puts the stage back when it ends.
 * Starting up restores the saved choices, fills the slots that Side hands out with units and
 * applies the choices to them. ClickATK picks attacker and defenders, Preview loads the skill's
 * prefab and plays it, and the end callback leads to TimeLineEnd; TimeLine is set while a
 * cut-scene plays and keeps a second one out. SkillPreview::Run builds such a stage in a scene of
 * its own, steps it with a scripted clock and prints what is played.
 */
#include "cutscene/SkillEditor.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ostream>
#include <tuple>
#include <typeinfo>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Sound/SoundManager.h"
#include "battle/BattleWnd.h"
#include "battle/CycleBackground.h"
#include "battle/DamageValue.h"
#include "battle/DefenderInfo.h"
#include "battle/HeroControl.h"
#include "cutscene/SetIn.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/Timeline/PlayableDirector.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::Model::DamageInfo;

namespace {

Velmo::Platform::IPreferences& Prefs() { return PlatformServices::RequirePreferences(); }

HeroControl* View(const Ref<HeroControl>& r) { return r.get(); }

}  // namespace

// Gives the miss and dead flags of one defender. MISS makes every defender a miss. When the skill
// takes in all, HIT and DEAD spare the selected one, which is missed, so that one run shows both
// outcomes; against a single target the selection changes nothing.
SkillEditor::Outcome SkillEditor::DefenderOutcome(ShowGroup group, bool allSkill, bool selected) {
    switch (group) {
    case ShowGroup::MISS: return {true, false};
    case ShowGroup::HIT: return {allSkill && selected, false};
    case ShowGroup::DEAD:
        if (allSkill && selected) return {true, false};
        return {false, true};
    }
    // Reached for a value outside the three groups, which a number read from the preferences can
    // be.
    return {};
}

// The id names both the directory and the file: folder 10001 and id 1000101 give
// "Skill/10001/1000101/1000101.prefab" below the bundle path.
std::string SkillEditor::SkillAssetPath(const std::string& folder, const std::string& skillId) {
    return GData::AssetBundlePath + "Skill/" + folder + "/" + skillId + "/" + skillId + ".prefab";
}

// Hands out pointers to the slots themselves, so that start can fill them through the array. Index
// 0 is place 1, and index 1, the middle, is the place of a boss.
std::array<SkillEditor::Ref<HeroControl>*, 3> SkillEditor::Side(bool isRight) {
    if (isRight) return {&RightHero01, &RightHero02, &RightHero03};
    return {&LeftHero01, &LeftHero02, &LeftHero03};
}

void SkillEditor::start() {
    // A view narrower than about 16:9 gets a larger field of view in proportion: 60 at an aspect
    // of 1.3333 becomes about 80. Wider views keep theirs.
    if (MainCamera && MainCamera->aspect < 1.7777f)
        MainCamera->fieldOfView = MainCamera->fieldOfView * 1.7777f / MainCamera->aspect;
    GData::skillEditor = this;
    SoundManager::Initialize();
    GData::Sound = Sound;
    GData::MainCanvas = &sceneObject();

    auto& p = Prefs();
    BackgroundString = p.GetString(BACKGROUND, "100101");
    SkillFolderString = p.GetString(SKILL_FOLDER, "10001");
    SkillIDString = p.GetString(SKILL_ID, "1000101");
    ShowInFields(BackgroundInputs, BackgroundString);
    ShowInFields(SkillFolderInputs, SkillFolderString);
    ShowInFields(SkillIDInputs, SkillIDString);
    const std::string hurt = p.GetString(HURT, "100");
    if (HurtInput) HurtInput->setText(hurt);
    int64_t parsed = 0;
    // Reads the leading digits, so "250x" gives 250. Text that does not start with a number, or
    // one too large for 64 bits, leaves Hurt as it was, while the field still shows the stored
    // text.
    if (std::from_chars(hurt.data(), hurt.data() + hurt.size(), parsed).ec == std::errc()) Hurt = parsed;
    NowShowGroup = static_cast<ShowGroup>(p.GetInt(SHOW_GROUP, 0));
    // Zero stands for a skill on all defenders; the default of 1 gives a single target.
    AllSkill = p.GetInt(SOLO_OR_ALL, 1) == 0;

    RightIDString = p.GetString(RIGHT_ID, "10001");
    ShowInFields(RightIDInputs, RightIDString);
    // Here zero is also the default, so a side with nothing stored begins in style A and normal
    // mode.
    RightStyleA = p.GetInt(RIGHT_STYLE, 0) == 0;
    RightMode = p.GetInt(RIGHT_MODE, 0) == 0 ? Mode::NORMAL : Mode::BOSS;
    RightShadowScaleX = p.GetFloat(RIGHT_SHADOW_SCALE_X, 1.0f);
    RightShadowScaleY = p.GetFloat(RIGHT_SHADOW_SCALE_Y, 1.0f);
    LeftIDString = p.GetString(LEFT_ID, "10001");
    ShowInFields(LeftIDInputs, LeftIDString);
    LeftStyleA = p.GetInt(LEFT_STYLE, 0) == 0;
    LeftMode = p.GetInt(LEFT_MODE, 0) == 0 ? Mode::NORMAL : Mode::BOSS;
    LeftShadowScaleX = p.GetFloat(LEFT_SHADOW_SCALE_X, 1.0f);
    LeftShadowScaleY = p.GetFloat(LEFT_SHADOW_SCALE_Y, 1.0f);
    // Without stored values the boss stands at the left side's middle place.
    const Vector3 boss = BattleWnd::LeftPosition[1];
    LeftBossPosition.x = p.GetFloat(LEFT_BOSS_POSITION_X, boss.x);
    LeftBossPosition.y = p.GetFloat(LEFT_BOSS_POSITION_Y, boss.y);
    // The depth is not stored but worked out from y, so the line for y must come first.
    LeftBossPosition.z = HeroControl::GetShadowScaleOneZ(LeftBossPosition.y);
    LeftBossScale = {p.GetFloat(LEFT_BOSS_SCALE_X, 1.0f), p.GetFloat(LEFT_BOSS_SCALE_Y, 1.0f), 1.0f};
    LookAt = {p.GetFloat(LOOK_AT_X, 0.0f), p.GetFloat(LOOK_AT_Y, 0.0f), 0.0f};
    Distance = p.GetFloat(DISTANCE, 1800.0f);
    IsCycleBackground = p.GetInt(CYCLE_BACKGROUND, 0) == 1;
    FrontRightX = p.GetFloat(FRONT_RIGHT_X, 0.0f);
    FrontRightY = p.GetFloat(FRONT_RIGHT_Y, 0.0f);
    FrontLeftX = p.GetFloat(FRONT_LEFT_X, 0.0f);
    FrontLeftY = p.GetFloat(FRONT_LEFT_Y, 0.0f);
    // The first pair spells out the type that the others convert to. The numbers are copied when
    // the list is built, so nothing that setText sets off can change a value still to be shown.
    // Fields that are not bound are skipped.
    for (auto [field, value] : {std::pair{&RightShadowScaleXInput, RightShadowScaleX},
                                {&RightShadowScaleYInput, RightShadowScaleY},
                                {&LeftShadowScaleXInput, LeftShadowScaleX},
                                {&LeftShadowScaleYInput, LeftShadowScaleY},
                                {&LeftBossPositionXInput, LeftBossPosition.x},
                                {&LeftBossPositionYInput, LeftBossPosition.y},
                                {&LeftBossScaleXInput, LeftBossScale.x},
                                {&LeftBossScaleYInput, LeftBossScale.y},
                                {&LookAtXInput, LookAt.x},
                                {&LookAtYInput, LookAt.y},
                                {&DitanceInput, Distance},
                                {&FrontRightXInput, FrontRightX},
                                {&FrontRightYInput, FrontRightY},
                                {&FrontLeftXInput, FrontLeftX},
                                {&FrontLeftYInput, FrontLeftY}})
        if (*field) (*field)->setText(ShowNumber(value));

    static const char* const names[2][3] = {{"LeftHero01", "LeftHero02", "LeftHero03"},
                                            {"RightHero01", "RightHero02", "RightHero03"}};
    for (bool isRight : {true, false}) {
        auto side = Side(isRight);
        const HeroControl* source = HeroControlPrefab ? HeroControlPrefab->component<HeroControl>() : nullptr;
        // Without a prefab or a parent the loop makes no unit and the slots stay empty, which is
        // why the methods below test each unit.
        for (int i = 0; i < 3 && source && ControlParent; ++i) {
            HeroControl& unit = scene()->instantiate(*source, ControlParent.get());
            unit.sceneObject().setName(names[isRight ? 1 : 0][i]);
            unit.sceneObject().setActive(true);
            const Vector3 home = isRight ? BattleWnd::RightPosition[static_cast<size_t>(i)]
                                         : BattleWnd::LeftPosition[static_cast<size_t>(i)];
            unit.Initialize(!isRight, home, nullptr);
            unit.SetIsStyleA(isRight ? RightStyleA : LeftStyleA);
            // Holds a Ref instead of `this` and tests it at each click, so a click that outlives
            // the editor does nothing.
            unit.ClickAction = [editor = Ref<SkillEditor>(*this)](HeroControl& clicked) {
                if (editor) editor->SelectHero(clicked);
            };
            *side[static_cast<size_t>(i)] = unit;
        }
        ShowFigures(isRight);
    }
    // The steps from here put the restored values on the stage, and so follow the making of the
    // units.
    LoadBackground();
    ApplyShowGroupWord();
    ApplySoloOrAllWord();
    ApplyCamera();
    ApplySelection();
    ApplyStyleWords();
    ApplyModeWords();
    ApplyShadowFactors();
    ApplyCycleBackground();
    ApplyFrontPositions();
    ApplyBossPosition();
    ApplyBossScale();
    // Set last, when the saved values have all been applied.
    Started = true;
}

// Gives a side's units their data, style and waiting pose. In boss mode the middle unit gets the
// side's id and the outer two an empty one; in normal mode all three share the id.
void SkillEditor::ShowFigures(bool isRight) {
    const bool boss = (isRight ? RightMode : LeftMode) == Mode::BOSS;
    const std::string& id = isRight ? RightIDString : LeftIDString;
    auto side = Side(isRight);
    for (size_t i = 0; i < 3; ++i) {
        HeroControl* unit = side[i]->get();
        if (!unit) continue;
        const bool middle = i == 1;
        // The stored boss scale belongs to the left side alone; a boss on the right keeps a scale
        // of one.
        const Vector3 scale = middle && !isRight && boss ? LeftBossScale : Vector3::one();
        unit->SetDataWithId(boss && !middle ? std::string() : id, scale);
        unit->SetIsStyleA(isRight ? RightStyleA : LeftStyleA);
        unit->SetWait(true);
    }
}

void SkillEditor::ApplyCamera() {
    if (!MainCamera) return;
    // Backs away from LookAt along the camera's own line of sight, leaving its rotation alone.
    // Unturned, with LookAt at the origin and a Distance of 1800, the camera stands at z = -1800.
    const Vector3 back = MainCamera->transform().rotation() * Vector3{0.0f, 0.0f, -1.0f};
    MainCamera->transform().setPosition(LookAt + back * Distance);
}

// Sets RightHero and LeftHero and the arrows from the stored numbers 1 to 3. A stored -1 matches
// no unit and clears the side's choice.
void SkillEditor::ApplySelection() {
    auto& p = Prefs();
    for (bool isRight : {true, false}) {
        const bool boss = (isRight ? RightMode : LeftMode) == Mode::BOSS;
        const int32_t chosen = p.GetInt(isRight ? RIGHT_SELECT_HERO : LEFT_SELECT_HERO, 2);
        auto side = Side(isRight);
        Ref<HeroControl>& selected = isRight ? RightHero : LeftHero;
        selected = nullptr;
        for (int32_t n = 1; n <= 3; ++n) {
            HeroControl* unit = side[static_cast<size_t>(n - 1)]->get();
            // A side in boss mode has no selected hero, whatever is stored; ClickATK takes its
            // middle unit instead. The stored number is kept for the return to normal mode.
            const bool on = !boss && n == chosen;
            if (unit) unit->ShowArrow(on);
            if (on) selected = unit;
        }
    }
}

void SkillEditor::SelectHero(HeroControl& hero) {
    auto& p = Prefs();
    for (bool isRight : {true, false}) {
        auto side = Side(isRight);
        const char* key = isRight ? RIGHT_SELECT_HERO : LEFT_SELECT_HERO;
        const int32_t stored = p.GetInt(key, 2);
        // Clicking the chosen unit again drops the choice: with 2 stored, a click on unit 2 stores
        // -1 and one on unit 3 stores 3. The unit matches a slot on one side only, so the other
        // side's number stays.
        for (int32_t n = 1; n <= 3; ++n)
            if (side[static_cast<size_t>(n - 1)]->get() == &hero) p.SetInt(key, stored == n ? -1 : n);
    }
    PlayerPrefsManager::Commit();
    // Reads the choice back from the preferences, so it must come after the new number is stored.
    ApplySelection();
}

void SkillEditor::ClickATK(bool isRight) {
    const bool otherBoss = (isRight ? LeftMode : RightMode) == Mode::BOSS;
    const bool ownBoss = (isRight ? RightMode : LeftMode) == Mode::BOSS;
    auto other = Side(!isRight);
    std::vector<Ref<HeroControl>> defenders;
    // The boss test comes before AllSkill: against a boss the middle unit is the only defender,
    // even for a skill on all.
    if (otherBoss) {
        defenders.push_back(*other[1]);
    } else if (AllSkill) {
        for (auto* unit : other) defenders.push_back(*unit);
    } else if (const Ref<HeroControl>& selected = isRight ? LeftHero : RightHero) {
        defenders.push_back(selected);
    }
    Ref<HeroControl> attacker = ownBoss ? *Side(isRight)[1] : (isRight ? RightHero : LeftHero);
    startRoutine(Preview(isRight ? RightIDString : LeftIDString, SkillIDString, attacker, std::move(defenders)));
}

// Loads the skill's prefab and plays it with the given units. The arguments are taken by value
// because the routine goes on after ClickATK has returned, when references to its locals or to
// texts edited meanwhile would no longer hold.
Routine SkillEditor::Preview(std::string idText, std::string skillId, Ref<HeroControl> attacker,
                             std::vector<Ref<HeroControl>> defenders) {
    if (idText.empty() || skillId.empty() || !attacker || defenders.empty()) co_return;
    auto request = AssetCatalogue::instance().loadAsync(SkillAssetPath(SkillFolderString, skillId));
    co_await request;
    auto prefab = request->asset<Prefab>();
    // Tested after the wait, not before it: two quick clicks can both be loading, and the one that
    // finishes second finds TimeLine set and stops here. The scene too may have gone in the
    // meantime.
    if (!prefab || TimeLine || !scene()) co_return;
    SceneObject& copy = scene()->instantiate(prefab->root(), &sceneObject());
    copy.setActive(true);
    TimeLineEditor* editor = copy.getComponent<TimeLineEditor>();
    // A prefab without a TimeLineEditor on its root cannot be played, so its copy is destroyed
    // before the interface has been hidden.
    if (!editor) {
        scene()->destroy(copy);
        co_return;
    }
    TimeLine = editor;
    if (Interface) Interface->setActive(false);
    std::vector<HeroControl*> all{View(RightHero01), View(RightHero02), View(RightHero03),
                                  View(LeftHero01),  View(LeftHero02),  View(LeftHero03)};
    for (HeroControl* unit : all) {
        if (!unit) continue;
        unit->ShowArrow(false);
        unit->ShowElement(false);
        // Only the attacker and the defenders stay visible; the other units fade from 1 to 0 and
        // are brought back by TimeLineEnd.
        const bool acting = unit == attacker.get() || std::any_of(defenders.begin(), defenders.end(),
                                                                  [unit](const auto& d) { return d.get() == unit; });
        if (!acting) unit->Fade(1.0f, 0.0f);
    }
    TimeLineEditor::DefenderList records;
    for (const auto& d : defenders) {
        if (!d) continue;
        auto damage = std::make_shared<DamageInfo>();
        damage->Effect = DamageInfo::EffectEnum::ATTACK;
        damage->Value = Hurt;
        damage->ElementRate = 1.0f;
        damage->IsCrit = true;
        // The defenders come from one side, so only that side's selection can match here. A boss
        // never does, as its side has no selected hero, and so under DEAD it dies even with
        // AllSkill on.
        const Outcome o = DefenderOutcome(NowShowGroup, AllSkill, d == RightHero || d == LeftHero);
        damage->IsMiss = o.miss;
        damage->IsDead = o.dead;
        auto record = std::make_shared<DefenderInfo>(d.get(), damage);
        if (TempHurtVoice) record->HurtVoices({TempHurtVoice});
        records.push_back(std::move(record));
    }
    editor->EndReset = true;
    editor->SkillId = skillId;
    // Set before Play, so that even a cut-scene which ends at once brings the interface back.
    editor->EndAction = [self = Ref<SkillEditor>(*this)](TimeLineEditor& e) {
        if (self) self->TimeLineEnd(e);
    };
    editor->SetData(TimeLineParamter(), idText, attacker.get(), records, "", nullptr);
    // The hook runs between SetData and Play: the defenders are already handed over and nothing
    // has moved yet, so it can still wrap the callbacks.
    if (Playing) Playing(*editor);
    editor->Play();
}

// Collects what a cut-scene needs of the stage.
TimeLineEditorParameter SkillEditor::TimeLineParamter() const {
    TimeLineEditorParameter p;
    // An unbound plate becomes a null object instead of being dereferenced.
    auto object = [](const SpriteRef& r) -> ObjectRef { return r ? &r->sceneObject() : nullptr; };
    p.MainCamera = MainCamera;
    p.LookAt = LookAt;
    p.Distance = Distance;
    p.FloorTransform = object(Floor);
    p.MidTransform = object(Mid);
    p.Back02Transform = object(Back02);
    // This layer and the two front ones are handed over as the parents of their plates, unlike the
    // floor, middle and second back layers.
    p.Back01Transform = Back01Parent;
    p.FrontRightTransform = FrontRightParent;
    p.FrontLeftTransform = FrontLeftParent;
    p.Monochrome = Monochrome;
    p.NoFollowCameraMonochrome = NoFollowCameraMonochrome;
    p.SpriteBackground = SpriteBackground;
    p.NoFollowCameraSpriteBackground = NoFollowCameraSpriteBackground;
    p.DamageValuePrefab = DamageValuePrefab;
    p.SetInPrefab = SetInPrefab;
    p.SetInReversePrefab = SetInReversePrefab;
    p.HeroParent = ControlParent;
    p.SpotlightBackground = SpotlightBackground;
    p.SpotlightCircle = SpotlightCircle;
    p.SpotlightCircleMask = SpotlightCircleMask;
    p.SpotlightSide = SpotlightSide;
    p.SpotlightSideMask = SpotlightSideMask;
    return p;
}

// Called by the cut-scene's end callback. Clearing TimeLine allows the next preview, and the reset
// comes before the units are shown again.
void SkillEditor::TimeLineEnd(TimeLineEditor& editor) {
    TimeLine = nullptr;
    if (Interface) Interface->setActive(true);
    editor.Reset();
    for (bool isRight : {true, false}) {
        const bool boss = (isRight ? RightMode : LeftMode) == Mode::BOSS;
        auto side = Side(isRight);
        for (size_t i = 0; i < 3; ++i) {
            HeroControl* unit = side[i]->get();
            // The outer units of a boss side were given no id, so they are left faded out.
            if (!unit || (boss && i != 1)) continue;
            unit->Fade(0.0f, 1.0f);
            unit->ShowElement(true);
        }
    }
    // Preview hid all the arrows; this puts back those of the stored choices.
    ApplySelection();
}

void SkillEditor::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(DamageValuePrefab);
    v(SetInPrefab);
    v(SetInReversePrefab);
    v(MainCamera);
    for (SpriteRef* r : {&Back01, &Back02, &Mid, &Floor, &FrontRight, &FrontLeft, &Monochrome,
                         &NoFollowCameraMonochrome, &SpriteBackground, &NoFollowCameraSpriteBackground,
                         &SpotlightBackground, &SpotlightCircleMask, &SpotlightSideMask})
        v(*r);
    for (ObjectRef* r : {&Back01Parent, &FrontRightParent, &FrontLeftParent, &Interface, &ControlParent,
                         &SpotlightCircle, &SpotlightSide})
        v(*r);
    for (Ref<HeroControl>* r :
         {&RightHero01, &RightHero02, &RightHero03, &LeftHero01, &LeftHero02, &LeftHero03, &RightHero, &LeftHero})
        v(*r);
    v(TimeLine);
}

// Registers the builder during static initialisation, so that Run can load the editor by its path
// like any other prefab.
static const AssetRegistration kSkillEditorAsset(SkillEditor::Path, BuildSkillEditor);

// ---- the headless run ----------------------------------------------------------------------------

namespace SkillPreview {

namespace {

// Gives the readable name of the clip's dynamic type, or the mangled one if demangling fails. The
// text is copied into a string before the buffer, which __cxa_demangle allocates with malloc, is
// freed.
std::string TypeName(const PlayableAsset& asset) {
    const char* mangled = typeid(asset).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

void PrintTrack(std::ostream& out, const TrackAsset& track, const std::string& path) {
    const std::string name = path.empty() ? track.name() : path + "/" + track.name();
    for (const auto& clip : track.clips())
        out << "clip " << name << " " << clip.start << " +" << clip.duration << " "
            << (clip.asset ? TypeName(*clip.asset) : "?") << (track.muted() ? " (muted)" : "") << "\n";
    for (const auto& child : track.childTracks()) PrintTrack(out, *child, name);
}

SpriteRenderer& Plate(Scene& scene, const char* name, SceneObject* parent) {
    SceneObject& o = scene.createObject(name, parent);
    return o.addComponent<SpriteRenderer>();
}

}  // namespace

// Plays one skill without a window and writes its clips, defenders, numbers and end to `out`.
// Returns 0 once the cut-scene has ended, and 1 if none could be played or the end was not reached
// in time.
int Run(const std::string& skillId, const std::optional<std::string>& skillFolder, std::ostream& out) {
    Scene scene;
    ScriptedClock clock{scene, 1.0f / 30.0f};
    SceneObject& camera = scene.createObject("MainCamera");
    SceneObject& field = scene.createObject("Field");
    SceneObject& templates = scene.createObject("Templates");
    // Objects below an inactive parent are inactive too, so the templates take no part in the
    // scene themselves.
    templates.setActive(false);

    auto asset = AssetCatalogue::instance().load<Prefab>(SkillEditor::Path);
    SceneObject& root = scene.instantiate(asset->root(), nullptr);
    // Kept inactive while the stage is wired up, because start makes the units and needs the
    // camera, the prefab and ControlParent in place.
    root.setActive(false);
    SkillEditor& editor = *root.getComponent<SkillEditor>();
    editor.MainCamera = &camera.addComponent<Camera>();
    editor.HeroControlPrefab = AssetCatalogue::instance().load<Prefab>(HeroControl::Path);
    SceneObject& number = scene.createObject("DamageValue", &templates);
    BuildDamageValue(number);
    editor.DamageValuePrefab = number.getComponent<DamageValue>();
    SceneObject& setIn = scene.createObject("SetIn", &templates);
    BuildSetIn(setIn, false);
    editor.SetInPrefab = setIn.getComponent<SetIn>();
    SceneObject& setInReverse = scene.createObject("SetInReverse", &templates);
    BuildSetIn(setInReverse, true);
    editor.SetInReversePrefab = setInReverse.getComponent<SetIn>();
    editor.Floor = &Plate(scene, "Floor", &field);
    editor.Mid = &Plate(scene, "Mid", &field);
    editor.Back02 = &Plate(scene, "Back02", &field);
    SceneObject& cycle = scene.createObject("CycleBackground", &field);
    editor.CycleBackgroundControl = &cycle.addComponent<CycleBackground>();
    editor.Back01Parent = &scene.createObject("Back01Parent", &cycle);
    editor.Back01 = &Plate(scene, "Back01", editor.Back01Parent.get());
    editor.FrontRightParent = &scene.createObject("FrontRightParent", &field);
    editor.FrontRight = &Plate(scene, "FrontRight", editor.FrontRightParent.get());
    editor.FrontLeftParent = &scene.createObject("FrontLeftParent", &field);
    editor.FrontLeft = &Plate(scene, "FrontLeft", editor.FrontLeftParent.get());
    // The first two plates hang under the camera and so move with it; the NoFollowCamera pair and
    // the spotlight sheet stay on the field. All five begin hidden.
    for (auto [ref, name, parent] : {std::tuple{&editor.Monochrome, "Monochrome", &camera},
                                     {&editor.SpriteBackground, "SpriteBackground", &camera},
                                     {&editor.NoFollowCameraMonochrome, "NoFollowCameraMonochrome", &field},
                                     {&editor.NoFollowCameraSpriteBackground, "NoFollowCameraSpriteBackground", &field},
                                     {&editor.SpotlightBackground, "SpotlightBackground", &field}}) {
        *ref = &Plate(scene, name, parent);
        (*ref)->sceneObject().setActive(false);
    }
    editor.SpotlightCircle = &scene.createObject("SpotlightCircle", &field);
    editor.SpotlightCircleMask = &Plate(scene, "SpotlightCircleMask", editor.SpotlightCircle.get());
    editor.SpotlightSide = &scene.createObject("SpotlightSide", &field);
    editor.SpotlightSideMask = &Plate(scene, "SpotlightSideMask", editor.SpotlightSide.get());
    editor.SpotlightCircle->setActive(false);
    editor.SpotlightSide->setActive(false);
    editor.ControlParent = &scene.createObject("ControlParent", &field);

    root.setActive(true);
    // One frame lets start run. It reads the skill and folder from the preferences, so the
    // requested ones are set only afterwards, or they would be overwritten.
    clock.frames(1);
    editor.SkillIDString = skillId;
    if (skillFolder) editor.SkillFolderString = *skillFolder;
    out << "skill " << skillId << " from " << SkillEditor::SkillAssetPath(editor.SkillFolderString, skillId) << "\n";

    bool bound = false;
    bool ended = false;
    // The lambdas capture locals by reference, which holds because the cut-scene is stepped only
    // by runUntil below, while those locals still exist.
    editor.Playing = [&](TimeLineEditor& e) {
        bound = true;
        if (e.Asset)
            for (const auto& track : e.Asset->rootTracks()) PrintTrack(out, *track, "");
        for (const auto& d : e.Defenders())
            if (auto* unit = dynamic_cast<HeroControl*>(d->Control))
                out << "defender " << unit->sceneObject().name() << " damage " << d->DamageValue()
                    << (d->IsMiss() ? " miss" : "") << "\n";
        e.NumberShown = [&out, &e](const DefenderInfo& d, const DamageValueInfo& info) {
            const auto* unit = dynamic_cast<const HeroControl*>(d.Control);
            out << "number " << (unit ? unit->sceneObject().name() : "?") << " at "
                << (e.Director ? e.Director->time() : 0.0) << " " << (info.IsTotal ? "total " : "hit ") << info.Value
                << " of " << info.Hit << (info.IsMiss ? " miss" : "") << "\n";
        };
        // The callback set by Preview is copied before it is replaced and is called from the new
        // one, so TimeLineEnd still runs.
        auto end = e.EndAction;
        e.EndAction = [&ended, &out, end](TimeLineEditor& self) {
            // Worked out before `end` is called, since that resets the cut-scene. With Stop set,
            // the end counts only if the director has stopped as well; otherwise the clock keeps
            // running.
            ended = !self.Stop || (self.Director && self.Director->state() == PlayState::Stopped);
            out << "end" << (self.Stop ? " at a stop point" : "") << "\n";
            if (end) end(self);
        };
    };
    // The right side attacks, with modes, selection and damage taken from the stored preferences.
    editor.ClickATK(true);
    // Gives up after 30 * 120 = 3600 frames, two minutes at 30 frames a second. If nothing has
    // been bound once the frame count passes 5, the skill is taken as not found; the frames before
    // that leave the asynchronous load time to finish.
    clock.runUntil([&] { return ended || (!bound && scene.time().frameCount > 5); }, 30 * 120);
    if (!bound) {
        out << "no cut-scene for skill " << skillId << "\n";
        return 1;
    }
    return ended ? 0 : 1;
}

}  // namespace SkillPreview
