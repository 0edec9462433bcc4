/*
 * Translates store channels to names and back through one table.
 */
#include "data/iap/Channel.h"

#include <array>
#include <cctype>

namespace game {
namespace {

// Both directions read this table, so a new channel needs its row here.
constexpr std::array<std::pair<Channel, std::string_view>, 3> kNames{
    {{Channel::win, "win"}, {Channel::ios, "ios"}, {Channel::google, "google"}}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

std::string ChannelNames::Name(Channel channel) {
    for (const auto& [c, name] : kNames)
        if (c == channel) return std::string(name);
    // Reached only for a value without a row.
    return "win";
}

std::optional<Channel> ChannelNames::Parse(std::string_view name) {
    for (const auto& [c, n] : kNames)
        if (SameIgnoringCase(n, name)) return c;
    return std::nullopt;
}

}  // namespace game
