// The stage feature's pieces the material-source window hosts: the AP bar, the fast-pass counter
// and controller, the stage rows, the sweep checks and the sortie context; and the guild store's
// raid-data replies. Those features sit above this one and fill these when they are installed;
// while one is unset the window goes without.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "equipment/SourceMaterialInfo.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"

struct SourceMaterialParts {
    using StageXml = const GameCore::StageSystem::StageSetting*;
    using StageAction = std::function<void(StageXml)>;
    using Made = std::function<void(Velmo::Engine::Component&)>;
    using Component = Velmo::Engine::Component;
    using Parent = Velmo::Engine::SceneObject&;

    struct RowActions {
        StageAction Click, FastPass, Restore, WeekUnlock;
        std::function<void(Component* row)> Drops;
    };
    struct PassActions {
        std::function<void(uint32_t stageId, uint32_t times)> Send;
        std::function<void(uint32_t stageId)> Again;
        std::function<void()> AskCrusade, Ended;
    };

    // The AP bar and the fast-pass counter under `parent` at `position`; `made` gets each.
    static inline std::function<Velmo::Engine::Routine(Parent parent, Velmo::Engine::Vector3 position, Made made)> CreateFatigue,
        CreateFastPassCounter;
    static inline std::function<Velmo::Engine::Routine(Parent parent, PassActions actions, Made made)> CreateFastPassOverlay;
    // Removes a piece made above.
    static inline std::function<void(Component& piece)> DeletePiece;
    // A stage row under `parent` showing `stage`; the row checks a tap before it forwards it.
    static inline std::function<Component*(Parent parent, StageXml stage, RowActions actions)> CreateStageRow;
    // Shows `stage` on a row made above; the copy in the drops panel has its drop button off.
    static inline std::function<void(Component& row, StageXml stage, bool dropButton)> SetRowStage;
    // The item ids a stage drops, in the stage's order.
    static inline std::function<std::vector<uint32_t>(StageXml stage)> StageDrops;
    // Starts the row's alternation of AP cost and daily clears.
    static inline std::function<void(Component& row)> StartRowSwitch;
    static inline std::function<bool(uint32_t stageId)> StageIsPass;
    // Whether a sweep of `stage` may go on now: clears left and AP enough. Otherwise it has shown
    // the alert or opened the AP chooser of `fatigue` (none without a bar).
    static inline std::function<bool(StageXml stage, Component* fatigue)> SortieCheck;
    static inline std::function<uint32_t()> FastPassTimes;
    // Opens the counter's refill chooser; false when there is nothing to refill with.
    static inline std::function<bool(Component& counter)> OpenFastPassRefill;
    static inline std::function<void(Component& overlay, StageXml stage)> OpenFastPassWnd;
    // Applies a successful sweep reply to the stores, then shows the controller's report.
    static inline std::function<void(Component& overlay,
                                     std::shared_ptr<const GameCore::BattleSystem::Protocols::M2C_FastPass>)>
        ShowFastPassReport;
    // The daily-limit restore dialog under `parent`; `start` gets the stage the player confirmed.
    static inline std::function<void(Parent parent, StageXml stage, StageAction start)> OpenRestoreWnd;
    // Hears the restore replies (result, stage of the updated record, 0 without one); gives back
    // the call that stops it.
    static inline std::function<std::function<void()>(std::function<void(int32_t result, uint32_t stageId)> heard)> WatchRestore;
    // The row's answers to a restore reply: reload its record, or just unlock.
    static inline std::function<void(Component&row)> RowRestored, RowUnlock;
    // The week-stage unlock dialog and its confirmation under `parent`, replacing an open one;
    // `confirmed` gets the stage and the chosen item.
    static inline std::function<void(Parent parent, StageXml stage,
                                     std::function<void(StageXml, const GameCore::ItemSystem::ItemSetting*)> confirmed)>
        OpenWeekStage;
    // Hears the guild store's raid-data replies, loaded or refused; gives back the call that stops it.
    static inline std::function<std::function<void()>(std::function<void(bool loaded)> heard)> WatchCrusade;
    // The stage store's material-source context, kept across a sortie.
    static inline std::function<void(std::optional<SourceMaterialInfo>)> SetSourceInfo;
};
