#pragma once
// Draws a mesh with a material at its object's pose. The mesh is shared; the material is shared
// until material() is asked for, which gives this renderer its own copy.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    const std::shared_ptr<const Mesh>& mesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { m_mesh = std::move(mesh); }

    // The material drawn (null draws white lit). After material() this is the renderer's instance.
    const std::shared_ptr<Material>& sharedMaterial() const { return m_material; }
    // Swaps the material; the renderer's instance, if any, is dropped.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the first call copies the shared one (or a default), later
    // calls return that same instance, so changes reach this renderer only.
    const std::shared_ptr<Material>& material();
    // Makes the given material this renderer's own; material() returns it without copying.
    void SetMaterial(std::shared_ptr<Material> material);
    bool hasMaterialInstance() const { return m_instance; }

    bool castShadows() const { return m_castShadows; }
    void SetCastShadows(bool cast) { m_castShadows = cast; }

    void OnEnable() override;
    void OnDisable() override;
    // Enabled renderers on active objects, in the order they were enabled.
    static std::vector<MeshRenderer*> ActiveRenderers();

private:
    std::shared_ptr<const Mesh> m_mesh;
    std::shared_ptr<Material> m_material;
    bool m_instance = false;
    bool m_castShadows = true;
};

}  // namespace engine
