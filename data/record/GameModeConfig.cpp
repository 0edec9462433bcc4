/*
 * Holds one game-mode table for the whole program and answers questions about its chapters by mode
 * and index. GetIns loads the table into a shared slot on first use, while SetConfig and Reset
 * refill or empty that slot. The table stores chapter names, not chapter records; LoadLevel
 * fetches a record by its name and caches it in the instance. Init works in the other direction:
 * it changes the progress record so that its lists match the chapter counts, and does nothing
 * until that record is loaded.
 */
#include "data/record/GameModeConfig.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>

#include "core/ResLoader.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"

namespace game {
namespace {

constexpr int kMaxLevelCountField = 5;

std::unique_ptr<GameModeConfig>& Slot() {
    static std::unique_ptr<GameModeConfig> ins;
    return ins;
}

// The chapter's map count, field 5 of the chapter record. The chapter record belongs to the
// level; its field is read through the descriptor so that this table does not depend on how
// the rest of that record is declared, and from the raw field while it is not declared.
int ReadMaxLevelCount(const rec::GameLevelData& level) {
    const google::protobuf::FieldDescriptor* f =
        rec::GameLevelData::descriptor()->FindFieldByNumber(kMaxLevelCountField);
    // GetInt32 through reflection is a fatal error on a field of another type or on a repeated
    // one, so both are ruled out first. A declared but unset field gives its default.
    if (f && f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 && !f->is_repeated())
        return level.GetReflection()->GetInt32(level, f);
    const google::protobuf::UnknownFieldSet& raw = level.GetReflection()->GetUnknownFields(level);
    int value = 0;
    // The loop runs to the end without a break, so the last occurrence wins, as protobuf does for
    // a repeated appearance of a singular field. The double cast restores negative numbers: an
    // int32 of -1 travels as a 64-bit varint with all bits set, and cutting it to 32 bits gives -1
    // again.
    for (int i = 0; i < raw.field_count(); ++i)
        if (raw.field(i).number() == kMaxLevelCountField &&
            raw.field(i).type() == google::protobuf::UnknownField::TYPE_VARINT)
            value = static_cast<int>(static_cast<int32_t>(raw.field(i).varint()));
    return value;
}

}  // namespace

GameModeConfig::GameModeConfig(std::shared_ptr<const rec::GameModeConfig> config, LevelSource source)
    : m_config(std::move(config)), m_source(std::move(source)) {}

GameModeConfig& GameModeConfig::GetIns() {
    std::unique_ptr<GameModeConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<const rec::GameModeConfig> config = ResLoader::GetData<rec::GameModeConfig>(
            ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::GameModeConfig);
        if (!config) {
            engine::LogError("GameModeConfig: the game-mode table is missing; no chapters are known");
            config = std::make_shared<rec::GameModeConfig>();
        }
        slot.reset(new GameModeConfig(std::move(config), nullptr));
        // A progress record loaded after this point is not fitted here, because the slot is then
        // already filled; Init has to be called for it. The slot is set before Init, so a call
        // back into GetIns would find the instance.
        if (PrefileData::IsLoaded()) slot->Init();
    }
    return *slot;
}

// Destroys the previous instance with its cached chapters, so references from GetIns and pointers
// from GetModeData must not be kept across this call. The progress record is not fitted to the new
// table until Init is called.
void GameModeConfig::SetConfig(rec::GameModeConfig config, LevelSource source) {
    Slot().reset(new GameModeConfig(std::make_shared<const rec::GameModeConfig>(std::move(config)), std::move(source)));
}

void GameModeConfig::Reset() { Slot().reset(); }

const rec::GameModeData* GameModeConfig::GetModeData(int mode) const {
    if (mode < 0 || mode >= m_config->gamemodedatas_size()) return nullptr;
    return &m_config->gamemodedatas(mode);
}

int GameModeConfig::ChapterCount(int mode) const {
    const rec::GameModeData* m = GetModeData(mode);
    return m ? m->leveldatas_size() : 0;
}

// The name is the cache key, so two modes or the tutorial naming the same record share one object.
// Callers hold it by shared pointer and may keep it after the table is replaced.
std::shared_ptr<const rec::GameLevelData> GameModeConfig::LoadLevel(const std::string& name) const {
    auto it = m_levels.find(name);
    if (it != m_levels.end()) return it->second;
    std::shared_ptr<const rec::GameLevelData> level =
        m_source ? m_source(name) : ResLoader::GetData<rec::GameLevelData>(ResLoader::ConfigPack, ResLoader::LevelGroup, name);
    if (!level) {
        engine::LogError("GameModeConfig: no chapter record \"" + name + "\"");
        return nullptr;  // not cached: a missing record is looked for again
    }
    m_levels.emplace(name, level);
    return level;
}

std::shared_ptr<const rec::GameLevelData> GameModeConfig::GetLevelData(int levemode, int index) const {
    const rec::GameModeData* m = GetModeData(levemode);
    if (!m || index < 0 || index >= m->leveldatas_size()) return nullptr;
    return LoadLevel(m->leveldatas(index));
}

std::shared_ptr<const rec::GameLevelData> GameModeConfig::GetTutorialData() const {
    if (m_config->tutorial().empty()) return nullptr;
    return LoadLevel(m_config->tutorial());
}

// Nothing means that there is no chapter record; 0 means that the record exists but carries no
// count or a count of 0.
std::optional<int> GameModeConfig::GetMaxLevelCount(int levemode, int index) const {
    std::shared_ptr<const rec::GameLevelData> level = GetLevelData(levemode, index);
    if (!level) return std::nullopt;
    return ReadMaxLevelCount(*level);
}

std::string GameModeConfig::GetScene(int levemode, int index) const {
    const rec::GameModeData* m = GetModeData(levemode);
    // Scenes are a list of their own beside the chapter names, so the index is checked against the
    // scene list and may fail for a chapter that exists.
    if (!m || index < 0 || index >= m->scenedatas_size()) {
        engine::LogError("GameModeConfig: no scene for chapter " + std::to_string(index) + " of mode " +
                         std::to_string(levemode));
        return "";
    }
    return m->scenedatas(index);
}

void GameModeConfig::Init() {
    PrefileData* p = PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr;
    if (!p) return;
    bool changed = false;
    // A mode absent from the table is skipped and its progress list stays untouched, whereas a
    // configured mode without chapters has its list emptied.
    for (int mode = 0; mode < 2 && mode < m_config->gamemodedatas_size(); ++mode) {
        google::protobuf::RepeatedField<int32_t>* list = p->GetLevelDatas(mode);
        int c = ChapterCount(mode);
        if (list->size() < c) {
            while (list->size() < c) list->Add(0);
            changed = true;
        } else if (list->size() > c) {
            // With 3 configured chapters and 5 stored entries, index 2 is selected and entries 3
            // and 4 are cut off. With no chapters there is no last index to select, so the
            // selection is left alone and the error is logged.
            if (c == 0)
                engine::LogError("配置错误: mode " + std::to_string(mode) + " has no chapters");
            else
                p->SetChooseLevelIndex(mode, c - 1);
            list->Truncate(c);
            changed = true;
        }
    }
    if (changed) p->SavePrefile();
}

}  // namespace game
