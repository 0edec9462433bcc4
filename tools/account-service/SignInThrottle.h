#pragma once
// Slows down password guessing. Each account name and, separately, each client address counts
// its failed sign-ins; past a few, the next attempt is only checked after a wait that doubles with
// every further failure, up to a longest wait. A successful sign-in clears both counts. Attempts
// being checked count as failures until they end, so guesses sent side by side gain nothing.
// Unknown names are counted like known ones, so the answers never tell which accounts exist.
// Safe to call from several threads.
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game::account {

class SignInThrottle {
public:
    using Clock = std::chrono::steady_clock;

    struct Rule {
        int freeFailures;                  // failures before the first wait
        std::chrono::seconds firstWait;    // after exactly freeFailures
        std::chrono::seconds longestWait;  // the doubling stops here
        bool countsChecking;               // attempts not finished count as failures
    };
    // An address may be shared by many players (a home or office network), so it gets more room.
    static constexpr Rule kAccountRule{5, std::chrono::seconds(1), std::chrono::seconds(300), true};
    static constexpr Rule kAddressRule{20, std::chrono::seconds(1), std::chrono::seconds(300), false};
    // Counts are forgotten this long after their last failure once their wait is over.
    static constexpr auto kForgetAfter = std::chrono::minutes(15);
    // More entries than this in one table: forgotten counts are swept, then the oldest go.
    static constexpr std::size_t kMaxEntries = 100000;

    enum class Outcome { Succeeded, Failed, Neither };

    explicit SignInThrottle(std::function<Clock::time_point()> now = Clock::now);

    // Nothing when the attempt may be checked now (it is then counted until Finish); otherwise
    // how long to wait, in whole seconds, at least 1.
    std::optional<std::chrono::seconds> Begin(std::string_view account, std::string_view address);
    // Ends an attempt that Begin let through.
    void Finish(std::string_view account, std::string_view address, Outcome outcome);

private:
    struct Entry {
        int failures = 0;
        int checking = 0;  // attempts let through and not finished
        Clock::time_point notBefore{};
        Clock::time_point lastFailure{};
    };
    struct Table {
        Rule rule;
        std::unordered_map<std::string, Entry> entries;
    };

    static std::optional<Clock::duration> Waiting(const Table& table, std::string_view key, Clock::time_point now);
    static void Finish(Table& table, std::string_view key, Outcome outcome, Clock::time_point now);
    static void Trim(Table& table, Clock::time_point now);

    std::function<Clock::time_point()> m_now;
    std::mutex m_mutex;
    Table m_accounts{kAccountRule, {}};
    Table m_addresses{kAddressRule, {}};
};

}  // namespace game::account
