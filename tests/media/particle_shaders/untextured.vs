attribute vec2 position;
attribute vec4 color;
uniform mat4 ModelViewProjectionMatrix;
varying vec4 colorVarying;
void main()
{
gl_Position = ModelViewProjectionMatrix * vec4(position, 0.0, 1.0);
colorVarying = color;
}
