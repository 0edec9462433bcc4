/*
 * Keeps one factory per effect kind in an array indexed by the enum value and builds effects
 * through it. Register must have filled a kind's slot before CreatActionEffectByData can create
 * that kind.
 */
#include "combat/actors/ActionEffectCreater.h"

#include <array>

#include "ActionEffectBase.pb.h"
#include "combat/base/CombatLog.h"
#include "combat/actors/IActionEffect.h"
#include "engine/log/Log.h"

namespace game {
namespace {
constexpr int kKinds = static_cast<int>(ActionEffectType::End);
std::array<ActionEffectCreater::Factory, kKinds>& factories() {
    // Value-initialised, so each slot starts as null, which Has and the creation code read as "no
    // class".
    static std::array<ActionEffectCreater::Factory, kKinds> f{};
    return f;
}
bool InRange(int v) { return v >= 0 && v < kKinds; }
}  // namespace

void ActionEffectCreater::Register(ActionEffectType type, Factory factory) {
    int v = static_cast<int>(type);
    if (!InRange(v)) {
        engine::LogError("ActionEffectCreater: kind " + std::to_string(v) + " cannot have a class");
        return;
    }
    factories()[static_cast<size_t>(v)] = factory;
}

bool ActionEffectCreater::Has(ActionEffectType type) {
    int v = static_cast<int>(type);
    return InRange(v) && factories()[static_cast<size_t>(v)] != nullptr;
}

std::shared_ptr<IActionEffect> ActionEffectCreater::CreatActionEffectByData(const rec::ActionEffectBase& aeb, StateBase& state) {
    const int v = aeb.actiontype();
    // The kind is a plain integer from the record, so the range test has to run before it is used
    // as an index.
    if (!InRange(v) || !factories()[static_cast<size_t>(v)]) {
        std::string name(ActionEffectTypeName(static_cast<ActionEffectType>(v)));
        CombatLog::WarnOnce("action effect kind " + std::to_string(v) + (name.empty() ? "" : " (" + name + ")") +
                            " has no effect class; the action plays without it");
        return nullptr;
    }
    std::shared_ptr<IActionEffect> effect = factories()[static_cast<size_t>(v)]();
    // Init runs before the caller receives the effect, so changes it makes to state are in place
    // when the next effect is created.
    effect->Init(aeb, state);
    return effect;
}

}  // namespace game
