/*
 * Keeps one material pointer and a flag telling whether it is this renderer's own, and enters or
 * leaves the active list as it is enabled or disabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/ActiveList.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    m_instance = false;
}

const std::shared_ptr<Material>& MeshRenderer::material() {
    if (!m_instance) {
        m_material = m_material ? std::make_shared<Material>(*m_material) : std::make_shared<Material>();
        m_instance = true;
    }
    return m_material;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    // Null does not count as an instance, so the next material() call makes a default one instead
    // of returning null.
    m_instance = m_material != nullptr;
}

void MeshRenderer::OnEnable() { ActiveList<MeshRenderer>::Add(*this); }
void MeshRenderer::OnDisable() { ActiveList<MeshRenderer>::Remove(*this); }
std::vector<MeshRenderer*> MeshRenderer::ActiveRenderers() { return ActiveList<MeshRenderer>::Live(); }

}  // namespace engine
