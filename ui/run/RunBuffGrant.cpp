/*
 * Grants a buff to the current run: Take records the id, lets Apply act on the hero by the kind of
 * buff, then reports the choice and shows the tip.
 */
#include "ui/run/RunBuffGrant.h"

#include <any>
#include <string>

#include "combat/actors/ActionEffectType.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/tables/AttTable.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "engine/log/Log.h"
#include "online/TrackingManager.h"
#include "ui/framework/UIManager.h"
#include "ui/run/BuffData.h"

namespace game {

bool RunBuffGrant::Take(const BuffData& buff, const char* who) {
    GameData* run = GameMain::ChosenRun();
    if (!run) {
        engine::LogWarning(std::string(who) + ": no run is under way; the buff is not recorded");
        return false;
    }
    // The id goes in before Apply because the run's attribute buffs are read from this list; added
    // later, it would be missing when the hero's attributes are rebuilt.
    run->Data().add_buffids(buff.ID);
    Apply(buff);
    TrackingManager::GetIns().ChooseBuff(run->Data().levelgroup(), buff.BuffNameStr());
    // The tip is given a pointer, not a copy, so the buff must outlive its use there.
    if (UIManager* manager = UIManager::Ins.Get()) manager->AddTip(std::any(&buff), TipType::Buff);
    return true;
}

void RunBuffGrant::Apply(const BuffData& buff) {
    const rec::BuffData& r = buff.Record();
    GameEntity* player = GameMain::GetIns().Player.Get();
    if (r.bufftype() == rec::BuffData::AttBuff) {
        if (!player) return;
        if (auto* att = player->GetCom<ActorAttribute>()) att->ResetHeroAttribute();
        if (auto* life = player->GetCom<LifeAttribute>()) life->ResetLifeBar();
        return;
    }
    // Values pair with effects by index, and an AddLife without a value heals by 0.
    for (int i = 0; i < r.actioneffecttypes_size(); ++i)
        if (r.actioneffecttypes(i) == static_cast<int>(ActionEffectType::AddLife))
            Heal(i < r.attvalues_size() ? r.attvalues(i) : 0.0f);
}

void RunBuffGrant::Heal(float share) {
    GameEntity* player = GameMain::GetIns().Player.Get();
    if (!player) return;
    auto* life = player->GetCom<LifeAttribute>();
    auto* att = player->GetCom<ActorAttribute>();
    if (!life || !att || life->IsDead) return;
    float amount = att->GetAttribute(AttType::Hp) * share;
    AttTable attack;
    // Healing is an attack with a negative value: Hp 200 and a share of 0.25 give an attack of
    // -50.
    attack.Set(AttType::Attack, -amount);
    life->DoAttack(0, attack, 1, player->transform().position(), {0, 1, 0}, EntityGroupType::Player);
}

}  // namespace game
