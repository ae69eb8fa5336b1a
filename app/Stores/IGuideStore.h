// What the shell needs of the tutorial store: whether the main tutorial is still due, where a
// returning account resumes it, the feature tutorial that has come due, and the tutorial groups
// rebuilt after a game-data reload.
#pragma once

#include <cstdint>

#include "app/GData.h"

namespace GameCore {
class GameSettingContext;
}

class IGuideStore : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::GuideManager;

    virtual bool NeedGuide() const = 0;
    virtual uint32_t MainGuideStep() const = 0;
    // The tutorial group of the first feature tutorial that has come due; 0 when none has.
    virtual uint32_t NeedDispersionGuideGroupId() const = 0;
    // Rebuilds the tutorial groups from the guide table of `settings` (after a reload, the new one).
    virtual void SetGroup(const GameCore::GameSettingContext& settings) = 0;
};
