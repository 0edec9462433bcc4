/*
 * Settles the map being left. StateStart adds its experience to the run, turns the level
 * difference into a number of buff choices, heals the hero and removes the bullets, which leaves
 * m_step, m_delay and m_chooseuiCount ready for a derived state. ClearLoot and RemoveSummonMonster
 * are not part of that start; a derived state calls them when its own sequence is ready for them.
 */
#include "level/flow/SwitchMapState.h"

#include <cmath>

#include "PrefabData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/tables/AttTable.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/TotalAttData.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "core/GameSound.h"
#include "data/run/GameDataChangeEvent.h"
#include "level/flow/GameLevel.h"
#include "level/flow/LevelEffects.h"
#include "level/loot/LootTrigger.h"
#include "level/mapstate/GameModuleMap.h"

namespace game {
namespace {

constexpr int kLevelUpEffect = 1;  // the hero's anchor effect shown per level-up
constexpr int kLevelUpSound = 0;   // and its anchor sound
constexpr float kLevelUpSoundSeconds = 2;

// Calls fn for the components of one kind that still resolve to T. An id whose component has gone
// since the copy was taken is passed over.
template <class T, class Fn>
void ForEach(GameComType kind, Fn&& fn) {
    SystemTemplate* list = GameMain::GetIns().GetSystem(kind);
    if (!list) return;
    // A copy: the calls below only queue removals, but the list may change under a callback.
    const std::vector<engine::ObjectId> ids = list->GetComList();
    for (engine::ObjectId id : ids)
        if (auto* com = SystemTemplate::ResolveAs<T>(id)) fn(*com);
}

}  // namespace

SwitchMapState::SwitchMapState(engine::Ref<GameEntity> entity, GameLevel& level, std::shared_ptr<GameModuleMap> oldmap)
    : StateBase(entity, &level), m_oldmap(std::move(oldmap)), m_gamelevel(level) {}

void SwitchMapState::StateStart() {
    GameMain& root = GameMain::GetIns();
    GameData* run = root.ChooseGameData.get();
    m_step = TransSwitchStep::WaitLoot;
    IsEnd = false;
    m_delay = 0;
    // Has to be read before AddExp, since the levels gained are the difference between the two
    // readings.
    m_oldlv = run ? run->Data().playerlevel() : 0;

    const TotalAttData& totals = TotalAttData::GetIns();
    if (run) {
        // The rate is a bonus on top of 1: a rate of 0.2 and a map worth 50 give 60. Without an
        // old map the sum is 0.
        const float exp = (totals.GetAttribute(AttType::GameExpRate) + 1) * static_cast<float>(m_oldmap ? m_oldmap->Exp : 0);
        run->AddExp(static_cast<int>(std::nearbyint(exp)));
        GameDataChangeEvent changed;
        root.GetGameEventSystem().ExecuteEvent(changed);
    }
    const int gained = run ? run->Data().playerlevel() - m_oldlv : 0;
    m_chooseuiCount = gained;

    GameEntity* hero = root.Player.Get();
    const ActorAttribute* att = hero ? hero->GetCom<ActorAttribute>() : nullptr;
    // Stays 0 without a hero or attributes, which cancels the parts of both heals that scale with
    // it. With Hp 200, a flat restore of 10 and a rate of 0.1 the clear heals 30.
    const float hp = att ? att->GetAttribute(AttType::Hp) : 0;
    Heal(totals.GetAttribute(AttType::ClearRestoreHp) + totals.GetAttribute(AttType::ClearRestoreHpByRate) * hp);
    // The hero is looked up again because the heal above went through DoAttack, and the earlier
    // pointer is not relied on after it.
    if (gained > 0 && (hero = root.Player.Get())) {
        if (const ActorAnchor* anchors = hero->GetCom<ActorAnchor>()) {
            LevelEffects::ShowUnder(anchors->GetEffect(kLevelUpEffect).get(), hero->transform());
            GameSound::GetIns().PlaySound(anchors->GetSound(kLevelUpSound), hero->transform().position(), 1,
                                          kLevelUpSoundSeconds);
        }
        Heal(totals.GetAttribute(AttType::LevelUpRestoreHp) * static_cast<float>(gained) * hp);
    }

    ForEach<IGameCom>(GameComType::BulletPhysics,
                      [&](IGameCom& bullet) { root.RemoveEntity(bullet.GetGameEntity()); });
}

void SwitchMapState::Heal(float amount) {
    // Drops zero, negative and fractional amounts below 1, so 0.6 heals nothing.
    if (amount < 1) return;
    GameEntity* hero = GameMain::GetIns().Player.Get();
    LifeAttribute* life = hero ? hero->GetCom<LifeAttribute>() : nullptr;
    if (!life) return;
    AttTable attack;
    // A heal is an attack with a negative value, so it takes the same path as damage.
    attack.Set(AttType::Attack, -amount);
    life->DoAttack(0, attack, 1, hero->transform().position(), engine::Vector3::up(), EntityGroupType::Player);
}

void SwitchMapState::ClearLoot() {
    m_loots.clear();
    ForEach<LootTrigger>(GameComType::LootTrigger, [&](LootTrigger& loot) {
        loot.SetLootDes(kLootRange);
        m_loots.emplace_back(&loot);
    });
}

void SwitchMapState::RemoveSummonMonster() {
    GameMain& root = GameMain::GetIns();
    ForEach<EntityGroup>(GameComType::EntityGroup, [&](EntityGroup& group) {
        if (group.Group != EntityGroupType::Monster) return;
        GameEntity* e = group.GetGameEntity().Get();
        // A monster-faction entity without a LifeAttribute stays.
        if (e && e->GetCom<LifeAttribute>()) root.RemoveEntity(e);
    });
}

}  // namespace game
