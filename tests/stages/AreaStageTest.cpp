// The map's area markers (filling, appearances, marks and taps) and the HUD's area-type buttons
// (locked look, pre-story tag, selection, the nine-grid report of a click).
#include "stages/AreaStage.h"

#include <gtest/gtest.h>

#include "engine/UI/Pointer.h"
#include "app/Stores/IJiugonggeStore.h"
#include "gamecore/JiugonggeSystem/JiugonggeType.h"
#include "tests/stages/MapFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::JiugonggeSystem::JiugonggeType;

// Takes the place of the nine-grid store so a test can read which quests were reported. The list
// is static, so it can be read without the installed instance, but it also outlives a test: clear
// it before the first click that should count.
struct CountingJiugongge final : IJiugonggeStore {
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    void CheckUpdateQuestProtocol(JiugonggeType type) override { reported.push_back(type); }
    static inline std::vector<JiugonggeType> reported;
};

class AreaStageTest : public MapFixture {
protected:
    // Builds a marker the way the map would and lets one frame pass so it can start. The row has
    // to be assigned before that frame, because a marker that finds no row at its start stays
    // unstarted. The scene owns the object; the reference is for the test's use only.
    AreaStage& Marker(const AreaStageSetting* row) {
        Engine::SceneObject& object = m_Scene.createObject("Marker");
        AreaStage::Build(object);
        AreaStage& marker = *object.getComponent<AreaStage>();
        marker.AreaStageXml = row;
        m_Clock.frames(1);
        return marker;
    }
    // Drives a routine to its end on a fresh host, for at most 50 frames. Running out of frames is
    // not reported here, so the expectations after the call have to show that the routine did its
    // work.
    void Run(Engine::Routine routine) {
        Engine::RoutineHandle handle = m_Scene.createObject("Host").addComponent<Host>().startRoutine(std::move(routine));
        for (int i = 0; i < 50 && handle.isRunning(); ++i) m_Clock.frames(1);
    }
    // An empty component: routines need one to run on, and using a separate object keeps them
    // independent of the marker under test.
    struct Host final : Engine::Component {};
};

TEST_F(AreaStageTest, AMarkerStartsBlankWithItsRowAndShowsTheNewOrTheClearedMark) {
    const auto* row = Area(7, AreaStageType::MAIN, 120.5f, -40.0f, AreaStageDegree::HARD);
    Stage(701, StageType::MAIN, 7);
    // The last argument is the stage that must be cleared first, so 702 waits for 701 and the area
    // still has something new to play.
    Stage(702, StageType::MAIN, 7, 701);
    AreaStage& marker = Marker(row);
    ASSERT_TRUE(marker.Started());
    EXPECT_EQ(marker.AreaStageId, 7u);
    EXPECT_EQ(marker.Position, (Engine::Vector3{120.5f, -40.0f, 0.0f}));
    EXPECT_EQ(marker.transform().localPosition(), marker.Position);
    EXPECT_EQ(marker.Icon->color.a, 0.0f) << "invisible until the map shows it";
    EXPECT_FALSE(marker.NameFrame->sceneObject().activeSelf());
    EXPECT_EQ(marker.Name->text(), "Area7");
    EXPECT_EQ(marker.Name->color, Engine::Color::white()) << "night map";
    EXPECT_EQ(marker.NameFrame->spriteName(), "Name_Frame_Night");
    EXPECT_TRUE(marker.IsNew);

    Run(marker.Show(AreaStage::ShowType::None, true));
    EXPECT_EQ(marker.Icon->color.a, 1.0f);
    EXPECT_TRUE(marker.NewAnimator->sceneObject().activeSelf());
    EXPECT_TRUE(marker.NewAnimator->isInState("New"));
    EXPECT_FALSE(marker.Clear->activeSelf());
    EXPECT_TRUE(marker.NextArrow->activeSelf());

    // Every stage cleared: the marks change only at the next Show, and isNext is asked again.
    Clear({701, 702});
    // Splits the refresh in two: this call recomputes IsNew and the arrow, while the New animation
    // stays on until Show runs below.
    marker.UpdatStatus();
    EXPECT_FALSE(marker.IsNew);
    EXPECT_FALSE(marker.NextArrow->activeSelf());
    EXPECT_TRUE(marker.NewAnimator->sceneObject().activeSelf());
    Run(marker.Show(AreaStage::ShowType::None, true));
    EXPECT_FALSE(marker.NextArrow->activeSelf());
    EXPECT_FALSE(marker.NewAnimator->sceneObject().activeSelf());
    EXPECT_TRUE(marker.Clear->activeSelf());

    // Without a row a marker never starts.
    AreaStage& blank = Marker(nullptr);
    EXPECT_FALSE(blank.Started());
}

