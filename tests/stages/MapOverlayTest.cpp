// The world map: opening arguments, start-up with its markers and their presentation, the camera
// move, drag limits and pinch zoom, the HUD's type and degree handlers, and the way home.
#include "stages/MapOverlay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Sound/SoundManager.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "engine/Input/Input.h"
#include "engine/UI/Pointer.h"
#include "stages/MapInterface.h"
#include "app/GameMainObject.h"
#include "tests/stages/MapFixture.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Escape/EscapeManager.h"

namespace Velmo::Testing {
namespace {

using Engine::Vector3;
using ShowType = AreaStageShowInfo::ShowType;

// Adds a shared set of areas and two readers for the map's state to the map fixture. The tests
// read positions from the background, because that is what moves when the camera is said to
// travel.
class MapOverlayTest : public MapFixture {
protected:
    // Two main areas (the second opens once the first is cleared) and a week area.
    void TwoMainAreasAndAWeekArea() {
        Area(1, AreaStageType::MAIN, 100.0f, 50.0f);
        Stage(101, StageType::MAIN, 1);
        Area(2, AreaStageType::MAIN, 400.0f, -200.0f);
        Stage(201, StageType::MAIN, 2, 101);
        Area(3, AreaStageType::WEEK, -300.0f, 30.0f);
        Stage(301, StageType::WEEK, 3);
        // Stage 201 names 101 as its predecessor, so this clear opens area 2 and makes it the
        // newest main area.
        Clear({101});
    }
    // A marker that is gone reads as 0, so a comparison fails instead of crashing.
    static std::vector<uint32_t> MarkerIds(const MapOverlay& map) {
        std::vector<uint32_t> ids;
        for (const auto& m : map.AreaStages) ids.push_back(m ? m->AreaStageId : 0);
        return ids;
    }
    // The background moves opposite to the marker being shown: a marker at (400, -200) is centred
    // with the background at (-400, 200).
    static Vector3 BackgroundAt(const MapOverlay& map) { return map.Background->transform().localPosition(); }
};

TEST_F(MapOverlayTest, OpeningForAStageTakesItsAreaTypeAndDegreeAndAnEventAreaShowsTheDayMap) {
    Area(1, AreaStageType::WEEK, 0, 0, AreaStageDegree::HARD);
    Stage(101, StageType::WEEK, 1);
    Area(2, AreaStageType::EVENT, 0, 0, AreaStageDegree::HARD);
    Stage(201, StageType::EVENT, 2);
    // The saved degree is a number: 2 reads back as HARD and 1 as NORMAL. It has to be set before
    // the infos below are built, as they take it as their default.
    PlayerPrefsManager::SetMapDegree(2);

    const OpenMapInfo plain;
    EXPECT_EQ(plain.Degree, AreaStageDegree::HARD);
    EXPECT_EQ(plain.AreaStageType, AreaStageType::MAIN);
    EXPECT_EQ(plain.AreaStageId(), 0u);
    const OpenMapInfo week(OpenMapInfo::OpenType::OpenStage, 101);
    EXPECT_EQ(week.AreaStageType, AreaStageType::WEEK);
    EXPECT_EQ(week.Degree, AreaStageDegree::HARD);
    EXPECT_EQ(week.StageType(), StageType::WEEK);
    // The area's row says HARD, yet the info says NORMAL: an event area is shown by day whatever
    // its row or the saved degree holds.
    const OpenMapInfo event(OpenMapInfo::OpenType::OpenStage, 201);
    EXPECT_EQ(event.AreaStageType, AreaStageType::EVENT);
    EXPECT_EQ(event.Degree, AreaStageDegree::NORMAL);
    // An unknown stage is no error. The type stays NONE and the degree falls back to the saved
    // one.
    const OpenMapInfo missing(OpenMapInfo::OpenType::OpenSally, 999);
    EXPECT_EQ(missing.StageType(), StageType::NONE);
    EXPECT_EQ(missing.Degree, AreaStageDegree::HARD);

    // Opening writes the shown degree back, so the 2 saved above becomes 1. The infos that expect
    // HARD therefore have to be built before this line.
    MapOverlay* map = Open(event);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->NowDegree, AreaStageDegree::NORMAL);
    EXPECT_EQ(map->NowAreaStageType, AreaStageType::MAIN) << "event areas live in the event window";
    EXPECT_EQ(PlayerPrefsManager::MapDegree(), 1) << "the shown degree is saved";
    EXPECT_TRUE(map->DayMap->activeSelf());
    EXPECT_FALSE(map->NightMap->activeSelf());
    EXPECT_EQ(map->Borders.front()->color, Engine::Color::white());
}

TEST_F(MapOverlayTest, ANewAccountSeesOnlyItsNewestAreaAsNewAndTheCameraTravelsThere) {
    TwoMainAreasAndAWeekArea();
    // Sixty frames are enough for the whole presentation, so what follows looks at its end state.
    MapOverlay* map = Open(OpenMapInfo(), 60);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->Started);
    // Sorted by their highest listed stage: 1 (101), 2 (201), 3 (301).
    EXPECT_EQ(MarkerIds(*map), (std::vector<uint32_t>{1, 2, 3}));
    // Being shown is what marks an area as seen. The next opening would not present these three as
    // new.
    for (uint32_t id : {1u, 2u, 3u}) EXPECT_TRUE(PlayerPrefsManager::HaveAreaStage(id)) << id;
    EXPECT_TRUE(PlayerPrefsManager::WeekAreaStage());
    // The week area drops in first, then the newest main area gets its attention arrow: the camera
    // ends on area 2.
    EXPECT_EQ(BackgroundAt(*map), (Vector3{-400.0f, 200.0f, 0.0f}));
    for (const auto& marker : map->AreaStages) {
        EXPECT_FALSE(marker->Lock);
        // Full alpha on each icon shows that no marker is left partly faded, whichever way it was
        // brought in.
        EXPECT_EQ(marker->Icon->color.a, 1.0f) << marker->AreaStageId;
    }
    EXPECT_TRUE(map->AreaStages[0]->Clear->activeSelf()) << "every open stage of area 1 is cleared";
    // Area 2 has no cleared stage yet, so it keeps its new sign while area 1 shows the clear mark.
    EXPECT_TRUE(map->AreaStages[1]->NewAnimator->sceneObject().activeSelf());
    EXPECT_TRUE(map->AreaStages[1]->NextArrow->activeSelf()) << "the newest main area";
}

