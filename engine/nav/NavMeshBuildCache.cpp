/*
 * Flattens a build's whole input into a list of 32-bit words and looks for a kept entry with the
 * same list, building a mesh only when there is none. The hash merely speeds up the search; the
 * full word comparison decides. The order of the entries is the record of use, with the next one
 * to be dropped at the front.
 */
#include "engine/nav/NavMeshBuildCache.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/nav/NavMeshBuilder.h"

namespace engine {
namespace {

// Every number of an input, as bits: two inputs are the same when their lists of bits are. The
// shape, the counts and the area go in too, so inputs of different layouts never read alike.
class Bits {
public:
    // Comparing bits makes 0 and -0 different inputs, and lets a NaN match itself, which a float
    // comparison would not.
    void Add(float f) { Add(std::bit_cast<uint32_t>(f)); }
    void Add(int i) { Add(static_cast<uint32_t>(i)); }
    void Add(size_t n) { Add(static_cast<uint32_t>(n)), Add(static_cast<uint32_t>(n >> 32)); }
    void Add(uint32_t u) { m_words.push_back(u); }
    void Add(Vector3 v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(const Quaternion& q) { Add(q.x), Add(q.y), Add(q.z), Add(q.w); }
    void Add(const NavMeshBuildSource& s) {
        Add(static_cast<int>(s.shape));
        Add(s.position), Add(s.rotation), Add(s.scale), Add(s.size);
        Add(s.vertices.size());
        for (Vector3 v : s.vertices) Add(v);
        Add(s.indices.size());
        for (int i : s.indices) Add(i);
        Add(s.area);
    }
    void Add(const NavMeshBuildSettings& s) {
        Add(s.agentRadius), Add(s.agentHeight), Add(s.agentClimb), Add(s.agentSlope), Add(s.voxelSize),
            Add(s.minRegionArea);
    }
    std::vector<uint32_t>& words() { return m_words; }
    // Folds the words in order, so swapping two sources normally changes the hash as well as the
    // list.
    uint64_t Hash() const {
        uint64_t h = 1469598103934665603ull;
        for (uint32_t w : m_words) h = (h ^ w) * 1099511628211ull;
        return h;
    }

private:
    std::vector<uint32_t> m_words;
};

Bits BitsOf(const std::vector<NavMeshBuildSource>& sources, Vector3 boundsCenter, Vector3 boundsSize,
            const NavMeshBuildSettings& settings) {
    Bits bits;
    bits.Add(sources.size());
    for (const NavMeshBuildSource& s : sources) bits.Add(s);
    bits.Add(boundsCenter), bits.Add(boundsSize), bits.Add(settings);
    return bits;
}

}  // namespace

// At least one entry, because Build erases the first entry when full and so needs one to be there.
NavMeshBuildCache::NavMeshBuildCache(size_t capacity) : m_capacity(std::max<size_t>(capacity, 1)) {}

std::shared_ptr<const NavMeshData> NavMeshBuildCache::Build(const std::vector<NavMeshBuildSource>& sources,
                                                            Vector3 boundsCenter, Vector3 boundsSize,
                                                            const NavMeshBuildSettings& settings) {
    Bits asked = BitsOf(sources, boundsCenter, boundsSize, settings);
    const uint64_t hash = asked.Hash();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->hash != hash || it->input != asked.words()) continue;
        // A hit on A in [A, B, C] leaves [B, C, A].
        std::rotate(it, it + 1, m_entries.end());  // now the most recently used
        return m_entries.back().data;
    }
    // Dropping an entry releases only the cache's share; a caller still holding that mesh keeps it
    // alive.
    if (m_entries.size() >= m_capacity) m_entries.erase(m_entries.begin());
    m_entries.push_back(
        {hash, std::move(asked.words()), NavMeshBuilder::Build(sources, boundsCenter, boundsSize, settings)});
    return m_entries.back().data;
}

}  // namespace engine
