#include "gui/core/GUIWidget.h"

#include "app/GuiScale.h"
#include "app/ShellState.h"
#include "core/EventDispatcher.h"
#include "core/Model.h"
#include "engine/CCDirector.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCRenderTexture.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GuiHost.h"
#include "gui/core/Tileset.h"

#include <cmath>
#include <cstdlib>

using cocos2d::CCPoint;

WidgetParam pointerParam(const CCPoint& p, float value)
{
    const uint32_t x = uint32_t(int32_t(p.x)) & 0xFFFFu;
    const uint32_t y = uint32_t(int32_t(p.y)) << 16;
    return WidgetParam{int32_t(y | x), value};
}

CCPoint touchToGL(const cocos2d::CCTouch& touch)
{
    return cocos2d::CCDirector::sharedDirector()->convertToGL(touch.position);
}

int32_t placedLeft(int32_t x, int32_t width, int32_t align)
{
    if (align & WidgetAlign::CenterX)
        return x - width / 2;
    if (align & WidgetAlign::Right)
        return x + 1 - width;
    return x;
}

int32_t placedBottom(int32_t y, int32_t height, int32_t align)
{
    if (align & WidgetAlign::CenterY)
        return y - height / 2;
    if (align & WidgetAlign::Top)
        return y + 1 - height;
    return y;
}

namespace {

// The tutorial markup value after the tag, up to ",", "{", "}" or a line
// break, trimmed.
std::string tutorialTagValue(const std::string& text, const std::string& tag)
{
    const size_t at = text.find(tag);
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + tag.size();
    const size_t end = text.find_first_of(",{}\r\n", start);
    std::string v = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const size_t b = v.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::string();
    const size_t e = v.find_last_not_of(" \t");
    return v.substr(b, e - b + 1);
}

} // namespace

std::string GUIWidget::tutorialStepKey(const std::string& text)
{
    return tutorialTagValue(text, "tutorialStep:");
}

std::string GUIWidget::tutorialWidgetId(const std::string& text)
{
    return tutorialTagValue(text, "id:");
}

GUIWidgetPtr GUIWidget::create()
{
    auto w = std::make_shared<GUIWidget>();
    w->init_construct();
    return w;
}

GUIWidget::GUIWidget()
{
    CCNode::setAnchorPoint(CCPoint(0.0f, 0.0f));
}

GUIWidget::~GUIWidget()
{
    // The tooltip manager may still show this widget's tooltip; only the main
    // window's manager is told, nothing here is called virtually.
    if (flags_ & WidgetFlag::HasTooltip) {
        hoverTime_ = 0.0f;
        flags_ &= ~WidgetFlag::TooltipShown;
        guiHost().hideTooltip(tooltipId_);
        tooltipId_ = 0;
    }
    actionTarget_ = nullptr;
    actionTargetRef_.reset();
    parentFrame_ = nullptr;
    deferredActions_.clear();
}

GUIWidgetPtr GUIWidget::selfPtr()
{
    return std::static_pointer_cast<GUIWidget>(shared_from_this());
}

void GUIWidget::setFlag(uint32_t mask, bool on)
{
    if (on)
        flags_ |= mask;
    else
        flags_ &= ~mask;
}

int32_t GUIWidget::getLeft() const
{
    return placedLeft(x_, width_, align_);
}

int32_t GUIWidget::getBottom() const
{
    return placedBottom(y_, height_, align_);
}

GUIWidget* GUIWidget::getActionTarget() const
{
    if (actionTargetOwned_ && actionTargetRef_.expired())
        return nullptr;
    return actionTarget_;
}

void GUIWidget::placeNode()
{
    CCNode::setPosition(CCPoint(float(getLeft()), float(getBottom())));
}

// --- Node operations -------------------------------------------------------

void GUIWidget::setVisible(bool visible)
{
    if (visible == isVisible())
        return;
    CCNode::setVisible(visible);
    if (!visible) {
        if (isSelected())
            setSelected(false);
        if (isPressed())
            setPressed(false);
        if (isHovered())
            setHovered(false);
        hideTooltip(false);
    }
    cancelTouch(false);
    if (!isIgnoredByLayout() && parentFrame_)
        parentFrame_->updateLayout();
}

