/*
 * Loads the chapter box table once and works out which box a mode currently offers. The table
 * stays constant; what the player has claimed lives in the progress record and is read through
 * LevelRewardData. GetIns brings the claim states up to date before handing out the instance, so a
 * newly configured box gets its entry without a separate step.
 */
#include "data/chapterboxes/LevelRewardConfig.h"

#include <algorithm>

#include "core/ResLoader.h"
#include "data/record/GameModeConfig.h"
#include "data/chapterboxes/LevelRewardData.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// SetTable and Reset destroy the held instance, so references from GetIns and box pointers must
// not be kept across them.
std::unique_ptr<LevelRewardConfig>& Slot() {
    static std::unique_ptr<LevelRewardConfig> ins;
    return ins;
}

// Adds the boxes of one list missing from the claim states; true when it added any.
bool AddMissing(const google::protobuf::RepeatedPtrField<rec::LevelRewardData>& boxes,
                google::protobuf::RepeatedPtrField<rec::IntIntEntry>& states) {
    bool added = false;
    for (const rec::LevelRewardData& box : boxes) {
        // Existing entries keep their value, so claims survive a table change. The search also
        // sees entries just added, so an id repeated in the list is added once.
        bool known = std::any_of(states.begin(), states.end(), [&](const rec::IntIntEntry& e) { return e.key() == box.id(); });
        if (known) continue;
        rec::IntIntEntry* e = states.Add();
        e->set_key(box.id());
        e->set_value(0);
        added = true;
    }
    return added;
}

}  // namespace

LevelRewardConfig& LevelRewardConfig::GetIns() {
    std::unique_ptr<LevelRewardConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<const rec::LevelRewardConfig> table = ResLoader::GetData<rec::LevelRewardConfig>(
            ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::LevelRewardConfig);
        if (!table) {
            engine::LogError("LevelRewardConfig: the chapter box table is missing; no chapter box is offered");
            // The empty table is kept like a real one: callers get empty lists, and the load is
            // not tried again until Reset.
            table = std::make_shared<const rec::LevelRewardConfig>();
        }
        slot.reset(new LevelRewardConfig(std::move(table)));
    }
    // Runs on every call because the record may be loaded after the table. Init must not call
    // GetIns, which would recurse.
    slot->Init();
    return *slot;
}

void LevelRewardConfig::Init() {
    if (!PrefileData::IsLoaded()) return;
    PrefileData& record = *PrefileData::GetIns();
    if (AddMissing(m_table->levelrewarddatas(), *record.Data().mutable_levelboxstates())) record.SavePrefile();
    if (AddMissing(m_table->hardlevelrewarddatas(), *record.Data().mutable_hardlevelboxstates())) record.SavePrefile();
}

const google::protobuf::RepeatedPtrField<rec::LevelRewardData>& LevelRewardConfig::GetLevelRewardDatas(int mode) const {
    return mode == 0 ? m_table->levelrewarddatas() : m_table->hardlevelrewarddatas();
}

const rec::LevelRewardData* LevelRewardConfig::GetLevelRewardByID(int id, int mode) const {
    for (const rec::LevelRewardData& box : GetLevelRewardDatas(mode))
        if (box.id() == id) return &box;
    return nullptr;
}

LevelRewardConfig::BoxList LevelRewardConfig::GetAllLevelRewardDatas(int mode) const {
    // GameModeConfig is asked for mode 0 or 1 only, so every non-zero mode counts as hard here
    // too.
    const int chapters = GameModeConfig::GetIns().ChapterCount(mode == 0 ? 0 : 1);
    std::vector<BoxList> groups(static_cast<size_t>(std::max(0, chapters)));
    for (const rec::LevelRewardData& box : GetLevelRewardDatas(mode)) {
        if (box.group() < 1 || box.group() > chapters) {
            engine::LogWarning("LevelRewardConfig: box " + std::to_string(box.id()) + " names chapter " +
                               std::to_string(box.group()) + ", which its mode does not have; it is left out");
            continue;
        }
        // Chapters are numbered from 1, so a box of chapter 3 goes into groups[2]; the check above
        // keeps the index in range.
        groups[static_cast<size_t>(box.group() - 1)].push_back(&box);
    }
    BoxList all;
    for (const BoxList& g : groups) all.insert(all.end(), g.begin(), g.end());
    return all;
}

// Walks the boxes in configuration order. If box 2 requires box 1 and box 3 requires box 2, a
// player who claimed only box 1 gets box 2: box 1 is skipped and box 2's prerequisite is claimed.
const rec::LevelRewardData* LevelRewardConfig::GetCurrLevelRewardData(int mode) const {
    const auto& boxes = GetLevelRewardDatas(mode);
    for (const rec::LevelRewardData& box : boxes) {
        if (LevelRewardData::IsGetReward(box)) continue;
        if (box.prerewardid() == 0) return &box;
        // The prerequisite is searched in the same mode; an id not found there keeps the box from
        // being offered.
        const rec::LevelRewardData* pre = GetLevelRewardByID(box.prerewardid(), mode);
        if (pre && LevelRewardData::IsGetReward(*pre)) return &box;
    }
    // A fully claimed chain keeps showing its final box.
    BoxList all = GetAllLevelRewardDatas(mode);
    if (!all.empty() && LevelRewardData::IsGetReward(*all.back())) return &boxes[boxes.size() - 1];
    return nullptr;
}

bool LevelRewardConfig::IsExitReward() const {
    if (!PrefileData::IsLoaded()) return false;
    const rec::LevelRewardData* box = GetCurrLevelRewardData(PrefileData::GetIns()->LevelMode());
    // The claimed test is needed because the current box may be the final one of a finished chain,
    // which is already claimed.
    return box && LevelRewardData::IsPassLevel(*box) && !LevelRewardData::IsGetReward(*box);
}

void LevelRewardConfig::SetTable(rec::LevelRewardConfig table) {
    // Claim states for the new table are added by the next GetIns, not here.
    Slot().reset(new LevelRewardConfig(std::make_shared<const rec::LevelRewardConfig>(std::move(table))));
}

void LevelRewardConfig::Reset() { Slot().reset(); }

}  // namespace game
