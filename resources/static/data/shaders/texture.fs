uniform sampler2D Texture;
uniform vec4 Color;
varying vec2 texCoord;

void main()
{
    gl_FragColor = texture2D(Texture, texCoord) * Color;
}