void GUIWidget::visit()
{
    if (!isVisible() || (flags_ & (WidgetFlag::Hidden | WidgetFlag::NotDrawn)))
        return;
    cocos2d::pushMatrix();
    cocos2d::multMatrix(cocos2d::Mat4::translation(float(getLeft()), float(getBottom()), 0.0f));
    visitAttachedNodes();
    visitChildren();
    cocos2d::popMatrix();
}

void GUIWidget::visitAttachedNodes()
{
    for (auto& kv : attachedNodes_) {
        if (kv.second)
            kv.second->visit();
    }
}

void GUIWidget::visitChildren()
{
    if (reorderNeeded_ && !locked_) {
        sortChildrenByZ();
        reorderNeeded_ = false;
    }
    // By index with a held pointer, as the engine's node does: a child's draw
    // cannot reshape the list under the loop, and an idle frame allocates
    // nothing.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->getZOrder() < 0.0f; ++i) {
        cocos2d::CCNodePtr child = children_[i];
        child->visit();
    }
    draw();
    for (; i < children_.size(); ++i) {
        cocos2d::CCNodePtr child = children_[i];
        child->visit();
    }
}

void GUIWidget::update(float dt)
{
    clientUpdate(dt);
}

void GUIWidget::clientUpdate(float dt)
{
    if (holdTimer_ > 0.0f) {
        holdTimer_ -= dt;
        if (holdTimer_ <= 0.0f) {
            holdTimer_ = 0.0f;
            dispatchAction(Evt::WidgetHold, WidgetParam{0, 0.0f});
        }
    }
    updateAnimation(dt);
    if ((flags_ & 0x19000000u) == 0x09000000u) {
        hoverTime_ += dt;
        if (hoverTime_ > 1.0f)
            showTooltip();
    }
    // Entries appended while walking are reached by the same walk.
    for (auto it = deferredActions_.begin(); it != deferredActions_.end();) {
        it->first -= dt;
        if (it->first <= 0.0f) {
            std::function<void()> action = std::move(it->second);
            it = deferredActions_.erase(it);
            action();
        } else {
            ++it;
        }
    }
}

bool GUIWidget::canDragAt(const CCPoint&)
{
    return true;
}

void GUIWidget::showTooltip()
{
    flags_ |= WidgetFlag::TooltipShown;
    hoverTime_ = 0.0f;
    tooltipId_ = guiHost().showTooltip(this, tooltipData_);
}

void GUIWidget::hideTooltip(bool all)
{
    hoverTime_ = 0.0f;
    flags_ &= ~WidgetFlag::TooltipShown;
    guiHost().hideTooltip(all ? -1 : tooltipId_);
    tooltipId_ = 0;
}

// --- Placement and size ------------------------------------------------------

void GUIWidget::setPosition(int32_t x, int32_t y, int32_t align)
{
    x_ = x;
    y_ = y;
    align_ = align;
    placeNode();
}

void GUIWidget::setWidth(int32_t w)
{
    setSize(w, height_);
}

void GUIWidget::setHeight(int32_t h)
{
    setSize(width_, h);
}

void GUIWidget::setSize(int32_t w, int32_t h)
{
    if (w < 1)
        w = 0;
    if (h < 1)
        h = 0;
    if (w == width_ && h == height_)
        return;
    width_ = w;
    height_ = h;
    CCNode::setContentSize(cocos2d::CCSize(float(w), float(h)));
    placeNode();
    for (auto& kv : attachedNodes_) {
        if (kv.second)
            kv.second->setContentSize(cocos2d::CCSize(float(w), float(h)));
    }
    if (parentFrame_)
        parentFrame_->updateLayout();
    dispatchAction(Evt::WidgetResized, WidgetParam{0, 0.0f});
}

cocos2d::CCSize GUIWidget::getSize() const
{
    return getContentSize();
}

int32_t GUIWidget::getWidgetCount() const
{
    return 1;
}

