/*
 * Decides whether a sign-in may be checked now or must wait, using one table of counts per account
 * name and one per address. Begin asks both tables and, if neither objects, marks the attempt as
 * being checked in both; Finish must follow with the same account and address, or the mark stays.
 * One mutex covers both tables, and the private helpers expect it to be held.
 */
#include "tools/account-service/SignInThrottle.h"

#include <algorithm>
#include <vector>

namespace game::account {
namespace {

using Clock = SignInThrottle::Clock;

// The wait after `failures` failures under `rule`; zero below its free failures.
Clock::duration WaitAfter(const SignInThrottle::Rule& rule, int failures) {
    // With the account rule, the 5th failure gives 1 s, the 6th 2 s and the 13th 256 s; the 14th
    // would give 512 s and is cut to 300. Capping the doublings at 30 keeps the shift from
    // overflowing.
    if (failures < rule.freeFailures) return Clock::duration::zero();
    const int doublings = std::min(failures - rule.freeFailures, 30);
    const auto wait = rule.firstWait * (1LL << doublings);
    return std::min<Clock::duration>(wait, rule.longestWait);
}

}  // namespace

SignInThrottle::SignInThrottle(std::function<Clock::time_point()> now) : m_now(std::move(now)) {}

std::optional<Clock::duration> SignInThrottle::Waiting(const Table& table, std::string_view key,
                                                       Clock::time_point now) {
    const auto found = table.entries.find(std::string(key));
    if (found == table.entries.end()) return std::nullopt;
    const Entry& e = found->second;
    // Attempts still being checked may yet fail; the next one waits for them.
    if (table.rule.countsChecking && e.checking > 0 && e.failures + e.checking >= table.rule.freeFailures)
        return std::max<Clock::duration>(e.notBefore - now, std::chrono::seconds(1));
    if (e.notBefore <= now) return std::nullopt;
    return e.notBefore - now;
}

std::optional<std::chrono::seconds> SignInThrottle::Begin(std::string_view account, std::string_view address) {
    std::lock_guard lock(m_mutex);
    const auto now = m_now();
    const auto a = Waiting(m_accounts, account, now);
    const auto b = Waiting(m_addresses, address, now);
    // Both tables are asked before either is changed, so a refused attempt leaves no trace in the
    // counts.
    if (a || b) {
        const auto wait = std::max(a.value_or(Clock::duration::zero()), b.value_or(Clock::duration::zero()));
        // Rounded up, so that a client which waits as told does not come back early.
        return std::max(std::chrono::seconds(1), std::chrono::ceil<std::chrono::seconds>(wait));
    }
    for (Table* table : {&m_accounts, &m_addresses}) {
        Trim(*table, now);
        ++table->entries[std::string(table == &m_accounts ? account : address)].checking;
    }
    return std::nullopt;
}

void SignInThrottle::Finish(std::string_view account, std::string_view address, Outcome outcome) {
    std::lock_guard lock(m_mutex);
    const auto now = m_now();
    Finish(m_accounts, account, outcome, now);
    Finish(m_addresses, address, outcome, now);
}

void SignInThrottle::Finish(Table& table, std::string_view key, Outcome outcome, Clock::time_point now) {
    auto found = table.entries.find(std::string(key));
    if (found == table.entries.end()) return;
    Entry& e = found->second;
    e.checking = std::max(0, e.checking - 1);
    // Success clears the failures but not other attempts still being checked. Neither only takes
    // back the mark set by Begin.
    if (outcome == Outcome::Succeeded) {
        e.failures = 0;
        e.notBefore = {};
    } else if (outcome == Outcome::Failed) {
        ++e.failures;
        e.lastFailure = now;
        e.notBefore = now + WaitAfter(table.rule, e.failures);
    }
    // Must stay last, as `e` refers into the entry erased here.
    if (e.failures == 0 && e.checking == 0) table.entries.erase(found);
}

void SignInThrottle::Trim(Table& table, Clock::time_point now) {
    if (table.entries.size() < kMaxEntries) return;
    std::erase_if(table.entries, [now](const auto& item) {
        const Entry& e = item.second;
        return e.checking == 0 && e.notBefore <= now && e.lastFailure + kForgetAfter <= now;
    });
    if (table.entries.size() < kMaxEntries) return;
    // Still full of fresh counts: the tenth with the oldest failures goes.
    std::vector<Clock::time_point> last;
    for (const auto& [key, e] : table.entries) last.push_back(e.lastFailure);
    auto cut = last.begin() + static_cast<std::ptrdiff_t>(last.size() / 10);
    // Finds the cut without a full sort: of 100000 times, the one at index 10000. Ties with it go
    // too, but entries being checked stay, because Finish still needs them.
    std::nth_element(last.begin(), cut, last.end());
    const auto before = *cut;
    std::erase_if(table.entries, [before](const auto& item) {
        return item.second.checking == 0 && item.second.lastFailure <= before;
    });
}

}  // namespace game::account
