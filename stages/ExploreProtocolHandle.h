// The expedition messages' handler object. The load pushed at login fills the store and asks for
// the home screen; the start, cancel and finish replies apply their records to the stores with the
// expedition's notification, show the failure text of a result and raise the events the
// expedition windows listen to (their requests have lifted the mask already).
#pragma once

#include <cstdint>
#include <functional>

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"
#include "platform/EventSource.h"

class ExploreProtocolHandle {
public:
    using M2C_StartExplore = GameCore::ExploreSystem::Protocols::M2C_StartExplore;
    using M2C_CancelExplore = GameCore::ExploreSystem::Protocols::M2C_CancelExplore;
    using M2C_FinishExplore = GameCore::ExploreSystem::Protocols::M2C_FinishExplore;
    template <class... Args>
    using Event = Velmo::Platform::EventSource<Args...>;

    // A success only.
    static inline Event<const M2C_StartExplore&> StartExploreAction;
    // Also the failures with a text, so the window can give the screen back.
    static inline Event<const M2C_CancelExplore&> CancelExploreAction;
    // A success only.
    static inline Event<const M2C_FinishExplore&> FinishExploreAction;
    // Every failed start or finish, after its alert: the window gives its buttons back.
    static inline Event<const M2C_StartExplore&> StartExploreErrorAction;
    static inline Event<const M2C_FinishExplore&> FinishExploreErrorAction;

    // What the replies do to the screen: the one-button failure box of a text id. Tests record it
    // instead.
    struct ScreenActions {
        std::function<void(uint32_t)> Alert;
    };
    static ScreenActions Screen;
    static ScreenActions ShellScreen();

    explicit ExploreProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::ExploreSystem::Protocols::M2C_LoadExplore& message);
    void Handle(const M2C_StartExplore& message);
    void Handle(const M2C_CancelExplore& message);
    void Handle(const M2C_FinishExplore& message);

    // The alert text of a failed result; 0 for success and for results no table lists.
    static uint32_t AlertTextId(M2C_StartExplore::ResultType result);
    static uint32_t AlertTextId(M2C_CancelExplore::ResultType result);
    static uint32_t AlertTextId(M2C_FinishExplore::ResultType result);
};
