/*
 * Answers whether an owned piece can be improved or is better than what is worn. The three checks
 * need both the piece's equipment record and a loaded progress record, and answer false without
 * either. They only read: nothing is paid or changed here.
 */
#include "data/equipment/Equip.h"

#include "data/equipment/EquipData.h"
#include "data/record/Item.h"
#include "data/record/ItemData.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"

namespace game {

const rec::ItemData* Equip::EquipData(const rec::Item& piece) {
    return Item::ItemDataOfKind(piece, rec::ItemData::kEquipData);
}

ItemType Equip::Type(const rec::Item& piece) {
    const rec::ItemData* cfg = EquipData(piece);
    return cfg ? ItemData::Type(*cfg) : ItemType::All;
}

std::string Equip::Name(const rec::Item& piece) {
    const rec::ItemData* cfg = EquipData(piece);
    return cfg ? TextData::GetIns().GetText(cfg->nameid()) : std::string();
}

bool Equip::IsQualityThanEquip(const rec::Item& piece) {
    PrefileData* p = PrefileData::GetIns();
    if (!p || !EquipData(piece)) return false;
    ItemType type = Type(piece);
    for (const rec::Item& other : p->Data().equiplist()) {
        if (!IsEquiped(other) || !EquipData(other) || Type(other) != type) continue;
        // The first worn piece of the type decides, and equal quality is not better: against a
        // worn 2, a 3 wins and a 2 does not.
        return other.equip().quality() < piece.equip().quality();
    }
    return true;
}

bool Equip::IsCanPlus(const rec::Item& piece) {
    PrefileData* p = PrefileData::GetIns();
    const rec::ItemData* cfg = EquipData(piece);
    if (!p || !cfg) return false;
    const rec::Equip& e = piece.equip();
    // A quality without a cap reads as 0 and so refuses even level 0. The game:: is needed because
    // the plain name finds the member function EquipData.
    if (e.level() >= game::EquipData::GetMaxPlusLevel(e.quality())) return false;
    const rec::PrefileData& d = p->Data();
    // Level 3 costs 200 x 3 + 200 = 800 gold and 4 materials; the sums are widened so that a high
    // level cannot overflow int.
    if (static_cast<long long>(d.gold()) < 200LL * e.level() + 200) return false;
    const rec::Item& stack = ItemData::Type(*cfg) == ItemType::Weapon ? d.weaponplus() : d.equipplus();
    return static_cast<long long>(Item::Count(stack)) >= static_cast<long long>(e.level()) + 1;
}

bool Equip::IsCanUpQuality(const rec::Item& piece) {
    PrefileData* p = PrefileData::GetIns();
    const rec::ItemData* cfg = EquipData(piece);
    if (!p || !cfg) return false;
    if (piece.equip().quality() >= cfg->equipdata().maxquality()) return false;
    int same = 0;
    for (const rec::Item& other : p->Data().equiplist())
        if (other.itemplantformid() == piece.itemplantformid() && other.equip().quality() == piece.equip().quality()) ++same;
    return same > 2;
}

}  // namespace game
