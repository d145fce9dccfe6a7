#include "media/MP_VERTEX_SHADER_WRAP.h"

#include "platform/MagicParticles.h"

#include <GL/gl.h>
#include <GL/glext.h>

MP_VERTEX_SHADER_WRAP::~MP_VERTEX_SHADER_WRAP() = default;

void MP_VERTEX_SHADER_WRAP::create(const MAGIC_MATERIAL* d, MP_Device* device)
{
    MP_VERTEX_SHADER::create(d, device);
    if (!d)
        return;
    source = buildSource(*d);
    compile(GL_VERTEX_SHADER, source);
}

bool MP_VERTEX_SHADER_WRAP::isSame(const MAGIC_MATERIAL& other) const
{
    return description && description->flagsVertex == other.flagsVertex &&
           description->textureCoordinates == other.textureCoordinates;
}

std::string MP_VERTEX_SHADER_WRAP::buildSource(const MAGIC_MATERIAL& m)
{
    const std::string eol = "\r\n";
    const bool colour = m.flagsVertex & 1;
    const int32_t t = coordinateCount(m);
    std::string s = "attribute vec2 position;" + eol;
    if (colour)
        s += "attribute vec4 color;" + eol;
    for (int32_t i = 0; i < t; ++i)
        s += "attribute vec2 inputTextureCoordinate" + digit(i) + ";" + eol;
    s += "uniform mat4 ModelViewProjectionMatrix;" + eol;
    if (colour)
        s += "varying vec4 colorVarying;" + eol;
    for (int32_t i = 0; i < t; ++i)
        s += "varying vec2 textureCoordinate" + digit(i) + ";" + eol;
    s += "void main()" + eol + "{" + eol;
    s += "gl_Position = ModelViewProjectionMatrix * vec4(position, 0.0, 1.0);" + eol;
    if (colour)
        s += "colorVarying = color;" + eol;
    for (int32_t i = 0; i < t; ++i)
        s += "textureCoordinate" + digit(i) + " = inputTextureCoordinate" + digit(i) + ";" + eol;
    return s + "}" + eol;
}
