#pragma once
// The rules of the composing screen that do not depend on its widgets: the grid order, the
// number of grid cells, the success rate of a choice, and which list the delayed slot redraw
// shows.
#include <set>
#include <vector>

#include "Item.pb.h"
#include "ui/meta/compose/ComposeChoice.h"
#include "ui/meta/kit/SortType.h"

namespace game {

class ComposeRules {
public:
    // The grid's pieces in display order: the tutorial's pieces (when given), then the pieces
    // that can go up, with a worn piece before the other pieces of its record, then those below
    // their highest quality, then those at it. Every group keeps the source's order otherwise.
    static std::vector<rec::Item*> BackpackOrder(const std::vector<rec::Item*>& source,
                                                 const std::set<int>& tutorialIds);
    // The owned pieces in the sort's order.
    static std::vector<rec::Item*> Source(SortType sort);
    // Within runs of one record, a worn piece moves in front of its unworn neighbour.
    static void EquipedSort(std::vector<rec::Item*>& list);

    // Background cells for n pieces: whole rows of hcount, at least vcount rows.
    static int GridCellCount(int n, int hcount, int vcount);

    // The chance of a whole choice in percent: 20 for the main piece, and for every other
    // chosen piece the bonus its cell shows against the main piece; 0 without a main piece.
    static int ChoiceRate(const ComposeChoice& choice);

    // A piece at its record's highest quality (or without a record) cannot rise.
    static bool AtMaxQuality(const rec::Item& piece);

    // The delayed redraw shows the snapshot taken at the choice unless the current choice holds
    // fewer pieces than it (a piece was taken out meanwhile); then the current choice.
    static const ComposeChoice& SlotList(const ComposeChoice& current, const ComposeChoice* snapshot);

};

}  // namespace game
