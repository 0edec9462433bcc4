#pragma once
// GLSL sources of the OpenGL backend (internal to engine/render).
namespace engine::gl {

// Meshes and effects, drawn instanced: each instance brings its placement, colour, flash and lighting as
// vertex attributes (effects, drawn without instances, get the constant identity ones). Mesh
// texture coordinates have v = 0 at the bottom of the picture while the
// texture holds the top row at t = 0, hence the flip.
inline constexpr const char* kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;   // per instance; 4 to 7
layout(location = 8) in mat3 iNormal;  // per instance; 8 to 10
layout(location = 11) in vec4 iColor;
layout(location = 12) in float iLit;
layout(location = 13) in vec4 iFlash;  // laid over the shaded colour by its alpha (hit flash)
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out float vLit;
flat out vec4 vFlash;
void main() {
    gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0);
    vNormal = iNormal * aNormal;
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
