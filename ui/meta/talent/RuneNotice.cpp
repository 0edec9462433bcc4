/*
 * Finds or adds the rune's entry in the progress record, then saves.
 */
#include "ui/meta/talent/RuneNotice.h"

#include "data/record/PrefileData.h"

namespace game {

void RuneNotice::Set(int indexId, int state) {
    if (!PrefileData::IsLoaded()) return;
    PrefileData& record = *PrefileData::GetIns();
    rec::IntIntEntry* entry = nullptr;
    // The scan runs to the end, so with duplicate keys the last entry is the one updated.
    for (rec::IntIntEntry& e : *record.Data().mutable_runeredpointstates())
        if (e.key() == indexId) entry = &e;
    if (!entry) {
        entry = record.Data().add_runeredpointstates();
        entry->set_key(indexId);
    }
    entry->set_value(state);
    record.SavePrefile();
}

}  // namespace game
