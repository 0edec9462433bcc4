/*
 * Turns whole seconds into a dispatch row's short clock text, with unit words looked up by text
 * id.
 */
#include "ui/meta/dispatch/DispatchTimeText.h"

#include <algorithm>

#include "data/texts/TextData.h"

namespace game {

std::string DispatchTimeText::Format(long long seconds) {
    const TextData& texts = TextData::GetIns();
    seconds = std::max(seconds, 0LL);
    std::string out;
    if (seconds >= 3600) out += std::to_string(seconds / 3600) + texts.GetText(kHours);
    // For 3725 the rest after the hour is 125, which writes 2 minutes and leaves 5 seconds.
    if (seconds % 3600 >= 60) out += std::to_string(seconds % 3600 / 60) + texts.GetText(kMinutes);
    if (seconds % 60 > 0 || out.empty()) out += std::to_string(seconds % 60) + texts.GetText(kSeconds);
    return out;
}

std::string DispatchTimeText::Line(int captionId, long long elapsed, long long total) {
    return TextData::GetIns().GetText(captionId) + " " + Format(elapsed) + "/" + Format(total);
}

}  // namespace game
