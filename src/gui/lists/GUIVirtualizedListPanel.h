#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/lists/VirtualizedVector.h"

#include <deque>

class GUIScroll;
class GUISprite;
class GUIVirtualizedListPanel;
using GUIVirtualizedListPanelPtr = std::shared_ptr<GUIVirtualizedListPanel>;

// A vertical list of equal rows taken from an ItemsProvider through a page
// cache: only the rows covering the visible part plus a margin exist as
// widgets. Scrolls by drag with a fling, by the wheel and by program, with an
// auto-hiding scroll bar and edge shadows.
class GUIVirtualizedListPanel : public GUIFrame, public CollectionChangesListener<int> {
public:
    // The parameter of Evt::ListScrollState.
    static constexpr int32_t RowsFollowBelow = 1;
    static constexpr int32_t RowsPrecedeAbove = 2;

    // Scroll states.
    static constexpr int32_t Idle = 0;
    static constexpr int32_t Tracking = 1;
    static constexpr int32_t Flinging = 2;

    // Throws std::runtime_error when itemSize is below 1.
    static GUIVirtualizedListPanelPtr create(std::shared_ptr<ItemsProvider> provider, int32_t itemSize,
                                             int32_t pageSize, int32_t maxPages);

    GUIVirtualizedListPanel(std::shared_ptr<ItemsProvider> provider, int32_t itemSize, int32_t pageSize,
                            int32_t maxPages);
    ~GUIVirtualizedListPanel() override;

    void clientUpdate(float dt) override;
    void visitChildren() override;
    void setSize(int32_t w, int32_t h) override;
    bool onTouchEnded(const cocos2d::CCTouchSet& touches) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;
    void onCollectionChanged(ChangeType type, const std::vector<int>& indices) override;

    virtual int32_t getScrollOffset() const { return scrollOffset_; }
    virtual int32_t getContentLength();
    virtual void setScrollOffset(int32_t offset);

    void reloadData();
    void clear();

    const GUIFramePtr& getContentFrame() const { return contentFrame_; }
    const std::shared_ptr<GUIScroll>& getScrollBar() const { return scrollBar_; }
    const std::shared_ptr<GUISprite>& getShadowTop() const { return shadowTop_; }
    const std::shared_ptr<GUISprite>& getShadowBottom() const { return shadowBottom_; }
    VirtualizedVector& getCache() { return cache_; }
    int32_t getItemSize() const { return itemSize_; }
    int32_t getMinRows() const { return minRows_; }
    int32_t getScrollState() const { return scrollState_; }
    float getVelocity() const { return velocity_; }
    bool isRowsDirty() const { return rowsDirty_; }
    bool isReloadPending() const { return reloadPending_; }

private:
    void build();
    void placeShadows();
    void stopFling();
    void measureRows();
    void updateVisibleRows();
    void updateScrollBar();
    void release();
    GUIWidgetPtr readRow(int32_t index);

    float keepRect_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool rowsDirty_ = true;
    bool reloadPending_ = false;
    bool dragging_ = false;
    VirtualizedVector cache_;
    GUIFramePtr contentFrame_;
    std::shared_ptr<GUIScroll> scrollBar_;
    std::shared_ptr<GUISprite> shadowBottom_;
    std::shared_ptr<GUISprite> shadowTop_;
    std::deque<float> velocitySamples_;
    int32_t scrollState_ = Idle;
    int32_t lastTouch_ = 0;
    float previousOffset_ = 0.0f;
    float sampleClock_ = 0.0f;
    float sampleInterval_ = 0.05f;
    float deceleration_ = 200.0f;
    float velocity_ = 0.0f;
    int32_t minRows_ = 0;
    float wheelSpeed_ = 400.0f;
    int32_t itemSize_ = 1;
    int32_t scrollOffset_ = 0;
};
