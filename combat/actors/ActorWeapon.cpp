/*
 * Gives an actor its weapon and keeps the command skills, gun models, clip count and gauge in step
 * with it. AddWeapon by name fetches the cached record, replaces the old weapon and rebinds the
 * command skills. ResetWeapon has to follow, as it equips the weapon and fills the clip from the
 * actor's attributes. RemoveWeapon also resets the command skills, so new bindings must be handed
 * over after it.
 */
#include "combat/actors/ActorWeapon.h"

#include <map>

#include "ComData.pb.h"
#include "PrefabData.pb.h"
#include "WeaponData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/ActorCommand.h"
#include "combat/base/CombatAssets.h"
#include "combat/actors/IAnimatorView.h"
#include "combat/weapons/ClipBar.h"
#include "combat/weapons/Weapon.h"
#include "core/GameEntity.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/World.h"

namespace game {
namespace {
std::map<std::string, std::shared_ptr<const rec::WeaponData>>& records() {
    static std::map<std::string, std::shared_ptr<const rec::WeaponData>> m;
    return m;
}

IAnimatorView* AnimatorOf(const GameEntity* e) {
    return e ? e->GetGameComAs<IAnimatorView>(GameComType::AnimatorView) : nullptr;
}
}  // namespace

ActorWeapon::ActorWeapon() : GameCom(GameComType::ActorWeapon) {}
// Defined here, where Weapon is a complete type, because the unique_ptr list needs that to delete
// its weapons.
ActorWeapon::~ActorWeapon() = default;

std::shared_ptr<const rec::WeaponData> ActorWeapon::LoadWeaponData(const std::string& name) {
    auto it = records().find(name);
    // A miss is stored as null, so the pack is asked only once per name until ClearCaches.
    if (it == records().end())
        it = records().emplace(name, ResLoader::GetData<rec::WeaponData>(ResLoader::WeaponPack, name, name)).first;
    return it->second;
}

void ActorWeapon::ClearCaches() { records().clear(); }

void ActorWeapon::Init(GameEntity& gameEntity, const rec::ComData* cd) {
    m_data = cd && cd->has_actorweapondata() ? cd->actorweapondata() : rec::ActorWeaponData();
    m_anchor = gameEntity.GetCom<ActorAnchor>();
    m_weapons.clear();
    WeaponIndex = 0;
    auto tpl = CombatAssets::GetObject(ResLoader::EffectPack, ResLoader::TextGroup, m_data.clipbar());
    // What follows only builds the gauge, so an actor without the template can still carry a
    // weapon.
    if (!tpl) return;
    engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(*tpl, {}, engine::Quaternion::identity(), &transform());
    if (!obj) return;
    obj->transform().SetLocalPosition({});
    obj->transform().SetLocalRotation(engine::Quaternion::identity());
    m_clipBar = obj->GetComponentInChildren<ClipBar>(true);
    if (!m_clipBar) m_clipBar = obj->AddComponent<ClipBar>();
}

ActorAnchor* ActorWeapon::Anchor() {
    if (!m_anchor)
        if (GameEntity* e = GetGameEntity().Get()) m_anchor = e->GetCom<ActorAnchor>();
    return m_anchor.Get();
}

bool ActorWeapon::AddWeapon(const std::string& name) {
    auto data = LoadWeaponData(name);
    if (!data) {
        engine::LogWarning("add weapon error:" + name);
        return false;
    }
    AddWeapon(data);
    // Has to come after the call above, whose RemoveWeapon installs an empty command map and would
    // wipe these bindings.
    ChangeCommandSkilByWeapon(*data);
    return true;
}

void ActorWeapon::AddWeapon(std::shared_ptr<const rec::WeaponData> data) {
    RemoveWeapon();
    m_weapons.push_back(std::make_unique<Weapon>(std::move(data)));
}

void ActorWeapon::ChangeCommandSkilByWeapon(const rec::WeaponData& data) {
    ActorCommand::CommandMap map;
    for (const rec::WeaponSkill& s : data.weaponskills()) map.emplace_back(static_cast<CommandType>(s.key()), s.value());
    GameEntity* e = GetGameEntity().Get();
    // Done before ChangeCommandSkill, which restarts the machine and starts the stand skill; a
    // later reset would override any animation that start has set.
    if (IAnimatorView* anim = AnimatorOf(e)) anim->SetToDefaultAnim();
    if (ActorCommand* cmd = e ? e->GetCom<ActorCommand>() : nullptr) cmd->ChangeCommandSkill(map, data.standskillid());
}

void ActorWeapon::RemoveWeapon() {
    for (auto& w : m_weapons) w->Release();
    m_weapons.clear();
    GameEntity* e = GetGameEntity().Get();
    // Runs even when no weapon was carried: the running skills end and the machine restarts on
    // skill 0.
    if (ActorCommand* cmd = e ? e->GetCom<ActorCommand>() : nullptr) cmd->ChangeCommandSkill({}, 0);
}

// Reads DualWeapon and ClipNumber once, so a later change of either needs another call. Without an
// ActorAttribute both count as 0.
void ActorWeapon::ResetWeapon() {
    for (auto& w : m_weapons) w->UnEquip();
    Weapon* weapon = GetCurrectWeapon();
    if (!weapon) return;
    GameEntity* e = GetGameEntity().Get();
    const ActorAttribute* att = e ? e->GetCom<ActorAttribute>() : nullptr;
    const int dual = att ? att->GetRoundIntAttribute(AttType::DualWeapon) : 0;
    weapon->EquipToActor(Anchor(), dual);
    // A ClipNumber of 12.8 gives 12 shots. At 0, ActorCommand sees an empty clip and uses the
    // Skill_1 binding for Shoot, if there is one.
    weapon->ClipNumer = att ? engine::Mathf::FloorToInt(att->GetAttribute(AttType::ClipNumber)) : 0;
    ShowClip(weapon->ClipNumer, weapon->ClipNumer);
    if (IAnimatorView* anim = AnimatorOf(e)) anim->SetFloat("Recoil", weapon->weaponData().recoilpower());
}

Weapon* ActorWeapon::GetCurrectWeapon() const {
    // WeaponIndex is public and keeps its value when the list shrinks, so both ends are checked on
    // each read.
    if (WeaponIndex < 0 || WeaponIndex >= static_cast<int>(m_weapons.size())) return nullptr;
    return m_weapons[static_cast<size_t>(WeaponIndex)].get();
}

void ActorWeapon::SwitchWeapon(int index) {
    if (index >= 0 && index < static_cast<int>(m_weapons.size())) WeaponIndex = index;
}

void ActorWeapon::RemoveClipBar() {
    if (ClipBar* bar = m_clipBar.Get()) engine::Destroy(&bar->gameObject());
    m_clipBar.Reset();
}

// On false, clip is left untouched, so test the result before reading it.
bool ActorWeapon::GetCurrectClip(int& clip) const {
    const Weapon* w = GetCurrectWeapon();
    if (!w) return false;
    clip = w->ClipNumer;
    return true;
}

void ActorWeapon::ShowClip(int clip, std::optional<int> max) {
    ClipBar* bar = m_clipBar.Get();
    if (!bar) return;
    if (max) bar->SetClipInfor(*max);
    bar->SetClip(clip);
}

ClipBar* ActorWeapon::GetClipBar() const { return m_clipBar.Get(); }

}  // namespace game
