#pragma once

#include "gui/core/GUIFrame.h"

class GUIScroll;
using GUIScrollPtr = std::shared_ptr<GUIScroll>;

// A scroll bar: a rail with a slider showing a position among pages. Without
// an action target it only indicates; with one its slider can be dragged
// (Evt::ScrollDragged with the fraction of the travel) and, on a paged bar,
// page slots clicked (Evt::ScrollChanged with the page).
class GUIScroll : public GUIFrame {
public:
    // Visibility modes.
    static constexpr int32_t AlwaysShown = 1;
    static constexpr int32_t AutoHide = 2;

    // Paged bars are always horizontal.
    static GUIScrollPtr create(bool vertical, bool paged, int32_t railOpacity);

    void clientUpdate(float dt) override;
    void setSize(int32_t w, int32_t h) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    void setPageCount(int32_t count);
    void setScrollPosition(int32_t position, bool force);

    int32_t getPageCount() const { return pageCount_; }
    int32_t getScrollPosition() const { return position_; }
    bool isPaged() const { return paged_; }
    bool isVertical() const { return vertical_; }
    int32_t getVisibilityMode() const { return visibilityMode_; }
    void setVisibilityMode(int32_t mode) { visibilityMode_ = mode; }
    const GUIWidgetPtr& getSlider() const { return slider_; }
    void setHideDelay(float seconds) { hideDelay_ = seconds; }
    void setHideDuration(float seconds) { hideDuration_ = seconds; }
    float getHideTimer() const { return hideTimer_; }

private:
    void rebuildPageSlots();

    bool paged_ = false;
    bool vertical_ = false;
    int32_t visibilityMode_ = AlwaysShown;
    int32_t pageCount_ = 1;
    int32_t position_ = 0;
    GUIWidgetPtr slider_;
    float hideDelay_ = 0.0f;
    float hideDuration_ = 1.0f;
    float hideTimer_ = 0.0f;
};
