#pragma once
// A built navigation mesh (Detour) with its own query object. Made by NavMeshBuilder, shared by
// NavMesh while added. Coordinates are in the data's own space; NavMesh places it in the world.
// An empty mesh (nothing walkable was built) answers every query with a failure.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/PolyClosest.h"
#include "engine/nav/PolyListing.h"
#include "engine/nav/QueryMemo.h"

class dtNavMesh;
class dtNavMeshQuery;
struct dtMeshTile;

namespace engine {

class NavMeshData {
public:
    NavMeshData();  // empty
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    bool empty() const { return m_polygons == 0; }
    int polygonCount() const { return m_polygons; }

    // The nearest point of the mesh surface within radius of point (any area), if any.
    std::optional<Vector3> SamplePosition(Vector3 point, float radius) const;
    // Corners of the shortest path from one point to another, both snapped to the mesh first;
    // the first corner is the start and the last the end (or the nearest reachable point when the
    // end cannot be reached). Empty when either point is off the mesh.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;

    // The Detour mesh itself (null when empty), for checking answers against Detour's own.
    const dtNavMesh* detourMesh() const { return m_mesh.get(); }

private:
    friend class NavMeshBuilder;
    // Takes ownership of Detour data made by dtCreateNavMeshData; false (data freed) on failure.
    bool Adopt(unsigned char* data, int size, int polygons, float agentRadius, float agentHeight);
    // The polygon (0 for none) nearest to a path end, by Detour's measure within the snap extents,
    // and its point nearest to p.
    uint64_t Snap(const float* p, float* nearest) const;
    // SamplePosition over one box of half-size r, r > 0.
    std::optional<Vector3> NearestWithin(Vector3 point, float r) const;
    static constexpr float kNearRadius = 1;  // the first box tried for a larger radius

    struct Deleter {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };
    std::unique_ptr<dtNavMesh, Deleter> m_mesh;
    std::unique_ptr<dtNavMeshQuery, Deleter> m_query;
    int m_polygons = 0;
    Vector3 m_snapExtents{1, 1, 1};  // how far path ends may lie from the mesh
    // The ground (x, z) box round each polygon's corners (x0, x1, z0, z1) by its index in the
    // mesh's one tile: worked out once, read for every polygon a query touches.
    const dtMeshTile* m_tile = nullptr;
    std::vector<std::array<float, 4>> m_groundBoxes;
    PolyListing m_listing;  // the polygons a box touches, as Detour lists them
    PolyClosest m_closest;  // their closest points, as Detour works them out
    // Path ends already snapped to the mesh, by the exact bits of the point: a walk's goal (a map's
    // end point, a monster standing its ground) is asked again every frame. The mesh never changes,
    // so neither do the answers. Kept by the const queries, so main thread only, as NavMesh is.
    struct Snapped {
        uint64_t polygon = 0;  // none
        Vector3 point;
    };
    mutable QueryMemo<3, Snapped, 16> m_snapped;
};

}  // namespace engine
