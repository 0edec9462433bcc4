#pragma once
// Log helpers for bad combat data. Records are read again at every state start (30 times a
// second for a looping action), so a fault in a record is reported once per distinct line.
#include <string>

namespace game {

class CombatLog {
public:
    // Writes the warning unless the same line was written before in this process.
    static void WarnOnce(const std::string& line);
    static void ErrorOnce(const std::string& line);
    // Tests: forgets which lines were written.
    static void Reset();
};

}  // namespace game
