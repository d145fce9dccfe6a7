#include "RecordingGL.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>

namespace recording_gl {

namespace {

struct Attribute {
    bool enabled = false;
    GLint size = 4;
    GLenum type = GL_FLOAT;
    GLsizei stride = 0;
    const void* pointer = nullptr;
};

struct State {
    std::vector<Call> calls;
    Attribute attributes[32];
    uint32_t nextName = 1;
    uint64_t indicesRead = 0;
    int64_t highestIndex = -1;
    volatile uint8_t sink = 0;
};

State& state()
{
    static State s;
    return s;
}

void record(const char* name, std::initializer_list<int64_t> args)
{
    state().calls.push_back(Call{name, std::vector<int64_t>(args)});
}

size_t typeBytes(GLenum type)
{
    return type == GL_FLOAT ? 4 : type == GL_UNSIGNED_SHORT || type == GL_SHORT ? 2 : 1;
}

} // namespace

std::vector<Call>& calls()
{
    return state().calls;
}

void reset()
{
    State& s = state();
    s.calls.clear();
    for (auto& a : s.attributes)
        a = Attribute();
    s.indicesRead = 0;
    s.highestIndex = -1;
}

std::vector<Call> named(const std::string& name)
{
    std::vector<Call> out;
    for (const Call& c : state().calls)
        if (c.name == name)
            out.push_back(c);
    return out;
}

uint64_t indicesRead()
{
    return state().indicesRead;
}

int64_t highestIndex()
{
    return state().highestIndex;
}

} // namespace recording_gl

extern "C" {

void glEnable(GLenum cap) { recording_gl::record("glEnable", {cap}); }
void glDisable(GLenum cap) { recording_gl::record("glDisable", {cap}); }
void glBlendFunc(GLenum s, GLenum d) { recording_gl::record("glBlendFunc", {s, d}); }
void glActiveTexture(GLenum unit) { recording_gl::record("glActiveTexture", {unit}); }
void glBindTexture(GLenum target, GLuint texture) { recording_gl::record("glBindTexture", {target, texture}); }
void glTexParameteri(GLenum target, GLenum name, GLint value) { recording_gl::record("glTexParameteri", {target, name, value}); }
void glPixelStorei(GLenum name, GLint value) { recording_gl::record("glPixelStorei", {name, value}); }
void glUseProgram(GLuint program) { recording_gl::record("glUseProgram", {program}); }
void glUniform1i(GLint location, GLint value) { recording_gl::record("glUniform1i", {location, value}); }

void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* value)
{
    float sum = 0.0f;
    for (GLsizei i = 0; i < 16 * count; ++i)
        sum += value[i];
    recording_gl::record("glUniformMatrix4fv", {location, count, transpose, int64_t(sum)});
}

void glGetIntegerv(GLenum name, GLint* value)
{
    recording_gl::record("glGetIntegerv", {name});
    *value = name == GL_ACTIVE_TEXTURE ? GL_TEXTURE0 : name == GL_UNPACK_ALIGNMENT ? 4 : 0;
}

void glGetTexParameteriv(GLenum target, GLenum name, GLint* value)
{
    recording_gl::record("glGetTexParameteriv", {target, name});
    *value = name == GL_TEXTURE_WRAP_S || name == GL_TEXTURE_WRAP_T ? GL_CLAMP_TO_EDGE : GL_LINEAR;
}

void glGetVertexAttribiv(GLuint index, GLenum name, GLint* value)
{
    recording_gl::record("glGetVertexAttribiv", {index, name});
    *value = name == GL_VERTEX_ATTRIB_ARRAY_SIZE ? 4 : name == GL_VERTEX_ATTRIB_ARRAY_TYPE ? GL_FLOAT : 0;
}

void glGetVertexAttribPointerv(GLuint index, GLenum name, void** pointer)
{
    recording_gl::record("glGetVertexAttribPointerv", {index, name});
    *pointer = nullptr;
}

void glEnableVertexAttribArray(GLuint index)
{
    recording_gl::record("glEnableVertexAttribArray", {index});
    if (index < 32)
        recording_gl::state().attributes[index].enabled = true;
}

