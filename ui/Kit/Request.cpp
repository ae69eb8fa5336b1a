/*
 * Keeps one shared Flight per request, owned by the Request alone; the in-flight list, the
 * time-out and a delayed send hold weak references. Dropping the Flight in Finish therefore
 * disarms them all at once. Send registers the flight before any mask or message goes out, and
 * Arrived, the time-out and the destructor all end in Finish. The list has no lock, so calls must
 * stay on one thread.
 */
#include "ui/Kit/Request.h"

#include <algorithm>
#include <vector>

#include "ui/UIHost.h"

namespace Kit {

struct Request::Flight {
    // Stays valid while the flight lives, because ~Request calls Finish and drops it.
    Request* Owner = nullptr;
    const Velmo::Serialization::TypeInfo* Reply = nullptr;
    bool Masked = false;
};

namespace {

std::vector<std::weak_ptr<Request::Flight>>& InFlight() {
    static std::vector<std::weak_ptr<Request::Flight>> flights;
    return flights;
}

void Forget(const Request::Flight* flight) {
    auto& flights = InFlight();
    flights.erase(std::remove_if(flights.begin(), flights.end(),
                                 [flight](const std::weak_ptr<Request::Flight>& f) {
                                     // Expired entries are swept out along with the one asked for.
                                     auto live = f.lock();
                                     return !live || live.get() == flight;
                                 }),
                  flights.end());
}

}  // namespace

bool Request::Send(const Velmo::Serialization::TypeInfo& replyType, Message message, RequestOptions options) {
    // A null message is refused just like a second send.
    if (m_Flight || !message) return false;
    auto flight = std::make_shared<Flight>();
    flight->Owner = this;
    flight->Reply = &replyType;
    m_Flight = flight;
    InFlight().push_back(flight);

    std::weak_ptr<Flight> weak = flight;
    const float timeoutSecs = options.TimeoutSecs;
    auto onTimeout = [weak, then = std::move(options.OnTimeout)] {
        auto live = weak.lock();
        if (!live) return;  // ended already: by its reply, or with its window
        // Finishing first lifts the mask and clears the send, so the time-out step may send again
        // on the same request.
        live->Owner->Finish();
        if (then) then();
    };
    auto send = [weak, message = std::move(message), onTimeout = std::move(onTimeout), timeoutSecs]() mutable {
        auto live = weak.lock();
        if (!live) return;  // the window went before the mask covered the screen
        if (UIHost* host = UIHost::Current())
            host->SendMessage(std::move(message), live->Reply, std::move(onTimeout), timeoutSecs);
    };

    if (options.Mask == MaskPicture::None) {
        send();
        return true;
    }
    flight->Masked = true;
    UIHost* host = UIHost::Current();
    const bool loading = options.Mask == MaskPicture::Loading;
    if (options.WhenCovered) {
        if (host) host->IntoChangeMask(std::move(send), loading, options.Blur);
        return true;
    }
    // The mask goes up first, but the message does not wait for it to cover the screen.
    if (host) host->IntoChangeMask(nullptr, loading, options.Blur);
    send();
    return true;
}

void Request::Finish() {
    if (!m_Flight) return;
    // The flight is detached before the mask is lowered, so Pending() is already false by then.
    auto flight = std::move(m_Flight);
    m_Flight.reset();
    Forget(flight.get());
    if (flight->Masked) UIHost::HideChangeMask();
}

void Request::Post(Message message) {
    if (!message) return;
    if (UIHost* host = UIHost::Current()) host->SendMessage(std::move(message), nullptr, nullptr, 0.0f);
}

void Request::Arrived(const Velmo::Serialization::TypeInfo& replyType) {
    // Owners are collected first because Finish erases from the list being walked.
    std::vector<Request*> ending;
    for (const auto& f : InFlight())
        if (auto live = f.lock(); live && live->Reply == &replyType) ending.push_back(live->Owner);
    for (Request* request : ending) request->Finish();
}

size_t Request::InFlightCount() {
    auto& flights = InFlight();
    return static_cast<size_t>(
        std::count_if(flights.begin(), flights.end(), [](const std::weak_ptr<Flight>& f) { return !f.expired(); }));
}

void AfterMask(std::function<void()> then) {
    if (!then) return;
    if (UIHost* host = UIHost::Current()) {
        host->AfterChangeMask(std::move(then));
        return;
    }
    then();
}

}  // namespace Kit
