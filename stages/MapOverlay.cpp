/*
 * Runs the world map from its opening to its removal: zoom, dragging, area markers, and the day
 * and night views. Starting() is the main path: it builds background, markers and windows, waits
 * until these and the screen's masks are ready, then plays the markers' entrance or the due
 * tutorial. Markers come from the open rows in StageManager, and the player preferences decide
 * which count as new. Taps are accepted once Started is set; Lock holds off a second action while
 * one runs, so the path that ends an action has to clear it.
 */
#include "stages/MapOverlay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/CloudAni.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "app/Sound/SoundManager.h"
#include "app/Stores/IGuideStore.h"
#include "app/Stores/IGuildManager.h"
#include "core/Loggers/LogManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/PointerEvents.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "stages/MapInterface.h"
#include "stages/StageManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ChildrenStarterWaitingExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ParameterDefine;
using GameCore::StageSystem::AreaStageDegree;
using GameCore::StageSystem::AreaStageType;
using GameCore::StageSystem::StageType;
using ShowType = AreaStageShowInfo::ShowType;

const std::string MapOverlay::Path = WindowPath::InBundles("GUI/Map/MapOverlay");

// --- the asset --------------------------------------------------------------------------------

namespace {

// A curtain of two cloud banks over the screen; its clear mask keeps taps off the map until the
// banks part.
CloudAni::Look MapCloud(const std::string& look) {
    // The look becomes part of the picture names: "Day" gives Cloud_Day_Left and Cloud_Day_Right.
    return {.clouds = {{"Clouds/Left", "Cloud_" + look + "_Left"}, {"Clouds/Right", "Cloud_" + look + "_Right"}},
            .maskColor = Color(0.0f, 0.0f, 0.0f, 0.0f)};
}

void BuildMapOverlay(SceneObject& root) {
    WindowBuilder<MapOverlay> b(root);
    // The map is a canvas its camera shows over the whole screen.
    root.addComponent<Canvas>().renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    b.bind(&MapOverlay::MapCamera, b.add<Camera>("MapCamera"));
    SceneObject& background = b.fill("Background");
    b.bind(&MapOverlay::Background, background);
    auto& drag = background.addComponent<PointerEvents>();
    drag.drag.bind(b.window(), &MapOverlay::DragMap);
    // raycastTarget is off on the pictures so that the pointer reaches Background, which carries
    // the drag handler.
    b.image("Background/DayMap", nullptr, "Map_Day").raycastTarget = false;
    b.object("Background/DayMap", &MapOverlay::DayMap);
    b.image("Background/DayClound", nullptr, "Map_Day_Cloud").raycastTarget = false;
    b.object("Background/DayClound", &MapOverlay::DayClound);
    b.image("Background/NightMap", nullptr, "Map_Night").raycastTarget = false;
    b.object("Background/NightMap", &MapOverlay::NightMap).setActive(false);
    b.image("Background/NightClound", nullptr, "Map_Night_Cloud").raycastTarget = false;
    b.object("Background/NightClound", &MapOverlay::NightClound).setActive(false);
    // The markers hang below Background and move with it. MoveToAreaStage relies on this when it
    // brings a marker to the centre by moving the background.
    b.holder("Background/AreaStages");
    b.object("Background/AreaStages", &MapOverlay::AreaStageParent);
    b.fill("Background/AreaStages");
    for (const char* side : {"Borders/Up", "Borders/Down", "Borders/Left", "Borders/Right"})
        b.append(&MapOverlay::Borders, b.image(side, nullptr, "Map_Border"));
    auto& blur = b.add<PostProcessing>("MapCamera", &MapOverlay::BlurPostProcessing);
    // Off until HideMapObjAndBlurMap() switches it on.
    blur.setEnabled(false);
    b.object("Templates").setActive(false);
    // Its parent is hidden; copies are shown as they are placed.
    b.bindTemplate("Templates/AreaStage", &AreaStage::Build, &MapOverlay::AreaStagePrefab).sceneObject().setActive(true);
    // These two are sources for copies: ChangeDegree() puts a copy of the fitting one on the alert
    // canvas.
    b.bind(&MapOverlay::DayCloundAni, CloudAni::Build(b.object("Templates/DayCloud"), MapCloud("Day")));
    b.bind(&MapOverlay::NightCloudAni, CloudAni::Build(b.object("Templates/NightCloud"), MapCloud("Night")));
    b.window().BGM = std::make_shared<AudioClip>("MapBgm", 120.0f);
    root.setActive(false);
}

const AssetRegistration g_Registration(MapOverlay::Path, BuildMapOverlay);

// Copies the prefab at the path into the parent's scene and switches the copy on, because the
// builders leave their root inactive. A missing prefab, component, parent or scene gives null.
template <class T>
T* Instantiate(const std::string& path, SceneObject* parent) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(path);
    const T* source = prefab ? prefab->component<T>() : nullptr;
    if (!source || !parent || !parent->scene()) return nullptr;
    T& made = parent->scene()->instantiate(*source, parent);
    made.sceneObject().setActive(true);
    return &made;
}

