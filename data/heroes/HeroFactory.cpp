/*
 * Builds the player's hero from the item table, the stored progress and the current run. Install
 * hands CreateHero to the game root; CreateHero asks ChosenHero for the template, adds weapon and
 * faction, resets the attributes and only then sets life, which depends on them.
 */
#include "data/heroes/HeroFactory.h"

#include <string>

#include "EntityGroupData.pb.h"
#include "ComData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/ActorWeapon.h"
#include "core/CameraTargets.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "data/run/GameData.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/ItemType.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"

namespace game {

const rec::ItemData* HeroFactory::ChosenHero() {
    std::vector<const rec::ItemData*> heroes = ItemDataConfig::GetIns().GetItemDatas(ItemType::Actor);
    if (heroes.empty()) return nullptr;
    int index = 0;
    if (PrefileData* p = PrefileData::GetIns()) index = p->Data().actorindex();
    // With three heroes the valid indices are 0 to 2; a stored 3 or -1 plays hero 0, and the
    // stored value is left alone.
    if (index < 0 || index >= static_cast<int>(heroes.size())) {
        engine::LogWarning("hero index " + std::to_string(index) + " is outside the hero table; the first hero plays");
        index = 0;
    }
    return heroes[static_cast<size_t>(index)];
}

namespace {

std::string EquippedWeaponName() {
    if (!PrefileData::GetIns()) return HeroFactory::kDefaultWeapon;
    const rec::Item* gun = ItemConfig::GetIns().GetEquipedEquipByType(ItemType::Weapon);
    const rec::ItemData* data = gun ? ItemDataConfig::GetIns().GetItemData(gun->itemplantformid()) : nullptr;
    // A missing gun, a gun without an item record and an empty resource name all end at the
    // default weapon.
    return data && !data->resname().empty() ? data->resname() : HeroFactory::kDefaultWeapon;
}

}  // namespace

void HeroFactory::Install() {
    GameMain::GetHooks().createHero = [](engine::Vector3 pos) { return engine::Ref<GameEntity>(CreateHero(pos)); };
}

GameEntity* HeroFactory::CreateHero(engine::Vector3 pos) {
    const rec::ItemData* hero = ChosenHero();
    if (!hero) {
        engine::LogError("no hero in the item table; no hero is made");
        return nullptr;
    }
    GameEntity* e = GameEntity::CreatEntity(ResLoader::ActorPack, hero->resname(), hero->resname(), pos,
                                            engine::Quaternion::identity());
    if (!e) return nullptr;
    auto* weapon = e->GetCom<ActorWeapon>();
    if (weapon) weapon->AddWeapon(EquippedWeaponName());

    rec::ComData groupRecord;
    // Touching the mutable submessage marks it present, though empty, in the record the component
    // is made from.
    groupRecord.mutable_entitygroupdata();
    if (auto* group = dynamic_cast<EntityGroup*>(GameEntity::CreatGameCom(*e, GameComType::EntityGroup, &groupRecord))) {
        group->Group = EntityGroupType::Player;
        group->GroupMask = static_cast<int>(EntityGroupType::Monster);
    }
    auto* att = e->GetCom<ActorAttribute>();
    if (att) att->ResetHeroAttribute();
    if (weapon) weapon->ResetWeapon();

    if (auto* life = e->GetCom<LifeAttribute>()) {
        // Read after ResetHeroAttribute, so the rebuilt value counts; without an attribute
        // component it is 0.
        float hp = att ? att->GetAttribute(AttType::Hp) : 0.0f;
        GameMain& root = GameMain::GetIns();
        if (root.ChooseGameData) {
            // The run's lifepercent is used as the share lost: with hp 200 and 0.25 lost, the hero
            // starts at 150 and a share of 0.75.
            float lost = root.ChooseGameData->Data().lifepercent();
            life->SetBeginLifePercent(hp * (1 - lost), 1 - lost);
            if (auto* energy = e->GetCom<EnergyAttribute>()) energy->SetEnergyPercent(root.ChooseGameData->Data().energypercent());
        } else {
            life->SetBeginLifePercent(hp, 1);
        }
        life->SetImmunityFrame(kImmunityFrames);
    }
    // The camera rig is optional; without one the hero is still returned.
    if (CameraTargets* rig = GameMain::GetIns().cameraTargets.Get()) rig->SetMainTarget(&e->gameObject(), 1);
    return e;
}

}  // namespace game
