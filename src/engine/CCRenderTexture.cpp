#include "engine/CCRenderTexture.h"

#include "core/SafeFormat.h"
#include "engine/CCDirector.h"
#include "engine/CCProtocols.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "engine/FrameDigest.h"
#include "engine/GLState.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>

namespace cocos2d {

namespace render_texture_detail {

int32_t nameCounter = 1;

uint32_t nextPowerOfTwo(uint32_t v)
{
    uint32_t p = 1;
    while (p < v && p < 0x80000000u)
        p <<= 1;
    return p;
}

CCSize windowSize()
{
    auto director = CCDirector::sharedDirector();
    return director ? director->getWindowSize() : CCSize();
}

} // namespace render_texture_detail

CCRenderTexturePtr CCRenderTexture::create() { return std::make_shared<CCRenderTexture>(); }

CCRenderTexture::~CCRenderTexture()
{
    removeAllChildren();
    if (!hasGLContext())
        return;
    if (framebuffer_ != 0) {
        const GLuint name = framebuffer_;
        glDeleteFramebuffers(1, &name);
    }
    if (stencilBuffer_ != 0) {
        const GLuint name = stencilBuffer_;
        glDeleteRenderbuffers(1, &name);
    }
}

bool CCRenderTexture::initWithSize(const std::string& name, int32_t width, int32_t height, bool stencil)
{
    namespace rt = render_texture_detail;
    if (width <= 0 || height <= 0 || int64_t(width) * int64_t(height) < 1)
        return false;
    GLint saved = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved);
    savedFramebuffer_ = saved;

    uint32_t wide = uint32_t(width), high = uint32_t(height);
    if (!textureLimits().supportsNPOT) {
        wide = rt::nextPowerOfTwo(wide);
        high = rt::nextPowerOfTwo(high);
    }
    pixelFormat_ = int32_t(TexturePixelFormat::RGBA8888);
    texture_ = std::make_shared<CCTexture2D>();
    if (!texture_->initWithData(nullptr, TexturePixelFormat::RGBA8888, wide, high,
                                CCSize(float(width), float(height))))
        return false;

    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    framebuffer_ = fbo;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (stencil) {
        GLuint rb = 0;
        glGenRenderbuffers(1, &rb);
        stencilBuffer_ = rb;
        glBindRenderbuffer(GL_RENDERBUFFER, rb);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, GLsizei(wide), GLsizei(high));
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(savedFramebuffer_));
        return false;
    }

    if (!name.empty()) {
        auto cache = CCTextureCache::sharedTextureCache();
        const std::string key = safeFormat("rendertexture_%s_%i", name, rt::nameCounter);
        if (!cache->textureForKey(key))
            cache->setTextureForKey(key, texture_);
        ++rt::nameCounter;
    }

    sprite_ = CCSprite::createWithTexture(texture_);
    sprite_->setFlipY(true);
    // The flip only takes effect when the rectangle is set again.
    sprite_->setTextureRect(sprite_->getTextureRect(), false, sprite_->getContentSize());
    addChild(sprite_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(savedFramebuffer_));
    return true;
}

void CCRenderTexture::begin()
{
    const CCSize window = render_texture_detail::windowSize();
    const CCSize& content = texture_ ? texture_->getContentSize() : CCSize();
    const float w = content.width, h = content.height;
    glViewport(0, 0, GLsizei(w), GLsizei(h));
    matrixMode(kGLProjection);
    pushMatrix();
    if (window.width > 0 && window.height > 0 && w > 0 && h > 0)
        multMatrix(Mat4::orthographic(-w / window.width, w / window.width, -h / window.height, h / window.height,
                                      -1.0f, 1.0f));
    matrixMode(kGLModelView);
    GLint saved = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved);
    savedFramebuffer_ = saved;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    forceBlendFunction(kGLSrcAlpha, kGLOneMinusSrcAlpha);
    framedigest::enterRenderTarget();
}

void CCRenderTexture::end()
{
    framedigest::leaveRenderTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(savedFramebuffer_));
    const CCSize window = render_texture_detail::windowSize();
    glViewport(0, 0, GLsizei(window.width), GLsizei(window.height));
    matrixMode(kGLProjection);
    popMatrix();
    matrixMode(kGLModelView);
}

void CCRenderTexture::clear()
{
    begin();
    GLfloat saved[4] = {0, 0, 0, 0};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, saved);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(saved[0], saved[1], saved[2], saved[3]);
    end();
}

CCRenderTexturePtr CCRenderTexture::createStroke(const CCNodePtr& node, const ccColor3B& color)
{
    auto* rgba = dynamic_cast<CCRGBAProtocol*>(node.get());
    auto* blend = dynamic_cast<CCTextureProtocol*>(node.get());
    if (!rgba || !blend)
        return nullptr;
    CCSize s = node->getContentSize();
    if (s.width <= 8)
        s.width = 9;
    if (s.height <= 8)
        s.height = 9;
    if (s.width + 2 > 1024)
        s.width = 1022;
    if (s.height + 2 > 1024)
        s.height = 1022;
    CCRenderTexturePtr rt = create();
    if (!rt->initWithSize("CreateStroke", int32_t(s.width + 2), int32_t(s.height + 2), false))
        return nullptr;

    const CCPoint position = node->getPosition();
    const ccColor3B colour = rgba->getColor();
    const bool visible = node->isVisible();
    const uint8_t opacity = rgba->getOpacity();
    const ccBlendFunc blendFunc = blend->getBlendFunc();
    rgba->setColor(color);
    node->setVisible(true);
    ccBlendFunc additive;
    additive.src = 1; // GL_ONE
    additive.dst = 0x0303;
    blend->setBlendFunc(additive);

    rt->begin();
    GLfloat clearColour[4] = {0, 0, 0, 0};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    const CCPoint c(node->getAnchorPoint().x * s.width + 1, node->getAnchorPoint().y * s.height + 1);
    for (int k = 0; k < 10; ++k) {
        const float angle = float(k) * 36.0f * 0.017453292f;
        node->setPosition(CCPoint(c.x + std::sin(angle), c.y + std::cos(angle)));
        node->visit();
    }
    glGetError();
    node->setPosition(position);
    blend->setBlendFunc(blendFunc);
    node->setVisible(visible);
    rgba->setOpacity(opacity);
    rt->end();
    rgba->setColor(colour);

    rt->setAnchorPoint(CCPoint(0.5f, 0.5f));
    rt->setPosition(CCPoint(s.width * 0.5f, s.height * 0.5f));
    return rt;
}

} // namespace cocos2d
