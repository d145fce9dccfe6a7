#include "media/MP_TECHNIQUE_WRAP.h"

#include "app/Logger.h"
#include "engine/CCShader.h"
#include "engine/GLState.h"
#include "media/MP_Device.h"
#include "media/MP_PIXEL_SHADER_WRAP.h"
#include "media/MP_VERTEX_SHADER_WRAP.h"
#include "platform/MagicParticles.h"

#include <GL/gl.h>
#include <GL/glext.h>

MP_TECHNIQUE_WRAP::~MP_TECHNIQUE_WRAP()
{
    if (program && cocos2d::hasGLContext())
        glDeleteProgram(program);
}

void MP_TECHNIQUE_WRAP::create(const MAGIC_MATERIAL* d, MP_Device* device)
{
    description = d;
    if (!d || !device || !cocos2d::hasGLContext())
        return;
    program = glCreateProgram();
    if (!program)
        return;
    const MP_VERTEX_SHADER_WRAP* vs = device->vertexShaders.at(vertexShaderIndex);
    const MP_PIXEL_SHADER_WRAP* ps = device->pixelShaders.at(pixelShaderIndex);
    if (vs && vs->shader)
        glAttachShader(program, vs->shader);
    if (ps && ps->shader)
        glAttachShader(program, ps->shader);
    glBindAttribLocation(program, 0, "position");
    if (d->flagsVertex & 1)
        glBindAttribLocation(program, 1, "color");
    const int32_t pairs = coordinateCount(*d);
    for (int32_t i = 0; i < pairs; ++i)
        glBindAttribLocation(program, GLuint(2 + i), ("inputTextureCoordinate" + digit(i)).c_str());
    std::string log;
    linked = cocos2d::linkShaderProgram(program, &log);
    if (!linked) {
        // Locations of a program that did not link are not to be asked for.
        Vesku::Log::write(10, "Particle program does not link", log);
        return;
    }
    mvpLocation = glGetUniformLocation(program, "ModelViewProjectionMatrix");
    if (pairs != 0) {
        samplerLocations.reset(new int32_t[size_t(pairs)]);
        samplerCount = pairs;
        for (int32_t i = 0; i < pairs; ++i)
            samplerLocations[size_t(i)] = glGetUniformLocation(program, ("texture" + digit(i)).c_str());
    }
}

bool MP_TECHNIQUE_WRAP::isSame(const MAGIC_MATERIAL&) const
{
    return false;
}
