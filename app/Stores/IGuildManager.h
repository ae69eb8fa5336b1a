// What the shell needs of the guild store: its loaded flag and the registration of its messages,
// which the network component asks for after every other handler.
#pragma once

#include "app/GData.h"

class Network;

class IGuildManager : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::GuildManager;

    virtual bool IsLoad() const = 0;
    virtual void SetIsLoad(bool value) = 0;
    // Registers the guild messages' handlers through the network component.
    virtual void Setup(Network& network) = 0;

    bool DataLoaded() const final { return IsLoad(); }
    void ResetDataLoaded() final { SetIsLoad(false); }
};
