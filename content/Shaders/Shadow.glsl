// Writes only depth, into the shadow map.
#ifdef DISSOLVE
VARYING vec4 vHeight;
#endif

#ifdef VERTEX
uniform vec2 uHeightRange;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uShadowProjection * world;
#ifdef DISSOLVE
    vHeight = vec4((aPosition.y - uHeightRange.x) * uHeightRange.y, world.xyz * 1.3);
#endif
}
#else
uniform vec4 uFinish;

void main() {
#ifdef DISSOLVE
    if (DissolveMargin(vHeight, uFinish.z) < 0.0) {
        discard;
    }
#endif
}
#endif
