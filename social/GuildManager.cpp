#include "social/GuildManager.h"

#include "app/Managers/Character.h"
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

std::vector<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterData>>
GuildManager::GetGuildMembers(bool includeSelf) const {
    std::vector<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterData>> members;
    if (!GuildData) return members;
    const Velmo::Guid self = GData::Character().AccountId();
    for (const auto& member : GuildData->Members.Items())
        if (member && (includeSelf || member->Id != self)) members.push_back(member);
    return members;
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
