// The AP messages' handler object. The load pushed at login fills the manager and asks for the home
// screen; the two refill replies close the connecting mask, apply their records or show the
// result's alert, and tell the open bars and counters through their events.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "platform/EventSource.h"

class FatigueProtocolHandle {
public:
    // Raised after a successful refill, once the stores hold the reply.
    static inline Velmo::Platform::EventSource<> AddAPResponse;
    static inline Velmo::Platform::EventSource<> AddFastPassTimesResponse;

    explicit FatigueProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::FatigueSystem::Protocols::M2C_LoadFatigue& message);
    void Handle(const GameCore::FatigueSystem::Protocols::M2C_AddAP& message);
    void Handle(const GameCore::FatigueSystem::Protocols::M2C_AddFastPassTimes& message);

    // The alert text of a failed refill; 0 for success and for results outside the table.
    static uint32_t AddAPAlertTextId(GameCore::FatigueSystem::Protocols::M2C_AddAP::ResultType result);
    static uint32_t
    AddFastPassTimesAlertTextId(GameCore::FatigueSystem::Protocols::M2C_AddFastPassTimes::ResultType result);
};
