#pragma once
// The game's contact number, which the settings popup copies to the clipboard. A setting of the
// build: a string of digits, configurable at start-up.
#include <string>
#include <string_view>

namespace game {

class ContactSetting {
public:
    static constexpr std::string_view kDefault = "4008200000";

    static const std::string& Get();
    // Takes a non-empty string of digits; anything else is refused (logged) and the number stays.
    static bool Set(std::string_view number);
};

}  // namespace game
