/*
 * Answers the combat layer's requests for equipment and talent attributes from the player record.
 * The equipment sums are made afresh on each call, and without a loaded record the tables are
 * empty.
 */
#include "data/heroes/PlayerAttributeSource.h"

#include "data/equipment/Equip.h"
#include "data/equipment/EquipData.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/PrefileData.h"
#include "data/talents/TalentDataConfig.h"

namespace game {
namespace {

// Both equipment sums share this loop; table is the EquipData function that turns a piece's
// record, quality and level into attributes. A piece whose record is not found adds nothing.
template <class Table>
AttTable SumEquipped(Table table) {
    AttTable out;
    if (!PrefileData::IsLoaded()) return out;
    for (rec::Item* piece : ItemConfig::GetIns().GetEquipedList()) {
        const rec::ItemData* data = Equip::EquipData(*piece);
        if (data) out.AddTable(table(*data, piece->equip().quality(), piece->equip().level()));
    }
    return out;
}

// An unlearned talent gives nothing, its rune included; so without a learned talent the table
// is not even loaded.
bool AnyTalentLearned() {
    if (!PrefileData::IsLoaded()) return false;
    // One level above 0 is enough: levels 0, 0, 2 give true, an empty list gives false.
    for (int level : PrefileData::GetIns()->Data().talentlevels())
        if (level > 0) return true;
    return false;
}

}  // namespace

AttTable PlayerAttributeSource::EquipAtts() const { return SumEquipped(&EquipData::GetEquipAtts); }

AttTable PlayerAttributeSource::EquipTotalAtts() const { return SumEquipped(&EquipData::GetEquipTotalAtts); }

AttTable PlayerAttributeSource::TalentAtts() const {
    return AnyTalentLearned() ? TalentDataConfig::GetIns().GetTalentsAtts() : AttTable();
}

AttTable PlayerAttributeSource::TalentTotalAtts() const {
    return AnyTalentLearned() ? TalentDataConfig::GetIns().GetTotalAtts() : AttTable();
}

}  // namespace game
