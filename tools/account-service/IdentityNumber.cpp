/*
 * Recomputes the check character from the 17 leading digits and compares it with the last one
 * given.
 */
#include "tools/account-service/IdentityNumber.h"

#include <algorithm>
#include <array>

namespace game::account {
namespace {

constexpr std::size_t kDigits = 17;
// Weight of each position: 2^(17 - i) mod 11.
constexpr std::array<int, kDigits> kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// Check character by the weighted sum mod 11.
constexpr std::string_view kCheck = "10X98765432";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<char> IdentityNumber::CheckCharacter(std::string_view first17) {
    if (first17.size() != kDigits || !std::all_of(first17.begin(), first17.end(), IsDigit)) return std::nullopt;
    int sum = 0;
    for (std::size_t i = 0; i < kDigits; ++i) sum += (first17[i] - '0') * kWeights[i];
    // The remainder, 0 to 10, indexes the 11 characters: sixteen zeros and a 1 sum to 2, giving
    // 'X'.
    return kCheck[sum % 11];
}

bool IdentityNumber::IsValid(std::string_view number) {
    // Checked first, so back() below never meets an empty view.
    if (number.size() != kDigits + 1) return false;
    auto check = CheckCharacter(number.substr(0, kDigits));
    const char last = number.back() == 'x' ? 'X' : number.back();
    return check && *check == last;
}

}  // namespace game::account
