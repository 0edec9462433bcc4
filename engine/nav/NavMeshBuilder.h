#pragma once
// Builds navigation meshes at run time (Recast) from box and triangle-mesh sources. Walkable
// sources give surfaces; not-walkable sources block their whole volume. Stateless; main thread.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshBuildSource.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshBuilder {
public:
    // Builds from the sources within the box (boundsCenter, boundsSize). Never null: no sources,
    // nothing inside the bounds, or bad input (logged) give an empty mesh.
    static std::shared_ptr<NavMeshData> Build(const std::vector<NavMeshBuildSource>& sources, Vector3 boundsCenter,
                                              Vector3 boundsSize, const NavMeshBuildSettings& settings = {});
};

}  // namespace engine