TEST_F(AreaStageTest, TapsAreIgnoredWhileAnAppearancePlaysAndReportTheMarkerAfter) {
    const auto* row = Area(7, AreaStageType::MAIN, 0, 0);
    Stage(701, StageType::MAIN, 7);
    AreaStage& marker = Marker(row);
    int clicks = 0;
    marker.ClickAction = [&clicks](AreaStage&) { ++clicks; };
    auto& host = m_Scene.createObject("Host").addComponent<Host>();
    // Starting the routine already runs it up to its first wait, which is why the lock can be
    // checked before a single frame has passed.
    Engine::RoutineHandle show = host.startRoutine(marker.Show(AreaStage::ShowType::NewAreaStage, false));
    ASSERT_TRUE(marker.Lock);
    Engine::Pointer::tap(marker.Icon->sceneObject());
    EXPECT_EQ(clicks, 0);
    // An ignored tap must not leave the icon enlarged either, or the press effect would mix with
    // the running appearance.
    EXPECT_EQ(marker.Icon->transform().localScale(), Engine::Vector3::one());
    for (int i = 0; i < 50 && show.isRunning(); ++i) m_Clock.frames(1);
    EXPECT_FALSE(marker.Lock);
    EXPECT_EQ(marker.Icon->transform().localPosition(), Engine::Vector3::zero()) << "dropped in";
    EXPECT_TRUE(marker.NameFrame->sceneObject().activeSelf());
    // Press, release and click are sent one by one here, since a whole tap would be over before
    // the enlarged icon could be checked.
    Engine::Pointer::down(marker.Icon->sceneObject());
    EXPECT_EQ(marker.Icon->transform().localScale(), (Engine::Vector3{1.2f, 1.2f, 1.0f}));
    Engine::Pointer::up(marker.Icon->sceneObject());
    Engine::Pointer::click(marker.Icon->sceneObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(marker.Icon->transform().localScale(), Engine::Vector3::one());
}

TEST_F(AreaStageTest, TheWeekButtonIsGreyUntilItsStageOpensThenTaggedUntilItIsCleared) {
    Area(1, AreaStageType::MAIN, 0, 0);
    Stage(101, StageType::MAIN, 1);
    Area(3, AreaStageType::WEEK, 0, 0);
    // The stage that opens the week button lies in area 1, not in the week area 3; the button
    // finds it through the parameter set on the next line. It waits for 101.
    Stage(301, StageType::MAIN_STORY, 1, 101);
    SetParameters({{GameCore::ParameterDefine::Open_Week_Stage_Id, 301}});
    GData::Install<CountingJiugongge>();
    CountingJiugongge::reported.clear();

    Engine::SceneObject& object = m_Scene.createObject("WeekBtn");
    AreaStageTypeButton& button = AreaStageTypeButton::Build(object);
    // Holds copies, because the callback receives its info by reference and the checks run after
    // the click has returned.
    std::vector<AreaStageTypeButtonInfo> clicks;
    button.Initialize(AreaStageType::WEEK, [&clicks](const AreaStageTypeButtonInfo& info) { clicks.push_back(info); });
    struct Step {
        std::vector<uint32_t> cleared;
        bool open, tagged, story;
    };
    // Locked, the story is still due but no tag shows.
    const Step steps[] = {{{}, false, false, true}, {{101}, true, true, true}, {{301}, true, false, false}};
    // The steps run in order on one button. With nothing cleared, 301 is closed and the button
    // grey; clearing 101 opens 301, so the button opens with a tag; clearing 301 uses up the
    // story, so the tag goes and the button stays open.
    for (const Step& step : steps) {
        Clear(step.cleared);
        button.SetStatus();
        EXPECT_EQ(button.IsOpen, step.open);
        EXPECT_EQ(button.Pic->material != nullptr, !step.open) << "grey while locked";
        EXPECT_EQ(button.TagAnimator->sceneObject().activeSelf(), step.tagged);
        // Locked or not, a click reports itself and the nine-grid quest.
        Engine::Pointer::tap(object);
        ASSERT_FALSE(clicks.empty());
        EXPECT_EQ(clicks.back().IsOpen, step.open);
        EXPECT_EQ(clicks.back().NeedPreDialog, step.story);
    }
    // Three steps with one tap apiece give three reports, the locked step included; a lost or
    // doubled report changes the count.
    EXPECT_EQ(CountingJiugongge::reported, std::vector<JiugonggeType>(3, JiugonggeType::CLICK_DAYOFWEEK_BTN));
    // Three clicks have gone by and the background is still the unselected one: a click only
    // reports, and selection is left to whoever calls SetSelect.
    EXPECT_EQ(button.Background->spriteName(), AreaStageTypeButton::UnselectedSprite);
    button.SetSelect(true);
    EXPECT_EQ(button.Background->spriteName(), AreaStageTypeButton::SelectedSprite);
    EXPECT_TRUE(button.PicAnimator->isInState("Select"));
}

}  // namespace
}  // namespace Velmo::Testing
