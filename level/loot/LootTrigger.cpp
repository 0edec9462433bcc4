/*
 * Takes a piece of loot from its drop to its pick-up. Init stores the data and the range,
 * GameComStart starts the spin, and FrameUpdate then runs one step per call: jump out, lie and
 * wait for a picker, rise, fly, end. Tweens move the object while the steps measure their time
 * with m_delay. HoldStep chooses m_target, which the flight and the potion heal both use, and
 * EndStep hands out the item and removes the entity.
 */
#include "level/loot/LootTrigger.h"

#include <any>
#include <memory>

#include "ComData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/tables/AttTable.h"
#include "combat/tables/AttType.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/LifeAttribute.h"
#include "core/EntityGroupType.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/GameSound.h"
#include "core/SystemTemplate.h"
#include "data/record/DataRandom.h"
#include "data/run/GameData.h"
#include "data/record/Item.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/World.h"
#include "ui/framework/TipType.h"
#include "ui/framework/UIManager.h"

namespace game {
namespace {

// The anchor effect templates of the loot model: index 1 stays on the loot once it has landed,
// index 0 marks the arrival at the picker.
constexpr int kLandedEffect = 1;
constexpr int kArrivedEffect = 0;
// Its anchor sound 0 is the pick-up, heard where the loot reaches the picker.
constexpr int kArrivedSound = 0;

// Null without an anchor component; the callers then go on without the effect.
std::shared_ptr<const rec::PrefabData> AnchorEffect(engine::SceneObject& loot, int index) {
    ActorAnchor* anchor = loot.GetComponent<ActorAnchor>();
    return anchor ? anchor->GetEffect(index) : nullptr;
}

bool ShowsTip(ItemGroup group) {
    return group == ItemGroup::Equip || group == ItemGroup::WeaponPlus || group == ItemGroup::EquipPlus;
}

}  // namespace

void LootTrigger::Init(GameEntity&, const rec::ComData* cd) {
    if (cd && cd->has_loottriggerdata())
        m_data = cd->loottriggerdata();
    else
        m_data.reset();
    float range = m_data ? m_data->lootdes() : 0.0f;
    // Kept squared so that the search can compare squared distances without a root: a range of 3
    // is stored as 9. Without data it is 0, which matches nobody because the comparison is strict.
    m_desqar = range * range;
}

void LootTrigger::GameComStart() {
    m_delay = 0;
    if (!HasItem()) {
        // Loot without an item is not removed here but by EndStep in the next frame update, so
        // there is a single way out.
        m_step = LootStep::End;
        return;
    }
    // One relative full turn, repeated endlessly at constant speed. Beyond360 is needed because an
    // ordinary rotation to 360 degrees ends where it starts and would not move.
    m_spin = engine::Tween::LocalRotate(transform(), engine::Vector3{0, 360, 0}, kSpinSeconds, engine::RotateMode::Beyond360)
                 .SetRelative()
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Restart);
    m_step = LootStep::Start;
}

void LootTrigger::FrameUpdate(float dt) {
    switch (m_step) {
        case LootStep::Start: StartStep(); break;
        case LootStep::Drop: DropStep(dt); break;
        case LootStep::Hold: HoldStep(); break;
        case LootStep::Up: UpStep(dt); break;
        case LootStep::Fly: FlyStep(dt); break;
        case LootStep::End: EndStep(); break;
    }
}

void LootTrigger::OnDestroy() {
    // Bound to the loot object they would die with it anyway; a loot component removed on its
    // own must not leave an endless spin behind.
    m_spin.Kill();
    m_jump.Kill();
    m_rise.Kill();
    GameCom::OnDestroy();
}

void LootTrigger::StartStep() {
    const float round = m_data->round();
    const float x = DataRandom::Value(-round, round);
    const float z = DataRandom::Value(-round, round);
    // The landing point lies in a square, not a circle: with a round of 2 it can be up to about
    // 2.8 away at a corner. Its height is the loot's own.
    const engine::Vector3 target = transform().position() + engine::Vector3{x, 0, z};
    // A random delay per loot keeps pieces dropped together from jumping in step. DropStep adds
    // the same value to its wait.
    m_dropDelay = DataRandom::Value(0, kMaxDropDelay);
    m_jump = engine::Tween::Jump(transform(), target, kJumpHeight, kJumpCount, kJumpSeconds).SetDelay(m_dropDelay);
    m_delay = 0;
    m_step = LootStep::Drop;
}

void LootTrigger::DropStep(float dt) {
    m_delay += dt;
    if (!(m_delay > m_dropDelay + kJumpSeconds)) return;
    if (auto tpl = AnchorEffect(gameObject(), kLandedEffect)) {
        if (engine::SceneObject* eff = engine::PrefabInstantiator::Instantiate(*tpl, transform().position(),
                                                                               transform().rotation(), &transform())) {
            // Zeroed relative to the loot, so the effect sits at its origin and moves along with
            // it.
            eff->transform().SetLocalPosition(engine::Vector3::zero());
            eff->transform().SetLocalRotation(engine::Quaternion::identity());
        }
    }
    m_step = LootStep::Hold;
}

