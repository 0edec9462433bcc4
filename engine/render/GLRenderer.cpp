/*
 * Draws a RenderFrame with OpenGL 3.3: first the pictures other parts of the frame show, then the
 * world's meshes, its effects, and the canvas on top. Start must succeed first; until then Draw
 * and SetOutputSize do nothing. Each Draw goes either straight into the window or into an
 * offscreen framebuffer that Present scales into it, and Screenshot reads that framebuffer. The
 * passes share GL's global state, so each sets what it needs and puts back what the next one
 * relies on. All calls need the GL context current on the calling thread.
 */
#include "engine/render/GLRenderer.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/GLFunctions.h"
#include "engine/render/GLResources.h"
#include "engine/render/GLShaders.h"
#include "engine/render/MeshBatches.h"

namespace engine {

namespace {


// Colour blends over what is there; alpha accumulates so the frame stays opaque.
void BlendOn() {
    glEnable(GL_BLEND);
    // Half-transparent white (alpha 0.5) over an opaque pixel mixes the colours half and half,
    // while alpha becomes 0.5 + 1 * (1 - 0.5) = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// Everything that lives on the GL side, made by Start and freed with the renderer.
struct GLRenderer::State {
    // The size frames are drawn at, fixed by Start; the output size below follows the window
    // through SetOutputSize.
    int width = 0, height = 0;
    int outputWidth = 0, outputHeight = 0;
    // Zero means not created, which lets the destructor clean up after a CreateFramebuffer that
    // failed or never ran.
    GLuint framebuffer = 0, colorTexture = 0, depthBuffer = 0;
    // World variants by (shaded, textured); see GLShaders.h.
    gl::Program world[2][2];
    gl::Program canvas;
    const gl::Program* used = nullptr;  // the world variant in use in the current pass
    gl::MeshCache meshes;
    gl::TextureCache textures;
    // Scratch buffers whose contents are replaced for each effect or canvas batch.
    gl::Geometry effectStream, canvasStream;
    gl::Buffer instanceBuffer;
    MeshBatches batches;
    int drawCalls = 0;                     // of the last frame
    bool drawn = false;
    bool drawnInWindow = false;  // the last frame went straight into the window
    GLint windowDepthBits = 0;

    // This body runs before the destructors of the members, and the context must still be current
    // for it.
    ~State() {
        if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
        if (colorTexture) glDeleteTextures(1, &colorTexture);
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    }

    bool CreateFramebuffer();
    bool FitsWindow() const;
    void DrawInto(GLuint target, const RenderFrame& frame);
    void TargetPass(const RenderFrame& frame);
    void WorldPass(const RenderFrame& frame, bool flipped);
    void DrawMeshes(const RenderFrame& frame, bool flipped);
    void DrawEffects(const RenderFrame& frame);
    void UseWorld(bool shaded, bool textured);
    void CanvasPass(const UIDrawList& list);
    void Present();
};

// Both are defined here because State is a complete type only in this file, and destroying it
// through m_state needs that.
GLRenderer::GLRenderer() = default;
GLRenderer::~GLRenderer() = default;

bool GLRenderer::Start(int width, int height) {
    if (!gl::LoadFunctions()) {
        LogError("OpenGL entry points could not be loaded");
        return false;
    }
    // GL may hold several error flags and returns one per call, so errors left from before are
    // drained in a loop.
    while (glGetError() != GL_NO_ERROR) {
    }
    // A context older than 3.0 does not know these queries and leaves the zeros, which the check
    // below then refuses.
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // 3.2 gives 32 and is refused; 3.3 gives 33 and 4.0 gives 40, which pass.
    if (major * 10 + minor < 33) {
        LogError("OpenGL 3.3 is needed; the context offers " + std::to_string(major) + "." + std::to_string(minor));
        return false;
    }
    // Built aside and moved into m_state only at the end, so a failure on the way leaves m_state
    // as it was and frees what was made.
    auto s = std::make_unique<State>();
    s->width = width;
    s->height = height;
    s->outputWidth = width;
    s->outputHeight = height;
    for (bool shaded : {false, true})
        for (bool textured : {false, true})
            if (!s->world[shaded][textured].Build("world", gl::WorldSource(gl::kWorldVertex, shaded, textured).c_str(),
                                                  gl::WorldSource(gl::kWorldFragment, shaded, textured).c_str()))
                return false;
    if (!s->canvas.Build("canvas", gl::kCanvasVertex, gl::kCanvasFragment) || !s->CreateFramebuffer()) return false;
    s->effectStream.Create();
    s->canvasStream.Create();
    s->instanceBuffer.Create();
    // CreateFramebuffer has bound framebuffer 0 again, so this asks about the window's own depth
    // buffer. If the query fails the count stays 0, FitsWindow is false and frames take the
    // offscreen way.
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                          &s->windowDepthBits);
    while (glGetError() != GL_NO_ERROR) {
    }
    m_state = std::move(s);
    Log(std::string("renderer: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
        std::to_string(width) + " x " + std::to_string(height));
    return true;
}

// Makes a colour texture and a depth-stencil buffer of the frame's size and attaches both. Meant
// to be called once per State, as a second call would overwrite the ids. On failure the objects
// stay for the destructor to delete.
bool GLRenderer::State::CreateFramebuffer() {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenTextures(1, &colorTexture);
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    // 24 bits of depth, the figure FitsWindow asks of the window before it lets a frame skip this
    // buffer.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) LogError("the OpenGL frame buffer of " + std::to_string(width) + " x " + std::to_string(height) + " is incomplete");
    return ok;
}

void GLRenderer::SetOutputSize(int width, int height) {
    if (!m_state) return;
    // A window may report a size of 0; at least 1 keeps the scale in Present above zero.
    m_state->outputWidth = std::max(width, 1);
    m_state->outputHeight = std::max(height, 1);
}

// Copying the frame into the window costs the software rasteriser a full-screen textured pass, so
// a frame that needs no scaling is drawn in the window itself. The window's depth buffer must be
// as fine as the framebuffer's, or ground shadows just above the floor would fight with it.
bool GLRenderer::State::FitsWindow() const {
    return outputWidth == width && outputHeight == height && windowDepthBits >= 24;
}

void GLRenderer::Draw(const RenderFrame& frame) {
    if (!m_state) return;
    State& s = *m_state;
    s.meshes.Prune();
    s.textures.Prune();
    s.drawCalls = 0;
    // Decided anew for each frame, since the output size can change between two of them.
    // Screenshot reads the answer later to know whether the framebuffer holds the last frame.
    s.drawnInWindow = s.FitsWindow();
    s.DrawInto(s.drawnInWindow ? 0 : s.framebuffer, frame);
    if (!s.drawnInWindow) s.Present();
    s.drawn = true;
}

void GLRenderer::State::DrawInto(GLuint target, const RenderFrame& frame) {
    // glClear obeys the scissor box, so one left on would leave part of the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    // The pictures come first because the world and the canvas may show them. Each pass binds its
    // own target, so the real one is bound only after the loop.
    for (const RenderFrame& t : frame.targets) TargetPass(t);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    // glClear skips the depth buffer while depth writes are off.
    glDepthMask(GL_TRUE);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame.hasCamera) WorldPass(frame, false);
    if (frame.canvas) CanvasPass(*frame.canvas);
}

// A picture's rows are drawn top row first, like the uploaded ones, so the canvas shows it the
// same way up: the pass flips y, which turns front faces over too.
void GLRenderer::State::TargetPass(const RenderFrame& frame) {
    // Without a bound target the pass must stop, or it would clear and draw over whatever
    // framebuffer is current.
    if (!textures.BindTarget(frame.target)) return;
    glViewport(0, 0, frame.target->width, frame.target->height);
    glDepthMask(GL_TRUE);
    // Keeps the alpha of the clear colour, unlike the main frame, so a picture can stay
    // see-through where nothing is drawn. The canvas and nested targets of this frame are not
    // drawn.
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, frame.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame.hasCamera) WorldPass(frame, true);
}

void GLRenderer::State::WorldPass(const RenderFrame& frame, bool flipped) {
    Matrix4x4 viewProjection = frame.projection * frame.view;
    if (flipped)
        for (int col = 0; col < 4; ++col) viewProjection.m[col * 4 + 1] = -viewProjection.m[col * 4 + 1];
    for (bool shaded : {false, true})
        for (bool textured : {false, true}) {
            // Uniform values belong to one program, so each of the four variants gets its own copy
            // before drawing. The meshes can then switch variants freely without setting them
            // again.
            const gl::Program& p = world[shaded][textured];
            p.Use();
            glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
            if (textured) glUniform1i(p.Uniform("uTexture"), 0);
            if (!shaded) continue;
            glUniform3f(p.Uniform("uLightDirection"), frame.lightDirection.x, frame.lightDirection.y, frame.lightDirection.z);
            glUniform3f(p.Uniform("uLightColor"), frame.lightColor.r, frame.lightColor.g, frame.lightColor.b);
            glUniform3f(p.Uniform("uAmbient"), frame.ambient.r, frame.ambient.g, frame.ambient.b);
        }
    // The loop above has changed the program behind UseWorld's back; forgetting the last one makes
    // the first batch select its own.
    used = nullptr;
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Meshes go first: effects test against the depth they leave but write none themselves.
    DrawMeshes(frame, flipped);
    DrawEffects(frame);
    // Depth writes go back on for the next clear, and the other switches go off for the canvas or
    // the next pass.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// Skips the switch when the variant is already in use. This holds only while nothing else in the
// pass calls Use.
void GLRenderer::State::UseWorld(bool shaded, bool textured) {
    const gl::Program& p = world[shaded][textured];
    if (used == &p) return;
    p.Use();
    used = &p;
}

// Uploads the instances of all batches in one go, then makes one instanced draw per batch, each
// reading its own range of that buffer.
void GLRenderer::State::DrawMeshes(const RenderFrame& frame, bool flipped) {
    batches.Build(frame.meshes);
    if (batches.batches().empty()) return;
    const std::vector<MeshInstance>& instances = batches.instances();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.id);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)), instances.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    bool blending = false;
    // State that neighbouring batches often share is set only when it changes.
    GLenum frontFace = 0;
    GLuint texture = 0;
    // Forces the bind for the first textured batch, whatever texture an earlier pass left bound.
    bool first = true;
    for (const MeshBatch& b : batches.batches()) {
        // Nothing in the loop turns blending off or depth writes on again, so opaque batches have
        // to come before transparent ones.
        if (b.transparent && !blending) {
            BlendOn();
            glDepthMask(GL_FALSE);
            blending = true;
        }
        // World front faces wind clockwise and the camera does not mirror, so they are clockwise
        // on screen too; a mirroring model matrix turns them over.
        const GLenum face = b.mirrored != flipped ? GL_CCW : GL_CW;
        // Mirrored and flipped cancel out: with both true the face is GL_CW, as with both false.
        // The starting value 0 matches neither winding, so the first batch sets it.
        if (face != frontFace) glFrontFace(frontFace = face);
        UseWorld(b.shaded, b.texture != nullptr);
        if (b.texture) {
            const GLuint tex = textures.Get(b.texture);
            if (first || tex != texture) glBindTexture(GL_TEXTURE_2D, texture = tex);
            first = false;
        }
        const gl::Geometry& g = meshes.Get(b.texture ? b.mesh : b.mesh->WithoutPicture(b.mesh));
        glBindVertexArray(g.vao);
        // OpenGL 3.3 has no draw call that takes a first instance, so the attributes are pointed
        // at the batch's range instead: a batch whose first is 10 starts 10 * sizeof(MeshInstance)
        // bytes in.
        gl::InstanceLayout(instanceBuffer.id, b.first * sizeof(MeshInstance));
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.count));
        ++drawCalls;
    }
    glBindVertexArray(0);
    glFrontFace(GL_CW);
}

