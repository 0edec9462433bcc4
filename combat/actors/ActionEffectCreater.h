#pragma once
// Creates the effect of an effect record from its kind. The kinds form a closed set: a kind's
// class is registered under its ActionEffectType member; a kind with no registered class, End,
// or a value that names no member yields no effect.
#include <memory>

#include "combat/actors/ActionEffectType.h"

namespace rec {
class ActionEffectBase;
}

namespace game {

class IActionEffect;
class StateBase;

class ActionEffectCreater {
public:
    using Factory = std::shared_ptr<IActionEffect> (*)();

    template <class T>
    static void Register(ActionEffectType type) {
        Register(type, []() -> std::shared_ptr<IActionEffect> { return std::make_shared<T>(); });
    }
    // Registering a kind again replaces its class; End and values outside the set are refused.
    static void Register(ActionEffectType type, Factory factory);
    static bool Has(ActionEffectType type);

    // The effect of aeb's kind after its Init with aeb and state; null (and one warning line per
    // bad kind) when the kind has no class.
    static std::shared_ptr<IActionEffect> CreatActionEffectByData(const rec::ActionEffectBase& aeb, StateBase& state);
};

}  // namespace game
