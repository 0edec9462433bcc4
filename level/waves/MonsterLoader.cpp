/*
 * Runs a map's monster waves in logic steps. Entries of the current or an earlier wave fire into
 * pending MLoader spawns, which create monsters and hand them back through AddMonsterInScene; when
 * nothing is left to fire, pending or alive, the next wave number comes up or the map is declared
 * clear. MonsterLoadUpdate fixes the order: finished spawns and dead monsters leave the lists
 * first, because firing, wave advance and the HUD counter all read counts taken from those lists.
 */
#include "level/waves/MonsterLoader.h"

#include <string>
#include <utility>

#include "combat/actors/EntityGroup.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "engine/log/Log.h"
#include "level/maps/GameLevelData.h"
#include "level/maps/MapItemType.h"
#include "level/maps/ModuleGroupConfig.h"

namespace game {
namespace {

// The chapter's template names for the rank (the first entry of the rank counts); null when the
// chapter lists none.
const google::protobuf::RepeatedPtrField<std::string>* NamesOf(const rec::GameLevelData& chapter,
                                                               rec::GameLevelData::MonsterPower rank) {
    for (const rec::MonsterNamesEntry& entry : chapter.levelmonsters())
        if (entry.key() == rank) return &entry.value();
    return nullptr;
}

bool IsGoneOrFactionless(const engine::Ref<engine::SceneObject>& ref) {
    engine::SceneObject* obj = ref.Get();
    return !obj || !obj->GetComponent<EntityGroup>();
}

}  // namespace

MonsterLoader::MonsterLoader(rec::MonsterLoaderData effects, MonsterLoaderServices services)
    : monsterLoaderData(std::move(effects)), m_services(std::move(services)) {}

// Builds the loader with the default services and fills it in record order. When every entry is
// left out, the result is an empty loader rather than null, and its first step marks the map
// clear.
std::unique_ptr<MonsterLoader> MonsterLoader::LoadMonster(const rec::ModuleMapData& map,
                                                          const rec::ModuleGroupConfig& group,
                                                          const rec::GameLevelData& chapter, int mapIndex,
                                                          const rec::MonsterLoaderData& effects) {
    if (map.monsters_size() == 0) return nullptr;
    auto loader = std::make_unique<MonsterLoader>(effects);
    for (const rec::MonsterInfor& entry : map.monsters()) {
        const google::protobuf::RepeatedPtrField<std::string>* names = NamesOf(chapter, entry.monsterid());
        if (!names || names->empty()) continue;
        MonsterLoadInfor infor;
        infor.monsterInfor = entry;
        if (entry.monsternumber() < 0) {
            engine::LogWarning("MonsterLoader: spawn entry of map \"" + map.resname() + "\" has monsterNumber " +
                               std::to_string(entry.monsternumber()) + "; it spawns nothing");
            // A negative number would lower the totals: entries of 5 and -2 would count as 3
            // monsters.
            infor.monsterInfor.set_monsternumber(0);
        }
        infor.loadnames.assign(names->begin(), names->end());
        if (const rec::MapItem* item = ModuleGroupConfig::GetMapItem(group, MapItemType::Monster, entry.monsterloadid()))
            if (item->has_monsterdata()) infor.monsterData = item->monsterdata();
        const auto rank = static_cast<MonsterPower>(entry.monsterid());
        infor.attack = GameLevelData::GetMonsterAttackValue(chapter, rank, mapIndex);
        infor.hp = GameLevelData::GetMonsterHpValue(chapter, rank, mapIndex);
        infor.loadGroup = entry.group();
        loader->AddMonsterInfor(std::move(infor));
    }
    return loader;
}

void MonsterLoader::AddMonsterInfor(MonsterLoadInfor infor) { m_monsterLoadInfors.push_back(std::move(infor)); }

void MonsterLoader::MonsterLoadUpdate(float dt) {
    if (IsClear) return;
    StepLoaders(dt);
    PruneMonsters();
    FireEntries(dt);
    AdvanceGroup();
    SetLastMonsterText();
    m_checkDelay += dt;
    if (m_checkDelay > kArrowCheckSeconds) {
        m_checkDelay = 0;
        SetNerlyMonster();
    }
}

void MonsterLoader::StepLoaders(float dt) {
    // By index and with the length read anew: a spawn hands its monster to this loader mid-walk.
    for (size_t i = 0; i < m_loaders.size(); ++i) m_loaders[i]->Update(dt);
    // A spawn that has just created its monster sits in both lists; it must go before counts are
    // taken, or that monster would count twice.
    std::erase_if(m_loaders, [](const std::unique_ptr<MLoader>& l) { return l->Step() == MLoader::LoadMonsterStep::End; });
}

void MonsterLoader::PruneMonsters() { std::erase_if(m_loadMonsters, IsGoneOrFactionless); }

// An empty map fires an entry of a reached wave at once, whatever its start delay. With two
// entries of delay 0 and 3 in one wave, the first fires immediately, and the second waits three
// seconds or until the map is empty again.
void MonsterLoader::FireEntries(float dt) {
    for (size_t i = 0; i < m_monsterLoadInfors.size(); ++i) {
        MonsterLoadInfor& infor = m_monsterLoadInfors[i];
        if (infor.hasLoad || infor.loadGroup > m_loadGroup) continue;
        infor.delay += dt;
        // The map count is taken anew per entry: once one entry fired, later entries of this step
        // wait for their own delay.
        if (GetMonsterCountByType(MonsterCountType::LastInMap) > 0 && infor.delay < infor.monsterInfor.startdelay())
            continue;
        Fire(infor);
    }
}

// Positions are fixed here, not at creation, so a ring around the hero keeps the centre it had
// when the entry fired.
void MonsterLoader::Fire(MonsterLoadInfor& infor) {
    infor.hasLoad = true;
    for (int k = 0; k < infor.MonsterNumber(); ++k) {
        std::optional<std::string> name = infor.GetMonsterName();
        if (!name) continue;
        const engine::Vector3 pos = infor.GetLoadPos(k, m_services);
        // A monster delay of 0.5 spaces the spawns at 0, 0.5 and 1 seconds for k = 0, 1, 2.
        const float delaySeconds = infor.monsterInfor.monsterdelay() * static_cast<float>(k);
        m_loaders.push_back(std::make_unique<MLoader>(std::move(*name), pos, infor, delaySeconds, *this));
    }
}

// Past the first test the map is empty, so LastAll is the number of unfired monsters; an entry of
// zero monsters does not hold up the end. The new wave's entries are first looked at in the next
// step.
void MonsterLoader::AdvanceGroup() {
    if (GetCurrectLoadInforsCount() > 0 || GetMonsterCountByType(MonsterCountType::LastInMap) > 0) return;
    // One wave number per step, also across numbers no entry carries.
    if (GetMonsterCountByType(MonsterCountType::LastAll) > 0) {
        ++m_loadGroup;
        return;
    }
    IsClear = true;
    if (m_services.destroyMonsterArrow) m_services.destroyMonsterArrow();
}

// With 4 monsters fired, 6 unfired, 1 spawn pending and 2 alive, inMap is 3, so All is 10,
// KilledAll 1 and LastAll 9. Dead monsters stay in inMap until PruneMonsters runs.
int MonsterLoader::GetMonsterCountByType(MonsterCountType type) const {
    const int inMap = static_cast<int>(m_loaders.size() + m_loadMonsters.size());
    int fired = 0;
    int unfired = 0;
    for (const MonsterLoadInfor& infor : m_monsterLoadInfors) (infor.hasLoad ? fired : unfired) += infor.MonsterNumber();
    switch (type) {
        case MonsterCountType::All: return fired + unfired;
        case MonsterCountType::KilledAll: return fired - inMap;
        case MonsterCountType::LastAll: return unfired + inMap;
        case MonsterCountType::LastInMap: return inMap;
    }
    return 0;
}

int MonsterLoader::GetCurrectLoadInforsCount() const {
    int count = 0;
    for (const MonsterLoadInfor& infor : m_monsterLoadInfors)
        if (!infor.hasLoad && infor.loadGroup <= m_loadGroup) ++count;
    return count;
}

// Pruning also covers the newcomer, so a monster without an EntityGroup is dropped straight away.
void MonsterLoader::AddMonsterInScene(engine::Ref<engine::SceneObject> monster) {
    m_loadMonsters.push_back(monster);
    PruneMonsters();
}

// IsClear is left as it is, but with the lists empty a following MonsterLoadUpdate sets it.
void MonsterLoader::ClearMonster() {
    m_monsterLoadInfors.clear();
    for (const engine::Ref<engine::SceneObject>& ref : m_loadMonsters)
        if (engine::SceneObject* obj = ref.Get())
            if (GameEntity* entity = obj->GetComponent<GameEntity>()) GameMain::GetIns().RemoveEntity(entity);
    m_loadMonsters.clear();
    m_loaders.clear();
}

void MonsterLoader::SetLastMonsterText() {
    // m_lastmonstext is a raw pointer that would dangle after its screen is destroyed, so it is
    // used only while the handle still resolves; otherwise the counter is looked up again.
    ILastMonster* counter = m_lastmonstextObject.Get() ? m_lastmonstext : nullptr;
    if (!counter) {
        counter = m_services.lastMonsterCounter ? m_services.lastMonsterCounter() : nullptr;
        if (!counter) return;
        m_lastmonstext = counter;
        m_lastmonstextObject = engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(counter));
    }
    counter->SetText(GetMonsterCountByType(MonsterCountType::LastAll), GetMonsterCountByType(MonsterCountType::All));
}

