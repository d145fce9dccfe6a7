// Textured quads tinted by one colour.
uniform mat4 ModelViewProjectionMatrix;
attribute vec2 vPosition;
attribute vec2 vTexCoord;
varying vec2 texCoord;

void main()
{
    texCoord = vTexCoord;
    gl_Position = ModelViewProjectionMatrix * vec4(vPosition, 0.0, 1.0);
}
