/*
 * Turns HTTP date text into seconds since 1970 and back, using integer calendar arithmetic alone.
 * Parse offers the trimmed text to three readers in turn; each walks a Cursor over it and fills a
 * Fields with numbers whose ranges are not yet checked. Parse then checks the ranges and counts
 * the days with DaysFromCivil, and Format runs the same day count backwards. Nothing is kept
 * between calls.
 */
#include "engine/net/HttpDate.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace engine {
namespace {

constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1, not 0.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Days since 1 March. The 153 is the length of five months from March on; 6 November gives
    // (153 * 8 + 2) / 5 + 5 = 250.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // 1994-11-06 gives 4 * 146097 + 144155 - 719468 = 9075.
    return era * 146097 + doe - 719468;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int y, int m) {
    static const int kLen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1..12, as it indexes the table.
    return m == 2 && IsLeap(y) ? 29 : kLen[m - 1];
}

// A read position that moves only when a piece matches, so it never passes the end of the text.
struct Cursor {
    std::string_view s;
    size_t i = 0;

    bool Take(std::string_view lit) {
        if (s.substr(i, lit.size()) != lit) return false;
        i += lit.size();
        return true;
    }
    // Exactly n digits (or, with allowSpacePad, a leading space in place of a leading zero).
    std::optional<int> Digits(size_t n, bool allowSpacePad = false) {
        if (i + n > s.size()) return std::nullopt;
        int v = 0;
        for (size_t k = 0; k < n; ++k) {
            char c = s[i + k];
            // The space counts as a zero, so " 6" reads as 6.
            if (k == 0 && allowSpacePad && c == ' ') continue;
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            v = v * 10 + (c - '0');
        }
        i += n;
        return v;
    }
    template <size_t N>
    std::optional<int> Name(const std::array<std::string_view, N>& names) {
        for (size_t k = 0; k < N; ++k)
            if (Take(names[k])) return static_cast<int>(k);
        return std::nullopt;
    }
    bool AtEnd() const { return i == s.size(); }
};

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Reads hh:mm:ss and fills the fields only once all three parts match. Ranges are left to Parse,
// which sees every form.
bool Clock(Cursor& c, Fields& f) {
    auto h = c.Digits(2);
    if (!h || !c.Take(":")) return false;
    auto m = c.Digits(2);
    if (!m || !c.Take(":")) return false;
    auto s = c.Digits(2);
    if (!s) return false;
    f.hour = *h;
    f.minute = *m;
    f.second = *s;
    return true;
}

// "Sun, 06 Nov 1994 08:49:37 GMT"
std::optional<Fields> FixDate(std::string_view text) {
    Cursor c{text};
    Fields f;
    // The short name also matches the start of "Sunday", but the comma must follow at once, so the
    // long form fails here and goes on to Rfc850.
    if (!c.Name(kDays) || !c.Take(", ")) return std::nullopt;
    auto d = c.Digits(2);
    if (!d || !c.Take(" ")) return std::nullopt;
    auto mo = c.Name(kMonths);
    if (!mo || !c.Take(" ")) return std::nullopt;
    auto y = c.Digits(4);
    if (!y || !c.Take(" ") || !Clock(c, f) || !c.Take(" GMT") || !c.AtEnd()) return std::nullopt;
    f.day = *d;
    f.month = *mo + 1;
    f.year = *y;
    return f;
}

// "Sunday, 06-Nov-94 08:49:37 GMT"
std::optional<Fields> Rfc850(std::string_view text) {
    Cursor c{text};
    Fields f;
    if (!c.Name(kLongDays) || !c.Take(", ")) return std::nullopt;
    auto d = c.Digits(2);
    if (!d || !c.Take("-")) return std::nullopt;
    auto mo = c.Name(kMonths);
    if (!mo || !c.Take("-")) return std::nullopt;
    auto y = c.Digits(2);
    if (!y || !c.Take(" ") || !Clock(c, f) || !c.Take(" GMT") || !c.AtEnd()) return std::nullopt;
    f.day = *d;
    f.month = *mo + 1;
    // 94 becomes 1994, 69 becomes 2069 and 70 becomes 1970.
    f.year = *y < 70 ? 2000 + *y : 1900 + *y;  // two-digit years: the nearer century
    return f;
}

// "Sun Nov  6 08:49:37 1994"
std::optional<Fields> AscTime(std::string_view text) {
    Cursor c{text};
    Fields f;
    if (!c.Name(kDays) || !c.Take(" ")) return std::nullopt;
    auto mo = c.Name(kMonths);
    if (!mo || !c.Take(" ")) return std::nullopt;
    auto d = c.Digits(2, true);
    if (!d || !c.Take(" ") || !Clock(c, f) || !c.Take(" ")) return std::nullopt;
    auto y = c.Digits(4);
    if (!y || !c.AtEnd()) return std::nullopt;
    f.day = *d;
    f.month = *mo + 1;
    f.year = *y;
    return f;
}

}  // namespace

std::optional<int64_t> HttpDate::Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // The forms already differ right after the weekday, so no text fits two of them and the order
    // of the tries does not affect the result.
    std::optional<Fields> f = FixDate(text);
    if (!f) f = Rfc850(text);
    if (!f) f = AscTime(text);
    if (!f) return std::nullopt;
    // The month is tested before DaysIn uses it. 29 February passes for 2000 but not for 1900.
    if (f->year < 1 || f->month < 1 || f->month > 12 || f->day < 1 || f->day > DaysIn(f->year, f->month)) return std::nullopt;
    // 60 is a leap second; it reads as the next second's start.
    if (f->hour > 23 || f->minute > 59 || f->second > 60) return std::nullopt;
    return DaysFromCivil(f->year, f->month, f->day) * 86400 + f->hour * 3600 + f->minute * 60 + f->second;
}

std::string HttpDate::Format(int64_t unixSeconds) {
    // Rounds down, so the seconds left over are never negative: -1 gives day -1 and 86399 seconds,
    // which is 23:59:59 on 31 December 1969.
    int64_t days = unixSeconds >= 0 ? unixSeconds / 86400 : -((-unixSeconds + 86399) / 86400);
    int64_t secs = unixSeconds - days * 86400;
    // Civil date from days (the inverse of DaysFromCivil).
    int64_t z = days + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters only on an era's final
    // day, 146096, which would otherwise land in year 400 instead of 399.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0. Day 250 gives 1252 / 153 = 8, which is November, and the next
    // line gives 250 - 245 + 1 = 6.
    int64_t mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    if (m <= 2) ++y;
    // Adding 11 keeps the sum positive for days before 1970 and puts day 0 on index 4, "Thu". Day
    // 9075 leaves 3, and 14 % 7 = 0 is "Sun".
    int weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    char buf[64];
    // The names can be printed with %s because each view covers a whole string literal, which ends
    // in a null.
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04lld %02lld:%02lld:%02lld GMT", kDays[weekday].data(), d,
                  kMonths[m - 1].data(), static_cast<long long>(y), static_cast<long long>(secs / 3600),
                  static_cast<long long>(secs / 60 % 60), static_cast<long long>(secs % 60));
    return buf;
}

}  // namespace engine
