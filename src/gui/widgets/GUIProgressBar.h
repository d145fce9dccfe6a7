#pragma once

#include "engine/ccColor3B.h"
#include "gui/core/GUIWidget.h"

#include <memory>
#include <string>

class GUILabel;
class Tileset;
class GUIProgressBar;
using GUIProgressBarPtr = std::shared_ptr<GUIProgressBar>;

// A horizontal bar filled from the left to a percentage: the background is
// the attached tileset (key 0), the fill a tileset child clipped to the
// value, and an optional caption is centred above both.
class GUIProgressBar : public GUIWidget {
public:
    static GUIProgressBarPtr create(const cocos2d::CCSize& size);
    static GUIProgressBarPtr createWithText(const cocos2d::CCSize& size, const std::string& caption,
                                            const std::string& font);

    GUIProgressBar();
    ~GUIProgressBar() override;

    void init(const cocos2d::CCSize& size);
    void setSize(int32_t w, int32_t h) override;
    virtual void setFill(const std::shared_ptr<Tileset>& fill);

    void setText(const std::string& text);
    void setTextColor(const cocos2d::ccColor3B& color);
    // Clamped to 0..100; the same value changes nothing.
    void setValue(int32_t percent);

    int32_t getValue() const { return value_; }
    const std::shared_ptr<Tileset>& getFill() const { return fill_; }
    const std::shared_ptr<GUILabel>& getCaption() const { return caption_; }
    void setCaptionFont(const std::string& font) { captionFont_ = font; }

private:
    void makeCaption(const std::string& text);
    void updateFill();

    std::shared_ptr<Tileset> fill_;
    std::shared_ptr<GUILabel> caption_;
    int32_t value_ = 0;
    std::string captionFont_ = "static/data/font/normal.fnt";
};

// A bar of nine-slice tilesets (either prefix may be empty), as high as the
// background's minimum height (else the fill's, else 0); a font gives it an
// empty caption in that font.
GUIProgressBarPtr createTilesetProgressBar(const std::string& backgroundPrefix, const std::string& fillPrefix,
                                           const std::string& font, int32_t width);
// The book bar with its two end decorations.
GUIProgressBarPtr createBookProgressBar(int32_t width);
// White bars tinted with the colour over a pale background, in a frame.
GUIProgressBarPtr createHugeProgressBar(const cocos2d::ccColor3B& color, int32_t width);
GUIProgressBarPtr createSmallProgressBar(const cocos2d::ccColor3B& color, int32_t width);
