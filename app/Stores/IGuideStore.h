// What the shell needs of the tutorial store: whether the main tutorial is still due, where a
// returning account resumes it, and the feature tutorial that has come due.
#pragma once

#include <cstdint>

#include "app/GData.h"

class IGuideStore : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::GuideManager;

    virtual bool NeedGuide() const = 0;
    virtual uint32_t MainGuideStep() const = 0;
    // The tutorial group of the first feature tutorial that has come due; 0 when none has.
    virtual uint32_t NeedDispersionGuideGroupId() const = 0;
};
