#pragma once
// The drop pools (rec::LootPoor: three parallel lists of loot-table positions, weights or
// expected counts, and reward parameters): the one random item generator of the game. Monster
// deaths and potion drops roll a pool by expected count; chests and dispatch rewards draw one
// item by weight. The pools own nothing; the tables live in LootDataConfig and the items are
// created by their configuration records. Every random number comes from DataRandom.
#include <memory>

#include "Item.pb.h"
#include "LootPoor.pb.h"
#include "data/record/Item.h"

namespace game {

class LootPoor {
public:
    // One item or none. Only entries whose table exists take part. r is drawn uniformly from
    // [0, total weight], both ends included, and the first entry whose weight is above what is
    // left of r wins; so a weight of 0 is never chosen and r equal to the total chooses nothing.
    // The chosen table then draws an item id, whose record creates the item with the entry's
    // parameter. Nothing when no entry, no table item or no record results.
    static std::shared_ptr<rec::Item> RewardItemWeights(const rec::LootPoor& pool);

    // The items of one roll, in entry order. For each entry whose table exists, a = expected
    // count x luck and r uniform in [0, 1]; while a > r the table draws an item and a falls by 1.
    // An entry thus yields the integer part of a, plus one more with the probability of its
    // fraction. A drawn id whose record is missing or grants nothing logs and is skipped.
    static ItemList RewardItemCounts(const rec::LootPoor& pool, float luck);

    // Draws one entry may make in one roll; a larger expected count is bad data and is cut here.
    static constexpr int kMaxCountPerEntry = 1000;
};

}  // namespace game
