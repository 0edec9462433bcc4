/*
 * Combines the static talent table with the player's saved levels and runes. A slot number is the
 * shared key: it indexes the table's talents, the parsed value rows and the record's level and
 * rune lists, so these must have matching lengths. The constructor parses the values and marks the
 * table valid or not, and GetIns then brings the record up to size before handing out the
 * instance. The queries build on Level, RuneIndex and ChosenRune, which fall back to 0 or null
 * when the table is invalid or no record is loaded.
 */
#include "data/talents/TalentDataConfig.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/ResLoader.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "engine/log/Log.h"

namespace game {
namespace {

std::unique_ptr<TalentDataConfig>& Slot() {
    static std::unique_ptr<TalentDataConfig> ins;
    return ins;
}

// Null until the record is loaded; callers treat that as no progress.
rec::PrefileData* Record() { return PrefileData::IsLoaded() ? &PrefileData::GetIns()->Data() : nullptr; }

// A slot outside the list reads as 0, which means level 0 or no rune.
int Entry(const google::protobuf::RepeatedField<int32_t>& list, int slot) {
    return slot >= 0 && slot < list.size() ? list.Get(slot) : 0;
}

// Only ever grows the list, so saved entries survive: 3 entries padded to 5 gain two zeros. The
// result tells the caller whether a save is due.
bool PadTo(google::protobuf::RepeatedField<int32_t>& list, int count) {
    bool grew = false;
    while (list.size() < count) {
        list.Add(0);
        grew = true;
    }
    return grew;
}

// Both comparisons are strict, so TotalAttStart itself is a boundary that belongs to neither
// group.
bool IsTotalType(int32_t type) { return type > static_cast<int32_t>(AttType::TotalAttStart); }
bool IsHeroType(int32_t type) { return type < static_cast<int32_t>(AttType::TotalAttStart); }

std::string Percent(float fraction) { return TalentDataConfig::FloatText(fraction * 100.0f) + "%"; }

}  // namespace

TalentDataConfig::TalentDataConfig(std::shared_ptr<const rec::TalentDataConfig> table) : m_table(std::move(table)) {
    ParseValues();
}

TalentDataConfig& TalentDataConfig::GetIns() {
    std::unique_ptr<TalentDataConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<const rec::TalentDataConfig> table = ResLoader::GetData<rec::TalentDataConfig>(
            ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::TalentConfig);
        if (!table) {
            engine::LogError("TalentConfig: the talent table is missing; no talents are known");
            table = std::make_shared<rec::TalentDataConfig>();
        }
        slot.reset(new TalentDataConfig(std::move(table)));
    }
    // Runs on each access, not just the first, because the record may be loaded after the table.
    // Once everything is in place it changes nothing and does not save.
    slot->Init();
    return *slot;
}

void TalentDataConfig::SetConfig(rec::TalentDataConfig table) {
    Slot().reset(new TalentDataConfig(std::make_shared<const rec::TalentDataConfig>(std::move(table))));
}

void TalentDataConfig::Reset() { Slot().reset(); }

// Reads the value rows from JSON text held in the table's configname field. It is all or nothing:
// a malformed entry or a wrong row count leaves m_values empty and m_valid false, which turns
// levels, runes and upgrades off.
void TalentDataConfig::ParseValues() {
    m_valid = false;
    m_values.clear();
    // With exceptions turned off, bad JSON yields a discarded value, which is not an array and so
    // fails the shape test.
    nlohmann::json js = nlohmann::json::parse(m_table->configname(), nullptr, false);
    std::vector<std::vector<float>> values;
    bool shaped = js.is_array();
    if (shaped) {
        for (const nlohmann::json& row : js) {
            std::vector<float>& out = values.emplace_back();
            if (!row.is_array()) shaped = false;
            for (const nlohmann::json& v : row.is_array() ? row : nlohmann::json::array()) {
                if (!v.is_number()) shaped = false;
                out.push_back(v.is_number() ? v.get<float>() : 0.0f);
            }
        }
    }
    if (!shaped) {
        engine::LogError("TalentConfig: the value table is not an array of number arrays");
        return;
    }
    if (static_cast<int>(values.size()) != PrefileData::TalentCount) {
        engine::LogError("天赋配置表长度错误！" + std::to_string(values.size()));
        return;
    }
    if (static_cast<int>(values.size()) != TalentCount()) {
        engine::LogError("天赋配置表和天赋数量不匹配：配置表长度" + std::to_string(values.size()) + "  天赋数量" +
                         std::to_string(TalentCount()));
        return;
    }
    m_values = std::move(values);
    m_valid = true;
}

