// Every mesh material but water and sky. Software rendering pays for each pixel, so a feature that a material does
// not use is compiled out, and whatever varies slowly is worked out at the vertices.
VARYING vec4 vColor;
VARYING vec4 vShadow;
// How much sun falls here, and how much of it a shadow can take.
VARYING vec2 vSun;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef SHINY
// The normal, and how nearly edge-on the surface is seen.
VARYING vec4 vNormal;
#endif
#ifdef CLIPPED
VARYING float vPlaneDistance;
#endif
#if defined(DISSOLVE) || defined(REVEAL) || defined(HEIGHT_BLEND)
#define BY_HEIGHT
VARYING vec4 vHeight;
#endif

#ifdef VERTEX
uniform vec4 uColor;
// The inverse squares of the object's scale, which keep normals upright, and the width of an outline.
uniform vec4 uNormalScale;
uniform vec3 uToLight;
uniform vec4 uUvTransform;
uniform float uWorldMapping;
uniform vec4 uPlane;
uniform vec2 uHeightRange;

void main() {
    vec3 world = (uModel * vec4(aPosition + aNormal * uNormalScale.w, 1.0)).xyz;
    vec3 normal = normalize(mat3(uModel) * (aNormal * uNormalScale.xyz));
    gl_Position = uViewProjection * vec4(world, 1.0);

    float facing = dot(normal, uToLight);
    float sun = smoothstep(-0.4, 0.8, facing);
    // Surfaces that the light only grazes would pick up their own coarse shadow as blotches.
    vSun = vec2(sun + min(normal.y, 0.0) * 0.25, sun * smoothstep(0.25, 0.7, facing) * 0.85);
    vShadow = ShadowPlace(world, gl_Position.w);
    vColor = uNormalScale.w > 0.0 ? uColor : aColor * uColor;
#ifdef TEXTURED
    vUv = mix(aUv, world.xz, uWorldMapping) * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef SHINY
    vNormal = vec4(normal, 1.0 - abs(dot(normal, normalize(uEye - world))));
#endif
#ifdef CLIPPED
    vPlaneDistance = dot(uPlane, vec4(world, 1.0));
#endif
#ifdef HEIGHT_BLEND
    vHeight = vec4((world.y - uHeightRange.x) * uHeightRange.y);
#elif defined(BY_HEIGHT)
    vHeight = vec4((aPosition.y - uHeightRange.x) * uHeightRange.y, world * 1.3);
#endif
}
#else
uniform vec3 uHalfway;
// Gloss, rim, the level of a dissolve or blend, and 0 for additive blending.
uniform vec4 uFinish;
uniform vec3 uRimColor;
uniform vec3 uEmission;
uniform vec3 uEmptyColor;

void main() {
    vec4 albedo = vec4(vColor.rgb * vColor.a, vColor.a);
#if defined(TEXTURED) && defined(HEIGHT_BLEND)
    albedo *= mix(texture(uTexture, vUv), vec4(1.0), smoothstep(-0.1, 0.0, vHeight.x - uFinish.z * 1.1));
#elif defined(TEXTURED)
    albedo *= texture(uTexture, vUv);
#endif
#ifdef CLIPPED
    if (vPlaneDistance < 0.0) {
        discard;
    }
#endif
#ifdef REVEAL
    albedo.rgb = mix(albedo.rgb, uEmptyColor * albedo.a, smoothstep(-0.01, 0.0, vHeight.x - uFinish.z * 1.02 + 0.01));
#endif
#ifdef DISSOLVE
    float margin = DissolveMargin(vHeight, uFinish.z);
    if (margin < 0.0) {
        discard;
    }
    albedo.rgb *= uRimColor;
#endif

#ifdef UNLIT
    vec3 color = albedo.rgb;
#else
    float shadow = Shadow(vShadow);
    vec3 color = albedo.rgb * mix(uShadeColor, uSunColor, vSun.x - vSun.y * shadow) + uEmission * albedo.a;
#ifdef SHINY
    float glint = clamp(dot(normalize(vNormal.xyz), uHalfway) * 8.0 - 7.0, 0.0, 1.0);
    glint *= glint;
    glint *= glint * (1.0 - shadow);
    color += (glint * uFinish.x + uRimColor * (vNormal.w * vNormal.w * vNormal.w * uFinish.y)) * albedo.a;
#endif
#endif

#ifdef DISSOLVE
    color = gl_FrontFacing ? mix(uRimColor * 0.5 + 0.6, color, smoothstep(0.02, 0.05, margin)) : uRimColor * 0.55;
#endif
    oColor = vec4(Fogged(color, albedo.a * uFinish.w, vShadow.w), albedo.a * uFinish.w);
}
#endif