void glDisableVertexAttribArray(GLuint index)
{
    recording_gl::record("glDisableVertexAttribArray", {index});
    if (index < 32)
        recording_gl::state().attributes[index].enabled = false;
}

void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const void* pointer)
{
    recording_gl::record("glVertexAttribPointer", {index, size, type, normalized, stride});
    if (index < 32) {
        auto& a = recording_gl::state().attributes[index];
        a.size = size;
        a.type = type;
        a.stride = stride;
        a.pointer = pointer;
    }
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    recording_gl::record("glDrawElements", {mode, count, type});
    if (type != GL_UNSIGNED_SHORT || count <= 0 || !indices)
        return;
    auto& s = recording_gl::state();
    for (GLsizei i = 0; i < count; ++i) {
        uint16_t index;
        std::memcpy(&index, static_cast<const uint8_t*>(indices) + size_t(i) * 2, 2);
        ++s.indicesRead;
        s.highestIndex = std::max<int64_t>(s.highestIndex, index);
        for (const auto& a : s.attributes) {
            if (!a.enabled || !a.pointer)
                continue;
            const size_t bytes = size_t(a.size) * recording_gl::typeBytes(a.type);
            const size_t stride = a.stride ? size_t(a.stride) : bytes;
            const uint8_t* at = static_cast<const uint8_t*>(a.pointer) + size_t(index) * stride;
            for (size_t b = 0; b < bytes; ++b)
                s.sink = uint8_t(s.sink + at[b]);
        }
    }
}

void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type,
                     const void* pixels)
{
    recording_gl::record("glTexSubImage2D", {target, level, x, y, w, h, format, type});
    const uint8_t* p = static_cast<const uint8_t*>(pixels);
    for (int64_t i = 0; p && i < int64_t(w) * h * 4; ++i)
        recording_gl::state().sink = uint8_t(recording_gl::state().sink + p[i]);
}

GLuint glCreateShader(GLenum kind)
{
    recording_gl::record("glCreateShader", {kind});
    return recording_gl::state().nextName++;
}

void glShaderSource(GLuint shader, GLsizei count, const GLchar* const* sources, const GLint* lengths)
{
    size_t total = 0;
    for (GLsizei i = 0; i < count; ++i)
        total += lengths ? size_t(lengths[i]) : std::strlen(sources[i]);
    recording_gl::record("glShaderSource", {shader, count, int64_t(total)});
}

void glCompileShader(GLuint shader) { recording_gl::record("glCompileShader", {shader}); }

void glGetShaderiv(GLuint shader, GLenum name, GLint* value)
{
    recording_gl::record("glGetShaderiv", {shader, name});
    *value = name == GL_COMPILE_STATUS ? GL_TRUE : 0;
}

void glGetShaderInfoLog(GLuint, GLsizei size, GLsizei* length, GLchar* log)
{
    if (length)
        *length = 0;
    if (log && size > 0)
        log[0] = 0;
}

GLuint glCreateProgram()
{
    recording_gl::record("glCreateProgram", {});
    return recording_gl::state().nextName++;
}

void glAttachShader(GLuint program, GLuint shader) { recording_gl::record("glAttachShader", {program, shader}); }
void glBindAttribLocation(GLuint program, GLuint index, const GLchar*) { recording_gl::record("glBindAttribLocation", {program, index}); }
void glLinkProgram(GLuint program) { recording_gl::record("glLinkProgram", {program}); }

void glGetProgramiv(GLuint program, GLenum name, GLint* value)
{
    recording_gl::record("glGetProgramiv", {program, name});
    *value = name == GL_LINK_STATUS ? GL_TRUE : 0;
}

void glGetProgramInfoLog(GLuint, GLsizei size, GLsizei* length, GLchar* log)
{
    if (length)
        *length = 0;
    if (log && size > 0)
        log[0] = 0;
}

GLint glGetUniformLocation(GLuint program, const GLchar*)
{
    recording_gl::record("glGetUniformLocation", {program});
    return 0;
}

void glDeleteShader(GLuint shader) { recording_gl::record("glDeleteShader", {shader}); }
void glDeleteProgram(GLuint program) { recording_gl::record("glDeleteProgram", {program}); }

} // extern "C"
