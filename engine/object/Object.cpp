/*
 * Gives every Object a slot and generation when it is constructed, and retires them at
 * MarkDestroyed or in the destructor, whichever comes first.
 */
#include "engine/object/Object.h"

#include <vector>

namespace engine {
namespace {
using Slot = ObjectDB::Slot;
struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays null (Resolve relies on it)
    std::vector<uint32_t> free;
    std::size_t live = 0;
};
// Never destroyed: objects may still be invalidated while static destructors run at exit.
Table& table() {
    static Table* t = new Table;
    return *t;
}
}  // namespace

ObjectId ObjectDB::Register(Object* obj) {
    Table& t = table();
    uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
        // Growing may move the slots, so the view that the inline Resolve reads has to be renewed
        // here.
        s_slots = t.slots.data();
        s_slotCount = t.slots.size();
    }
    t.slots[slot].object = obj;
    ++t.live;
    return {slot, t.slots[slot].generation};
}

void ObjectDB::Invalidate(ObjectId id) {
    Table& t = table();
    if (id.slot == 0 || id.slot >= t.slots.size()) return;
    Slot& s = t.slots[id.slot];
    // An object marked earlier comes here again from its destructor; the moved-on generation stops
    // it from freeing the slot twice.
    if (s.generation != id.generation || !s.object) return;
    s.object = nullptr;
    // After {5, 1} is retired, slot 5 carries generation 2, so the old id no longer matches.
    ++s.generation;
    t.free.push_back(id.slot);
    --t.live;
}

std::size_t ObjectDB::LiveCount() { return table().live; }

Object::Object() : m_id(ObjectDB::Register(this)) {}
Object::~Object() { ObjectDB::Invalidate(m_id); }

void Object::MarkDestroyed() {
    m_destroyed = true;
    ObjectDB::Invalidate(m_id);
}

}  // namespace engine
