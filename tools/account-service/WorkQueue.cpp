/*
 * Worker threads sleep on m_ready until Submit adds a job or the destructor sets m_stopping, both
 * under m_mutex.
 */
#include "tools/account-service/WorkQueue.h"

namespace game::account {

WorkQueue::WorkQueue(int threads, std::size_t maxQueued) : m_maxQueued(maxQueued) {
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { Work(); });
}

WorkQueue::~WorkQueue() {
    // Outlives the locked block, so the dropped jobs are destroyed without the mutex held.
    std::deque<Job> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        dropped.swap(m_jobs);
    }
    m_ready.notify_all();
    for (std::thread& t : m_threads) t.join();
}

bool WorkQueue::Submit(Job job) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping || m_jobs.size() >= m_maxQueued) return false;
        m_jobs.push_back(std::move(job));
    }
    m_ready.notify_one();
    return true;
}

void WorkQueue::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_ready.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs unlocked, so other threads can take jobs meanwhile and a job may itself call
        // Submit.
        job();
    }
}

}  // namespace game::account
