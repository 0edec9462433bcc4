#pragma once
// Navigation meshes already built, by the exact bits of what they were built from: the sources,
// the bounds and the settings. The maps of a chapter repeat a few layouts, and building the same
// input again gives the same mesh, so a repeat shares the mesh built first. Keeps the most
// recently used `capacity` meshes. Main thread only, as the meshes' queries are.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshBuildSource.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshBuildCache {
public:
    explicit NavMeshBuildCache(size_t capacity = 8);

    // NavMeshBuilder::Build's mesh for this input: the one kept for exactly the same input, else
    // a new build, which is kept. What a build logs about bad input is logged by the first only.
    std::shared_ptr<const NavMeshData> Build(const std::vector<NavMeshBuildSource>& sources, Vector3 boundsCenter,
                                             Vector3 boundsSize, const NavMeshBuildSettings& settings = {});

    size_t size() const { return m_entries.size(); }
    void Clear() { m_entries.clear(); }

private:
    struct Entry {
        uint64_t hash = 0;
        std::vector<uint32_t> input;  // every number of the input, as bits
        std::shared_ptr<const NavMeshData> data;
    };
    size_t m_capacity;
    std::vector<Entry> m_entries;  // least recently used first
};

}  // namespace engine
