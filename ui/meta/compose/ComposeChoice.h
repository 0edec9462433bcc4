#pragma once
// The choice of the composing screen: always three entries, an empty entry holds nothing, entry 0
// is the main piece (the one that rises). Entries are copies of the pieces as they were chosen,
// so a choice stays valid while the record's equipment list changes; Pieces resolves them in the
// record again when a compose starts.
#include <array>
#include <optional>
#include <vector>

#include "Item.pb.h"

namespace game {

class ComposeChoice {
public:
    static constexpr int kSlots = 3;

    // Puts the piece into the first empty entry; its index, or -1 when all three are filled.
    int Add(const rec::Item& piece);
    // Empties the first entry holding the piece's instance id. Entry 0 empties the whole choice,
    // since the other pieces were chosen to match the main piece. True when something changed.
    bool Remove(int instanceId);
    void Clear() { m_entries = {}; }

    int Count() const;
    bool Contains(int instanceId) const;
    // Entry i, or null when it is empty or out of range.
    const rec::Item* At(int i) const;
    // The main piece, or null while nothing is chosen.
    const rec::Item* Main() const { return At(0); }
    // The owned pieces of the record in entry order; null for an empty entry or a piece no longer
    // owned.
    std::vector<rec::Item*> Pieces() const;

private:
    std::array<std::optional<rec::Item>, kSlots> m_entries;
};

}  // namespace game
