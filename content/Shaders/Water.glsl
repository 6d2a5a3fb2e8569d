// The texture's red channel is a net of ripples and its green channel broad patches of shallows. The patches drift one
// way and bend the net, which drifts another.
VARYING vec4 vShadow;
VARYING vec4 vUv;

#ifdef VERTEX
// Texture lengths a unit, and the time.
uniform vec2 uWaves;

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(world, 1.0);
    vShadow = ShadowPlace(world, gl_Position.w);
    vec2 uv = world.xz * uWaves.x;
    vUv = vec4(uv + fract(vec2(0.012, -0.018) * uWaves.y), uv * 0.43 + fract(vec2(-0.021, -0.011) * uWaves.y));
}
#else
uniform vec3 uDeepColor;
uniform vec3 uShallowColor;
uniform vec3 uFoamColor;

void main() {
    float shallows = texture(uTexture, vUv.zw).g;
    float ripple = texture(uTexture, vUv.xy + shallows * 0.09).r;
    vec3 color = mix(uDeepColor, uShallowColor, shallows);
    color = mix(color, uFoamColor, ripple * (0.1 + shallows * 0.5) * clamp(1.3 - vShadow.w * 0.015, 0.0, 1.0));
    color *= mix(vec3(1.0), uShadeColor, Shadow(vShadow) * 0.7);
    oColor = vec4(Fogged(color, 1.0, vShadow.w), 1.0);
}
#endif
