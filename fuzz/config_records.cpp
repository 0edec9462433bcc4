// The configuration records of the "_config" bundle: each input is decoded as every player-data
// table, installed as that table and read through the lookups that index into it, against a
// fresh progress record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "DispatchTask.pb.h"
#include "EnergyDataConfig.pb.h"
#include "IdleDataConfig.pb.h"
#include "ItemDataConfig.pb.h"
#include "LevelRewardConfig.pb.h"
#include "LootDataConfig.pb.h"
#include "LotteryDataConfig.pb.h"
#include "TaskDataConfig.pb.h"
#include "data/chapterboxes/LevelRewardConfig.h"
#include "data/claims/IdleDataConfig.h"
#include "data/dispatch/DispatchTaskDataConfig.h"
#include "data/energy/EnergyDataConfig.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/LootDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/record/TaskDataConfig.h"
#include "data/shop/LotteryDataConfig.h"
#include "engine/assets/DecodeRecord.h"
#include "fuzz/FuzzStorage.h"

namespace {

// Decodes the bytes as Record and, when they decode, installs the table; then the lookups run.
template <class Record, class Table, class Read>
void Try(std::string_view bytes, Read read) {
    Record record;
    // The same bytes are offered to every table, and the wire format carries no message name, so
    // an input may decode as several records or as none. A failed decode leaves before anything is
    // installed, so there is nothing to reset.
    if (!engine::ParseRecord(record, bytes, "fuzz")) return;
    Table::SetTable(std::move(record));
    read(Table::GetIns());
    // The table is shared state behind GetIns; without this reset one input's table would still be
    // installed when the next input runs.
    Table::Reset();
}

// Each id is used as a lookup key whether or not the decoded table has it, so both the found and
// the not-found paths run, with negative and zero keys included.
constexpr int kIds[] = {-1, 0, 1, 2, 5, 1001, 40006};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Must come first: it points the storage root at the scratch folder before the progress record
    // is loaded.
    game::fuzz::FuzzStorage::Folder();
    // The progress record outlives a call, so it is dropped before loading; otherwise lookups that
    // consult it could depend on earlier inputs.
    game::PrefileData::Forget();
    game::PrefileData::LoadPrefileData("fuzz");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    using namespace game;
    Try<rec::ItemDataConfig, ItemDataConfig>(bytes, [](ItemDataConfig& t) {
        for (int id : kIds) t.GetItemData(id);
        t.GetAllItemDatas();
    });
    Try<rec::LootDataConfig, LootDataConfig>(bytes, [](LootDataConfig& t) {
        for (int id : kIds) t.GetLootData(id);
    });
    Try<rec::EnergyDataConfig, EnergyDataConfig>(bytes, [](EnergyDataConfig& t) { t.energyData(); });
    Try<rec::IdleDataConfig, IdleDataConfig>(bytes, [](IdleDataConfig& t) {
        for (int id : kIds) t.GetIdleDataByClearLevel(id);
    });
    Try<rec::LotteryDataConfig, LotteryDataConfig>(bytes, [](LotteryDataConfig& t) { t.LotteryDatas(); });
    Try<rec::LevelRewardConfig, LevelRewardConfig>(bytes, [](LevelRewardConfig& t) {
        // Modes run one step below 0 and up to 2, and each is crossed with every id: 4 modes x 7
        // ids give 28 GetLevelRewardByID calls per decoded table.
        for (int mode : {-1, 0, 1, 2}) {
            t.GetAllLevelRewardDatas(mode);
            t.GetCurrLevelRewardData(mode);
            for (int id : kIds) t.GetLevelRewardByID(id, mode);
        }
        t.IsExitReward();
    });
    Try<rec::DispatchTaskDataConfig, DispatchTaskDataConfig>(bytes, [](DispatchTaskDataConfig& t) {
        for (int id : kIds) {
            t.GetDispatchTaskDataByID(id);
            t.GetDispatchTaskExtraBonusDataByClearLevel(id);
        }
        t.GetDispatchTaskExtraBonusDataByClearLevel();
    });
    Try<rec::TaskDataConfig, TaskDataConfig>(bytes, [](TaskDataConfig& t) {
        // Runs ahead of the lookups so that they read the table in the state Init leaves it.
        t.Init();
        for (int id : kIds) {
            t.GetAchievementDataByID(id);
            t.GetTaskDalayReward(id);
        }
        t.GetCurrAchievementDataList();
        t.GetRandomTaskDataList();
        t.GetDailyTaskCompletNum();
    });
    // Drops the record in memory and then the files on disk, so the next input inherits neither.
    game::PrefileData::Forget();
    game::fuzz::FuzzStorage::Clear();
    return 0;
}
