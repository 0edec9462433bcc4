#include "combat/base/CombatRandom.h"

#include <random>

namespace game {
namespace {
std::function<float()>& source() {
    static std::function<float()> s;
    return s;
}
std::mt19937& engine() {
    static std::mt19937 e{std::random_device{}()};
    return e;
}
}  // namespace

float CombatRandom::Value01() {
    if (source()) return source()();
    // Both ends included: the draws compare with "below", so 1 can never pass a chance of 1.
    return std::uniform_int_distribution<int>(0, 1 << 24)(engine()) / static_cast<float>(1 << 24);
}

int CombatRandom::RangeInt(int a, int b) {
    if (b <= a) return a;
    const int span = b - a;
    const int k = static_cast<int>(Value01() * static_cast<float>(span));
    return a + (k >= span ? span - 1 : k);
}

void CombatRandom::SetSource(std::function<float()> s) { source() = std::move(s); }

void CombatRandom::Seed(uint32_t seed) {
    source() = nullptr;
    engine().seed(seed);
}

}  // namespace game
