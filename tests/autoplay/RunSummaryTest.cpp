// The run summary names the offers the automatic player met on the way.
#include <gtest/gtest.h>

#include <string>

#include "autoplay/RunSummary.h"

namespace game {
namespace {

TEST(RunSummaryTest, NamesTheOffersMetAndOnlyThose) {
    struct Case {
        int hermits, prizeWheels, buffWheels;
        std::string named;
    };
    const Case cases[] = {
        {0, 0, 0, "none"},
        {1, 0, 0, "hermit 1"},
        {0, 2, 1, "prize wheel 2, buff wheel 1"},
        {1, 2, 2, "hermit 1, prize wheel 2, buff wheel 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        RunSummary s;
        s.chapter = "normal1";
        s.chapterNumber = 1;
        s.outcome = RunSummary::Outcome::Won;
        s.hermits = c.hermits;
        s.prizeWheels = c.prizeWheels;
        s.buffWheels = c.buffWheels;
        EXPECT_EQ(s.OffersMet(), c.named);
        // The play line keeps its start, so readers of the outcome are not disturbed.
        const std::string line = s.PlayLine();
        EXPECT_EQ(line.rfind("autoplay: chapter 1 (normal1) won; maps cleared 0 of 0; kills 0; loot 0; play time 0.0 s", 0), 0u);
        EXPECT_EQ(line.substr(line.size() - c.named.size() - 9), "; offers " + c.named);
    }
}

}  // namespace
}  // namespace game
