#pragma once
// The combat fixture plus what bullets need: the content bundles (object templates), the physics
// parts of templates, a bullet table from text, and the damage road installed. Monsters are
// simple bodies (a box collider on the monster layer linked to its life).
#include <string>
#include <vector>

#include "BulletDataConfig.pb.h"
#include "combat/base/CombatAssets.h"
#include "combat/base/ContinueAttack.h"
#include "combat/damage/DamagePairResolver.h"
#include "combat/damage/IBodyPush.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/bodies/SceneActorBody.h"
#include "combat/bullets/BulletData.h"
#include "combat/tables/BulletDataConfig.h"
#include "combat/bullets/BulletPhysics.h"
#include "combat/actors/ActorWeapon.h"
#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsPrefabParts.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/combat/CombatFixture.h"
#include "tests/combat/Fakes.h"

namespace game::test {

// Records the knock-back pushes a body receives.
class FakeBody : public GameCom, public IBodyPush {
public:
    FakeBody() : GameCom(GameComType::ActorPhysics) {}
    void AddVector(engine::Vector3 vp, float drag) override {
        pushes.push_back(vp);
        drags.push_back(drag);
    }
    std::vector<engine::Vector3> pushes;
    std::vector<float> drags;
};

class BulletFixture : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        engine::AssetBundles::Reset();
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        engine::RegisterPhysicsPrefabParts();
        CombatAssets::ClearCaches();
        ActorWeapon::ClearCaches();
        DamagePairResolver::Install();
    }
    void TearDown() override {
        BulletDataConfig::SetForTest(nullptr);
        ContinueAttack::SetTickRunner(nullptr);
        engine::NavMesh::RemoveAll();
        CombatFixture::TearDown();
        engine::PhysicsWorld::Get().Reset();
        CombatAssets::ClearCaches();
        ActorWeapon::ClearCaches();
    }

    // Installs the bullet table from text.
    static void Table(const std::string& text) {
        BulletDataConfig::SetForTest(std::make_shared<rec::BulletDataConfig>(ParseText<rec::BulletDataConfig>(text)));
    }

    // A monster body of the given life and size at pos, on the monster layer.
    LifeAttribute* Monster(engine::Vector3 pos, float hp = 1000, engine::Vector3 size = engine::Vector3::one()) {
        GameEntity* e = MakeEntity("monster",
                                   {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 301 value: " +
                                                                      std::to_string(hp) + " } }"},
                                    {GameComType::LifeAttribute, "lifeAttributeData {}"},
                                    {GameComType::EntityGroup, "entityGroupData { defaultGroupType: 16 defaultMask: 1 }"}},
                                   pos);
        SceneActorBody::Give(*e, size);
        return e->GetCom<LifeAttribute>();
    }
    static float Lost(LifeAttribute* life, float hp = 1000) { return life ? hp - life->GetCurrectLife() : hp; }

    // An attack table of the player faction's shape: Attack, one hit, one collision.
    static std::shared_ptr<const AttTable> AttackTable(float attack = 10, float damageCount = 1) {
        return std::make_shared<AttTable>(AttTable{{AttType::Attack, attack}, {AttType::BulletDamageCount, damageCount},
                                                   {AttType::BulletCollisionCount, 1}});
    }

    static GameEntity* Shoot(int id, engine::Vector3 pos, engine::Vector3 velocity, float lifetime = 5,
                             std::shared_ptr<const AttTable> table = AttackTable(), EntityGroupType group = EntityGroupType::Player,
                             std::vector<int> others = {}) {
        return BulletData::CreatBullet(BulletDataConfig::GetBullet(id), table, others, nullptr, pos,
                                       engine::Quaternion::LookRotation(velocity), velocity, lifetime, group);
    }

    // The live bullets (entities with a BulletPhysics), in list order.
    static std::vector<BulletPhysics*> Bullets() {
        std::vector<BulletPhysics*> out;
        SystemTemplate* list = GameMain::GetIns().GetSystem(GameComType::BulletPhysics);
        for (engine::ObjectId id : list->GetComList())
            if (auto* b = dynamic_cast<BulletPhysics*>(SystemTemplate::Resolve(id))) out.push_back(b);
        return out;
    }
};

}  // namespace game::test
