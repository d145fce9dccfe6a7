#include "engine/CCTextureAtlas.h"

#include "engine/CCShader.h"
#include "engine/FrameDigest.h"
#include "engine/GLState.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace cocos2d {

CCTextureAtlas::~CCTextureAtlas()
{
    releaseArrays();
    deleteBuffers();
}

void CCTextureAtlas::releaseArrays()
{
    std::free(quads_);
    std::free(indices_);
    quads_ = nullptr;
    indices_ = nullptr;
}

void CCTextureAtlas::deleteBuffers()
{
    if ((buffers_[0] || buffers_[1]) && hasGLContext()) {
        const GLuint names[2] = {buffers_[0], buffers_[1]};
        glDeleteBuffers(2, names);
    }
    buffers_[0] = buffers_[1] = 0;
}

std::shared_ptr<CCTextureAtlas> CCTextureAtlas::createWithTexture(const CCTexture2DPtr& texture, uint32_t capacity)
{
    auto atlas = std::make_shared<CCTextureAtlas>();
    if (!atlas->initWithTexture(texture, capacity))
        return nullptr;
    return atlas;
}

bool CCTextureAtlas::initWithTexture(const CCTexture2DPtr& texture, uint32_t capacity)
{
    totalQuads_ = 0;
    texture_ = texture;
    dirty_ = false;
    shaderName_.clear();
    if (capacity > kMaxQuads) {
        texture_.reset();
        return false;
    }
    capacity_ = capacity;
    quads_ = static_cast<ccQuad*>(std::calloc(capacity, sizeof(ccQuad)));
    indices_ = static_cast<uint16_t*>(std::calloc(capacity, 6 * sizeof(uint16_t)));
    if (capacity != 0 && (!quads_ || !indices_)) {
        releaseArrays();
        capacity_ = 0;
        texture_.reset();
        return false;
    }
    // The GL buffers are made and filled when the quads are first drawn:
    // labels and batches that are built and dropped unseen cost no GL work.
    dirty_ = true;
    setupIndices();
    buffersPending_ = true;
    return true;
}

void CCTextureAtlas::setTexture(const CCTexture2DPtr& texture)
{
    if (texture == texture_)
        return;
    texture_ = texture;
}

void CCTextureAtlas::setupIndices()
{
    for (uint32_t q = 0; q < capacity_; ++q) {
        uint16_t* i = indices_ + q * 6;
        const uint16_t base = uint16_t(q * 4);
        i[0] = base;
        i[1] = uint16_t(base + 1);
        i[2] = uint16_t(base + 2);
        i[3] = uint16_t(base + 3);
        i[4] = uint16_t(base + 2);
        i[5] = uint16_t(base + 1);
    }
}

void CCTextureAtlas::uploadBuffers()
{
    if (!buffers_[0] || !buffers_[1]) {
        deleteBuffers();
        GLuint names[2] = {0, 0};
        glGenBuffers(2, names);
        buffers_[0] = names[0];
        buffers_[1] = names[1];
    }
    buffersPending_ = false;
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(ccQuad) * capacity_), quads_, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(6 * sizeof(uint16_t) * capacity_), indices_, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void CCTextureAtlas::updateQuad(const ccQuad& quad, uint32_t index)
{
    if (index >= capacity_)
        return;
    if (index + 1 > totalQuads_)
        totalQuads_ = index + 1;
    quads_[index] = quad;
    dirty_ = true;
}

void CCTextureAtlas::insertQuad(const ccQuad& quad, uint32_t index)
{
    if (index > totalQuads_ || totalQuads_ >= capacity_)
        return;
    const uint32_t oldTotal = totalQuads_;
    ++totalQuads_;
    if (index != oldTotal)
        std::memmove(quads_ + index + 1, quads_ + index, sizeof(ccQuad) * (oldTotal - index));
    quads_[index] = quad;
    dirty_ = true;
}

