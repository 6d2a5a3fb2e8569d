// Broad patches of shallows drift one way and bend the texture's net of ripples, which drifts another. Water fills
// much of the screen, and in software a texture read costs more than all the rest, so it has one and takes no shadows.
VARYING vec4 vPlace;
VARYING float vDepth;

#ifdef VERTEX
// Texture lengths a unit, and the time.
uniform vec2 uWaves;

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(world, 1.0);
    vDepth = gl_Position.w;
    vec2 uv = world.xz * uWaves.x;
    vec2 swell = vec2(dot(uv, vec2(0.71, 0.33)), dot(uv, vec2(-0.47, 0.59)));
    vPlace = vec4(uv + fract(vec2(0.012, -0.018) * uWaves.y), swell + fract(vec2(-0.09, 0.07) * uWaves.y));
}
#else
uniform vec3 uDeepColor;
uniform vec3 uShallowColor;
uniform vec3 uFoamColor;

// Nearly a sine, from 0 to 1 with a period of 1.
vec2 Wave(vec2 phase) {
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

void main() {
    vec2 swell = Wave(vPlace.zw);
    vec2 chop = Wave(vPlace.wz * 2.0 + swell * 0.35);
    float shallows = (swell.x + swell.y) * 0.3 + chop.x * chop.y * 0.25;
    float ripple = texture(uTexture, vPlace.xy + chop * 0.035).r;
    vec3 color = mix(uDeepColor, uShallowColor, shallows);
    color = mix(color, uFoamColor, ripple * (0.06 + shallows * 0.55) * clamp(1.3 - vDepth * 0.015, 0.0, 1.0));
    oColor = vec4(Fogged(color, 1.0, vDepth), 1.0);
}
#endif
