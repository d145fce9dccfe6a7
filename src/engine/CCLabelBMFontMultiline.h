#pragma once

#include "engine/CCBMFontConfiguration.h"
#include "engine/CCProtocols.h"
#include "engine/CCSpriteBatchNode.h"

#include <cstdint>
#include <memory>
#include <string>

namespace cocos2d {

class CCLabelBMFontMultiline;
using CCLabelBMFontMultilinePtr = std::shared_ptr<CCLabelBMFontMultiline>;

// A text in a bitmap font, drawn as one batch of glyph quads over the font's
// atlas. Wraps to a width in font pixels (or shows one line cut with "..."),
// aligns its lines left, centred or right and kerns every pair of
// characters, across line ends too.
class CCLabelBMFontMultiline : public CCSpriteBatchNode, public CCRGBAProtocol {
public:
    enum Alignment : uint8_t { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

    // Null when the font description cannot be read.
    static CCLabelBMFontMultilinePtr create(const std::string& text, const std::string& fontPath, int32_t width,
                                            uint8_t alignment, uint8_t singleLine);

    CCLabelBMFontMultiline();
    ~CCLabelBMFontMultiline() override;

    uint8_t getOpacity() const override { return opacity_; }
    void setOpacity(uint8_t opacity) override;
    ccColor3B getColor() const override { return color_; }
    void setColor(const ccColor3B& color) override;
    bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }
    void setOpacityModifyRGB(bool modify) override { opacityModifyRGB_ = modify; }
    virtual bool initWithText(const std::string& text, const std::string& fontPath, int32_t width, uint8_t alignment,
                              uint8_t singleLine);
    virtual void setText(const std::string& text);
    virtual void setText(const std::wstring& text);
    virtual void setTextAndFormat(const std::string& text, int32_t width, uint8_t alignment, uint8_t singleLine);
    virtual void setTextAndFormat(const std::wstring& text, int32_t width, uint8_t alignment, uint8_t singleLine);
    virtual const std::wstring& getText() const { return text_; }
    // Lays the glyphs out again when the point changes.
    void setAnchorPoint(const CCPoint& point) override;

    // Where the caret stands before the character at the index of the
    // (wrapped) text; past the end, after the last character.
    CCPoint caretPosition(int32_t index) const;

    // The text broken into lines no wider than the width (a single word
    // wider than it keeps a line of its own), or, with singleLine, its first
    // line cut to the width and ended with "...".
    std::wstring wrapText(const std::wstring& text, int32_t width, uint8_t singleLine) const;
    // The width of the first line, kerning included.
    int32_t lineWidth(const std::wstring& text) const;

    float getWidth() const { return width_; }
    uint8_t getAlignment() const { return alignment_; }
    int32_t getLineSpacing() const { return lineSpacing_; }
    // Extra pixels between lines; lays the glyphs out again.
    void setLineSpacing(int32_t spacing);
    uint8_t isSingleLine() const { return singleLine_; }
    const CCBMFontConfigurationPtr& getConfiguration() const { return configuration_; }

private:
    struct LineMetrics;
    // The width of the line starting at the index, up to a line feed or a
    // character 0.
    int32_t lineWidthAt(const std::wstring& text, size_t start) const;
    LineMetrics measureLines() const;
    void layoutGlyphs();

    uint8_t opacity_ = 0;
    ccColor3B color_;
    bool opacityModifyRGB_ = false;
    std::wstring text_;
    float width_ = 0.0f;
    uint8_t alignment_ = 0;
    int32_t lineSpacing_ = 0;
    uint8_t singleLine_ = 0;
    CCBMFontConfigurationPtr configuration_;
};

} // namespace cocos2d