GUIWidgetPtr GUIWidget::findWidgetByName(const std::string&, bool, bool)
{
    return nullptr;
}

GUIWidgetPtr GUIWidget::findWidgetByGroup(const std::string&, bool, bool)
{
    return nullptr;
}

GUIWidgetPtr GUIWidget::findWidgetByNameOrGroup(const std::string&, bool, bool)
{
    return nullptr;
}

// --- Tutorial ------------------------------------------------------------------

void GUIWidget::setTutorialId(const std::string& text)
{
    if (guiHost().tutorialStepShown(tutorialStepKey(text)))
        return;
    tutorialId_ = text;
    updateTutorial();
}

bool GUIWidget::isTutorialTarget()
{
    const std::string id = tutorialWidgetId(tutorialId_);
    if (getTag() != 0 && !id.empty() && std::atoi(id.c_str()) != getTag())
        return false;
    const std::string step = tutorialStepKey(tutorialId_);
    if (guiHost().tutorialStepShown(step))
        return false;
    return guiHost().tutorialStepReady(step);
}

void GUIWidget::updateTutorial()
{
    if (!tutorialId_.empty() && isTutorialTarget())
        guiHost().showTutorial(tutorialStepKey(tutorialId_), false);
}

void GUIWidget::setParentFrame(GUIFrame* frame)
{
    if (!frame)
        parentFrame_ = nullptr;
    else if (!parentFrame_)
        parentFrame_ = frame;
}

// --- Switches ------------------------------------------------------------------

void GUIWidget::setDraggable(bool draggable)
{
    setFlag(WidgetFlag::DraggableX | WidgetFlag::DraggableY, draggable);
}

void GUIWidget::setDraggableX(bool draggable)
{
    setFlag(WidgetFlag::DraggableX, draggable);
}

void GUIWidget::setDraggableY(bool draggable)
{
    setFlag(WidgetFlag::DraggableY, draggable);
}

void GUIWidget::setDragInsideParent(bool inside)
{
    setFlag(WidgetFlag::DragInsideParent, inside);
    setDraggable(inside);
}

void GUIWidget::setWheelEnabled(bool enabled)
{
    setFlag(WidgetFlag::WheelEnabled, enabled);
}

void GUIWidget::setTouchTransparent(bool transparent)
{
    setFlag(WidgetFlag::TouchTransparent, transparent);
}

void GUIWidget::setIgnoredByLayout(bool ignored)
{
    if (ignored == isIgnoredByLayout())
        return;
    setFlag(WidgetFlag::IgnoredByLayout, ignored);
    if (isVisible() && parentFrame_)
        parentFrame_->updateLayout();
}

void GUIWidget::setRaiseOnSelect(bool raise)
{
    setFlag(WidgetFlag::RaiseOnSelect, raise);
}

void GUIWidget::setHidden(bool hidden)
{
    if (hidden == isHidden())
        return;
    setFlag(WidgetFlag::Hidden, hidden);
    cancelTouch(false);
}

void GUIWidget::setSeparateLayer(bool separate)
{
    setFlag(WidgetFlag::SeparateLayer, separate);
}

void GUIWidget::setStayOnTop(bool onTop)
{
    setFlag(WidgetFlag::StayOnTop, onTop);
}

// --- Open and close ------------------------------------------------------------

bool GUIWidget::open()
{
    if (isOpen())
        return true;
    if (hasFlag(WidgetFlag::ClosedInFight)) {
        if (guiHost().fightScreen()) {
            if (!subscribedToScreenState_) {
                Model::instance()->addListener(Evt::ScreenState, this);
                subscribedToScreenState_ = true;
            }
            return false;
        }
    }
    flags_ |= WidgetFlag::Open;
    if (subscribedToScreenState_) {
        Model::instance()->removeListener(Evt::ScreenState, this);
        subscribedToScreenState_ = false;
    }
    onOpen();
    return true;
}

void GUIWidget::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::ScreenState)
        return;
    if (guiHost().locationScreenState(params))
        open();
}

