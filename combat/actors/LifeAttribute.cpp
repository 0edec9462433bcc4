/*
 * Keeps an actor's life as a fraction of its Hp attribute and carries each hit or heal through to
 * its consequences. DoAttack is the centre: it rolls the damage with ActorAttribute, updates
 * LifePercent, shows the number and the bar, applies the hit buff and the hero's reaction, and at
 * zero life hands over to DeadMachine through StartDeath. FixUpdate counts down the immunity
 * window and steps the continuing attacks. Immunity is a counter, and hits are refused while it is
 * above zero.
 */
#include "combat/actors/LifeAttribute.h"

#include <algorithm>

#include "AttDataConfig.pb.h"
#include "ComData.pb.h"
#include "DeadMachineData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/tables/AttDataConfig.h"
#include "combat/base/CombatLog.h"
#include "combat/base/CombatRun.h"
#include "combat/actors/DeadMachine.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/IBodyImmunity.h"
#include "combat/actors/IPassiveEffect.h"
#include "combat/base/CombatAssets.h"
#include "combat/hud/DamageText.h"
#include "combat/hud/HPBar.h"
#include "combat/hud/MonsterDeadEffect.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "core/GameCamera.h"
#include "core/GameEntity.h"
#include "core/IGameCom.h"
#include "core/GameMain.h"
#include "core/WVector3.h"

