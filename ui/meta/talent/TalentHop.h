#pragma once
// Where the level-up highlight hops: twice as many draws as there are candidate cells, each
// uniform over the candidates and, with more than one candidate, never the same cell twice in a
// row, then the cell of the talent the level-up raised.
#include <functional>
#include <vector>

namespace game {

class TalentHop {
public:
    // draw(n) answers a position in 0 .. n - 1.
    using Draw = std::function<int(int n)>;

    // The slots visited, in order, ending on target. No candidates: only the target. A draw out of
    // range is clamped into it.
    static std::vector<int> Plan(const std::vector<int>& candidateSlots, int target, const Draw& draw);
};

}  // namespace game
