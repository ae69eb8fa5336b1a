// The daily-limit restore of a used-up stage: its price, the restores left in the period, the
// points and the daily clears before and after. Confirming checks again and hands the stage to the
// owner, whose action asks the server.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "ui/Escape/EscapeEntry.h"

class RestoreStageTimesWnd : public Velmo::Engine::Component {
public:
    using StageSetting = GameCore::StageSystem::StageSetting;
    using StageRecord = GameCore::StageSystem::Protocols::Structure::StageData;
    static const std::string Path;
    static constexpr uint32_t CommentTextId = 6402;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> Comment{"RestoreStageTimesWnd.Comment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OldPoint{"RestoreStageTimesWnd.OldPoint"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterPoint{"RestoreStageTimesWnd.AfterPoint"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OldTimes{"RestoreStageTimesWnd.OldTimes"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterTimes{"RestoreStageTimesWnd.AfterTimes"};
    const StageSetting* StageXml = nullptr;
    const GameCore::ShopSystem::ShopItemSetting* ShopXml = nullptr;
    std::shared_ptr<const StageRecord> Stage;
    std::function<void(const StageSetting*)> StartRestoreAction;

    // Ends once the dialog is shown and filled; a missing asset ends it without one.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, const StageSetting* setting,
                                         std::function<void(const StageSetting*)> startRestoreAction);

    void SetData(const StageSetting* setting);
    void ClickEnter();
    void CloseWnd();

protected:
    void onDestroy() override { m_Escape.Remove(); }

private:
    EscapeEntry m_Escape;
    bool m_Closed = false;
};

void BuildRestoreStageTimesWnd(Velmo::Engine::SceneObject& root);
