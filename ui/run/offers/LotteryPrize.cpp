/*
 * Picks a prize by weight and works out its loot pieces. Pick sums the weights, draws a value
 * below the sum and lets PickIndex find the entry it falls in.
 */
#include "ui/run/offers/LotteryPrize.h"

#include <algorithm>
#include <limits>

#include "data/record/DataRandom.h"

namespace game {

int LotteryPrize::WeightSum(const std::vector<int>& weights) {
    // Summed in 64 bits and capped, so large weights cannot overflow into a negative sum.
    long long sum = 0;
    for (int w : weights) sum += std::max(w, 0);
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

std::optional<int> LotteryPrize::PickIndex(const std::vector<int>& weights, int drawn) {
    if (drawn < 0) return std::nullopt;
    long long running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += std::max(weights[i], 0);
        // With weights 2, 0, 3 the values 0 and 1 pick entry 0, and 2 to 4 pick entry 2.
        if (running > drawn) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> LotteryPrize::Pick(const std::vector<int>& weights) {
    const int sum = WeightSum(weights);
    if (sum <= 0) return std::nullopt;
    return PickIndex(weights, DataRandom::Range(0, sum));
}

LotteryPayout LotteryPrize::Payout(const rec::LotteryData& entry) {
    const int number = std::max(entry.number(), 0);
    switch (entry.lotterytype()) {
        case rec::LotteryData::Gem: return {kGemItem, number, 1};
        // A number of 350 pays 3 pieces of 100.
        case rec::LotteryData::Gold: return {kGoldItem, number / kGoldPiece, kGoldPiece};
        default: return {};
    }
}

int LotteryPrize::GoldSpriteIndex(int id) {
    if (id == 6 || id == 7) return 1;
    if (id == 8) return 2;
    return 0;
}

}  // namespace game
