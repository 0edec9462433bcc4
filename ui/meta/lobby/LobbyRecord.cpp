/*
 * Turns the progress record and a chapter's data into the texts the lobby shows, using normal mode
 * and zero progress when no record is loaded.
 */
#include "ui/meta/lobby/LobbyRecord.h"

#include "data/texts/TextData.h"
#include "level/maps/GameLevelData.h"

namespace game {

int LobbyRecord::Mode() {
    const PrefileData* r = Get();
    return r ? r->LevelMode() : 0;
}

std::string LobbyRecord::ChapterTitle(int index, const rec::GameLevelData& chapter) {
    // Index counts from 0, so index 2 gives a title that starts with "3.".
    std::string name = std::to_string(index + 1) + "." + GameLevelData::NameStr(chapter);
    if (Mode() == 1) name += TextData::GetIns().GetText(kHardSuffixText);
    return name;
}

std::string LobbyRecord::ProgressLine(int mode, int index, const rec::GameLevelData& chapter) {
    PrefileData* record = Get();
    int progress = 0;
    if (record) {
        auto* list = record->GetLevelDatas(mode);
        if (list && !list->empty()) progress = record->GetLevelData(mode, index);
    }
    // Progress 12 of 50 becomes " 12/50"; the leading space is part of what replaces %s.
    const std::string value = " " + std::to_string(progress) + "/" + std::to_string(chapter.maxlevelcount());
    return TextData::Fill(TextData::GetIns().GetText(kProgressText), {{"%s", value}});
}

}  // namespace game
