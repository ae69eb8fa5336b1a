// The gift box messages' handler object: the two loads pushed at login, the pushed changes and
// the replies to a single claim and a claim-all, applied once the claim's mask is gone. Refused
// claims show their text; the events tell an open gift box window to redraw.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/GiftBoxSystem/Protocols/GiftBoxProtocols.h"
#include "platform/EventSource.h"

class GiftBoxProtocolHandle {
public:
    using M2C_GetGift = GameCore::GiftBoxSystem::Protocols::M2C_GetGift;
    using M2C_GetAllGift = GameCore::GiftBoxSystem::Protocols::M2C_GetAllGift;
    using GetItems = Velmo::Array<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>>;

    // After a successful single claim has been applied.
    static inline Velmo::Platform::EventSource<const M2C_GetGift&> GetGiftAction;
    // After a successful claim-all has been applied, with what it gave.
    static inline Velmo::Platform::EventSource<const GetItems&> GetAllGiftAction;
    // After a pushed change of personal or system gifts has been applied.
    static inline Velmo::Platform::EventSource<> UpdateGiftAction;

    explicit GiftBoxProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::GiftBoxSystem::Protocols::M2C_LoadGiftBoxs& message);
    void Handle(const GameCore::GiftBoxSystem::Protocols::M2C_LoadSystemGift& message);
    void Handle(const M2C_GetGift& message);
    void Handle(const M2C_GetAllGift& message);
    void Handle(const GameCore::GiftBoxSystem::Protocols::M2C_UpdateGift& message);
    void Handle(const GameCore::GiftBoxSystem::Protocols::M2C_UpdateSystemGift& message);

    // The alert text of a refused claim; 0 where none is shown.
    static uint32_t GetGiftAlertTextId(M2C_GetGift::ResultType result);
    static uint32_t GetAllGiftAlertTextId(M2C_GetAllGift::ResultType result);
};
