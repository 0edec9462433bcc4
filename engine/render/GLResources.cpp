/*
 * Wraps shader programs, vertex data, textures and off-screen frame buffers in owners that delete
 * their GL objects. Both caches find an entry by the object's address and trust it only while its
 * weak reference still leads to the same object. Get and Target make or remake what is missing,
 * and Prune drops entries whose object has gone. Ids are zero until Build or Create has run, and
 * the destructors skip zeros.
 */
#include "engine/render/GLResources.h"

#include <cstddef>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/MeshBatches.h"

namespace engine::gl {

namespace {

// Returns 0 on failure, once the driver's message is logged and the shader deleted, so Build need
// only test the id.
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
    // Both stages are compiled before either is tested, so one run logs the errors of both. The
    // one that did compile must still be deleted.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    m_id = glCreateProgram();
    glAttachShader(m_id, vs);
    glAttachShader(m_id, fs);
    glLinkProgram(m_id);
    // GL keeps an attached shader alive until its program goes, so the handles can be given up
    // now, whether or not the link worked.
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

// Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so bind the vertex
// array and the vertex buffer first.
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

namespace {

// These must match the layout locations in kWorldVertex; the rows take 4, 5 and 6.
constexpr GLuint kInstanceRows = 4, kInstanceColor = 7, kInstanceFlash = 8, kInstanceLit = 9;

void InstanceAttribute(GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(sizeof(MeshInstance)),
                          reinterpret_cast<void*>(offset));
    // Steps once per instance; with the default of 0 the attribute would advance with every
    // vertex.
    glVertexAttribDivisor(location, 1);
}

}  // namespace

// OpenGL 3.3 draws cannot name a first instance, so a batch partway into a shared buffer is
// reached by moving the pointers: with an offset of 2 * sizeof(MeshInstance), instance 0 reads the
// third record.
void InstanceLayout(GLuint buffer, size_t offset) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint row = 0; row < 3; ++row)
        InstanceAttribute(kInstanceRows + row, 4, offset + offsetof(MeshInstance, rows) + row * 4 * sizeof(float));
    InstanceAttribute(kInstanceColor, 4, offset + offsetof(MeshInstance, color));
    InstanceAttribute(kInstanceLit, 1, offset + offsetof(MeshInstance, lit));
    InstanceAttribute(kInstanceFlash, 4, offset + offsetof(MeshInstance, flash));
}

// GL uses these values only where the attribute's array is disabled. They belong to the context,
// not to the vertex array.
void ConstantInstance() {
    for (GLuint row = 0; row < 3; ++row) glVertexAttrib4f(kInstanceRows + row, row == 0, row == 1, row == 2, 0);
    glVertexAttrib4f(kInstanceColor, 1, 1, 1, 1);
    glVertexAttrib1f(kInstanceLit, 0);
    glVertexAttrib4f(kInstanceFlash, 0, 0, 0, 0);
}

Buffer::~Buffer() {
    if (id) glDeleteBuffers(1, &id);
}

// The mesh must not be null. The reference holds until Prune drops the entry or another mesh takes
// over the address.
const Geometry& MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    Entry& e = m_entries[mesh.get()];
    // A different mesh may have been made at the address of one that is gone.
    if (e.geometry && e.source.lock() == mesh) return *e.geometry;
    e.source = mesh;
    e.geometry = std::make_unique<Geometry>();
    Geometry& g = *e.geometry;
    g.Create();
    // Bound first because the vertex array records the index buffer and the attribute pointers set
    // below.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(MeshVertex)),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    MeshVertexLayout();
    // Unbound so that a later index buffer binding cannot replace the one recorded here.
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(mesh->indices().size());
    return g;
}

void MeshCache::Prune() {
    std::erase_if(m_entries, [](const auto& kv) { return kv.second.source.expired(); });
}

// Clears the ids but leaves made, source and size alone, which is how Target remembers a refused
// size.
void TextureCache::Entry::Delete() {
    if (depth) glDeleteRenderbuffers(1, &depth);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
    depth = framebuffer = texture = 0;
}

// Entries hold bare ids and have no destructor, so here and in Prune they are deleted by hand
// before the map lets them go.
TextureCache::~TextureCache() {
    for (auto& [key, e] : m_entries) e.Delete();
    if (m_white) glDeleteTextures(1, &m_white);
}

GLuint TextureCache::Upload(const Image& image) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete.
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

TextureCache::Entry& TextureCache::Target(const std::shared_ptr<const Image>& target) {
    Entry& e = m_entries[target.get()];
    // A target made at 256 x 256 whose picture is now 512 x 256 fails the width test, so all its
    // objects are deleted and made again.
    if (e.made && e.source.lock() == target && e.width == target->width && e.height == target->height) return e;
    e.Delete();
    e.made = true;
    e.source = target;
    // Made in the middle of a pass too (a picture shown before its camera first drew): the pass's
    // frame buffer stays bound.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    e.width = target->width;
    e.height = target->height;
    glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    // Reserves storage only; the contents are undefined until something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, e.width, e.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &e.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.texture, 0);
    glGenRenderbuffers(1, &e.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, e.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, e.width, e.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, e.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("the drawn picture '" + target->name + "' of " + std::to_string(e.width) + " x " +
                 std::to_string(e.height) + " has no complete frame buffer; it stays empty");
        e.Delete();
    }
    // Needed after a refusal too, since deleting the bound frame buffer makes GL fall back to the
    // default one.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return e;
}

// On false the previous frame buffer stays bound. The viewport is not touched, so fitting it to
// the target is up to the caller.
bool TextureCache::BindTarget(const std::shared_ptr<const Image>& target) {
    if (!target || !target->renderTarget) return false;
    Entry& e = Target(target);
    if (!e.framebuffer) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
    return true;
}

GLuint TextureCache::Get(const std::shared_ptr<const Image>& image) {
    if (!m_white) m_white = Upload(*Image::White());
    if (!image) return m_white;
    if (image->renderTarget) {
        Entry& e = Target(image);
        return e.texture ? e.texture : m_white;
    }
    // GL would read past the end of a pixel array that is too short. The factors are widened first
    // because 30000 x 30000 x 4 does not fit a 32-bit int.
    if (image->width <= 0 || image->height <= 0 ||
        image->rgba.size() != static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4) {
        Entry& bad = m_entries[image.get()];
        // Recording the source limits the warning to once per picture instead of once per draw.
        if (bad.source.lock() != image) {
            LogWarning("picture '" + image->name + "' has a size that does not match its pixels; drawn white");
            bad.Delete();
            bad.source = image;
        }
        return m_white;
    }
    Entry& e = m_entries[image.get()];
    // Matches by identity, not content: pixels changed in place after the upload do not reach the
    // texture.
    if (e.texture && e.source.lock() == image) return e.texture;
    e.Delete();
    e.source = image;
    e.texture = Upload(*image);
    return e.texture;
}

void TextureCache::Prune() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        it->second.Delete();
        it = m_entries.erase(it);
    }
}

}  // namespace engine::gl
