#ifdef GL_ES
// define default precision for float, vec, mat.
precision lowp float;
#endif
varying vec4 colorVarying;
#ifdef GL_ES
#else
#endif
void main()
{
gl_FragColor = colorVarying;
}
