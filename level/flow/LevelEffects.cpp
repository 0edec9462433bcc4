/*
 * Shows timed effects in two ways: ShowAt looks a template up by name and places it in the world,
 * ShowUnder attaches a given one to a parent.
 */
#include "level/flow/LevelEffects.h"

#include "PrefabData.pb.h"
#include "combat/base/CombatAssets.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace game {

void LevelEffects::ShowAt(const std::string& name, engine::Vector3 pos) {
    std::shared_ptr<const rec::PrefabData> tpl = CombatAssets::GetObject(ResLoader::EffectPack, ResLoader::MapPack, name);
    CombatAssets::PlaceTimed(tpl.get(), pos, engine::Quaternion::identity(), kSeconds);
}

void LevelEffects::ShowUnder(const rec::PrefabData* tpl, engine::Transform& parent) {
    if (!tpl) return;
    engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(*tpl, parent.position(), parent.rotation(), &parent);
    if (!obj) return;
    // Zeroing the local pose after parenting puts the effect exactly on the parent, whatever pose
    // instantiation left.
    obj->transform().SetLocalPosition({});
    obj->transform().SetLocalRotation(engine::Quaternion::identity());
    engine::Destroy(obj, kSeconds);
}

}  // namespace game
