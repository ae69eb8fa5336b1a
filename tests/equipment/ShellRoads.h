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
    MainScreen::IntoKitMask(std::move(covered), loading, blur);
}

inline void ShellSendMessage(std::shared_ptr<const Network::Protocols::ProtocolBase> message,
                             const Serialization::TypeInfo* replyType, std::function<void()> onTimeout,
                             float timeoutSecs) {
    ::Network::SendRequest(std::move(message), replyType, std::move(onTimeout), timeoutSecs);
}

}  // namespace Velmo::Testing
