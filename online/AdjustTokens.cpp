/*
 * Keeps one process-wide map from event name to token, filled with the defaults on first use and
 * changed by Set and Reset.
 */
#include "online/AdjustTokens.h"

#include <map>

namespace game {
namespace {

std::map<std::string, std::string, std::less<>> Defaults() {
    return {{"firstopen", "qm4tae"},  {"startguide", "xo7bud"},     {"completeguide", "fe2kzi"},
            {"ad-button", "ur8gon"}, {"diamondsuccess", "wa5hep"}, {"buydiamond", "ci6tym"}};
}

std::map<std::string, std::string, std::less<>>& Tokens() {
    static std::map<std::string, std::string, std::less<>> tokens = Defaults();
    return tokens;
}

}  // namespace

std::string AdjustTokens::Get(std::string_view event) {
    // The transparent comparator std::less<> lets find take the string_view without building a
    // string; operator[] in Set needs one.
    auto it = Tokens().find(event);
    return it == Tokens().end() ? std::string() : it->second;
}

void AdjustTokens::Set(std::string_view event, std::string token) { Tokens()[std::string(event)] = std::move(token); }

void AdjustTokens::Reset() { Tokens() = Defaults(); }

}  // namespace game