bool GUIWidget::close()
{
    if (!isOpen())
        return true;
    if (subscribedToScreenState_) {
        Model::instance()->removeListener(Evt::ScreenState, this);
        subscribedToScreenState_ = false;
    }
    flags_ &= ~WidgetFlag::Open;
    onClose();
    return true;
}

void GUIWidget::onOpen()
{
    addDeferredAction(0.0f, [this] { afterOpen(); });
    setVisible(true);
    flags_ |= WidgetFlag::Open;
    dispatchAction(Evt::WindowOpened, WidgetParam{0, 1.0f});
    if (hasFlag(WidgetFlag::HidesKeyboard))
        cocos2d::CCIMEDispatcher::sharedDispatcher()->detachCurrentDelegate();
    updateTutorial();
}

void GUIWidget::afterOpen()
{
    if (!parentFrame_)
        return;
    if (hasFlag(WidgetFlag::GroupMember)) {
        const std::vector<GUIWidgetPtr> siblings = parentFrame_->getChildren();
        for (auto& s : siblings) {
            if (s.get() == this || !s->isOpen() || !s->hasFlag(WidgetFlag::GroupMember))
                continue;
            if (s->subscribedToScreenState_) {
                Model::instance()->removeListener(Evt::ScreenState, s.get());
                s->subscribedToScreenState_ = false;
            }
            s->flags_ &= ~WidgetFlag::Open;
            s->onClose();
        }
    }
    if (flags_ & (WidgetFlag::SeparateLayer | WidgetFlag::StayOnTop | WidgetFlag::RaiseOnSelect)) {
        parentFrame_->bringChildToFront(selfPtr());
        dispatchAction(Evt::WidgetToFront, WidgetParam{0, 1.0f});
    }
}

void GUIWidget::onClose()
{
    setVisible(false);
    flags_ &= ~WidgetFlag::Open;
    dispatchAction(Evt::WindowClosed, WidgetParam{0, 1.0f});
    updateTutorial();
}

// --- Attached nodes --------------------------------------------------------------

std::shared_ptr<Tileset> GUIWidget::attachNode(const std::shared_ptr<Tileset>& tileset)
{
    if (!tileset)
        return tileset;
    attachedNodes_[tileset->getKey()] = tileset;
    tileset->setAnchorPoint(CCPoint(0.0f, 0.0f));
    tileset->CCNode::setPosition(CCPoint(0.0f, 0.0f));
    tileset->setContentSize(cocos2d::CCSize(float(width_), float(height_)));
    return tileset;
}

void GUIWidget::detachNode(int32_t key)
{
    attachedNodes_.erase(key);
}

void GUIWidget::showAttachedNode(int32_t key)
{
    auto it = attachedNodes_.find(key);
    if (it != attachedNodes_.end() && it->second)
        it->second->setVisible(true);
}

void GUIWidget::hideAttachedNode(int32_t key)
{
    auto it = attachedNodes_.find(key);
    if (it != attachedNodes_.end() && it->second)
        it->second->setVisible(false);
}

void GUIWidget::detachAllNodes()
{
    attachedNodes_.clear();
}

std::shared_ptr<Tileset> GUIWidget::getAttachedNode(int32_t key) const
{
    auto it = attachedNodes_.find(key);
    return it == attachedNodes_.end() ? nullptr : it->second;
}

cocos2d::CCRectangle GUIWidget::getContentBounds(bool)
{
    return cocos2d::CCRectangle(0.0f, 0.0f, float(width_), float(height_));
}

// --- State -------------------------------------------------------------------------

void GUIWidget::setSelected(bool selected)
{
    if (!isTouchEnabled())
        return;
    setFlag(WidgetFlag::Selected, selected);
    dispatchAction(Evt::WidgetSelected, WidgetParam{0, selected ? 1.0f : 0.0f});
    if (hasFlag(WidgetFlag::RaiseOnSelect) && isSelected() && parentFrame_)
        parentFrame_->bringChildToFront(selfPtr());
}

