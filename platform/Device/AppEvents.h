// Events from outside the app: deep links that open it, and push-messaging tokens and messages.
// The headless stand-ins let tests (or a driver) raise them.
#pragma once

#include "platform/EventSource.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmo::Platform {

// Whether the service's platform dependencies are usable on this device.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
const char* ToString(DependencyStatus status);

enum class ShortLinkPathLength { Default, Short, Unguessable };

struct ShortLinkResult {
    bool Cancelled = false;
    // Empty on success.
    std::string Error{};
    std::string ShortUrl{};
    std::vector<std::string> Warnings{};
};

class IDeepLinkService {
public:
    virtual ~IDeepLinkService() = default;
    // The link's full, undecoded URL.
    virtual IEvent<const std::string&>& LinkReceived() = 0;
    // Checks, and repairs where it can, what the service needs on this device; `done` may run on
    // another thread. A service with no dependencies reports them available at once.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
        done(DependencyStatus::Available);
    }
    // Asks for a short form of a long link; `done` may run on another thread. A service without
    // short links fails the request.
    virtual void CreateShortLink(const std::string& longLink, ShortLinkPathLength pathLength,
                                 std::function<void(const ShortLinkResult&)> done) {
        (void)longLink;
        (void)pathLength;
        done({.Error = "Short links are not supported by this service."});
    }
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

    // Answers the dependency check and short-link requests with these, and remembers the requests.
    DependencyStatus Dependencies = DependencyStatus::Available;
    ShortLinkResult ShortLink{};
    std::vector<std::pair<std::string, ShortLinkPathLength>> ShortLinkRequests{};

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override { done(Dependencies); }
    void CreateShortLink(const std::string& longLink, ShortLinkPathLength pathLength,
                         std::function<void(const ShortLinkResult&)> done) override {
        ShortLinkRequests.emplace_back(longLink, pathLength);
        done(ShortLink);
    }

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

}  // namespace Velmo::Platform
