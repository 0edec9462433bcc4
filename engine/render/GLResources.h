#pragma once
// Owners of GL objects for the OpenGL backend (internal to engine/render). Each wrapper deletes
// what it made; caches drop the GPU copy once the mesh or picture it mirrors is gone.
#include "engine/render/GLFunctions.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Image.h"
#include "engine/render/Mesh.h"

namespace engine::gl {

class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    // False (logged with the compiler's message) when a stage does not compile or link.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(m_id); }
    // The uniform's location, asked of the driver once per name (draw loops ask every draw).
    GLint Uniform(const char* name) const {
        auto it = m_uniforms.find(name);
        if (it == m_uniforms.end()) it = m_uniforms.emplace(name, glGetUniformLocation(m_id, name)).first;
        return it->second;
    }

private:
    GLuint m_id = 0;
    mutable std::unordered_map<std::string, GLint> m_uniforms;
};

// Vertex array with a vertex and an index buffer.
struct Geometry {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    Geometry() = default;
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;
    void Create();
};

// Sets the attribute layout of MeshVertex on the bound vertex array: position 0, normal 1, uv 2, colour 3.
void MeshVertexLayout();
// Points the bound vertex array's per-instance attributes (MeshInstance: model rows 4-6, colour 7,
// flash 8, lit 9) at buffer, starting at byte offset.
void InstanceLayout(GLuint buffer, size_t offset);
// The values the per-instance attributes take where no instance buffer feeds them: the identity
// placement, white, unlit, no flash.
void ConstantInstance();

// One buffer object.
struct Buffer {
    GLuint id = 0;
    Buffer() = default;
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    void Create() { glGenBuffers(1, &id); }
};

class MeshCache {
public:
    // The uploaded copy of the mesh (uploaded now if new).
    const Geometry& Get(const std::shared_ptr<const Mesh>& mesh);
    // Deletes copies of meshes nobody holds any more.
    void Prune();

private:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        std::unique_ptr<Geometry> geometry;
    };
    std::unordered_map<const Mesh*, Entry> m_entries;
};

class TextureCache {
public:
    // The texture of the picture (uploaded now if new); null pictures give a white texture. A
    // drawn target gives the texture its frame buffer draws into.
    GLuint Get(const std::shared_ptr<const Image>& image);
    // Binds the frame buffer of a drawn target (made, or remade at its new size, now); false
    // (logged once per size) when the driver refuses it.
    bool BindTarget(const std::shared_ptr<const Image>& target);
    void Prune();
    ~TextureCache();

private:
    struct Entry {
        std::weak_ptr<const Image> source;
        GLuint texture = 0;
        // Drawn targets only: their frame buffer, depth buffer and the size they were made at.
        GLuint framebuffer = 0, depth = 0;
        int width = 0, height = 0;
        bool made = false;  // tried at this size (a refused one is not tried again)
        void Delete();
    };
    GLuint Upload(const Image& image);
    Entry& Target(const std::shared_ptr<const Image>& target);
    std::unordered_map<const Image*, Entry> m_entries;
    GLuint m_white = 0;
};

}  // namespace engine::gl
