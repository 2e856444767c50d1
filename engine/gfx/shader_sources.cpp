/*
 * Holds the GLSL text of the mesh, flat, shadow and UI programs, each a vertex and a fragment body
 * whose out and in variables must agree by name and type. The mesh and flat vertex bodies use
 * attributes they do not declare, so kMeshAttributes has to come before them in the compiled
 * source. The shadow pair draws the depth map that the mesh and flat fragment bodies then read
 * through uShadowMap. Uniforms are tied to the C++ side by name, so renaming one here also means
 * changing its lookup there.
 */
#include "engine/gfx/shader_sources.h"

namespace engine::shaders {

// A matrix attribute takes one location per column: aModel fills 4 to 7 and aNormalMatrix 8 to 10,
// so the next free location is 11. The numbers must stay equal to those of MeshAttribute.
const char* const kMeshAttributes = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
)";

// The world position is worked out once and serves both gl_Position and the fragment stage, which
// needs it for the view direction, the shadow lookup and the sweep. The normal is passed on
// without normalizing, because interpolation between vertices would change its length again; the
// fragment body normalizes it per pixel.
const char* const kMeshVertex = R"(
uniform mat4 uViewProjection;

out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Lit from above for readability: half-Lambert diffuse so the far sides are
// not black, a sky/ground ambient, a soft rim that separates items from the
// floor, and an optional highlight from the material's gloss.
const char* const kMeshFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;

uniform vec4 uColor;
uniform sampler2D uTexture;
uniform float uGloss;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform float uShadowBias;
uniform vec4 uSweep;  // a light band: strength, half width and period (metres), phase (0 to 1)

layout(location = 0) out vec4 fragColor;

// A bright band running diagonally across the ground plane, one every period,
// as far along as the phase says: it passes over whatever wears the material.
float Sweep() {
    if (uSweep.x <= 0.0) return 0.0;
    float along = (vWorldPos.x + vWorldPos.z) * 0.70710678;
    float offset = (fract(along / uSweep.z - uSweep.w) - 0.5) * uSweep.z;
    return uSweep.x * (1.0 - smoothstep(0.0, uSweep.y, abs(offset)));
}

float Lit() {
    if (uShadowStrength <= 0.0) return 1.0;
    // From the world position rather than a varying of its own: every
    // varying adds to the setup of each triangle on software GL.
    vec3 p = (uShadowMatrix * vec4(vWorldPos, 1.0)).xyz;
    p.z -= uShadowBias;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    // Four filtered taps, each a bilinear compare: soft edges for little cost.
    float d = uShadowTexel * 0.75;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-d, -d), p.z))
              + texture(uShadowMap, vec3(p.xy + vec2( d, -d), p.z))
              + texture(uShadowMap, vec3(p.xy + vec2(-d,  d), p.z))
              + texture(uShadowMap, vec3(p.xy + vec2( d,  d), p.z));
    return mix(1.0, sum * 0.25, uShadowStrength);
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCameraPos - vWorldPos);
    vec4 albedo = vColor * uColor * texture(uTexture, vUv);

    float ndl = dot(n, uToLight);
    float wrap = ndl * 0.5 + 0.5;
    float lit = Lit();
    vec3 diffuse = uLightColor * (wrap * wrap * lit);

    vec3 ambient = uAmbient * mix(0.6, 1.0, n.y * 0.5 + 0.5);
    float facing = 1.0 - clamp(dot(n, v), 0.0, 1.0);
    float rim = facing * facing * facing * 0.35;

    float spec = 0.0;
    if (uGloss > 0.0 && ndl > 0.0) {
        vec3 h = normalize(uToLight + v);
        spec = pow(max(dot(n, h), 0.0), mix(8.0, 96.0, clamp(uGloss, 0.0, 1.0))) * uGloss * 0.6 * lit;
    }

    vec3 color = albedo.rgb * (ambient * 0.7 + diffuse * 0.65) + uAmbient * rim + uLightColor * spec + vec3(Sweep());
    fragColor = vec4(color, albedo.a);
}
)";

