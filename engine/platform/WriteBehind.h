#pragma once
// Writes files on a background thread, so a frame never waits for the disk. The writes happen one
// by one in the order they were queued, each as crash safe as WriteFileAtomic (it is one), so what
// lies on the disk after a crash is what the program had saved up to some moment. The engine's
// other file functions finish the queue before they touch a file: this process always reads what
// it wrote, and a write done now comes after every write queued before it. The queue is written
// out when the program ends normally.
#include <string>

namespace engine {

class WriteBehind {
public:
    // Queues bytes for path; false (logged) only for an empty path. Waits while the queue is
    // long, so a program that saves faster than the disk writes is held back, not grown.
    static bool Queue(const std::string& path, std::string bytes);
    // Returns once every queued write is on the disk (or has failed and been logged).
    static void Finish();
};

}  // namespace engine
