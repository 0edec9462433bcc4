/*
 * Spends gold and levelling material from the progress record to add one plus level to an owned
 * piece. DoAction finds the piece by id, checks the level cap, then gold, then material, and
 * changes nothing until all checks have passed. Both shortage cases also set reslt, so a caller
 * must read state to learn whether the level was really raised.
 */
#include "data/upgrades/EquipLevelUpAction.h"

#include "combat/actors/TotalAttData.h"
#include "data/record/CurrencyChangeEvent.h"
#include "data/equipment/Equip.h"
#include "data/equipment/EquipChangeEvent.h"
#include "data/equipment/EquipData.h"
#include "data/equipment/EquipPlusMaterialChangeEvent.h"
#include "data/record/Item.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/PrefileData.h"
#include "data/record/TaskDataConfig.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {
namespace {

// DoAction refuses a stack of another kind, because TakeMaterial would take nothing from it and
// the level would be free.
bool IsMaterial(const rec::Item& stack) {
    return stack.kind_case() == rec::Item::kWeaponPlus || stack.kind_case() == rec::Item::kEquipPlus;
}

// The two kinds are cases of one oneof, so at most one of these lines takes effect.
void TakeMaterial(rec::Item& stack, int n) {
    if (stack.has_weaponplus()) stack.mutable_weaponplus()->set_count(stack.weaponplus().count() - n);
    if (stack.has_equipplus()) stack.mutable_equipplus()->set_count(stack.equipplus().count() - n);
}

}  // namespace

EquipLevelUpAction::EquipLevelUpAction(const rec::Item* piece, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), m_hasPiece(piece != nullptr), m_pieceId(piece ? piece->id() : 0) {
    dataActionType = DataActionType::EquipLevelUp;
}

rec::Item* EquipLevelUpAction::Piece() const { return m_hasPiece ? ItemConfig::GetIns().GetEquipByID(m_pieceId) : nullptr; }

engine::Task EquipLevelUpAction::DoAction() {
    rec::Item* piece = Piece();
    if (m_hasPiece && !piece) engine::LogWarning("EquipLevelUpAction: piece " + std::to_string(m_pieceId) + " is not owned");
    if (piece && !Equip::EquipData(*piece)) {
        engine::LogWarning("EquipLevelUpAction: piece " + std::to_string(m_pieceId) + " has no equipment record");
        piece = nullptr;
    }
    // A level equal to the cap is refused as well, so the last possible raise starts one below the
    // cap.
    if (!piece || piece->equip().level() >= EquipData::GetMaxPlusLevel(piece->equip().quality())) {
        state = -1;
        co_await engine::NextFrame();
        co_return;
    }
    rec::PrefileData& d = PrefileData::GetIns()->Data();
    const int level = piece->equip().level();
    // Going up from level 0 costs 200 gold, from level 4 it costs 1000. The sum is 64-bit, so a
    // large level cannot overflow it.
    const long long gold = 200LL * level + 200;
    if (d.gold() < gold) {
        reslt = true;
        state = 2;
        co_return;
    }
    const bool weapon = Equip::Type(*piece) == ItemType::Weapon;
    const char* label = weapon ? "WeaponPlus" : "EquipPlus";
    // The has_ test comes first because the mutable_ call would create a missing stack inside the
    // record.
    rec::Item* stack = weapon ? (d.has_weaponplus() ? d.mutable_weaponplus() : nullptr)
                              : (d.has_equipplus() ? d.mutable_equipplus() : nullptr);
    // The raise from level 4 to 5 needs 5 material.
    if (!stack || !IsMaterial(*stack) || Item::Count(*stack) < static_cast<long long>(level) + 1) {
        reslt = true;
        state = 1;
        co_return;
    }
    d.set_gold(static_cast<int>(d.gold() - gold));
    TakeMaterial(*stack, level + 1);
    QueueEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Gold));
    QueueEvent(std::make_shared<EquipPlusMaterialChangeEvent>());
    Reports().CostCurrecy(ItemType::Gold, label, static_cast<int>(gold));

    piece->mutable_equip()->set_level(level + 1);
    PrefileData::GetIns()->SavePrefile();
    QueueEvent(std::make_shared<EquipChangeEvent>());
    TaskDataConfig::GetIns().SetTriggerAchievementTask(TaskType::EquipPlusLevel, 0, 1);
    TotalAttData::GetIns().ReloadTotalAtt();
    reslt = true;
    state = 0;
    Reports().EquipPlus(Equip::Name(*piece), level + 1);
    co_await engine::NextFrame();
}

}  // namespace game
