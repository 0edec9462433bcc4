#pragma once
// How a navigation mesh is built: the agent it is made for and the voxel grid. Lengths in world
// units, the slope in degrees.
namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;   // walkable area keeps this far from walls and obstacles
    float agentHeight = 2.0f;   // free space needed above a walkable surface
    float agentClimb = 0.4f;    // highest step walked up without a slope
    float agentSlope = 45.0f;   // steepest walkable surface
    float voxelSize = 0.25f;    // horizontal cell; the vertical cell is half of it
    float minRegionArea = 2.0f; // islands smaller than this (square units) are dropped
};

}  // namespace engine
