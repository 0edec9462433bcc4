/*
 * Draws come from Unit, which prefers a replaced source and otherwise uses the process-wide
 * generator, seeded from random_device on first use; Range and Value scale its number to their
 * bounds.
 */
#include "data/record/DataRandom.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace game {
namespace {

std::mt19937& Generator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}

double Unit() {
    if (Source()) return std::clamp(Source()(), 0.0, 1.0);
    return std::generate_canonical<double, 53>(Generator());
}

}  // namespace

int DataRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    long long span = static_cast<long long>(maxExclusive) - min;
    auto step = static_cast<long long>(std::floor(Unit() * static_cast<double>(span)));
    // For Range(3, 7) the span is 4; a source giving 1.0 makes step 4, cut to 3, so the result is
    // 6.
    return static_cast<int>(min + std::min(step, span - 1));
}

float DataRandom::Value(float min, float max) {
    if (!(max > min)) return min;
    return static_cast<float>(min + Unit() * (static_cast<double>(max) - min));
}

void DataRandom::Seed(uint32_t seed) {
    Source() = nullptr;
    Generator().seed(seed);
}

void DataRandom::SetSource(std::function<double()> unit) { Source() = std::move(unit); }

}  // namespace game
