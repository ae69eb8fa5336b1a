// What the shell needs of the expedition store: the local notifications of every running
// expedition, switched together by the options window and at start.
#pragma once

#include "app/GData.h"

class IExploreStore : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::ExploreManager;

    // Adds (true) or cancels (false) the notification of every expedition held.
    virtual void SetAllExploreNotification(bool isOpen) const = 0;
};
