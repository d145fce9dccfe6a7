#include "media/MP_PIXEL_SHADER_WRAP.h"

#include "platform/MagicParticles.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace mp_pixel_shader_detail {

const char* const kEol = "\r\n";

// Argument 0 is the running colour, 1 the vertex colour, anything else the
// stage's texture sample.
int32_t argumentKind(int32_t a)
{
    return a == 0 || a == 1 ? a : 2;
}

const char* argumentName(int32_t a)
{
    static const char* const names[3] = {"color", "colorVarying", "colorTex"};
    return names[argumentKind(a)];
}

bool samplesTexture(int32_t a)
{
    return argumentKind(a) == 2;
}

// The lines of one operation on the whole colour (part "") or on a part of
// it (".xyz", ".w").
void operationLines(std::string& out, int32_t op, const std::string& part)
{
    const std::string c = "color" + part, a1 = "arg1" + part, a2 = "arg2" + part;
    switch (op) {
    case 0: out += c + " = " + a1 + ";" + kEol; break;
    case 1: out += c + " = " + a1 + " + " + a2 + ";" + kEol; break;
    case 2: out += c + " = " + a1 + " - " + a2 + ";" + kEol; break;
    case 3: out += c + " = " + a1 + " * " + a2 + ";" + kEol; break;
    case 4:
        out += c + " = " + a1 + " * " + a2 + ";" + kEol;
        out += c + " = " + c + " + " + c + ";" + kEol;
        break;
    default:
        out += c + " = " + a1 + " * " + a2 + ";" + kEol;
        out += c + " = " + c + " * 4.0;" + kEol;
        break;
    }
}

} // namespace mp_pixel_shader_detail

namespace mpps = mp_pixel_shader_detail;

MP_PIXEL_SHADER_WRAP::~MP_PIXEL_SHADER_WRAP() = default;

void MP_PIXEL_SHADER_WRAP::create(const MAGIC_MATERIAL* d, MP_Device* device)
{
    MP_PIXEL_SHADER::create(d, device);
    if (!d)
        return;
    source = buildSource(*d);
    compile(GL_FRAGMENT_SHADER, source);
}

bool MP_PIXEL_SHADER_WRAP::isSame(const MAGIC_MATERIAL& other) const
{
    if (!description)
        return false;
    const MAGIC_MATERIAL& a = *description;
    const int32_t n = stageCount(a);
    if ((a.flags & 1) != (other.flags & 1) || (a.flagsVertex & 1) != (other.flagsVertex & 1) ||
        n != stageCount(other))
        return false;
    for (int32_t i = 0; i < n; ++i)
        if (!std::equal(a.states[i].values + 2, a.states[i].values + 8, other.states[i].values + 2))
            return false;
    return true;
}

std::string MP_PIXEL_SHADER_WRAP::buildSource(const MAGIC_MATERIAL& m)
{
    using mpps::argumentName;
    const std::string eol = mpps::kEol;
    const bool colour = m.flagsVertex & 1;
    const int32_t n = stageCount(m);
    std::string s = "#ifdef GL_ES" + eol + "// define default precision for float, vec, mat." + eol +
                    "precision lowp float;" + eol + "#endif" + eol;
    if (colour)
        s += "varying vec4 colorVarying;" + eol;
    s += "#ifdef GL_ES" + eol;
    if (n <= 0) {
        s += "#else" + eol + "#endif" + eol;
    } else {
        for (int32_t i = 0; i < n; ++i)
            s += "varying lowp vec2 textureCoordinate" + digit(i) + ";" + eol;
        s += "#else" + eol;
        for (int32_t i = 0; i < n; ++i)
            s += "varying vec2 textureCoordinate" + digit(i) + ";" + eol;
        s += "#endif" + eol;
        for (int32_t i = 0; i < n; ++i)
            s += "uniform sampler2D texture" + digit(i) + ";" + eol;
    }
    s += "void main()" + eol + "{" + eol;
    if (n != 0) {
        s += "vec4 color;" + eol + "vec4 arg1;" + eol + "vec4 arg2;" + eol + "vec4 colorTex;" + eol;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t* v = m.states[i].values;
            const int32_t co = v[2], c1 = v[3], c2 = v[4], ao = v[5], a1 = v[6], a2 = v[7];
            s += eol;
            if (mpps::samplesTexture(c1) || mpps::samplesTexture(a1) || (co != 0 && mpps::samplesTexture(c2)) ||
                (ao != 0 && mpps::samplesTexture(a2)))
                s += "colorTex = texture2D(texture" + digit(i) + ", textureCoordinate" + digit(i) + ");" + eol;
            if (mpps::argumentKind(c1) == mpps::argumentKind(a1)) {
                s += std::string("arg1 = ") + argumentName(a1) + ";" + eol;
            } else {
                s += std::string("arg1.xyz = ") + argumentName(c1) + ".xyz;" + eol;
                s += std::string("arg1.w = ") + argumentName(a1) + ".w;" + eol;
            }
            if (co != 0 && ao != 0 && mpps::argumentKind(c2) == mpps::argumentKind(a2)) {
                s += std::string("arg2 = ") + argumentName(c2) + ";" + eol;
            } else {
                if (co != 0)
                    s += std::string("arg2.xyz = ") + argumentName(c2) + ".xyz;" + eol;
                if (ao != 0)
                    s += std::string("arg2.w = ") + argumentName(a2) + ".w;" + eol;
            }
            if (ao == co) {
                mpps::operationLines(s, co, "");
            } else {
                mpps::operationLines(s, co, ".xyz");
                mpps::operationLines(s, ao, ".w");
            }
        }
        s += "gl_FragColor = color;" + eol;
    } else {
        s += "gl_FragColor = colorVarying;" + eol;
    }
    if (m.flags & 1)
        s += "#ifndef GL_ES" + eol + "if (gl_FragColor.w==0.0)" + eol + "discard;" + eol + "#endif" + eol;
    return s + "}" + eol;
}
