// The skill preview editor: the outcome each defender's record carries, the stored choices and
// their defaults, selection and deselection, boss formation, refused damage edits, and edits whose
// commit the store refuses.
#include "cutscene/SkillEditor.h"

#include <functional>
#include <set>
#include <string>

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "battle/BattleWnd.h"
#include "battle/CycleBackground.h"
#include "core/Text/NumberFormatter.h"
#include "engine/UI/Button.h"
#include "engine/UI/WindowBuilder.h"
#include "tests/support/LogCapture.h"
#include "ui/Extensions/GUIExtensions.h"
#include "tests/cutscene/CutSceneStage.h"

namespace {

using namespace CutSceneTesting;
using Group = SkillEditor::ShowGroup;

// Fixture for tests that drive the editor through its own prefab. A test writes preferences first,
// calls Start() to bring the editor up, then acts on its fields and buttons by object path or
// calls its methods directly. Stage objects such as the camera and the picture layers belong to
// the base fixture, so they outlive any single editor.
class SkillEditorTest : public CutSceneStage {
protected:
    // The tool's scene asset, its field refs pointed at the stage.
    SkillEditor& Start() {
        auto asset = AssetCatalogue::instance().load<Prefab>(SkillEditor::Path);
        SceneObject& root = scene.instantiate(asset->root(), nullptr);
        // The root stays inactive while its refs are wired. Activating it and running one frame
        // afterwards lets start-up work with the stage's objects and with the preferences as they
        // stand then, so stored values have to be written before Start().
        root.setActive(false);
        SkillEditor& e = *root.getComponent<SkillEditor>();
        e.HeroControlPrefab = AssetCatalogue::instance().load<Prefab>(HeroControl::Path);
        // The units' parent hangs under the stage's Field and not under the editor's root.
        // Destroying the editor therefore leaves it behind, and a test that starts several editors
        // has to destroy ControlParent as well.
        e.ControlParent = &scene.createObject("Units", &Field);
        e.MainCamera = MainCamera;
        e.Back01 = &Renderer(Back01);
        e.Floor = &Renderer(Floor);
        e.FrontRight = &Renderer(FrontRight);
        e.FrontLeft = &Renderer(FrontLeft);
        e.CycleBackgroundControl = &Background.addComponent<CycleBackground>();
        root.setActive(true);
        clock.frames(1);
        return e;
    }
    // Reuses a renderer the object already has, so calling Start() repeatedly on one stage keeps a
    // single renderer per layer.
    static SpriteRenderer& Renderer(SceneObject& o) {
        auto* r = o.getComponent<SpriteRenderer>();
        return r ? *r : o.addComponent<SpriteRenderer>();
    }
    // The path must lead to an object that carries an InputField, because the component is
    // dereferenced without a check. Word and Click make the same demand for a Label and a Button.
    static InputField& Input(SkillEditor& e, std::string_view path) {
        return *PartAt(e.sceneObject(), path).getComponent<InputField>();
    }
    static Label& Word(SkillEditor& e, std::string_view path) {
        return *PartAt(e.sceneObject(), path).getComponent<Label>();
    }
    // As a finger does: focus the field, replace its text, leave it.
    static void Type(SkillEditor& e, std::string_view path, const std::string& text) {
        // Order matters: the edit is handled when the field loses focus. In the one-character
        // groups setText already moves the focus to the next field, so there the edit has ended
        // before deactivate() is reached.
        InputField& field = Input(e, path);
        field.activate();
        field.setText(text);
        field.deactivate();
    }
    static void Click(SkillEditor& e, std::string_view path) {
        PartAt(e.sceneObject(), path).getComponent<Button>()->onClick.invoke();
    }
    // Bound once, when the fixture is built. A test that installs another store must fetch its own
    // reference, since this one keeps pointing at the earlier store.
    Velmo::Platform::IPreferences& prefs = PlatformServices::RequirePreferences();
};

// When the skill hits all, the rows give the selected defender a miss and the others the group's
// outcome: DEAD with all set yields miss for the selected one and dead for the rest. With a single
// target the selected defender takes the group's outcome itself.
TEST_F(SkillEditorTest, EachDefendersRecordFollowsTheOutcomeShown) {
    struct Case {
        Group group;
        bool all;
        bool selected;
        bool miss;
        bool dead;
    };
    const Case cases[] = {
        {Group::HIT, false, true, false, false}, {Group::HIT, true, true, true, false},
        {Group::HIT, true, false, false, false}, {Group::MISS, false, true, true, false},
        {Group::MISS, true, false, true, false}, {Group::DEAD, false, true, false, true},
        {Group::DEAD, true, true, true, false},  {Group::DEAD, true, false, false, true},
    };
    for (const Case& c : cases) {
        const auto o = SkillEditor::DefenderOutcome(c.group, c.all, c.selected);
        EXPECT_EQ(o.miss, c.miss) << static_cast<int>(c.group) << c.all << c.selected;
        EXPECT_EQ(o.dead, c.dead) << static_cast<int>(c.group) << c.all << c.selected;
    }
}

TEST_F(SkillEditorTest, ChoicesComeFromThePreferencesOrTheirDefaults) {
    // Three choices are stored before the start and the rest are left unset, so one start covers
    // both the stored values and the defaults.
    prefs.SetString(SkillEditor::SKILL_ID, "2000101");
    prefs.SetInt(SkillEditor::SOLO_OR_ALL, 0);
    prefs.SetFloat(SkillEditor::LEFT_BOSS_SCALE_X, 1.5f);
    SkillEditor& e = Start();
    EXPECT_EQ(e.SkillIDString, "2000101");
    // The stored number runs against the flag: 0 stands for a skill that hits all, 1 for a single
    // target.
    EXPECT_TRUE(e.AllSkill);
    EXPECT_EQ(e.LeftBossScale.x, 1.5f);
    EXPECT_EQ(e.SkillFolderString, "10001");
    EXPECT_EQ(e.BackgroundString, "100101");
    EXPECT_EQ(e.RightIDString, "10001");
    EXPECT_EQ(e.Hurt, 100);
    EXPECT_EQ(e.Distance, 1800.0f);
    EXPECT_EQ(e.LeftBossPosition.x, BattleWnd::LeftPosition[1].x);
    // Depth is not copied from the formation place. It is computed from the y coordinate, so a
    // boss position's z has to be worked out again whenever its y changes.
    EXPECT_EQ(e.LeftBossPosition.z, HeroControl::GetShadowScaleOneZ(BattleWnd::LeftPosition[1].y));
    EXPECT_EQ(e.RightHero, e.RightHero02);
    EXPECT_EQ(e.LeftHero, e.LeftHero02);
    EXPECT_TRUE(e.Started);
}

TEST_F(SkillEditorTest, ClickingTheSelectedUnitAgainDeselectsItAndItsSideCannotAttack) {
    SkillEditor& e = Start();
    // SelectHero works as a toggle. The first call stores 1 for unit one and makes it the right
    // side's unit; the same call again stores -1 and clears the selection, which is a different
    // state from the default, where unit two is selected.
    e.SelectHero(*e.RightHero01);
    EXPECT_EQ(prefs.GetInt(SkillEditor::RIGHT_SELECT_HERO, 0), 1);
    EXPECT_EQ(e.RightHero, e.RightHero01);
    e.SelectHero(*e.RightHero01);
    EXPECT_EQ(prefs.GetInt(SkillEditor::RIGHT_SELECT_HERO, 0), -1);
    EXPECT_FALSE(e.RightHero);
    e.ClickATK(true);
    // The click's effect may take frames to show: the preview test below finds its timeline after
    // two, so three are allowed here before concluding that none was started.
    clock.frames(3);
    EXPECT_FALSE(e.TimeLine);
}

TEST_F(SkillEditorTest, BossModeOnTheLeftPutsUnitTwoAtTheBossPlaceWithoutSelection) {
    // Stored before the start, so the boss place differs from the formation place in x and the two
    // modes can be told apart.
    prefs.SetFloat(SkillEditor::LEFT_BOSS_POSITION_X, -400.0f);
    SkillEditor& e = Start();
    // ModeChange(false) toggles the left side. The first call enters boss formation, stores 1,
    // clears the left selection and moves unit two to x = -400; the second puts the unit back at
    // its formation place.
    e.ModeChange(false);
    EXPECT_EQ(prefs.GetInt(SkillEditor::LEFT_MODE, 0), 1);
    EXPECT_FALSE(e.LeftHero);
    EXPECT_EQ(e.LeftHero02->InitialPosition.x, -400.0f);
    e.ModeChange(false);
    ExpectNear(e.LeftHero02->InitialPosition, BattleWnd::LeftPosition[1]);
}

TEST_F(SkillEditorTest, DamageTextThatIsNoWholeNumberChangesNothing) {
    SkillEditor& e = Start();
    Type(e, "Interface/Skill/Hurt", "12a");
    EXPECT_EQ(Input(e, "Interface/Skill/Hurt").text(), "100");
    Type(e, "Interface/Skill/Hurt", "");
    EXPECT_EQ(e.Hurt, 100);
    // Damage is stored as text. Reading back the fallback "none" shows that neither rejected edit
    // wrote the key, not even with the old value.
    EXPECT_EQ(prefs.GetString(SkillEditor::HURT, "none"), "none");
    // A leading minus sign is accepted, so a damage value may be negative.
    Type(e, "Interface/Skill/Hurt", "-250");
    EXPECT_EQ(e.Hurt, -250);
    EXPECT_EQ(prefs.GetString(SkillEditor::HURT, "none"), "-250");
}

// Each field's end of edit: what typed text changes and saves, and how bad text is put back.
TEST_F(SkillEditorTest, EachFieldsEditChangesItsValueOrIsPutBack) {
    using E = SkillEditor;
    // One row is one edit on a freshly started editor. A null saved means the key must stay
    // absent, and a null logged means no log line is checked.
    struct Case {
        const char* field;
        const char* typed;
        bool boss;           // the left side in boss formation first
        const char* shown;   // the field's text afterwards
        const char* key;     // the preference the field writes
        const char* saved;   // what it holds afterwards; none: not written
        const char* logged;  // a fragment of the rejection's log line
        std::function<void(E&)> effect;
    };
    // Builds a check for the camera's place, which is (LookAtX, LookAtY, -Distance): a distance of
    // 1500 gives z = -1500. The expected point is captured by value because the check runs long
    // after this call has returned.
    const auto camera = [](Vector3 expected) {
        return [expected](E& e) { ExpectNear(e.MainCamera->transform().position(), expected); };
    };
    // Rejected number fields show their previous value again, and "inf" and "1,5" count as no
    // number. Character fields are joined with their neighbours: "2" in the first skill field
    // turns 1000101 into 2000101, and an emptied last folder field counts as 0, giving 10000. A
    // slash or backslash is refused because the joined text must be a plain name. Damage
    // 9000000000 needs more than 32 bits, and "7e3" is refused although it reads as a float.
    // Outside boss formation, a boss position edit keeps its text but is neither saved nor
    // applied.
    const Case cases[] = {
        {"Interface/Camera/Distance", "1500", false, "1500", E::DISTANCE, "1500", nullptr, camera({0, 0, -1500})},
        {"Interface/Camera/Distance", "far", false, "1800", E::DISTANCE, nullptr,
         "Camera/Distance 'far' is not a number", camera({0, 0, -1800})},
        {"Interface/Camera/LookAtX", "120", false, "120", E::LOOK_AT_X, "120", nullptr, camera({120, 0, -1800})},
        {"Interface/Camera/LookAtY", "-40.5", false, "-40.5", E::LOOK_AT_Y, "-40.5", nullptr, camera({0, -40.5f, -1800})},
        {"Interface/Camera/LookAtY", "inf", false, "0", E::LOOK_AT_Y, nullptr, "Camera/LookAtY 'inf' is not a number",
         camera({0, 0, -1800})},
        {"Interface/Front/RightX", "25", false, "25", E::FRONT_RIGHT_X, "25", nullptr,
         [](E& e) {
             ExpectNear(e.FrontRight->transform().localPosition(), {25, 0, 0});
         }},
        {"Interface/Front/LeftY", "-8", false, "-8", E::FRONT_LEFT_Y, "-8", nullptr,
         [](E& e) {
             // This layer belongs to the stage and keeps its place after the editor is gone. The
             // next row expects it at zero again, so it also relies on the fresh store's defaults
             // being applied to the layer.
             ExpectNear(e.FrontLeft->transform().localPosition(), {0, -8, 0});
         }},
        {"Interface/Front/LeftX", "1,5", false, "0", E::FRONT_LEFT_X, nullptr, "Front/LeftX '1,5' is not a number",
         [](E& e) { ExpectNear(e.FrontLeft->transform().localPosition(), {}); }},
        {"Interface/Right/ShadowScaleX", "1.5", false, "1.5", E::RIGHT_SHADOW_SCALE_X, "1.5", nullptr,
         [](E& e) { EXPECT_EQ(e.RightShadowScaleX, 1.5f); }},
        {"Interface/Left/ShadowScaleY", "x", false, "1", E::LEFT_SHADOW_SCALE_Y, nullptr,
         "Left/ShadowScaleY 'x' is not a number", [](E& e) { EXPECT_EQ(e.LeftShadowScaleY, 1.0f); }},
        {"Interface/Left/BossPosition/X", "-300", false, "-300", E::LEFT_BOSS_POSITION_X, nullptr, nullptr,
         [](E& e) { ExpectNear(e.LeftHero02->InitialPosition, BattleWnd::LeftPosition[1]); }},
        {"Interface/Left/BossPosition/Y", "-200", true, "-200", E::LEFT_BOSS_POSITION_Y, "-200", nullptr,
         [](E& e) {
             // Typing y alone must also refresh z, which is derived from it, and the unit has to
             // follow to the complete new position at once.
             EXPECT_EQ(e.LeftBossPosition.z, HeroControl::GetShadowScaleOneZ(-200.0f));
             ExpectNear(e.LeftHero02->InitialPosition, e.LeftBossPosition);
         }},
        {"Interface/Left/BossScale/X", "2", true, "2", E::LEFT_BOSS_SCALE_X, "2", nullptr,
         [](E& e) {
             // A scale edit touches its own axis and leaves the other two at 1.
             ExpectNear(e.LeftBossScale, {2, 1, 1});
         }},
        {"Interface/Left/BossScale/Y", "big", true, "1", E::LEFT_BOSS_SCALE_Y, nullptr,
         "BossScale/Y 'big' is not a number",
         [](E& e) {
             ExpectNear(e.LeftBossScale, {1, 1, 1});
         }},
        {"Interface/Skill/Hurt", "7e3", false, "100", E::HURT, nullptr, "damage '7e3' is not a whole number",
         [](E& e) { EXPECT_EQ(e.Hurt, 100); }},
        {"Interface/Skill/Hurt", "9000000000", false, "9000000000", E::HURT, "9000000000", nullptr,
         [](E& e) { EXPECT_EQ(e.Hurt, 9000000000); }},
        {"Interface/Skill/ID/1", "2", false, "2", E::SKILL_ID, "2000101", nullptr,
         [](E& e) { EXPECT_EQ(e.SkillIDString, "2000101"); }},
        {"Interface/Skill/Folder/5", "", false, "0", E::SKILL_FOLDER, "10000", nullptr,
         [](E& e) { EXPECT_EQ(e.SkillFolderString, "10000"); }},
        {"Interface/Skill/Folder/2", "\\", false, "0", E::SKILL_FOLDER, nullptr,
         "skill folder '1\\001' is not a plain name", [](E& e) { EXPECT_EQ(e.SkillFolderString, "10001"); }},
        {"Interface/Background/4", "2", false, "2", E::BACKGROUND, "100201", nullptr,
         [](E& e) { EXPECT_EQ(e.BackgroundString, "100201"); }},
        {"Interface/Left/ID/5", "9", false, "9", E::LEFT_ID, "10009", nullptr,
         [](E& e) { EXPECT_EQ(e.LeftIDString, "10009"); }},
        {"Interface/Right/ID/2", "/", false, "0", E::RIGHT_ID, nullptr, "right unit id '1/001' is not a plain name",
         [](E& e) { EXPECT_EQ(e.RightIDString, "10001"); }},
    };
    // These preferences are stored as strings. The remaining keys in the table hold floats, so
    // their values are formatted before being compared with the expected text.
    const std::set<std::string> textKeys{E::HURT, E::SKILL_ID, E::SKILL_FOLDER, E::BACKGROUND, E::LEFT_ID, E::RIGHT_ID};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- '" + c.typed + "'");
        // Every case gets an empty store, installed before the editor starts. Otherwise a value
        // saved by one row would be the next row's starting value and would spoil the check that a
        // rejected edit leaves its key absent.
        PlatformServices::Install({nullptr, std::make_shared<Velmo::Platform::MemoryPreferences>(), nullptr, nullptr});
        auto& p = PlatformServices::RequirePreferences();
        // Created inside the loop and before the editor, so a rejection logged by an earlier case
        // cannot satisfy this one.
        Velmo::Testing::LogCapture log;
        SkillEditor& e = Start();
        // The formation has to change before the edit, because the boss fields take effect only in
        // that mode.
        if (c.boss) e.ModeChange(false);
        Type(e, c.field, c.typed);
        EXPECT_EQ(Input(e, c.field).text(), c.shown);
        // A rejected edit must leave no key at all; writing the restored default would fail here
        // too.
        if (!c.saved)
            EXPECT_FALSE(p.HasKey(c.key));
        else if (textKeys.contains(c.key))
            EXPECT_EQ(p.GetString(c.key), c.saved);
        else
            EXPECT_EQ(Velmo::Text::NumberFormatter::FormatFloat(p.GetFloat(c.key), ""), c.saved);
        if (c.logged) {
            // On failure the last captured line is printed. The empty check comes first because
            // back() on an empty list is undefined.
            EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back());
        }
        c.effect(e);
        // The editor and its units are separate trees, so both are destroyed, and a frame passes
        // before the next case starts its own.
        scene.destroy(e.sceneObject());
        scene.destroy(*e.ControlParent);
        clock.frames(1);
    }
}

