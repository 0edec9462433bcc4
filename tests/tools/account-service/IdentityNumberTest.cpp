#include "tools/account-service/IdentityNumber.h"

#include <gtest/gtest.h>

namespace game::account {
namespace {

TEST(IdentityNumber, ChecksFormAndCheckCharacter) {
    struct Case {
        const char* number;
        bool valid;
    };
    const Case cases[] = {
        {"11010519491231002X", true},
        {"11010519491231002x", true},   // typed in lower case
        {"440300199001011238", true},
        {"320102198506154410", true},   // check character 0
        {"510100198001010019", true},
        {"110105194912310021", false},  // digit where X belongs
        {"440300199001011239", false},  // wrong check digit
        {"44030019900101123X", false},  // X where a digit belongs
        {"440300199001011X38", false},  // X inside
        {"4403001990010112", false},    // too short
        {"44030019900101123", false},
        {"4403001990010112380", false},  // too long
        {"44030019900 011238", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IdentityNumber::IsValid(c.number), c.valid) << c.number;
}

TEST(IdentityNumber, CheckCharacterNeedsSeventeenDigits) {
    EXPECT_EQ(IdentityNumber::CheckCharacter("11010519491231002"), 'X');
    EXPECT_EQ(IdentityNumber::CheckCharacter("1101051949123100"), std::nullopt);
    EXPECT_EQ(IdentityNumber::CheckCharacter("1101051949123100a"), std::nullopt);
}

}  // namespace
}  // namespace game::account
