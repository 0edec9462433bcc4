#include "app/CoreTestScene.h"

#include <string>
#include <utility>

#include "core/GameCom.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentRegistry.h"

namespace game {
namespace {

// Stands in for a kind whose real component is not part of this build: counts its steps and
// logs its kind on the first one, so the log shows the list order.
class CoreProbe : public GameCom {
public:
    explicit CoreProbe(GameComType t) : GameCom(t) {}
    void FixUpdate(float) override {
        if (m_steps++ == 0) engine::Log("coretest: first step of " + std::string(GameComTypeName(GetGameComType())));
    }

private:
    long m_steps = 0;
};

template <GameComType K>
class Probe : public CoreProbe {
public:
    Probe() : CoreProbe(K) {}
};

template <int K>
void RegisterProbe() {
    std::string name(GameComTypeName(static_cast<GameComType>(K)));
    if (!engine::ComponentRegistry::Find(name)) engine::ComponentRegistry::Register<Probe<static_cast<GameComType>(K)>>(name);
}

// A probe for every kind that has no class in this build.
template <int... K>
void RegisterProbes(std::integer_sequence<int, K...>) {
    (RegisterProbe<K>(), ...);
}

void BuildScene() {
    RegisterProbes(std::make_integer_sequence<int, static_cast<int>(GameComType::GomCount)>{});
    GameMain::GetIns();
    GameEntity* e = GameEntity::CreatEntity(ResLoader::ActorPack, "coretest_entity", "coretest_entity", {0, 0, 0},
                                            engine::Quaternion::identity());
    if (e) engine::Log("coretest: entity built with " + std::to_string(e->gameObject().components().size()) + " components");
}

}  // namespace

void RegisterCoreTestScene() { engine::SceneManager::Get().Register("coretest", BuildScene); }

}  // namespace game
