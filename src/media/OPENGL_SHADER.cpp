#include "media/OPENGL_SHADER.h"

#include "app/Logger.h"
#include "engine/CCShader.h"
#include "engine/GLState.h"

#include <GL/gl.h>
#include <GL/glext.h>

OPENGL_SHADER::~OPENGL_SHADER()
{
    if (shader && cocos2d::hasGLContext())
        glDeleteShader(shader);
}

void OPENGL_SHADER::compile(uint32_t kind, const std::string& source)
{
    if (!cocos2d::hasGLContext())
        return;
    shader = glCreateShader(kind);
    if (!shader)
        return;
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::string log;
    if (!cocos2d::checkShaderCompiled(shader, &log))
        Vesku::Log::write(10, kind == GL_VERTEX_SHADER ? "Particle vertex shader does not compile"
                                                       : "Particle fragment shader does not compile",
                          log);
}
