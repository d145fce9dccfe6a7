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

namespace mp_device_detail {

// Kit wrap modes to GL.
int32_t wrapMode(int32_t mode)
{
    static const int32_t modes[4] = {GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};
    return mode >= 0 && mode < 4 ? modes[mode] : -1;
}

constexpr uint64_t kMaxArrayBytes = uint64_t(64) << 20;

} // namespace mp_device_detail

int32_t MP_Device_WRAP::renderEmitter(const MP_Emitter& emitter)
{
    if (emitter.state == 0 || !Magic_InInterval(emitter.handle) || !cocos2d::hasGLContext())
        return 0;
    MAGIC_RENDERING_START start;
    void* arrays = Magic_PrepareRenderArrays(emitter.handle, &start, 0, 1, false);
    if (!arrays || start.arrays == 0)
        return 0;
    MAGIC_ARRAY_INFO info[2];
    for (int32_t i = 0; i < 2; ++i) {
        if (Magic_GetRenderArrayData(arrays, i, &info[i]) != MAGIC_SUCCESS || info[i].length < 0 ||
            info[i].bytesPerOneElement <= 0)
            return 0;
        const uint64_t needed = uint64_t(info[i].length) * uint64_t(info[i].bytesPerOneElement);
        if (needed > mpdev::kMaxArrayBytes)
            return 0;
        std::vector<uint8_t>& memory = i == 0 ? vertexMemory_ : indexMemory_;
        if (memory.size() < needed)
            memory.resize(size_t(needed));
        if (memory.empty())
            return 0;
    }
    saveState(start);
    for (auto& stage : stages_)
        stage = StageEntry();
    vertexFlags_ = start.vertexFlags;
    textureCoordinates_ = std::max(0, std::min(start.textureCoordinates, platform::kMagicMaxStages));
    prepareTextures(start);
    Magic_SetRenderArrayData(arrays, 0, vertexMemory_.data(), 0, info[0].bytesPerOneElement);
    Magic_SetRenderArrayData(arrays, 1, indexMemory_.data(), 0, info[1].bytesPerOneElement);
    Magic_FillRenderArrays(arrays);
    bindVertices(info[0].bytesPerOneElement);
    MAGIC_VERTICES range;
    const int64_t indices = info[1].length;
    while (Magic_GetVertices(arrays, &range) == MAGIC_SUCCESS) {
        MAGIC_RENDER_STATE state;
        while (Magic_GetNextRenderState(arrays, &state) == MAGIC_SUCCESS)
            setRenderState(state);
        if (range.startingIndex < 0 || range.indexesCount <= 0 ||
            int64_t(range.startingIndex) + range.indexesCount > indices)
            continue;
        if (setMaterial(range.material))
            drawTriangles(range.startingIndex, range.indexesCount);
    }
    restoreState();
    return start.particles;
}

void MP_Device_WRAP::saveState(const MAGIC_RENDERING_START& start)
{
    glGetIntegerv(GL_ACTIVE_TEXTURE, &savedActiveUnit_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &savedProgram_);
    const int32_t attributes =
        std::min(32, 1 + ((start.vertexFlags & 1) ? 1 : 0) + std::max(0, start.textureCoordinates));
    savedAttributes_.assign(size_t(attributes), SavedAttribute());
    for (int32_t i = 0; i < attributes; ++i) {
        SavedAttribute& a = savedAttributes_[size_t(i)];
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &a.enabled);
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_SIZE, &a.size);
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_TYPE, &a.type);
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &a.normalized);
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_STRIDE, &a.stride);
        glGetVertexAttribPointerv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_POINTER, &a.pointer);
    }
    const int32_t units = std::max(0, std::min(start.textures, 16));
    savedUnits_.assign(size_t(units), SavedUnit());
    for (int32_t i = 0; i < units; ++i) {
        SavedUnit& u = savedUnits_[size_t(i)];
        glActiveTexture(GLenum(GL_TEXTURE0 + i));
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &u.texture);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &u.wrapS);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &u.wrapT);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &u.magFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &u.minFilter);
    }
    glActiveTexture(GLenum(savedActiveUnit_));
}

void MP_Device_WRAP::restoreState()
{
    for (size_t i = 0; i < savedAttributes_.size(); ++i) {
        const SavedAttribute& a = savedAttributes_[i];
        if (a.enabled)
            glEnableVertexAttribArray(GLuint(i));
        else
            glDisableVertexAttribArray(GLuint(i));
        glVertexAttribPointer(GLuint(i), a.size, GLenum(a.type ? a.type : GL_FLOAT), GLboolean(a.normalized),
                              a.stride, a.pointer);
    }
    for (size_t i = 0; i < savedUnits_.size(); ++i) {
        const SavedUnit& u = savedUnits_[i];
        glActiveTexture(GLenum(GL_TEXTURE0 + i));
        if (i == 0)
            cocos2d::bindTexture2D(u.texture);
        else
            glBindTexture(GL_TEXTURE_2D, GLuint(u.texture));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, u.wrapS);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, u.wrapT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, u.magFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, u.minFilter);
    }
    glActiveTexture(GLenum(savedActiveUnit_));
    glUseProgram(GLuint(savedProgram_));
    glEnable(GL_BLEND);
    cocos2d::setBlendFunction(cocos2d::kGLSrcAlpha, cocos2d::kGLOneMinusSrcAlpha);
}

