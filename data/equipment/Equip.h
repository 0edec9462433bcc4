#pragma once
// The rules of one owned equipment piece (an item instance of kind Equip) against the loaded
// progress record. A piece whose record is missing beats nothing and can do nothing.
#include <string>

#include "Item.pb.h"
#include "ItemData.pb.h"
#include "data/record/ItemType.h"

namespace game {

class Equip {
public:
    // The piece's record when it is an equipment record, else null.
    static const rec::ItemData* EquipData(const rec::Item& piece);
    // The item type of its record; All without one.
    static ItemType Type(const rec::Item& piece);
    static bool IsEquiped(const rec::Item& piece) { return piece.equip().equippos() > 0; }
    // The localised name of its record (what analytics reports); empty without a record.
    static std::string Name(const rec::Item& piece);
    // Beats the first equipped piece of its type in quality, or no piece of its type is equipped.
    static bool IsQualityThanEquip(const rec::Item& piece);
    // A level-up can be paid now: below the quality's level cap, 200 x level + 200 gold and
    // level + 1 materials (weapon materials for a weapon, equipment materials otherwise).
    static bool IsCanPlus(const rec::Item& piece);
    // Below its highest quality, and more than two owned pieces (itself included) share its
    // record and quality.
    static bool IsCanUpQuality(const rec::Item& piece);
};

}  // namespace game