// Large flat surfaces (a floor) cover the whole picture: on a plane the
// light, the shadow map's coordinates (its projection is orthographic) and
// the broad sheen of a low gloss all vary linearly or nearly so, so they are
// worked out per vertex, and a pixel pays for two filtered shadow taps
// (one shows the map's texels as steps along shadow edges, four cost a
// fifth of a frame more while the board forms).
const char* const kFlatVertex = R"(
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowBias;
uniform float uGloss;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;

out vec4 vColor;
out vec2 vUv;
out vec3 vShadow;
out vec3 vBase;
out vec3 vDiffuse;
out vec3 vSpecular;

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 n = normalize(aNormalMatrix * aNormal);
    float ndl = dot(n, uToLight);
    float wrap = ndl * 0.5 + 0.5;
    vBase = uAmbient * mix(0.6, 1.0, n.y * 0.5 + 0.5) * 0.7;
    vDiffuse = uLightColor * (wrap * wrap * 0.65);
    vSpecular = vec3(0.0);
    if (uGloss > 0.0 && ndl > 0.0) {
        vec3 h = normalize(uToLight + normalize(uCameraPos - world.xyz));
        vSpecular = uLightColor * (pow(max(dot(n, h), 0.0), mix(8.0, 96.0, clamp(uGloss, 0.0, 1.0))) * uGloss * 0.6);
    }
    vec3 p = (uShadowMatrix * world).xyz;
    vShadow = vec3(p.xy, p.z - uShadowBias);
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// The light terms arrive interpolated and already weighted, so only the texture and the shadow are
// left to do here. A point outside the map's square or past its far depth keeps lit at 1. The two
// taps lie on opposite sides of the point and their mean is blended by the strength: with one tap
// lit, one shadowed and a strength of 0.6, lit is mix(1, 0.5, 0.6) = 0.7. Shadow dims the diffuse
// and specular parts but leaves vBase, so a shadowed floor keeps its ambient light.
const char* const kFlatFragment = R"(
in vec4 vColor;
in vec2 vUv;
in vec3 vShadow;
in vec3 vBase;
in vec3 vDiffuse;
in vec3 vSpecular;

uniform vec4 uColor;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;

layout(location = 0) out vec4 fragColor;

void main() {
    vec4 albedo = vColor * uColor * texture(uTexture, vUv);
    float lit = 1.0;
    if (uShadowStrength > 0.0 && vShadow.x > 0.0 && vShadow.x < 1.0 && vShadow.y > 0.0 && vShadow.y < 1.0 &&
        vShadow.z < 1.0) {
        vec2 d = vec2(uShadowTexel * 0.6, uShadowTexel * 0.3);
        float sum = texture(uShadowMap, vec3(vShadow.xy - d, vShadow.z)) +
                    texture(uShadowMap, vec3(vShadow.xy + d, vShadow.z));
        lit = mix(1.0, sum * 0.5, uShadowStrength);
    }
    vec3 color = albedo.rgb * (vBase + vDiffuse * lit) + vSpecular * lit;
    fragColor = vec4(color, albedo.a);
}
)";

// Declares its own two attributes, so it must not be joined with kMeshAttributes, which would
// declare them twice. The locations are the same 0 and 4 as there, which lets the same mesh vertex
// layout feed both kinds of program. ShadowMap::Build looks up uLightViewProjection by this name.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;

uniform mat4 uLightViewProjection;

void main() {
    gl_Position = uLightViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

// Nothing to output: the shadow framebuffer has no colour attachment, and the depth is written by
// the rasterizer without any help from the shader.
const char* const kShadowFragment = R"(
void main() {}
)";

// Maps positions in the units of uScreenSize to clip space: on a screen 800 wide, x = 0 gives -1,
// 400 gives 0 and 800 gives 1. The y axis is not flipped, so y = 0 is the bottom edge of the
// viewport. Every vertex gets depth 0, so what covers what depends on the order of drawing, not on
// a depth test.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform vec2 uScreenSize;

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The colour is not multiplied by the alpha, which is why the pass has to blend with straight
// alpha. Both alphas count: 0.5 from the vertex and 0.5 from the texture give 0.25. The texture is
// always sampled, so a plain coloured shape needs a white texel to keep its colour.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;

layout(location = 0) out vec4 fragColor;

void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace engine::shaders
