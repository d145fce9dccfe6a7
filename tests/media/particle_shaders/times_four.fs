#ifdef GL_ES
// define default precision for float, vec, mat.
precision lowp float;
#endif
varying vec4 colorVarying;
#ifdef GL_ES
varying lowp vec2 textureCoordinate0;
#else
varying vec2 textureCoordinate0;
#endif
uniform sampler2D texture0;
void main()
{
vec4 color;
vec4 arg1;
vec4 arg2;
vec4 colorTex;

colorTex = texture2D(texture0, textureCoordinate0);
arg1 = colorTex;
arg2 = colorVarying;
color.xyz = arg1.xyz * arg2.xyz;
color.xyz = color.xyz * 4.0;
color.w = arg1.w + arg2.w;
gl_FragColor = color;
#ifndef GL_ES
if (gl_FragColor.w==0.0)
discard;
#endif
}
