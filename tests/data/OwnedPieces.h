#pragma once
// Puts equipment pieces into a progress record the way looting does, for tests that need owned
// pieces.
#include "PrefileData.pb.h"

namespace game::test {

// Adds a piece of the item record with the given quality, level and slot (0: not worn); it takes
// the record's next instance id, so a record's first piece has id 0.
inline rec::Item* AddPiece(rec::PrefileData& d, int itemid, int quality, int level, int pos = 0) {
    rec::Item* p = d.add_equiplist();
    p->set_itemplantformid(itemid);
    p->set_id(d.itemid());
    d.set_itemid(d.itemid() + 1);
    p->mutable_equip()->set_quality(quality);
    p->mutable_equip()->set_level(level);
    p->mutable_equip()->set_equippos(pos);
    return p;
}

}  // namespace game::test