void MP_Device_WRAP::prepareTextures(const MAGIC_RENDERING_START& start)
{
    const int32_t units = std::max(0, std::min(start.textures, 16));
    for (int32_t i = 0; i < units; ++i) {
        glActiveTexture(GLenum(GL_TEXTURE0 + i));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
}

void MP_Device_WRAP::bindVertices(int32_t stride)
{
    const uint8_t* base = vertexMemory_.data();
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, base);
    const bool colour = vertexFlags_ & 1;
    if (colour) {
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + 8);
    }
    const int32_t first = colour ? 12 : 8;
    for (int32_t i = 0; i < textureCoordinates_; ++i) {
        glEnableVertexAttribArray(GLuint(2 + i));
        glVertexAttribPointer(GLuint(2 + i), 2, GL_FLOAT, GL_FALSE, stride, base + first + 8 * i);
    }
}

void MP_Device_WRAP::setRenderState(const MAGIC_RENDER_STATE& state)
{
    if (state.state == MAGIC_RENDER_STATE_BLENDING) {
        if (state.value == 0 || state.value == 1) {
            glEnable(GL_BLEND);
            cocos2d::setBlendFunction(cocos2d::kGLSrcAlpha,
                                      state.value == 0 ? cocos2d::kGLOneMinusSrcAlpha : cocos2d::kGLOne);
        } else if (state.value == 2) {
            glDisable(GL_BLEND);
        }
        return;
    }
    if (state.index < 0 || state.index >= 16)
        return;
    StageEntry& entry = stages_[state.index];
    MP_Manager* manager = MP_Manager::current();
    auto bindStage = [&](const MP_Atlas_WRAP& atlas) {
        glActiveTexture(GLenum(GL_TEXTURE0 + state.index));
        if (state.index == 0)
            cocos2d::bindTexture2D(int32_t(atlas.glName()));
        else
            glBindTexture(GL_TEXTURE_2D, atlas.glName());
    };
    auto findAtlas = [&](int32_t index) -> MP_Atlas_WRAP* {
        if (!manager)
            return nullptr;
        auto it = manager->atlases.find(index);
        return it == manager->atlases.end() ? nullptr : it->second.get();
    };
    if (state.state == MAGIC_RENDER_STATE_TEXTURE) {
        MP_Atlas_WRAP* atlas = findAtlas(state.value);
        if (!atlas)
            return;
        entry.atlas = state.value;
        bindStage(*atlas);
        if (entry.wrapU != -1 && entry.wrapU != atlas->wrapS) {
            atlas->wrapS = entry.wrapU;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mpdev::wrapMode(entry.wrapU));
        }
        if (entry.wrapV != -1 && entry.wrapV != atlas->wrapT) {
            atlas->wrapT = entry.wrapV;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mpdev::wrapMode(entry.wrapV));
        }
    } else if (state.state == MAGIC_RENDER_STATE_ADDRESS_U || state.state == MAGIC_RENDER_STATE_ADDRESS_V) {
        if (mpdev::wrapMode(state.value) < 0)
            return;
        const bool u = state.state == MAGIC_RENDER_STATE_ADDRESS_U;
        if (MP_Atlas_WRAP* atlas = entry.atlas >= 0 ? findAtlas(entry.atlas) : nullptr) {
            int32_t& kept = u ? atlas->wrapS : atlas->wrapT;
            if (kept != state.value) {
                kept = state.value;
                bindStage(*atlas);
                glTexParameteri(GL_TEXTURE_2D, u ? GL_TEXTURE_WRAP_S : GL_TEXTURE_WRAP_T, mpdev::wrapMode(state.value));
            }
        }
        (u ? entry.wrapU : entry.wrapV) = state.value;
    }
}

bool MP_Device_WRAP::setMaterial(int32_t index)
{
    if (index < 0 || size_t(index) >= materials_.size())
        return false;
    const Material& material = materials_[size_t(index)];
    if (material.techniqueIndex < 0 || size_t(material.techniqueIndex) >= techniques_.size())
        return false;
    const Technique& technique = techniques_[size_t(material.techniqueIndex)];
    if (!technique.program)
        return false;
    glUseProgram(technique.program);
    const cocos2d::GLState& gl = cocos2d::GLState::instance();
    const cocos2d::Mat4 mvp = gl.projection() * gl.modelView();
    glUniformMatrix4fv(technique.mvpLocation, 1, GL_FALSE, mvp.m);
    const size_t samplers = std::min(size_t(material.description.textures), technique.samplerLocations.size());
    for (size_t i = 0; i < samplers; ++i)
        glUniform1i(technique.samplerLocations[i], GLint(i));
    return true;
}

void MP_Device_WRAP::drawTriangles(int32_t first, int32_t count)
{
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, indexMemory_.data() + size_t(first) * 2);
    ++cocos2d::GLState::instance().drawCalls;
}
