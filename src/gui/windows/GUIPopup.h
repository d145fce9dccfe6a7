#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <list>

class GUISprite;

namespace Gui {

// Kinds of hint popups; 0 in a close request means every kind.
using PopupType = int32_t;

// A hint popup request: the bubble, the widget it points at and where it
// may go.
struct PopupDef {
    PopupType type = 0;
    GUIWidgetPtr content;
    GUIWidgetPtr target;
    // The area the bubble must fit into; empty: the main screen.
    GUIWidgetPtr container;
    bool pointAtCentre = false;
    GUIWidgetPtr centreWidget;
    // 1 right, 2 left, 3 above, 4 below; tried first, in order.
    std::list<int32_t> preferredSides;
    std::function<void()> onClose;
    std::list<GUIWidgetPtr> touchSafeWidgets;
    bool loading = false;
    bool hideKeyboard = false;
};

// A bubble with an arrow pointing at a target widget, on the side of the
// target where it fits. Closed by a close request of its type or of any
// type (Model event 374).
class Popup : public GUIFrame {
public:
    Popup();
    ~Popup() override;

    void init_construct() override;
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void onClose() override;

    bool fitsOnSide(int32_t side, int32_t kind) const;
    bool arrowOffset(const cocos2d::CCPoint& anchor, float& offset) const;
    void reset();

    // Takes the definition, measures the target and places the bubble.
    void setUp(const PopupDef& def, const GUIWidgetPtr& mainScreen);

    PopupType getType() const { return type_; }
    const GUIWidgetPtr& getTarget() const { return target_; }
    const GUIWidgetPtr& getContent() const { return content_; }
    int32_t getSide() const { return side_; }
    int32_t getKind() const { return kind_; }
    const std::shared_ptr<Popup>& getChildPopup() const { return childPopup_; }
    void setChildPopup(const std::shared_ptr<Popup>& child) { childPopup_ = child; }
    const std::list<GUIWidgetPtr>& getTouchSafeWidgets() const { return touchSafe_; }
    const std::shared_ptr<GUISprite>& getHorizontalArrow() const { return arrowH_; }
    const std::shared_ptr<GUISprite>& getVerticalArrow() const { return arrowV_; }
    // The framed panel with the spinning gear shown under a loading bubble.
    const GUIFramePtr& getLoadingFrame() const { return loadingFrame_; }
    // Takes the loading panel away once the content has what it waited for.
    void removeLoadingFrame();

private:
    void chooseSide();
    void place(const GUIWidgetPtr& mainScreen);

    PopupType type_ = 0;
    GUIWidgetPtr content_;
    GUIWidgetPtr target_;
    // Weak: the container is usually the main screen, which owns the popup.
    std::weak_ptr<GUIWidget> container_;
    GUIWidgetPtr centreWidget_;
    std::shared_ptr<Popup> childPopup_;
    std::shared_ptr<GUISprite> arrowH_;
    std::shared_ptr<GUISprite> arrowV_;
    // The target's rectangle and centre in the container's space, unrounded:
    // each test and placement truncates its own sum once.
    float left_ = 0, bottom_ = 0, right_ = 0, top_ = 0;
    float centreX_ = 0, centreY_ = 0;
    int32_t side_ = 0;
    int32_t kind_ = 0;
    std::list<int32_t> preferredSides_;
    bool pointAtCentre_ = false;
    std::function<void()> onClose_;
    std::list<GUIWidgetPtr> touchSafe_;
    GUIFramePtr loadingFrame_;
};

} // namespace Gui

// The main screen's container of popups: at most one chain of stacked
// popups.
class GUIPopupManager : public GUIFrame {
public:
    static std::shared_ptr<GUIPopupManager> create();

    // Shows the popup; false when the request only closed the same open
    // popup (same target and type).
    bool showPopup(const Gui::PopupDef& def, const GUIWidgetPtr& mainScreen);
    // Whether the point (world) lies on an open popup, a popup's target or
    // one of its touch-safe widgets.
    bool touchesPopup(const cocos2d::CCPoint& worldPoint);
};
