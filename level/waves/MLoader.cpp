/*
 * Walks one spawn through its steps, at most one transition per Update, until a monster exists or
 * the factory has returned none. The wait before the start counts m_delay down; the pause between
 * the two effects counts the same field up from zero. Reaching End is what lets the spawner drop
 * the object.
 */
#include "level/waves/MLoader.h"

#include <utility>

#include "core/GameEntity.h"
#include "level/waves/MonsterLoader.h"

namespace game {

MLoader::MLoader(std::string name, engine::Vector3 pos, MonsterLoadInfor infor, float delaySeconds,
                 MonsterLoader& loader)
    : monsterName(std::move(name)),
      loadPos(pos),
      monsterLoadInfor(std::move(infor)),
      m_delay(delaySeconds),
      m_monsterLoader(loader) {}

void MLoader::Update(float dt) {
    switch (m_step) {
        case LoadMonsterStep::NoStart:
            m_delay -= dt;
            if (m_delay <= 0) m_step = LoadMonsterStep::Start;
            break;
        case LoadMonsterStep::Start: StartStep(); break;
        case LoadMonsterStep::ShowTrans: ShowTransStep(dt); break;
        case LoadMonsterStep::LoadMonster: CreateStep(); break;
        case LoadMonsterStep::End: break;
    }
}

void MLoader::StartStep() {
    switch (monsterLoadInfor.monsterInfor.monsterloadtype()) {
        // Stand skips both effects, but creation still waits for the next Update.
        case rec::MonsterInfor::Stand: m_step = LoadMonsterStep::LoadMonster; break;
        case rec::MonsterInfor::TransIn: {
            const MonsterLoaderServices& services = m_monsterLoader.Services();
            if (services.showEffect) services.showEffect(m_monsterLoader.Effects().loadeffect(), loadPos);
            // The first countdown leaves m_delay at or below zero; without the reset a leftover of
            // -0.3 would stretch the 0.5 second pause to 0.8.
            m_delay = 0;
            m_step = LoadMonsterStep::ShowTrans;
            break;
        }
    }
}

void MLoader::ShowTransStep(float dt) {
    m_delay += dt;
    // Strictly greater, so a pause of exactly 0.5 holds for one more step.
    if (!(m_delay > kTransSeconds)) return;
    const MonsterLoaderServices& services = m_monsterLoader.Services();
    if (services.showEffect) services.showEffect(m_monsterLoader.Effects().transeffect(), loadPos);
    m_step = LoadMonsterStep::LoadMonster;
}

void MLoader::CreateStep() {
    const MonsterLoaderServices& services = m_monsterLoader.Services();
    GameEntity* monster =
        services.createMonster
            ? services.createMonster(monsterName, monsterLoadInfor.Rank(), monsterLoadInfor.attack, monsterLoadInfor.hp, loadPos)
            : nullptr;
    m_step = LoadMonsterStep::End;
    // A monster that could not be made still ends its spawn; the factory has reported it.
    if (monster) m_monsterLoader.AddMonsterInScene(engine::Ref<engine::SceneObject>(monster->gameObject()));
}

}  // namespace game
