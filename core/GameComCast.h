#pragma once
// Which gameplay component an engine object is, remembered per object. Gameplay code asks this of
// the same objects every step (update lists by id, an entity's components by kind), and a cast
// across the class tree costs far more than a look in a table indexed by the object's slot. An
// answer is kept for the object's id: a slot reused by a new object carries a new generation, so
// it is asked again.
#include <cstdint>
#include <vector>

namespace engine {
class Object;
}

namespace game {

class IGameCom;

class GameComCast {
public:
    // The object as a gameplay component; null for null or for an object that is none.
    static IGameCom* Of(engine::Object* obj);

private:
    struct Answer {
        uint32_t generation = 0;  // 0: not asked yet (generations start at 1)
        IGameCom* com = nullptr;
    };
    static std::vector<Answer>& Answers();
};

}  // namespace game
