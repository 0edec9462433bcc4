#pragma once
// Groups a frame's mesh draws into instanced batches: one batch per mesh, picture and winding, each
// instance carrying its own placement, colour and lighting. Opaque draws gather in the order their
// batch first appears (the depth test makes their order free), then blended draws marked any-order
// likewise; the other blended ones keep their far-to-near order, so only neighbours that share a
// batch merge. Plain data, no graphics calls, so the
// backends and tests share it.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

// One instance as the world shader reads it: the first three rows of the model matrix (its last
// is always 0 0 0 1; the shader turns normals by it too), colour, the flash colour laid over it by
// its alpha (the material's "_Hitcolor", the hit flash of actors), and whether it is lit (1) or
// not (0).
struct MeshInstance {
    float rows[12];
    float color[4];
    float flash[4];
    float lit;
};

struct MeshBatch {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Image> texture;
    bool mirrored = false;     // the model matrices turn front faces over
    bool transparent = false;  // drawn blended, after every opaque batch
    bool shaded = false;       // some instance is lit or flashes (unshaded ones show their colour as it is)
    size_t first = 0;          // into instances()
    size_t count = 0;
};

class MeshBatches {
public:
    void Build(const std::vector<MeshDraw>& draws);

    const std::vector<MeshBatch>& batches() const { return m_batches; }
    const std::vector<MeshInstance>& instances() const { return m_instances; }

private:
    std::vector<MeshBatch> m_batches;
    std::vector<MeshInstance> m_instances;
    // Scratch kept between frames: instance lists per batch before they are laid end to end.
    std::vector<std::vector<MeshInstance>> m_gathered;
};

}  // namespace engine
