// A stage row of the material-source window: class tag, chapter, name, AP cost alternating with
// the daily clears, level, marks, first-clear reward, enemy elements, the lock with its reason and
// the fast-pass button. The row only checks and forwards; its owner sorties, sweeps, restores the
// daily clears or unlocks the week stage.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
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

// The owner sets the callbacks, calls SetData and then ShowSwitchApOrTime, which needs the stage
// and an active row. The setting is held as a plain pointer, so its table has to outlive the row's
// use of it.
class MaterialStageObj : public Velmo::Engine::Component {
public:
    using StageSetting = GameCore::StageSystem::StageSetting;
    using StageData = GameCore::StageSystem::Protocols::Structure::StageData;
    using StageAction = std::function<void(const StageSetting*)>;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    static constexpr uint32_t BeforeStageLockText = 5804, ClosedLockText = 5805, DailyLimitLockText = 5806;
    static constexpr uint32_t TimesText = 279, NoTimesText = 278, FastPassLockedText = 283, NotClearedText = 292,
                              NoRestoreText = 6416;
    static constexpr float FadeSeconds = 0.5f, HoldSeconds = 2.0f;
    // Places for the small marks, taken in order when a stage has more than three elements; the
    // length caps how many are shown.
    static constexpr std::array<Velmo::Engine::Vector2, 7> SmallElementPos{
        {{23, -11}, {81, -11}, {144, -11}, {55, -49}, {111, -49}, {197, -11}, {169, -49}}};

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"MaterialStageObj.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SourceAtlas{"MaterialStageObj.SourceAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ChapterObj{"MaterialStageObj.ChapterObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StageBg{"MaterialStageObj.StageBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StageChapter{"MaterialStageObj.StageChapter"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StageName{"MaterialStageObj.StageName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NeedAP{"MaterialStageObj.NeedAP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Level{"MaterialStageObj.Level"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Times{"MaterialStageObj.Times"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> APTitle{"MaterialStageObj.APTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Clear{"MaterialStageObj.Clear"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> New{"MaterialStageObj.New"};
    // Indexed by element value.
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>> Elements, SmallElements;
    Velmo::Engine::AssetRef<Velmo::Engine::Button> DropItemBtn{"MaterialStageObj.DropItemBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> FirstItem{"MaterialStageObj.FirstItem"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ReceiveIcon{"MaterialStageObj.ReceiveIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LockStage{"MaterialStageObj.LockStage"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LockOpenWord{"MaterialStageObj.LockOpenWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FastPassBtn{"MaterialStageObj.FastPassBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FastPassMask{"MaterialStageObj.FastPassMask"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DropItemPic{"MaterialStageObj.DropItemPic"};

    // The player's record as last read by SetData or RestoreTimesback. It can be null, which
    // ClickFastPassMask treats as a stage never won.
    std::shared_ptr<const StageData> Stage;
    // The first three may be left empty, and their taps then reach nobody. WeekStageOpenAction is
    // also read as a flag: it decides whether UpdateFastPass touches the mask, and ClickLock
    // passes its presence to LockTap.
    StageAction ClickAction, FastPassAction, RestoreDailyTimesAction, WeekStageOpenAction;
    std::function<void(MaterialStageObj*)> DropItemAction;
    // Copied from StageManager by SetData and RestoreTimesback; the mask and its tap both read
    // this copy, so they agree with each other until the next refresh.
    bool FastPassIsOpen = false;
    // Set while an alert box is open. It holds back ClickLock, ClickFastPass and
    // ClickFastPassMask, but not ClickEvent or ClickDropItem.
    bool Lock = false;
    // Handle of the running alternation, kept so that a restart can stop the old one first.
    Velmo::Engine::RoutineHandle SwitchAPTimes;

    const StageSetting* StageXml() const { return m_StageXml; }

    void SetData(const StageSetting* setting);
    // Call after SetData, as the routine reads the stage's limit and record when it starts, and
    // call again once the row shows another stage.
    void ShowSwitchApOrTime();
    // The owner's answers to a restore request: success reloads the record and the counts.
    void RestoreTimesback();
    // The failure answer keeps the record and the counts and only frees the row.
    void RestoreErrorUnlock() { Lock = false; }
    void SetDropItemInteractable(bool interactable);
    void Delete();

    void ClickEvent();
    void ClickLock();
    void ClickDropItem();
    void ClickFastPass();
    void ClickFastPassMask();
    void Unlock() { Lock = false; }

private:
    void UpdateFastPass();
    bool DailyLimitReachedToday() const;
    bool BeforeStageBlocks() const;
    void Alert(uint32_t textId);
    Velmo::Engine::Routine SwitchApOrTime();

    // Null until SetData gets a stage; the click methods test it and return.
    const StageSetting* m_StageXml = nullptr;
};

void BuildMaterialStageObj(Velmo::Engine::SceneObject& root);
