/*
 * Keeps two process-wide maps in front of ResLoader. A lookup tries its map first, loads on a miss
 * and stores whatever came back, including null or nullopt, so a failed name is not loaded again
 * until ClearCaches. PlaceTimed and LookAlong keep no state: one turns a template into a
 * short-lived scene object, the other gives a rotation for a direction.
 */
#include "combat/base/CombatAssets.h"

#include <map>

#include "PhysicMaterialData.pb.h"
#include "PrefabData.pb.h"
#include "combat/base/CombatLog.h"
#include "core/ResLoader.h"
#include "engine/assets/DecodeRecord.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/World.h"

namespace game {
namespace {
// Compared with a squared length, so directions shorter than about 0.003 count as zero.
constexpr float kZeroDirection = 0.00001f;

// By pack, then by name: a lookup (one per bullet made) then builds no key.
using Templates = std::map<std::string, std::shared_ptr<const rec::PrefabData>, std::less<>>;
std::map<std::string, Templates, std::less<>>& objects() {
    static std::map<std::string, Templates, std::less<>> m;
    return m;
}
std::map<std::string, std::optional<engine::PhysicMaterial>>& materials() {
    static std::map<std::string, std::optional<engine::PhysicMaterial>> m;
    return m;
}
}  // namespace

// The group is passed to the loader but is no part of the key: within a pack the first load of a
// name decides what later calls get, whichever group they give.
std::shared_ptr<const rec::PrefabData> CombatAssets::GetObject(const std::string& pack, const std::string& group,
                                                               const std::string& resname) {
    if (resname.empty()) return nullptr;
    auto inPack = objects().find(pack);
    if (inPack == objects().end()) inPack = objects().emplace(pack, Templates{}).first;
    Templates& templates = inPack->second;
    auto it = templates.find(resname);
    if (it == templates.end()) {
        auto tpl = ResLoader::GetObject(pack, group, resname);
        if (!tpl) CombatLog::WarnOnce("object template " + resname + ".prefab (" + pack + "/" + group + ") is missing");
        it = templates.emplace(resname, std::move(tpl)).first;
    }
    return it->second;
}

std::optional<engine::PhysicMaterial> CombatAssets::GetPhysicMaterial(const std::string& resname) {
    if (resname.empty()) return std::nullopt;
    auto it = materials().find(resname);
    // The entry found may be nullopt, a remembered miss, which is returned without another load or
    // warning.
    if (it != materials().end()) return it->second;
    std::optional<engine::PhysicMaterial> result;
    const std::string asset = resname + ".physicMaterial";
    // Missing bytes and a record that fails to decode both leave result empty, so both end in the
    // warning below.
    if (std::optional<std::string> bytes = ResLoader::LoadBytes(ResLoader::BulletPack, asset)) {
        if (auto data = engine::DecodeRecord<rec::PhysicMaterialData>(*bytes, asset))
            result = engine::PhysicMaterial{data->friction(), data->bounciness()};
    }
    if (!result) CombatLog::WarnOnce("physics material " + asset + " is missing; the collider keeps the default");
    materials().emplace(resname, result);
    return result;
}

engine::SceneObject* CombatAssets::PlaceTimed(const rec::PrefabData* tpl, engine::Vector3 pos, engine::Quaternion rot,
                                              float seconds) {
    if (!tpl) return nullptr;
    engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(*tpl, pos, rot);
    if (obj) engine::Destroy(obj, seconds);
    return obj;
}

engine::Quaternion CombatAssets::LookAlong(engine::Vector3 dir) {
    if (dir.sqrMagnitude() < kZeroDirection) return engine::Quaternion::LookRotation(engine::Vector3::forward());
    return engine::Quaternion::LookRotation(dir);
}

void CombatAssets::ClearCaches() {
    // Callers still holding a shared_ptr to a template keep it alive; only the maps let go.
    objects().clear();
    materials().clear();
}

}  // namespace game
