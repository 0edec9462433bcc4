#pragma once
// A run-time weapon: its record, the shots left in its clip and the gun models mounted on its
// holder. The model template is kept here, never written into the cached record.
#include <memory>
#include <vector>

#include "WeaponData.pb.h"
#include "combat/base/ActorAnchorType.h"
#include "core/GameSound.h"
#include "engine/object/Ref.h"

namespace rec {
class PrefabData;
}

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ActorAnchor;

class Weapon {
public:
    using WeaponEffectType = rec::WeaponData::WeaponEffectType;

    // Takes the model template weaponres of the weapon pack (none when it is missing).
    explicit Weapon(std::shared_ptr<const rec::WeaponData> data);
    ~Weapon();
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;

    // Mounts a gun model on each anchor weaponToAnchors[i] with i <= count the holder has:
    // count 0 mounts one gun, 1 two. Nothing without an anchor component or a model template.
    void EquipToActor(ActorAnchor* anchor, int count);
    // Destroys every mounted model.
    void UnEquip();
    void Release() { UnEquip(); }

    // The effect template or clip for a weapon moment from the models' anchor lists; null when
    // the moment is not in the record's map or there is no model.
    std::shared_ptr<const rec::PrefabData> GetWeaponEffect(WeaponEffectType type) const;
    GameSound::Clip GetWeaponSound(WeaponEffectType type) const;
    // The anchor of the mounted model number index (the muzzle is GunAchor); null when out of range.
    engine::Transform* GetWeaponAnchor(int index, ActorAnchorType type) const;

    const rec::WeaponData& weaponData() const { return *m_data; }
    const std::shared_ptr<const rec::WeaponData>& Data() const { return m_data; }
    const std::shared_ptr<const rec::PrefabData>& weponobj() const { return m_model; }
    size_t ModelCount() const { return m_models.size(); }

    int ClipNumer = 0;

private:
    ActorAnchor* ModelAnchor() const;
    std::shared_ptr<const rec::WeaponData> m_data;
    std::shared_ptr<const rec::PrefabData> m_model;
    std::vector<engine::Ref<engine::SceneObject>> m_models;
};

}  // namespace game
