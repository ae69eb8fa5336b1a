// The unfinished battle the server reports while the account loads.
#pragma once

#include <memory>
#include <utility>

#include "app/Stores/IBattleRecordStore.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"

class BattleRecordManager : public IBattleRecordStore {
public:
    using CreateBattleDataPtr = std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::CreateBattleData>;

    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    bool IsLoad = false;
    // The reported battle; none when there is none.
    CreateBattleDataPtr Data;

    bool HaveBattleRecord() const override { return Data != nullptr; }
    void Load(CreateBattleDataPtr data) {
        Data = std::move(data);
        IsLoad = true;
    }
};
