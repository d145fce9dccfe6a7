#pragma once

#include "engine/CCNode.h"
#include "engine/CCTexture2D.h"
#include "engine/ccColor3B.h"

#include <cstdint>
#include <memory>
#include <string>

namespace cocos2d {

class CCSprite;
class CCRenderTexture;
using CCRenderTexturePtr = std::shared_ptr<CCRenderTexture>;

// A node owning an offscreen framebuffer with a colour texture: drawing
// between begin and end lands in the texture, which a child sprite shows.
class CCRenderTexture : public CCNode {
public:
    static CCRenderTexturePtr create();
    // An outline: the node (a sprite or anything with colour, opacity and a
    // blend function) drawn ten times around a one-pixel circle in one colour.
    static CCRenderTexturePtr createStroke(const CCNodePtr& node, const ccColor3B& color);

    CCRenderTexture() = default;
    ~CCRenderTexture() override;

    virtual std::shared_ptr<CCSprite> getSprite() const { return sprite_; }
    virtual void setSprite(const std::shared_ptr<CCSprite>& sprite) { sprite_ = sprite; }

    // A non-empty name registers the texture in the shared texture cache as
    // "rendertexture_<name>_<n>".
    bool initWithSize(const std::string& name, int32_t width, int32_t height, bool stencil);
    void begin();
    void end();
    void clear();

    const CCTexture2DPtr& getTexture() const { return texture_; }
    uint32_t getFramebuffer() const { return framebuffer_; }
    uint32_t getStencilBuffer() const { return stencilBuffer_; }

private:
    std::shared_ptr<CCSprite> sprite_;
    uint32_t framebuffer_ = 0;
    int32_t savedFramebuffer_ = 0;
    CCTexture2DPtr texture_;
    uint32_t stencilBuffer_ = 0;
    int32_t pixelFormat_ = 1;
};

} // namespace cocos2d
