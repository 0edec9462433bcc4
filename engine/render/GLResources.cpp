#include "engine/render/GLResources.h"

#include <cstddef>
#include <vector>

#include "engine/log/Log.h"

namespace engine::gl {

namespace {

GLuint Compile(GLenum stage, const char* source, const char* name) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    LogError(std::string("GL shader '") + name + "' does not compile: " + log);
    glDeleteShader(s);
    return 0;
}

}  // namespace

Program::~Program() {
    if (m_id) glDeleteProgram(m_id);
}

bool Program::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    m_id = glCreateProgram();
    glAttachShader(m_id, vs);
    glAttachShader(m_id, fs);
    glLinkProgram(m_id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char log[1024] = {};
    glGetProgramInfoLog(m_id, sizeof log, nullptr, log);
    LogError(std::string("GL program '") + name + "' does not link: " + log);
    glDeleteProgram(m_id);
    m_id = 0;
    return false;
}

Geometry::~Geometry() {
    if (ibo) glDeleteBuffers(1, &ibo);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
}

void Geometry::Create() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
}

void MeshVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
}

const Geometry& MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    Entry& e = m_entries[mesh.get()];
    // A different mesh may have been made at the address of one that is gone.
    if (e.geometry && e.source.lock() == mesh) return *e.geometry;
    e.source = mesh;
    e.geometry = std::make_unique<Geometry>();
    Geometry& g = *e.geometry;
    g.Create();
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(MeshVertex)),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    MeshVertexLayout();
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(mesh->indices().size());
    return g;
}

void MeshCache::Prune() {
    std::erase_if(m_entries, [](const auto& kv) { return kv.second.source.expired(); });
}

TextureCache::~TextureCache() {
    for (auto& [key, e] : m_entries) glDeleteTextures(1, &e.texture);
    if (m_white) glDeleteTextures(1, &m_white);
}

GLuint TextureCache::Upload(const Image& image) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = image.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up top row first, so texture coordinate t = 0 is the picture's top row.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    return t;
}

GLuint TextureCache::Get(const std::shared_ptr<const Image>& image) {
    if (!m_white) m_white = Upload(*Image::White());
    if (!image) return m_white;
    if (image->width <= 0 || image->height <= 0 ||
        image->rgba.size() != static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4) {
        Entry& bad = m_entries[image.get()];
        if (bad.source.lock() != image) {
            LogWarning("picture '" + image->name + "' has a size that does not match its pixels; drawn white");
            if (bad.texture) glDeleteTextures(1, &bad.texture);
            bad = {image, 0};
        }
        return m_white;
    }
    Entry& e = m_entries[image.get()];
    if (e.texture && e.source.lock() == image) return e.texture;
    if (e.texture) glDeleteTextures(1, &e.texture);
    e.source = image;
    e.texture = Upload(*image);
    return e.texture;
}

void TextureCache::Prune() {
    std::erase_if(m_entries, [](auto& kv) {
        if (!kv.second.source.expired()) return false;
        if (kv.second.texture) glDeleteTextures(1, &kv.second.texture);
        return true;
    });
}

}  // namespace engine::gl
