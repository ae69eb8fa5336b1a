// A player as friends see it, and a hero it lends with the equipment it wears.
#pragma once

#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/SupportSystem/Protocols/Structure/SupportData.h"

namespace GameCore::FriendSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class SupportHero : public ProtocolBase {
public:
    std::shared_ptr<HeroSystem::Protocols::Structure::HeroData> Hero;
    Velmo::Array<std::shared_ptr<ItemSystem::Protocols::Structure::ItemData>> SupportBadges;
    Velmo::Array<std::shared_ptr<ItemSystem::Protocols::Structure::ItemData>> SupportCrystal;
    VELMO_RECORD(SupportHero, "GameCore.FriendSystem.Protocols.Structure.SupportHero", ProtocolBase, Hero,
                 SupportBadges, SupportCrystal)
};

class FriendInfo : public ProtocolBase {
public:
    std::shared_ptr<CharacterSystem::Protocols::Structure::AccountInfo> AccountData;
    std::shared_ptr<SupportSystem::Protocols::Structure::SupportData> SupportData;
    Velmo::Array<std::shared_ptr<SupportHero>> SupportHeros;
    Velmo::Guid MapServerId;
    VELMO_RECORD(FriendInfo, "GameCore.FriendSystem.Protocols.Structure.FriendInfo", ProtocolBase, AccountData,
                 SupportData, SupportHeros, MapServerId)
};

}  // namespace GameCore::FriendSystem::Protocols::Structure
