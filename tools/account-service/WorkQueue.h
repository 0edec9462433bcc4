#pragma once
// A few threads that run jobs in the order they came, with a bounded queue: the slow part of the
// service (password hashes, the database) runs here so the network thread only moves bytes. A
// job that does not fit is refused, never queued without bound.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace game::account {

class WorkQueue {
public:
    using Job = std::function<void()>;

    WorkQueue(int threads, std::size_t maxQueued);
    // Finishes the jobs that are running and drops the ones still queued.
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    // False, and the job is dropped, when `maxQueued` jobs are already waiting.
    bool Submit(Job job);

private:
    void Work();

    std::size_t m_maxQueued;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace game::account
