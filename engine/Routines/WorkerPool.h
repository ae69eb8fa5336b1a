// A pool of worker threads for blocking work (parsing game data, a blocking connect). A job is an
// AsyncOperation, so a routine polls it frame by frame with `co_await job;` and then reads
// `job->get()`, which returns the result or raises the job's error on the main thread.
#pragma once

#include "engine/Routines/AsyncOperation.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

namespace Velmo::Engine {

class JobBase : public AsyncOperation {
public:
    bool isDone() const override { return m_Done.load(std::memory_order_acquire); }
    // Blocks until the job ends; for tools and tests, never for the frame loop.
    void wait() const {
        std::unique_lock lock(m_Mutex);
        m_Cv.wait(lock, [this] { return isDone(); });
    }
    std::exception_ptr error() const { return isDone() ? m_Error : nullptr; }

protected:
    void finish(std::exception_ptr error) {
        {
            std::lock_guard lock(m_Mutex);
            m_Error = std::move(error);
            m_Done.store(true, std::memory_order_release);
        }
        m_Cv.notify_all();
    }
    void requireDone() const {
        if (!isDone()) throw std::logic_error("The job has not finished yet.");
        if (m_Error) std::rethrow_exception(m_Error);
    }

private:
    std::atomic<bool> m_Done{false};
    std::exception_ptr m_Error;
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Cv;
};

template <class T>
class Job final : public JobBase {
public:
    T& get() {
        requireDone();
        return *m_Value;
    }
    template <class F>
    void run(F& f) {
        try {
            m_Value.emplace(f());
            finish(nullptr);
        } catch (...) {
            finish(std::current_exception());
        }
    }

private:
    std::optional<T> m_Value;
};

template <>
class Job<void> final : public JobBase {
public:
    void get() { requireDone(); }
    template <class F>
    void run(F& f) {
        try {
            f();
            finish(nullptr);
        } catch (...) {
            finish(std::current_exception());
        }
    }
};

class WorkerPool {
public:
    explicit WorkerPool(unsigned threads = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The process-wide pool.
    static WorkerPool& shared();

    template <class F>
    auto run(F f) -> std::shared_ptr<Job<std::invoke_result_t<F&>>> {
        using R = std::invoke_result_t<F&>;
        auto job = std::make_shared<Job<R>>();
        enqueue([job, f = std::move(f)]() mutable { job->run(f); });
        return job;
    }

private:
    void enqueue(std::function<void()> work);
    void loop();

    std::mutex m_Mutex;
    std::condition_variable m_Cv;
    std::deque<std::function<void()>> m_Queue;
    bool m_Stopping = false;
    std::vector<std::thread> m_Threads;
};

}  // namespace Velmo::Engine
