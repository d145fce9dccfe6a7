#pragma once

#include "core/EventParams.h"
#include "core/Evt.h"
#include "engine/CCNode.h"
#include "engine/CCTouch.h"
#include "engine/ccColor3B.h"
#include "gui/core/WidgetParam.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace cocos2d {
class CCRenderTexture;
}

class GUIFrame;
class GUIWidget;
class Tileset;

using GUIWidgetPtr = std::shared_ptr<GUIWidget>;

// The flags word of a widget: state bits and behaviour switches.
namespace WidgetFlag {
constexpr uint32_t Hidden = 0x1;
constexpr uint32_t Open = 0x2;
constexpr uint32_t ClosedInFight = 0x4;
constexpr uint32_t SearchBackwards = 0x8;
constexpr uint32_t GroupMember = 0x10;
constexpr uint32_t SeparateLayer = 0x40;
constexpr uint32_t StayOnTop = 0x80;
constexpr uint32_t Selected = 0x100;
constexpr uint32_t TouchEnabled = 0x200;
constexpr uint32_t TouchTransparent = 0x400;
constexpr uint32_t DraggableX = 0x800;
constexpr uint32_t DraggableY = 0x1000;
constexpr uint32_t RaiseOnSelect = 0x2000;
constexpr uint32_t IgnoredByLayout = 0x4000;
constexpr uint32_t DragInsideParent = 0x8000;
constexpr uint32_t HoldEnabled = 0x10000;
constexpr uint32_t HidesKeyboard = 0x40000;
constexpr uint32_t NotDrawn = 0x80000;
constexpr uint32_t Dragging = 0x100000;
constexpr uint32_t SecondTouch = 0x200000;
constexpr uint32_t Pressed = 0x400000;
constexpr uint32_t HoldFired = 0x800000;
constexpr uint32_t Hovered = 0x1000000;
constexpr uint32_t WheelEnabled = 0x2000000;
constexpr uint32_t DragRefused = 0x4000000;
constexpr uint32_t HasTooltip = 0x8000000;
constexpr uint32_t TooltipShown = 0x10000000;
constexpr uint32_t AnimateOpenClose = 0x20000000;
// A window without a close button that Escape still closes.
constexpr uint32_t EscapeCloses = 0x40000000;
} // namespace WidgetFlag

// Alignment bits of positions and of a container's child alignment. The y
// axis grows upwards; a right- or top-aligned widget includes the pixel at x
// or y.
namespace WidgetAlign {
constexpr int32_t CenterX = 0x1;
constexpr int32_t CenterY = 0x2;
constexpr int32_t Left = 0x4;
constexpr int32_t Right = 0x8;
constexpr int32_t Top = 0x10;
constexpr int32_t Bottom = 0x20;
} // namespace WidgetAlign

// The base of every element of the interface: a scene node with an integer
// layout position and size, a flags word, identity for lookups and the
// two-step action mechanism (queued on the source, delivered to the action
// target in the target's next update).
class GUIWidget : public cocos2d::CCNode {
public:
    static GUIWidgetPtr create();

    GUIWidget();
    ~GUIWidget() override;

    // Own shared pointer; an expired self-reference throws std::bad_weak_ptr.
    GUIWidgetPtr selfPtr();

    // --- Node operations -------------------------------------------------
    void setVisible(bool visible) override;
    void visit() override;
    void update(float dt) override;
    virtual void clientUpdate(float dt);

    // --- Drawing -----------------------------------------------------------
    virtual void visitAttachedNodes();
    virtual void visitChildren();

    virtual bool canDragAt(const cocos2d::CCPoint& point);
    virtual void showTooltip();
    virtual void hideTooltip(bool all);
    virtual void init_construct() {}

    // --- Placement and size ------------------------------------------------
    virtual void setPosition(int32_t x, int32_t y, int32_t align);
    using cocos2d::CCNode::setPosition;
    virtual void setWidth(int32_t w);
    virtual void setHeight(int32_t h);
    virtual void setSize(int32_t w, int32_t h);
    virtual cocos2d::CCSize getSize() const;
    virtual int32_t getWidgetCount() const;
    virtual uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    virtual cocos2d::ccColor3B getColor() const { return color_; }
    virtual void setColor(const cocos2d::ccColor3B& color) { color_ = color; }