bool CCTextureAtlas::resizeCapacity(uint32_t capacity)
{
    if (capacity == capacity_)
        return true;
    if (capacity > kMaxQuads)
        return false;
    const uint32_t oldCapacity = capacity_;
    if (totalQuads_ > capacity)
        totalQuads_ = capacity;
    capacity_ = capacity;
    auto* quads = static_cast<ccQuad*>(std::realloc(quads_, sizeof(ccQuad) * (capacity ? capacity : 1)));
    if (quads)
        quads_ = quads;
    auto* indices = static_cast<uint16_t*>(std::realloc(indices_, 6 * sizeof(uint16_t) * (capacity ? capacity : 1)));
    if (indices)
        indices_ = indices;
    if (!quads || !indices) {
        releaseArrays();
        totalQuads_ = 0;
        capacity_ = 0;
        return false;
    }
    // New slots start zeroed: the whole capacity goes to the vertex buffer.
    if (capacity > oldCapacity)
        std::fill(quads_ + oldCapacity, quads_ + capacity, ccQuad());
    deleteBuffers();
    setupIndices();
    buffersPending_ = true;
    dirty_ = true;
    return true;
}

void CCTextureAtlas::setColor(const ccColor4B& color, bool keepColor)
{
    ccColor4B c = color;
    if (texture_ && texture_->hasPremultipliedAlpha() && !keepColor) {
        const float a = float(color.a);
        c.r = uint8_t(float(color.r) * a / 255.0f);
        c.g = uint8_t(float(color.g) * a / 255.0f);
        c.b = uint8_t(float(color.b) * a / 255.0f);
    }
    for (uint32_t i = 0; i < totalQuads_; ++i) {
        quads_[i].bl.color = c;
        quads_[i].br.color = c;
        quads_[i].tl.color = c;
        quads_[i].tr.color = c;
    }
    dirty_ = true;
}

void CCTextureAtlas::drawQuads()
{
    if (totalQuads_ == 0)
        return;
    // Making the buffers fills them with the current quads, so the partial
    // upload of a dirty atlas is not repeated then.
    const bool filled = buffersPending_;
    if (buffersPending_)
        uploadBuffers();
    bindTexture2D(texture_ ? int32_t(texture_->getName()) : 0);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    if (dirty_) {
        if (!filled)
            glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(sizeof(ccQuad) * totalQuads_), quads_);
        dirty_ = false;
        ++vertexUploads_;
    }
    std::shared_ptr<CCShader> shader;
    if (!shaderName_.empty())
        shader = CCShader::use(shaderName_);
    if (!shader)
        shader = CCShader::use("texturecolor");
    if (!shader) {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        return;
    }
    const GLint position = shader->getAttribLocation("vPosition");
    const GLint texCoord = shader->getAttribLocation("vTexCoord");
    const GLint colour = shader->getAttribLocation("vColor");
    const GLsizei stride = GLsizei(sizeof(ccQuadVertex));
    if (position >= 0) {
        glEnableVertexAttribArray(GLuint(position));
        glVertexAttribPointer(GLuint(position), 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(ccQuadVertex, x)));
    }
    if (texCoord >= 0) {
        glEnableVertexAttribArray(GLuint(texCoord));
        glVertexAttribPointer(GLuint(texCoord), 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(ccQuadVertex, u)));
    }
    if (colour >= 0) {
        glEnableVertexAttribArray(GLuint(colour));
        glVertexAttribPointer(GLuint(colour), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(ccQuadVertex, color)));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    framedigest::addDrawState();
    framedigest::add(shader.get());
    if (framedigest::mode() != framedigest::Mode::Off)
        framedigest::addBytes(quads_, sizeof(ccQuad) * size_t(totalQuads_));
    if (!framedigest::drawsLeftOut()) {
        glDrawElements(GL_TRIANGLES, GLsizei(totalQuads_ * 6), GL_UNSIGNED_SHORT, nullptr);
        ++GLState::instance().drawCalls;
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (position >= 0)
        glDisableVertexAttribArray(GLuint(position));
    if (texCoord >= 0)
        glDisableVertexAttribArray(GLuint(texCoord));
    if (colour >= 0)
        glDisableVertexAttribArray(GLuint(colour));
    glUseProgram(0);
}

} // namespace cocos2d