TEST_F(MapOverlayTest, PresentationPutsNewBeforeOldBeforePlainAndASecondWeekAreaComesSilently) {
    TwoMainAreasAndAWeekArea();
    Area(4, AreaStageType::WEEK, 0, 0);
    Stage(401, StageType::WEEK, 4);
    // Only the main areas count as seen. Areas 3 and 4 stay unseen, so the week flag set below is
    // what keeps them from being announced.
    for (uint32_t id : {1u, 2u}) PlayerPrefsManager::SaveAreaStage(id);
    PlayerPrefsManager::SetWeekAreaStage();
    MapOverlay* map = Open(OpenMapInfo(), 60);
    ASSERT_NE(map, nullptr);

    // Area 3 and 4 have never been seen: with the week announcement already made, both come plainly.
    for (uint32_t id : {3u, 4u}) EXPECT_TRUE(PlayerPrefsManager::HaveAreaStage(id));
    // Build again from the markers: a fresh area 5 is new, area 2 is the old newest main area.
    Area(5, AreaStageType::MAIN, 0, 0);
    // Its predecessor 101 is already cleared, so area 5 is open as soon as the markers are
    // rebuilt.
    Stage(501, StageType::MAIN, 5, 101);
    map->CreateAreaStage();
    m_Clock.frames(2);
    const auto infos = map->GetAreaStageShowInfosAndSetBackgroundPosition(OpenMapInfo::OpenType::OpenMap,
                                                                          AreaStageType::MAIN, nullptr, false);
    // Area 2 was seen before and is no longer the newest, so it gets no entry. Area 5 alone is
    // listed, both as new and as the next one to play.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].Type, ShowType::NewAreaStage);
    EXPECT_EQ(infos[0].AreaStage->AreaStageId, 5u);
    EXPECT_TRUE(infos[0].IsNext);

    const auto week = map->GetAreaStageShowInfosAndSetBackgroundPosition(OpenMapInfo::OpenType::OpenMap,
                                                                         AreaStageType::WEEK, nullptr, true);
    ASSERT_EQ(week.size(), 2u);
    // Opening the map has marked both week areas as seen, so neither comes up as new now.
    for (const auto& info : week) EXPECT_EQ(info.Type, ShowType::OldAreaStage);
    // Markers are sorted by their highest stage, so area 4 with 401 comes after area 3 with 301.
    EXPECT_EQ(BackgroundAt(*map), (Vector3{0.0f, 0.0f, 0.0f})) << "the last week marker, area 4 at the origin";
}

