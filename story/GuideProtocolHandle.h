// The tutorial messages' handler object: the progress pushed at login, the main-group save, the
// feature-tutorial record and the tutorial draw with its confirmation. The overlay and the draw
// result screen hear the outcomes through the events below.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gacha/GuideDrawState.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"
#include "platform/EventSource.h"

class GuideProtocolHandle {
public:
    // The save's result, success once the stores hold the reply, failure once the mask is gone.
    static inline Velmo::Platform::EventSource<GameCore::GuideSystem::Protocols::M2C_SetMainGuide::ResultType> SetMainGuideAction;
    // A successful tutorial-draw reply, its seed stored.
    static inline Velmo::Platform::EventSource<const GameCore::GuideSystem::Protocols::M2C_GuideDrawCard&> GuidDrawCardAction;
    // A successful draw confirmation: the draw result screen listens to the draw state's event.
    static inline Velmo::Platform::EventSource<>& GuidDrawCardConfirmAction = GuideDrawState::ConfirmAction;
    // Every feature-tutorial record reply, whatever its result.
    static inline Velmo::Platform::EventSource<> SetDispersionGuideAction;

    explicit GuideProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);

    // The manager's load, its groups from the guide table, then the check that opens the home
    // screen once every manager is loaded.
    void Handle(const GameCore::GuideSystem::Protocols::M2C_LoadGuide& message);
    void Handle(const GameCore::GuideSystem::Protocols::M2C_SetMainGuide& message);
    void Handle(const GameCore::GuideSystem::Protocols::M2C_SetDispersionGuide& message);
    void Handle(const GameCore::GuideSystem::Protocols::M2C_GuideDrawCard& message);
    void Handle(const GameCore::GuideSystem::Protocols::M2C_GuideDrawConfirm& message);
};
