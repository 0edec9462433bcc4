/*
 * Mounts copies of one model template on a holder's anchors and answers effect, sound and anchor
 * queries from the mounted copies. The queries depend on EquipToActor having run: before it, or
 * after UnEquip, there is no model to ask and they return null. Models are held by reference and
 * looked up at each use, so one destroyed elsewhere is skipped.
 */
#include "combat/weapons/Weapon.h"

#include "PrefabData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/base/CombatAssets.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace game {

Weapon::Weapon(std::shared_ptr<const rec::WeaponData> data) : m_data(std::move(data)) {
    if (m_data) m_model = CombatAssets::GetObject(ResLoader::WeaponPack, m_data->weaponres(), m_data->weaponres());
}

Weapon::~Weapon() = default;

void Weapon::EquipToActor(ActorAnchor* anchor, int count) {
    // Adds to the models already mounted, so changing holder takes an UnEquip first.
    if (!anchor || !m_data || !m_model) return;
    for (int i = 0; i < m_data->weapontoanchors_size() && i <= count; ++i) {
        engine::Transform* at = anchor->GetTransByAnchor(static_cast<ActorAnchorType>(m_data->weapontoanchors(i)));
        // A missing anchor takes no place in m_models, so a model's index can be lower than its
        // anchor's index: with anchor 0 absent, the gun on anchor 1 becomes model 0.
        if (!at) continue;
        engine::SceneObject* gun = engine::PrefabInstantiator::Instantiate(*m_model, at->position(), at->rotation(), at);
        if (!gun) continue;
        gun->SetActive(true);
        // The local pose is reset so the gun sits exactly on its anchor, whatever offset, turn or
        // scale the template's root carries.
        gun->transform().SetLocalPosition({});
        gun->transform().SetLocalRotation(engine::Quaternion::identity());
        gun->transform().SetLocalScale(engine::Vector3::one());
        m_models.emplace_back(gun);
    }
}

void Weapon::UnEquip() {
    for (auto& m : m_models)
        if (engine::SceneObject* obj = m.Get()) engine::Destroy(obj);
    m_models.clear();
}

// The first living model with an ActorAnchor speaks for all of them; effects and sounds are
// therefore taken from one gun even when two are mounted.
ActorAnchor* Weapon::ModelAnchor() const {
    for (const auto& m : m_models)
        if (engine::SceneObject* obj = m.Get())
            if (auto* anchor = obj->GetComponent<ActorAnchor>()) return anchor;
    return nullptr;
}

std::shared_ptr<const rec::PrefabData> Weapon::GetWeaponEffect(WeaponEffectType type) const {
    if (!m_data) return nullptr;
    auto it = m_data->effectdic().find(type);
    ActorAnchor* anchor = ModelAnchor();
    // The record maps the moment to a key, and the model's anchor component turns that key into
    // the template.
    return it != m_data->effectdic().end() && anchor ? anchor->GetEffect(it->second) : nullptr;
}

GameSound::Clip Weapon::GetWeaponSound(WeaponEffectType type) const {
    if (!m_data) return nullptr;
    auto it = m_data->sounddic().find(type);
    ActorAnchor* anchor = ModelAnchor();
    return it != m_data->sounddic().end() && anchor ? anchor->GetSound(it->second) : nullptr;
}

engine::Transform* Weapon::GetWeaponAnchor(int index, ActorAnchorType type) const {
    if (index < 0 || index >= static_cast<int>(m_models.size())) return nullptr;
    engine::SceneObject* obj = m_models[static_cast<size_t>(index)].Get();
    ActorAnchor* anchor = obj ? obj->GetComponent<ActorAnchor>() : nullptr;
    return anchor ? anchor->GetTransByAnchor(type) : nullptr;
}

}  // namespace game
