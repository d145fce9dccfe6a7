#pragma once

#include "gui/core/GUIFrame.h"

class GUILabel;
class GUIProgressBar;
class GUIBeltProgress;
using GUIBeltProgressPtr = std::shared_ptr<GUIBeltProgress>;

// How full the belt is: a caption, a bar and "used:capacity". A narrow
// widget drops the value text first, then the caption.
class GUIBeltProgress : public GUIFrame {
public:
    static GUIBeltProgressPtr create();
    GUIBeltProgress();
    ~GUIBeltProgress() override;

    // A capacity of 0 changes nothing.
    void setValue(int32_t used, int32_t capacity);
    void layout(float width);

    const std::shared_ptr<GUIProgressBar>& bar() const { return bar_; }
    const std::shared_ptr<GUILabel>& caption() const { return caption_; }
    const std::shared_ptr<GUILabel>& valueLabel() const { return value_; }

private:
    std::shared_ptr<GUIProgressBar> bar_;
    std::shared_ptr<GUILabel> caption_;
    std::shared_ptr<GUILabel> value_;
    float minBarWidth_ = 0.0f;
};