TEST_F(SkillEditorTest, StoredTextsFillTheirCharacterFieldsWithZerosBeyondTheirEnd) {
    // Shorter than its six fields, while the right unit id below is longer than its five. The
    // first is filled up to 123000; the second shows 10001 and its last three characters have no
    // field.
    prefs.SetString(SkillEditor::BACKGROUND, "123");
    prefs.SetString(SkillEditor::RIGHT_ID, "10001234");
    SkillEditor& e = Start();
    std::string shown;
    for (const auto& field : e.BackgroundInputs) shown += field->text();
    EXPECT_EQ(shown, "123000");
    shown.clear();
    for (const auto& field : e.RightIDInputs) shown += field->text();
    EXPECT_EQ(shown, "10001");
    EXPECT_EQ(Input(e, "Interface/Camera/Distance").text(), "1800");
    EXPECT_EQ(Input(e, "Interface/Left/BossScale/X").text(), "1");
    // Editing another field joins what the group shows.
    Type(e, "Interface/Background/1", "2");
    // The saved text is joined from the six fields and not patched into the stored one, so the
    // filling zeros become part of it: 123 with its first character changed is saved as 223000,
    // not 223.
    EXPECT_EQ(prefs.GetString(SkillEditor::BACKGROUND), "223000");
}

