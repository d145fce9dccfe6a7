#include "engine/CCSprite.h"

#include "engine/CCShader.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCTextureCache.h"
#include "engine/FrameDigest.h"
#include "engine/GLState.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>
#include <utility>

namespace cocos2d {

CCSpritePtr CCSprite::create() { return std::make_shared<CCSprite>(); }

CCSpritePtr CCSprite::createWithTexture(const CCTexture2DPtr& texture)
{
    CCSpritePtr sprite = create();
    if (!sprite)
        return nullptr;
    sprite->init();
    sprite->setTexture(texture);
    const CCSize size = texture ? texture->getContentSize() : CCSize();
    sprite->setTextureRect(CCRectangle(CCPoint(), size), false, size);
    return sprite;
}

CCSpritePtr CCSprite::createWithSpriteFrame(const CCSpriteFramePtr& frame)
{
    CCSpritePtr sprite = create();
    if (!sprite || !frame)
        return sprite;
    sprite->init();
    sprite->setTexture(frame->getTexture());
    sprite->setTextureRect(frame->getRect(), false, frame->getRect().size);
    sprite->setDisplayFrame(frame);
    return sprite;
}

CCSprite::CCSprite()
{
    // Everything but the vertex buffer as init leaves it, so a sprite whose
    // init never ran is still safe to draw and destroy.
    anchorPoint_ = CCPoint(0.5f, 0.5f);
    const ccColor4B white{255, 255, 255, 255};
    quad_.bl.color = quad_.br.color = quad_.tl.color = quad_.tr.color = white;
}

CCSprite::~CCSprite() { deleteVertexBuffer(); }

void CCSprite::deleteVertexBuffer()
{
    if (vertexBuffer_ != 0 && hasGLContext()) {
        const GLuint name = vertexBuffer_;
        glDeleteBuffers(1, &name);
    }
    vertexBuffer_ = 0;
    vertexBufferDirty_ = false;
}

bool CCSprite::init()
{
    texture_.reset();
    opacity_ = 255;
    color_ = colorUnmodified_ = ccColor3B{255, 255, 255};
    opacityModifyRGB_ = false;
    blendFunc_ = ccBlendFunc();
    CCNode::setAnchorPoint(CCPoint(0.5f, 0.5f));
    rect_ = CCRectangle();
    rectRotated_ = false;
    CCNode::setContentSize(CCSize());
    offsetPosition_ = CCPoint();
    unflippedOffsetPositionFromCenter_ = CCPoint();
    flipX_ = flipY_ = false;
    atlasIndex_ = kNoAtlasIndex;
    batchNode_ = nullptr;
    batchAlive_.reset();
    dirty_ = false;
    honorParentTransform_ = kHonorAll;
    quad_ = ccQuad();
    const ccColor4B white{255, 255, 255, 255};
    quad_.bl.color = quad_.br.color = quad_.tl.color = quad_.tr.color = white;
    if (vertexBuffer_ == 0) {
        GLuint name = 0;
        glGenBuffers(1, &name);
        vertexBuffer_ = name;
    }
    vertexBufferDirty_ = true;
    shaderName_.clear();
    uniforms_.clear();
    return true;
}

CCSpriteBatchNode* CCSprite::getBatchNode() const { return batchAlive_.expired() ? nullptr : batchNode_; }

bool CCSprite::initWithFile(const char* path)
{
    CCTexture2DPtr texture = CCTextureCache::sharedTextureCache()->addImage(path ? path : "");
    if (!texture)
        return false;
    init();
    setTexture(texture);
    const CCSize size = texture->getContentSize();
    setTextureRect(CCRectangle(CCPoint(), size), false, size);
    return true;
}

void CCSprite::setRotation(float degrees)
{
    CCNode::setRotation(degrees);
    dirty_ = true;
}

void CCSprite::setScale(float scale)
{
    CCNode::setScale(scale);
    dirty_ = true;
}

void CCSprite::setScaleX(float scale)
{
    CCNode::setScaleX(scale);
    dirty_ = true;
}

void CCSprite::setScaleY(float scale)
{
    CCNode::setScaleY(scale);
    dirty_ = true;
}

void CCSprite::setPosition(const CCPoint& position)
{
    CCNode::setPosition(position);
    dirty_ = true;
}

void CCSprite::setSkewX(float degrees)
{
    CCNode::setSkewX(degrees);
    dirty_ = true;
}

void CCSprite::setSkewY(float degrees)
{
    CCNode::setSkewY(degrees);
    dirty_ = true;
}

void CCSprite::setAnchorPoint(const CCPoint& point)
{
    CCNode::setAnchorPoint(point);
    dirty_ = true;
}

void CCSprite::setVisible(bool visible)
{
    CCNode::setVisible(visible);
    dirty_ = true;
}

void CCSprite::setDisplayFrame(const CCSpriteFramePtr& frame)
{
    if (!frame)
        return;
    unflippedOffsetPositionFromCenter_ = frame->getOffset();
    if (frame->getTexture() != texture_)
        setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void CCSprite::setTextureRect(const CCRectangle& rect, bool rotated, const CCSize& untrimmedSize)
{
    rectRotated_ = rotated;
    rect_ = rect;
    setContentSize(untrimmedSize);
    setTextureCoords(rect);

    CCPoint relative = unflippedOffsetPositionFromCenter_;
    if (flipX_)
        relative.x = -relative.x;
    if (flipY_)
        relative.y = -relative.y;
    offsetPosition_.x = relative.x + (contentSize_.width - rect_.size.width) * 0.5f;
    offsetPosition_.y = relative.y + (contentSize_.height - rect_.size.height) * 0.5f;

    if (getBatchNode()) {
        dirty_ = true;
        return;
    }
    const float x1 = offsetPosition_.x, y1 = offsetPosition_.y;
    const float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
    quad_.bl.x = x1;
    quad_.bl.y = y1;
    quad_.br.x = x2;
    quad_.br.y = y1;
    quad_.tl.x = x1;
    quad_.tl.y = y2;
    quad_.tr.x = x2;
    quad_.tr.y = y2;
    vertexBufferDirty_ = true;
}

void CCSprite::setTextureCoords(const CCRectangle& rect)
{
    CCSpriteBatchNode* batch = getBatchNode();
    const CCTexture2DPtr texture = batch ? batch->getTexture() : texture_;
    if (!texture)
        return;
    const float W = float(texture->getPixelsWide());
    const float H = float(texture->getPixelsHigh());
    // Half-texel inset: neighbouring atlas images must not bleed in.
    float left, right, top, bottom;
    if (rectRotated_) {
        left = (2 * rect.origin.x + 1) / (2 * W);
        right = left + (rect.size.height * 2 - 2) / (2 * W);
        top = (2 * rect.origin.y + 1) / (2 * H);
        bottom = top + (rect.size.width * 2 - 2) / (2 * H);
        if (flipX_)
            std::swap(top, bottom);
        if (flipY_)
            std::swap(left, right);
        quad_.bl.u = left;
        quad_.bl.v = top;
        quad_.br.u = left;
        quad_.br.v = bottom;
        quad_.tl.u = right;
        quad_.tl.v = top;
        quad_.tr.u = right;
        quad_.tr.v = bottom;
    } else {
        left = (2 * rect.origin.x + 1) / (2 * W);
        right = left + (rect.size.width * 2 - 2) / (2 * W);
        top = (2 * rect.origin.y + 1) / (2 * H);
        bottom = top + (rect.size.height * 2 - 2) / (2 * H);
        if (flipX_)
            std::swap(left, right);
        if (flipY_)
            std::swap(top, bottom);
        quad_.bl.u = left;
        quad_.bl.v = bottom;
        quad_.br.u = right;
        quad_.br.v = bottom;
        quad_.tl.u = left;
        quad_.tl.v = top;
        quad_.tr.u = right;
        quad_.tr.v = top;
    }
    vertexBufferDirty_ = true;
}

void CCSprite::setOpacity(uint8_t opacity)
{
    if (opacity == opacity_)
        return;
    opacity_ = opacity;
    if (opacityModifyRGB_) {
        color_.r = uint8_t(colorUnmodified_.r * opacity_ / 255);
        color_.g = uint8_t(colorUnmodified_.g * opacity_ / 255);
        color_.b = uint8_t(colorUnmodified_.b * opacity_ / 255);
    }
    updateColor();
}

void CCSprite::setColor(const ccColor3B& color)
{
    if (color == colorUnmodified_)
        return;
    color_ = colorUnmodified_ = color;
    if (opacityModifyRGB_) {
        color_.r = uint8_t(color.r * opacity_ / 255);
        color_.g = uint8_t(color.g * opacity_ / 255);
        color_.b = uint8_t(color.b * opacity_ / 255);
    }
    updateColor();
}

void CCSprite::updateColor()
{
    const ccColor4B c{color_.r, color_.g, color_.b, opacity_};
    quad_.bl.color = quad_.br.color = quad_.tl.color = quad_.tr.color = c;
    vertexBufferDirty_ = true;
    if (CCSpriteBatchNode* batch = getBatchNode()) {
        if (atlasIndex_ != kNoAtlasIndex) {
            if (batch->getTextureAtlas())
                batch->getTextureAtlas()->updateQuad(quad_, atlasIndex_);
        } else {
            dirty_ = true;
        }
    }
}

void CCSprite::setTexture(const CCTexture2DPtr& texture)
{
    if (texture == texture_)
        return;
    texture_ = texture;
    const bool premultiplied = texture && texture->hasPremultipliedAlpha();
    blendFunc_.src = premultiplied ? 1u : 0x0302u;
    blendFunc_.dst = 0x0303u;
    setOpacityModifyRGB(premultiplied);
}

void CCSprite::draw()
{
    if (getBatchNode())
        return;
    setBlendFunction(int32_t(blendFunc_.src), int32_t(blendFunc_.dst));
    bindTexture2D(texture_ ? int32_t(texture_->getName()) : 0);
    std::shared_ptr<CCShader> shader;
    if (!shaderName_.empty())
        shader = CCShader::use(shaderName_);
    if (!shader)
        shader = CCShader::use("texturecolor");
    if (shader) {
        for (const auto& entry : uniforms_) {
            const ShaderUniform& u = entry.second;
            const GLint location = shader->getUniformLocation(u.name);
            if (location < 0)
                continue;
            framedigest::add(location);
            framedigest::add(u.kind);
            framedigest::add(u.values);
            switch (u.kind) {
            case 0: glUniform1f(location, u.values[0]); break;
            case 1: glUniform2f(location, u.values[0], u.values[1]); break;
            case 2: glUniform3f(location, u.values[0], u.values[1], u.values[2]); break;
            case 3: glUniform4f(location, u.values[0], u.values[1], u.values[2], u.values[3]); break;
            default: break;
            }
        }
        drawQuad(shader);
        glUseProgram(0);
    }
    glEnable(GL_BLEND);
    setBlendFunction(kGLSrcAlpha, kGLOneMinusSrcAlpha);
}

void CCSprite::drawQuad(const std::shared_ptr<CCShader>& shader)
{
    if (vertexBuffer_ == 0 || !shader)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    if (vertexBufferDirty_) {
        vertexBufferDirty_ = false;
        glBufferData(GL_ARRAY_BUFFER, sizeof(ccQuad), &quad_, GL_DYNAMIC_DRAW);
    }
    const GLint position = shader->getAttribLocation("vPosition");
    const GLint texCoord = shader->getAttribLocation("vTexCoord");
    const GLint colour = shader->getAttribLocation("vColor");
    const GLsizei stride = GLsizei(sizeof(ccQuadVertex));
    if (position != -1) {
        glEnableVertexAttribArray(GLuint(position));
        glVertexAttribPointer(GLuint(position), 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(ccQuadVertex, x)));
    }
    if (texCoord != -1) {
        glEnableVertexAttribArray(GLuint(texCoord));
        glVertexAttribPointer(GLuint(texCoord), 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(ccQuadVertex, u)));
    }
    if (colour != -1) {
        glEnableVertexAttribArray(GLuint(colour));
        glVertexAttribPointer(GLuint(colour), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(ccQuadVertex, color)));
    }
    framedigest::addDrawState();
    framedigest::add(shader.get());
    framedigest::add(quad_);
    if (!framedigest::drawsLeftOut()) {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++GLState::instance().drawCalls;
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (position != -1)
        glDisableVertexAttribArray(GLuint(position));
    if (texCoord != -1)
        glDisableVertexAttribArray(GLuint(texCoord));
    if (colour != -1)
        glDisableVertexAttribArray(GLuint(colour));
}

} // namespace cocos2d
