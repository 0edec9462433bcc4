#include "ui/meta/talent/TalentHop.h"

#include <algorithm>

namespace game {

std::vector<int> TalentHop::Plan(const std::vector<int>& candidateSlots, int target, const Draw& draw) {
    std::vector<int> hops;
    const int n = static_cast<int>(candidateSlots.size());
    int previous = -1;
    for (int i = 0; i < 2 * n; ++i) {
        int pos = std::clamp(draw(n), 0, n - 1);
        // A bounded redraw: a source that keeps repeating itself cannot hang the page.
        for (int tries = 0; n > 1 && pos == previous && tries < 64; ++tries) pos = std::clamp(draw(n), 0, n - 1);
        if (n > 1 && pos == previous) pos = (pos + 1) % n;
        hops.push_back(candidateSlots[static_cast<size_t>(pos)]);
        previous = pos;
    }
    hops.push_back(target);
    return hops;
}

}  // namespace game
