// What the shell needs of the nine-grid store: reporting an action that a nine-grid task counts
// (a second login, a changed personal message).
#pragma once

#include "app/GData.h"
#include "gamecore/JiugonggeSystem/JiugonggeType.h"

class IJiugonggeStore : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::JiugonggeManager;

    virtual void CheckUpdateQuestProtocol(GameCore::JiugonggeSystem::JiugonggeType type) = 0;
};
