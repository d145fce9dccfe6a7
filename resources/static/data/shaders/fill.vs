// Solid shapes in one colour.
uniform mat4 ModelViewProjectionMatrix;
attribute vec2 vPosition;

void main()
{
    gl_Position = ModelViewProjectionMatrix * vec4(vPosition, 0.0, 1.0);
}
