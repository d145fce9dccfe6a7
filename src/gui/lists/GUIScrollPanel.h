#pragma once

#include "gui/core/GUIFrame.h"

#include <deque>

class GUISpriteButton;

// A vertical panel scrolling one content frame with a back (top) and a
// forward (bottom) arrow button, by dragging that ends snapped to an item
// edge, and by the wheel; items cut by an edge fade by their hidden part.
class GUIScrollPanel : public GUIFrame {
public:
    GUIScrollPanel();
    ~GUIScrollPanel() override;
    void init_construct() override;

    void clientUpdate(float dt) override;
    void setSize(int32_t w, int32_t h) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    virtual void updateContent();
    virtual void updateItemFade(int32_t index);
    virtual void addItem(const GUIWidgetPtr& item);
    virtual void insertItem(const GUIWidgetPtr& item, int32_t z, int32_t order);
    virtual void removeItem(const GUIWidgetPtr& item);
    virtual void removeAllItems();

    void scrollTo(int32_t offset);
    int32_t getScrollOffset() const;
    void scrollToStart();
    void scrollToEnd();
    void scrollForwardBy(int32_t pixels);
    void scrollBackBy(int32_t pixels);
    void refresh();
    bool clampContent(bool focus);
    void updateButtons();

    const GUIFramePtr& getContent() const { return content_; }
    const std::shared_ptr<GUISpriteButton>& getBackButton() const { return backButton_; }
    const std::shared_ptr<GUISpriteButton>& getForwardButton() const { return forwardButton_; }
    bool isScrollable() const;
    bool isMovingBack() const { return movingBack_; }
    bool isMovingForward() const { return movingForward_; }
    float getTarget() const { return target_; }
    float getReleaseVelocity() const { return releaseVelocity_; }
    float getStep() const { return step_; }

    float speed = 100.0f;
    int32_t stepsPerClick = 1;
    int32_t focusIndex = -1;
    int32_t fitAlignment = WidgetAlign::CenterX | WidgetAlign::CenterY;

protected:
    int32_t topLine() const { return height_ - paddingTop_; }
    int32_t bottomLine() const { return paddingBottom_; }
    void stopMoving();
    void moveContentTo(int32_t bottom);

    std::shared_ptr<GUISpriteButton> backButton_;
    std::shared_ptr<GUISpriteButton> forwardButton_;
    GUIFramePtr content_;
    float target_ = 0.0f;
    bool movingBack_ = false;
    bool movingForward_ = false;
    float step_ = 0.0f;
    bool dragging_ = false;
    float lastOffset_ = 0.0f;
    float sampleTimer_ = 0.0f;
    float sampleInterval_ = 0.05f;
    float releaseVelocity_ = 0.0f;
    float maxVelocity_ = 400.0f;
    std::deque<float> samples_;
};