// Effects are blended in the order given; the collector has already joined neighbours that share
// a picture, so each geometry is one draw.
void GLRenderer::State::DrawEffects(const RenderFrame& frame) {
    if (frame.effects.empty()) return;
    // The triangles are visible from both sides, whichever way they wind.
    glDisable(GL_CULL_FACE);
    BlendOn();
    // Effects are hidden by nearer meshes but write no depth, so overlapping ones blend instead of
    // cutting each other out.
    glDepthMask(GL_FALSE);
    glBindVertexArray(effectStream.vao);
    gl::ConstantInstance();
    glBindBuffer(GL_ARRAY_BUFFER, effectStream.vbo);
    // The index buffer binding is stored in the bound vertex array, so it has to come after
    // glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, effectStream.ibo);
    gl::MeshVertexLayout();
    for (const EffectGeometry& e : frame.effects) {
        if (e.indices.empty()) continue;
        UseWorld(false, e.texture != nullptr);
        if (e.texture) glBindTexture(GL_TEXTURE_2D, textures.Get(e.texture));
        // New data replaces the storage but the buffer stays the same object, so the layout set
        // before the loop holds for each effect.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(e.vertices.size() * sizeof(MeshVertex)), e.vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(e.indices.size() * sizeof(uint32_t)),
                     e.indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(e.indices.size()), GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }
    glBindVertexArray(0);
}

