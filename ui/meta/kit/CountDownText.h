#pragma once
// Remaining seconds as "hours:minutes:seconds", each at least two digits with a leading zero;
// hours are not capped (100:00:00). Negative counts show 00:00:00.
#include <string>

namespace game {

class CountDownText {
public:
    static std::string Format(long long remainingSeconds);
};

}  // namespace game
