// Routines: C++20 coroutines hosted by a component and resumed by the frame loop. A routine is
// written as a function returning `Routine` and waits with `co_await`:
//
//     Routine Fade(Image& img) {
//         co_await NextFrame{};                 // resume next frame
//         co_await WaitForSeconds{0.5f};        // game time (follows the time scale)
//         co_await WaitForSecondsRealtime{10};  // real time
//         while (!ready) co_await NextFrame{};  // poll a condition
//         co_await EndOfFrame{};                // after this frame's updates and routines
//         co_await someOperation;               // std::shared_ptr to an AsyncOperation
//         Routine other = Other(img);
//         co_await std::move(other);            // run another routine inline to its end
//         co_await handle;                      // wait for a routine started elsewhere
//     }
//
// GCC 12 destroys a temporary with a non-trivial destructor twice when the awaiting expression
// suspends, so the operand of co_await is a named local (moved for a routine) or one of the
// trivially destructible wait tags; WaitUntil and WaitWhile hold a std::function and are awaited
// from a named local too, if at all.
// Write routines as member or free functions; a capturing lambda coroutine dies with its lambda.
#pragma once

#include "engine/Routines/AsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Velmo::Engine {

class Scene;
class Component;

struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

namespace detail {
struct RoutineState;

enum class WaitKind { None, NextFrame, EndOfFrame, GameTime, RealTime, Until, While, Operation, Routine };

struct Wait {
    WaitKind kind = WaitKind::None;
    double deadline = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
    std::weak_ptr<RoutineState> other;
    std::int64_t frame = 0;
};

inline Wait makeWait(WaitKind kind) {
    Wait w;
    w.kind = kind;
    return w;
}

// One running routine: the outermost coroutine frame, the innermost one that is suspended, and
// what it waits for.
struct RoutineState {
    Scene* scene = nullptr;
    const Component* host = nullptr;
    std::string hostName;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    Wait wait;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    std::exception_ptr error;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() {
        if (root) root.destroy();
    }
};

// Fills in the wait's frame and deadline from the scene's clock.
void beginWait(RoutineState& state, Wait wait);
}  // namespace detail

// Handle to a started routine; it outlives the routine and then reports it as not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : m_State(std::move(state)) {}

    bool isRunning() const {
        auto s = m_State.lock();
        return s && !s->finished && !s->stopped;
    }
    explicit operator bool() const { return isRunning(); }
    const std::weak_ptr<detail::RoutineState>& state() const { return m_State; }

private:
    std::weak_ptr<detail::RoutineState> m_State;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        detail::Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
        ChildAwaiter(Handle h) : child(h) {}
        ChildAwaiter(const ChildAwaiter&) = delete;
        ChildAwaiter& operator=(const ChildAwaiter&) = delete;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // Owned by the scheduler, which owns the outermost frame, so it outlives every frame.
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame) { return {detail::makeWait(detail::WaitKind::NextFrame)}; }
        WaitAwaiter await_transform(EndOfFrame) { return {detail::makeWait(detail::WaitKind::EndOfFrame)}; }
        WaitAwaiter await_transform(WaitForSeconds w) {
            detail::Wait wait = detail::makeWait(detail::WaitKind::GameTime);
            wait.deadline = w.seconds;
            return {std::move(wait)};
        }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            detail::Wait wait = detail::makeWait(detail::WaitKind::RealTime);
            wait.deadline = w.seconds;
            return {std::move(wait)};
        }
        WaitAwaiter await_transform(WaitUntil w) {
            detail::Wait wait = detail::makeWait(detail::WaitKind::Until);
            wait.condition = std::move(w.condition);
            return {std::move(wait)};
        }
        WaitAwaiter await_transform(WaitWhile w) {
            detail::Wait wait = detail::makeWait(detail::WaitKind::While);
            wait.condition = std::move(w.condition);
            return {std::move(wait)};
        }
        template <class T>
        requires std::is_base_of_v<AsyncOperation, T> WaitAwaiter await_transform(std::shared_ptr<T> operation) {
            detail::Wait wait = detail::makeWait(detail::WaitKind::Operation);
            wait.operation = std::move(operation);
            return {std::move(wait)};
        }
        WaitAwaiter await_transform(const RoutineHandle& handle) {
            detail::Wait wait = detail::makeWait(detail::WaitKind::Routine);
            wait.other = handle.state();
            return {std::move(wait)};
        }
        ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter(child.release()); }
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (m_Handle) m_Handle.destroy();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    Handle release() { return std::exchange(m_Handle, {}); }

private:
    explicit Routine(Handle h) : m_Handle(h) {}
    Handle m_Handle;
};

inline void Routine::WaitAwaiter::await_suspend(Handle h) {
    detail::RoutineState& state = *h.promise().state;
    state.leaf = h;
    detail::beginWait(state, std::move(wait));
}

inline std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().state = parent.promise().state;
    child.promise().continuation = parent;
    return child;
}

inline void Routine::ChildAwaiter::await_resume() {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.state) {
        p.state->finished = true;
        p.state->error = p.error;
    }
    return std::noop_coroutine();
}

}  // namespace Velmo::Engine