uint32_t Parameter(ParameterDefine define) {
    return GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(GData::Settings(), define);
}

bool StoreReady() { return GData::IsInstalled(StoreSlot::StageManager); }

std::vector<const GameCore::StageSystem::AreaStageSetting*> OpenAreaStages(AreaStageDegree degree) {
    // Without a stage store the list is empty, and the map opens without markers.
    if (!StoreReady()) return {};
    return GData::Get<StageManager>().GetOpenAreaStages(degree);
}

}  // namespace

Routine MapOverlay::Create(OpenMapInfo info) {
    // The info is captured by value and put into the window, where Starting() reads the degree,
    // the type and the way of opening from it.
    Routine load = WindowLoader::Load<MapOverlay>(
        Path, GData::WorldParent.get(), [info](MapOverlay& w) { w.Info = info; }, nullptr);
    co_await std::move(load);
}

// The narrower the screen, the larger the factor and so the field of view: with a BaseAspect of
// 16/9, a 4:3 screen gives 1.33. Without a camera the screen counts as 16:9.
float MapOverlay::CameraFOVScale() const {
    const float aspect = MapCamera ? MapCamera->aspect : 16.0f / 9.0f;
    return BaseAspect / aspect;
}

// --- lifecycle --------------------------------------------------------------------------------

void MapOverlay::start() {
    // The pinch zoom needs two fingers while the map is shown; the map switches them off when it goes.
    scene()->input().multiTouchEnabled = true;
    startRoutine(Starting());
}

// Paired with onDisable(), so the back key leads to the map just while it is enabled.
void MapOverlay::onEnable() { m_Escape.Push(Kit::Bound(*this, &MapOverlay::BackToMainWnd)); }

void MapOverlay::onDisable() { m_Escape.Remove(); }

void MapOverlay::onDestroy() {
    stopAllRoutines();
    // Delete() runs this too; the call here covers a map that is destroyed in another way.
    Unsubscribe();
    // Unlike start(), this tests the scene, which may be gone during teardown.
    if (Scene* s = scene()) s->input().multiTouchEnabled = false;
}

void MapOverlay::Unsubscribe() {
    m_Events.Clear();
    // An id of 0 means that no action is registered. Resetting it after the removal lets a second
    // call pass without removing anything.
    if (m_BattleActionId != 0) MainScreen::RemoveCreateBattleAction(m_BattleActionId);
    m_BattleActionId = 0;
    m_GuildEvents.Clear();
}

Routine MapOverlay::WaitChildrenStarted() {
    // An empty optional means there is nothing to wait for, and the routine ends at once.
    if (std::optional<WaitUntil> wait =
            ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(sceneObject(), nullptr))
        co_await *wait;
}

