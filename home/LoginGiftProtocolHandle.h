// The login-gift messages' handler object: the load pushed at login and the reply to the
// cross-day refresh, which the home window hears through the class-wide event.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/LoginGiftSystem/Protocols/LoginGiftProtocols.h"
#include "platform/EventSource.h"

class LoginGiftProtocolHandle {
public:
    using M2C_CrossDayRefreshLoginGift = GameCore::LoginGiftSystem::Protocols::M2C_CrossDayRefreshLoginGift;

    explicit LoginGiftProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::LoginGiftSystem::Protocols::M2C_LoadLoginGift& message);
    void Handle(const M2C_CrossDayRefreshLoginGift& message);

    // Raised with every cross-day reply, after a success has been applied and after a refusal's
    // alert, so that a window waiting behind its mask goes on either way.
    static inline Velmo::Platform::EventSource<const M2C_CrossDayRefreshLoginGift&> CrossDayRefreshLoginGiftAction;
};
