// The location in the dark but for a circle of light around center (in
// texture coordinates, aspect-corrected); outside it the picture is tinted
// with redColor, with a soft rim of the given width.
uniform sampler2D Texture;
uniform vec2 center;
uniform vec2 aspect;
uniform vec3 redColor;
uniform float width;
varying vec2 texCoord;
varying vec4 color;

void main()
{
    vec4 c = texture2D(Texture, texCoord) * color;
    float d = length((texCoord - center) * aspect);
    float radius = 0.25;
    float light = 1.0 - smoothstep(radius, radius + max(width, 0.0001), d);
    gl_FragColor = vec4(mix(c.rgb * redColor, c.rgb, light), c.a);
}