void TalentDataConfig::Init() {
    rec::PrefileData* d = Record();
    if (!d) return;
    bool changed = PadTo(*d->mutable_talentlevels(), PrefileData::TalentCount);
    // PadTo stands on the left of the || so that it runs even when the first list has already
    // changed.
    changed = PadTo(*d->mutable_talentrunes(), PrefileData::TalentCount) || changed;
    for (const rec::TalentData& talent : m_table->talentdatas()) {
        for (const rec::RuneData& rune : talent.runedatas()) {
            bool known = false;
            // The scan includes entries added earlier in this same pass, so two runes sharing an
            // indexid get one entry.
            for (const rec::IntIntEntry& e : d->runeredpointstates()) known = known || e.key() == rune.indexid();
            if (known) continue;
            rec::IntIntEntry* e = d->add_runeredpointstates();
            e->set_key(rune.indexid());
            e->set_value(0);
            changed = true;
        }
    }
    if (changed) PrefileData::GetIns()->SavePrefile();
}

const rec::TalentData* TalentDataConfig::GetTalent(int slot) const {
    return slot >= 0 && slot < TalentCount() ? &m_table->talentdatas(slot) : nullptr;
}

int TalentDataConfig::SlotOf(int talentId) const {
    for (int i = 0; i < TalentCount(); ++i)
        if (m_table->talentdatas(i).talentid() == talentId) return i;
    return -1;
}

int TalentDataConfig::Level(int slot) const {
    const rec::PrefileData* d = Record();
    return m_valid && d && GetTalent(slot) ? Entry(d->talentlevels(), slot) : 0;
}

int TalentDataConfig::RuneIndex(int slot) const {
    const rec::PrefileData* d = Record();
    return m_valid && d && GetTalent(slot) ? Entry(d->talentrunes(), slot) : 0;
}

// Rune indexes are 1-based, so index 1 is runedatas(0) and 0 means none chosen. A saved index
// beyond the talent's runes is logged and treated as none.
const rec::RuneData* TalentDataConfig::ChosenRune(int slot) const {
    const rec::TalentData* talent = GetTalent(slot);
    int index = RuneIndex(slot);
    if (!talent || index <= 0) return nullptr;
    if (index > talent->runedatas_size()) {
        engine::LogWarning("TalentConfig: talent slot " + std::to_string(slot) + " has no rune " + std::to_string(index));
        return nullptr;
    }
    return &talent->runedatas(index - 1);
}

// Level 1 is the first number in the row. With the row [2, 4, 6], level 3 gives 6, while levels 0
// and 4 give 0 and not the nearest value.
float TalentDataConfig::AttArrValue(int slot, int level) const {
    if (!m_valid || slot < 0 || slot >= static_cast<int>(m_values.size())) return 0.0f;
    const std::vector<float>& arr = m_values[static_cast<size_t>(slot)];
    return level > 0 && level <= static_cast<int>(arr.size()) ? arr[static_cast<size_t>(level - 1)] : 0.0f;
}

// Sums one of the two attribute groups over the talents that have a level. A talent and its rune
// are tested separately, so they can land in different groups.
AttTable TalentDataConfig::SumAtts(bool total) const {
    auto wanted = total ? &IsTotalType : &IsHeroType;
    AttTable out;
    for (int slot = 0; slot < TalentCount(); ++slot) {
        int level = Level(slot);
        if (level <= 0) continue;
        const rec::TalentData& talent = m_table->talentdatas(slot);
        if (wanted(talent.atttype())) out.Add(static_cast<AttType>(talent.atttype()), AttArrValue(slot, level));
        if (const rec::RuneData* rune = ChosenRune(slot))
            if (wanted(rune->atttype())) out.Add(static_cast<AttType>(rune->atttype()), rune->attvalue());
    }
    return out;
}

AttTable TalentDataConfig::GetTotalAtts() const { return SumAtts(true); }

AttTable TalentDataConfig::GetTalentsAtts() const { return SumAtts(false); }

// The price rises linearly with the upgrades already made: a base of 100, a step of 50 and 3
// upgrades give 250. The count is widened to long long first so that the product cannot overflow
// an int.
long long TalentDataConfig::LevelUpCost() const {
    const rec::PrefileData* d = Record();
    long long count = d ? d->talentlevelupcount() : 0;
    return static_cast<long long>(m_table->initgoldcost()) + count * m_table->addgoldcost();
}