TEST_F(MapOverlayTest, CameraMoveTakesHalfASecondAtTwiceTheElapsedTimeAndEndsExactly) {
    // The y of 1500 lies beyond the limit on purpose, to show where the move is cut off.
    Area(1, AreaStageType::MAIN, 400.0f, 1500.0f);
    Stage(101, StageType::MAIN, 1);
    PlayerPrefsManager::SaveAreaStage(1);
    MapOverlay* map = Open(OpenMapInfo(), 60);
    ASSERT_NE(map, nullptr);
    // The z of 7 is there to show that moves and drags change only x and y.
    map->Background->transform().setLocalPosition({0.0f, 0.0f, 7.0f});

    Engine::Ref<AreaStage> marker = map->AreaStages.front();
    map->startRoutine(map->MoveToAreaStage(marker));
    // The target's y is limited to 1100 before it is negated: the background may end below -970.
    m_Clock.frames(2);
    const Vector3 mid = BackgroundAt(*map);
    // Two frames make 0.2 seconds, and twice that is 0.4 of the way: -160 of -400 here and -440 of
    // -1100 below.
    EXPECT_NEAR(mid.x, -400.0f * 2.0f * 0.2f, 1e-3f);
    EXPECT_NEAR(mid.y, -1100.0f * 2.0f * 0.2f, 1e-3f);
    // Eight frames in all make 0.8 seconds, well past the half second. The exact comparison shows
    // that the move neither overshoots nor stops slightly short.
    m_Clock.frames(6);
    EXPECT_EQ(BackgroundAt(*map), (Vector3{-400.0f, -1100.0f, 7.0f}));
    // The next drag puts it back inside the limits.
    map->DragMap({{}, {0.0f, 0.0f}, 0});
    EXPECT_EQ(BackgroundAt(*map), (Vector3{-400.0f, -970.0f, 7.0f}));

    // Already there: the move ends at once, without a frame of animation.
    map->Background->transform().setLocalPosition({-400.0f, -1100.0f, 7.0f});
    // Arrival is judged against the limited target: the marker's own y is 1500, but the background
    // at -1100 counts as there.
    Engine::RoutineHandle handle = map->startRoutine(map->MoveToAreaStage(marker));
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(MapOverlayTest, DragIsLimitedByTheFourBorders) {
    Area(1, AreaStageType::MAIN, 0, 0);
    Stage(101, StageType::MAIN, 1);
    MapOverlay* map = Open(OpenMapInfo(), 60);
    ASSERT_NE(map, nullptr);
    struct Case {
        Engine::Vector2 delta;
        Vector3 end;
    };
    // The limits are not symmetric in y: x runs from -1950 to 1950 and y from -970 to 1100. The
    // last case stays inside them and must come through unchanged.
    const Case cases[] = {
        {{3000.0f, 0.0f}, {1950.0f, 0.0f, 0.0f}},   {{-3000.0f, 0.0f}, {-1950.0f, 0.0f, 0.0f}},
        {{0.0f, 2000.0f}, {0.0f, 1100.0f, 0.0f}},   {{0.0f, -2000.0f}, {0.0f, -970.0f, 0.0f}},
        {{120.0f, -35.5f}, {120.0f, -35.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        // A drag adds to the current position, so each case starts from the origin.
        map->Background->transform().setLocalPosition(Vector3::zero());
        map->DragMap({{}, c.delta, 0});
        EXPECT_EQ(BackgroundAt(*map), c.end) << c.delta.x << "," << c.delta.y;
    }
    // Not while busy or pinching.
    map->Background->transform().setLocalPosition(Vector3::zero());
    // The lock and the pinch flag are set one at a time, so each has to block the drag by itself.
    map->Lock = true;
    map->DragMap({{}, {10.0f, 10.0f}, 0});
    map->Lock = false;
    map->IsTouch = true;
    map->DragMap({{}, {10.0f, 10.0f}, 0});
    EXPECT_EQ(BackgroundAt(*map), Vector3::zero());
}

TEST_F(MapOverlayTest, PinchStepsTheBaseAngleByAQuarterDegreePerUnitWithin30To40) {
    Area(1, AreaStageType::MAIN, 0, 0);
    Stage(101, StageType::MAIN, 1);
    MapOverlay* map = Open(OpenMapInfo(), 60);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->BaseNowFOV, 30.0f) << "opens fully zoomed in";
    Engine::Input& input = m_Scene.input();
    // Places two fingers level with each other around x = 500 and runs one frame. A distance of
    // 100 puts them at 450 and 550, and the change between two calls is one pinch step.
    const auto fingers = [&](float distance) {
        input.putTouch(0, {500.0f - distance / 2.0f, 300.0f});
        input.putTouch(1, {500.0f + distance / 2.0f, 300.0f});
        m_Clock.frames(1);
    };
    fingers(100.0f);  // both just began: no step
    EXPECT_FALSE(map->IsTouch);
    fingers(80.0f);  // closing: the first moved frame takes its distance as the start
    EXPECT_TRUE(map->IsTouch);
    EXPECT_EQ(map->BaseNowFOV, 30.0f);
    fingers(60.0f);  // (60 - 80) * -0.25 = +5
    EXPECT_FLOAT_EQ(map->BaseNowFOV, 35.0f);
    // The base angle is meant for a screen ratio of 1.7778, and the camera gets it scaled by that
    // ratio over its own. The limits apply to the base angle, not to the scaled one.
    EXPECT_FLOAT_EQ(map->MapCamera->fieldOfView, 35.0f * (1.7778f / map->MapCamera->aspect));
    // (20 - 60) * -0.25 = +10 would give 45, which is cut to 40.
    fingers(20.0f);  // +10 is clamped to the far limit
    EXPECT_FLOAT_EQ(map->BaseNowFOV, 40.0f);
    // (36 - 20) * -0.25 = -4 counts from the limited 40. Had the excess been kept, 45 - 4 = 41
    // would still read 40.
    fingers(36.0f);  // spreading zooms in: -4
    EXPECT_FLOAT_EQ(map->BaseNowFOV, 36.0f);

    // One finger lifted: the pinch still holds and dragging stays blocked.
    input.liftTouch(1);
    m_Clock.frames(2);
    EXPECT_TRUE(map->IsTouch);
    map->Background->transform().setLocalPosition(Vector3::zero());
    map->DragMap({{}, {10.0f, 10.0f}, 0});
    EXPECT_EQ(BackgroundAt(*map), Vector3::zero());
    input.liftTouch(0);
    m_Clock.frames(2);
    EXPECT_FALSE(map->IsTouch);

    // A 4:3 screen widens every angle by 1.7778 / 1.3333.
    map->MapCamera->aspect = 4.0f / 3.0f;
    // 36 - 100 is cut to 30, and the same call brings the camera up to date with the new aspect:
    // 30 * 1.3333 is about 40.
    map->AddFOV(-100.0f);
    EXPECT_FLOAT_EQ(map->BaseNowFOV, 30.0f);
    EXPECT_FLOAT_EQ(map->MapCamera->fieldOfView, 30.0f * (1.7778f / (4.0f / 3.0f)));
}

TEST_F(MapOverlayTest, HudHandlersAlertOnLockedTypesAndNightAndIgnoreTheShownDegree) {
    Area(1, AreaStageType::MAIN, 0, 0);
    Stage(101, StageType::MAIN, 1);
    Area(2, AreaStageType::WEEK, 250.0f, 0.0f);
    Stage(201, StageType::WEEK, 2);
    Area(3, AreaStageType::MAIN, 0, 0, AreaStageDegree::HARD);
    Stage(301, StageType::MAIN, 3, 999);  // the night unlock stage is not open
    // The night map opens with stage 301, whose predecessor 999 is never cleared here, so the
    // night button has to be locked and grey.
    SetParameters({{GameCore::ParameterDefine::Open_Hard_Stage_Id, 301}});
    // Both areas count as seen, so no presentation runs into the handler checks.
    for (uint32_t id : {1u, 2u}) PlayerPrefsManager::SaveAreaStage(id);
    MapOverlay* map = Open(OpenMapInfo(), 60);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->MapInterface);
    EXPECT_TRUE(map->MapInterface->NightBtnLock->activeSelf());
    EXPECT_NE(map->MapInterface->NightBtnPic->material, nullptr) << "greyed";

    struct Case {
        AreaStageType type;
        const char* alert;
    };
    const Case locked[] = {{AreaStageType::EVENT, "string#271"},
                           {AreaStageType::WEEK, "string#272"},
                           {AreaStageType::CHALLENGE, "string#274"}};
    for (const Case& c : locked) {
        // The first false says that the type is not open, and that is what brings the alert.
        map->ClickAreaStageType({c.type, false, false});
        EXPECT_EQ(AlertBody(), c.alert);
        EXPECT_FALSE(map->Lock);
        // The alert is removed and a frame runs, so the next round reads its own alert and not
        // this one.
        AlertWnd::Delete();
        m_Clock.frames(1);
    }
    // Refused because stage 301 is not open. The alert comes at once and no curtain is started.
    map->ClickChangeDegree(AreaStageDegree::HARD);
    EXPECT_EQ(AlertBody(), "string#275");
    EXPECT_FALSE(map->Lock);
    AlertWnd::Delete();
    m_Clock.frames(1);

    map->ClickChangeDegree(AreaStageDegree::NORMAL);
    EXPECT_FALSE(map->Lock) << "the shown degree again takes no lock";

    // A locked main type is not refused; an open week type moves the camera to its last marker.
    map->ClickAreaStageType({AreaStageType::MAIN, false, false});
    EXPECT_TRUE(map->Lock);
    // The main type takes the lock even though it is marked as locked, so the frames are needed
    // before the next click is accepted.
    m_Clock.frames(20);
    EXPECT_FALSE(map->Lock);
    map->ClickAreaStageType({AreaStageType::WEEK, true, false});
    m_Clock.frames(20);
    EXPECT_FALSE(map->Lock);
    EXPECT_EQ(map->NowAreaStageType, AreaStageType::WEEK);
    EXPECT_EQ(map->MapInterface->NowAreaStageType, AreaStageType::WEEK);
    // The week marker stands at (250, 0), so the background ends at (-250, 0).
    EXPECT_EQ(BackgroundAt(*map), (Vector3{-250.0f, 0.0f, 0.0f}));
    // The map and its HUD each keep the shown type. The two button pictures prove that the HUD
    // followed the map.
    EXPECT_EQ(map->MapInterface->DayWeekBtn->Background->spriteName(), AreaStageTypeButton::SelectedSprite);
    EXPECT_EQ(map->MapInterface->DayMainBtn->Background->spriteName(), AreaStageTypeButton::UnselectedSprite);
}

TEST_F(MapOverlayTest, DegreeChangeCoversTheMapRebuildsItsMarkersAndSavesTheDegree) {
    Area(1, AreaStageType::MAIN, 0, 0);
    Stage(101, StageType::MAIN, 1);
    Area(3, AreaStageType::MAIN, 60.0f, 70.0f, AreaStageDegree::HARD);
    Stage(301, StageType::MAIN, 3);
    SetParameters({{GameCore::ParameterDefine::Open_Hard_Stage_Id, 301}});
    // Clearing the unlock stage opens the night button. Without it the click below would end in an
    // alert.
    Clear({301});
    MapOverlay* map = Open(OpenMapInfo(), 60);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->MapInterface->HardIsOpen());
    map->ClickChangeDegree(AreaStageDegree::HARD);
    // The lock is taken within the click and held while the map is covered, so no tap can reach
    // markers that are being replaced.
    EXPECT_TRUE(map->Lock);
    m_Clock.frames(40);
    EXPECT_FALSE(map->Lock);
    EXPECT_EQ(map->NowDegree, AreaStageDegree::HARD);
    EXPECT_EQ(PlayerPrefsManager::MapDegree(), 2);
    // Area 1 belongs to the day map, so its marker is gone and the night area's is the only one
    // left.
    EXPECT_EQ(MarkerIds(*map), (std::vector<uint32_t>{3}));
    EXPECT_TRUE(map->NightMap->activeSelf());
    EXPECT_EQ(map->Borders.front()->color, Engine::Color::black());
    EXPECT_FALSE(map->MapInterface->DayPart->activeSelf());
    EXPECT_TRUE(map->MapInterface->NightPart->activeSelf());
    EXPECT_EQ(map->AreaStages.front()->Name->color, Engine::Color::white());
}

