// One stage row of the area-stage window, the event window and the drop list: chapter, name, AP
// cost alternating with the daily clears left, enemy level and elements, first-clear reward,
// marks, the lock that explains why it cannot be entered, and the fast-pass button. Taps become
// the owner's actions; the row decides nothing about stages itself.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Vector2.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "ui/Extensions/IWaitableStarter.h"
#include "ui/Tweens/TweenPosition.h"

class Stage : public Velmo::Engine::Component, public IWaitableStarter {
public:
    using StageSetting = GameCore::StageSystem::StageSetting;
    using StageRow = std::shared_ptr<const StageSetting>;
    using StageRecord = GameCore::StageSystem::Protocols::Structure::StageData;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using StageAction = std::function<void(const StageSetting*)>;

    static constexpr uint32_t TimesTextId = 279;
    static constexpr uint32_t BeforeStageTextId = 5804;
    static constexpr uint32_t NotOpenTodayTextId = 5805;
    static constexpr uint32_t UsedUpTodayTextId = 5806;
    static constexpr uint32_t FastPassLockedTextId = 283;
    static constexpr uint32_t NotClearedTextId = 292;
    static constexpr uint32_t NoTimesTextId = 278;
    static constexpr uint32_t NoRestoreTextId = 6416;
    // One icon per element value, NONE to MONEY.
    static constexpr std::size_t ElementCount = 9;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float HoldSeconds = 2.0f;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StageAtlas{"Stage.StageAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StageStoryAtlas{"Stage.StageStoryAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"Stage.ItemAtlas"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> TweenP{"Stage.TweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"Stage.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ChapterObj{"Stage.ChapterObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StageChapter{"Stage.StageChapter"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StageName{"Stage.StageName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NeedAP{"Stage.NeedAP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Clear{"Stage.Clear"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> New{"Stage.New"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MonsterLevel{"Stage.MonsterLevel"};
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>> Elements, SmallElements;
    Velmo::Engine::AssetRef<Velmo::Engine::Button> DropItemBtn{"Stage.DropItemBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> FirstItem{"Stage.FirstItem"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ReceiveIcon{"Stage.ReceiveIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> APTitle{"Stage.APTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Times{"Stage.Times"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StoryObj{"Stage.StoryObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StoryName{"Stage.StoryName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StoryChpater{"Stage.StoryChpater"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Complete{"Stage.Complete"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NextTag{"Stage.NextTag"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LockObj{"Stage.LockObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FastPassBtn{"Stage.FastPassBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FastPassMask{"Stage.FastPassMask"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LockOpenWord{"Stage.LockOpenWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DropItemPic{"Stage.DropItemPic"};

    StageRow Setting;
    StageAction ClickAction;
    std::function<void(Stage*)> DropItemAction;
    StageAction FastPassAction, RestoreDailyTimesAction, WeekStageOpenAction;
    std::shared_ptr<const StageRecord> StageData;
    Velmo::Engine::RoutineHandle APorTimesRoutine;
    bool Lock = false;
    std::vector<Velmo::Engine::Vector2> SmallElementPosition{{23, -11},  {81, -11},  {144, -11}, {55, -49},
                                                             {111, -49}, {197, -11}, {169, -49}};
    bool FastPassIsOpen = false;

    bool Started() const override { return m_Started; }

    // With needWait the slide-in plays and is waited for; either way the row ends in place.
    Velmo::Engine::Routine StartShow(bool needWait);
    void ShowNext(bool isNext);
    void UpdateInfo();
    void RestoreTimesback();
    void RestoreErrorUnlock() { Lock = false; }
    void Unlock() { Lock = false; }
    // The copy shown inside the drop list has no drop button of its own.
    void DropItemStageSet();
    void CloseFastPassBtn();
    void Delete();

    // Bound to the row's buttons.
    void OnClick();
    void ClickDropItem();
    void ClickLockStage();
    void ClickFastPass();
    void ClickFastPassMask();

    // Whether the account's record is cleared.
    bool IsCleared() const;

protected:
    void start() override;

private:
    void SetStage();
    void SetStory();
    void SetWeekLock();
    void UpdateFastPass();
    void ShowSwitchApOrTime();
    Velmo::Engine::Routine SwitchAPOrTimes();
    void SetAPAlpha(float times, float ap);
    void Alert(uint32_t textId);

    bool m_Started = false;
};

// The row's template, for the assets that list stages.
void BuildStage(Velmo::Engine::SceneObject& root);
