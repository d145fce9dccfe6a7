#pragma once

#include "gui/buttons/ButtonMixins.h"
#include "gui/core/GUIFrame.h"

class GUILazySprite;

namespace Gui {
namespace ScrollableTable {
namespace Detail {

// A clickable frame that runs its callback once per click and, while a
// press is held, at the hold (0.5 s) and then every 0.25 s or more.
class HoldableWidget : public Gui::Button::ActionAdapter::Widget<GUIFrame> {
public:
    HoldableWidget();
    ~HoldableWidget() override;

    void clientUpdate(float dt) override;
    bool onTouchMoved(const cocos2d::CCTouchSet& touches) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    void stopRepeat();
    bool isHolding() const { return holding_; }

private:
    bool holding_ = false;
    float repeatTimer_ = 0.0f;
};

// The table's arrow: an active and an inactive look, the inactive one shown
// while the table cannot scroll further that way.
class ButtonWidget : public HoldableWidget {
public:
    // Direction 0 is the left button, 1 the right one.
    static std::shared_ptr<ButtonWidget> create(int32_t direction);

    ~ButtonWidget() override;

    void setPressed(bool pressed) override;
    bool onTouchMoved(const cocos2d::CCTouchSet& touches) override;

    void setAtEnd(bool atEnd);
    bool isAtEnd() const { return atEnd_; }
    const std::shared_ptr<GUILazySprite>& getActiveLook() const { return activeLook_; }
    const std::shared_ptr<GUILazySprite>& getInactiveLook() const { return inactiveLook_; }

private:
    void tintActiveLook();

    std::shared_ptr<GUILazySprite> activeLook_;
    std::shared_ptr<GUILazySprite> inactiveLook_;
    bool atEnd_ = false;
};

} // namespace Detail
} // namespace ScrollableTable
} // namespace Gui
