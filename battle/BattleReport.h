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
#include "gamecore/battle/Model/BattleHero.h"
#include "ui/Extensions/IWaitableStarter.h"

class BattleReport : public Velmo::Engine::Component, public IWaitableStarter {
public:
    std::shared_ptr<const GameCore::BattleSystem::Protocols::M2C_BattleEnd> Data;
    GameCore::BattleSystem::Model::BattleHero* FinalAttackHero = nullptr;
    std::shared_ptr<BattleLoadInfo> LoadInfo;
    std::function<void(BattleWnd::ReportEndActionType, int32_t)> CloseAction;

    bool Started() const override { return m_Started; }
    Velmo::Engine::Routine PlayAnimation() { co_return; }

protected:
    void start() override { m_Started = true; }

private:
    bool m_Started = false;
};
