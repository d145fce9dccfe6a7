#pragma once

#include "engine/CCLabelProtocol.h"
#include "engine/CCSize.h"
#include "engine/CCSprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace cocos2d {

class CCLabelTTF;
using CCLabelTTFPtr = std::shared_ptr<CCLabelTTF>;

// A text in an installed TrueType font, rendered by SDL2_ttf. With width and
// height 0 the whole text is one line in the label's own texture; otherwise
// the text is broken into lines, each a child label of its own, and the
// label takes the block's size.
class CCLabelTTF : public CCSprite, public CCLabelProtocol {
public:
    enum Alignment : int32_t { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

    static CCLabelTTFPtr create();

    CCLabelTTF();
    ~CCLabelTTF() override;

    void draw() override;
    ccColor3B getColor() const override { return labelColor_; }
    void setColor(const ccColor3B& color) override;

    virtual void setText(const std::string& text);
    virtual void setTextAndFormat(const std::string& text, int32_t width, int32_t alignment);
    virtual const char* getCText() const;
    virtual void setText(const char* text);
    virtual const std::string& getText() const { return text_; }
    virtual std::wstring getTextWide() const;

    void setCString(const char* text) override { setText(text); }
    const char* getCString() const override { return getCText(); }

    // Rebuilds the picture from the fields; the text widgets call it after
    // changing them.
    void renderText();

    // Fields the text widgets set before rendering.
    float getWidth() const { return width_; }
    void setWidth(float width) { width_ = width; }
    float getHeight() const { return height_; }
    void setHeight(float height) { height_ = height; }
    int32_t getAlignment() const { return alignment_; }
    void setAlignment(int32_t alignment) { alignment_ = alignment; }
    uint8_t isSingleLine() const { return singleLine_; }
    void setSingleLine(uint8_t singleLine) { singleLine_ = singleLine; }
    const std::string& getFontName() const { return fontName_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    float getLineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    uint8_t getStyleFlag() const { return styleFlag_; }
    void setStyleFlag(uint8_t flag) { styleFlag_ = flag; }
    const ccColor3B& getFontColor() const { return fontColor_; }
    void setFontColor(const ccColor3B& color) { fontColor_ = color; }

private:
    void renderSingleLine();
    void renderBlock();

    float width_ = 0.0f;
    float height_ = 0.0f;
    int32_t alignment_ = kAlignCenter;
    uint8_t singleLine_ = 0;
    std::string fontName_;
    float lineSpacing_ = 0.0f;
    float fontSize_ = 0.0f;
    uint8_t styleFlag_ = 0;
    std::string text_;
    ccColor3B labelColor_{255, 255, 255};
    ccColor3B fontColor_{255, 255, 255};
};

// The size of a text as a TrueType label lays it out: lines split at line
// feeds, each as wide as SDL2_ttf measures it; a positive width counts the
// rows a longer line wraps into and is itself the result's width, a positive
// height is the result's height. (0, 0) when the font cannot be opened.
CCSize measureTrueTypeText(const std::string& text, const std::string& fontName, float fontSize, float width = 0.0f,
                           float height = 0.0f);

} // namespace cocos2d
