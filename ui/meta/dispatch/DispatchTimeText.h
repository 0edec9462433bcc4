#pragma once
// The texts of a dispatch row's clock: a duration in hours, minutes and seconds with the localised
// unit words, and the "caption elapsed/total" line under the bar.
#include <string>

namespace game {

class DispatchTimeText {
public:
    static constexpr int kHours = 17192;
    static constexpr int kMinutes = 17193;
    static constexpr int kSeconds = 17194;

    // Hours when at least one, minutes when the rest holds one, seconds when the rest holds some or
    // nothing was written yet; parts joined with nothing between (3661 -> "1h1m1s", 0 -> "0s").
    // A negative duration reads as 0.
    static std::string Format(long long seconds);
    // The caption's text, a space, the formatted elapsed time, "/", the formatted total.
    static std::string Line(int captionId, long long elapsed, long long total);
};

}  // namespace game
