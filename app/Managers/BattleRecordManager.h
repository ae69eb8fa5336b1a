// The unfinished battle the server reports while the account loads. The battle scene completes it.
#pragma once

#include <memory>

#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"

class BattleRecordManager {
public:
    bool IsLoad = false;
    // The reported battle; none when there is none.
    std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::CreateBattleData> Data;

    bool HaveBattleRecord() const { return Data != nullptr; }
};
