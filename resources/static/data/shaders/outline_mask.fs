// The texture's coverage in the vertex colour: a silhouette for outlines.
uniform sampler2D Texture;
varying vec2 texCoord;
varying vec4 color;

void main()
{
    gl_FragColor = vec4(color.rgb, color.a * texture2D(Texture, texCoord).a);
}
