// What the shell needs of the AP store: the AP-full local notification, switched by the options
// window.
#pragma once

#include "app/GData.h"

class IFatigueStore : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::FatigueManager;

    virtual void SetAPNotification(bool isOpen) const = 0;
};
