attribute vec2 position;
attribute vec4 color;
attribute vec2 inputTextureCoordinate0;
attribute vec2 inputTextureCoordinate1;
uniform mat4 ModelViewProjectionMatrix;
varying vec4 colorVarying;
varying vec2 textureCoordinate0;
varying vec2 textureCoordinate1;
void main()
{
gl_Position = ModelViewProjectionMatrix * vec4(position, 0.0, 1.0);
colorVarying = color;
textureCoordinate0 = inputTextureCoordinate0;
textureCoordinate1 = inputTextureCoordinate1;
}