    // --- Searches (containers look into their children) --------------------
    virtual GUIWidgetPtr findWidgetByName(const std::string& name, bool recursive, bool visibleOnly);
    virtual GUIWidgetPtr findWidgetByGroup(const std::string& name, bool recursive, bool visibleOnly);
    virtual GUIWidgetPtr findWidgetByNameOrGroup(const std::string& name, bool recursive, bool visibleOnly);

    // --- Tutorial hooks ------------------------------------------------------
    virtual void setTutorialId(const std::string& text);
    virtual bool isTutorialTarget();
    virtual void updateTutorial();
    virtual const std::string& getTutorialId() const { return tutorialId_; }

    virtual void setParentFrame(GUIFrame* frame);
    GUIFrame* getParentFrame() const { return parentFrame_; }

    // --- Input switches ------------------------------------------------------
    virtual bool hitTest(const cocos2d::CCPoint& point);
    virtual void setDraggable(bool draggable);
    virtual void setDraggableX(bool draggable);
    virtual void setDraggableY(bool draggable);
    virtual void setDragInsideParent(bool inside);
    virtual void alignBottomToParent();
    virtual void setWheelEnabled(bool enabled);
    virtual void setIgnoredByLayout(bool ignored);
    virtual void setRaiseOnSelect(bool raise);
    virtual void setHidden(bool hidden);

    // --- Open and close ------------------------------------------------------
    virtual bool open();
    virtual bool close();
    virtual void onOpen();
    virtual void onClose();
    virtual void setSeparateLayer(bool separate);
    virtual void setStayOnTop(bool onTop);

    // --- Decoration nodes (backgrounds), drawn under the children ----------
    virtual std::shared_ptr<Tileset> attachNode(const std::shared_ptr<Tileset>& tileset);
    virtual void detachNode(int32_t key);
    virtual void showAttachedNode(int32_t key);
    virtual void hideAttachedNode(int32_t key);
    virtual void detachAllNodes();
    std::shared_ptr<Tileset> getAttachedNode(int32_t key) const;

    virtual cocos2d::CCRectangle getContentBounds(bool visibleOnly);
    virtual void updateAnimation(float dt) { (void)dt; }

    // --- State -----------------------------------------------------------------
    virtual void setSelected(bool selected);
    virtual void setTouchEnabled(bool enabled);
    virtual void setPressed(bool pressed);
    virtual void setHovered(bool hovered);
    virtual void setTouchTransparent(bool transparent);
    virtual void setActionId(int32_t id) { actionId_ = id; }
    // The target receives this widget's actions; a null target makes the
    // widget touch transparent. Held weakly: a target that has died receives
    // nothing.
    virtual void setActionTarget(GUIWidget* target, int32_t id);
    virtual void fitToLayout(int32_t innerWidth, int32_t innerHeight);

    // --- Pointer input -----------------------------------------------------------
    virtual bool onTouchBegan(const cocos2d::CCTouchSet& touches);
    virtual bool onTouchMoved(const cocos2d::CCTouchSet& touches);
    virtual bool onTouchEnded(const cocos2d::CCTouchSet& touches);
    virtual void cancelTouch(bool keepHover);
    virtual bool onMouseMoved(const cocos2d::CCTouchPtr& touch);
    virtual bool onMouseWheel(const cocos2d::CCTouchPtr& touch);

