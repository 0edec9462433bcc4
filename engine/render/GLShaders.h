#pragma once
// GLSL sources of the OpenGL backend (internal to engine/render).
#include <string>

namespace engine::gl {

// Meshes and effects, drawn instanced: each instance brings its placement, colour, flash and lighting as
// vertex attributes, as few as will do, since the vertex stage fetches them for every vertex (effects,
// drawn without instances, get the constant identity ones). Mesh texture coordinates have v = 0 at the
// bottom of the picture while the texture holds the top row at t = 0, hence the flip.
//
// The world sources come in variants chosen by defines put after the version line (WorldSource):
// LIT for batches with lit or flashing instances (normals, light and flash), TEXTURED for batches
// with a picture. Without a picture the texture would be white, and unlit and unflashed the light
// is one and the flash nothing, so the plainer variants draw the same pixels while the software
// rasteriser sets up fewer inputs per triangle and fetches fewer per vertex.
inline constexpr const char* kWorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iRowX;   // per instance: the model matrix's first three rows
layout(location = 5) in vec4 iRowY;
layout(location = 6) in vec4 iRowZ;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
out vec4 vColor;
#ifdef TEXTURED
layout(location = 2) in vec2 aUv;
out vec2 vUv;
#endif
#ifdef LIT
layout(location = 1) in vec3 aNormal;
layout(location = 8) in vec4 iFlash;  // laid over the shaded colour by its alpha (hit flash)
layout(location = 9) in float iLit;
out vec3 vNormal;
flat out float vLit;
flat out vec4 vFlash;
#endif
void main() {
    vec4 p = vec4(aPosition, 1.0);
    gl_Position = uViewProjection * vec4(dot(iRowX, p), dot(iRowY, p), dot(iRowZ, p), 1.0);
    vColor = aColor * iColor;
#ifdef TEXTURED
    vUv = vec2(aUv.x, 1.0 - aUv.y);
#endif
#ifdef LIT
    // Normals turn by the inverse transpose of the model's 3 x 3 part. Its cofactor matrix is that
    // times the determinant; the fragment stage normalises, so only the determinant's sign counts.
    // A flattened model (a ground shadow) leaves normals as they are.
    vec3 x = iRowX.xyz, y = iRowY.xyz, z = iRowZ.xyz;
    vec3 c0 = vec3(x.x, y.x, z.x), c1 = vec3(x.y, y.y, z.y), c2 = vec3(x.z, y.z, z.z);
    vec3 c12 = cross(c1, c2);
    float det = dot(c0, c12);
    vNormal = abs(det) < 1e-12 ? aNormal : sign(det) * (mat3(c12, cross(c2, c0), cross(c0, c1)) * aNormal);
    vLit = iLit;
    vFlash = iFlash;
#endif
}
)";

inline constexpr const char* kWorldFragment = R"(
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef LIT
in vec3 vNormal;
flat in float vLit;
flat in vec4 vFlash;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 albedo = texture(uTexture, vUv) * vColor;
#else
    vec4 albedo = vColor;
#endif
#ifdef LIT
    vec3 light = vec3(1.0);
    if (vLit > 0.5) {
        float lambert = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        light = uAmbient + uLightColor * lambert;
    }
    fragColor = vec4(mix(albedo.rgb * light, vFlash.rgb, vFlash.a), albedo.a);
#else
    fragColor = albedo;
#endif
}
)";

// The world variant's source: the version line, the chosen defines, then the body.
inline std::string WorldSource(const char* body, bool lit, bool textured) {
    std::string s = "#version 330 core\n";
    if (lit) s += "#define LIT\n";
    if (textured) s += "#define TEXTURED\n";
    return s + body;
}

// The canvas: positions in screen pixels with y down; texture coordinates already in row order.
inline constexpr const char* kCanvasVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

inline constexpr const char* kCanvasFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace engine::gl