namespace game {
namespace {
// The hero's hit reaction.
constexpr float kHitSlowStart = 0.15f;
constexpr float kHitSlowEnd = 0.5f;
constexpr float kHitSlowSeconds = 0.2f;
constexpr float kHitShakeWave = 6;
constexpr float kHitShakeSeconds = 0.5f;
constexpr int kHitImmunityFrames = 15;
constexpr int kBeHitBuffId = 1010;
constexpr float kBeHitBuffSeconds = 15;
// The damage-increase buff of hits.
constexpr int kHitBuffMaxStacks = 10;
constexpr float kHitBuffSeconds = 5;
constexpr float kEpsilon = 0.0001f;
// Older damage numbers hurry away when a new one comes.
constexpr float kOldTextSpeed = 3;

// A copy of tpl under the run HUD, or null without either.
engine::SceneObject* UnderHud(const rec::PrefabData* tpl) {
    engine::Transform* hud = CombatRun::Get().HudTransform();
    if (!tpl || !hud) return nullptr;
    return engine::PrefabInstantiator::Instantiate(*tpl, {}, engine::Quaternion::identity(), hud);
}
}  // namespace

void LifeAttribute::Init(GameEntity&, const rec::ComData* cd) {
    m_data = cd && cd->has_lifeattributedata() ? cd->lifeattributedata() : rec::LifeAttributeData();
    m_continueAttacks.clear();
    m_textlist.clear();
    // The template is kept, so each hit copies it without another lookup.
    m_damagetext = CombatAssets::GetObject(ResLoader::EffectPack, ResLoader::TextGroup, m_data.textname());
    auto bar = CombatAssets::GetObject(ResLoader::EffectPack, ResLoader::TextGroup, m_data.hphud());
    if (engine::SceneObject* obj = UnderHud(bar.get())) m_hphup = obj->GetComponentInChildren<HPBar>();
}

void LifeAttribute::GameComStart() {
    if (GameEntity* e = GetGameEntity().Get()) m_actorAttribute = e->GetCom<ActorAttribute>();
    IsDead = false;
    Immunity = 0;
}

void LifeAttribute::GameComStop() {
    if (HPBar* bar = m_hphup.Get()) {
        // The bar hangs under the run HUD and not under this entity, so it would outlive the actor
        // if it were not destroyed here. The climb finds the HUD's direct child, which is the root
        // of the whole copy.
        engine::Transform* root = &bar->transform();
        while (root->parent() && root->parent() != CombatRun::Get().HudTransform()) root = root->parent();
        engine::Destroy(&root->gameObject());
    }
    m_hphup.Reset();
    // The list is emptied before the attacks are cleared, so code reached from Clear finds no
    // running attack. FixUpdate also relies on the empty list to notice a death during a tick.
    std::vector<std::shared_ptr<ContinueAttack>> list = std::move(m_continueAttacks);
    m_continueAttacks.clear();
    for (auto& c : list) c->Clear();
}

ActorAttribute* LifeAttribute::Attributes() {
    if (!m_actorAttribute)
        if (GameEntity* e = GetGameEntity().Get()) m_actorAttribute = e->GetCom<ActorAttribute>();
    return m_actorAttribute.Get();
}

float LifeAttribute::GetCurrectLife() {
    // Life is derived and not stored: with Hp 200 and a fraction of 0.25 it is 50, and if Hp rises
    // to 300 it becomes 75. The call also writes the clamped fraction back. Without an
    // ActorAttribute the life is 0.
    LifePercent = std::clamp(LifePercent, 0.0f, 1.0f);
    ActorAttribute* att = Attributes();
    return att ? att->GetAttribute(AttType::Hp) * LifePercent : 0.0f;
}

void LifeAttribute::SetBeginLifePercent(float life, float percent) {
    LifePercent = percent;
    HPBar* bar = m_hphup.Get();
    if (!bar) return;
    bar->InitHpBar(life, percent, static_cast<float>(m_data.hpbarwith()), static_cast<float>(m_data.hpbarhight()), &gameObject(),
                   m_data.hpbarposy());
    GameEntity* e = GetGameEntity().Get();
    const EntityGroup* group = e ? e->GetCom<EntityGroup>() : nullptr;
    if (group && group->Group == EntityGroupType::Player) bar->AllwaysShow = true;
}

HPBar* LifeAttribute::Bar() const { return m_hphup.Get(); }

void LifeAttribute::ResetLifeBar() {
    if (HPBar* bar = m_hphup.Get()) bar->SetPercent(GetCurrectLife(), LifePercent);
}

void LifeAttribute::AddDamageText(engine::Vector3 pos, const DamageData& roll) {
    engine::SceneObject* obj = UnderHud(m_damagetext.get());
    if (!obj) return;
    if (DamageText* text = obj->GetComponentInChildren<DamageText>()) text->SetData(pos, roll);
    // Numbers that have already removed themselves leave empty references, which the loop below
    // would dereference. The new number joins the list after the loop, so it keeps its normal
    // speed.
    std::erase_if(m_textlist, [](const engine::Ref<engine::SceneObject>& t) { return !t; });
    for (const auto& t : m_textlist)
        if (DamageText* older = t->GetComponentInChildren<DamageText>()) older->SetSpeed(kOldTextSpeed);
    m_textlist.emplace_back(obj);
}

size_t LifeAttribute::DamageTextCount() {
    std::erase_if(m_textlist, [](const engine::Ref<engine::SceneObject>& t) { return !t; });
    return m_textlist.size();
}

void LifeAttribute::SetImmunityFrame(int n) {
    // A window raises Immunity once, when it opens, to match the single decrement in FixUpdate. A
    // further call can only lengthen it: with 10 frames left, 15 makes it 15 and 5 leaves it at
    // 10.
    if (m_immunityFrame <= 0) {
        if (n > 0) {
            m_immunityFrame = n;
            ++Immunity;
        }
    } else if (n > m_immunityFrame) {
        m_immunityFrame = n;
    }
    if (GameEntity* e = GetGameEntity().Get())
        if (auto* body = e->GetGameComAs<IBodyImmunity>(GameComType::ActorPhysics)) body->SetVirualFrame(n);
}

void LifeAttribute::FixUpdate(float) {
    if (m_immunityFrame > 0) {
        // The counter is released on the last frame of the window, and by one only, so immunity
        // from elsewhere stays in force.
        if (m_immunityFrame == 1) --Immunity;
        --m_immunityFrame;
    }
    // By index with the length read anew: a tick may kill this entity, which empties the list.
    for (size_t i = 0; i < m_continueAttacks.size();) {
        // The copied pointer keeps the attack alive through Step, even if the tick kills the actor
        // and GameComStop empties the list.
        std::shared_ptr<ContinueAttack> c = m_continueAttacks[i];
        c->Step();
        // After a death or a change of the list, the index no longer names this attack, so the
        // rest waits for the next frame.
        if (!IsAlive() || i >= m_continueAttacks.size() || m_continueAttacks[i] != c) return;
        if (c->damageCount <= 0) {
            c->Clear();
            // The next attack slides into this slot, so the index stays where it is.
            m_continueAttacks.erase(m_continueAttacks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void LifeAttribute::DoContinueAttack(std::unique_ptr<ContinueAttack> c) {
    if (!c) return;
    for (auto& running : m_continueAttacks)
        if (running->damagedata().id == c->damagedata().id) {
            // A second attack with the same damage id does not run beside the first: it adds one
            // to the running count and is dropped, without loading its effect.
            ++running->damageCount;
            return;
        }
    c->LoadEffect(gameObject());
    m_continueAttacks.push_back(std::move(c));
}

void LifeAttribute::DoAttack(int damageId, const AttTable& attack, float mul, engine::Vector3 pos, engine::Vector3 dir,
                             EntityGroupType attackGroup) {
    // A dead actor takes no further hits or heals, so StartDeath runs once per life.
    if (IsDead) return;
    const float* att = attack.Find(AttType::Attack);
    // A negative Attack marks a heal. A table without Attack counts as a hit here and is stopped
    // by immunity.
    const bool heal = att && *att < 0;
    // Heals go through an immunity window; potions and regeneration are never used up for nothing.
    if (Immunity > 0 && !heal) return;
    ActorAttribute* attributes = Attributes();
    if (!attributes) {
        CombatLog::ErrorOnce("LifeAttribute on " + gameObject().name() + ": no ActorAttribute; hits are ignored");
        return;
    }
    const DamageData roll = attributes->CalculateDamage(attack, mul);
    const float life = GetCurrectLife();
    const float oldPercent = LifePercent;
    const float hp = attributes->GetAttribute(AttType::Hp);
    if (hp > 0) {
        // roll.value is signed, with damage below zero. At Hp 200 and half life, a roll of -30
        // gives (100 - 30) / 200 = 0.35. The result may leave 0..1 and is brought back below,
        // where zero or less means death.
        LifePercent = (life + roll.value) / hp;
    } else if (roll.IsHit() || roll.value < 0) {
        // Hp of zero or less cannot be divided by, so whatever hurts kills at once, while a heal
        // leaves the fraction alone.
        CombatLog::WarnOnce("LifeAttribute on " + gameObject().name() + ": Hp is " + std::to_string(hp) + "; a hit kills");
        LifePercent = 0;
    }
    AddDamageText(pos, roll);
    if (LifePercent <= 0) {
        IsDead = true;
        LifePercent = 0;
    } else if (LifePercent > 1) {
        LifePercent = 1;
    }
    if (HPBar* bar = m_hphup.Get()) bar->SetPercent(GetCurrectLife(), LifePercent);
    if (roll.IsHit()) DoHitEffect(damageId, attack);
    GameEntity* entity = GetGameEntity().Get();
    EntityGroup* group = entity ? entity->GetCom<EntityGroup>() : nullptr;
    // This runs after LifePercent is final, because the reaction turns the lost share into energy.
    // The killing hit gets the reaction too.
    if (group && group->Group == EntityGroupType::Player && roll.IsHit()) HeroHitReaction(oldPercent);
    if (MonsterDeadEffect* flash = gameObject().GetComponentInChildren<MonsterDeadEffect>()) flash->HitEffect(roll);
    // Death comes last, since StartDeath removes this component and others that the steps above
    // still use.
    if (IsDead) StartDeath(dir, attackGroup);
}

void LifeAttribute::HeroHitReaction(float oldPercent) {
    GameMain& root = GameMain::GetIns();
    root.GetTimeScaleSystem().AddTimeScale(kHitSlowStart, kHitSlowEnd, kHitSlowSeconds);
    CombatRun& run = CombatRun::Get();
    if (GameCamera* camera = root.gameCamera.Get())
        camera->ShakeCamera(transform().position(), ShakeType::Damping, kHitShakeWave, kHitShakeSeconds);
    // Further hits are refused for 15 logic frames, while heals still get through.
    SetImmunityFrame(kHitImmunityFrames);
    ActorAttribute* att = Attributes();
    GameEntity* entity = GetGameEntity().Get();
    auto config = AttDataConfig::GetIns();
    const std::string addDamageEffect = config ? config->adddamageeffect() : std::string();
    if (att && entity) {
        const float beHitAdd = att->GetAttribute(AttType::BeHitAddDamage);
        if (beHitAdd > kEpsilon)
            if (auto* passive = entity->GetGameComAs<IPassiveEffect>(GameComType::PassiveEffect))
                passive->AddTimedAttBuff(kBeHitBuffId, AttType::DamageAddRate, beHitAdd, 1, kBeHitBuffSeconds, addDamageEffect);
    }
    run.DamageScreen();
    // The attribute is a number used as a switch, so 0.5 separates off from on. The blast carries
    // the hero's own attack values and the Player faction.
    if (att && att->GetAttribute(AttType::BeHitExplor) > 0.5f && config) {
        std::vector<int> ids(config->explordamageids().begin(), config->explordamageids().end());
        root.GetGamePhysicsSystem().AddCollision(std::move(ids), att->GetAtackAttribute(), EntityGroupType::Player, nullptr,
                                                 transform().position(), transform().forward());
    }
    // The share is the life just lost: falling from 0.8 to 0.65 passes 0.15. BeHitAddEnergy
    // ignores a share of zero or less.
    if (entity)
        if (EnergyAttribute* energy = entity->GetCom<EnergyAttribute>()) energy->BeHitAddEnergy(oldPercent - LifePercent);
}

void LifeAttribute::DoHitEffect(int damageId, const AttTable& attack) {
    // The damage id is the key of the buff. Hits of one id share a buff of up to 10 stacks, and id
    // 0 gives none.
    if (damageId == 0) return;
    const float* add = attack.Find(AttType::DamageAddDamage);
    if (!add || *add <= kEpsilon) return;
    GameEntity* entity = GetGameEntity().Get();
    auto* passive = entity ? entity->GetGameComAs<IPassiveEffect>(GameComType::PassiveEffect) : nullptr;
    if (!passive) return;
    auto config = AttDataConfig::GetIns();
    passive->AddTimedAttBuff(damageId, AttType::DamageIncrease, *add, kHitBuffMaxStacks, kHitBuffSeconds,
                             config ? config->adddamageeffect() : std::string());
}

void LifeAttribute::StartDeath(engine::Vector3 dir, EntityGroupType attackGroup) {
    GameEntity* entity = GetGameEntity().Get();
    if (!entity) return;
    EnergyAttribute* energy = entity->GetCom<EnergyAttribute>();
    // What the death needs later is copied first, because the removal below takes away both
    // EnergyAttribute and this component.
    rec::DeadMachineData record;
    record.set_deadskillid(m_data.deadskillid());
    *record.mutable_deadvp() = ToWVector3(dir);
    record.set_attackgroup(static_cast<int>(attackGroup));
    record.set_deadenergy(energy ? energy->EnergyPercent : 0.0f);
    // This component goes with the others; its memory lives until the end of the frame.
    entity->RemoveComWithout({GameComType::AnimatorView, GameComType::ActorSkill, GameComType::ActorAttribute, GameComType::EntityGroup});
    auto* machine = dynamic_cast<DeadMachine*>(GameEntity::CreatGameCom(*entity, GameComType::DeadMachine, nullptr));
    if (!machine) return;
    // The record has to be in place before GameComStart, which reads the skill id and the
    // direction from it at once.
    machine->SetDeadMachineData(record);
    machine->GameComStart();
}

}  // namespace game
