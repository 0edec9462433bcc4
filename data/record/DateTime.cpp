/*
 * Keeps a moment as whole seconds since the Unix epoch and converts to and from local calendar
 * fields. Parse runs the text through a Scanner into Fields, then FromLocal checks the ranges and
 * lets mktime apply the time zone. ToText, Local and SameLocalDate go the other way through
 * localtime_r, so their results depend on the zone of the process. Now asks the replaced clock
 * first, when one is set.
 */
#include "data/record/DateTime.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace game {
namespace {

std::function<DateTime()>& Clock() {
    static std::function<DateTime()> clock;
    return clock;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table directly, so it must already be 1 to 12.
int DaysIn(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// A small cursor over the text being parsed.
struct Scanner {
    std::string_view s;
    size_t i = 0;

    void SkipSpaces() {
        while (i < s.size() && s[i] == ' ') ++i;
    }
    bool End() const { return i >= s.size(); }
    // 1 to maxDigits decimal digits.
    std::optional<int> Number(int maxDigits) {
        // Stops after maxDigits and leaves further digits unread, so an overlong number fails at
        // the caller's next separator or end test. At most 9 digits are asked for, which fits an
        // int.
        size_t start = i;
        int v = 0;
        while (i < s.size() && i - start < size_t(maxDigits) && std::isdigit(static_cast<unsigned char>(s[i])))
            v = v * 10 + (s[i++] - '0');
        if (i == start) return std::nullopt;
        return v;
    }
    bool Take(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
};

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// "H:mm:ss" with an optional "AM"/"PM" after it; the scanner stands at its start.
bool ParseTime(Scanner& sc, Fields& f, bool allowMeridiem) {
    auto h = sc.Number(2);
    if (!h || !sc.Take(':')) return false;
    auto m = sc.Number(2);
    if (!m) return false;
    int sec = 0;
    if (sc.Take(':')) {
        auto s = sc.Number(2);
        if (!s) return false;
        sec = *s;
        // The fraction needs 1 to 9 digits after the point.
        if (sc.Take('.'))  // fractions of a second are dropped
            if (!sc.Number(9)) return false;
    }
    f.hour = *h;
    f.minute = *m;
    f.second = sec;
    sc.SkipSpaces();
    if (allowMeridiem && sc.i + 2 <= sc.s.size()) {
        std::string_view tag = sc.s.substr(sc.i, 2);
        bool am = tag == "AM" || tag == "am";
        bool pm = tag == "PM" || tag == "pm";
        if (am || pm) {
            // A meridiem needs a 12-hour value: 12 AM becomes 0, 12 PM stays 12, 3 PM becomes 15,
            // and 13 PM is refused.
            if (f.hour < 1 || f.hour > 12) return false;
            if (am && f.hour == 12) f.hour = 0;
            if (pm && f.hour != 12) f.hour += 12;
            sc.i += 2;
        }
    }
    return true;
}

std::optional<Fields> ParseFields(std::string_view text) {
    Scanner sc{text};
    sc.SkipSpaces();
    Fields f;
    size_t start = sc.i;
    auto first = sc.Number(4);
    if (!first) return std::nullopt;
    // Exactly four leading digits select year-first order, as in 2024-03-05; a shorter number
    // followed by a slash is read as month first, as in 3/5/2024.
    bool yearFirst = sc.i - start == 4;
    bool usStyle = false;
    if (yearFirst && (sc.Take('-') || sc.Take('/'))) {
        // Remembers the separator just taken, so 2024-03/05 is refused.
        char sep = text[sc.i - 1];
        auto mo = sc.Number(2);
        if (!mo || !sc.Take(sep)) return std::nullopt;
        auto d = sc.Number(2);
        if (!d) return std::nullopt;
        f.year = *first;
        f.month = *mo;
        f.day = *d;
    } else if (sc.Take('/')) {
        auto d = sc.Number(2);
        if (!d || !sc.Take('/')) return std::nullopt;
        size_t yearStart = sc.i;
        auto y = sc.Number(4);
        if (!y || sc.i - yearStart != 4) return std::nullopt;
        f.month = *first;
        f.day = *d;
        f.year = *y;
        usStyle = true;
    } else {
        return std::nullopt;
    }
    if (!sc.Take('T')) sc.SkipSpaces();
    // A date alone is accepted and keeps the zero time, which means local midnight. AM and PM are
    // read only after the month-first form; elsewhere they remain as unread text and fail the end
    // test below.
    if (!sc.End() && !ParseTime(sc, f, usStyle)) return std::nullopt;
    sc.SkipSpaces();
    if (!sc.End()) return std::nullopt;
    return f;
}

}  // namespace

std::optional<DateTime> DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    // The order matters: DaysIn runs only once the month is known to be valid. February 29 passes
    // for 2024 but not for 2023.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // let the zone decide
    // Reads the fields as local time and rewrites tm with the normalized values, which the test
    // below relies on.
    std::time_t t = std::mktime(&tm);
    // mktime answers -1 both for failure and for 1969-12-31 23:59:59 UTC; tell them apart.
    if (t == static_cast<std::time_t>(-1) && !(tm.tm_year == 69 && tm.tm_mon == 11 && tm.tm_mday == 31)) return std::nullopt;
    return DateTime(static_cast<Seconds>(t));
}

DateTime DateTime::Now() {
    if (Clock()) return Clock()();
    using namespace std::chrono;
    return DateTime(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

void DateTime::SetClockForTests(std::function<DateTime()> clock) { Clock() = std::move(clock); }

DateTime DateTime::MinValue() {
    // Computed once, so it keeps the zone in force at the first call; the constant serves when
    // mktime cannot express year 1.
    static const DateTime kMin = FromLocal(1, 1, 1, 0, 0, 0).value_or(DateTime(-62135596800));
    return kMin;
}

DateTime::LocalFields DateTime::Local() const {
    std::time_t t = static_cast<std::time_t>(m_seconds);
    std::tm tm{};
    // A moment that cannot be converted yields the start of 1970 instead of an error.
    if (!localtime_r(&t, &tm)) return {1970, 1, 1, 0, 0, 0};
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string DateTime::ToText() const {
    LocalFields f = Local();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::optional<Fields> f = ParseFields(text);
    if (!f) return std::nullopt;
    return FromLocal(f->year, f->month, f->day, f->hour, f->minute, f->second);
}

DateTime::Seconds DateTime::ElapsedSecondsUntil(const DateTime& later) const {
    // A later time that actually lies before this one counts as 0 elapsed seconds, never negative.
    Seconds d = later.m_seconds - m_seconds;
    return d < 0 ? 0 : d;
}

bool DateTime::SameLocalDate(const DateTime& other) const {
    // Compares calendar days, not distance: 23:59 and 00:01 two minutes later are different dates,
    // while 00:01 and 23:59 of one day match.
    LocalFields a = Local(), b = other.Local();
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace game
