#pragma once
// What kind of gameplay component an engine object is, remembered per object. Gameplay code asks
// this of the same objects every step (update lists by id, an entity's components by kind), and a
// cast across the class tree costs far more than a look in a table indexed by the object's slot.
// An answer is kept for the object's id: a slot reused by a new object carries a new generation,
// so it is asked again. Each kind asked about has its own table.
#include <cstdint>
#include <vector>

#include "engine/object/Object.h"

namespace game {

class IGameCom;

class GameComCast {
public:
    // The object as a T; null for null or for an object that is none.
    template <class T>
    static T* As(engine::Object* obj);
    // The object as a gameplay component.
    static IGameCom* Of(engine::Object* obj);

private:
    template <class T>
    struct Answer {
        uint32_t generation = 0;  // 0: not asked yet (generations start at 1)
        T* found = nullptr;
    };
};

template <class T>
T* GameComCast::As(engine::Object* obj) {
    static std::vector<Answer<T>> answers;
    if (!obj) return nullptr;
    const engine::ObjectId id = obj->GetId();
    if (id.slot < answers.size() && answers[id.slot].generation == id.generation) return answers[id.slot].found;
    T* found = dynamic_cast<T*>(obj);
    // Only a living object's answer is kept: one asked while its destruction runs is cast as the
    // part of it still standing, and its slot has not been handed on yet.
    if (id.IsNull() || !obj->IsAlive()) return found;
    if (id.slot >= answers.size()) answers.resize(id.slot + 1);
    answers[id.slot] = {id.generation, found};
    return found;
}

}  // namespace game
