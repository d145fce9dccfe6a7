#pragma once

#include "gui/core/GUIWidget.h"

#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class CCLabelBMFontMultiline;
class CCLabelTTF;
} // namespace cocos2d

class GUILabel;
using GUILabelPtr = std::shared_ptr<GUILabel>;

// The widget that shows one text: a bitmap-font label in ordinary clients, a
// TrueType label (font, size and colour from the font table) when the client
// language is Korean, Japanese or Chinese. The widget's size is the inner
// label's content size times the scale, truncated.
class GUILabel : public GUIWidget {
public:
    // TrueType when the client language is CJK; font size from the table.
    static GUILabelPtr create(const std::string& text, const std::string& font, int32_t wrapWidth = 0,
                              int32_t alignment = 0, bool singleLine = false);

    // fontSize 0 takes the table's size; useTrueType picks the inner label.
    GUILabel(const std::string& text, const std::string& font, int32_t wrapWidth, int32_t alignment, bool singleLine,
             float fontSize, bool useTrueType);
    ~GUILabel() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(const cocos2d::ccColor3B& color) override;

    virtual void setTextScale(float scale);
    virtual void setLineSpacing(int32_t spacing);
    virtual void setText(const std::string& text);
    virtual std::wstring getDisplayedText() const;
    // Lays the text out at another width, alignment and single-line flag; the
    // label's own stored layout fields stay.
    virtual void setTextWithLayout(const std::string& text, int32_t width, int32_t alignment, bool singleLine);

    // Keeps the label at most `width` wide: a wider text shows only as much
    // of its beginning as fits, ended by an ellipsis ("…"); getText stays the
    // whole text. 0 or less lifts the limit. For one-line texts a server
    // sends (names), which would otherwise run out of their row.
    void fitToWidth(int32_t width);
    int32_t getFitWidth() const { return fitWidth_; }
    // Fits labels that share one row (children of one horizontal frame) to
    // the room its other children leave: while their texts are too wide
    // together, each gets an equal share of the room, a narrower text keeping
    // its own width and leaving the rest to the others.
    static void fitToRow(const std::vector<GUILabelPtr>& labels);

    const std::string& getText() const { return text_; }
    const std::string& getFont() const { return font_; }
    float getTextScale() const { return scale_; }
    float getFontSize() const { return fontSize_; }
    bool isTrueType() const { return trueType_; }
    int32_t getWrapWidth() const { return wrapWidth_; }
    const std::shared_ptr<cocos2d::CCLabelBMFontMultiline>& bitmapLabel() const { return bitmap_; }
    const std::shared_ptr<cocos2d::CCLabelTTF>& trueTypeLabel() const { return ttf_; }

protected:
    void resizeToText();
    // Shows the text, cut to the fit width when one is set.
    void showText();
    void showRawText(const std::string& text);

    float scale_ = 1.0f;
    std::shared_ptr<cocos2d::CCLabelBMFontMultiline> bitmap_;
    std::shared_ptr<cocos2d::CCLabelTTF> ttf_;
    std::string text_;
    std::string font_;
    int32_t wrapWidth_ = 0;
    int32_t alignment_ = 0;
    bool singleLine_ = false;
    bool trueType_ = false;
    float fontSize_ = 0.0f;
    int32_t fitWidth_ = 0;
};
