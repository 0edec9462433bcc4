/*
 * Both severities share one set of written lines, and insert reports whether a line is new, so
 * text already logged as a warning is not repeated as an error.
 */
#include "combat/base/CombatLog.h"

#include <set>

#include "engine/log/Log.h"

namespace game {
namespace {
std::set<std::string>& written() {
    static std::set<std::string> s;
    return s;
}
}  // namespace

void CombatLog::WarnOnce(const std::string& line) {
    if (written().insert(line).second) engine::LogWarning(line);
}

void CombatLog::ErrorOnce(const std::string& line) {
    if (written().insert(line).second) engine::LogError(line);
}

void CombatLog::Reset() { written().clear(); }

}  // namespace game
