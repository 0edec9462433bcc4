/*
 * Keeps attribute values in a vector sorted by type with one entry per type. Find, Set and Add all
 * search it by halves, so every insertion must keep the order. Merging tables and reading records
 * both go through Add or Set for that reason.
 */
#include "combat/tables/AttTable.h"

#include <algorithm>

#include "combat/base/CombatLog.h"

namespace game {

// Uses Add, so a type listed twice is summed: Attack 1 and Attack 2 give 3.
AttTable::AttTable(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Add(e.first, e.second);
}

const float* AttTable::Find(AttType type) const {
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), type,
                               [](const Entry& e, AttType t) { return e.first < t; });
    // The pointer leads into the vector, so a later insertion or Clear can invalidate it.
    return it != m_entries.end() && it->first == type ? &it->second : nullptr;
}

std::vector<AttTable::Entry>::iterator AttTable::LowerBound(AttType type) {
    return std::lower_bound(m_entries.begin(), m_entries.end(), type, [](const Entry& e, AttType t) { return e.first < t; });
}

void AttTable::Set(AttType type, float value) {
    // Tables are mostly built in type order: a type past the last one goes on the end.
    if (m_entries.empty() || m_entries.back().first < type) {
        m_entries.emplace_back(type, value);
        return;
    }
    // lower_bound gives either the entry itself or the place where inserting keeps the order.
    auto it = LowerBound(type);
    if (it != m_entries.end() && it->first == type)
        it->second = value;
    else
        m_entries.insert(it, Entry{type, value});
}

void AttTable::Add(AttType type, float value) {
    if (m_entries.empty() || m_entries.back().first < type) {
        m_entries.emplace_back(type, value);
        return;
    }
    auto it = LowerBound(type);
    if (it != m_entries.end() && it->first == type)
        it->second += value;
    else
        m_entries.insert(it, Entry{type, value});
}

// Passing the table itself doubles each value: every type is found, so nothing is inserted during
// the loop.
void AttTable::AddTable(const AttTable& other) {
    for (const Entry& e : other.m_entries) Add(e.first, e.second);
}

AttTable AttTable::FromRecord(const google::protobuf::Map<int32_t, float>& atts, const std::string& what) {
    AttTable t;
    for (const auto& [key, value] : atts) {
        if (!AttTypes::IsMember(key))
            CombatLog::WarnOnce(what + ": attribute type " + std::to_string(key) + " is not a known AttType; kept as is");
        // A protobuf map has no fixed order; Set sorts the keys as they arrive.
        t.Set(static_cast<AttType>(key), value);
    }
    return t;
}

}  // namespace game
