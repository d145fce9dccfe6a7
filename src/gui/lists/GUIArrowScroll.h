#pragma once

#include "gui/core/GUIFrame.h"

class GUIArrowScroll;
class GUILabel;
class GUIScroll;
class GUISpriteButton;
using GUIArrowScrollPtr = std::shared_ptr<GUIArrowScroll>;

// A page switcher: left arrow, paged scroll bar, right arrow, and a page
// label under them. Users set the page count and position on the bar and
// then call updatePageLabel.
class GUIArrowScroll : public GUIFrame {
public:
    static GUIArrowScrollPtr create();

    void setSize(int32_t w, int32_t h) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    void updatePageLabel();

    const std::shared_ptr<GUIScroll>& getScroll() const { return scroll_; }
    const std::shared_ptr<GUILabel>& getPageLabel() const { return pageLabel_; }
    const std::shared_ptr<GUISpriteButton>& getLeftButton() const { return leftButton_; }
    const std::shared_ptr<GUISpriteButton>& getRightButton() const { return rightButton_; }

private:
    std::shared_ptr<GUISpriteButton> leftButton_;
    std::shared_ptr<GUISpriteButton> rightButton_;
    std::shared_ptr<GUIScroll> scroll_;
    std::shared_ptr<GUILabel> pageLabel_;
};
