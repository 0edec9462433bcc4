/*
 * Makes both kinds of floor quad from one corner routine and then adds the texture coordinates,
 * which is where Plain and Atlas differ. Plain derives them from the finished corners, Atlas from
 * the corner numbers.
 */
#include "level/floor/PlanMash.h"

namespace game {

engine::Vector3 TurnQuarters(engine::Vector3 v, int quarterTurns) {
    // The second remainder brings negative turns into 0 to 3: -1 becomes 3, which undoes one
    // positive turn.
    switch (((quarterTurns % 4) + 4) % 4) {
        case 1: return {v.z, v.y, -v.x};
        case 2: return {-v.x, v.y, -v.z};
        case 3: return {-v.z, v.y, v.x};
        default: return v;
    }
}

namespace {

PlanMash Corners(engine::Vector3 centre, int quarterTurns, float sizeX, float sizeZ) {
    float hx = sizeX / 2, hz = sizeZ / 2;
    const engine::Vector3 offsets[4] = {{hx, 0, hz}, {-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, -hz}};
    PlanMash quad;
    // Turning the offset before adding the centre spins the quad in place. The sizes apply before
    // the turn, so a 3 by 1 quad turned once covers 1 by 3.
    for (int i = 0; i < 4; ++i) quad.vertices[i] = centre + TurnQuarters(offsets[i], quarterTurns);
    return quad;
}

}  // namespace

PlanMash PlanMash::Plain(engine::Vector3 centre, int quarterTurns, float sizeX, float sizeZ) {
    PlanMash quad = Corners(centre, quarterTurns, sizeX, sizeZ);
    for (int i = 0; i < 4; ++i) quad.uvs[i] = {quad.vertices[i].x, quad.vertices[i].z};
    return quad;
}

PlanMash PlanMash::Atlas(engine::Vector3 centre, int quarterTurns, float sizeX, float sizeZ,
                         const engine::AtlasRect& rect) {
    PlanMash quad = Corners(centre, quarterTurns, sizeX, sizeZ);
    // The coordinates stay with the corner numbers, so the picture turns with the quad.
    quad.uvs = {engine::Vector2{rect.xMax, rect.yMax}, engine::Vector2{rect.xMin, rect.yMin},
                engine::Vector2{rect.xMin, rect.yMax}, engine::Vector2{rect.xMax, rect.yMin}};
    return quad;
}

}  // namespace game
