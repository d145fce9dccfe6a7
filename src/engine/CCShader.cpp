#include "engine/CCShader.h"

#include "engine/CCFileUtils.h"
#include "engine/FrameDigest.h"
#include "engine/GLState.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdio>

namespace cocos2d {

namespace shader_detail {

const char* const kPrologue =
    "#version 120\n"
    "#define lowp\n"
    "#define mediump\n"
    "#define highp\n"
    "#define precision\n";

} // namespace shader_detail

CCShader::~CCShader()
{
    if (program_ && hasGLContext())
        glDeleteProgram(program_);
}

uint32_t CCShader::compileShaderFile(uint32_t stageType, const std::string& path, const std::string& prologue)
{
    uint64_t size = 0;
    std::unique_ptr<uint8_t[]> bytes(getFileData(path.c_str(), "rb", &size));
    if (!bytes)
        size = 0;
    const GLuint shader = glCreateShader(stageType);
    if (!shader) {
        std::printf("Shader '%s' create failed\n", path.c_str());
        std::fflush(stdout);
        return 0;
    }
    const GLchar* sources[2] = {prologue.c_str(), reinterpret_cast<const GLchar*>(bytes ? bytes.get() : nullptr)};
    // A source longer than GL can be told is as good as unreadable.
    const GLint lengths[2] = {GLint(prologue.size()), size > 0x7fffffff ? 0 : GLint(size)};
    if (!sources[1])
        sources[1] = "";
    glShaderSource(shader, 2, sources, lengths);
    glCompileShader(shader);
    GLint status = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status != GL_TRUE) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

namespace shader_detail {

// The info log of a shader or program, cut to maxLog bytes.
template <class LengthQuery, class LogQuery>
std::string infoLog(uint32_t object, size_t maxLog, LengthQuery length, LogQuery read)
{
    GLint size = 0;
    length(object, GL_INFO_LOG_LENGTH, &size);
    if (size <= 1 || maxLog == 0)
        return std::string();
    std::string text(std::min(size_t(size), maxLog + 1), '\0');
    GLsizei written = 0;
    read(object, GLsizei(text.size()), &written, &text[0]);
    text.resize(std::min(size_t(written > 0 ? written : 0), std::min(text.size(), maxLog)));
    return text;
}

} // namespace shader_detail

bool checkShaderCompiled(uint32_t shader, std::string* log, size_t maxLog)
{
    GLint status = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE)
        return true;
    if (log)
        *log = shader_detail::infoLog(shader, maxLog, glGetShaderiv, glGetShaderInfoLog);
    return false;
}

bool linkShaderProgram(uint32_t program, std::string* log, size_t maxLog)
{
    glLinkProgram(program);
    GLint status = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status == GL_TRUE)
        return true;
    if (log)
        *log = shader_detail::infoLog(program, maxLog, glGetProgramiv, glGetProgramInfoLog);
    return false;
}

std::shared_ptr<CCShader> CCShader::create(const std::string& name)
{
    const std::string base = "static/data/shaders/" + name;
    const GLuint vs = compileShaderFile(GL_VERTEX_SHADER, fullPathForFilename(base + ".vs"), shader_detail::kPrologue);
    const GLuint fs = compileShaderFile(GL_FRAGMENT_SHADER, fullPathForFilename(base + ".fs"), shader_detail::kPrologue);
    std::shared_ptr<CCShader> shader(new CCShader(name));
    GLuint program = 0;
    if (vs && fs)
        program = glCreateProgram();
    if (program) {
        shader->program_ = program;
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
    } else {
        std::printf("Shader create program '%s' failed\n", name.c_str());
        std::fflush(stdout);
    }
    if (vs)
        glDeleteShader(vs);
    if (fs)
        glDeleteShader(fs);
    if (!program)
        return nullptr;
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
        return nullptr; // the shader's destructor deletes the program
    GLState::instance().shaders[name] = shader;
    return shader;
}

std::shared_ptr<CCShader> CCShader::use(const std::string& name)
{
    auto& cache = GLState::instance().shaders;
    std::shared_ptr<CCShader> shader;
    auto it = cache.find(name);
    if (it != cache.end())
        shader = it->second;
    else
        shader = create(name);
    if (!shader)
        return nullptr;
    glUseProgram(shader->program_);
    // Named once: the name is too long for a string without an allocation.
    static const std::string kModelViewProjection = "ModelViewProjectionMatrix";
    const int32_t mvp = shader->getUniformLocation(kModelViewProjection);
    if (mvp != -1) {
        const auto& st = GLState::instance();
        const Mat4 m = st.projection() * st.modelView();
        glUniformMatrix4fv(mvp, 1, GL_FALSE, m.m);
    }
    return shader;
}

int32_t CCShader::getUniformLocation(const std::string& name)
{
    if (!program_)
        return -1;
    auto it = uniforms_.find(name);
    if (it != uniforms_.end())
        return it->second.location;
    const GLint loc = glGetUniformLocation(program_, name.c_str());
    // An absent uniform is asked for again next time.
    if (loc != -1)
        uniforms_[name] = Location{name, loc};
    return loc;
}

int32_t CCShader::getAttribLocation(const std::string& name)
{
    if (!program_)
        return -1;
    auto it = attributes_.find(name);
    if (it != attributes_.end())
        return it->second.location;
    const GLint loc = glGetAttribLocation(program_, name.c_str());
    attributes_[name] = Location{name, loc};
    return loc;
}

void CCShader::setUniform(const std::string& name, const float* values, int32_t components)
{
    const int32_t loc = getUniformLocation(name);
    if (loc == -1 || !values)
        return;
    if (components >= 1 && components <= 4) {
        framedigest::add(loc);
        framedigest::addBytes(values, sizeof(float) * size_t(components));
    }
    switch (components) {
    case 1: glUniform1fv(loc, 1, values); break;
    case 2: glUniform2fv(loc, 1, values); break;
    case 3: glUniform3fv(loc, 1, values); break;
    case 4: glUniform4fv(loc, 1, values); break;
    default: break;
    }
}

namespace shader_detail {

std::shared_ptr<CCShader> useColored(const char* withVertexColors, const char* withUniform, bool vertexColors)
{
    if (vertexColors)
        return CCShader::use(withVertexColors);
    auto shader = CCShader::use(withUniform);
    if (shader)
        shader->setUniform("Color", GLState::instance().drawColor, 4);
    return shader;
}

} // namespace shader_detail

std::shared_ptr<CCShader> useTextureShader(bool vertexColors)
{
    return shader_detail::useColored("texturecolor", "texture", vertexColors);
}

std::shared_ptr<CCShader> useFillShader(bool vertexColors)
{
    return shader_detail::useColored("fillcolor", "fill", vertexColors);
}

} // namespace cocos2d
