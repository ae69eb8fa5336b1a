// The battle's report window, created by the battle window from its template once the end reply
// has been applied: it shows the reply and leaves the battle through its close action.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/BattleLoadInfo.h"
#include "battle/BattleWnd.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"

class BattleReport : public Velmo::Engine::Component {
public:
    using M2C_BattleEnd = GameCore::BattleSystem::Protocols::M2C_BattleEnd;
    using ReportEndActionType = BattleWnd::ReportEndActionType;

    std::shared_ptr<const M2C_BattleEnd> Data;
    GameCore::BattleSystem::Model::BattleHero* FinalAttackHero = nullptr;
    std::shared_ptr<BattleLoadInfo> LoadInfo;
    std::function<void(ReportEndActionType, uint32_t)> CloseAction;
    // Set once the first-frame set-up is done; the creator waits for it before playing.
    bool Started = false;

    Velmo::Engine::Routine PlayAnimation() { co_return; }

protected:
    void start() override { Started = true; }
};
