// Solid shapes with a colour per vertex.
uniform mat4 ModelViewProjectionMatrix;
attribute vec2 vPosition;
attribute vec4 vColor;
varying vec4 color;

void main()
{
    color = vColor;
    gl_Position = ModelViewProjectionMatrix * vec4(vPosition, 0.0, 1.0);
}
