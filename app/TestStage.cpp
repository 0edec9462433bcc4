/*
 * Gives test scenes that bring no camera a view of their contents. InstallTestStage adds a hook to
 * scene loading; for a matching scene it runs BuildStage, which makes a camera and a light and, if
 * SceneHasFloor finds none, the floor.
 */
#include "app/TestStage.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

using namespace engine;

// Tiles with their own vertex colours, made the way merged floors are.
void BuildCheckeredFloor(int tiles, float tileSize) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    // Centres the floor on the origin: 16 tiles of 1.5 give -12, so it spans -12 to 12 in x and z.
    const float start = -tiles * tileSize / 2;
    for (int i = 0; i < tiles; ++i)
        for (int j = 0; j < tiles; ++j) {
            float x0 = start + i * tileSize, z0 = start + j * tileSize, x1 = x0 + tileSize, z1 = z0 + tileSize;
            Color c = (i + j) % 2 ? Color{0.78f, 0.78f, 0.74f, 1} : Color{0.52f, 0.56f, 0.52f, 1};
            auto base = static_cast<uint32_t>(vertices.size());
            // Tiles do not share corners, since a vertex holds one colour and neighbours differ.
            vertices.push_back({{x0, 0, z0}, {}, {0, 0}, c});
            vertices.push_back({{x0, 0, z1}, {}, {0, 1}, c});
            vertices.push_back({{x1, 0, z0}, {}, {1, 0}, c});
            vertices.push_back({{x1, 0, z1}, {}, {1, 1}, c});
            // Two triangles that meet along the diagonal from base + 1 to base + 2, wound the same
            // way so both face the same side.
            indices.insert(indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
        }
    auto* r = SceneObject::Create("floor")->AddComponent<MeshRenderer>();
    r->SetMesh(Mesh::Create("floor", std::move(vertices), std::move(indices)));
}

namespace {
// Looks at root objects alone, for lower-case "floor" anywhere in the name.
bool SceneHasFloor() {
    for (SceneObject* obj : World::Get().CurrentScene().RootObjects())
        if (obj->name().find("floor") != std::string::npos) return true;
    return false;
}

void BuildStage() {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetFieldOfView(50);
    cam->transform().SetPosition({0, 9, -9});
    cam->transform().LookAt({0, 0, 1});
    auto* sun = SceneObject::Create("Directional Light")->AddComponent<Light>();
    sun->transform().SetEulerAngles({50, -35, 0});
    if (!SceneHasFloor()) BuildCheckeredFloor(16, 1.5f);
}
}  // namespace

void InstallTestStage() {
    SceneManager::Get().AddLoadedHook([](const std::string& scene) {
        // The length test keeps size() - 4 from wrapping round. "coretest" passes, "metascreens"
        // does not.
        if (scene.size() < 4 || scene.compare(scene.size() - 4, 4, "test") != 0) return;
        if (!Camera::main()) BuildStage();
    });
}

}  // namespace game
