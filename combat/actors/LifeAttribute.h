#pragma once
// What makes an entity mortal: life kept as a share of its Hp attribute, every hit and heal
// applied through DoAttack, the hero's hit reaction, immunity windows, damage over time, and at
// zero life the stripping of the entity and the start of its death machine.
#include <memory>
#include <vector>

#include "LifeAttributeData.pb.h"
#include "combat/base/ContinueAttack.h"
#include "combat/base/DamageData.h"
#include "core/EntityGroupType.h"
#include "core/GameCom.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class SceneObject;
}
namespace rec {
class PrefabData;
}

namespace game {

class ActorAttribute;
class AttTable;
class HPBar;

class LifeAttribute : public GameCom {
public:
    LifeAttribute() : GameCom(GameComType::LifeAttribute) {}

    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    // Alive, no immunity source.
    void GameComStart() override;
    // Clears every damage-over-time instance.
    void GameComStop() override;
    // Counts the immunity window down, then steps the damage over time.
    void FixUpdate(float dt) override;

    // Hp x LifePercent, after clamping LifePercent into 0..1.
    float GetCurrectLife();
    // Applies one hit or heal. Ignored when dead; a hit (not a heal) is ignored while an immunity
    // source is active. At zero life the entity is stripped and its death machine starts; this
    // component is destroyed inside the call.
    void DoAttack(int damageId, const AttTable& attack, float mul, engine::Vector3 pos, engine::Vector3 dir,
                  EntityGroupType attackGroup);
    // Starts damage over time, or adds one tick to a running instance of the same id.
    void DoContinueAttack(std::unique_ptr<ContinueAttack> c);
    // Opens an immunity window of n logic frames, or lengthens the running one to n.
    void SetImmunityFrame(int n);
    // Sets the life share and sizes the HP bar to it (the hero's bar never hides).
    void SetBeginLifePercent(float life, float percent);
    // Shows the current life on the HP bar (after Hp changed).
    void ResetLifeBar();

    const rec::LifeAttributeData& Data() const { return m_data; }
    HPBar* Bar() const;
    // The damage numbers shown so far that still exist.
    size_t DamageTextCount();
    size_t ContinueAttackCount() const { return m_continueAttacks.size(); }
    int ImmunityFrame() const { return m_immunityFrame; }

    bool IsDead = false;
    int Immunity = 0;  // active immunity sources
    float LifePercent = 1;

private:
    void HeroHitReaction(float oldPercent);
    void AddDamageText(engine::Vector3 pos, const DamageData& roll);
    void DoHitEffect(int damageId, const AttTable& attack);
    void StartDeath(engine::Vector3 dir, EntityGroupType attackGroup);
    ActorAttribute* Attributes();

    rec::LifeAttributeData m_data;
    engine::Ref<ActorAttribute> m_actorAttribute;
    // Shared so that an instance whose tick kills the victim (which empties this list) lives on
    // until its own step returns.
    std::vector<std::shared_ptr<ContinueAttack>> m_continueAttacks;
    int m_immunityFrame = 0;
    // Presentation under the run HUD: the bar instance, the damage-number template and the
    // numbers shown so far.
    engine::Ref<HPBar> m_hphup;
    std::shared_ptr<const rec::PrefabData> m_damagetext;
    std::vector<engine::Ref<engine::SceneObject>> m_textlist;
};

}  // namespace game
