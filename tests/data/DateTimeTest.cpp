/*
 * Pins down which texts DateTime::Parse accepts, the form ToText writes, and how two times compare
 * by elapsed seconds and by local date.
 */
#include <gtest/gtest.h>

#include "data/record/DateTime.h"

namespace game {
namespace {

TEST(DateTimeTest, ParsesTheWrittenFormAndOlderForms) {
    const DateTime want = *DateTime::FromLocal(2024, 3, 5, 14, 7, 9);
    // With the year last, a slashed date is month first; 2 PM becomes hour 14, and outer blanks
    // and the fraction .250 are dropped.
    const char* same[] = {"2024-03-05 14:07:09", "2024-03-05T14:07:09", "2024/3/5 14:07:09", "3/5/2024 2:07:09 PM",
                          " 2024-03-05 14:07:09.250 "};
    for (const char* text : same) EXPECT_EQ(DateTime::Parse(text), want) << text;
    EXPECT_EQ(DateTime::Parse("2024-03-05"), DateTime::FromLocal(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(DateTime::Parse("12/31/2023 12:00:00 AM"), DateTime::FromLocal(2023, 12, 31, 0, 0, 0));
    EXPECT_EQ(want.ToText(), "2024-03-05 14:07:09");
    EXPECT_EQ(DateTime::Parse(want.ToText()), want);
}

TEST(DateTimeTest, RefusesTextsThatNameNoTime) {
    // 2023 has no 29 February, hour 24 and 13 PM are out of range, a two-digit year is refused,
    // and trailing text spoils an otherwise readable time.
    const char* bad[] = {"", "yesterday", "2024-13-01 00:00:00", "2023-02-29", "2024-01-01 24:00:00",
                         "2024-01-01 10:00 junk", "1/2/24 1:00:00", "13:00:00 PM"};
    for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
}

TEST(DateTimeTest, ElapsedTimeNeverGoesNegative) {
    DateTime a = DateTime::FromUnixSeconds(1000);
    EXPECT_EQ(a.ElapsedSecondsUntil(DateTime::FromUnixSeconds(1090)), 90);
    // The plain difference is 10 - 1000 = -990, which is cut to 0.
    EXPECT_EQ(a.ElapsedSecondsUntil(DateTime::FromUnixSeconds(10)), 0);
}

TEST(DateTimeTest, CalendarDatesCompareYearMonthAndDay) {
    DateTime a = *DateTime::FromLocal(2024, 1, 15, 23, 59, 59);
    EXPECT_TRUE(a.SameLocalDate(*DateTime::FromLocal(2024, 1, 15, 0, 0, 0)));
    EXPECT_FALSE(a.SameLocalDate(*DateTime::FromLocal(2024, 2, 15, 23, 59, 59)));
    EXPECT_FALSE(a.SameLocalDate(a.AddSeconds(1)));
}

}  // namespace
}  // namespace game