void GLRenderer::State::CanvasPass(const UIDrawList& list) {
    if (list.batches.empty()) return;
    // The canvas has its own units: a list 640 wide on a frame 1280 wide gives sx = 2. A list
    // without a size is taken to be in frame pixels.
    float screenW = list.screenWidth > 0 ? list.screenWidth : static_cast<float>(width);
    float screenH = list.screenHeight > 0 ? list.screenHeight : static_cast<float>(height);
    float sx = width / screenW, sy = height / screenH;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    BlendOn();
    canvas.Use();
    glUniform2f(canvas.Uniform("uScreen"), screenW, screenH);
    glUniform1i(canvas.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(canvasStream.vao);
    // glVertexAttribPointer records the buffer bound at that moment, so this must come before the
    // three calls below.
    glBindBuffer(GL_ARRAY_BUFFER, canvasStream.vbo);
    const auto stride = static_cast<GLsizei>(sizeof(UIVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, color)));
    // The canvas already merges neighbouring pieces of one picture and clip into one batch.
    for (const UIDrawBatch& b : list.batches) {
        if (b.triangles.size() < 3) continue;
        // On a frame 720 high with sy = 1, a clip at y = 10 and 100 high gets its lower edge at
        // 720 - 110 = 610.
        if (b.clip) {
            if (b.clipRect.width <= 0 || b.clipRect.height <= 0) continue;  // clipped away entirely
            glEnable(GL_SCISSOR_TEST);
            // Scissor boxes count from the bottom-left; clip rectangles from the top-left.
            glScissor(static_cast<GLint>(b.clipRect.x * sx),
                      static_cast<GLint>(height - (b.clipRect.y + b.clipRect.height) * sy),
                      static_cast<GLsizei>(b.clipRect.width * sx + 0.5f), static_cast<GLsizei>(b.clipRect.height * sy + 0.5f));
        } else {
            // An earlier batch may have left its clip on.
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, textures.Get(b.image));
        // Rounds down to whole triangles: 8 vertices draw 6.
        size_t count = b.triangles.size() / 3 * 3;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(UIVertex)), b.triangles.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
        ++drawCalls;
    }
    // The clear and the blit in Present obey the scissor box too, so the last clip must not
    // outlive this pass.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Scales the frame into the output, keeping its shape (bars fill the rest).
