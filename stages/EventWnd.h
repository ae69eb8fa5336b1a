// The event window over the world map: a page of banners, one per event area open now, and a page
// of the chosen area's stage rows with their drop list. It only shows and forwards: stage taps,
// fast-pass taps and its closing go to the map, which decides what happens.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "stages/DropItemWnd.h"
#include "stages/EventEntry.h"
#include "stages/Stage.h"
#include "stages/StageManager.h"
#include "ui/Escape/EscapeEntry.h"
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
    // What the stage page says when the area has no stage to show.
    static constexpr uint32_t NoStageText = 284;

    Velmo::Engine::AssetRef<::DropItemWnd> DropItemWndPrefab{"EventWnd.DropItemWndPrefab"};
    Velmo::Engine::AssetRef<EventEntry> EventEntryPrefab{"EventWnd.EventEntryPrefab"};
    Velmo::Engine::AssetRef<::Stage> StagePrefab{"EventWnd.StagePrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Mask{"EventWnd.Mask"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> BillBoardTweenP{"EventWnd.BillBoardTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> OtherTweenA{"EventWnd.OtherTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> EventWordTweenP{"EventWnd.EventWordTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> EventTitleTweenP{"EventWnd.EventTitleTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EventEntryPart{"EventWnd.EventEntryPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EventEntryParent{"EventWnd.EventEntryParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Slider> EventEntryScrollBar{"EventWnd.EventEntryScrollBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StagePart{"EventWnd.StagePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StageParent{"EventWnd.StageParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Slider> StageScrollBar{"EventWnd.StageScrollBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoStageTip{"EventWnd.NoStageTip"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Chicken{"EventWnd.Chicken"};

    PageType NowPage = PageType::Event;
    StageAction ClickStageAction, ClickFastPassAction;
    std::function<void()> BackAction;
    // The copies a page shows and the drop list, made at run time.
    std::vector<Velmo::Engine::Ref<EventEntry>> EventEntries;
    std::vector<Velmo::Engine::Ref<::Stage>> Stages;
    Velmo::Engine::Ref<::DropItemWnd> DropItemWnd;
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
    void OpenDropItem(::Stage* stage);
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
