#pragma once
// The rules of the lottery wheels that decide what is won and what it pays: the pick by weight,
// the payout of a gold or gem prize as loot pieces, and the gold icon by entry id.
#include <optional>
#include <vector>

#include "LotteryDataConfig.pb.h"

namespace game {

// What a prize pays when the wheels close: count loot pieces of number each of item itemid;
// itemid 0 pays nothing.
struct LotteryPayout {
    int itemid = 0;
    int count = 0;
    int number = 0;
    bool operator==(const LotteryPayout&) const = default;
};

class LotteryPrize {
public:
    static constexpr int kGoldItem = 10034;
    static constexpr int kGemItem = 20035;
    static constexpr int kGoldPiece = 100;

    // The sum of the weights; a negative weight counts as 0.
    static int WeightSum(const std::vector<int>& weights);
    // The entry that a value drawn from [0, WeightSum) picks: the first whose running sum is
    // above the value, so an entry of weight 0 is never picked and every entry wins for exactly
    // as many values as its weight. Nothing when no entry has weight or the value is outside.
    static std::optional<int> PickIndex(const std::vector<int>& weights, int drawn);
    // Draws the value uniformly and picks.
    static std::optional<int> Pick(const std::vector<int>& weights);
    // Gems pay number pieces of 1, gold number / 100 pieces of 100 (the remainder is not paid),
    // a buff pays nothing here.
    static LotteryPayout Payout(const rec::LotteryData& entry);
    // The gold icon of an entry: ids 6 and 7 show the second, 8 the third, any other the first.
    static int GoldSpriteIndex(int id);
};

}  // namespace game
