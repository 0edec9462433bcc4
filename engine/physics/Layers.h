#pragma once
// Physics layers by name (at most 32) and the matrix of which layers collide. A scene object's
// layer is the index kept on the SceneObject; colliders read it when the world syncs or queries.
// Process-wide state, main thread only.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;

    // The layer of a name, registering it in the next free slot when it is new. "Default" is 0 and
    // the game's layers come pre-registered. An empty name, or a new name when all 32 slots are
    // taken, logs and gives -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unused or out-of-range index.
    static std::string LayerToName(int layer);
    // Bit mask of the named layers; names that give -1 add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t MaskOf(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    // The collision matrix (symmetric; every pair collides at first). Out-of-range layers log and
    // change nothing.
    static void SetLayerCollision(int a, int b, bool collide);
    static bool GetLayerCollision(int a, int b);
    // The layers that collide with the given one, as a mask (0 for an out-of-range layer).
    static uint32_t CollisionMask(int layer);
    // Grows on every change of the matrix, so the physics world knows to re-filter its pairs.
    static uint32_t MatrixVersion();

    // Back to the pre-registered names and an all-colliding matrix (tests).
    static void Reset();
};

}  // namespace engine
