// Textured quads with a colour per vertex (sprites, batches, labels).
uniform mat4 ModelViewProjectionMatrix;
attribute vec2 vPosition;
attribute vec2 vTexCoord;
attribute vec4 vColor;
varying vec2 texCoord;
varying vec4 color;

void main()
{
    texCoord = vTexCoord;
    color = vColor;
    gl_Position = ModelViewProjectionMatrix * vec4(vPosition, 0.0, 1.0);
}
