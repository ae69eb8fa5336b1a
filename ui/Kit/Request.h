// A window's request to the server: the one road for sending, raising the mask it needs, arming
// the reply's time-out and, whichever way the request ends, lifting that mask and clearing the
// send. The reply's arrival ends it before the reply's handler runs, whatever its result (the
// handler still shows a refusal's text and raises the events windows hear); the time-out ends it
// and then runs the window's time-out step; the window's destruction ends it. So no road out of
// a request can leave the mask up or the window refusing to send again.
//
//     Kit::Request m_Upgrade;                               // a window member
//     if (!m_Upgrade.Send<M2C_HeroRankup>(request)) return;  // refused while one is in flight
//
// A copy (a window copied from its asset) starts with nothing in flight.
#pragma once

#include <functional>
#include <memory>

namespace Velmo::Network::Protocols {
class ProtocolBase;
}
namespace Velmo::Serialization {
class TypeInfo;
}

namespace Kit {

// How long a request waits for its reply, in seconds of real time.
inline constexpr float ReplyTimeoutSecs = 10.0f;

enum class MaskPicture { None, Connecting, Loading };

struct RequestOptions {
    // The mask that covers the screen while the request is in flight; None raises none.
    MaskPicture Mask = MaskPicture::Connecting;
    // The mask over a blurred still of the screen.
    bool Blur = true;
    // Send only once the mask covers the screen (the screen behind changes as the reply lands).
    bool WhenCovered = false;
    float TimeoutSecs = ReplyTimeoutSecs;
    // Runs after the mask is lifted when no reply came in time.
    std::function<void()> OnTimeout{};
};

class Request {
public:
    using Message = std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase>;

    Request() = default;
    Request(const Request&) {}
    Request& operator=(const Request&) { return *this; }
    ~Request() { Finish(); }

    // Sends `message`, whose reply is of type Reply. False, and nothing sent, while this request
    // is still in flight.
    template <class Reply>
    bool Send(Message message, RequestOptions options = {}) {
        return Send(Reply::StaticType(), std::move(message), std::move(options));
    }
    bool Send(const Velmo::Serialization::TypeInfo& replyType, Message message, RequestOptions options = {});
    bool Pending() const { return m_Flight != nullptr; }
    // Ends the request in flight: lifts the mask it raised and clears the send. Nothing when none
    // is in flight.
    void Finish();

    // A message that expects no reply: no mask, no time-out.
    static void Post(Message message);
    // The shell calls this as a reply arrives, before the reply's handler runs: every request
    // waiting for that type ends.
    static void Arrived(const Velmo::Serialization::TypeInfo& replyType);
    // How many requests are in flight (tests look at it).
    static size_t InFlightCount();

    struct Flight;

private:
    std::shared_ptr<Flight> m_Flight;
};

// Runs `then` once no transition mask is on the screen (a request's mask fades out over frames
// after its reply): for a reply's step that shows something the fading mask would cover.
void AfterMask(std::function<void()> then);

}  // namespace Kit
