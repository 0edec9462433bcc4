/*
 * Sorts a frame's draws into batches in three passes: opaque, any-order blended, then ordered
 * blended. Each draw becomes a Key, which finds its batch, and a MeshInstance, which waits in that
 * batch's list in m_gathered. Once all draws are placed, the lists are joined into m_instances and
 * each batch gets its range. The next Build replaces both results.
 */
#include "engine/render/MeshBatches.h"

#include <algorithm>

#include "engine/render/RenderMath.h"

namespace engine {

namespace {

constexpr std::string_view kFlashColor = "_Hitcolor";

void WriteChannels(const Color& c, float (&out)[4]) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

MeshInstance InstanceOf(const MeshDraw& d) {
    MeshInstance in;
    // The matrix is stored by columns and the instance by rows, so the indices swap: the x
    // translation in m[12] lands in rows[3].
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) in.rows[row * 4 + col] = d.model.m[col * 4 + row];
    WriteChannels(d.material->color(), in.color);
    in.lit = d.material->shader() != "unlit" ? 1.0f : 0.0f;
    WriteChannels(d.material->GetColor(kFlashColor), in.flash);
    return in;
}

// What decides a draw's batch.
struct Key {
    const Mesh* mesh;
    std::shared_ptr<const Image> texture;
    bool mirrored;
    bool transparent;

    explicit Key(const MeshDraw& d)
        : mesh(d.mesh.get()), texture(d.material->mainTexture()), mirrored(rmath::Determinant3(d.model) < 0),
          transparent(d.transparent) {}
    // Transparency is not compared, so callers must offer only batches of the draw's own kind;
    // Build does so with start and ordered.
    bool Fits(const MeshBatch& b) const { return b.mesh.get() == mesh && b.texture == texture && b.mirrored == mirrored; }
};

}  // namespace

void MeshBatches::Build(const std::vector<MeshDraw>& draws) {
    m_batches.clear();
    m_instances.clear();
    size_t used = 0;  // lists of m_gathered in use this frame
    // An index equal to m_batches.size() opens a new batch. List i of m_gathered belongs to batch
    // i, and a reused list is cleared here since it still holds an earlier frame's instances.
    auto add = [&](const MeshDraw& d, const Key& key, size_t batch) {
        if (batch == m_batches.size()) {
            MeshBatch& b = m_batches.emplace_back();
            b.mesh = d.mesh;
            b.texture = key.texture;
            b.mirrored = key.mirrored;
            b.transparent = key.transparent;
            if (used == m_gathered.size()) m_gathered.emplace_back();
            m_gathered[used++].clear();
        }
        m_gathered[batch].push_back(InstanceOf(d));
    };
    // Opaque draws, then blended ones whose order does not matter, each joining the batch of its
    // kind it shares; few distinct meshes per frame, so a scan beats hashing.
    size_t start = 0;
    for (bool blended : {false, true}) {
        for (const MeshDraw& d : draws) {
            if (d.transparent != blended || (blended && !d.anyOrder)) continue;
            const Key key(d);
            size_t i = start;
            while (i < m_batches.size() && !key.Fits(m_batches[i])) ++i;
            add(d, key, i);
        }
        start = m_batches.size();
    }
    // The other blended draws keep their far-to-near order: only neighbours merge.
    const size_t ordered = m_batches.size();
    for (const MeshDraw& d : draws) {
        if (!d.transparent || d.anyOrder) continue;
        const Key key(d);
        const bool joins = m_batches.size() > ordered && key.Fits(m_batches.back());
        add(d, key, joins ? m_batches.size() - 1 : m_batches.size());
    }
    // Ranges follow batch order: lists of 3 and 2 instances give first 0, count 3 and first 3,
    // count 2.
    for (size_t i = 0; i < m_batches.size(); ++i) {
        m_batches[i].first = m_instances.size();
        m_batches[i].count = m_gathered[i].size();
        m_batches[i].shaded = std::any_of(m_gathered[i].begin(), m_gathered[i].end(),
                                          [](const MeshInstance& in) { return in.lit != 0 || in.flash[3] != 0; });
        m_instances.insert(m_instances.end(), m_gathered[i].begin(), m_gathered[i].end());
    }
}

}  // namespace engine