void GLRenderer::State::Present() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, outputWidth, outputHeight);
    // The whole window is cleared to black first, which gives the bars their colour and removes
    // what they held before.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The smaller ratio makes both sides fit: 1280 x 720 into 1000 x 1000 gives 0.78125, so the
    // picture is 1000 x 562 and starts at y = 219.
    float scale = std::min(static_cast<float>(outputWidth) / width, static_cast<float>(outputHeight) / height);
    int w = static_cast<int>(width * scale), h = static_cast<int>(height * scale);
    int x = (outputWidth - w) / 2, y = (outputHeight - h) / 2;
    glBlitFramebuffer(0, 0, width, height, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

int GLRenderer::drawCalls() const { return m_state ? m_state->drawCalls : 0; }

// Writes the last frame as a PNG at the frame's size, not the window's. The caller passes that
// frame again because one drawn straight into the window is not in the framebuffer and has to be
// drawn once more.
bool GLRenderer::Screenshot(const std::string& path, const RenderFrame& again) {
    if (!m_state || !m_state->drawn) {
        LogWarning("screenshot '" + path + "' not written: no frame was drawn yet");
        return false;
    }
    State& s = *m_state;
    if (s.drawnInWindow) {
        s.DrawInto(s.framebuffer, again);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(s.width) * s.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
    // Rows are read back without padding, as the size of pixels assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows start at the bottom; PNG rows at the top.
    const size_t row = static_cast<size_t>(s.width) * 4;
    Image shot;
    shot.name = path;
    shot.width = s.width;
    shot.height = s.height;
    shot.rgba.resize(pixels.size());
    // With 720 rows, row 0 of the image comes from row 719 of the pixels.
    for (int y = 0; y < s.height; ++y)
        std::memcpy(&shot.rgba[y * row], &pixels[(s.height - 1 - y) * row], row);
    const std::string png = shot.EncodePng();
    if (png.empty()) return false;  // logged by the encoder
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // The flush pushes buffered bytes out while the result can still be checked; left to the
    // destructor, a full disk would go unnoticed.
    if (!file.write(png.data(), static_cast<std::streamsize>(png.size())) || !file.flush()) {
        LogError("screenshot '" + path + "' not written: " + std::strerror(errno));
        return false;
    }
    Log("screenshot written to " + path);
    return true;
}

}  // namespace engine