GameEntity* LootTrigger::GetLootTarget() const {
    SystemTemplate* groups = GameMain::GetIns().GetSystem(GameComType::EntityGroup);
    if (!groups || !m_data) return nullptr;
    const auto faction = static_cast<EntityGroupType>(m_data->lootgrouptype());
    const engine::Vector3 here = transform().position();
    GameEntity* best = nullptr;
    // Shrinks with each closer candidate, so the nearest one wins: from 9, an entity at distance 2
    // lowers it to 4 and one at distance 1 to 1. Of two equally near, the first in the list stays.
    float bestSqr = m_desqar;  // strictly below the range
    for (engine::ObjectId id : groups->GetComList()) {
        auto* group = SystemTemplate::ResolveAs<EntityGroup>(id);
        if (!group || group->Group != faction) continue;
        GameEntity* entity = group->GetGameEntity().Get();
        if (!entity) continue;
        float sqr = (entity->transform().position() - here).sqrMagnitude();
        if (sqr < bestSqr) {
            best = entity;
            bestSqr = sqr;
        }
    }
    return best;
}

// Searches again in each frame until someone is in range, so loot already lying here reacts when
// ClearLoot widens its range.
void LootTrigger::HoldStep() {
    GameEntity* picker = GetLootTarget();
    if (!picker) return;
    m_target = engine::Ref<GameEntity>(picker);
    float d = engine::Vector3::Distance(transform().position(), picker->transform().position());
    // Overwrites the speed in the data. Far loot gets twice its distance per second, so 10 units
    // are flown at 20 in about half a second if the picker stands still; near loot uses the fixed
    // speed.
    m_data->set_movespeed(d < kFarDistance ? kNearSpeed : 2 * d);
    m_rise = engine::Tween::BlendableMoveBy(transform(), engine::Vector3{0, kRiseHeight, 0}, kRiseSeconds)
                 .SetEase(engine::Ease::OutQuad);
    m_delay = 0;
    m_step = LootStep::Up;
}

void LootTrigger::UpStep(float dt) {
    m_delay += dt;
    if (m_delay > kUpSeconds) m_step = LootStep::Fly;
}

void LootTrigger::FlyStep(float dt) {
    GameEntity* picker = m_target.Get();
    // If the picker disappears in flight, the loot still ends normally: an item for the run is
    // granted, while a potion finds nobody to heal.
    if (!picker) {
        m_step = LootStep::End;
        return;
    }
    // Recomputed in each frame, so the loot follows a moving picker, aiming one unit above its
    // position. MoveTowards does not overshoot, however long the frame.
    const engine::Vector3 goal = picker->transform().position() + engine::Vector3::up();
    engine::Vector3 pos = engine::Vector3::MoveTowards(transform().position(), goal, m_data->movespeed() * dt);
    transform().SetPosition(pos);
    if (!((pos - goal).sqrMagnitude() < kArriveSqrDistance)) return;
    if (HasItem())
        if (const ActorAnchor* anchor = gameObject().GetComponent<ActorAnchor>())
            GameSound::GetIns().PlaySound(anchor->GetSound(kArrivedSound), goal, 1, kArriveEffectSeconds);
    if (HasItem())
        if (auto tpl = AnchorEffect(gameObject(), kArrivedEffect))
            if (engine::SceneObject* eff = engine::PrefabInstantiator::Instantiate(*tpl, goal, engine::Quaternion::identity()))
                engine::Destroy(eff, kArriveEffectSeconds);
    m_step = LootStep::End;
}

void LootTrigger::EndStep() {
    // RemoveEntity only queues the removal, so this step can be reached again before the loot is
    // gone. Without the flag the item would be granted twice.
    if (m_ended) return;
    m_ended = true;
    if (HasItem()) Grant(m_data->item());
    GameMain::GetIns().RemoveEntity(GetGameEntity());
}

void LootTrigger::Grant(const rec::Item& item) {
    // Consumables are used on the spot and do not enter the run; of these, only potions have an
    // effect here.
    if (Item::IsConsume(item)) {
        if (Item::GetItemGroup(item) == ItemGroup::Potions) HealWith(item);
        return;
    }
    GameData* run = GameMain::GetIns().ChooseGameData.get();
    if (!run) {
        engine::LogWarning("LootTrigger: no run to add item " + std::to_string(item.itemplantformid()) + " to; it is lost");
        return;
    }
    run->AddLootItem(item);
    std::optional<ItemGroup> group = Item::GetItemGroup(item);
    // The tip gets its own copy of the item, because the loot's data goes away with the loot.
    if (group && ShowsTip(*group))
        if (UIManager* ui = UIManager::Ins.Get()) ui->AddTip(std::make_shared<rec::Item>(item), TipType::Item);
}

void LootTrigger::HealWith(const rec::Item& potion) {
    GameEntity* picker = m_target.Get();
    if (!picker) return;
    LifeAttribute* life = picker->GetCom<LifeAttribute>();
    ActorAttribute* atts = picker->GetCom<ActorAttribute>();
    if (!life || !atts) return;
    // A share of the picker's Hp attribute: 0.25 of 200 is 50, passed on as an attack of -50,
    // which heals.
    float amount = potion.potions().addpercent() * atts->GetAttribute(AttType::Hp);
    const AttTable heal{{AttType::Attack, -amount}};
    life->DoAttack(0, heal, 1, picker->transform().position(), engine::Vector3::up(), EntityGroupType::Player);
}

}  // namespace game
