// A routine is a resumable enumeration: each MoveNext runs one step and tells whether it yielded
// (true) or ended (false); what it yielded decides whether it waits. Routines are written as C++
// coroutines returning Routine:
//
//     Routine Patrol(Guard& guard) {
//         co_yield nullptr;                          // resume next cycle
//         co_yield WaitForSeconds(2);                // stopwatch time
//         co_yield WaitUntil([&] { return guard.Ready(); });
//         co_yield Walk(guard);                      // run another routine to its end
//         co_yield otherHandle;                      // wait until that routine has left
//     }
//
// Parameters are kept by the coroutine; a capturing lambda coroutine must outlive its routine.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/Coroutines/Coroutine.h"
#include "core/Coroutines/YieldInstructions.h"

namespace Velmo::Coroutines {

class YieldValue;

class IRoutine {
public:
    virtual ~IRoutine() = default;
    // Runs one step: true when it yielded, false when it ended. Errors of the step propagate.
    virtual bool MoveNext() = 0;
    // What the last step yielded; none before the first step and after the end.
    virtual YieldValue& Current() = 0;
    virtual std::string ToString() const = 0;
};

// One yielded value. Nested routines are owned by it until the scheduler takes them.
class YieldValue {
public:
    enum class Kind : uint8_t { None, Routine, AsyncOperation, Instruction, TimeSpan, Coroutine, Other };

    YieldValue() = default;
    YieldValue(std::nullptr_t) {}
    YieldValue(std::unique_ptr<IRoutine> routine) : m_Routine(std::move(routine)) {
        if (m_Routine) m_Kind = Kind::Routine;
    }
    template <typename R>
    requires std::derived_from<std::remove_cvref_t<R>, IRoutine> &&
        (!std::is_lvalue_reference_v<R>)YieldValue(R&& routine)
        : YieldValue(std::unique_ptr<IRoutine>(new std::remove_cvref_t<R>(std::move(routine)))) {}
    YieldValue(std::shared_ptr<IAsyncOperation> operation) : m_Operation(std::move(operation)) {
        if (m_Operation) m_Kind = Kind::AsyncOperation;
    }
    YieldValue(std::shared_ptr<CustomYieldInstruction> instruction) : m_Instruction(std::move(instruction)) {
        if (m_Instruction) m_Kind = Kind::Instruction;
    }
    template <typename I>
    requires std::derived_from<std::remove_cvref_t<I>, CustomYieldInstruction> YieldValue(I&& instruction)
        : YieldValue(std::shared_ptr<CustomYieldInstruction>(
              std::make_shared<std::remove_cvref_t<I>>(std::forward<I>(instruction)))) {}
    YieldValue(const WaitForTimeSpan& wait)
        : m_Kind(Kind::TimeSpan), m_Span(wait.GetTimeSpan()), m_Text(wait.ToString()) {}
    YieldValue(Coroutine coroutine) : m_Kind(Kind::Coroutine), m_Coroutine(coroutine) {}
    // Any other value makes the routine resume next cycle, as nothing does; its text is kept for
    // descriptions.
    YieldValue(std::string text) : m_Kind(Kind::Other), m_Text(std::move(text)) {}
    YieldValue(const char* text) : YieldValue(std::string(text ? text : "")) {}
    template <typename N>
    requires std::is_arithmetic_v<N> YieldValue(N number) : YieldValue(std::to_string(number)) {}

    Kind GetKind() const { return m_Kind; }
    bool HasValue() const { return m_Kind != Kind::None; }
    const std::shared_ptr<IAsyncOperation>& Operation() const { return m_Operation; }
    const std::shared_ptr<CustomYieldInstruction>& Instruction() const { return m_Instruction; }
    TimeSpan Span() const { return m_Span; }
    Coroutine Handle() const { return m_Coroutine; }
    // Hands the nested routine over; the value keeps describing it.
    std::unique_ptr<IRoutine> TakeRoutine() {
        if (m_Routine) m_Text = m_Routine->ToString();
        return std::move(m_Routine);
    }

    std::string ToString() const {
        switch (m_Kind) {
        case Kind::None: return {};
        case Kind::Routine: return m_Routine ? m_Routine->ToString() : m_Text;
        case Kind::AsyncOperation: return "AsyncOperation";
        case Kind::Instruction: return m_Instruction->ToString();
        case Kind::Coroutine: return m_Coroutine.ToString();
        case Kind::TimeSpan:
        case Kind::Other: return m_Text;
        }
        return {};
    }

private:
    Kind m_Kind = Kind::None;
    std::unique_ptr<IRoutine> m_Routine;
    std::shared_ptr<IAsyncOperation> m_Operation;
    std::shared_ptr<CustomYieldInstruction> m_Instruction;
    TimeSpan m_Span;
    Coroutine m_Coroutine;
    std::string m_Text;
};

class [[nodiscard]] Routine final : public IRoutine {
public:
    struct promise_type {
        YieldValue current;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        template <typename T>
        std::suspend_always yield_value(T&& value) {
            current = YieldValue(std::forward<T>(value));
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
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
    ~Routine() override {
        if (m_Handle) m_Handle.destroy();
    }

    bool MoveNext() override {
        if (!m_Handle || m_Handle.done()) return false;
        m_Handle.promise().current = YieldValue();
        m_Handle.resume();
        if (auto error = std::exchange(m_Handle.promise().error, nullptr)) std::rethrow_exception(error);
        return !m_Handle.done();
    }
    YieldValue& Current() override { return m_Handle ? m_Handle.promise().current : m_Empty; }
    std::string ToString() const override { return "Velmo::Coroutines::Routine"; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}

    std::coroutine_handle<promise_type> m_Handle;
    YieldValue m_Empty;
};

}  // namespace Velmo::Coroutines
