// A dome round the eye, behind everything. It melts into the fog's colour at the horizon.
VARYING vec3 vPlace;

#ifdef VERTEX
uniform vec4 uUvTransform;

void main() {
    gl_Position = (uViewProjection * vec4(uEye + aPosition * 10.0, 1.0)).xyww;
    gl_Position.z *= 0.999999;
    vPlace = vec3(aUv * uUvTransform.xy + uUvTransform.zw, aPosition.y);
}
#else
uniform vec3 uTopColor;
uniform vec4 uCloudColor;

void main() {
    float height = min(vPlace.z * 3.0, 1.0);
    vec3 color = mix(uFogColor, uTopColor, height * (2.0 - height));
#ifdef TEXTURED
    vec4 cloud = texture(uTexture, vPlace.xy) * uCloudColor.a * min(height * 8.0, 1.0) * step(-1.0, vPlace.y);
    color = color * (1.0 - cloud.a) + cloud.rgb * uCloudColor.rgb;
#endif
    oColor = vec4(color, 1.0);
}
#endif