// Having no live monster removes the arrow; live monsters without a hero leave it alone. One
// monster inside the viewport, edges included, is enough to remove it.
void MonsterLoader::SetNerlyMonster() {
    std::vector<engine::SceneObject*> live;
    for (const engine::Ref<engine::SceneObject>& ref : m_loadMonsters)
        if (engine::SceneObject* obj = ref.Get()) live.push_back(obj);
    engine::SceneObject* hero = nullptr;
    if (!live.empty()) {
        engine::Ref<engine::SceneObject> heroRef = m_services.hero ? m_services.hero() : engine::Ref<engine::SceneObject>();
        hero = heroRef.Get();
        if (!hero) return;
    }
    bool allOffScreen = !live.empty();
    for (engine::SceneObject* obj : live) {
        std::optional<engine::Vector3> v =
            m_services.worldToViewport ? m_services.worldToViewport(obj->transform().position()) : std::nullopt;
        // Without a game camera nothing can be judged off screen; the arrow stays as it is.
        if (!v) return;
        if (v->x >= 0 && v->x <= 1 && v->y >= 0 && v->y <= 1) {
            allOffScreen = false;
            break;
        }
    }
    if (!allOffScreen) {
        if (m_services.destroyMonsterArrow) m_services.destroyMonsterArrow();
        return;
    }
    const engine::Vector3 from = hero->transform().position();
    engine::SceneObject* nearest = nullptr;
    float best = 0;
    for (engine::SceneObject* obj : live) {
        // Squared distance keeps the order, 3 and 4 comparing as 9 and 16, and saves the root; on
        // a tie the earlier listed monster stays.
        const float d = (obj->transform().position() - from).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = obj;
            best = d;
        }
    }
    if (m_services.setMonsterArrow) m_services.setMonsterArrow(engine::Ref<engine::SceneObject>(hero), nearest);
}

}  // namespace game