Routine MapOverlay::Starting() {
    // The back key waits until the map stands.
    m_StartLock.Hold();
    PlayBGM();
    OpenWeekStageId = Parameter(ParameterDefine::Open_Week_Stage_Id);
    OpenChallengeStageId = Parameter(ParameterDefine::Open_Challenge_Stage_Id);
    OpenFastPassStageId = Parameter(ParameterDefine::Open_Fast_Pass_Stage_Id);
    // The map opens at the near limit of the zoom; the next call also applies the screen's factor
    // to the camera.
    BaseNowFOV = BaseNearFOV;
    CheckAndSetCameraFOV();

    const int32_t recorded = PlayerPrefsManager::MapDegree();
    NowDegree = Info.Degree;
    // The preference is written just when the degree differs from the recorded one.
    if (static_cast<int32_t>(NowDegree) != recorded) PlayerPrefsManager::SetMapDegree(static_cast<int32_t>(NowDegree));
    // Event areas are shown in the event window; the map stays on the main type.
    NowAreaStageType = Info.AreaStageType == AreaStageType::EVENT ? AreaStageType::MAIN : Info.AreaStageType;
    // Degree and type must be settled by now: SetBackground() and CreateAreaStage() read the
    // degree, and CreateWindows() hands both to the display.
    SetBackground();
    CreateAreaStage();
    CreateWindows();

    // The routine ends with the map.
    WaitUntil windows{[this] { return WindowsStarted(); }};
    co_await windows;
    // The markers have to be started before the steps below read their ids, types and places.
    Routine children = WaitChildrenStarted();
    co_await std::move(children);
    // The fast-pass part stays hidden until the stage that opens it has been passed.
    if (!FastPassStagePassed()) ShowFastPassObj(false);

    // Must run before the next call, which treats an area without a record as new and records it.
    CheckHaveStageRecord();
    // The background is moved now, before the mask and the cloud are told to leave, so the jump is
    // not seen.
    std::vector<AreaStageShowInfo> infos =
        GetAreaStageShowInfosAndSetBackgroundPosition(Info.Type, NowAreaStageType, &Info, true);

    // Without the screen router there is no mask or cloud to wait for.
    auto masked = std::make_shared<bool>(!MainScreen::Instance());
    MainScreen::OutChangeMask([masked] { *masked = true; });
    WaitUntil maskGone{[masked] { return *masked; }};
    co_await maskGone;
    // The cloud is asked to leave after the mask has gone, so the two play in turn.
    auto clouded = std::make_shared<bool>(!MainScreen::Instance());
    MainScreen::OutCloud([clouded] { *clouded = true; });
    WaitUntil cloudGone{[clouded] { return *clouded; }};
    co_await cloudGone;

    const uint32_t guideGroup =
        GData::IsInstalled(StoreSlot::GuideManager) ? GData::Get<IGuideStore>().NeedDispersionGuideGroupId() : 0;
    if (guideGroup != 0) {
        // The due tutorial starts at its pre-guide, the group id just below.
        MainScreen::OpenGuideWnd(guideGroup - 1);
        // The tutorial window may appear some frames after the request, and CheckGuide() does
        // nothing while there is no instance.
        WaitUntil overlay{[] { return static_cast<bool>(GuideWnd::Instance); }};
        co_await overlay;
        CheckGuide();
    } else {
        // The entrance runs to its end before a stage or sally is opened, so no window covers
        // markers that are still appearing.
        Routine show = AreaStageShow(std::move(infos));
        co_await std::move(show);
        CheckGuide();
        if (Info.Type == OpenMapInfo::OpenType::OpenSally) {
            Routine sally = OpenSallyHandle();
            co_await std::move(sally);
        } else if (Info.Type == OpenMapInfo::OpenType::OpenStage) {
            Routine stage = OpenStageHandle();
            co_await std::move(stage);
        } else {
            // A plain opening leads to no further window, so the tutorial, if one is running, can
            // go on at once.
            NextGuide();
        }
    }

    m_StartLock.Release();
    Listen();
    // Set last: taps, drags and the way back are refused until the entrance is over.
    Started = true;
}

void MapOverlay::CreateWindows() {
    // The windows go below the main screen when there is one, else onto the main canvas; with
    // neither, none are made.
    SceneObject* parent = MainScreen::Instance() ? &MainScreen::Instance()->sceneObject() : GData::MainCanvas.get();
    if (!parent) return;
    // The leading :: is needed because the member MapInterface hides the class of the same name
    // here.
    if ((MapInterface = Instantiate<::MapInterface>(MapInterface::Path, parent))) {
        // State and actions have to be in place before the display's Starting() runs, which draws
        // its first selection from them.
        MapInterface->NowDegree = NowDegree;
        MapInterface->NowAreaStageType = NowAreaStageType;
        MapInterface->ClickAreaStageTypeAction = Kit::Bound(*this, &MapOverlay::ClickAreaStageType);
        MapInterface->ChangeDegreeAction = Kit::Bound(*this, &MapOverlay::ClickChangeDegree);
        MapInterface->ClickHomeAction = Kit::Bound(*this, &MapOverlay::BackToMainWnd);
    }
    CreateFeatureWindows(*parent);
}

void MapOverlay::PlayBGM() {
    if (BGM && GData::Sound) GData::Sound->PlayBgm(BGM, true);
}

// --- camera and drag --------------------------------------------------------------------------

void MapOverlay::update() {
    // No zooming while an action runs or a tutorial is on screen.
    if (Lock || GuideWnd::Instance) return;
    const Input& input = scene()->input();
    const std::size_t count = input.touchCount();
    if (count > 1) {
        const Touch& first = input.touch(0);
        const Touch& second = input.touch(1);
        // Two resting fingers change nothing, and the last distance stays valid for the next
        // movement.
        if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;
        const Velmo::Engine::Vector2 d = first.position - second.position;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        // The first frame of a pinch just records the distance, so the zoom does not jump:
        // starting at 200 adds 0, and a next frame at 230 adds 30 * PinchStep.
        if (!IsTouch) {
            LastDitance = distance;
            IsTouch = true;
        }
        BaseNowFOV += (distance - LastDitance) * PinchStep;
        CheckAndSetCameraFOV();
        LastDitance = distance;
    } else if (count == 0) {
        // Cleared when no finger is left. If one finger stays down after a pinch, DragMap() still
        // refuses it, so the map does not slip at the end of a zoom.
        IsTouch = false;
    }
}

