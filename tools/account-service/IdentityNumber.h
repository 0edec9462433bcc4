#pragma once
// The 18-character resident identity number: 17 digits and a check character computed with the
// ISO 7064 MOD 11-2 weights ("X" stands for ten). Only the form is checked, never a register.
#include <optional>
#include <string_view>

namespace game::account {

class IdentityNumber {
public:
    // Whether `number` has the right form and check character; a lower-case "x" counts as "X".
    static bool IsValid(std::string_view number);
    // The check character for 17 leading digits; nothing for anything else.
    static std::optional<char> CheckCharacter(std::string_view first17);
};

}  // namespace game::account
