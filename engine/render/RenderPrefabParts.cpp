/*
 * Turns the parts of a prefab node into components on the scene object being built. Each handler
 * returns early when the node lacks its part, then copies the record's values into a component;
 * the instantiator finds the handlers by the names registered at the end. Mesh and material share
 * one MeshRenderer, while particles borrow only the material's texture. Textures are loaded by
 * name through a cache that lives until the process ends.
 */
#include "engine/render/RenderPrefabParts.h"

#include <map>
#include <memory>
#include <string>

#include "PrefabData.pb.h"
#include "engine/assets/AssetBundles.h"
#include "engine/assets/Image.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// Pictures by asset name, decoded once; a missing one is logged once and drawn as the placeholder.
std::shared_ptr<const Image> Picture(const std::string& name) {
    // Entries are never removed, so a picture stays in memory once loaded. The map has no lock, so
    // calls must not overlap on different threads.
    static std::map<std::string, std::shared_ptr<const Image>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const Image> image;
    if (std::optional<std::string> bytes = AssetBundles::Read(AssetBundles::kResBundle, name + ".png"))
        image = Image::DecodePng(*bytes, name);
    else
        LogWarning("picture '" + name + ".png' is not in bundle '" + AssetBundles::kResBundle + "'");
    // Covers both a missing file and a decode that gave null. The placeholder is cached too, so
    // later calls with this name skip the bundle.
    if (!image) image = Image::Placeholder();
    cache.emplace(name, image);
    return image;
}

// A record without a size gets 1 x 1 x 1; a size that is present but zero is passed on as it
// stands.
Vector3 SizeOf(const rec::MeshPart& m) {
    return m.has_size() ? Vector3{m.size().x(), m.size().y(), m.size().z()} : Vector3::one();
}

// Reuses a renderer that is already there, so the mesh and material handlers can run in either
// order without adding a second one.
MeshRenderer& RendererOf(SceneObject& obj) {
    MeshRenderer* r = obj.GetComponent<MeshRenderer>();
    return r ? *r : *obj.AddComponent<MeshRenderer>();
}

void MeshPart(SceneObject& obj, const rec::PrefabNode& node) {
    if (!node.has_mesh() || node.mesh().primitive() == rec::MeshPart::NONE) return;
    // Box is the starting value, so a primitive that the switch does not list also becomes a box.
    PrimitiveType type = PrimitiveType::Box;
    switch (node.mesh().primitive()) {
        case rec::MeshPart::SPHERE: type = PrimitiveType::Sphere; break;
        case rec::MeshPart::CAPSULE: type = PrimitiveType::Capsule; break;
        case rec::MeshPart::CYLINDER: type = PrimitiveType::Cylinder; break;
        case rec::MeshPart::QUAD: type = PrimitiveType::Quad; break;
        default: break;
    }
    MeshRenderer& r = RendererOf(obj);
    r.SetMesh(Mesh::Primitive(type, SizeOf(node.mesh())));
    r.SetCastShadows(node.mesh().castshadows());
}

// A node with particles and no mesh uses its material only for the particles' picture.
void MaterialPart(SceneObject& obj, const rec::PrefabNode& node) {
    // Going on would give a particles-only node a MeshRenderer without a mesh. A node with neither
    // mesh nor particles still gets a renderer here.
    if (!node.has_material() || (node.has_particles() && !node.has_mesh())) return;
    const rec::MaterialPart& m = node.material();
    // Each call makes its own material, so objects built by separate calls do not share one.
    auto material = std::make_shared<Material>(node.name(), m.shader());
    material->SetColor({m.r(), m.g(), m.b(), m.a()});
    if (!m.texture().empty()) material->SetMainTexture(Picture(m.texture()));
    for (const rec::NamedFloat& f : m.floats()) material->SetFloat(f.name(), f.value());
    RendererOf(obj).SetSharedMaterial(std::move(material));
}

void ParticlesPart(SceneObject& obj, const rec::PrefabNode& node) {
    if (!node.has_particles()) return;
    const rec::ParticlePart& p = node.particles();
    ParticleSystem::Settings s;
    s.rate = p.rate();
    s.lifetime = p.lifetime();
    s.speed = p.speed();
    s.size = p.size();
    s.color = {p.r(), p.g(), p.b(), p.a()};
    s.durationSeconds = p.duration();
    s.loop = p.loop();
    s.burst = p.burst();
    auto* ps = obj.AddComponent<ParticleSystem>();
    ps->SetSettings(s);
    // Without the check for an empty name, Picture would look for ".png" and hand the particles
    // the placeholder.
    if (node.has_material() && !node.material().texture().empty()) ps->SetTexture(Picture(node.material().texture()));
}

void TrailPart(SceneObject& obj, const rec::PrefabNode& node) {
    if (!node.has_trail()) return;
    const rec::TrailPart& t = node.trail();
    auto* trail = obj.AddComponent<TrailRenderer>();
    trail->SetTime(t.time());
    trail->SetWidth(t.width());
    trail->SetColor({t.r(), t.g(), t.b(), t.a()});
}

void LightPart(SceneObject& obj, const rec::PrefabNode& node) {
    if (!node.has_light()) return;
    auto* light = obj.AddComponent<Light>();
    light->SetIntensity(node.light().intensity());
    // Alpha is fixed at 1; the light's strength goes in through the intensity.
    light->SetColor({node.light().r(), node.light().g(), node.light().b(), 1});
}

}  // namespace

void RegisterRenderPrefabParts() {
    PrefabInstantiator::RegisterPart("mesh", MeshPart);
    PrefabInstantiator::RegisterPart("material", MaterialPart);
    PrefabInstantiator::RegisterPart("particles", ParticlesPart);
    PrefabInstantiator::RegisterPart("trail", TrailPart);
    PrefabInstantiator::RegisterPart("light", LightPart);
}

}  // namespace engine
