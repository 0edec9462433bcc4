/*
 * Sends each line under one lock to the current capture, if there is one, and to stderr unless
 * echo is off or that capture is quiet. Captures form a chain through their previous pointer, and
 * only the newest records.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
LogCapture* g_capture = nullptr;
bool g_echo = true;
std::mutex g_mutex;  // lines also come from the background file writer
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}
}  // namespace

void Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(g_mutex);
    bool print = g_echo;
    if (g_capture) {
        g_capture->m_lines.push_back({level, std::string(line)});
        if (g_capture->m_quiet) print = false;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    if (print) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void Log(std::string_view line) { Write(LogLevel::Info, line); }
void LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void LogError(std::string_view line) { Write(LogLevel::Error, line); }
void SetLogEcho(bool echo) { g_echo = echo; }

// Nested captures must be destroyed in reverse order of creation, since each destructor reinstates
// the one that was current before it.
LogCapture::LogCapture(bool quiet) : m_quiet(quiet), m_previous(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = m_previous; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const Line& l : m_lines)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