// The home window's creator, counting the returns home.
void CountHomes(int& homes) {
    // The counter is captured by reference, so it has to live as long as the creator can still be
    // called.
    WindowCreators::MainWnd = [&homes](Engine::SceneObject&) -> Engine::Routine {
        ++homes;
        co_return;
    };
}

TEST_F(MapOverlayTest, HomeButtonLeavesBehindTheLoadingMaskAndTakesTheHudAlong) {
    Area(1, AreaStageType::MAIN, 0, 0);
    Stage(101, StageType::MAIN, 1);
    int homes = 0;
    CountHomes(homes);
    MapOverlay* map = Open(OpenMapInfo(), 60);
    ASSERT_NE(map, nullptr);
    Engine::Ref<MapOverlay> live(map);
    // Kept separately, since the HUD can no longer be reached through the map once the map is
    // destroyed.
    Engine::Ref<MapInterface> hud = map->MapInterface;
    hud->ClickHome();
    // Leaving takes several frames because the loading mask has to cover the screen before the map
    // is removed.
    m_Clock.frames(30);
    EXPECT_FALSE(live);
    EXPECT_FALSE(hud);
    EXPECT_EQ(homes, 1);
}

TEST_F(MapOverlayTest, BackKeyGoesHomeLikeTheHomeButtonButNotWhileTheMapIsLocked) {
    Area(1, AreaStageType::MAIN, 0, 0);
    Stage(101, StageType::MAIN, 1);
    int homes = 0;
    CountHomes(homes);
    // The back-key stack sits on the root component.
    Engine::SceneObject& root = m_Scene.createObject("GameMain");
    auto& escape = root.addComponent<EscapeManager>();
    auto& main = root.addComponent<GameMainObject>();
    // The map puts its back action on the stack found through the global root object, so both
    // links have to be set before it opens.
    main.Escape = &escape;
    GData::gameMainObject = &main;
    MapOverlay* map = Open(OpenMapInfo(), 60);
    ASSERT_NE(map, nullptr);
    Engine::Ref<MapOverlay> live(map);
    // Opening the map adds exactly one action. The last line of the test checks that leaving
    // removes it again.
    ASSERT_EQ(escape.ActionStack.size(), 1u);

    map->Lock = true;
    m_Scene.input().releaseBackKey();
    m_Clock.frames(30);
    // A key press while locked must not use up the action: the same map still has to answer the
    // second press.
    EXPECT_TRUE(live);
    EXPECT_EQ(homes, 0);

    map->Lock = false;
    m_Scene.input().releaseBackKey();
    m_Clock.frames(30);
    EXPECT_FALSE(live);
    EXPECT_EQ(homes, 1);
    EXPECT_TRUE(escape.ActionStack.empty());
}

