#pragma once
// Base of everything a scene owns (scene objects and components). Each object has an id made of a
// slot and a generation; the id stops resolving the moment the object is destroyed, which is what
// makes engine::Ref safe to hold across frames.
#include <cstddef>
#include <cstdint>

namespace engine {

struct ObjectId {
    uint32_t slot = 0;  // 0 is the null id
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNull() const { return slot == 0; }
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetId() const { return m_id; }
    // False from the moment Destroy marks the object, even though its memory lives until the frame end.
    bool IsAlive() const { return !m_destroyed; }

protected:
    Object();

private:
    friend class World;
    void MarkDestroyed();
    ObjectId m_id;
    bool m_destroyed = false;
};

// The slot table behind ObjectId. Slots are reused with a new generation, so old ids never resolve
// to a newer object.
class ObjectDB {
public:
    static ObjectId Register(Object* obj);
    static void Invalidate(ObjectId id);
    // Inline: every Ref dereference comes through here. The null id needs no test of its own:
    // slot 0 exists once anything is registered and never holds an object.
    static Object* Resolve(ObjectId id) {
        if (id.slot >= s_slotCount) return nullptr;
        const Slot& s = s_slots[id.slot];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static std::size_t LiveCount();

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

private:
    // A view of the table's slots, updated whenever it grows; the table itself lives in Object.cpp.
    inline static const Slot* s_slots = nullptr;
    inline static std::size_t s_slotCount = 0;
};

}  // namespace engine
