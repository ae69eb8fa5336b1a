// The sweep controller of a screen that offers fast pass: it owns the count dialog and the
// report, plays the sweep animation between them and hands the player's choices to its owner,
// which sends the request and applies the reply.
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
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "stages/FastPassReport.h"
#include "stages/FastPassWnd.h"
#include "stages/StageSkip2.h"
#include "ui/Extensions/IWaitableStarter.h"

class FastPassOverlay : public Velmo::Engine::Component, public IWaitableStarter {
public:
    static const std::string Path;

    Velmo::Engine::AssetRef<::FastPassWnd> FastPassWndPrefab{"FastPassOverlay.FastPassWndPrefab"};
    Velmo::Engine::AssetRef<::FastPassReport> FastPassReportPrefab{"FastPassOverlay.FastPassReportPrefab"};
    Velmo::Engine::AssetRef<StageSkip2> StageSkip2Ani{"FastPassOverlay.StageSkip2Ani"};
    std::function<void(uint32_t stageId, uint32_t times)> FastPassAction;
    std::function<void(uint32_t stageId)> AgainFastPassAction;
    std::function<void()> EndAction;
    std::function<void()> AskJumpToCrusadeAction;
    Velmo::Engine::AssetRef<::FastPassWnd> FastPassWnd{"FastPassOverlay.FastPassWnd"};
    Velmo::Engine::AssetRef<::FastPassReport> FastPassReport{"FastPassOverlay.FastPassReport"};

    // Copies the controller under `parent`; `created` (optional) receives it before it starts, so
    // that its owner can wire the actions. A missing asset ends the routine without one.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent,
                                         std::function<void(FastPassOverlay&)> created = nullptr);

    // What an owner does with a successful sweep reply before the report: the account, coins,
    // stamina record, stage record, items and quests, in that order; a missing record stays.
    static void ApplyFastPassReply(const FastPassReport::Reply& reply);
    // The alert of a refused sweep; 0 for success and for results outside the table.
    static uint32_t FastPassFailTextId(FastPassReport::Reply::ResultType result);

    bool Started() const override { return m_Started; }

    void OpenFastPassWnd(const GameCore::StageSystem::StageSetting* stageXml);
    // After a successful sweep reply has been applied to the stores: the animation, then the report.
    void OpenFastPassReport(std::shared_ptr<const FastPassReport::Reply> protocol);
    void SendFastPass(uint32_t stageId, uint32_t times);
    void AgainFastPass(uint32_t stageId);
    void AskJumpToCrusade();
    void Close();
    void Delete();

protected:
    void start() override;

private:
    Velmo::Engine::Routine StartUp();

    bool m_Started = false;
};

void BuildFastPassOverlay(Velmo::Engine::SceneObject& root);
