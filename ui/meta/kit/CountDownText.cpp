/*
 * Splits remaining seconds by whole hours, then whole minutes, then the rest: 3725 gives 1, 2 and
 * 5, shown as "01:02:05".
 */
#include "ui/meta/kit/CountDownText.h"

#include <cstdio>

namespace game {

std::string CountDownText::Format(long long remainingSeconds) {
    if (remainingSeconds < 0) remainingSeconds = 0;
    const long long hours = remainingSeconds / 3600;
    const long long minutes = (remainingSeconds - hours * 3600) / 60;
    const long long seconds = remainingSeconds % 60;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    return buf;
}

}  // namespace game
