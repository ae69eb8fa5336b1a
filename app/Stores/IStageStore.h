// What the shell needs of the stage store beyond the shared stage records: the home background
// that the account's progress has reached.
#pragma once

#include <string>

#include "app/GData.h"

class IStageStore : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::StageManager;

    virtual std::string GetMainWndBackground() const = 0;
};