    // Receives the actions of the widgets whose target this is. The sender may
    // be null.
    virtual void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param);

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    // --- Actions ---------------------------------------------------------------
    // Queues an action of this widget: its sound and effect play and it goes
    // to the action target in this widget's update.
    void dispatchAction(Evt evt, const WidgetParam& param);
    // Queues the call of onWidgetAction on this widget (the target).
    void addWidgetAction(const GUIWidgetPtr& sender, int32_t id, Evt evt, const WidgetParam& param);
    // Runs the function after the delay (seconds) in this widget's update.
    void addDeferredAction(float delay, std::function<void()> action);
    size_t deferredActionCount() const { return deferredActions_.size(); }

    void setTooltipText(const std::string& text, bool allowSmiles);

    // True when the point lies in the widget's world rectangle (edges inside)
    // and the widget is attached to a parent node. No visibility checks.
    bool hitTestPoint(const cocos2d::CCPoint& point);
    // Keep the widget within the parent frame's inner area along one axis.
    void clampXInParent(int32_t mode);
    void clampYInParent(int32_t mode);

    // --- Plain accessors -------------------------------------------------------
    uint32_t getFlags() const { return flags_; }
    bool hasFlag(uint32_t mask) const { return (flags_ & mask) != 0; }
    void setFlag(uint32_t mask, bool on);
    bool isOpen() const { return hasFlag(WidgetFlag::Open); }
    bool isHidden() const { return hasFlag(WidgetFlag::Hidden); }
    bool isSelected() const { return hasFlag(WidgetFlag::Selected); }
    bool isPressed() const { return hasFlag(WidgetFlag::Pressed); }
    bool isHovered() const { return hasFlag(WidgetFlag::Hovered); }
    bool isTouchEnabled() const { return hasFlag(WidgetFlag::TouchEnabled); }
    bool isTouchTransparent() const { return hasFlag(WidgetFlag::TouchTransparent); }
    bool isIgnoredByLayout() const { return hasFlag(WidgetFlag::IgnoredByLayout); }

    int32_t getX() const { return x_; }
    int32_t getY() const { return y_; }
    int32_t getAlign() const { return align_; }
    int32_t getWidth() const { return width_; }
    int32_t getHeight() const { return height_; }
    // The placed corner (left, bottom) in the parent's space.
    int32_t getLeft() const;
    int32_t getBottom() const;
    int32_t getLayoutOrder() const { return layoutOrder_; }
    void setLayoutOrder(int32_t order) { layoutOrder_ = order; }
    int32_t getActionId() const { return actionId_; }
    GUIWidget* getActionTarget() const;

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    const std::set<std::string>& getGroups() const { return groups_; }
    void addGroup(const std::string& group) { groups_.insert(group); }
    void removeGroup(const std::string& group) { groups_.erase(group); }

    int32_t getCursorId() const { return cursorId_; }
    void setCursorId(int32_t id) { cursorId_ = id; }
    float getHoldTimer() const { return holdTimer_; }
    float getHoverTime() const { return hoverTime_; }
    int32_t getTooltipId() const { return tooltipId_; }
    const EventParams& getTooltipData() const { return tooltipData_; }
    EventParams& tooltipData() { return tooltipData_; }
    const std::shared_ptr<cocos2d::CCRenderTexture>& getSnapshot() const { return snapshot_; }

    // Sound effect and visual effect names played when an action of that code
    // runs.
    std::map<Evt, std::string>& soundByEvt() { return soundByEvt_; }
    std::map<Evt, std::string>& effectByEvt() { return effectByEvt_; }

    // The tutorial step key and "id:" value of a tutorial markup text.
    static std::string tutorialStepKey(const std::string& text);
    static std::string tutorialWidgetId(const std::string& text);

protected:
    // Runs the base parts of the input handlers; containers reuse them.
    bool takesInput() const;
    void storeTouchStart(const cocos2d::CCPoint& p);
    void runAction(Evt evt, const WidgetParam& param);
    void placeNode();
    void afterOpen();

    int32_t layoutOrder_ = 0;
    int32_t actionId_ = 0;
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t align_ = 0x24;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t tooltipId_ = 0;
    float holdTimer_ = 0.0f;
    uint32_t flags_ = 0x602;
    std::string name_;
    std::set<std::string> groups_;
    std::string tutorialId_;
    GUIWidget* actionTarget_ = nullptr;
    std::weak_ptr<cocos2d::CCNode> actionTargetRef_;
    bool actionTargetOwned_ = false;
    GUIFrame* parentFrame_ = nullptr;
    std::map<int32_t, std::shared_ptr<Tileset>> attachedNodes_;
    std::shared_ptr<cocos2d::CCRenderTexture> snapshot_;
    std::map<Evt, std::string> soundByEvt_;
    std::map<Evt, std::string> effectByEvt_;
    cocos2d::CCPoint touchStart_;
    cocos2d::CCPoint lastTouchPoint_;
    cocos2d::ccColor3B color_{255, 255, 255};
    uint8_t opacity_ = 255;
    std::list<std::pair<float, std::function<void()>>> deferredActions_;
    float hoverTime_ = 0.0f;
    EventParams tooltipData_;
    int32_t cursorId_ = 0;
    bool subscribedToScreenState_ = false;
};

// The GL point of a touch as the director converts it.
cocos2d::CCPoint touchToGL(const cocos2d::CCTouch& touch);
// The corner of a widget of the size at (x, y) with the alignment.
int32_t placedLeft(int32_t x, int32_t width, int32_t align);
int32_t placedBottom(int32_t y, int32_t height, int32_t align);
