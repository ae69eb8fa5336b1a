// What the shell and the screens need of the guild store: its loaded flag, the registration of its
// messages, which the network component asks for after every other handler, and its members.
#pragma once

#include <memory>
#include <vector>

#include "app/GData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"

class Network;

class IGuildManager : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::GuildManager;

    virtual bool IsLoad() const = 0;
    virtual void SetIsLoad(bool value) = 0;
    // Registers the guild messages' handlers through the network component.
    virtual void Setup(Network& network) = 0;
    // The member records of the player's guild, the player's own only with `includeSelf`; empty
    // without a guild, and from a store that keeps no members.
    virtual std::vector<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterData>> GetGuildMembers(
        bool includeSelf) const {
        (void)includeSelf;
        return {};
    }

    bool DataLoaded() const final { return IsLoad(); }
    void ResetDataLoaded() final { SetIsLoad(false); }
};
