// The skill preview editor: the outcome each defender's record carries, the stored choices and
// their defaults, selection and deselection, boss formation, and refused damage edits.
#include "cutscene/SkillEditor.h"

#include "battle/BattleWnd.h"
#include "tests/cutscene/CutSceneStage.h"

namespace {

using namespace CutSceneTesting;
using Group = SkillEditor::ShowGroup;

class SkillEditorTest : public CutSceneStage {
protected:
    SkillEditor& Start() {
        SceneObject& root = scene.createObject("SkillEditor");
        root.setActive(false);
        SkillEditor& e = root.addComponent<SkillEditor>();
        e.HeroControlPrefab = AssetCatalogue::instance().load<Prefab>(HeroControl::Path);
        e.ControlParent = &Field;
        e.MainCamera = MainCamera;
        root.setActive(true);
        clock.frames(1);
        return e;
    }
    Velmo::Platform::IPreferences& prefs = PlatformServices::RequirePreferences();
};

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
    prefs.SetString(SkillEditor::SKILL_ID, "2000101");
    prefs.SetInt(SkillEditor::SOLO_OR_ALL, 0);
    prefs.SetFloat(SkillEditor::LEFT_BOSS_SCALE_X, 1.5f);
    SkillEditor& e = Start();
    EXPECT_EQ(e.SkillIDString, "2000101");
    EXPECT_TRUE(e.AllSkill);
    EXPECT_EQ(e.LeftBossScale.x, 1.5f);
    EXPECT_EQ(e.SkillFolderString, "10001");
    EXPECT_EQ(e.BackgroundString, "100101");
    EXPECT_EQ(e.RightIDString, "10001");
    EXPECT_EQ(e.Hurt, 100);
    EXPECT_EQ(e.Distance, 1800.0f);
    EXPECT_EQ(e.LeftBossPosition.x, BattleWnd::LeftPosition[1].x);
    EXPECT_EQ(e.LeftBossPosition.z, HeroControl::GetShadowScaleOneZ(BattleWnd::LeftPosition[1].y));
    EXPECT_EQ(e.RightHero, e.RightHero02);
    EXPECT_EQ(e.LeftHero, e.LeftHero02);
    EXPECT_TRUE(e.Started);
}

TEST_F(SkillEditorTest, ClickingTheSelectedUnitAgainDeselectsItAndItsSideCannotAttack) {
    SkillEditor& e = Start();
    e.SelectHero(*e.RightHero01);
    EXPECT_EQ(prefs.GetInt(SkillEditor::RIGHT_SELECT_HERO, 0), 1);
    EXPECT_EQ(e.RightHero, e.RightHero01);
    e.SelectHero(*e.RightHero01);
    EXPECT_EQ(prefs.GetInt(SkillEditor::RIGHT_SELECT_HERO, 0), -1);
    EXPECT_FALSE(e.RightHero);
    e.ClickATK(true);
    clock.frames(3);
    EXPECT_FALSE(e.TimeLine);
}

TEST_F(SkillEditorTest, BossModeOnTheLeftPutsUnitTwoAtTheBossPlaceWithoutSelection) {
    prefs.SetFloat(SkillEditor::LEFT_BOSS_POSITION_X, -400.0f);
    SkillEditor& e = Start();
    e.ModeChange(false);
    EXPECT_EQ(prefs.GetInt(SkillEditor::LEFT_MODE, 0), 1);
    EXPECT_FALSE(e.LeftHero);
    EXPECT_EQ(e.LeftHero02->InitialPosition.x, -400.0f);
    e.ModeChange(false);
    ExpectNear(e.LeftHero02->InitialPosition, BattleWnd::LeftPosition[1]);
}

TEST_F(SkillEditorTest, DamageTextThatIsNoWholeNumberChangesNothing) {
    SkillEditor& e = Start();
    EXPECT_FALSE(e.HurtChange("12a"));
    EXPECT_FALSE(e.HurtChange(""));
    EXPECT_EQ(e.Hurt, 100);
    EXPECT_EQ(prefs.GetString(SkillEditor::HURT, "none"), "none");
    EXPECT_TRUE(e.HurtChange("-250"));
    EXPECT_EQ(e.Hurt, -250);
    EXPECT_EQ(prefs.GetString(SkillEditor::HURT, "none"), "-250");
}

}  // namespace
