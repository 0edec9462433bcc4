/*
 * Keeps the buff table as one process-wide object and filters and draws offers from it.
 * GetRandomBuff starts from GetCanRandomBuff, which puts each entry through BuffIsAdd and the take
 * limit, then drops random entries until the count fits. The run's taken list is only read here,
 * from the run data passed in or from the game root's chosen run. An entry's id is its index in
 * m_datas, so the taken ids and the tutorial entry depend on the table's order.
 */
#include "ui/run/BuffDataConfig.h"

#include <algorithm>

#include "combat/actors/ActorWeapon.h"
#include "combat/weapons/Weapon.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "data/record/DataRandom.h"
#include "data/run/GameData.h"
#include "data/record/PrefileData.h"
#include "data/record/TutorialStep.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// The one holder behind GetIns, SetTable and Reset. Replacing or clearing it destroys the entries,
// so pointers taken before must not be used after.
std::unique_ptr<BuffDataConfig>& Slot() {
    static std::unique_ptr<BuffDataConfig> ins;
    return ins;
}

// The list holds an id once per take, so counting copies gives the takes: in {4, 7, 4}, id 4 was
// taken twice.
int TakenCount(const GameData& gamedata, int id) {
    const auto& ids = gamedata.Data().buffids();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
}

}  // namespace

BuffDataConfig::BuffDataConfig(const rec::BuffDataConfig& table) {
    m_datas.reserve(table.buffdatas_size());
    for (int i = 0; i < table.buffdatas_size(); ++i) m_datas.push_back(std::make_unique<BuffData>(i, table.buffdatas(i)));
}

BuffDataConfig& BuffDataConfig::GetIns() {
    std::unique_ptr<BuffDataConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<rec::BuffDataConfig> table =
            ResLoader::GetData<rec::BuffDataConfig>(ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::BuffDataConfig);
        if (!table) {
            engine::LogError("BuffDataConfig: the buff table is missing; no buff can be offered");
            // The empty table is stored too, so later calls find the slot filled and neither load
            // nor log again.
            table = std::make_shared<rec::BuffDataConfig>();
        }
        slot.reset(new BuffDataConfig(*table));
    }
    return *slot;
}

void BuffDataConfig::SetTable(const rec::BuffDataConfig& table) { Slot().reset(new BuffDataConfig(table)); }

void BuffDataConfig::Reset() { Slot().reset(); }

const BuffData* BuffDataConfig::GetBuffDataByID(int id) const {
    if (id < 0 || id >= static_cast<int>(m_datas.size())) return nullptr;
    return m_datas[id].get();
}

bool BuffDataConfig::BuffIsAdd(const BuffData& data, int lvgroup, rec::WeaponData::WeaponType wptype,
                               rec::BuffData::BuffRandomType buffRandomType) {
    const rec::BuffData& r = data.Record();
    // An entry opens at its minimum group and stays open: with 2, group 1 is refused and groups 2
    // and up pass.
    if (lvgroup < r.mingroupindex()) return false;
    if (r.buffrandomtype() != buffRandomType) return false;
    const auto& guns = r.weapontypelimit();
    // An empty gun list means every gun. The list stores enum values as plain ints, hence the
    // cast.
    return guns.empty() || std::find(guns.begin(), guns.end(), static_cast<int>(wptype)) != guns.end();
}

BuffDataConfig::BuffList BuffDataConfig::GetCanRandomBuff(const GameData& gamedata, rec::WeaponData::WeaponType weapontype,
                                                          rec::BuffData::BuffRandomType buffRandomType) const {
    BuffList out;
    for (const auto& d : m_datas) {
        if (!BuffIsAdd(*d, gamedata.Data().levelgroup(), weapontype, buffRandomType)) continue;
        int max = d->Record().maxcount();
        // A maxcount of 0 means no limit; with 2, the entry drops out once its id is in the list
        // twice.
        if (max != 0 && TakenCount(gamedata, d->ID) >= max) continue;
        out.push_back(d.get());
    }
    return out;
}

bool BuffDataConfig::TutorialDue(const GameData& gamedata) {
    // The step can be read only from a loaded profile; until then the tutorial counts as not due.
    if (gamedata.Data().playerlevel() != 0 || !PrefileData::IsLoaded()) return false;
    return !TutorialStepDone(TutorialStep::Move, PrefileData::GetIns()->GetTutorialStepState(TutorialStep::Move));
}

BuffDataConfig::BuffList BuffDataConfig::GetRandomBuff(int count, const GameData& gamedata,
                                                       rec::WeaponData::WeaponType weapontype,
                                                       rec::BuffData::BuffRandomType buffRandomType) const {
    BuffList offer = GetCanRandomBuff(gamedata, weapontype, buffRandomType);
    bool tutorial = TutorialDue(gamedata);
    // Held out so that the write to index 1 below cannot show it twice. That write replaces a
    // drawn entry, so the offer keeps its size.
    if (tutorial) std::erase_if(offer, [](const BuffData* d) { return d->ID == kTutorialBuffId; });
    // A negative count would keep the loop running on an empty offer; as 0 it ends there.
    count = std::max(count, 0);
    // Removing entries instead of picking them keeps table order and rules out duplicates: with 5
    // candidates and a count of 3, two random ones go.
    while (static_cast<int>(offer.size()) > count)
        offer.erase(offer.begin() + DataRandom::Range(0, static_cast<int>(offer.size())));
    // A short offer has no position 1 to place the tutorial entry at; it is left as drawn.
    if (tutorial && m_datas.size() > static_cast<size_t>(kTutorialBuffId) && offer.size() >= 2)
        offer[1] = m_datas[kTutorialBuffId].get();
    return offer;
}

BuffDataConfig::BuffList BuffDataConfig::GetGameBuffDataList() const {
    BuffList out;
    if (!GameMain::Exists() || !GameMain::GetIns().ChooseGameData) return out;
    // A buff taken twice appears twice.
    for (int id : GameMain::GetIns().ChooseGameData->Data().buffids())
        if (const BuffData* d = GetBuffDataByID(id)) out.push_back(d);
    return out;
}

rec::WeaponData::WeaponType BuffDataConfig::PlayerWeaponType() {
    if (!GameMain::Exists()) return rec::WeaponData::MachineGun;
    GameEntity* player = GameMain::GetIns().Player.Get();
    const ActorWeapon* weapons = player ? player->GetCom<ActorWeapon>() : nullptr;
    const Weapon* weapon = weapons ? weapons->GetCurrectWeapon() : nullptr;
    return weapon ? weapon->weaponData().weapontype() : rec::WeaponData::MachineGun;
}

}  // namespace game