TEST_F(SkillEditorTest, ACharacterTypedMovesTheFocusToTheNextFieldOfItsGroup) {
    SkillEditor& e = Start();
    // The field lists count from 0 while the object paths count from 1, so this is the field at
    // Interface/Skill/ID/1.
    InputField& first = *e.SkillIDInputs[0];
    first.activate();
    // Setting the text of a focused field counts as typing. Moving the focus on ends this field's
    // edit, so the id goes from 1000101 to 3000101 without an explicit deactivate().
    first.setText("3");
    EXPECT_FALSE(first.isFocused());
    EXPECT_TRUE(e.SkillIDInputs[1]->isFocused());
    EXPECT_EQ(e.SkillIDString, "3000101") << "leaving the field ended its edit";
    // No activate() is needed, since the previous character already brought the focus here. The
    // edit gives 3100101.
    e.SkillIDInputs[1]->setText("1");
    EXPECT_TRUE(e.SkillIDInputs[2]->isFocused());
    EXPECT_EQ(e.SkillIDString, "3100101");
}

TEST_F(SkillEditorTest, BackgroundPicturesLoadFromTheTypedFolderAtTheirWidths) {
    const std::string root = GData::AssetBundlePath + "BattleBackground/";
    // Both folders are registered before the start because the default folder, 100101, is loaded
    // during start-up. No front_left picture is registered for either one.
    for (const char* folder : {"100101", "100201"})
        for (const char* file : {"back01", "floor", "front_right"})
            AssetCatalogue::instance().registerAsset(root + folder + "/" + file + ".png",
                                                     std::make_shared<Sprite>(std::string(folder) + file));
    SkillEditor& e = Start();
    clock.frames(2);
    ASSERT_TRUE(e.Back01->sprite);
    EXPECT_EQ(e.Back01->sprite->name(), "100101back01");
    Type(e, "Interface/Background/4", "2");
    // Pictures arrive over frames, so the sprites are read only after some have passed.
    clock.frames(2);
    EXPECT_EQ(e.Back01->sprite->name(), "100201back01");
    EXPECT_EQ(e.Floor->sprite->name(), "100201floor");
    EXPECT_EQ(e.FrontRight->sprite->name(), "100201front_right");
    EXPECT_EQ(e.Back01->size.x, 6144.0f);
    // This is 6144 times 1.2f, compared exactly. The literal 7372.8f rounds to the neighbouring
    // float, about 7372.7998, and would not match.
    EXPECT_EQ(e.Floor->size.x, 7372.8003f);
    EXPECT_FALSE(e.FrontLeft->sprite) << "a picture the folder lacks leaves its layer empty";
}

