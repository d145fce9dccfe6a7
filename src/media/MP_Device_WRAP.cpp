#include "media/MP_Device_WRAP.h"

#include "engine/GLState.h"
#include "media/MP_Atlas_WRAP.h"
#include "media/MP_Emitter_Wrap.h"
#include "media/MP_Manager.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace mp_device_detail {

MP_Device_WRAP* currentDevice = nullptr;

const char* const kEol = "\r\n";

int32_t stageCount(const MAGIC_MATERIAL& m)
{
    return m.states ? std::max(0, std::min(m.textures, platform::kMagicMaxStages)) : 0;
}

int32_t coordinateCount(const MAGIC_MATERIAL& m)
{
    return std::max(0, std::min(m.textureCoordinates, platform::kMagicMaxStages));
}

std::string digit(int32_t i) { return std::string(1, char('0' + i)); }

// Argument 0 is the running colour, 1 the vertex colour, anything else the
// texture sample.
const char* argName(int32_t a) { return a == 0 ? "color" : a == 1 ? "colorVarying" : "colorTex"; }
bool isTex(int32_t a) { return a != 0 && a != 1; }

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

uint32_t compile(uint32_t kind, const std::string& source)
{
    if (!cocos2d::hasGLContext())
        return 0;
    const uint32_t shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

} // namespace mp_device_detail

namespace mpdev = mp_device_detail;

MP_Device_WRAP::MP_Device_WRAP(int32_t viewWidth, int32_t viewHeight) : viewWidth_(viewWidth), viewHeight_(viewHeight)
{
    mpdev::currentDevice = this;
}

MP_Device_WRAP::~MP_Device_WRAP()
{
    if (mpdev::currentDevice == this)
        mpdev::currentDevice = nullptr;
    deleteGLObjects();
}

MP_Device_WRAP* MP_Device_WRAP::current()
{
    return mpdev::currentDevice;
}

bool MP_Device_WRAP::create()
{
    destroy();
    vertexMemory_.clear();
    indexMemory_.clear();
    return true;
}

void MP_Device_WRAP::destroy()
{
    if (MP_Manager* manager = MP_Manager::current())
        for (auto& atlas : manager->atlases)
            if (atlas.second)
                atlas.second->destroy();
    vertexMemory_ = std::vector<uint8_t>();
    indexMemory_ = std::vector<uint8_t>();
    materials_.clear();
    deleteGLObjects();
}

void MP_Device_WRAP::deleteGLObjects()
{
    if (cocos2d::hasGLContext()) {
        for (const auto& t : techniques_)
            if (t.program)
                glDeleteProgram(t.program);
        for (const auto* list : {&vertexShaders_, &pixelShaders_})
            for (const auto& s : *list)
                if (s.glName)
                    glDeleteShader(s.glName);
    }
    techniques_.clear();
    vertexShaders_.clear();
    pixelShaders_.clear();
}

std::shared_ptr<MP_Atlas_WRAP> MP_Device_WRAP::newAtlas(int32_t width, int32_t height, const std::string& file)
{
    return std::make_shared<MP_Atlas_WRAP>(width, height, file);
}

std::shared_ptr<MP_Emitter_Wrap> MP_Device_WRAP::newEmitter(HM_EMITTER handle, MP_Manager* manager)
{
    return std::make_shared<MP_Emitter_Wrap>(handle, manager);
}

void MP_Device_WRAP::newMaterial(const MAGIC_MATERIAL& description)
{
    Material m;
    m.description = description;
    m.stages.assign(description.states, description.states + mpdev::stageCount(description));
    m.description.textures = int32_t(m.stages.size());
    m.description.states = m.stages.empty() ? nullptr : m.stages.data();
    m.techniqueIndex = findOrAddTechnique(m.description);
    materials_.push_back(std::move(m));
}

bool MP_Device_WRAP::sameVertexShader(const MAGIC_MATERIAL& a, const MAGIC_MATERIAL& b)
{
    return a.flagsVertex == b.flagsVertex && a.textureCoordinates == b.textureCoordinates;
}

bool MP_Device_WRAP::samePixelShader(const MAGIC_MATERIAL& a, const MAGIC_MATERIAL& b)
{
    const int32_t n = mpdev::stageCount(a);
    if ((a.flags & 1) != (b.flags & 1) || (a.flagsVertex & 1) != (b.flagsVertex & 1) || n != mpdev::stageCount(b))
        return false;
    for (int32_t i = 0; i < n; ++i)
        if (!std::equal(a.states[i].values + 2, a.states[i].values + 8, b.states[i].values + 2))
            return false;
    return true;
}

