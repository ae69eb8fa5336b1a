// The event window over the world map: a page of banners, one per event area open now, and a page
// of the chosen area's stage rows with their drop list. It only shows and forwards: stage taps,
// fast-pass taps and its closing go to the map, which decides what happens.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "gacha/EscapeEntry.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "stages/EventEntry.h"
#include "stages/StageManager.h"
#include "ui/Extensions/IWaitableStarter.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

class EventWnd : public Velmo::Engine::Component, public IWaitableStarter {
public:
    enum class PageType : uint8_t { Event = 0, Stage = 1 };
    using StageSetting = GameCore::StageSystem::StageSetting;
    using StageAction = std::function<void(const StageSetting*)>;

    static const std::string Path;
    // Banners beyond these appear in place; so do stage rows beyond theirs.
    static constexpr size_t SlidingEntries = 4, SlidingStages = 6;

    Velmo::Engine::Ref<EventEntry> EventEntryPrefab;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> Mask;
    Velmo::Engine::Ref<Velmo::UI::TweenPosition> BillBoardTweenP;
    Velmo::Engine::Ref<Velmo::UI::TweenAlpha> OtherTweenA;
    Velmo::Engine::Ref<Velmo::UI::TweenPosition> EventWordTweenP, EventTitleTweenP;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> EventEntryPart, EventEntryParent;
    Velmo::Engine::Ref<Velmo::Engine::Slider> EventEntryScrollBar;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> StagePart, StageParent;
    Velmo::Engine::Ref<Velmo::Engine::Slider> StageScrollBar;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> NoStageTip, Chicken;

    PageType NowPage = PageType::Event;
    StageAction ClickStageAction, ClickFastPassAction;
    std::function<void()> BackAction;
    std::vector<Velmo::Engine::Ref<EventEntry>> EventEntries;
    bool Lock = false;
    std::optional<EventInfo> SelectEvent;

    bool Started() const override { return m_Started; }

    // Loads the window's asset under `parent`; `created` receives it before its first frame, so
    // its owner can set the actions. A missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void(EventWnd&)> created);

    // Routines the map runs.
    Velmo::Engine::Routine OpenShow();
    Velmo::Engine::Routine OpenShow(uint32_t areaStageId);
    Velmo::Engine::Routine UpdateStage();
    Velmo::Engine::Routine OpenSallyWndHide();
    Velmo::Engine::Routine SallyWndBackShow();

    void ClickEventEntry(const EventInfo& info);
    void ClickStage(const StageSetting* xml);
    void ClickFastPass(const StageSetting* xml);
    void ClickBack();
    void Initialize();
    void ClearEventEntry();
    void ClearStage();
    void Delete();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;

private:
    Velmo::Engine::Routine StartUp();
    Velmo::Engine::Routine UpdateEventEntry();
    Velmo::Engine::Routine UpdateStageInternal();
    Velmo::Engine::Routine ChooseEvent();
    Velmo::Engine::Routine BackToEventPage();
    Velmo::Engine::Routine ClickBackInternal();
    // Runs one page build as the window's only one, stopping one still running.
    Velmo::Engine::Routine BuildPage(bool stagePage);
    void StartPage(bool stagePage);
    void StopPage();
    void ShowFrame();
    void PlayFrame(bool forward);
    bool FramePlaying() const;
    void PushBack();

    bool m_Started = false;
    EscapeEntry m_Escape;
    Velmo::Engine::RoutineHandle m_Page;
};

void BuildEventWnd(Velmo::Engine::SceneObject& root);
