#include "engine/platform/WriteBehind.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/AtomicWrite.h"

namespace engine {
namespace {

constexpr size_t kMostQueued = 64;

struct Job {
    std::string path;
    std::string bytes;
};

// One writer thread, started with the first queued write.
class Writer {
public:
    Writer() { pthread_atfork(&Writer::BeforeFork, &Writer::AfterForkInParent, &Writer::AfterForkInChild); }
    ~Writer() {
        Finish();
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread) m_thread->join();
    }

    void Queue(const std::string& path, std::string bytes) {
        {
            std::unique_lock lock(m_mutex);
            m_done.wait(lock, [this] { return m_jobs.size() < kMostQueued; });
            m_jobs.push_back({path, std::move(bytes)});
            if (!m_thread) m_thread = std::make_unique<std::thread>([this] { Run(); });
        }
        m_wake.notify_one();
    }

    void Finish() {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_jobs.empty(); });
    }

    static Writer& Get() {
        static Writer writer;
        return writer;
    }

private:
    // A job leaves the queue only once it is written, so an empty queue means all is on the disk.
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_jobs.empty()) return;
            Job& job = m_jobs.front();
            lock.unlock();
            WriteAtomicNow(job.path, job.bytes);  // logs its own failure
            lock.lock();
            m_jobs.pop_front();
            m_done.notify_all();
        }
    }

    // A forked child has no writer thread: it starts its own with its first write and forgets
    // the parent's queue (the parent writes it). The mutex is held across the fork so the child's
    // copy is in a known state.
    static void BeforeFork() { Get().m_mutex.lock(); }
    static void AfterForkInParent() { Get().m_mutex.unlock(); }
    static void AfterForkInChild() {
        Writer& w = Get();
        (void)w.m_thread.release();  // names the parent's thread; never joined here
        w.m_jobs.clear();
        w.m_mutex.unlock();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;  // a job was queued, or the writer is to stop
    std::condition_variable m_done;  // a job was written
    std::deque<Job> m_jobs;          // the front one is being written when the thread runs
    bool m_stop = false;
    std::unique_ptr<std::thread> m_thread;
};

}  // namespace

bool WriteBehind::Queue(const std::string& path, std::string bytes) {
    if (path.empty()) {
        LogError("write failed: empty file name");
        return false;
    }
    Writer::Get().Queue(path, std::move(bytes));
    return true;
}

void WriteBehind::Finish() { Writer::Get().Finish(); }

}  // namespace engine
