#pragma once

#include "gui/core/GUIFrame.h"

#include <deque>

class GUIListPanel;
class GUIScroll;
class GUISprite;
using GUIListPanelPtr = std::shared_ptr<GUIListPanel>;

// The standard scrollable list: one content frame of items, clipped along the
// list's axis, dragged with the pointer and gliding after release, scrolled
// by the wheel, with an auto-hiding scroll bar and shadows at the edges while
// there is more to see. It can stick to its start or end, snap to steps on
// release, and hides items entirely outside the visible area.
class GUIListPanel : public GUIFrame {
public:
    // The parameter of Evt::ListScrollState.
    static constexpr int32_t CanScrollBack = 1;
    static constexpr int32_t CanScrollForward = 2;

    // Stick modes.
    static constexpr int32_t StickNone = 0;
    static constexpr int32_t StickStart = 1;
    static constexpr int32_t StickEnd = 2;

    // Scroll states.
    static constexpr int32_t Idle = 0;
    static constexpr int32_t Dragging = 1;
    static constexpr int32_t Gliding = 2;

    static GUIListPanelPtr create(bool horizontal);

    GUIListPanel(bool horizontal, bool scrollBarAtStart);
    ~GUIListPanel() override;
    void init_construct() override;

    void clientUpdate(float dt) override;
    void visitChildren() override;
    void setSize(int32_t w, int32_t h) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;
    void layoutNone() override;

    void addItem(const GUIWidgetPtr& item);
    void insertItem(int32_t order, const GUIWidgetPtr& item);
    void removeItem(const GUIWidgetPtr& item, bool cleanup);
    void removeAllItems();
    void selectItemByTag(int32_t tag);
    void scrollToItem(const GUIWidgetPtr& item);

    int32_t getScrollOffset() const;
    void updateScrollBar();
    void scrollToStick(bool force);
    void snapToStep();
    void layoutIndicators();

    void setStartIndicators(const std::shared_ptr<GUISprite>& active, const std::shared_ptr<GUISprite>& idle);
    void setEndIndicators(const std::shared_ptr<GUISprite>& active, const std::shared_ptr<GUISprite>& idle);

    // Moves the content forward (towards the end) by d pixels.
    void moveContentForward(int32_t d);

    const GUIFramePtr& getContent() const { return content_; }
    const std::shared_ptr<GUIScroll>& getScrollBar() const { return scrollBar_; }
    const std::shared_ptr<GUISprite>& getStartIndicator() const { return startIndicator_; }
    const std::shared_ptr<GUISprite>& getEndIndicator() const { return endIndicator_; }
    bool isHorizontal() const { return horizontal_; }
    int32_t getOverflow() const;

    int32_t stickMode = StickNone;
    int32_t snapMode = 0;
    int32_t snapStep = 0;
    bool layOutIndicators = true;

    bool isStuck() const { return stuck_; }
    // Sets the sticking from the scroll offset and the stick mode: at the end
    // (mode StickEnd) or at the start (StickStart); off in any other mode.
    void updateStuck();
    int32_t getScrollState() const { return scrollState_; }
    float getVelocity() const { return velocity_; }
    float getDeceleration() const { return deceleration_; }
    float getMaximumVelocity() const { return maxVelocity_; }

protected:
    void stopGliding();
    void markItemsChanged();

    GUIFramePtr content_;
    std::shared_ptr<GUIScroll> scrollBar_;
    std::shared_ptr<GUISprite> startIndicator_;
    std::shared_ptr<GUISprite> startIdleIndicator_;
    std::shared_ptr<GUISprite> endIndicator_;
    std::shared_ptr<GUISprite> endIdleIndicator_;
    bool horizontal_ = false;
    int32_t contentAlign_ = 0;
    bool scrollBarAtStart_ = false;
    bool stuck_ = false;
    float lastClip_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool itemsDirty_ = false;
    std::deque<float> samples_;
    int32_t scrollState_ = Idle;
    float lastOffset_ = 0.0f;
    float sampleTimer_ = 0.0f;
    float sampleInterval_ = 0.05f;
    float deceleration_ = 400.0f;
    float velocity_ = 0.0f;
    float maxVelocity_ = 400.0f;
};
