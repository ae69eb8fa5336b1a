// The item messages' handler object: the inventory pushes (load, update, delete) and the replies
// to badge level-up, selling, crystal resolve and crystal combine. Successes reach the stores
// before the events; failures raise the error event (where the reply has one) before the alert.
// Windows listen to its static events while they are open.
#pragma once

#include <memory>

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "platform/EventSource.h"

class ItemProtocolHandle {
public:
    using ItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;

    explicit ItemProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);

    static Velmo::Platform::EventSource<>& SellItemResponse();
    static Velmo::Platform::EventSource<>& StrengthenBadgeResponse();
    static Velmo::Platform::EventSource<>& UpdateItemResponse();
    static Velmo::Platform::EventSource<const GameCore::ItemSystem::Protocols::M2C_ResolveCrystal&>&
    ResolveCrystalResponse();
    // The crystal the combine made.
    static Velmo::Platform::EventSource<const ItemPtr&>& CombinCrystalResponse();
    static Velmo::Platform::EventSource<>& CombinCrystalErrorAction();
    static Velmo::Platform::EventSource<>& ResolvecrystalErrorAction();
    static Velmo::Platform::EventSource<>& StrengthenBadgeErrorAction();

    void Handle(const GameCore::ItemSystem::Protocols::M2C_LoadItem& message);
    void Handle(const GameCore::ItemSystem::Protocols::M2C_UpdateItem& message);
    void Handle(const GameCore::ItemSystem::Protocols::M2C_BadgeLevelUp& message);
    void Handle(const GameCore::ItemSystem::Protocols::M2C_SellItem& message);
    void Handle(const GameCore::ItemSystem::Protocols::M2C_ResolveCrystal& message);
    void Handle(const GameCore::ItemSystem::Protocols::M2C_CombineCrystal& message);
    void Handle(const GameCore::ItemSystem::Protocols::M2C_DeleteItem& message);
};
