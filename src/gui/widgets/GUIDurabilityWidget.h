#pragma once

#include "gui/core/GUIFrame.h"

#include <string>

class GUICustomRichTextView;
class GUILabel;
class GUIProgressBar;
class GUIDurabilityWidget;
using GUIDurabilityWidgetPtr = std::shared_ptr<GUIDurabilityWidget>;

// An item's durability: "word: <b>current/maximum</b>", a bar and a scale
// from 0 to the maximum under a caption.
class GUIDurabilityWidget : public GUIFrame {
public:
    static GUIDurabilityWidgetPtr create(const std::string& caption, const std::string& font, float width);
    GUIDurabilityWidget(const std::string& caption, const std::string& font, int32_t width);
    ~GUIDurabilityWidget() override;

    // A maximum of 0 or less leaves the bar but still writes the texts.
    void setDurability(int32_t current, int32_t maximum);
    std::string makeText() const;

    const std::shared_ptr<GUIProgressBar>& bar() const { return bar_; }
    const std::shared_ptr<GUICustomRichTextView>& view() const { return view_; }
    const std::shared_ptr<GUILabel>& maximumLabel() const { return maxLabel_; }

private:
    int32_t current_ = 0;
    int32_t maximum_ = 0;
    std::shared_ptr<GUIProgressBar> bar_;
    std::shared_ptr<GUICustomRichTextView> view_;
    std::shared_ptr<GUILabel> caption_, minLabel_, maxLabel_;
    std::string word_;
    std::string captionText_;
    std::string font_;
};
