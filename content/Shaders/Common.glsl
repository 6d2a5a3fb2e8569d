// Put before every shader, after the #defines of its features. Colours leave the shaders premultiplied by alpha.
precision highp float;
precision highp sampler2DShadow;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aThreshold;

uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat4 uShadowProjection;
uniform vec3 uEye;

// The place in the shadow map, and the depth from the camera.
vec4 ShadowPlace(vec3 world, float depth) {
    return vec4((uShadowProjection * vec4(world, 1.0)).xyz * 0.5 + vec3(0.5, 0.5, 0.4996), depth);
}
#else
#define VARYING in
out vec4 oColor;

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uFogColor;
// The slope and offset, over depth, of the fog (xy) and of the shadows' strength (zw).
uniform vec4 uFades;
uniform vec3 uSunColor;
uniform vec3 uShadeColor;

vec3 Fogged(vec3 color, float alpha, float depth) {
    return mix(color, uFogColor * alpha, clamp(depth * uFades.x + uFades.y, 0.0, 1.0));
}

// 1 in full shadow.
float Shadow(vec4 place) {
    return (1.0 - texture(uShadowMap, place.xyz)) * clamp(place.w * uFades.z + uFades.w, 0.0, 1.0);
}

#ifdef DISSOLVE
// Below zero where the surface has crumbled away. `place` is the share of the mesh's height and a noise coordinate.
float DissolveMargin(vec4 place, float fill) {
    vec3 wave = abs(fract(place.yzw + abs(fract(place.zwy * 0.63) - 0.5)) - 0.5);
    return fill * 1.26 - place.x - (wave.x + wave.y + wave.z) * 0.12;
}
#endif
#endif