TEST_F(SkillEditorTest, ButtonsSaveTheirChoiceAndUpdateTheirLabels) {
    // A stored number outside the three known outcomes. It shows as unknown in yellow, and the
    // first click leads back to 0 rather than to 8.
    prefs.SetInt(SkillEditor::SHOW_GROUP, 7);
    SkillEditor& e = Start();
    struct Step {
        const char* button;
        const char* word;
        const char* text;
        Color color;
        const char* key;
        int32_t saved;
    };
    const Color red{1, 0, 0}, green{0, 1, 0}, white = Color::white();
    const Label& outcome = Word(e, "Interface/Skill/ShowGroupBtn/Word");
    EXPECT_EQ(outcome.text(), "未知");
    ExpectNear(outcome.color, {1, 1, 0});
    EXPECT_EQ(Word(e, "Interface/Skill/SoloOrAllBtn/Word").text(), "單體");
    EXPECT_EQ(Word(e, "Interface/CycleBackgroundBtn/Word").text(), "靜態背景");
    EXPECT_EQ(Word(e, "Interface/Left/ModeBtn/Word").text(), "小兵");
    EXPECT_EQ(Word(e, "Interface/Right/StyleBtn/Word").text(), "風格A");
    // The steps run in order on one editor, each starting from the state the last one left: the
    // outcome goes from the unknown 7 to 0, 1 and 2, and the two background clicks cancel each
    // other out.
    const Step steps[] = {
        {"Interface/Skill/ShowGroupBtn", "Interface/Skill/ShowGroupBtn/Word", "命中", white, SkillEditor::SHOW_GROUP, 0},
        {"Interface/Skill/ShowGroupBtn", "Interface/Skill/ShowGroupBtn/Word", "迴避", red, SkillEditor::SHOW_GROUP, 1},
        {"Interface/Skill/ShowGroupBtn", "Interface/Skill/ShowGroupBtn/Word", "死亡", green, SkillEditor::SHOW_GROUP, 2},
        {"Interface/Skill/SoloOrAllBtn", "Interface/Skill/SoloOrAllBtn/Word", "全體", red, SkillEditor::SOLO_OR_ALL, 0},
        {"Interface/Skill/SoloOrAllBtn", "Interface/Skill/SoloOrAllBtn/Word", "單體", white, SkillEditor::SOLO_OR_ALL, 1},
        {"Interface/Right/StyleBtn", "Interface/Right/StyleBtn/Word", "風格B", white, SkillEditor::RIGHT_STYLE, 1},
        {"Interface/Left/ModeBtn", "Interface/Left/ModeBtn/Word", "Boss", white, SkillEditor::LEFT_MODE, 1},
        {"Interface/CycleBackgroundBtn", "Interface/CycleBackgroundBtn/Word", "循環背景", white,
         SkillEditor::CYCLE_BACKGROUND, 1},
        {"Interface/CycleBackgroundBtn", "Interface/CycleBackgroundBtn/Word", "靜態背景", white,
         SkillEditor::CYCLE_BACKGROUND, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        Click(e, s.button);
        EXPECT_EQ(Word(e, s.word).text(), s.text);
        ExpectNear(Word(e, s.word).color, s.color);
        // No step saves -9, so a key that was not written fails the comparison instead of passing
        // as a default.
        EXPECT_EQ(prefs.GetInt(s.key, -9), s.saved);
    }
    // The mode click in the steps put the left side into boss formation, which is what shows these
    // two groups.
    EXPECT_TRUE(e.LeftBossPositionObj->activeSelf());
    EXPECT_TRUE(e.LeftBossScaleObj->activeSelf());
    EXPECT_FALSE(e.CycleBackgroundControl->Switch);
}

// A store that refuses its commits (a full disk, a locked file) keeps each edit pending; the
// button, field or unit tap still takes effect.
TEST_F(SkillEditorTest, EditsTheStoreRefusesToCommitTakeEffectAllTheSame) {
    using E = SkillEditor;
    // The edit is made while the store refuses to save, and the effect is checked on the editor
    // afterwards. With nothing stored the outcome starts at hit, so one click on its button shows
    // a miss.
    struct Case {
        const char* name;
        const char* key;
        std::function<void(E&)> edit;
        std::function<void(E&)> effect;
    };
    const Case cases[] = {
        {"a button", E::SHOW_GROUP, [](E& e) { Click(e, "Interface/Skill/ShowGroupBtn"); },
         [](E& e) { EXPECT_EQ(Word(e, "Interface/Skill/ShowGroupBtn/Word").text(), "迴避"); }},
        {"a number field", E::DISTANCE, [](E& e) { Type(e, "Interface/Camera/Distance", "1500"); },
         [](E& e) {
             ExpectNear(e.MainCamera->transform().position(), {0, 0, -1500});
         }},
        {"a name field", E::LEFT_ID, [](E& e) { Type(e, "Interface/Left/ID/5", "9"); },
         [](E& e) { EXPECT_EQ(e.LeftIDString, "10009"); }},
        {"a unit tap", E::RIGHT_SELECT_HERO, [](E& e) { e.SelectHero(*e.RightHero01); },
         [](E& e) { EXPECT_EQ(e.RightHero, e.RightHero01); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test keeps its own handle on the store, to switch the refusal on and to look at what
        // was committed.
        auto store = std::make_shared<Velmo::Platform::MemoryPreferences>();
        PlatformServices::Install({nullptr, store, nullptr, nullptr});
        SkillEditor& e = Start();
        // Set after the start, so start-up runs against a store that works normally and only the
        // edit meets the refusal.
        store->RefuseSaves = true;
        c.edit(e);
        c.effect(e);
        // The two checks together describe a pending edit: a read finds the key, while the
        // committed contents lack it.
        EXPECT_TRUE(store->HasKey(c.key));
        EXPECT_FALSE(store->Saved().Has(c.key));
        scene.destroy(e.sceneObject());
        scene.destroy(*e.ControlParent);
        clock.frames(1);
    }
}

TEST_F(SkillEditorTest, StartUpRegistersTheToolAndTurnsOnTheStoredLoopingBackground) {
    prefs.SetInt(SkillEditor::CYCLE_BACKGROUND, 1);
    SkillEditor& e = Start();
    EXPECT_EQ(GData::skillEditor.get(), &e);
    EXPECT_EQ(GData::Sound.get(), e.Sound.get());
    // The comparison above would also hold if both handles were null; this rules that out.
    ASSERT_TRUE(GData::Sound);
    EXPECT_EQ(GData::MainCanvas.get(), &e.sceneObject());
    EXPECT_TRUE(e.CycleBackgroundControl->Switch);
    EXPECT_FALSE(e.LeftBossPositionObj->activeSelf()) << "boss fields only in boss formation";
    // The shared routine runner now has a host: a picture load started through it finishes.
    AssetCatalogue::instance().registerAsset("Assets/Bundles/Test/pic.png", std::make_shared<Sprite>("pic"));
    Routine load = GUIExtensions::LoadAsync(e.Back01, "Assets/Bundles/Test/pic.png");
    // The routine is moved into the runner, which reports whether it took it. The picture appears
    // over the following frames.
    EXPECT_TRUE(GData::StartCoroutine(std::move(load)));
    clock.frames(2);
    ASSERT_TRUE(e.Back01->sprite);
    EXPECT_EQ(e.Back01->sprite->name(), "pic");
}

TEST_F(SkillEditorTest, WhileAPreviewRunsUnitIdAndDamageEditsArePutBack) {
    auto timeline = OneClip(Idle{}, 1.0);
    // Registered under the default folder and skill id, so an editor started with no stored
    // choices finds it on attack. The lambda holds its own share of the timeline, because the
    // prefab is built only when it is loaded.
    AssetCatalogue::instance().registerPrefab(SkillEditor::SkillAssetPath("10001", "1000101"),
                                              [timeline](SceneObject& root) {
                                                  root.addComponent<PlayableDirector>().playableAsset = timeline;
                                                  root.addComponent<TimeLineEditor>();
                                              });
    SkillEditor& e = Start();
    e.ClickATK(true);
    clock.frames(2);
    ASSERT_TRUE(e.TimeLine);
    // The interface is hidden during the preview, but its fields can still be reached by path. The
    // edits below stand for ones that end while the preview is running.
    EXPECT_FALSE(e.Interface->activeSelf());
    Type(e, "Interface/Right/ID/1", "2");
    Type(e, "Interface/Skill/Hurt", "5");
    EXPECT_EQ(Input(e, "Interface/Right/ID/1").text(), "1");
    EXPECT_EQ(Input(e, "Interface/Skill/Hurt").text(), "100");
    EXPECT_EQ(e.RightIDString, "10001");
    EXPECT_EQ(e.Hurt, 100);
    EXPECT_FALSE(prefs.HasKey(SkillEditor::RIGHT_ID));
    // The wait ends when the editor has dropped its timeline, with a limit in case it does not.
    // The same id edit is then repeated to show that it was the running preview that blocked it.
    clock.runUntil([&] { return !e.TimeLine; }, 100);
    EXPECT_TRUE(e.Interface->activeSelf());
    Type(e, "Interface/Right/ID/1", "2");
    EXPECT_EQ(e.RightIDString, "20001");
    // The catalogue is a single shared instance, so a prefab left under the default skill's path
    // could still be found by a later test.
    AssetCatalogue::instance().remove(SkillEditor::SkillAssetPath("10001", "1000101"));
}

}  // namespace
