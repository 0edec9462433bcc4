#pragma once
// What one account service answer said, read once by AccountAction::Post: whether an answer was
// read at all (a failed request or a body that is no JSON object is not), its result code, and
// the values the transactions take from it.
#include <optional>
#include <string>

namespace game {

struct AccountAnswer {
    // An HTTP answer below status 400 whose body is a JSON object.
    bool read = false;
    // "ec" as an integer (a number or a text of digits); none when absent or not an integer, which
    // is never a success.
    std::optional<int> ec;
    // "type" as an integer; 0 when absent or not an integer.
    int type = 0;
    // Text values; empty when absent.
    std::string account;
    std::string pd;
    std::string downloadurl;
    // The answer carried a "Date" header that reads as an HTTP date.
    bool hasDate = false;
};

}  // namespace game
