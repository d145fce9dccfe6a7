attribute vec2 position;
attribute vec4 color;
attribute vec2 inputTextureCoordinate0;
uniform mat4 ModelViewProjectionMatrix;
varying vec4 colorVarying;
varying vec2 textureCoordinate0;
void main()
{
gl_Position = ModelViewProjectionMatrix * vec4(position, 0.0, 1.0);
colorVarying = color;
textureCoordinate0 = inputTextureCoordinate0;
}
