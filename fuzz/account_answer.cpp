// The account service's answers: the input's first line is the "Date" header (absent when the
// input has no line break), the rest the body, read as every account transaction reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/net/HttpDate.h"
#include "fuzz/FuzzStorage.h"
#include "online/AccountAction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::FuzzStorage::Folder();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    if (newline == std::string::npos) {
        game::AccountAction::Read(input, nullptr);
        return 0;
    }
    const std::string date = input.substr(0, newline);
    const std::string body = input.substr(newline + 1);
    engine::HttpDate::Parse(date);
    game::AccountAnswer answer = game::AccountAction::Read(body, &date);
    if (answer.hasDate && !engine::HttpDate::Parse(date)) __builtin_trap();
    return 0;
}