// Once the stage that opens the sweep is cleared, tapping a marker shows the sweep's help (it
// shows itself once per account); before that, the marker only opens its stage list.
TEST_F(MapOverlayTest, TappingAMarkerRunsTheSweepHelpOnlyOnceItsStageIsCleared) {
    TwoMainAreasAndAWeekArea();
    std::vector<GameCore::GuideSystem::DispersionGroup> helps;
    // Notes the group and closes the help at once, so the map does not go on waiting for it.
    WindowCreators::RunDispersionGuide = [&helps](GameCore::GuideSystem::DispersionGroup group,
                                                  WindowCreators::Action close) {
        helps.push_back(group);
        if (close) close();
    };
    // Stage 201 is open but not cleared, so the first round expects no help. Stage 101 is cleared,
    // so the second expects one.
    for (const uint32_t sweepStage : {201u, 101u}) {
        SCOPED_TRACE(sweepStage);
        helps.clear();
        SetParameters({{GameCore::ParameterDefine::Open_Fast_Pass_Stage_Id, static_cast<int32_t>(sweepStage)}});
        MapOverlay* map = Open(OpenMapInfo(), 60);
        ASSERT_NE(map, nullptr);
        ASSERT_FALSE(map->AreaStages.empty());
        // Both rounds tap the marker of area 1. The parameter is the only thing that differs
        // between them.
        map->ClickAreaStage(map->AreaStages.front().get());
        m_Clock.frames(5);
        const bool cleared = sweepStage == 101u;
        EXPECT_EQ(helps.size(), cleared ? 1u : 0u);
        if (cleared && !helps.empty()) {
            EXPECT_EQ(helps.front(), GameCore::GuideSystem::DispersionGroup::FastPass);
        }
        // The map is removed between the rounds, so the second one opens a new map under the new
        // parameter.
        map->Delete();
        m_Clock.frames(2);
    }
}

