#pragma once
// The store channel of the build: which store sells the products and which product ids it uses.
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class Channel : int { win = 0, ios = 1, google = 2 };

class ChannelNames {
public:
    // The member's name ("win", "ios", "google").
    static std::string Name(Channel channel);
    // The member a name stands for, ignoring case; nothing for another name.
    static std::optional<Channel> Parse(std::string_view name);
};

}  // namespace game
