#pragma once
// One static call on a platform class, as the bridge sent it: class, method and positional
// arguments (text, 32-bit integers, 32-bit floats).
#include <string>
#include <variant>
#include <vector>

namespace game {

using PlatformArg = std::variant<std::string, int, float>;

struct PlatformCall {
    std::string className;
    std::string method;
    std::vector<PlatformArg> args;

    bool operator==(const PlatformCall&) const = default;
};

}  // namespace game