// The limits apply to the base value, before the screen's factor. Near 20, far 40 and a factor of
// 1.5 would give the camera 30 to 60.
void MapOverlay::CheckAndSetCameraFOV() {
    if (BaseNowFOV > BaseFarFOV)
        BaseNowFOV = BaseFarFOV;
    else if (BaseNowFOV < BaseNearFOV)
        BaseNowFOV = BaseNearFOV;
    if (MapCamera) MapCamera->fieldOfView = BaseNowFOV * CameraFOVScale();
}

void MapOverlay::AddFOV(float value) {
    BaseNowFOV += value;
    CheckAndSetCameraFOV();
}

void MapOverlay::DragMap(const PointerEventData& data) {
    if (!Started || Lock || IsTouch || GuideWnd::Instance || !Background) return;
    Transform& t = Background->transform();
    const Vector3 p = t.localPosition();
    // The new place may lie outside the borders for a moment; the next call pulls it back before
    // the frame is drawn.
    t.setLocalPosition({p.x + data.delta.x * DragScale, p.y + data.delta.y * DragScale, p.z});
    CheckBackgroundBorder();
}

// LeftBorder and DownBorder are the lower limits and must stay below RightBorder and UpBorder.
void MapOverlay::CheckBackgroundBorder() {
    if (!Background) return;
    Transform& t = Background->transform();
    Vector3 p = t.localPosition();
    if (p.x > RightBorder)
        p.x = RightBorder;
    else if (p.x < LeftBorder)
        p.x = LeftBorder;
    if (p.y > UpBorder)
        p.y = UpBorder;
    else if (p.y < DownBorder)
        p.y = DownBorder;
    t.setLocalPosition(p);
}

// Slides the background until the marker is in the centre, which means giving the background the
// marker's negated position: a marker at (300, -120) within the borders leads to (-300, 120).
Routine MapOverlay::MoveToAreaStage(Ref<AreaStage> marker) {
    if (!marker || !Background) co_return;
    // Clamped before it is negated, so the end point keeps to the drag limits as long as the
    // borders are symmetric about zero.
    const float x = std::clamp(marker->Position.x, LeftBorder, RightBorder);
    const float y = std::clamp(marker->Position.y, DownBorder, UpBorder);
    Ref<SceneObject> background = Background;
    const Vector3 start = background->transform().localPosition();
    const Vector3 end{-x, -y, start.z};
    // Already there: no frame is spent on a move without distance.
    if (start == end) co_return;
    const double t0 = scene()->time().time;
    for (;;) {
        // Tested on each pass, because the background may be destroyed between two frames.
        if (!background) co_return;
        const float elapsed = static_cast<float>(scene()->time().time - t0);
        if (elapsed >= CameraMoveSeconds) break;
        // The share of the way covered so far. The factor 2 fits a move of half a second, with
        // half the way done after 0.25 s; a change of CameraMoveSeconds needs a matching factor.
        const float f = 2.0f * elapsed;
        background->transform().setLocalPosition(
            {start.x + (end.x - start.x) * f, start.y + (end.y - start.y) * f, start.z});
        co_await NextFrame{};
    }
    // The last frame of the loop normally stops short of the goal, so the exact end is set here.
    background->transform().setLocalPosition({end.x, end.y, start.z});
}

// --- markers ----------------------------------------------------------------------------------

void MapOverlay::SetBackground() {
    const bool night = NowDegree == AreaStageDegree::HARD;
    if (DayMap) DayMap->setActive(!night);
    if (DayClound) DayClound->setActive(!night);
    if (NightMap) NightMap->setActive(night);
    if (NightClound) NightClound->setActive(night);
    for (const auto& border : Borders)
        if (border) border->color = night ? Color::black() : Color::white();
}

AreaStage* MapOverlay::MakeMarker(const AreaStageSetting* row) {
    // Callers have to expect null when the template or the parent is missing.
    if (!AreaStagePrefab || !AreaStageParent) return nullptr;
    AreaStage& marker = scene()->instantiate(*AreaStagePrefab, AreaStageParent.get());
    // Named by its area, so that a player's hand can tell the markers apart.
    marker.sceneObject().setName("AreaStage" + std::to_string(row->Id));
    marker.ClickAction = Kit::Bound(*this, [](MapOverlay& map, AreaStage& tapped) { map.ClickAreaStage(&tapped); });
    // A plain pointer to the settings row, which therefore has to outlive the marker.
    marker.AreaStageXml = row;
    return &marker;
}

