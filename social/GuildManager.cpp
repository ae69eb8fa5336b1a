#include "social/GuildManager.h"

#include "app/Network/Network.h"
#include "app/Screens/MainScreen.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"

void GuildManager::Setup(Network& network) {
    network.Register<GameCore::Guilds::Protocols::M2C_LoadGuild>(
        [this](const GameCore::Guilds::Protocols::M2C_LoadGuild& message) { Handle(message); });
}

void GuildManager::Handle(const GameCore::Guilds::Protocols::M2C_LoadGuild& message) {
    GuildData = message.Data;
    m_IsLoad = true;
    MainScreen::CheckLoadTheOpenMainScreen();
}
