#pragma once
// A point in time with a resolution of one second, as the persistent records store it: written
// as local-time text "yyyy-MM-dd HH:mm:ss". The clocks can be replaced for tests.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class DateTime {
public:
    using Seconds = std::int64_t;  // since 1970-01-01 00:00:00 UTC

    DateTime() = default;
    static DateTime FromUnixSeconds(Seconds s) { return DateTime(s); }
    // Local calendar fields (month 1..12); nothing when they name no valid date or time.
    static std::optional<DateTime> FromLocal(int year, int month, int day, int hour, int minute, int second);

    // The wall clock (tests may replace it).
    static DateTime Now();
    // Replaces the clock; an empty function restores the system clock.
    static void SetClockForTests(std::function<DateTime()> clock);
    // The earliest date the records know (0001-01-01 00:00:00 local).
    static DateTime MinValue();

    // "yyyy-MM-dd HH:mm:ss" in local time.
    std::string ToText() const;
    // Reads the written form, also with a 'T' between date and time, and the slash forms
    // "yyyy/M/d H:mm:ss" and "M/d/yyyy h:mm:ss AM|PM" of older records (the time part may be
    // left out). Nothing when the text does not parse.
    static std::optional<DateTime> Parse(std::string_view text);

    Seconds UnixSeconds() const { return m_seconds; }
    DateTime AddSeconds(Seconds s) const { return DateTime(m_seconds + s); }
    DateTime AddDays(int days) const { return DateTime(m_seconds + Seconds(days) * 86400); }
    // Whole seconds from this to later; 0 when later lies before this (the clock moved back).
    Seconds ElapsedSecondsUntil(const DateTime& later) const;
    // Same local calendar date (year, month and day).
    bool SameLocalDate(const DateTime& other) const;

    struct LocalFields {
        int year, month, day, hour, minute, second;
    };
    LocalFields Local() const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(Seconds s) : m_seconds(s) {}
    Seconds m_seconds = 0;
};

}  // namespace game