void MapOverlay::CreateAreaStage() {
    // The old markers go first, so a change of degree does not leave those of the other map
    // behind.
    for (const auto& marker : AreaStages)
        if (marker) marker->Delete();
    AreaStages.clear();
    for (const AreaStageSetting* row : OpenAreaStages(NowDegree))
        if (row)
            if (AreaStage* marker = MakeMarker(row)) AreaStages.emplace_back(marker);
}

// When the first area has no record yet, marks all areas but the last as seen, so that a player
// with many open areas gets one entrance and not a long row of them: with areas 1 to 5 open, 1 to
// 4 are saved and 5 still counts as new. A single area is not saved.
void MapOverlay::CheckHaveStageRecord() {
    if (AreaStages.empty() || !AreaStages.front()) return;
    if (PlayerPrefsManager::HaveAreaStage(AreaStages.front()->AreaStageId)) return;
    const PlayerPrefsManager::Batch seen;
    for (std::size_t i = 0; i + 1 < AreaStages.size(); ++i)
        if (AreaStages[i]) PlayerPrefsManager::SaveAreaStage(AreaStages[i]->AreaStageId);
}

// Splits the markers into those that appear at once and those AreaStageShow() plays one by one,
// and finds the place to centre on. A recorded area is shown at once and, depending on the way of
// opening, queued as well. An area without a record is saved here, so it counts as new a single
// time. The place is overwritten by each match, so the last matching marker decides.
std::vector<AreaStageShowInfo>
MapOverlay::GetAreaStageShowInfosAndSetBackgroundPosition(OpenMapInfo::OpenType openType, AreaStageType areaStageType,
                                                          const OpenMapInfo* openInfo, bool needSetBackgroundPosition) {
    Vector3 position = Vector3::zero();
    std::vector<AreaStageShowInfo> infos;
    AreaStage* next = nullptr;
    // Ends as the last main marker in list order, the one that gets the isNext flag.
    for (const auto& marker : AreaStages)
        if (marker && marker->Type == AreaStageType::MAIN) next = marker.get();
    const uint32_t infoArea = Info.AreaStageId();
    // Started without being awaited, so the known markers appear together.
    const auto showNow = [this](AreaStage& marker, bool isNext) { startRoutine(marker.Show(ShowType::None, isNext)); };

    // The stages seen here are committed once, after the loop.
    const PlayerPrefsManager::Batch seen;
    for (const auto& ref : AreaStages) {
        AreaStage* m = ref.get();
        if (!m) continue;
        const bool isNext = m == next;
        if (PlayerPrefsManager::HaveAreaStage(m->AreaStageId)) {
            switch (openType) {
            case OpenMapInfo::OpenType::OpenMap:
                if (m->Type == areaStageType) {
                    position = m->Position;
                    // Shown with isNext false even for the next marker, whose entry queued below
                    // carries true instead.
                    showNow(*m, false);
                    // Week and challenge queue each recorded marker of the type; main queues just
                    // the next one, which keeps the slide across the main areas short.
                    if (m->Type == AreaStageType::WEEK || m->Type == AreaStageType::CHALLENGE)
                        infos.push_back({ShowType::OldAreaStage, m, false});
                    else if (m->Type == AreaStageType::MAIN && isNext)
                        infos.push_back({ShowType::OldAreaStage, m, true});
                } else {
                    showNow(*m, isNext);
                }
                break;
            case OpenMapInfo::OpenType::OpenStage:
            case OpenMapInfo::OpenType::OpenSally:
                showNow(*m, isNext);
                if (m->Type != areaStageType) break;
                // Without opening info there is no stage to look for, so the view goes to the last
                // marker of the type.
                if (!openInfo) {
                    position = m->Position;
                    break;
                }
                switch (openInfo->StageType()) {
                case StageType::MAIN:
                case StageType::MAIN_STORY:
                case StageType::EVENT:
                case StageType::EVENT_STORY:
                    // Set before the area is compared, so the view falls on a marker of this type
                    // even when the wanted area is not on the map.
                    position = m->Position;
                    if (infoArea != 0 && infoArea == m->AreaStageId) infos.push_back({ShowType::None, m, isNext});
                    break;
                case StageType::FREE:
                case StageType::WEEK:
                case StageType::CHALLENGE:
                    // For these stages the place changes on an exact match alone; without one it
                    // keeps its value, which starts at zero.
                    if (infoArea != 0 && infoArea == m->AreaStageId) {
                        position = m->Position;
                        infos.push_back({ShowType::None, m, isNext});
                    }
                    break;
                default: break;
                }
                break;
            default:
                LogManager::LogWarning("GetAreaStageShowInfosAndSetBackgroundPosition, Unknow OpenType = " +
                                       std::to_string(static_cast<int>(openType)));
                break;
            }
        } else {
            // One flag serves all week areas: the first one is played as new and sets it, and
            // further unseen week areas simply appear.
            if (m->Type == AreaStageType::WEEK && PlayerPrefsManager::WeekAreaStage()) {
                showNow(*m, false);
            } else {
                if (m->Type == AreaStageType::WEEK) PlayerPrefsManager::SetWeekAreaStage();
                infos.push_back({ShowType::NewAreaStage, m, isNext});
            }
            PlayerPrefsManager::SaveAreaStage(m->AreaStageId);
        }
    }
    // New first, then old, then plain; the order among equal types is left to the sort.
    std::sort(infos.begin(), infos.end(), [](const AreaStageShowInfo& a, const AreaStageShowInfo& b) {
        // Descending by the number of the enumerator, so reordering the values of ShowType would
        // change what plays first.
        return static_cast<int>(a.Type) > static_cast<int>(b.Type);
    });
    if (needSetBackgroundPosition && Background) {
        const Vector3 p = Background->transform().localPosition();
        // Jumps to the place instead of sliding. If nothing matched, the place is still zero and
        // the background returns to the centre.
        Background->transform().setLocalPosition({-position.x, -position.y, p.z});
    }
    return infos;
}

