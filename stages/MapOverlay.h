// The world map: a tilted day or night map under the world parent, its camera with drag and pinch
// zoom, one marker per open area stage of the shown degree, and the windows it opens on the main
// screen (HUD, stage list, event window, AP bar, ticket counter, fast-pass controller). It decides
// what a tapped stage does and sends every request of the map.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Pointer.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/Protocols/StageProtocols.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "stages/AreaStage.h"
#include "platform/EventSource.h"
#include "stages/OpenMapInfo.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"

// Declares the component that holds the map's view state, its markers and handles to its windows,
// along with the steps that change them. Dragging, zooming, marker changes and stage actions are
// all members of one object, so they share the public fields for degree, area type, field of view
// and lock. Work that can last beyond one call returns a Routine, while plain handlers return at
// once. A stage action is split into stages: a tap handler takes a setting row, a send method
// takes ids, and a response method takes the server's protocol message. Private members keep the
// subscriptions, requests and load handles that belong to this one map.
class CloudAni;
class MapInterface;
class AreaStageWnd;
class EventWnd;
class FatigueObj;
class FastPassObj;
class FastPassOverlay;

class MapOverlay : public Velmo::Engine::Component {
public:
    using AreaStageDegree = GameCore::StageSystem::AreaStageDegree;
    using AreaStageType = GameCore::StageSystem::AreaStageType;
    using AreaStageSetting = GameCore::StageSystem::AreaStageSetting;
    using StageSetting = GameCore::StageSystem::StageSetting;
    using Vector3 = Velmo::Engine::Vector3;
    // Only declared here, so it needs exactly one definition in a source file. As a std::string it
    // is built during static initialisation, so a static initialiser in another source file cannot
    // count on it being ready.
    static const std::string Path;

    static constexpr float CameraMoveSeconds = 0.5f;
    // The negative sign turns a growing amount into a shrinking one: 4 times this step is -1. For
    // a field of view, a smaller value narrows the view and so zooms in.
    static constexpr float PinchStep = -0.25f;
    // 16 divided by 9, rounded to four decimals.
    static constexpr float BaseAspect = 1.7778f;
    // Both positions use y 335, so the two objects sit on one row, 193 units apart in x (-227
    // minus -420). Change the y of both together to keep them level.
    static inline const Vector3 FatigueObjPosition{-420.0f, 335.0f, 0.0f};
    static inline const Vector3 FastPassObjPosition{-227.0f, 335.0f, 0.0f};

