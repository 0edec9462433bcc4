#pragma once
// What the lobby screens read of the progress record: the record when one is loaded (the lobby
// never makes one by asking), the current level mode, and a chapter's progress line.
#include <string>

#include "GameLevelData.pb.h"
#include "data/record/PrefileData.h"

namespace game {

class LobbyRecord {
public:
    static constexpr int kProgressText = 13002;
    static constexpr int kHardSuffixText = 17290;

    // The loaded record, or null.
    static PrefileData* Get() { return PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr; }
    // 0 normal, 1 hard; normal without a record.
    static int Mode();
    // "number.name" of chapter index, with the hard suffix while the saved mode is hard.
    static std::string ChapterTitle(int index, const rec::GameLevelData& chapter);
    // Text 13002 with " cleared/maps" (0 cleared when the mode's list is empty).
    static std::string ProgressLine(int mode, int index, const rec::GameLevelData& chapter);
};

}  // namespace game
