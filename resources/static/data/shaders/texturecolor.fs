uniform sampler2D Texture;
varying vec2 texCoord;
varying vec4 color;

void main()
{
    gl_FragColor = texture2D(Texture, texCoord) * color;
}
