// The unfinished battle the server reports while the account loads.
#pragma once

#include <memory>

#include "app/Stores/IBattleRecordStore.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"

class BattleRecordManager : public IBattleRecordStore {
public:
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    bool IsLoad = false;
    // The reported battle; none when there is none.
    std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::CreateBattleData> Data;

    bool HaveBattleRecord() const override { return Data != nullptr; }
};
