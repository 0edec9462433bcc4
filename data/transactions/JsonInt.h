#pragma once
// Integers in the JSON answers of the services the game talks to: a JSON integer, or a text that
// holds only a decimal integer, within 32 bits; nothing otherwise.
#include <climits>
#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

inline std::optional<int> JsonInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        long long v = value.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int>(v);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& s = value.get_ref<const std::string&>();
    size_t used = 0;
    try {
        long long v = std::stoll(s, &used);
        if (used != s.size() || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int>(v);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace game
