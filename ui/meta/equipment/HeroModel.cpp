/*
 * Builds the two kinds of hero figure and arms the live one. An entity figure is created at the
 * parent's position, stripped to the components a display needs, hung under the parent and turned.
 * Arm can then be called on it again and again, since it takes the old gun away before adding a
 * new one. A plain figure is just the instantiated prefab, with no components removed and no gun.
 */
#include "ui/meta/equipment/HeroModel.h"

#include "combat/actors/ActorAttribute.h"
#include "combat/actors/ActorWeapon.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// Hangs obj under parent at localPos, keeping its own scale.
void Hang(engine::SceneObject& obj, engine::Transform& parent, engine::Vector3 localPos) {
    // Read before the parent changes and written back after it, so the figure keeps the size its
    // template gave it.
    const engine::Vector3 scale = obj.transform().localScale();
    obj.transform().SetParent(&parent, false);
    obj.transform().SetLocalScale(scale);
    obj.transform().SetLocalPosition(localPos);
}

}  // namespace

GameEntity* HeroModel::CreateEntity(const rec::ItemData& hero, engine::Transform& parent, engine::Vector3 localPos,
                                    engine::Vector3 worldEuler) {
    GameEntity* e = GameEntity::CreatEntity(ResLoader::ActorPack, hero.resname(), hero.resname(), parent.position(),
                                            engine::Quaternion::identity());
    if (!e) return nullptr;
    // ActorWeapon and ActorAttribute must stay in this list: Arm looks both up, and the equipment
    // page reads its attack and life from the attributes.
    e->RemoveComWithout({GameComType::ActorAttribute, GameComType::ActorSkill, GameComType::ActorCommand,
                         GameComType::ActorWeapon, GameComType::AnimatorView});
    Hang(e->gameObject(), parent, localPos);
    // Set in world space and after Hang, so the parent's own rotation does not add to worldEuler.
    // CreateFigure does the opposite and takes on the parent's facing.
    e->gameObject().transform().SetRotation(engine::Quaternion::Euler(worldEuler));
    if (auto* weapon = e->GetCom<ActorWeapon>()) weapon->RemoveClipBar();
    return e;
}

void HeroModel::Arm(GameEntity& model, const std::string& weapon) {
    auto* guns = model.GetCom<ActorWeapon>();
    // The old gun goes first even when weapon is empty, which is how the hands become empty.
    if (guns) guns->RemoveWeapon();
    if (guns && !weapon.empty()) guns->AddWeapon(weapon);
    if (auto* att = model.GetCom<ActorAttribute>()) att->ResetHeroAttribute();
    // Comes last, once the gun is in place and the attributes have been rebuilt.
    if (guns && !weapon.empty()) guns->ResetWeapon();
}

engine::SceneObject* HeroModel::CreateFigure(const rec::ItemData& hero, engine::Transform& parent,
                                             engine::Vector3 localPos) {
    auto prefab = ResLoader::GetObject(ResLoader::ActorPack, hero.resname(), hero.resname());
    engine::SceneObject* obj =
        prefab ? engine::PrefabInstantiator::Instantiate(*prefab, parent.position(), engine::Quaternion::identity()) : nullptr;
    if (!obj) {
        engine::LogWarning("hero model '" + hero.resname() + "' has no object template; the hero is not shown");
        return nullptr;
    }
    Hang(*obj, parent, localPos);
    obj->transform().SetLocalRotation(engine::Quaternion::identity());
    return obj;
}

}  // namespace game
