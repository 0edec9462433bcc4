#pragma once
// GLSL sources of the OpenGL backend (internal to engine/render).
namespace engine::gl {

// Meshes and effects, drawn instanced: each instance brings its placement, colour, flash and lighting as
// vertex attributes, as few as will do, since the vertex stage fetches them for every vertex (effects, drawn without instances, get the constant identity ones). Mesh
// texture coordinates have v = 0 at the bottom of the picture while the
// texture holds the top row at t = 0, hence the flip.
inline constexpr const char* kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iRowX;   // per instance: the model matrix's first three rows
layout(location = 5) in vec4 iRowY;
layout(location = 6) in vec4 iRowZ;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iFlash;  // laid over the shaded colour by its alpha (hit flash)
layout(location = 9) in float iLit;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out float vLit;
flat out vec4 vFlash;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    gl_Position = uViewProjection * vec4(dot(iRowX, p), dot(iRowY, p), dot(iRowZ, p), 1.0);
    // Normals turn by the inverse transpose of the model's 3 x 3 part. Its cofactor matrix is that
    // times the determinant; the fragment stage normalises, so only the determinant's sign counts.
    // A flattened model (a ground shadow) leaves normals as they are.
    vec3 x = iRowX.xyz, y = iRowY.xyz, z = iRowZ.xyz;
    vec3 c0 = vec3(x.x, y.x, z.x), c1 = vec3(x.y, y.y, z.y), c2 = vec3(x.z, y.z, z.z);
    vec3 c12 = cross(c1, c2);
    float det = dot(c0, c12);
    vNormal = abs(det) < 1e-12 ? aNormal : sign(det) * (mat3(c12, cross(c2, c0), cross(c0, c1)) * aNormal);
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColor = aColor * iColor;
    vLit = iLit;
    vFlash = iFlash;
}
)";

inline constexpr const char* kWorldFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in float vLit;
flat in vec4 vFlash;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 albedo = texture(uTexture, vUv) * vColor;
    vec3 light = vec3(1.0);
    if (vLit > 0.5) {
        float lambert = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        light = uAmbient + uLightColor * lambert;
    }
    fragColor = vec4(mix(albedo.rgb * light, vFlash.rgb, vFlash.a), albedo.a);
}
)";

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