void GUIWidget::setTouchEnabled(bool enabled)
{
    if (enabled) {
        flags_ |= WidgetFlag::TouchEnabled;
        return;
    }
    if (isSelected())
        setSelected(false);
    if (isPressed())
        setPressed(false);
    if (isHovered())
        setHovered(false);
    holdTimer_ = 0.0f;
    flags_ &= ~WidgetFlag::TouchEnabled;
}

void GUIWidget::setPressed(bool pressed)
{
    if (!isTouchEnabled())
        return;
    if (pressed) {
        flags_ |= WidgetFlag::Pressed;
    } else {
        flags_ &= ~WidgetFlag::Pressed;
        holdTimer_ = 0.0f;
    }
}

void GUIWidget::setHovered(bool hovered)
{
    if (hovered == isHovered())
        return;
    setFlag(WidgetFlag::Hovered, hovered);
    hoverTime_ = 0.0f;
    if (hasFlag(WidgetFlag::TooltipShown) && !hovered)
        hideTooltip(false);
    if (cursorId_ != 0) {
        if (hovered)
            ShellState::wantedCursor = cursorId_;
        else if (ShellState::wantedCursor < 0)
            ShellState::wantedCursor = 0;
    }
    dispatchAction(Evt::WidgetHover, WidgetParam{0, hovered ? 1.0f : 0.0f});
}

void GUIWidget::setActionTarget(GUIWidget* target, int32_t id)
{
    actionTarget_ = target;
    actionId_ = id;
    actionTargetRef_.reset();
    actionTargetOwned_ = false;
    if (target) {
        actionTargetRef_ = target->weak_from_this();
        actionTargetOwned_ = !actionTargetRef_.expired();
    }
    setTouchTransparent(target == nullptr);
}

void GUIWidget::fitToLayout(int32_t, int32_t) {}

void GUIWidget::onWidgetAction(GUIWidget*, int32_t, Evt, WidgetParam&) {}

// --- Actions -----------------------------------------------------------------------

void GUIWidget::addDeferredAction(float delay, std::function<void()> action)
{
    deferredActions_.emplace_back(delay, std::move(action));
}

void GUIWidget::dispatchAction(Evt evt, const WidgetParam& param)
{
    // The closure lives in this widget's own queue, so it never outlives it.
    addDeferredAction(0.0f, [this, evt, param] { runAction(evt, param); });
}

void GUIWidget::runAction(Evt evt, const WidgetParam& param)
{
    auto sound = soundByEvt_.find(evt);
    if (sound != soundByEvt_.end() && !sound->second.empty())
        guiHost().playSound(sound->second);
    auto effect = effectByEvt_.find(evt);
    if (effect != effectByEvt_.end() && !effect->second.empty()) {
        const CCPoint centre = convertToWorldSpace(CCPoint(float(width_ / 2), float(height_ / 2)));
        EventParams p;
        p["state"] = std::string("play");
        p["name"] = effect->second;
        p["loop"] = false;
        p["x"] = int32_t(centre.x);
        p["y"] = int32_t(centre.y);
        p["scale"] = 2.0f * getGuiScale();
        Model::instance()->dispatchEvent(Evt::PlayEffect, p);
    }
    if (evt == Evt::WidgetHold)
        flags_ |= WidgetFlag::HoldFired;
    if (GUIWidget* target = getActionTarget())
        target->addWidgetAction(selfPtr(), actionId_, evt, param);
}

void GUIWidget::addWidgetAction(const GUIWidgetPtr& sender, int32_t id, Evt evt, const WidgetParam& param)
{
    std::weak_ptr<GUIWidget> weakSender = sender;
    const bool hadSender = sender != nullptr;
    addDeferredAction(0.0f, [this, weakSender, hadSender, id, evt, param] {
        GUIWidgetPtr s = weakSender.lock();
        if (hadSender && !s)
            return;
        WidgetParam p = param;
        onWidgetAction(s.get(), id, evt, p);
    });
}

void GUIWidget::setTooltipText(const std::string& text, bool allowSmiles)
{
    tooltipData_.clear();
    tooltipData_["type"] = std::string("text");
    tooltipData_["text"] = text;
    tooltipData_["allowSmiles"] = allowSmiles;
    flags_ |= WidgetFlag::HasTooltip;
}