// Plays the entries in turn: the map slides to a marker, whose entrance then runs to its end, so
// the view stays with the last entry. The list is taken by value because it has to last across the
// waits, and a coroutine keeps a reference parameter as a mere reference.
Routine MapOverlay::AreaStageShow(std::vector<AreaStageShowInfo> infos) {
    for (const AreaStageShowInfo& entry : infos) {
        if (entry.AreaStage) {
            Routine move = MoveToAreaStage(entry.AreaStage);
            co_await std::move(move);
            Routine show = entry.Show();
            co_await std::move(show);
        }
        // A frame passes even for an entry without a marker.
        co_await NextFrame{};
    }
}

// Brings the markers into line with the open areas and reuses those that exist: with 1 and 2 on
// the map and 2 and 3 open, 2 is kept, 3 is made and 1 is deleted. The new list follows the order
// of the rows, which matters to code that takes the last marker of a type.
Routine MapOverlay::CheckAreaStagesNeedAddOrDelete(std::vector<const AreaStageSetting*> openAreaStageXmls) {
    std::vector<Ref<AreaStage>> kept;
    for (const AreaStageSetting* row : openAreaStageXmls) {
        if (!row) continue;
        Ref<AreaStage> found;
        for (const auto& marker : AreaStages)
            if (marker && marker->AreaStageId == row->Id) found = marker;
        if (!found) found = MakeMarker(row);
        if (found) kept.push_back(found);
    }
    // Dropped markers can be found through the old list alone, so they are deleted before it is
    // replaced.
    for (const auto& marker : AreaStages)
        if (marker && std::find(kept.begin(), kept.end(), marker) == kept.end()) marker->Delete();
    AreaStages = std::move(kept);
    // Newly made markers have to be started before the caller reads their type and place.
    Routine children = WaitChildrenStarted();
    co_await std::move(children);
}

void MapOverlay::HideMapObjAndBlurMap() {
    for (const auto& marker : AreaStages)
        if (marker) marker->sceneObject().setActive(false);
    if (BlurPostProcessing) BlurPostProcessing->setEnabled(true);
}

// Undoes HideMapObjAndBlurMap(): the markers return and, whatever the name suggests, the blur is
// switched off.
void MapOverlay::ShowMapObjAndBlurMap() {
    for (const auto& marker : AreaStages)
        if (marker) marker->sceneObject().setActive(true);
    if (BlurPostProcessing) BlurPostProcessing->setEnabled(false);
}

// --- view changes -----------------------------------------------------------------------------

