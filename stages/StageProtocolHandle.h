// The stage messages' handler object: the load pushed at login fills the store and asks for the
// home screen; a restore reply applies its record and coins or shows its alert, and is handed to
// the open windows either way.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/StageSystem/Protocols/StageProtocols.h"
#include "platform/EventSource.h"

class StageProtocolHandle {
public:
    using RestoreReply = GameCore::StageSystem::Protocols::M2C_RestoreStageLimitTimes;

    explicit StageProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::StageSystem::Protocols::M2C_LoadStage& message);
    void Handle(const RestoreReply& message);

    // Raised after every restore reply, whatever its result.
    static Velmo::Platform::EventSource<const RestoreReply&>& RestoreStageTimeAction();
    // The alert text of a failed result; 0 for success and for results no table lists.
    static uint32_t RestoreAlertTextId(RestoreReply::ResultType result);
};
