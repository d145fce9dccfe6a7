// Only the rim of the picture, in outlineColor: a texel that is transparent
// but has an opaque neighbour outlineWidth away (in texture coordinates).
uniform sampler2D Texture;
uniform vec4 outlineColor;
uniform vec2 outlineWidth;
varying vec2 texCoord;
varying vec4 color;

void main()
{
    float a = texture2D(Texture, texCoord).a;
    float n = 0.0;
    n = max(n, texture2D(Texture, texCoord + vec2(outlineWidth.x, 0.0)).a);
    n = max(n, texture2D(Texture, texCoord - vec2(outlineWidth.x, 0.0)).a);
    n = max(n, texture2D(Texture, texCoord + vec2(0.0, outlineWidth.y)).a);
    n = max(n, texture2D(Texture, texCoord - vec2(0.0, outlineWidth.y)).a);
    float rim = clamp(n - a, 0.0, 1.0);
    gl_FragColor = vec4(outlineColor.rgb, outlineColor.a * rim * color.a);
}
