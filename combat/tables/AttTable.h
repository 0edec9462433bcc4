#pragma once
// An attribute table: AttType to a 32-bit float. Tables combine by summing per type; a type the
// table does not hold reads 0. Kept as a small vector sorted by type, so reads never allocate.
// Attack tables handed to bullets and damage pairs are shared read-only as
// std::shared_ptr<const AttTable>.
#include <string>
#include <utility>
#include <vector>

#include "combat/tables/AttType.h"
#include "google/protobuf/map.h"

namespace game {

class AttTable {
public:
    using Entry = std::pair<AttType, float>;

    AttTable() = default;
    AttTable(std::initializer_list<Entry> entries);

    bool Has(AttType type) const { return Find(type) != nullptr; }
    // The value, 0 when absent.
    float Get(AttType type) const {
        const float* v = Find(type);
        return v ? *v : 0.0f;
    }
    // Null when absent.
    const float* Find(AttType type) const;
    // Sets the type, adding it when absent.
    void Set(AttType type, float value);
    // Adds to the type, inserting it when absent.
    void Add(AttType type, float value);
    // Sums every type of other into this table.
    void AddTable(const AttTable& other);
    void Clear() { m_entries.clear(); }
    // Room for n types without growing.
    void Reserve(size_t n) { m_entries.reserve(n); }

    size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    // Entries in ascending type order.
    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }
    bool operator==(const AttTable&) const = default;

    // A table from a record's map. Types the enumeration does not name are kept as they are and
    // reported once per (what, type) with one warning line.
    static AttTable FromRecord(const google::protobuf::Map<int32_t, float>& atts, const std::string& what);

private:
    std::vector<Entry>::iterator LowerBound(AttType type);
    std::vector<Entry> m_entries;
};

}  // namespace game
