#include "media/MP_Device_WRAP.h"

#include "engine/GLState.h"
#include "media/MP_Atlas_WRAP.h"
#include "media/MP_Emitter_Wrap.h"
#include "media/MP_Manager.h"
#include "media/MP_PIXEL_SHADER_WRAP.h"
#include "media/MP_TECHNIQUE_WRAP.h"
#include "media/MP_VERTEX_BUFFER_WRAP.h"
#include "media/MP_VERTEX_SHADER_WRAP.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace mp_device_wrap_detail {

// Kit wrap modes to GL; -1 for a mode the kit does not have.
int32_t addressMode(int32_t mode)
{
    static const int32_t modes[4] = {GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};
    return mode >= 0 && mode < 4 ? modes[mode] : -1;
}

MP_Atlas_WRAP* findAtlas(int32_t index)
{
    MP_Manager* manager = MP_Manager::current();
    if (!manager)
        return nullptr;
    auto it = manager->atlases.find(index);
    return it == manager->atlases.end() ? nullptr : it->second.get();
}

// The wrap modes just restored on a texture are those of the state before
// the emitter: an atlas with that texture no longer knows its modes.
void forgetWrapModes(uint32_t texture)
{
    MP_Manager* manager = MP_Manager::current();
    if (!manager || texture == 0)
        return;
    for (auto& entry : manager->atlases)
        if (entry.second && entry.second->glName() == texture) {
            entry.second->wrapS = -1;
            entry.second->wrapT = -1;
        }
}

} // namespace mp_device_wrap_detail

namespace mpwrap = mp_device_wrap_detail;

MP_Device_WRAP::~MP_Device_WRAP() = default;

void MP_Device_WRAP::destroy()
{
    MP_Device::destroy();
}

bool MP_Device_WRAP::canDraw() const
{
    return cocos2d::hasGLContext();
}

void MP_Device_WRAP::beginEmitter()
{
    for (auto& entry : stages_)
        entry = StageEntry();
}

void MP_Device_WRAP::endEmitter() {}

std::shared_ptr<MP_Atlas_WRAP> MP_Device_WRAP::newAtlas(int32_t width, int32_t height, const std::string& file)
{
    return std::make_shared<MP_Atlas_WRAP>(width, height, file);
}

std::shared_ptr<MP_Emitter_Wrap> MP_Device_WRAP::newEmitter(HM_EMITTER handle, MP_Manager* manager)
{
    return std::make_shared<MP_Emitter_Wrap>(handle, manager);
}

std::unique_ptr<MP_BUFFER> MP_Device_WRAP::newVertexBuffer()
{
    return std::make_unique<MP_VERTEX_BUFFER_WRAP>();
}

std::unique_ptr<MP_ELEMENT> MP_Device_WRAP::newVertexShader()
{
    return std::make_unique<MP_VERTEX_SHADER_WRAP>();
}

std::unique_ptr<MP_ELEMENT> MP_Device_WRAP::newPixelShader()
{
    return std::make_unique<MP_PIXEL_SHADER_WRAP>();
}

std::unique_ptr<MP_ELEMENT> MP_Device_WRAP::newTechnique()
{
    return std::make_unique<MP_TECHNIQUE_WRAP>();
}

void MP_Device_WRAP::saveState(const MAGIC_RENDERING_START& start)
{
    glGetIntegerv(GL_ACTIVE_TEXTURE, &savedActiveUnit_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &savedProgram_);
    savedAttributeCount_ =
        std::min(32, 1 + ((start.vertexFlags & 1) ? 1 : 0) + std::max(0, std::min(start.textureCoordinates, 30)));
    for (int32_t i = 0; i < savedAttributeCount_; ++i) {
        SavedAttribute& a = savedAttributes_[i];
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &a.enabled);
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_SIZE, &a.size);
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_TYPE, &a.type);
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &a.normalized);
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_STRIDE, &a.stride);
        glGetVertexAttribPointerv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_POINTER, &a.pointer);
    }
    savedUnitCount_ = std::max(0, std::min(start.textures, int32_t(kTextureStages)));
    for (int32_t i = 0; i < savedUnitCount_; ++i) {
        SavedUnit& u = savedUnits_[i];
        glActiveTexture(GLenum(GL_TEXTURE0 + i));
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &u.texture);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &u.wrapS);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &u.wrapT);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &u.magFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &u.minFilter);
    }
    if (savedUnitCount_ > 0)
        glActiveTexture(GLenum(savedActiveUnit_));
}