Routine MapOverlay::SetAreaStageTypeThenMoveToAreaStage(AreaStageType type, bool isCheckAreaStages) {
    NowAreaStageType = type;
    if (MapInterface) MapInterface->ChangeAreaStageType(type);
    // With the check, the markers are matched to the store again and new areas get their entrance.
    // Without it the map slides to the last marker of the type, which suits a mere change of tab.
    if (isCheckAreaStages) {
        Routine check = CheckAreaStagesNeedAddOrDelete(OpenAreaStages(NowDegree));
        co_await std::move(check);
        // The last argument leaves the background where it is, so AreaStageShow() can slide from
        // there.
        std::vector<AreaStageShowInfo> infos = GetAreaStageShowInfosAndSetBackgroundPosition(
            OpenMapInfo::OpenType::OpenMap, NowAreaStageType, nullptr, false);
        Routine show = AreaStageShow(std::move(infos));
        co_await std::move(show);
    } else {
        Ref<AreaStage> last;
        for (const auto& marker : AreaStages)
            if (marker && marker->Type == type) last = marker;
        if (last) {
            Routine move = MoveToAreaStage(last);
            co_await std::move(move);
            // Tested again, because the marker may have been deleted during the slide.
            if (last) {
                Routine show = last->Show(ShowType::OldAreaStage, type == AreaStageType::MAIN);
                co_await std::move(show);
            }
        }
    }
    // Both branches end here, also when no marker was found, so the lock taken by the click
    // handler is given back.
    Lock = false;
}

// Swaps day and night behind a curtain of clouds: cover, save the degree, rebuild background and
// markers, uncover, play the entrance. The rebuild has to stay between the two waits, or the
// player would see the markers vanish and return.
Routine MapOverlay::ChangeDegree(AreaStageDegree degree) {
    const Ref<CloudAni>& source = degree == AreaStageDegree::NORMAL ? DayCloundAni : NightCloudAni;
    if ((degree != AreaStageDegree::NORMAL && degree != AreaStageDegree::HARD)) {
        // The caller has set Lock already, so leaving early has to give it back.
        Lock = false;
        LogManager::LogWarning("ChangeDegree, unkonw dergee = " + std::to_string(static_cast<int>(degree)));
        co_return;
    }
    Ref<CloudAni> cloud;
    if (source && GData::AlertCanvas) {
        cloud = &scene()->instantiate(*source, GData::AlertCanvas.get());
        if (cloud->Animator) cloud->Animator->play(CloudAni::IntoState);
    }
    // Without a curtain the flag starts as true and the change goes ahead uncovered. The wait also
    // tests the cloud itself, so a curtain destroyed midway does not hold the map for good.
    auto covered = std::make_shared<bool>(!cloud);
    if (cloud) cloud->IntoEndAction = [covered] { *covered = true; };
    WaitUntil cover{[covered, cloud] { return *covered || !cloud; }};
    co_await cover;

    PlayerPrefsManager::SetMapDegree(static_cast<int32_t>(degree));
    NowDegree = degree;
    // The night band has no event or challenge button, so the type returns to MAIN, which both
    // bands have.
    NowAreaStageType = AreaStageType::MAIN;
    SetBackground();
    CreateAreaStage();
    if (MapInterface) {
        MapInterface->NowDegree = NowDegree;
        MapInterface->NowAreaStageType = NowAreaStageType;
        MapInterface->SetBtnSelect();
        MapInterface->SetAreaStageTypeBtnStatus();
    }
    Routine children = WaitChildrenStarted();
    co_await std::move(children);
    // Here the background does jump at once, since the cloud still covers it.
    std::vector<AreaStageShowInfo> infos =
        GetAreaStageShowInfosAndSetBackgroundPosition(OpenMapInfo::OpenType::OpenMap, NowAreaStageType, nullptr, true);
    auto uncovered = std::make_shared<bool>(!cloud);
    if (cloud) cloud->Out([uncovered] { *uncovered = true; });
    WaitUntil open{[uncovered, cloud] { return *uncovered || !cloud; }};
    co_await open;
    Routine show = AreaStageShow(std::move(infos));
    co_await std::move(show);
    Lock = false;
}

void MapOverlay::ClickAreaStage(AreaStage* areaStage) {
    if (!Started || Lock || !areaStage) return;
    // Set before the routine starts, so a second tap on a marker is refused from this moment on.
    Lock = true;
    if (FastPassStagePassed()) RunFastPassGuide();
    startRoutine(OpenAreaStageWnd(areaStage));
}

void MapOverlay::AreaStageWndOrEventWndBackToMap() {
    ShowMapObjAndBlurMap();
    if (MapInterface) MapInterface->sceneObject().setActive(true);
    NextGuide();
}

