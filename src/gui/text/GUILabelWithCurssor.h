#pragma once

#include "gui/text/GUILabel.h"

class GUILabelWithCurssor;
using GUILabelWithCurssorPtr = std::shared_ptr<GUILabelWithCurssor>;

// A label that also draws a blinking text cursor (shown in the first half of
// every second) and a selection highlight between the cursor and an anchor.
class GUILabelWithCurssor : public GUILabel {
public:
    static GUILabelWithCurssorPtr create(const std::string& text, const std::string& font, int32_t wrapWidth);

    GUILabelWithCurssor(const std::string& text, const std::string& font, int32_t wrapWidth);
    ~GUILabelWithCurssor() override;

    void visit() override;
    void clientUpdate(float dt) override;
    void setLineSpacing(int32_t spacing) override;
    void setText(const std::string& text) override;
    void setTextWithLayout(const std::string& text, int32_t width, int32_t alignment, bool singleLine) override;

    void setCursorIndex(int32_t index);
    // index 0 or more; a selection is cleared with clearSelection.
    void setSelectionAnchor(int32_t index);
    void clearSelection() { anchorIndex_ = -1; }

    int32_t getCursorIndex() const { return cursorIndex_; }
    int32_t getSelectionAnchor() const { return anchorIndex_; }
    const cocos2d::CCPoint& getCursorPoint() const { return cursorPoint_; }
    const cocos2d::CCPoint& getAnchorPoint() const { return anchorPoint_; }
    float getBlinkTimer() const { return blinkTimer_; }
    // The height of one line in the label's own pixels.
    int32_t lineHeight() const;
    // The character index under a point of the label's node space: the
    // character whose box holds it, the line's end right of a line, the
    // text length at or beyond the last character, 0 left of 0; -1 for a
    // point in the indent of a line. TrueType labels give the text length.
    int32_t indexAtPoint(const cocos2d::CCPoint& point) const;

private:
    cocos2d::CCPoint pointOf(int32_t index) const;

    int32_t cursorIndex_ = -1;
    int32_t anchorIndex_ = -1;
    cocos2d::CCPoint cursorPoint_{0.0f, 0.0f};
    cocos2d::CCPoint anchorPoint_{0.0f, 0.0f};
    float blinkTimer_ = 0.0f;
};
