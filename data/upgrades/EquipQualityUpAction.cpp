/*
 * Rolls a chance to raise the first listed piece by one quality and consumes the others. The
 * constructor copies the pieces, DoAction checks the copies against the progress record and
 * refreshes them, GetRate adds up the chance from them, and RemoveViceEquip deletes the consumed
 * pieces and collects their refunds. m_equiplist keeps its copies after the deletion, so GetRate
 * still gives the same chance when a failed compose is rolled again.
 */
#include "data/upgrades/EquipQualityUpAction.h"

#include <algorithm>
#include <climits>
#include <set>

#include "combat/actors/TotalAttData.h"
#include "data/record/DataRandom.h"
#include "data/equipment/Equip.h"
#include "data/equipment/EquipChangeEvent.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/record/TaskDataConfig.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {
namespace {

constexpr int kWeaponMaterialId = 180067;
constexpr int kEquipMaterialId = 180069;
constexpr int kGoldId = 10034;

// Refund amounts are computed in 64 bits and are cut to the int range here instead of wrapping.
int Clamped(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Creates, applies and lists the refund of an item record, when the record exists.
void Refund(int itemid, long long para, ItemList& out) {
    if (!ItemDataConfig::GetIns().GetItemData(itemid)) return;
    std::shared_ptr<rec::Item> item = ItemData::Reward(itemid, Clamped(para));
    if (!item) return;
    Item::Loot(*item);
    out.push_back(item);
}

}  // namespace

EquipQualityUpAction::EquipQualityUpAction(const std::vector<rec::Item*>& pieces, engine::Ref<engine::SceneObject> caller,
                                           Callback cb)
    : DataAction(caller, std::move(cb)) {
    dataActionType = DataActionType::EquipQualityUp;
    // A null entry is remembered but not copied, so that the whole compose is refused later
    // instead of running with fewer pieces.
    for (const rec::Item* p : pieces) {
        if (p)
            m_equiplist.push_back(*p);
        else
            m_hasNull = true;
    }
}

rec::Item* EquipQualityUpAction::Piece() const {
    return m_equiplist.empty() ? nullptr : ItemConfig::GetIns().GetEquipByID(m_equiplist.front().id());
}

// A main piece with one of its own record and one of another type gives 20 + 40 + 10 = 70. The
// loop includes the main piece, so a list of one gives 20. The sum is not capped: four pieces of
// one record give 140.
float EquipQualityUpAction::GetRate() const {
    if (m_equiplist.empty()) return 0;
    const rec::Item& main = m_equiplist.front();
    ItemType mainType = Equip::Type(main);
    float rate = 0;
    for (const rec::Item& p : m_equiplist) {
        if (p.id() == main.id())
            rate += 20;
        else if (p.itemplantformid() == main.itemplantformid())
            rate += 40;
        else if (Equip::Type(p) == mainType)
            rate += 20;
        else
            rate += 10;
    }
    return rate;
}

// Runs before anything is rolled or consumed. The call to front needs a non-empty list, which
// DoAction tests first.
bool EquipQualityUpAction::Valid() const {
    if (m_hasNull) {
        engine::LogWarning("EquipQualityUpAction: the compose list holds an empty entry");
        return false;
    }
    std::set<int> seen;
    for (const rec::Item& p : m_equiplist) {
        if (!seen.insert(p.id()).second) {
            engine::LogWarning("EquipQualityUpAction: piece " + std::to_string(p.id()) + " is listed twice");
            return false;
        }
        if (!ItemConfig::GetIns().GetEquipByID(p.id())) {
            engine::LogWarning("EquipQualityUpAction: piece " + std::to_string(p.id()) + " is not owned");
            return false;
        }
    }
    if (!Equip::EquipData(m_equiplist.front())) {
        engine::LogWarning("EquipQualityUpAction: piece " + std::to_string(m_equiplist.front().id()) + " has no equipment record");
        return false;
    }
    return true;
}

void EquipQualityUpAction::RemoveViceEquip() {
    spendreturn.clear();
    google::protobuf::RepeatedPtrField<rec::Item>* owned = ItemConfig::GetIns().GetEquipList();
    if (!owned || m_equiplist.empty()) return;
    const int mainId = m_equiplist.front().id();
    for (const rec::Item& listed : m_equiplist) {
        if (listed.id() == mainId) continue;
        // The index is searched anew for each listed piece, because a deletion shifts the entries
        // behind it.
        int index = -1;
        for (int i = 0; i < owned->size(); ++i)
            if (owned->Get(i).id() == listed.id()) index = i;
        if (index < 0) continue;
        const rec::Item& piece = owned->Get(index);
        long long level = piece.equip().level();
        if (level > 0) {
            // This is the sum of what EquipLevelUpAction charged: level 3 took 1 + 2 + 3 = 6
            // material and 200 + 400 + 600 = 1200 gold, and both come back.
            long long n = level * (level + 1) / 2;
            Refund(Equip::Type(piece) == ItemType::Weapon ? kWeaponMaterialId : kEquipMaterialId, n, spendreturn);
            Refund(kGoldId, 200 * n, spendreturn);
        }
        owned->DeleteSubrange(index, 1);
    }
}

engine::Task EquipQualityUpAction::DoAction() {
    if (m_equiplist.empty() && !m_hasNull) co_return;
    if (!PrefileData::GetIns() || m_equiplist.empty() || !Valid()) {
        co_await engine::NextFrame();
        co_return;
    }
    // The copies date from the constructor, so they are replaced by the current pieces. Valid has
    // just found every id in the record, which is why the result is dereferenced without a test.
    for (rec::Item& listed : m_equiplist) listed = *ItemConfig::GetIns().GetEquipByID(listed.id());
    rec::Item* piece = Piece();
    // At the highest quality the action ends before the roll, so the other pieces are kept.
    if (piece->equip().quality() >= Equip::EquipData(*piece)->equipdata().maxquality()) {
        co_await engine::NextFrame();
        co_return;
    }
    m_rate = GetRate();
    // The comparison is strict: a chance equal to the drawn number fails.
    isSuccess = m_rate > static_cast<float>(DataRandom::Range(0, 100));
    if (isSuccess) piece->mutable_equip()->set_quality(piece->equip().quality() + 1);
    Reports().EquipCompose(Equip::Name(*piece), piece->equip().quality(), isSuccess ? "Success" : "Failure");

    // The other pieces go whether the roll succeeded or not. This happens before the save, so the
    // new quality, the removals and the refunds are saved together.
    RemoveViceEquip();
    PrefileData* record = PrefileData::GetIns();
    record->Data().set_equipdaynum(record->Data().equipdaynum() + 1);
    record->SavePrefile();
    if (!spendreturn.empty()) ItemConfig::GetIns().RewardRefresh(spendreturn, "EquipUpQuilityReturn");
    QueueEvent(std::make_shared<EquipChangeEvent>());
    TaskDataConfig::GetIns().SetTriggerAchievementTask(TaskType::EquipComposeNum, 0, 1);
    TotalAttData::GetIns().ReloadTotalAtt();
    reslt = true;
    co_await engine::NextFrame();
}

}  // namespace game
