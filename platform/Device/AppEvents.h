// Events from outside the app: deep links that open it, and push-messaging tokens and messages.
// The headless stand-ins let tests (or a driver) raise them.
#pragma once

#include "platform/EventSource.h"

#include <string>
#include <utility>
#include <vector>

namespace Velmo::Platform {

class IDeepLinkService {
public:
    virtual ~IDeepLinkService() = default;
    // The link's full, undecoded URL.
    virtual IEvent<const std::string&>& LinkReceived() = 0;
};

struct PushMessage {
    std::string From{};
    std::vector<std::pair<std::string, std::string>> Data{};
};

class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;
    virtual IEvent<const std::string&>& TokenReceived() = 0;
    virtual IEvent<const PushMessage&>& MessageReceived() = 0;
};

class ScriptedDeepLinks final : public IDeepLinkService {
public:
    IEvent<const std::string&>& LinkReceived() override { return m_Link; }
    void Receive(const std::string& url) { m_Link.Raise(url); }
    std::size_t SubscriberCount() const { return m_Link.SubscriberCount(); }

private:
    EventSource<const std::string&> m_Link;
};

class ScriptedPushMessaging final : public IPushMessaging {
public:
    IEvent<const std::string&>& TokenReceived() override { return m_Token; }
    IEvent<const PushMessage&>& MessageReceived() override { return m_Message; }

    void ReceiveToken(const std::string& token) { m_Token.Raise(token); }
    void ReceiveMessage(const PushMessage& message) { m_Message.Raise(message); }
    std::size_t TokenSubscriberCount() const { return m_Token.SubscriberCount(); }
    std::size_t MessageSubscriberCount() const { return m_Message.SubscriberCount(); }

private:
    EventSource<const std::string&> m_Token;
    EventSource<const PushMessage&> m_Message;
};

} // namespace Velmo::Platform
