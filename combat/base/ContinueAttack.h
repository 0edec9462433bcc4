#pragma once
// One running damage-over-time instance on a victim: the pair of the hit that started it, re-run
// every damageFrame logic frames while ticks are left. The damage effects that a tick runs belong
// to the bullet layer, which installs the tick runner; without one a tick does nothing but count.
#include <functional>
#include <string>
#include <vector>

#include "core/DamagePair.h"
#include "engine/object/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class ContinueAttack {
public:
    // The parameters of the damage-over-time effect record.
    struct Params {
        int id = 0;                   // effect id: a second instance of the same id adds a tick
        std::string continueeff;      // looping effect shown on the victim
        int anchorType = 0;           // anchor of the victim it is attached to
        std::vector<int> damagelist;  // damage effect ids run at each tick
        int damageFrame = 1;          // logic frames between ticks
        int damageCount = 0;          // ticks
        float damagePercent = 1;      // multiplier of every tick
    };
    // Runs one damage effect of a tick with the stored pair and multiplier.
    using TickRunner = std::function<void(int damageId, const DamagePair& pair, float mul)>;

    ContinueAttack(Params params, DamagePair pair, float mul);
    ~ContinueAttack();
    ContinueAttack(const ContinueAttack&) = delete;
    ContinueAttack& operator=(const ContinueAttack&) = delete;

    // Attaches the looping effect to the victim (replacing one it holds).
    void LoadEffect(engine::SceneObject& victim);
    // Destroys the looping effect.
    void Clear();
    // One logic step: a tick every damageFrame steps while ticks are left.
    void Step();

    static void SetTickRunner(TickRunner runner);

    const Params& damagedata() const { return m_params; }
    int damageCount;      // ticks left
    int currectframe = 0; // logic frames since the last tick

private:
    Params m_params;
    DamagePair m_pair;
    engine::Ref<engine::SceneObject> m_holdeff;
    float m_damageMul;
    float m_mul;
};

}  // namespace game
