/*
 * Answers questions about the equipment in the loaded progress record, orders equipment and reward
 * lists for display, and announces what a grant changed. The equipment queries run through Filter,
 * which collects pointers into the record, so sorting a result never reorders the record itself.
 * All sorts share one stable bubble sort and differ only in their comparison. RewardRefresh
 * expects items that were already applied, as TestReward shows: it changes the record, loots each
 * piece, saves, and then passes the list on.
 */
#include "data/inventory/ItemConfig.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <cmath>

#include "core/GameMain.h"
#include "data/inventory/ChestKeyChangeEvent.h"
#include "data/record/CurrencyChangeEvent.h"
#include "data/record/DataRandom.h"
#include "data/equipment/Equip.h"
#include "data/equipment/EquipChangeEvent.h"
#include "data/equipment/EquipPlusMaterialChangeEvent.h"
#include "data/record/GameModeConfig.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/inventory/RedPointManager.h"
#include "data/record/TaskDataConfig.h"
#include "data/record/TrackingReports.h"

namespace game {
namespace {

constexpr int kWeaponMaterialId = 180067;
constexpr int kEquipMaterialId = 180069;

// The bubble sort every list sort uses: adjacent pairs, the second goes first when goesFirst
// says so; equal entries never swap, so the order is stable.
template <class T, class Pred>
void BubbleSort(std::vector<T>& list, Pred goesFirst) {
    // Entries must not be null, because every comparison dereferences them. The number of passes
    // depends only on the list size, so the sort ends even when a comparison is not a consistent
    // order, for example when an entry without a record ties with both of two entries that differ
    // in type. std::sort would have undefined behaviour there.
    const size_t n = list.size();
    if (n < 2) return;
    for (size_t pass = 0; pass + 1 < n; ++pass)
        for (size_t i = 0; i + 1 < n - pass; ++i)
            if (goesFirst(*list[i + 1], *list[i])) std::swap(list[i], list[i + 1]);
}

// The record's item type of an item; nothing without a record.
std::optional<int> TypeOf(const rec::Item& item) {
    const rec::ItemData* cfg = Item::ItemData(item);
    if (!cfg) return std::nullopt;
    return static_cast<int>(cfg->itemtype());
}

// An item without a record counts as no equipment.
bool IsEquipRecord(const rec::Item& item) {
    std::optional<int> t = TypeOf(item);
    return t && IsEquipType(static_cast<ItemType>(*t));
}

// b's record type is lower than a's; false when either has no record (it beats nothing).
bool TypeLower(const rec::Item& b, const rec::Item& a) {
    std::optional<int> tb = TypeOf(b), ta = TypeOf(a);
    return tb && ta && *tb < *ta;
}

// Callers add in long long first, so the sum cannot overflow before it is limited: 2147000000 +
// 1000000 gives 2148000000, which is stored as 2147483647.
int Clamped(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

void Queue(std::shared_ptr<EventData> e) { GameMain::GetIns().GetGameEventSystem().AddEvent(std::move(e)); }

}  // namespace

// A group's index in this list is its display position, from 0 for Gold to 8 for Equip, so
// reordering the entries reorders the reward display.
ItemConfig::ItemConfig()
    : m_rewardsort{ItemGroup::Gold,       ItemGroup::Gem,      ItemGroup::Energy,  ItemGroup::Exp,  ItemGroup::EquipPlus,
                   ItemGroup::WeaponPlus, ItemGroup::ChestKey, ItemGroup::Potions, ItemGroup::Equip} {}

ItemConfig& ItemConfig::GetIns() {
    static ItemConfig ins;
    return ins;
}

google::protobuf::RepeatedPtrField<rec::Item>* ItemConfig::GetEquipList() {
    PrefileData* p = PrefileData::GetIns();
    return p ? p->Data().mutable_equiplist() : nullptr;
}

ItemConfig::EquipList ItemConfig::Filter(int worn) {
    EquipList out;
    PrefileData* p = PrefileData::GetIns();
    if (!p) return out;
    // With -1 the first test already accepts the piece; with 1 or 0 the piece must match the worn
    // state asked for.
    for (rec::Item& piece : *p->Data().mutable_equiplist())
        if (worn < 0 || (worn == 1) == Equip::IsEquiped(piece)) out.push_back(&piece);
    return out;
}

ItemConfig::EquipList ItemConfig::GetAllEquipList() { return Filter(-1); }
ItemConfig::EquipList ItemConfig::GetEquipedList() { return Filter(1); }
ItemConfig::EquipList ItemConfig::GetUnEquipList() { return Filter(0); }

ItemConfig::EquipList ItemConfig::GetGunList() {
    EquipList out;
    for (rec::Item* piece : Filter(-1))
        if (Equip::Type(*piece) == ItemType::Weapon) out.push_back(piece);
    return out;
}

bool ItemConfig::IsExitGuned() {
    for (rec::Item* piece : Filter(1))
        if (Equip::Type(*piece) == ItemType::Weapon) return true;
    return false;
}

bool ItemConfig::IsExitPlusGuned() {
    for (rec::Item* piece : Filter(1))
        if (Equip::Type(*piece) == ItemType::Weapon && Equip::IsCanPlus(*piece)) return true;
    return false;
}

rec::Item* ItemConfig::GetEquipedEquipByType(ItemType itemType) {
    // A piece without a record is passed over before its type is compared, so it can never be
    // returned for any slot.
    for (rec::Item* piece : Filter(1))
        if (Equip::EquipData(*piece) && Equip::Type(*piece) == itemType) return piece;
    return nullptr;
}

rec::Item* ItemConfig::GetEquipByID(int id) {
    for (rec::Item* piece : Filter(-1))
        if (piece->id() == id) return piece;
    return nullptr;
}

// Quality 3 level 10 goes before quality 3 level 5, and both go before quality 2 level 30. When
// either piece lacks a record the type step is skipped and the record id decides.
void ItemConfig::EquipListByQualitySort(EquipList& list) {
    BubbleSort(list, [](const rec::Item& b, const rec::Item& a) {
        const rec::Equip& eb = b.equip();
        const rec::Equip& ea = a.equip();
        if (eb.quality() != ea.quality()) return eb.quality() > ea.quality();
        if (eb.level() != ea.level()) return eb.level() > ea.level();
        std::optional<int> tb = TypeOf(b), ta = TypeOf(a);
        if (tb && ta && *tb != *ta) return *tb < *ta;
        return b.itemplantformid() < a.itemplantformid();
    });
}

void ItemConfig::EquipListByTypeSort(EquipList& list) {
    BubbleSort(list, [](const rec::Item& b, const rec::Item& a) {
        std::optional<int> tb = TypeOf(b), ta = TypeOf(a);
        if (tb && ta && *tb != *ta) return *tb > *ta;
        const rec::Equip& eb = b.equip();
        const rec::Equip& ea = a.equip();
        if (eb.level() != ea.level()) return eb.level() > ea.level();
        if (eb.quality() != ea.quality()) return eb.quality() > ea.quality();
        return b.itemplantformid() < a.itemplantformid();
    });
}

// Only the local list of pointers is sorted; the record keeps its own order.
ItemConfig::EquipList ItemConfig::GetAllEquipListByQualitySort() {
    EquipList l = GetAllEquipList();
    EquipListByQualitySort(l);
    return l;
}

ItemConfig::EquipList ItemConfig::GetUnEquipListByQualitySort() {
    EquipList l = GetUnEquipList();
    EquipListByQualitySort(l);
    return l;
}

ItemConfig::EquipList ItemConfig::GetAllEquipListByTypeSort() {
    EquipList l = GetAllEquipList();
    EquipListByTypeSort(l);
    return l;
}

ItemConfig::EquipList ItemConfig::GetUnEquipListByTypeSort() {
    EquipList l = GetUnEquipList();
    EquipListByTypeSort(l);
    return l;
}

// Relies on the quality sort: equal qualities stand next to each other, highest first, so one
// running count is enough and the first quality to reach three is the highest one. Qualities 4, 3,
// 3, 3 restart the count at the first 3 and return 3 at the last piece, provided the records of
// the later two allow a quality above 3.
int ItemConfig::IsEquipCanUpQuality() {
    int quality = 0;
    int count = 0;
    for (rec::Item* piece : GetAllEquipListByQualitySort()) {
        int q = piece->equip().quality();
        if (q != quality) {
            quality = q;
            count = 1;
            continue;
        }
        const rec::ItemData* cfg = Equip::EquipData(*piece);
        if (cfg && quality < cfg->equipdata().maxquality()) {
            ++count;
            if (count > 2) return quality;
        }
    }
    return -1;
}

// Pointers from earlier list queries must not be used after this. The ids can restart because no
// piece is left in the list that GetEquipByID could confuse with a new one.
void ItemConfig::RemoveAllEquip() {
    PrefileData* p = PrefileData::GetIns();
    if (!p) return;
    p->Data().clear_equiplist();
    p->Data().set_itemid(0);
}

void ItemConfig::ItemDataListSortByTypeAndQuality(ItemList& list) {
    BubbleSort(list, [](const rec::Item& b, const rec::Item& a) {
        // Quality counts only when both neighbours are equipment; any other pair is ordered by
        // type alone, and an item without a record never moves ahead here.
        if (!IsEquipRecord(a)) return TypeLower(b, a);
        if (b.has_equip()) {
            if (b.equip().quality() != a.equip().quality()) return b.equip().quality() > a.equip().quality();
            return TypeLower(b, a);
        }
        return TypeLower(b, a);
    });
}

// A group outside the list shares position 0 with Gold, so the result alone does not tell whether
// the group was found.
int ItemConfig::GetIndexByItemGroup(ItemGroup group) const {
    auto it = std::find(m_rewardsort.begin(), m_rewardsort.end(), group);
    return it == m_rewardsort.end() ? 0 : static_cast<int>(it - m_rewardsort.begin());
}

void ItemConfig::RewardShowSort(ItemList& list) {
    // Items without a group also get position 0 and are shown among the gold at the front.
    auto position = [this](const rec::Item& item) {
        std::optional<ItemGroup> g = Item::GetItemGroup(item);
        return g ? GetIndexByItemGroup(*g) : 0;
    };
    BubbleSort(list, [&](const rec::Item& b, const rec::Item& a) {
        if (a.has_equip() && b.has_equip()) {
            if (b.equip().quality() != a.equip().quality()) return b.equip().quality() > a.equip().quality();
            return TypeLower(b, a);
        }
        return position(b) < position(a);
    });
}

bool ItemConfig::IsHaveType(const std::vector<ItemGroup>& list, ItemGroup type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Draws a point in the summed weights and walks along them until it is used up. For weights 1, 3,
// 6 the sum is 10; a draw of 3.5 leaves 2.5 after the first weight and -1 + 0.5 after the second,
// so index 1 is returned. An entry of weight 0 is not chosen by the walk, since subtracting it
// cannot turn the rest negative.
int ItemConfig::GetIndexByWeights(const std::vector<float>& list) {
    float sum = 0;
    for (float w : list) sum += w;
    // Written as a negated comparison so that a NaN sum also ends here, along with zero and
    // negative sums.
    if (list.empty() || !(sum > 0)) return 0;
    // The data draws share one generator, so a seeded run draws the same items again.
    float rest = DataRandom::Value(0, sum);
    // A draw equal to the sum would leave exactly 0 after the last weight and match no entry, so
    // it is moved to the next smaller float.
    if (rest >= sum) rest = std::nextafter(sum, 0.0f);
    for (size_t i = 0; i < list.size(); ++i) {
        rest -= list[i];
        if (rest < 0) return static_cast<int>(i);
    }
    return 0;
}

// Works in two passes. The first handles each item, so amounts are counted in full, and collects
// the distinct groups; the second queues change events per group. Gold items of 100 and 50 give
// two achievement updates and two analytics reports, but one red point refresh and one currency
// event.
void ItemConfig::RewardRefresh(const ItemList& itemdatalist, const std::string& rewardtype) {
    std::vector<ItemGroup> seen;
    for (const std::shared_ptr<rec::Item>& item : itemdatalist) {
        if (!item) continue;
        std::optional<ItemGroup> group = Item::GetItemGroup(*item);
        if (!group) continue;
        bool first = !IsHaveType(seen, *group);
        if (first) seen.push_back(*group);
        switch (*group) {
            case ItemGroup::Gold:
                if (first) RedPointManager::GetIns().RefreshRedPointState(RedPointType::EquipPlus);
                TaskDataConfig::GetIns().SetTriggerAchievementTask(TaskType::GetGoldNum, 0, Item::Count(*item));
                TrackingReports::Get().GetCurrecy(ItemType::Gold, rewardtype, Item::Count(*item));
                break;
            case ItemGroup::Gem: TrackingReports::Get().GetCurrecy(ItemType::Gem, rewardtype, Item::Count(*item)); break;
            case ItemGroup::EquipPlus:
            case ItemGroup::WeaponPlus:
                if (first) RedPointManager::GetIns().RefreshRedPointState(RedPointType::EquipPlus);
                break;
            case ItemGroup::Equip: TaskDataConfig::GetIns().SetTriggerAchievementTask(TaskType::GetEquipNum, 0, 1); break;
            default: break;
        }
    }

    // When gold, gem and energy all occur, a single event for all currencies replaces the three
    // separate ones; with only two of them, each queues its own.
    bool allCurrencies = IsHaveType(seen, ItemGroup::Gold) && IsHaveType(seen, ItemGroup::Gem) &&
                         IsHaveType(seen, ItemGroup::Energy);
    if (allCurrencies) Queue(std::make_shared<CurrencyChangeEvent>(ItemType::All));
    for (ItemGroup g : seen) {
        switch (g) {
            case ItemGroup::Gold:
                if (!allCurrencies) Queue(std::make_shared<CurrencyChangeEvent>(ItemType::Gold));
                break;
            case ItemGroup::Gem:
                if (!allCurrencies) Queue(std::make_shared<CurrencyChangeEvent>(ItemType::Gem));
                break;
            case ItemGroup::Energy:
                if (!allCurrencies) Queue(std::make_shared<CurrencyChangeEvent>(ItemType::Energy));
                break;
            case ItemGroup::EquipPlus:
            case ItemGroup::WeaponPlus: Queue(std::make_shared<EquipPlusMaterialChangeEvent>()); break;
            case ItemGroup::ChestKey: Queue(std::make_shared<ChestKeyChangeEvent>()); break;
            case ItemGroup::Equip: Queue(std::make_shared<EquipChangeEvent>()); break;
            default: break;
        }
    }
}

void ItemConfig::TestReward(int testlevel) {
    if (testlevel < 1) return;
    PrefileData* p = PrefileData::GetIns();
    if (!p) return;
    for (int step = 1; step <= kTutorialStepLast; ++step) p->SetTutorialStepState(static_cast<TutorialStep>(step), 1, true);

    GameModeConfig& modes = GameModeConfig::GetIns();
    for (int mode = 0; mode < 2; ++mode) {
        // Every chapter of modes 0 and 1 is set to its full map count; a chapter without a known
        // count keeps its progress.
        int chapters = p->GetLevelDatas(mode)->size();
        for (int c = 0; c < chapters; ++c)
            if (std::optional<int> maps = modes.GetMaxLevelCount(mode, c)) p->SetLevelData(mode, c, *maps);
    }

    rec::PrefileData& d = p->Data();
    // Gives level 10 for testlevel 1, level 20 for 2 and level 30 from 3 on.
    d.set_level(testlevel <= 2 ? testlevel * 10 : 30);
    constexpr int kPack = 1000000;
    d.set_gold(Clamped(static_cast<long long>(d.gold()) + kPack));
    d.set_gem(Clamped(static_cast<long long>(d.gem()) + kPack));
    // Gold and gem are added to the record directly and never enter the pack, so RewardRefresh
    // will not report them and it is done here.
    TrackingReports::Get().GetCurrecy(ItemType::Gold, "TestReward", kPack);
    TrackingReports::Get().GetCurrecy(ItemType::Gem, "TestReward", kPack);

    ItemList pack;
    for (const rec::ItemData* cfg : ItemDataConfig::GetIns().GetAllItemDatas()) {
        ItemType t = ItemData::Type(*cfg);
        // Records without equipment data are left out because the maximum quality and level are
        // read from it below.
        if (!IsEquipType(t) || t == ItemType::Wing || !cfg->has_equipdata()) continue;
        bool small = testlevel <= 2;
        std::shared_ptr<rec::Item> piece = ItemData::Reward(*cfg, small ? testlevel : cfg->equipdata().maxquality());
        if (!piece) continue;
        // Testlevel 1 gives level 0, testlevel 2 gives level 10, and higher ones the record's
        // maximum. The level is set before Loot so that the piece is applied with it.
        piece->mutable_equip()->set_level(small ? testlevel * 10 - 10 : cfg->equipdata().maxlevel());
        Item::Loot(*piece);
        pack.push_back(piece);
    }
    int n = testlevel == 1 ? 100 : testlevel == 2 ? 1000 : 10000;
    for (int id : {kWeaponMaterialId, kEquipMaterialId}) {
        if (std::shared_ptr<rec::Item> material = ItemData::Reward(id, n)) {
            Item::Loot(*material);
            pack.push_back(material);
        }
    }
    p->SavePrefile();
    RewardRefresh(pack, "TestReward");
}

}  // namespace game