// Keeps levels close together by offering only talents at most one level above the lowest
// unfinished one. With unfinished talents at levels 2, 3 and 4, those at 2 and 3 qualify. Talents
// at their maximum are left out of the minimum as well.
std::vector<int> TalentDataConfig::LevelUpCandidates() const {
    std::vector<int> below;
    if (!m_valid) return below;
    int lowest = 0;
    for (int slot = 0; slot < TalentCount(); ++slot) {
        int level = Level(slot);
        if (level >= m_table->talentdatas(slot).maxlevel()) continue;
        // The first unfinished talent sets the minimum outright; comparing it with the initial 0
        // would pin the minimum at 0. This must therefore run before the push_back.
        lowest = below.empty() ? level : std::min(lowest, level);
        below.push_back(slot);
    }
    std::vector<int> out;
    for (int slot : below)
        if (Level(slot) <= lowest + 1) out.push_back(slot);
    return out;
}

// Upgrades made must stay below the player's level: at level 5 a sixth upgrade is refused. The
// tutorial flag waives the gold check and nothing else.
bool TalentDataConfig::IsCanLevelUp(bool istutorial) const {
    const rec::PrefileData* d = Record();
    if (!d || d->talentlevelupcount() >= d->level()) return false;
    if (!istutorial && d->gold() < LevelUpCost()) return false;
    return !LevelUpCandidates().empty();
}

// Returns the first slot with a rune its level has unlocked, whether or not one is already chosen
// there, or -1 if there is none.
int TalentDataConfig::CanChooseRuneIndex() const {
    for (int slot = 0; slot < TalentCount(); ++slot) {
        int level = Level(slot);
        if (level <= 0) continue;
        for (const rec::RuneData& rune : m_table->talentdatas(slot).runedatas())
            if (rune.unlocklevel() <= level) return slot;
    }
    return -1;
}

bool TalentDataConfig::HaveChoosedRune() const {
    for (int slot = 0; slot < TalentCount(); ++slot)
        if (RuneIndex(slot) > 0) return true;
    return false;
}

// The range check guards the 1-based lookup below it, and an invalid table unlocks nothing.
bool TalentDataConfig::IsRuneUnlocked(int slot, int runeindex) const {
    const rec::TalentData* talent = GetTalent(slot);
    if (!m_valid || !talent || runeindex < 1 || runeindex > talent->runedatas_size()) return false;
    return talent->runedatas(runeindex - 1).unlocklevel() <= Level(slot);
}

std::string TalentDataConfig::TalentNameStr(int slot) const {
    const rec::TalentData* talent = GetTalent(slot);
    return talent ? TextData::GetIns().GetText(talent->nameid()) : std::string();
}

std::string TalentDataConfig::TalentDesStr(int slot) const {
    const rec::TalentData* talent = GetTalent(slot);
    if (!talent) return {};
    float value = AttArrValue(slot, Level(slot));
    // Whole values are shown as they are and fractions as percentages: 12 becomes "12" and 0.05
    // becomes "5%".
    std::string shown = value == std::trunc(value) ? FloatText(value) : Percent(value);
    return TextData::Fill(TextData::GetIns().GetText(talent->desid()), {{"%s", shown}});
}

std::string TalentDataConfig::RuneNameStr(const rec::RuneData& rune) { return TextData::GetIns().GetText(rune.nameid()); }

// Rune values are shown as percentages even when whole, so 1 reads "100%".
std::string TalentDataConfig::RuneDesStr(const rec::RuneData& rune) {
    return TextData::Fill(TextData::GetIns().GetText(rune.desid()), {{"%s", Percent(rune.attvalue())}});
}

// A talent's line comes directly before that of its chosen rune; talents at level 0 are left out.
std::vector<std::string> TalentDataConfig::GetTalentDesList() const {
    std::vector<std::string> out;
    for (int slot = 0; slot < TalentCount(); ++slot) {
        if (Level(slot) <= 0) continue;
        out.push_back(TalentDesStr(slot));
        if (const rec::RuneData* rune = ChosenRune(slot)) out.push_back(RuneDesStr(*rune));
    }
    return out;
}

int TalentDataConfig::RuneRedPointState(const rec::RuneData& rune) {
    const rec::PrefileData* d = Record();
    if (!d) return 0;
    for (const rec::IntIntEntry& e : d->runeredpointstates())
        if (e.key() == rune.indexid()) return e.value();
    return 0;
}

// Seven significant digits hide float noise and %g drops trailing zeros: 0.15f times 100 is
// slightly above 15 but prints as "15".
std::string TalentDataConfig::FloatText(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

}  // namespace game