void MP_Device_WRAP::restoreState()
{
    for (int32_t i = 0; i < savedAttributeCount_; ++i) {
        const SavedAttribute& a = savedAttributes_[i];
        if (a.enabled)
            glEnableVertexAttribArray(GLuint(i));
        else
            glDisableVertexAttribArray(GLuint(i));
        glVertexAttribPointer(GLuint(i), a.size, GLenum(a.type ? a.type : GL_FLOAT), GLboolean(a.normalized),
                              a.stride, a.pointer);
    }
    for (int32_t i = 0; i < savedUnitCount_; ++i) {
        const SavedUnit& u = savedUnits_[i];
        glActiveTexture(GLenum(GL_TEXTURE0 + i));
        // The engine's binding cache speaks for unit 0 only.
        if (i == 0)
            cocos2d::bindTexture2D(u.texture);
        else
            glBindTexture(GL_TEXTURE_2D, GLuint(u.texture));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, u.wrapS);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, u.wrapT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, u.magFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, u.minFilter);
        mpwrap::forgetWrapModes(uint32_t(u.texture));
    }
    glActiveTexture(GLenum(savedActiveUnit_));
    glUseProgram(GLuint(savedProgram_));
    glEnable(GL_BLEND);
    cocos2d::setBlendFunction(cocos2d::kGLSrcAlpha, cocos2d::kGLOneMinusSrcAlpha);
}

void MP_Device_WRAP::prepareTextures(const MAGIC_RENDERING_START& start)
{
    const int32_t units = std::max(0, std::min(start.textures, int32_t(kTextureStages)));
    for (int32_t i = 0; i < units; ++i) {
        glActiveTexture(GLenum(GL_TEXTURE0 + i));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
}

void MP_Device_WRAP::bindStage(int32_t stage, const MP_Atlas_WRAP& atlas)
{
    glActiveTexture(GLenum(GL_TEXTURE0 + stage));
    if (stage == 0)
        cocos2d::bindTexture2D(int32_t(atlas.glName()));
    else
        glBindTexture(GL_TEXTURE_2D, atlas.glName());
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
    if (state.index < 0 || state.index >= kTextureStages)
        return;
    StageEntry& entry = stages_[state.index];
    if (state.state == MAGIC_RENDER_STATE_TEXTURE) {
        MP_Atlas_WRAP* atlas = mpwrap::findAtlas(state.value);
        if (!atlas)
            return;
        entry.atlas = state.value;
        bindStage(state.index, *atlas);
        if (entry.wrapU != -1 && entry.wrapU != atlas->wrapS) {
            atlas->wrapS = entry.wrapU;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mpwrap::addressMode(entry.wrapU));
        }
        if (entry.wrapV != -1 && entry.wrapV != atlas->wrapT) {
            atlas->wrapT = entry.wrapV;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mpwrap::addressMode(entry.wrapV));
        }
    } else if (state.state == MAGIC_RENDER_STATE_ADDRESS_U || state.state == MAGIC_RENDER_STATE_ADDRESS_V) {
        if (mpwrap::addressMode(state.value) < 0)
            return;
        const bool u = state.state == MAGIC_RENDER_STATE_ADDRESS_U;
        if (MP_Atlas_WRAP* atlas = entry.atlas >= 0 ? mpwrap::findAtlas(entry.atlas) : nullptr) {
            int32_t& kept = u ? atlas->wrapS : atlas->wrapT;
            if (kept != state.value) {
                kept = state.value;
                bindStage(state.index, *atlas);
                glTexParameteri(GL_TEXTURE_2D, u ? GL_TEXTURE_WRAP_S : GL_TEXTURE_WRAP_T,
                                mpwrap::addressMode(state.value));
            }
        }
        (u ? entry.wrapU : entry.wrapV) = state.value;
    }
}

bool MP_Device_WRAP::setMaterial(int32_t index)
{
    if (index < 0 || size_t(index) >= materials.size())
        return false;
    const Material& m = *materials[size_t(index)];
    const MP_TECHNIQUE_WRAP* technique = techniques.at(m.techniqueIndex);
    if (!technique || !technique->program || !technique->linked)
        return false;
    glUseProgram(technique->program);
    const cocos2d::GLState& gl = cocos2d::GLState::instance();
    const cocos2d::Mat4 mvp = gl.projection() * gl.modelView();
    glUniformMatrix4fv(technique->mvpLocation, 1, GL_FALSE, mvp.m);
    const int32_t samplers = std::min(m.description.textures, technique->samplerCount);
    for (int32_t i = 0; i < samplers; ++i)
        glUniform1i(technique->samplerLocations[size_t(i)], GLint(i));
    return true;
}

void MP_Device_WRAP::drawTriangles(int32_t first, int32_t count, int32_t)
{
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, indexBuffer->getData() + size_t(first) * 2);
    ++cocos2d::GLState::instance().drawCalls;
}
