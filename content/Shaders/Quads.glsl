// Sprites, particles, labels and the UI.
VARYING vec4 vColor;
// The texture coordinates, the depth from the camera and the threshold of a distance field.
VARYING vec4 vPlace;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor;
    vPlace = vec4(aUv.x, 1.0 - aUv.y, gl_Position.w, aThreshold);
}
#else
void main() {
    vec4 color = vColor;
#ifdef DISTANCE_FIELD
    float distance = texture(uTexture, vPlace.xy).r;
    float slope = length(vec2(dFdx(distance), dFdy(distance)));
    color *= clamp((distance - vPlace.w) / max(slope * 1.15, 1e-4) + 0.5, 0.0, 1.0);
#elif defined(TEXTURED)
    color *= texture(uTexture, vPlace.xy);
#endif
#ifdef FOGGED
    color.rgb = mix(color.rgb, uFogColor * color.a, clamp(vPlace.z * uFades.x + uFades.y, 0.0, 1.0));
#endif
    oColor = color;
}
#endif
