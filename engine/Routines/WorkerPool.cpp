#include "engine/Routines/WorkerPool.h"

#include <openssl/crypto.h>

namespace Velmo::Engine {

WorkerPool::WorkerPool(unsigned threads) {
    if (threads == 0) threads = 1;
    for (unsigned i = 0; i < threads; ++i) m_Threads.emplace_back([this] { loop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Cv.notify_all();
    for (auto& t : m_Threads) t.join();
}

WorkerPool& WorkerPool::shared() {
    // Work run here may be the first to use the crypto library: its start-up (with its
    // configuration) would then leave per-thread state on a worker, and its exit handler would run
    // before this pool joins its threads. Started first, here, it does neither.
    static const bool crypto = OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr) == 1;
    static WorkerPool pool(2);
    (void)crypto;
    return pool;
}

void WorkerPool::enqueue(std::function<void()> work) {
    {
        std::lock_guard lock(m_Mutex);
        m_Queue.push_back(std::move(work));
    }
    m_Cv.notify_one();
}

void WorkerPool::loop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(m_Mutex);
            m_Cv.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
            // Jobs already queued still run, so nobody waits forever on a dropped job.
            if (m_Queue.empty()) return;
            work = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        work();
    }
}

}  // namespace Velmo::Engine
