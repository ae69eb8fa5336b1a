// The client's own guild: no shared base. The hub holds it as IGuildManager; the network component
// calls Setup when it starts. It keeps the player's guild from the load message and its loaded
// flag.
#pragma once

#include <memory>

#include "app/Stores/IGuildManager.h"
#include "platform/EventSource.h"
#include "gamecore/Guilds/Protocols/Structure/GuildData.h"

namespace GameCore::Guilds::Protocols {
class M2C_LoadGuild;
class M2C_LoadCrusadeData;
}  // namespace GameCore::Guilds::Protocols

class GuildManager final : public IGuildManager {
public:
    bool IsLoad() const override { return m_IsLoad; }
    void SetIsLoad(bool value) override { m_IsLoad = value; }
    void Setup(Network& network) override;
    std::vector<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterData>>
    GetGuildMembers(bool includeSelf) const override;

    // The player's guild; none without one.
    std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildData> GuildData;
    bool HasGuild() const override { return GuildData != nullptr; }
    std::string GuildName() const override { return GuildData ? Velmo::StrOrEmpty(GuildData->Name) : std::string(); }

    // Keeps the guild, marks the manager loaded and asks for the home screen.
    void Handle(const GameCore::Guilds::Protocols::M2C_LoadGuild& message);

    static constexpr uint32_t ManagerErrorTextId = 5753;
    static constexpr uint32_t GuildCharacterErrorTextId = 5757;
    void Handle(const GameCore::Guilds::Protocols::M2C_LoadCrusadeData& message);

private:
    bool m_IsLoad = false;
};
