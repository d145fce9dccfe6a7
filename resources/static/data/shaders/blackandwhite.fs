// The disabled look: the picture in its luminance.
uniform sampler2D Texture;
varying vec2 texCoord;
varying vec4 color;

void main()
{
    vec4 c = texture2D(Texture, texCoord) * color;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, c.a);
}