// Lock is not given back on this way, because the map is deleted once the mask covers the screen.
// The map goes first and the main window opens after it, both behind the mask.
void MapOverlay::BackToMainWnd() {
    if (!Started || Lock) return;
    Lock = true;
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [](MapOverlay& map) {
                                              map.Delete();
                                              MainScreen::OpenMainWnd();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

void MapOverlay::Delete() {
    // A second call does nothing, so the windows are removed and the asset is released a single
    // time.
    if (m_Deleted) return;
    m_Deleted = true;
    if (MapInterface) MapInterface->Delete();
    DeleteFeatureWindows();
    Unsubscribe();
    destroy(&sceneObject());
    // The asset is released after its copy has been marked for destruction, and the sweep for
    // unused assets follows the release so that it can take this one along.
    UIHost::ReleaseAsset(Path);
    UIHost::FreeUnusedAssets();
}

// --- tutorial hooks ---------------------------------------------------------------------------

void MapOverlay::CheckGuide() {
    if (GuideWnd* guide = GuideWnd::Instance.get()) guide->MapOverlay = this;
}

void MapOverlay::NextGuide() {
    if (GuideWnd::Instance) GuideWnd::Instance->NextGuide();
}

void MapOverlay::ClickGuideAreaStage(uint32_t areaStageId) {
    for (const auto& marker : AreaStages)
        if (marker && marker->AreaStageId == areaStageId) {
            // Goes through the normal tap handler, so the tutorial's choice obeys Started and Lock
            // as well.
            ClickAreaStage(marker.get());
            return;
        }
}

bool MapOverlay::FastPassStagePassed() const {
    // The store is tested first, because Get is meant for an installed one. The stage id is read
    // in Starting().
    return StoreReady() && GData::Get<StageManager>().StageIsPass(OpenFastPassStageId);
}

void MapOverlay::RunFastPassGuide() {
    // The creator is a hook that may be unset, and then no tutorial is started.
    if (WindowCreators::RunDispersionGuide)
        WindowCreators::RunDispersionGuide(GameCore::GuideSystem::DispersionGroup::FastPass, nullptr);
}

// --- the HUD's handlers -----------------------------------------------------------------------

void MapOverlay::ClickAreaStageType(const AreaStageTypeButtonInfo& info) {
    if (!Started || Lock) return;
    Lock = true;
    // A closed type gives its own alert and frees Lock, for example 272 for WEEK. MAIN has no text
    // here, so it goes on to the switch below.
    if (!info.IsOpen) {
        uint32_t alert = 0;
        if (info.Type == AreaStageType::EVENT) alert = 271;
        if (info.Type == AreaStageType::WEEK) alert = 272;
        if (info.Type == AreaStageType::CHALLENGE) alert = 274;
        if (alert != 0) {
            AlertWnd::Create(alert, 0);
            Lock = false;
            return;
        }
    }
    // A type that still needs its story sends the stage of that story instead of moving the map.
    // Both returns leave Lock set, so giving it back is up to what follows the request. With a
    // stage id of 0 the type is opened directly.
    if (info.NeedPreDialog) {
        if (info.Type == AreaStageType::CHALLENGE && OpenChallengeStageId != 0) {
            SendSaveStageStory(OpenChallengeStageId);
            return;
        }
        if (info.Type == AreaStageType::WEEK && OpenWeekStageId != 0) {
            SendSaveStageStory(OpenWeekStageId);
            return;
        }
    }
    switch (info.Type) {
    case AreaStageType::MAIN:
    case AreaStageType::WEEK:
    // False, because a change of type does not change which areas are open; the routine slides the
    // map and frees Lock at its end.
    case AreaStageType::CHALLENGE: startRoutine(SetAreaStageTypeThenMoveToAreaStage(info.Type, false)); break;
    case AreaStageType::EVENT: startRoutine(OpenEventWnd()); break;
    default:
        Lock = false;
        LogManager::LogWarning("ClickAreaStageType, unkonw type : " + std::to_string(static_cast<int>(info.Type)));
        break;
    }
}

void MapOverlay::ClickChangeDegree(AreaStageDegree degree) {
    // The degree already shown is refused too, which spares a curtain and a rebuild that would
    // change nothing.
    if (!Started || Lock || degree == NowDegree) return;
    Lock = true;
    switch (degree) {
    case AreaStageDegree::NORMAL: startRoutine(ChangeDegree(AreaStageDegree::NORMAL)); break;
    case AreaStageDegree::HARD:
        // A missing display counts as a locked night map, since the lock state is kept there.
        if (!MapInterface || !MapInterface->HardIsOpen()) {
            AlertWnd::Create(275, 0);
            Lock = false;
        } else if (MapInterface->HardNeedPreDialog() && MapInterface->OpenHardStageId() != 0) {
            SendSaveStageStory(MapInterface->OpenHardStageId());
        } else {
            // Reached when the night map is open and no story is due, or when the story has no
            // stage id.
            startRoutine(ChangeDegree(AreaStageDegree::HARD));
        }
        break;
    default:
        // No routine starts on this way, so the lock taken above is given back here.
        Lock = false;
        LogManager::LogWarning("ClickChangeDegree, unkonw dergee = " + std::to_string(static_cast<int>(degree)));
        break;
    }
}
