#pragma once
// The rules of the composing screen that do not depend on its widgets: the grid order, the
// number of grid cells, what a chosen piece adds to the success rate, whether using a piece as
// material asks first, and which list the delayed slot redraw shows.
#include <set>
#include <vector>

#include "Item.pb.h"
#include "engine/math/Color.h"
#include "ui/meta/compose/ComposeChoice.h"
#include "ui/meta/compose/SortType.h"

namespace game {

class ComposeRules {
public:
    // Why choosing a piece as material asks first.
    enum class Warn : int { None = 0, Equiped = 1, EquipedPlus = 2, Plus = 3 };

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

    // What a chosen piece adds to the chance against the main piece: 20 for the main piece itself,
    // 40 for its record, 20 for its item type, 10 for anything else.
    static int SlotRate(const rec::Item& piece, const rec::Item& main);
    // The chance of a whole choice (empty entries add nothing); 0 without a main piece.
    static int ChoiceRate(const ComposeChoice& choice);
    // The bonus a grid cell shows against the main piece (0 for the main piece itself), and its
    // colour: green for its record, yellow for its item type, white otherwise.
    struct Bonus {
        int percent;
        engine::Color colour;
    };
    static Bonus CellBonus(const rec::Item& piece, const rec::Item& main);

    // None for the first piece (chosenCount 0) and for an unworn piece never levelled.
    static Warn WarnState(int chosenCount, const rec::Item& piece);
    // The warning's text id; 0 for None.
    static int WarnText(Warn warn);

    // A piece at its record's highest quality (or without a record) cannot rise.
    static bool AtMaxQuality(const rec::Item& piece);

    // The delayed redraw shows the snapshot taken at the choice unless the current choice holds
    // fewer pieces than it (a piece was taken out meanwhile); then the current choice.
    static const ComposeChoice& SlotList(const ComposeChoice& current, const ComposeChoice* snapshot);

    static constexpr int kWarnEquipedText = 17280;
    static constexpr int kWarnPlusText = 17281;
    static constexpr int kWarnEquipedPlusText = 17282;
};

}  // namespace game