    // Templates of the map's asset.
    Velmo::Engine::AssetRef<AreaStage> AreaStagePrefab{"MapOverlay.AreaStagePrefab"};
    // The key is a plain string that repeats the member's spelling, odd letters included. The
    // compiler cannot notice when the two drift apart, so renaming the member does not rename the
    // key.
    Velmo::Engine::AssetRef<CloudAni> DayCloundAni{"MapOverlay.DayCloundAni"};
    Velmo::Engine::AssetRef<CloudAni> NightCloudAni{"MapOverlay.NightCloudAni"};
    // Scene parts of the map's asset.
    Velmo::Engine::AssetRef<Velmo::Engine::Camera> MapCamera{"MapOverlay.MapCamera"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Background{"MapOverlay.Background"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Image> Borders{"MapOverlay.Borders"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DayMap{"MapOverlay.DayMap"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DayClound{"MapOverlay.DayClound"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NightMap{"MapOverlay.NightMap"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NightClound{"MapOverlay.NightClound"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AreaStageParent{"MapOverlay.AreaStageParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::PostProcessing> BlurPostProcessing{"MapOverlay.BlurPostProcessing"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> BGM{"MapOverlay.BGM"};
    float DragScale = 1.0f;
    // The limits are not symmetric in height: 1100 up against 970 down, a span of 2070. Sideways
    // they are, 1950 each way, a span of 3900. Do not derive one vertical limit by negating the
    // other.
    float UpBorder = 1100.0f;
    float DownBorder = -970.0f;
    float RightBorder = 1950.0f;
    float LeftBorder = -1950.0f;
    // These three are base values, before CameraFOVScale is applied. Compare them only with each
    // other; a result of NowFOV is already scaled and belongs to a different range whenever the
    // scale is not 1.
    float BaseNearFOV = 30.0f;
    float BaseFarFOV = 40.0f;
    // Starts equal to BaseNearFOV, so the map begins at the near end of the 30 to 40 range.
    float BaseNowFOV = 30.0f;
    bool IsTouch = false;
    OpenMapInfo Info{OpenMapInfo::OpenType::OpenMap, 0};
    // The markers of the open areas, placed at run time.
    std::vector<Velmo::Engine::Ref<AreaStage>> AreaStages;
    AreaStageDegree NowDegree = AreaStageDegree::NORMAL;
    AreaStageType NowAreaStageType = AreaStageType::MAIN;
    // The windows the map loads over itself when it starts.
    Velmo::Engine::Ref<::MapInterface> MapInterface;
    // The leading :: is required on these fields. Each has the same name as its type, and inside
    // the class the plain name would find the field instead of the class.
    Velmo::Engine::Ref<::AreaStageWnd> AreaStageWnd;
    Velmo::Engine::Ref<::EventWnd> EventWnd;
    Velmo::Engine::Ref<::FatigueObj> FatigueObj;
    Velmo::Engine::Ref<::FastPassObj> FastPassObj;
    Velmo::Engine::Ref<::FastPassOverlay> FastPassOverlay;
    bool Started = false;
    bool Lock = false;
    uint32_t OpenWeekStageId = 0;
    uint32_t OpenChallengeStageId = 0;
    uint32_t OpenFastPassStageId = 0;
    float LastDitance = 0.0f;

    // Ends once the map is shown; a missing asset ends it without a map.
    static Velmo::Engine::Routine Create(OpenMapInfo info);

    float CameraFOVScale() const;
    // Worked out anew on each call, so a changed scale takes effect without touching BaseNowFOV.
    // With a base of 30 and a scale of 1.2 the result is 36.
    float NowFOV() const { return BaseNowFOV * CameraFOVScale(); }

    // --- the map ----------------------------------------------------------------------------
    void DragMap(const Velmo::Engine::PointerEventData& data);
    void AddFOV(float value);
    void CheckAndSetCameraFOV();
    void CheckBackgroundBorder();
    void SetBackground();
    void CreateAreaStage();
    void CheckHaveStageRecord();
    std::vector<AreaStageShowInfo> GetAreaStageShowInfosAndSetBackgroundPosition(OpenMapInfo::OpenType openType,
                                                                                 AreaStageType areaStageType,
                                                                                 const OpenMapInfo* openInfo,
                                                                                 bool needSetBackgroundPosition);
    // Takes the list by value, so the routine does not depend on the caller's vector still
    // existing when it resumes. The list has the type that
    // GetAreaStageShowInfosAndSetBackgroundPosition returns.
    Velmo::Engine::Routine AreaStageShow(std::vector<AreaStageShowInfo> infos);
    Velmo::Engine::Routine MoveToAreaStage(Velmo::Engine::Ref<AreaStage> areastage);
    // The vector is copied but the rows are not: it holds plain pointers, so the settings they
    // point to must outlive the whole routine.
    Velmo::Engine::Routine CheckAreaStagesNeedAddOrDelete(std::vector<const AreaStageSetting*> openAreaStageXmls);
    void HideMapObjAndBlurMap();
    void ShowMapObjAndBlurMap();
    Velmo::Engine::Routine SetAreaStageTypeThenMoveToAreaStage(AreaStageType type, bool isCheckAreaStages);
    Velmo::Engine::Routine ChangeDegree(AreaStageDegree degree);
    Velmo::Engine::Routine OpenEventWnd();
    void ClickAreaStage(AreaStage* areaStage);
    void AreaStageWndOrEventWndBackToMap();
    void BackToMainWnd();
    void Delete();
    void CheckGuide();
    void NextGuide();
    void ClickGuideAreaStage(uint32_t areaStageId);
    void PlayBGM();

    // --- the HUD's handlers ------------------------------------------------------------------
    void ClickAreaStageType(const AreaStageTypeButtonInfo& info);
    void ClickChangeDegree(AreaStageDegree degree);

    // --- stage taps and requests -------------------------------------------------------------
    bool CheckStageCanSally(const StageSetting* xml);
    void ClickStage(const StageSetting* xml);
    void ClickFastPass(const StageSetting* xml);
    void SendFastPass(uint32_t stageId, uint32_t times);
    void AgainFastPass(uint32_t stageId);
    void AskNeedJumpToCrusade();
    void RestoreStageTime(const StageSetting* xml);
    void StartRestoreStageTime(const StageSetting* setting);
    void OpenWeekStageSelectItem(const StageSetting* stageXml, const GameCore::ItemSystem::ItemSetting* itemXml);
    void SendSaveStageStory(uint32_t stageId);
    Velmo::Engine::Routine OpenStageHandle();
    Velmo::Engine::Routine OpenSallyHandle();
    Velmo::Engine::Routine OpenEventWndFor(uint32_t areaStageId);
    // Turns an area stage id into the Ref that MoveToAreaStage and MoveToAndOpen take.
    Velmo::Engine::Ref<AreaStage> MarkerOf(uint32_t areaStageId) const;
    Velmo::Engine::Routine MoveToAndOpen(Velmo::Engine::Ref<AreaStage> marker);
    void SaveStageStoryCallBack(const GameCore::BattleSystem::Protocols::M2C_SaveStageStory& protocol);
    void FastPassResponse(const GameCore::BattleSystem::Protocols::M2C_FastPass& protocol);
    void RestoreStageTimesBack(const GameCore::StageSystem::Protocols::M2C_RestoreStageLimitTimes& protocol);
    void OpenGuildCrusade();
    // The action is held by value, but references it captures are not kept alive by that. Whatever
    // it refers to must still exist whenever the action may run.
    void SendLoadCrusadeData(std::function<void()> action);

protected:
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine Starting();
    Velmo::Engine::Routine OpenAreaStageWnd(Velmo::Engine::Ref<AreaStage> marker);
    void CreateWindows();
    // The stage list, event window, AP bar, ticket counter and fast-pass controller.
    void CreateFeatureWindows(Velmo::Engine::SceneObject& parent);
    void DeleteFeatureWindows();
    bool WindowsStarted() const;
    void ShowFastPassObj(bool show);
    void ShowFatigueObj(bool show);
    void Listen();
    // Hands back a plain pointer, whereas AreaStages stores Refs, so the returned value by itself
    // is not an entry in that list.
    AreaStage* MakeMarker(const AreaStageSetting* row);
    Velmo::Engine::Routine WaitChildrenStarted();
    bool FastPassStagePassed() const;
    void RunFastPassGuide();
    void OpenSallyWnd(uint32_t stageId, std::function<void()> backAction, uint32_t openWeekItem);
    // Wnd: the stage list or the event window (instantiated in MapOverlayActions.cpp only).
    template <class Wnd>
    Velmo::Engine::Routine HideThenOpenSally(Velmo::Engine::Ref<Wnd> MapOverlay::*window, uint32_t stageId,
                                             uint32_t openWeekStageItem);
    // The window is passed as a pointer to a member, not as a Ref. Passing &MapOverlay::EventWnd
    // makes Wnd the EventWnd class, and this->*window then reads or replaces the field itself, so
    // the routine can see the handle as it is at that moment rather than a copy from when it
    // began. The body is not in this header, so a use from another source file compiles but fails
    // to link unless that instantiation exists.
    template <class Wnd>
    Velmo::Engine::Routine SallyWndBackTo(Velmo::Engine::Ref<Wnd> MapOverlay::*window);
    Velmo::Engine::Routine AfterStageStoryUpdateInfo(const StageSetting* xml);
    void
    OpenDialogWnd(std::shared_ptr<const GameCore::StageSystem::Protocols::Structure::StageData> data,
                  std::vector<std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::DropItemData>> firstPassItems);
    // Takes the same item list as OpenDialogWnd, again by value. The copy shares ownership of each
    // item, so the rewards stay alive after the message that brought them is gone.
    void DialogEnd(const StageSetting* xml,
                   std::vector<std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::DropItemData>> firstPassItems);
    // Takes a single item, unlike DialogEnd, which takes the whole list. The item is const here,
    // so showing it cannot alter the shared data through this pointer.
    void ShowFirstPassReward(std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::DropItemData> data,
                             const StageSetting* xml);
    void AfterStageStoryHandle(const StageSetting* xml);
    void Unsubscribe();

    // Members are destroyed in reverse order of declaration, so m_WindowLoads, the escape members
    // and the requests go before both subscription sets. Moving a field in this block changes that
    // order.
    Kit::Subscriptions m_Events;
    int m_BattleActionId = 0;
    // The guild store's event: the store may go before the map, which the set allows for.
    Kit::Subscriptions m_GuildEvents;
    // One request of each kind at a time; the map's Lock keeps the taps out meanwhile.
    Kit::Request m_StoryRequest, m_FastPassRequest, m_RestoreRequest, m_CrusadeRequest;
    EscapeEntry m_Escape;
    EscapeLock m_StartLock;
    // A vector because several loads can be held at once, each with its own handle.
    std::vector<Velmo::Engine::RoutineHandle> m_WindowLoads;
    bool m_Deleted = false;
};
