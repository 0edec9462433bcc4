// Save and load of a well-filled progress record: 200 items, 50 equipment pieces, 9 talents and
// 30 achievements. Saving includes the atomic write (temporary file, flush to disk, rename).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <google/protobuf/text_format.h>

#include "data/record/GameModeConfig.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/files/RecordFile.h"
#include "engine/log/Log.h"
#include "engine/platform/Storage.h"

namespace {

using game::PrefileData;

// Times saving and loading a progress record against real files in a temporary directory. The
// fixture here points the engine's storage at a new directory and installs small item and game
// mode tables, so it has to be constructed before the first load and outlive every use of the
// record. Each benchmark then loads a record, fills it in memory and, where reading is measured,
// saves it once before the timed loop. The engine class of the same name must be written with its
// namespace, as the plain name means this fixture.
class Storage {
public:
    Storage() {
        char tmpl[] = "/tmp/h7-bench-XXXXXX";
        // mkdtemp replaces the X characters in the buffer itself and returns a pointer to it, so
        // the path is copied into the string that the destructor uses after the buffer is gone.
        m_dir = mkdtemp(tmpl);
        engine::Storage::SetRoot(m_dir);
        rec::ItemDataConfig items;
        google::protobuf::TextFormat::ParseFromString(R"(
            itemDatas { key: 140001 value { ID: 140001 itemType: Actor actorData { index: 0 } } }
            itemDatas { key: 140002 value { ID: 140002 itemType: Actor actorData { index: 1 } } }
            itemDatas { key: 190001 value { ID: 190001 itemType: ChestKey chestKeyData { keyType: Little } } })",
                                                      &items);
        game::ItemDataConfig::SetTable(items);
        rec::GameModeConfig modes;
        google::protobuf::TextFormat::ParseFromString(R"(
            gameModeDatas { levelDatas: ["n1", "n2", "n3"] sceneDatas: ["a", "b", "c"] }
            gameModeDatas { levelDatas: ["h1", "h2"] sceneDatas: ["a", "b"] })",
                                                      &modes);
        game::GameModeConfig::SetConfig(modes, [](const std::string&) { return nullptr; });
    }
    ~Storage() {
        // The loaded record is dropped and the storage root changed before the directory is
        // deleted, so neither still refers to it at that point.
        PrefileData::Forget();
        engine::Storage::SetRoot("");
        std::filesystem::remove_all(m_dir);
    }

private:
    std::string m_dir;
};

// Single values are overwritten but lists are appended to, so this expects a newly loaded record;
// a second call on the same one would double the lists.
void Fill(rec::PrefileData& d) {
    d.set_gold(123456);
    d.set_gem(7890);
    d.set_energy(25);
    d.set_level(37);
    d.set_exp(4321);
    for (int i = 0; i < 9; ++i) {
        d.add_talentlevels(5 + i);
        d.add_talentrunes(i % 3);
    }
    for (int i = 0; i < 50; ++i) {
        rec::Item* piece = d.add_equiplist();
        // Six template ids take turns, from 40001 to 90001 in steps of 10000. Only the first six
        // pieces get a position, 1 to 6, and the rest get 0: piece 7 has template 50001, level 7,
        // quality 1 and position 0.
        piece->set_itemplantformid(40001 + (i % 6) * 10000);
        piece->set_id(i);
        piece->mutable_equip()->set_level(i % 30);
        piece->mutable_equip()->set_quality(i % 6);
        piece->mutable_equip()->set_equippos(i < 6 ? i + 1 : 0);
    }
    // The pieces above use ids 0 to 49, so 50 is the first one not taken.
    d.set_itemid(50);
    for (int i = 0; i < 200; ++i) {
        rec::Item* item = d.add_chestkeylist();
        item->set_itemplantformid(190001);
        item->mutable_chestkey()->set_count(i + 1);
    }
    d.mutable_equipplus()->mutable_equipplus()->set_count(340);
    d.mutable_weaponplus()->mutable_weaponplus()->set_count(120);
    for (int i = 0; i < 30; ++i) {
        rec::AchievementData* a = d.add_achievementdatalist();
        a->set_id(1000 + i);
        a->set_tasktype(1 + i % 17);
        a->set_tasktargetcount(100 * (i + 1));
        // Links the achievements into a chain: 1001 names 1000 as its predecessor, 1002 names
        // 1001, and the first has 0.
        a->set_preachievementid(i ? 999 + i : 0);
        a->set_nameid(14100 + i);
        a->set_desid(14200 + i);
        a->set_taskicon("task" + std::to_string(i % 5));
        // Reward ids and counts are parallel lists, so they are added in pairs: 500 of 10034, then
        // 20 of 20035.
        a->add_rewarditemids(10034);
        a->add_rewarditemcount(500);
        a->add_rewarditemids(20035);
        a->add_rewarditemcount(20);
        a->set_completecount(37 * i);
        a->set_isgetreward(i % 4 == 0);
    }
    for (int i = 1; i <= 19; ++i) {
        rec::IntIntEntry* e = d.add_tutorialstepstates();
        e->set_key(i);
        e->set_value(1);
    }
    for (int i = 0; i < 27; ++i) {
        rec::IntIntEntry* e = d.add_runeredpointstates();
        e->set_key(i + 1);
        e->set_value(2);
    }
    d.set_energyrestoretime("2024-03-15 12:00:00");
    d.set_dailyrefreshtime("2024-03-15 08:00:00");
}

void BM_SavePrefile(benchmark::State& state) {
    engine::SetLogEcho(false);
    Storage storage;
    PrefileData* p = PrefileData::LoadPrefileData("bench");
    Fill(p->Data());
    // This is the length of the record in protobuf's binary encoding, taken once before timing,
    // and not a measurement of the file on disk.
    state.counters["bytes"] = static_cast<double>(p->Data().ByteSizeLong());
    for (auto _ : state) benchmark::DoNotOptimize(p->SavePrefile());
}
BENCHMARK(BM_SavePrefile)->Unit(benchmark::kMicrosecond);

// The whole sign-in load: read, decode, repair, fit and the save it ends with.
void BM_LoadPrefileData(benchmark::State& state) {
    engine::SetLogEcho(false);
    Storage storage;
    Fill(PrefileData::LoadPrefileData("bench")->Data());
    // Fill changed only the record in memory; without this save the timed loads would not read the
    // filled data.
    PrefileData::GetIns()->SavePrefile();
    for (auto _ : state) benchmark::DoNotOptimize(PrefileData::LoadPrefileData("bench"));
}
BENCHMARK(BM_LoadPrefileData)->Unit(benchmark::kMicrosecond);

// Reading and decoding the file alone.
void BM_ReadPrefileFile(benchmark::State& state) {
    engine::SetLogEcho(false);
    Storage storage;
    Fill(PrefileData::LoadPrefileData("bench")->Data());
    PrefileData::GetIns()->SavePrefile();
    rec::PrefileData record;
    // Decodes into a local record and leaves the PrefileData instance alone, so the gap to
    // BM_LoadPrefileData is the cost of the repair, the fit and the closing save.
    for (auto _ : state) benchmark::DoNotOptimize(game::RecordFile::Load(PrefileData::prefilepath, record));
}
BENCHMARK(BM_ReadPrefileFile)->Unit(benchmark::kMicrosecond);

}  // namespace