int32_t MP_Device_WRAP::findOrAddShader(std::vector<Shader>& list, const MAGIC_MATERIAL& material, bool vertex)
{
    for (size_t i = 0; i < list.size(); ++i) {
        MAGIC_MATERIAL kept = list[i].description;
        kept.states = list[i].stages.empty() ? nullptr : list[i].stages.data();
        if (vertex ? sameVertexShader(kept, material) : samePixelShader(kept, material))
            return int32_t(i);
    }
    Shader s;
    s.description = material;
    s.stages.assign(material.states, material.states + mpdev::stageCount(material));
    s.source = vertex ? vertexShaderSource(material) : fragmentShaderSource(material);
    s.glName = mpdev::compile(vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER, s.source);
    list.push_back(std::move(s));
    return int32_t(list.size() - 1);
}

int32_t MP_Device_WRAP::findOrAddTechnique(const MAGIC_MATERIAL& material)
{
    const int32_t vs = findOrAddShader(vertexShaders_, material, true);
    const int32_t ps = findOrAddShader(pixelShaders_, material, false);
    for (size_t i = 0; i < techniques_.size(); ++i)
        if (techniques_[i].vertexShaderIndex == vs && techniques_[i].pixelShaderIndex == ps)
            return int32_t(i);
    Technique t;
    t.vertexShaderIndex = vs;
    t.pixelShaderIndex = ps;
    const int32_t coordinates = mpdev::coordinateCount(material);
    if (cocos2d::hasGLContext()) {
        t.program = glCreateProgram();
        glAttachShader(t.program, vertexShaders_[size_t(vs)].glName);
        glAttachShader(t.program, pixelShaders_[size_t(ps)].glName);
        glBindAttribLocation(t.program, 0, "position");
        if (material.flagsVertex & 1)
            glBindAttribLocation(t.program, 1, "color");
        for (int32_t i = 0; i < coordinates; ++i)
            glBindAttribLocation(t.program, GLuint(2 + i), ("inputTextureCoordinate" + mpdev::digit(i)).c_str());
        glLinkProgram(t.program);
        t.mvpLocation = glGetUniformLocation(t.program, "ModelViewProjectionMatrix");
        for (int32_t i = 0; i < coordinates; ++i)
            t.samplerLocations.push_back(glGetUniformLocation(t.program, ("texture" + mpdev::digit(i)).c_str()));
    }
    techniques_.push_back(std::move(t));
    return int32_t(techniques_.size() - 1);
}

std::string MP_Device_WRAP::vertexShaderSource(const MAGIC_MATERIAL& m)
{
    using mpdev::digit;
    const char* eol = mpdev::kEol;
    const bool colour = m.flagsVertex & 1;
    const int32_t t = mpdev::coordinateCount(m);
    std::string s = std::string("attribute vec2 position;") + eol;
    if (colour)
        s += std::string("attribute vec4 color;") + eol;
    for (int32_t i = 0; i < t; ++i)
        s += "attribute vec2 inputTextureCoordinate" + digit(i) + ";" + eol;
    s += std::string("uniform mat4 ModelViewProjectionMatrix;") + eol;
    if (colour)
        s += std::string("varying vec4 colorVarying;") + eol;
    for (int32_t i = 0; i < t; ++i)
        s += "varying vec2 textureCoordinate" + digit(i) + ";" + eol;
    s += std::string("void main()") + eol + "{" + eol;
    s += std::string("gl_Position = ModelViewProjectionMatrix * vec4(position, 0.0, 1.0);") + eol;
    if (colour)
        s += std::string("colorVarying = color;") + eol;
    for (int32_t i = 0; i < t; ++i)
        s += "textureCoordinate" + digit(i) + " = inputTextureCoordinate" + digit(i) + ";" + eol;
    return s + "}" + eol;
}

std::string MP_Device_WRAP::fragmentShaderSource(const MAGIC_MATERIAL& m)
{
    using mpdev::argName;
    using mpdev::digit;
    using mpdev::isTex;
    const std::string eol = mpdev::kEol;
    const bool colour = m.flagsVertex & 1;
    const int32_t n = mpdev::stageCount(m);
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
            if (isTex(c1) || isTex(a1) || (co != 0 && isTex(c2)) || (ao != 0 && isTex(a2)))
                s += "colorTex = texture2D(texture" + digit(i) + ", textureCoordinate" + digit(i) + ");" + eol;
            if (argName(c1) == argName(a1)) {
                s += std::string("arg1 = ") + argName(a1) + ";" + eol;
            } else {
                s += std::string("arg1.xyz = ") + argName(c1) + ".xyz;" + eol;
                s += std::string("arg1.w = ") + argName(a1) + ".w;" + eol;
            }
            if (co != 0 && ao != 0 && argName(c2) == argName(a2)) {
                s += std::string("arg2 = ") + argName(c2) + ";" + eol;
            } else {
                if (co != 0)
                    s += std::string("arg2.xyz = ") + argName(c2) + ".xyz;" + eol;
                if (ao != 0)
                    s += std::string("arg2.w = ") + argName(a2) + ".w;" + eol;
            }
            if (ao == co) {
                mpdev::operationLines(s, co, "");
            } else {
                mpdev::operationLines(s, co, ".xyz");
                mpdev::operationLines(s, ao, ".w");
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
