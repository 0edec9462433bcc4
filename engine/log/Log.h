#pragma once
// Log lines for the whole program. Lines go to stderr; tests capture them with LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

// While alive, every line is also recorded here (and still printed unless quiet).
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return m_lines; }
    // Number of recorded lines that contain the given text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { m_lines.clear(); }

private:
    friend void Write(LogLevel level, std::string_view line);
    std::vector<Line> m_lines;
    bool m_quiet;
    LogCapture* m_previous;
};

// Silences stderr output (headless runs that print their own summary keep it on).
void SetLogEcho(bool echo);

}  // namespace engine
