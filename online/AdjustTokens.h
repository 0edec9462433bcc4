#pragma once
// The event tokens of the attribution tracker, one per event. A setting: the defaults are the
// tokens of this game's tracker account, and a build for another account replaces them at
// start-up.
#include <string>
#include <string_view>

namespace game {

class AdjustTokens {
public:
    // The token of an event ("firstopen", "startguide", "completeguide", "ad-button",
    // "diamondsuccess", "buydiamond"); empty for an event without one.
    static std::string Get(std::string_view event);
    static void Set(std::string_view event, std::string token);
    // Back to the defaults.
    static void Reset();
};

}  // namespace game
