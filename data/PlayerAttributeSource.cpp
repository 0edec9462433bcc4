/*
 * Sums the attribute tables of the equipped pieces afresh on each call. Both methods share one
 * loop and differ only in the table function they pass to it; without a loaded record the sum is
 * empty.
 */
#include "data/PlayerAttributeSource.h"

#include "data/Equip.h"
#include "data/EquipData.h"
#include "data/ItemConfig.h"
#include "data/PrefileData.h"

namespace game {
namespace {

template <class Table>
AttTable SumEquipped(Table table) {
    AttTable out;
    if (!PrefileData::IsLoaded()) return out;
    for (rec::Item* piece : ItemConfig::GetIns().GetEquipedList()) {
        const rec::ItemData* data = Equip::EquipData(*piece);
        // A piece without an item record adds nothing.
        if (data) out.AddTable(table(*data, piece->equip().quality(), piece->equip().level()));
    }
    return out;
}

}  // namespace

AttTable PlayerAttributeSource::EquipAtts() const { return SumEquipped(&EquipData::GetEquipAtts); }

AttTable PlayerAttributeSource::EquipTotalAtts() const { return SumEquipped(&EquipData::GetEquipTotalAtts); }

}  // namespace game
