#pragma once

#include "engine/CCTexture2D.h"
#include "engine/ccColor3B.h"

#include <cstdint>
#include <memory>

namespace cocos2d {

// GL blend factors as the engine stores them.
struct ccBlendFunc {
    uint32_t src = 0x0302; // GL_SRC_ALPHA
    uint32_t dst = 0x0303; // GL_ONE_MINUS_SRC_ALPHA
};

inline constexpr bool operator==(const ccBlendFunc& l, const ccBlendFunc& r) { return l.src == r.src && l.dst == r.dst; }

class CCBlendProtocol {
public:
    virtual ~CCBlendProtocol() = default;
};

// A node drawn from one texture with a blend function.
class CCTextureProtocol : public CCBlendProtocol {
public:
    virtual void setBlendFunc(const ccBlendFunc& blend) = 0;
    virtual ccBlendFunc getBlendFunc() const = 0;
    virtual CCTexture2DPtr getTexture() const = 0;
    virtual void setTexture(const CCTexture2DPtr& texture) = 0;
};

// A node with a colour and an opacity.
class CCRGBAProtocol {
public:
    virtual ~CCRGBAProtocol() = default;
    virtual void setColor(const ccColor3B& color) = 0;
    virtual ccColor3B getColor() const = 0;
    virtual uint8_t getOpacity() const = 0;
    virtual void setOpacity(uint8_t opacity) = 0;
    virtual void setOpacityModifyRGB(bool modify) = 0;
    virtual bool isOpacityModifyRGB() const = 0;
};

} // namespace cocos2d
