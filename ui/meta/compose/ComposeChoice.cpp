/*
 * Keeps the chosen pieces in fixed entries that are matched by instance id and never shifted, so
 * an entry's index stays its slot.
 */
#include "ui/meta/compose/ComposeChoice.h"

#include "data/inventory/ItemConfig.h"

namespace game {

int ComposeChoice::Add(const rec::Item& piece) {
    for (int i = 0; i < kSlots; ++i)
        if (!m_entries[i]) {
            m_entries[i] = piece;
            return i;
        }
    return -1;
}

// Removing entry 1 of three leaves 0 and 2 filled, and the next Add fills 1 again.
bool ComposeChoice::Remove(int instanceId) {
    for (int i = 0; i < kSlots; ++i) {
        if (!m_entries[i] || m_entries[i]->id() != instanceId) continue;
        if (i == 0)
            Clear();
        else
            m_entries[i].reset();
        return true;
    }
    return false;
}

int ComposeChoice::Count() const {
    int n = 0;
    for (const auto& e : m_entries) n += e ? 1 : 0;
    return n;
}

bool ComposeChoice::Contains(int instanceId) const {
    for (const auto& e : m_entries)
        if (e && e->id() == instanceId) return true;
    return false;
}

const rec::Item* ComposeChoice::At(int i) const {
    if (i < 0 || i >= kSlots || !m_entries[i]) return nullptr;
    return &*m_entries[i];
}

std::vector<rec::Item*> ComposeChoice::Pieces() const {
    std::vector<rec::Item*> out;
    // Empty entries are pushed as null too, so the result has kSlots elements and its indices
    // match the entries.
    for (const auto& e : m_entries) out.push_back(e ? ItemConfig::GetIns().GetEquipByID(e->id()) : nullptr);
    return out;
}

}  // namespace game