// What the map's asset gives the player to hear and see: its music, the wind of the cloud curtain
// when the degree changes, the markers' pictures and name plates, and a marker's tap sound.
TEST_F(MapOverlayTest, TheMapPlaysItsMusicAndWindAndItsMarkersShowTheirAreasPictures) {
    SoundManager::Reset();
    SoundManager::Initialize();
    GData::Sound = &m_Scene.createObject("Sound").addComponent<SoundManager>();
    // A failed ASSERT returns from the test at once. The destructor still runs then, so the sound
    // manager of this scene does not stay behind in the global pointer.
    struct Unset {
        ~Unset() {
            GData::Sound = nullptr;
            SoundManager::Reset();
        }
    } unset;
    // Looks for a player that holds the named clip, passing over empty entries.
    const auto heard = [](std::string_view clip) {
        for (const auto& player : SoundManager::SoundPlayers())
            if (player && player->ClipName() == clip) return true;
        return false;
    };
    Area(1, AreaStageType::MAIN, 0, 0);
    Stage(101, StageType::MAIN, 1);
    Area(3, AreaStageType::MAIN, 60.0f, 70.0f, AreaStageDegree::HARD);
    Stage(301, StageType::MAIN, 3);
    SetParameters({{GameCore::ParameterDefine::Open_Hard_Stage_Id, 301}});
    Clear({301});
    MapOverlay* map = Open(OpenMapInfo(), 60);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(GData::Sound->GetBgmClip());
    EXPECT_EQ(GData::Sound->GetBgmClip()->name(), "MapBgm");
    // Area 3 belongs to the night map and has no marker yet, so the front marker is surely area 1.
    ASSERT_EQ(map->AreaStages.size(), 1u);
    // This reference is valid only until the degree changes, because the markers are rebuilt then.
    // The night checks fetch the front marker again.
    const AreaStage& day = *map->AreaStages.front();
    EXPECT_EQ(day.Icon->spriteName(), "map_1");
    EXPECT_EQ(day.NameFrame->spriteName(), "Name_Frame");

    map->ClickChangeDegree(AreaStageDegree::HARD);
    // The wind is looked for early, while the curtain is still moving. The 40 frames after it let
    // the night markers appear.
    m_Clock.frames(5);
    EXPECT_TRUE(heard("CloudWind")) << "the curtain's key frame names a clip that is there";
    m_Clock.frames(40);
    ASSERT_EQ(map->AreaStages.size(), 1u);
    EXPECT_EQ(map->AreaStages.front()->Icon->spriteName(), "map_3");
    EXPECT_EQ(map->AreaStages.front()->NameFrame->spriteName(), "Name_Frame_Night");

    // The sound is expected straight after the tap, without a frame in between.
    map->AreaStages.front()->PointerClick();
    EXPECT_TRUE(heard("AreaStageClick"));
}

// A map opened while a tutorial runs hands itself to the overlay, whose steps tap its markers,
// and goes on to the next step once its markers are shown.
TEST_F(MapOverlayTest, WhileATutorialRunsTheMapRegistersWithItAndAdvancesItOnce) {
    // Counts the steps instead of running them, so the tutorial's own course does not interfere
    // with the map.
    struct CountingGuide final : GuideWnd {
        int Steps = 0;
        void NextGuide() override { ++Steps; }
    };
    // Clears the static pointer even when an assertion ends the test early. Otherwise a later test
    // would find a guide whose scene is gone.
    struct Unset {
        ~Unset() { GuideWnd::Instance = nullptr; }
    } unset;
    TwoMainAreasAndAWeekArea();
    auto& guide = m_Scene.createObject("GuideWnd").addComponent<CountingGuide>();
    // The map looks for a running guide while it opens, so the instance has to be set first.
    GuideWnd::Instance = &guide;
    MapOverlay* map = Open(OpenMapInfo(), 60);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(guide.MapOverlay.get(), map);
    // Three markers are shown over the 60 frames, but the guide may advance only once, or the
    // tutorial would skip a step.
    EXPECT_EQ(guide.Steps, 1);
}

}  // namespace
}  // namespace Velmo::Testing
