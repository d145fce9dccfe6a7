// The location under the haze: colours pulled towards their grey by fPower.
uniform sampler2D Texture;
uniform float fPower;
varying vec2 texCoord;
varying vec4 color;

void main()
{
    vec4 c = texture2D(Texture, texCoord) * color;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(c.rgb, vec3(grey), clamp(fPower, 0.0, 1.0)), c.a);
}
