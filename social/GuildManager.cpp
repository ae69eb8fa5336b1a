#include "social/GuildManager.h"

#include "app/Network/Network.h"
#include "app/Screens/MainScreen.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "ui/Dialogs/AlertWnd.h"

void GuildManager::Setup(Network& network) {
    network.Register<GameCore::Guilds::Protocols::M2C_LoadGuild>(
        [this](const GameCore::Guilds::Protocols::M2C_LoadGuild& message) { Handle(message); });
    network.Register<GameCore::Guilds::Protocols::M2C_LoadCrusadeData>(
        [this](const GameCore::Guilds::Protocols::M2C_LoadCrusadeData& message) { Handle(message); });
}

void GuildManager::Handle(const GameCore::Guilds::Protocols::M2C_LoadGuild& message) {
    GuildData = message.Data;
    m_IsLoad = true;
    MainScreen::CheckLoadTheOpenMainScreen();
}

void GuildManager::Handle(const GameCore::Guilds::Protocols::M2C_LoadCrusadeData& message) {
    using Error = GameCore::Guilds::Protocols::M2C_LoadCrusadeData::ErrorType;
    switch (message.Error) {
        case Error::Success:
        case Error::NoCrusadeOpenData:
        case Error::NoGuild: LoadGuildCrusade.Raise(); return;
        default:
            // An unknown code is refused like a manager error.
            AlertWnd::Create(message.Error == Error::GuildCharacterError ? GuildCharacterErrorTextId : ManagerErrorTextId, 0);
            LoadGuildCrusadeFailed.Raise();
            return;
    }
}
