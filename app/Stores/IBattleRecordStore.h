// What the shell needs of the battle record: whether the server reported an unfinished battle
// while the account loaded, so the router restores it before going home.
#pragma once

#include "app/GData.h"

class IBattleRecordStore : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::BattleRecordManager;

    virtual bool HaveBattleRecord() const = 0;
};
