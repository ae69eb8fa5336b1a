// The area-stage window over the world map: the area's banner flies in from its marker and the
// area's stages are listed below it as stage rows. For the area of week stages a weekday selector
// lists any weekday's area, whose locked stages can be entered through the week-unlock dialogs.
// Taps become the owner's actions; the owner (the world map) decides what a stage tap does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/ScrollRect.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "stages/DropItemWnd.h"
#include "stages/OpenWeekStageWnd.h"
#include "stages/Stage.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"
#include "ui/Widgets/ButtonText.h"

class AreaStageWnd : public Velmo::Engine::Component {
public:
    using StageSetting = GameCore::StageSystem::StageSetting;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using AreaStageSetting = GameCore::StageSystem::AreaStageSetting;
    using StageAction = std::function<void(const StageSetting*)>;

    static const std::string Path;
    // Sunday's name; the other weekdays follow it.
    static constexpr uint32_t WeekWordTextId = 6504;
    // Rows after these appear at once.
    static constexpr std::size_t SlideRows = 6;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> AreaStagePicAtlas{"AreaStageWnd.AreaStagePicAtlas"};
    Velmo::Engine::AssetRef<::DropItemWnd> DropItemWndPrefab{"AreaStageWnd.DropItemWndPrefab"};
    Velmo::Engine::AssetRef<::Stage> StagePrefab{"AreaStageWnd.StagePrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Mask{"AreaStageWnd.Mask"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AreaStagePic{"AreaStageWnd.AreaStagePic"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> AreaStagePicTweenP{"AreaStageWnd.AreaStagePicTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> AreaStagePicTweenS{"AreaStageWnd.AreaStagePicTweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> AreaStagePicTweenA{"AreaStageWnd.AreaStagePicTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> OtherTweenA{"AreaStageWnd.OtherTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> ChapterTweenP{"AreaStageWnd.ChapterTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AreaStageName{"AreaStageWnd.AreaStageName"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> AreaStageNameTweenP{"AreaStageWnd.AreaStageNameTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StageParent{"AreaStageWnd.StageParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::ScrollRect> ScrollBar{"AreaStageWnd.ScrollBar"};
    Velmo::Engine::AssetRefs<ButtonText> WeekTabBtns{"AreaStageWnd.WeekTabBtns"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Label> WeekTabWords{"AreaStageWnd.WeekTabWords"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> WeekBtn{"AreaStageWnd.WeekBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectWeekParent{"AreaStageWnd.SelectWeekParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> WeekWord{"AreaStageWnd.WeekWord"};
    Velmo::Engine::AssetRef<::OpenWeekStageWnd> OpenWeekStageWndPrefab{"AreaStageWnd.OpenWeekStageWndPrefab"};
    Velmo::Engine::AssetRef<::OpenWeekStageCheck> OpenWeekStageCheckPrefab{"AreaStageWnd.OpenWeekStageCheckPrefab"};

    StageAction ClickStageAction, ClickFastPassAction;
    std::function<void()> BackAction;
    StageAction RestoreDailyTimesAction;
    WeekStageSelect OpenWeekStageAction;

    const AreaStageSetting* AreaStageXml = nullptr;
    // The rows, the drop list and the unlock dialog, made at run time.
    std::vector<Velmo::Engine::Ref<::Stage>> Stages;
    Velmo::Engine::Ref<::DropItemWnd> DropItemWnd;
    Velmo::Engine::Ref<::OpenWeekStageWnd> OpenWeekStageWnd;
    bool Lock = false;
    int32_t NowWeek = 1;

    // Ends once the window stands under the parent (hidden until an area opens); `created`
    // receives it so that the owner can set its actions. A missing asset ends it without one.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent,
                                         std::function<void(AreaStageWnd&)> created = nullptr);

    bool Started() const { return m_Started; }

    // Opens the window on the area, its banner flying from the marker at that world position.
    Velmo::Engine::Routine OpenShow(const AreaStageSetting* areaStageXml, Velmo::Engine::Vector3 areaStagePosition);
    // Rebuilds the list after a battle, a sweep or a story; ignored while locked.
    Velmo::Engine::Routine UpdateStage();
    void ClickBack();
    // The closing without the guard, for an owner that closes the list itself.
    Velmo::Engine::Routine ClickBackInternal();
    Velmo::Engine::Routine OpenSallyWndHide();
    Velmo::Engine::Routine SallyWndBackShow();
    void RestoreStageTimesBack(const StageSetting* xml);
    void RestoreErrorUnlock();
    void Delete();

    void ClickWeekBtn();
    void ClickWeekTab(int target);
    void CloseSelectWeek();

    // The rows' callbacks.
    void ClickStage(const StageSetting* xml);
    void ClickFastPass(const StageSetting* xml);
    void RestoreStageTimes(const StageSetting* xml);
    void OpenDropItem(::Stage* stage);
    void ClickWeekStageLock(const StageSetting* xml);
    void OpenWeekStageSelectItem(const StageSetting* stage, const ItemSetting* item);
    void OpenWeekStageCheckClickOK(const StageSetting* stage, const ItemSetting* item);
    void OpenWeekStageCheckClickBack();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Stages);
        v(DropItemWnd);
        v(OpenWeekStageWnd);
    }

protected:
    void start() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine StartRoutine();
    void Initialize();
    Velmo::Engine::Routine UpdateStageInternal();
    Velmo::Engine::Routine SelectWeekUpdateStage();
    // Rows for the stages, in order, each started and shown before the next.
    Velmo::Engine::Routine BuildRows(std::vector<std::shared_ptr<const StageSetting>> stages, bool weekList);
    Velmo::Engine::Routine Fade(bool forward);
    void ClearRows();
    void StyleWeekTabs();
    bool RowTapAllowed(const StageSetting* xml) const { return m_Started && xml && !Lock; }

    EscapeEntry m_Escape;
    EscapeEntry m_WeekEscape;
    bool m_Started = false;
    // Counts list rebuilds, so that a build overtaken by a newer one stops adding rows.
    uint64_t m_Generation = 0;
};

// A weekday tab's button: which tab it is.
class AreaStageWeekTab : public Velmo::Engine::Component {
public:
    int Target = 0;
    Velmo::Engine::AssetRef<AreaStageWnd> Owner{"AreaStageWeekTab.Owner"};
    void Click();
};

void BuildAreaStageWnd(Velmo::Engine::SceneObject& root);
