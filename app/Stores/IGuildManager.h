// What the shell and the screens below the guild feature need of the guild store: its loaded flag,
// the registration of its messages, which the network component asks for after every other
// handler, its members, and the raid load's events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"
#include "platform/EventSource.h"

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
    virtual std::vector<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterData>>
    GetGuildMembers(bool includeSelf) const {
        (void)includeSelf;
        return {};
    }

    // Whether the player is in a guild; false from a store that keeps no guild.
    virtual bool HasGuild() const { return false; }
    // The player's guild's name; empty without a guild.
    virtual std::string GuildName() const { return {}; }

    // Raised once a raid load reply is applied.
    Velmo::Platform::EventSource<> LoadGuildCrusade;
    // Raised after the alert of a raid load reply the store refuses, so that whoever asked can
    // lift its mask and locks.
    Velmo::Platform::EventSource<> LoadGuildCrusadeFailed;

    bool DataLoaded() const final { return IsLoad(); }
    void ResetDataLoaded() final { SetIsLoad(false); }
};
