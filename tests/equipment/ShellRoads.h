// The shell's roads for a window's request, for the equipment tests' hosts: the screen router's
// mask and the network component over the scripted client, as the game's own host takes them.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "app/Network/Network.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "core/Network/Protocols/ProtocolBase.h"

namespace Velmo::Testing {

inline void ShellIntoChangeMask(std::function<void()> covered, bool loading, bool blur) {
    MainScreen::IntoChangeMask(std::move(covered),
                               loading ? ChangeMask::MaskType::LOADING : ChangeMask::MaskType::CONNECTING, blur);
}

inline void ShellSendMessage(std::shared_ptr<const Network::Protocols::ProtocolBase> message,
                             const Serialization::TypeInfo* replyType, std::function<void()> onTimeout,
                             float timeoutSecs) {
    ::Network* network = ::Network::Instance();
    if (!network) {
        ::Network::SendProtocol(std::move(message));
        if (replyType && onTimeout) onTimeout();
        return;
    }
    if (replyType)
        network->SendExpecting(*replyType, std::move(message), std::move(onTimeout), timeoutSecs);
    else
        network->Send(std::move(message));
}

}  // namespace Velmo::Testing
