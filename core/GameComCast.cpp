#include "core/GameComCast.h"

#include "core/IGameCom.h"
#include "engine/object/Object.h"

namespace game {

std::vector<GameComCast::Answer>& GameComCast::Answers() {
    static std::vector<Answer> answers;
    return answers;
}

IGameCom* GameComCast::Of(engine::Object* obj) {
    if (!obj) return nullptr;
    const engine::ObjectId id = obj->GetId();
    std::vector<Answer>& answers = Answers();
    if (id.slot < answers.size() && answers[id.slot].generation == id.generation) return answers[id.slot].com;
    IGameCom* com = dynamic_cast<IGameCom*>(obj);
    // Only a living object's answer is kept: one asked while its destruction runs is cast as the
    // part of it still standing, and the slot has not been handed on yet.
    if (id.IsNull() || !obj->IsAlive()) return com;
    if (id.slot >= answers.size()) answers.resize(id.slot + 1);
    answers[id.slot] = {id.generation, com};
    return com;
}

}  // namespace game
