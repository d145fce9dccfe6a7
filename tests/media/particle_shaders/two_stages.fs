#ifdef GL_ES
// define default precision for float, vec, mat.
precision lowp float;
#endif
varying vec4 colorVarying;
#ifdef GL_ES
varying lowp vec2 textureCoordinate0;
varying lowp vec2 textureCoordinate1;
#else
varying vec2 textureCoordinate0;
varying vec2 textureCoordinate1;
#endif
uniform sampler2D texture0;
uniform sampler2D texture1;
void main()
{
vec4 color;
vec4 arg1;
vec4 arg2;
vec4 colorTex;

colorTex = texture2D(texture0, textureCoordinate0);
arg1 = colorTex;
arg2 = colorVarying;
color = arg1 * arg2;

colorTex = texture2D(texture1, textureCoordinate1);
arg1 = color;
arg2 = colorTex;
color.xyz = arg1.xyz * arg2.xyz;
color.xyz = color.xyz + color.xyz;
color.w = arg1.w * arg2.w;
gl_FragColor = color;
}
