/*
 * Computes the grid's order and size, the choice's rate and the list to draw from the values
 * passed in and the equipment data, keeping no state between calls.
 */
#include "ui/meta/compose/ComposeRules.h"

#include <algorithm>
#include <utility>

#include "data/equipment/Equip.h"
#include "data/inventory/ItemConfig.h"
#include "ui/framework/UIItemBoxEquip.h"

namespace game {

bool ComposeRules::AtMaxQuality(const rec::Item& piece) {
    const rec::ItemData* data = Equip::EquipData(piece);
    // A piece without data counts as being at its highest quality, which also keeps the null
    // pointer from being read.
    return !data || piece.equip().quality() >= data->equipdata().maxquality();
}

std::vector<rec::Item*> ComposeRules::Source(SortType sort) {
    return sort == SortType::ItemType ? ItemConfig::GetIns().GetAllEquipListByTypeSort()
                                      : ItemConfig::GetIns().GetAllEquipListByQualitySort();
}

void ComposeRules::EquipedSort(std::vector<rec::Item*>& list) {
    // A worn piece moves one place forward per pass, so size - 1 passes bring it from the end of a
    // run to its front: A, A, worn becomes A, worn, A and then worn, A, A.
    for (size_t pass = 1; pass < list.size(); ++pass)
        for (size_t i = 0; i + 1 < list.size(); ++i)
            if (list[i]->itemplantformid() == list[i + 1]->itemplantformid() && Equip::IsEquiped(*list[i + 1]))
                std::swap(list[i], list[i + 1]);
}

std::vector<rec::Item*> ComposeRules::BackpackOrder(const std::vector<rec::Item*>& source,
                                                    const std::set<int>& tutorialIds) {
    std::vector<rec::Item*> front, below, atMax;
    for (rec::Item* p : source)
        if (p && tutorialIds.count(p->id())) front.push_back(p);
    for (rec::Item* p : source) {
        if (!p || tutorialIds.count(p->id())) continue;
        if (Equip::IsCanUpQuality(*p))
            front.push_back(p);
        else if (!AtMaxQuality(*p))
            below.push_back(p);
        else
            atMax.push_back(p);
    }
    // Sorted before the other two groups are appended, so those keep the source's order.
    EquipedSort(front);
    front.insert(front.end(), below.begin(), below.end());
    front.insert(front.end(), atMax.begin(), atMax.end());
    return front;
}

int ComposeRules::GridCellCount(int n, int hcount, int vcount) {
    if (hcount <= 0) return 0;
    // Rounds up to whole rows: 13 pieces in rows of 5 give (13 + 4) / 5 = 3 rows, so 15 cells when
    // vcount is at most 3.
    const int rows = (std::max(n, 0) + hcount - 1) / hcount;
    return hcount * std::max(vcount, rows);
}

int ComposeRules::ChoiceRate(const ComposeChoice& choice) {
    const rec::Item* main = choice.Main();
    if (!main) return 0;
    int rate = 20;
    // Starts at 1 because the main piece is already covered by the 20; bonuses of 30 and 10 give
    // 60.
    for (int i = 1; i < ComposeChoice::kSlots; ++i)
        if (const rec::Item* p = choice.At(i)) rate += UIItemBoxEquip::UpRate(*p, *main);
    return rate;
}

const ComposeChoice& ComposeRules::SlotList(const ComposeChoice& current, const ComposeChoice* snapshot) {
    // With a snapshot of 2, a current count of 3 still shows the snapshot, while 1 shows the
    // current choice. The result refers to an argument, which must outlive its use.
    if (!snapshot || current.Count() < snapshot->Count()) return current;
    return *snapshot;
}

}  // namespace game
