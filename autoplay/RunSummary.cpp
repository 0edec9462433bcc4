/*
 * Formats a run's figures as two lines of text and prints them, reading the fields without
 * changing them, so the lines can be asked for at any time.
 */
#include "autoplay/RunSummary.h"

#include <cstdio>
#include <utility>

namespace game {
namespace {

const char* OutcomeName(RunSummary::Outcome o) {
    switch (o) {
        case RunSummary::Outcome::Won: return "won";
        case RunSummary::Outcome::Lost: return "lost";
        case RunSummary::Outcome::Unfinished: break;
    }
    return "unfinished";
}

}  // namespace

std::string RunSummary::PlayLine() const {
    // snprintf keeps at most 255 characters here, so a very long chapter name cuts the end of this
    // part; the offers are joined afterwards and stay whole.
    char line[256];
    std::snprintf(line, sizeof line, "autoplay: chapter %d (%s) %s; maps cleared %d of %d; kills %d; loot %d; play time %.1f s",
                  chapterNumber, chapter.c_str(), OutcomeName(outcome), mapsCleared, mapCount, kills, loot, playSeconds);
    return std::string(line) + "; offers " + OffersMet();
}

std::string RunSummary::OffersMet() const {
    const std::pair<const char*, int> met[] = {{"hermit", hermits}, {"prize wheel", prizeWheels}, {"buff wheel", buffWheels}};
    std::string out;
    // Hermits 1, prizeWheels 0 and buffWheels 2 give "hermit 1, buff wheel 2".
    for (const auto& [name, count] : met)
        if (count > 0) out += (out.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(count);
    return out.empty() ? "none" : out;
}

std::string RunSummary::SpeedLine() const {
    char line[192];
    // With no wall time measured the rate is 0 instead of a division by zero.
    const double rate = wallSeconds > 0 ? playSeconds / wallSeconds : 0;
    std::snprintf(line, sizeof line, "autoplay: %.1f simulated seconds per wall second (%.1f s wall); memory %.1f MB, peak %.1f MB", rate,
                  wallSeconds, residentMB, peakMB);
    return line;
}

void RunSummary::Print() const {
    std::printf("%s\n%s\n", PlayLine().c_str(), SpeedLine().c_str());
    std::fflush(stdout);
}

}  // namespace game
