#pragma once
// The talent table (asset "TalentConfig" of the configuration bundle): nine talent slots, each
// raising one attribute by its value at the current level, with runes that add a further
// attribute once chosen. Loaded on first use and kept for the process; its records are never
// changed. A talent's level and chosen rune are not copied out of the progress record: they are
// read from the loaded record's talentLevels and talentRunes by slot, so a later sign-in is seen
// at once. Reads before a sign-in answer 0.
#include <memory>
#include <string>
#include <vector>

#include "TalentDataConfig.pb.h"
#include "combat/tables/AttTable.h"

namespace game {

class TalentDataConfig {
public:
    // Made on first use; every call also fits the loaded record to the table (see Init).
    static TalentDataConfig& GetIns();

    // Fits the loaded record to the table and saves when it changed: talentLevels and
    // talentRunes grow to nine zeros, and every configured rune gets a red-point state 0.
    void Init();
    // The value table parsed, has nine entries and one per talent. When not, every value reads
    // 0 and every level and rune read 0 (the table was logged once).
    bool IsValid() const { return m_valid; }

    // --- Slots ---
    int TalentCount() const { return m_table->talentdatas_size(); }
    // Null out of range.
    const rec::TalentData* GetTalent(int slot) const;
    // The first slot holding that talentId, or -1.
    int SlotOf(int talentId) const;
    // 0 = not learned.
    int Level(int slot) const;
    // The chosen rune, 1-based; 0 none.
    int RuneIndex(int slot) const;
    // The chosen rune's record; null when none is chosen or the index names no rune.
    const rec::RuneData* ChosenRune(int slot) const;
    // The slot's value at a level: entry level - 1 of its value array; 0 at level 0 or less or
    // beyond the array.
    float AttArrValue(int slot, int level) const;

    // --- Attribute tables ---
    // The learned talents' values and their chosen runes, types above 3000 (account-wide).
    AttTable GetTotalAtts() const;
    // The same, types below 3000 (the hero's own attributes).
    AttTable GetTalentsAtts() const;

    // --- Level-ups ---
    // initGoldCost + talentLevelupCount x addGoldCost.
    long long LevelUpCost() const;
    // The slots a level-up may raise, in slot order: below their maxLevel and at most one level
    // above the lowest talent still below its maxLevel (so a talent that reached a smaller
    // maximum never pins the others). None while the table is not valid.
    std::vector<int> LevelUpCandidates() const;
    // Level-ups bought are below the player level, the gold pays the cost (not asked when
    // istutorial), and some talent can still rise.
    bool IsCanLevelUp(bool istutorial) const;
    // The first learned slot with a rune it has reached, or -1.
    int CanChooseRuneIndex() const;
    bool HaveChoosedRune() const;
    // Whether rune runeindex (1-based) of the slot exists and its unlockLevel is reached (never
    // while the table is not valid).
    bool IsRuneUnlocked(int slot, int runeindex) const;

    // --- Texts ---
    std::string TalentNameStr(int slot) const;
    // The description with "%s" replaced by the value at the current level: a fraction as a
    // percent ("25%"), a whole value as it is ("40").
    std::string TalentDesStr(int slot) const;
    static std::string RuneNameStr(const rec::RuneData& rune);
    // The description with "%s" replaced by attValue as a percent.
    static std::string RuneDesStr(const rec::RuneData& rune);
    // Per learned talent in slot order: its description, then its chosen rune's when it has one.
    std::vector<std::string> GetTalentDesList() const;
    // The record's red-point state of the rune: 0 unreachable, 1 reachable and unseen, 2 seen;
    // 0 without an entry.
    static int RuneRedPointState(const rec::RuneData& rune);
    // A float in its shortest plain text (up to 7 significant digits): 0.15f x 100 reads "15".
    static std::string FloatText(float value);

    // --- Tests and tools ---
    static void SetConfig(rec::TalentDataConfig table);
    // Forgets the table; the next GetIns loads it again.
    static void Reset();

private:
    explicit TalentDataConfig(std::shared_ptr<const rec::TalentDataConfig> table);
    void ParseValues();
    AttTable SumAtts(bool total) const;

    std::shared_ptr<const rec::TalentDataConfig> m_table;
    std::vector<std::vector<float>> m_values;  // per slot, the value at level 1, 2, ...
    bool m_valid = false;
};

}  // namespace game
