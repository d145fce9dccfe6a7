#include "gui/core/GUIFrame.h"

#include "core/Model.h"
#include "engine/CCDirector.h"
#include "engine/CCRenderTexture.h"
#include "engine/CCSprite.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "gui/core/GuiHost.h"
#include "gui/core/Tileset.h"
#include "resources/ScissorStack.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>

using cocos2d::CCPoint;
using cocos2d::CCSize;

namespace {

constexpr float kAnimSeconds = 0.25f;

CCSize mainWindowSize()
{
    if (auto gui = guiMainWindow())
        return CCSize(float(gui->getWidth()), float(gui->getHeight()));
    return cocos2d::CCDirector::sharedDirector()->getWindowSize();
}

// Clears the bound render target to transparent grey and restores the clear
// colour.
void clearTransparentGrey()
{
    GLfloat saved[4] = {0, 0, 0, 0};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, saved);
    glClearColor(0.5f, 0.5f, 0.5f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(saved[0], saved[1], saved[2], saved[3]);
}

} // namespace

GUIFramePtr GUIFrame::create()
{
    return std::make_shared<GUIFrame>();
}

GUIFramePtr GUIFrame::createWithSize(int32_t width, int32_t height)
{
    auto f = std::make_shared<GUIFrame>(width, height);
    f->init_construct();
    f->setSize(width, height);
    return f;
}

GUIFramePtr GUIFrame::createWithSize(const CCSize& size)
{
    return createWithSize(int32_t(size.width), int32_t(size.height));
}

GUIFrame::GUIFrame()
{
    flags_ &= ~(WidgetFlag::DraggableX | WidgetFlag::DraggableY);
    flags_ |= WidgetFlag::TouchTransparent;
}

GUIFrame::GUIFrame(int32_t width, int32_t height) : GUIFrame()
{
    setSize(width, height);
}

GUIFrame::GUIFrame(const CCSize& size) : GUIFrame(int32_t(size.width), int32_t(size.height)) {}

GUIFrame::~GUIFrame()
{
    for (auto& c : children_w_)
        c->setParentFrame(nullptr);
    capturedChild_.reset();
    children_w_.clear();
}

GUIFramePtr GUIFrame::selfFramePtr()
{
    return std::static_pointer_cast<GUIFrame>(shared_from_this());
}

// --- Children ------------------------------------------------------------------

void GUIFrame::addWidget(const GUIWidgetPtr& child, int32_t order, float z)
{
    if (!child)
        return;
    // The engine refuses a node that another parent still holds; listing it
    // here would leave a child that is never drawn.
    if (child->getParent() && child->getParent() != this) {
        std::fprintf(stderr, "GUIFrame::addWidget: widget \"%s\" still belongs to another frame\n",
                     child->getName().c_str());
        return;
    }
    // A listed child has this frame as its parent frame or node parent (both
    // set here): a new child costs no walk over the children.
    if (child->getParentFrame() == this ||
        (child->getParent() == this &&
         std::find(children_w_.begin(), children_w_.end(), child) != children_w_.end()))
        return;
    child->setParentFrame(this);
    if (order < 0) {
        child->setLayoutOrder(0);
        children_w_.insert(children_w_.begin(), child);
    } else if (order == 0) {
        // Orders are never below 0, so no child precedes order 0: it goes
        // last without a search (text views add thousands of words so).
        child->setLayoutOrder(0);
        children_w_.push_back(child);
    } else {
        child->setLayoutOrder(order);
        auto it = std::find_if(children_w_.begin(), children_w_.end(),
                               [order](const GUIWidgetPtr& c) { return c->getLayoutOrder() < order; });
        children_w_.insert(it, child);
    }
    if (!child->getParent())
        addChild(child, z);
    if (!child->isIgnoredByLayout() && child->isVisible())
        updateLayout();
}

void GUIFrame::removeWidget(const GUIWidgetPtr& child, bool)
{
    if (!child)
        return;
    auto it = std::find(children_w_.begin(), children_w_.end(), child);
    if (it == children_w_.end())
        return;
    // Held until the end: the child may be the one running this code.
    GUIWidgetPtr keep = child;
    if (capturedChild_ == child)
        setCapturedChild(nullptr);
    const bool tookPart = !child->isIgnoredByLayout() && child->isVisible();
    children_w_.erase(it);
    child->setParentFrame(nullptr);
    child->cancelTouch(false);
    removeChild(child);
    if (tookPart)
        updateLayout();
}

void GUIFrame::removeAllWidgets(bool)
{
    setCapturedChild(nullptr);
    const std::vector<GUIWidgetPtr> children = children_w_;
    for (auto& c : children) {
        c->setParentFrame(nullptr);
        c->cancelTouch(false);
        removeChild(c);
    }
    children_w_.clear();
    updateLayout();
}

GUIWidgetPtr GUIFrame::getChildAt(int32_t index) const
{
    if (index < 0 || index >= int32_t(children_w_.size()))
        return nullptr;
    return children_w_[size_t(index)];
}

GUIWidgetPtr GUIFrame::getChildByTag(int32_t tag) const
{
    for (auto& c : children_w_) {
        if (c->getTag() == tag)
            return c;
    }
    return nullptr;
}

GUIWidgetPtr GUIFrame::getSelectedChild() const
{
    for (auto& c : children_w_) {
        if (c->isSelected())
            return c;
    }
    return nullptr;
}

int32_t GUIFrame::selectChild(const GUIWidgetPtr& child)
{
    int32_t found = -1;
    const std::vector<GUIWidgetPtr> children = children_w_;
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i] == child) {
            found = int32_t(i);
            children[i]->setSelected(true);
        } else {
            children[i]->setSelected(false);
        }
    }
    return found;
}

void GUIFrame::setCapturedChild(const GUIWidgetPtr& child)
{
    if (capturedChild_) {
        GUIWidgetPtr previous = capturedChild_;
        previous->setPressed(false);
        previous->cancelTouch(true);
    }
    capturedChild_ = child;
}

GUIWidgetPtr GUIFrame::getTopmostChild()
{
    GUIWidgetPtr best;
    float bestZ = -999999.0f;
    for (auto& c : children_w_) {
        if (!c->isVisible() || c->isHidden())
            continue;
        if (c->getZOrder() > bestZ) {
            bestZ = c->getZOrder();
            best = c;
        }
    }
    return best;
}

void GUIFrame::bringChildToFront(const GUIWidgetPtr& child)
{
    if (!child || children_.empty())
        return;
    cocos2d::CCNode* top = nullptr;
    if (reorderNeeded_ && !locked_) {
        sortChildrenByZ();
        reorderNeeded_ = false;
    }
    if (!reorderNeeded_) {
        top = children_.back().get();
    } else {
        float best = -1e9f;
        for (auto& n : children_) {
            if (n->getZOrder() > best) {
                best = n->getZOrder();
                top = n.get();
            }
        }
    }
    if (!top || top == child.get())
        return;
    const float z = float(int32_t(top->getZOrder() + 1.0f));
    child->setZOrder(z);
    if (child->hasFlag(WidgetFlag::StayOnTop))
        return;
    int32_t n = int32_t(z + 1.0f);
    for (auto& c : children_w_) {
        if (c->isOpen() && c->hasFlag(WidgetFlag::StayOnTop))
            c->setZOrder(float(n++));
    }
}

void GUIFrame::setClipping(bool horizontal, bool vertical)
{
    clipHorizontal_ = horizontal;
    clipVertical_ = vertical;
}

// --- Widget overrides ------------------------------------------------------------

int32_t GUIFrame::getWidgetCount() const
{
    int32_t n = 1;
    for (auto& c : children_w_)
        n += c->getWidgetCount();
    return n;
}

void GUIFrame::setOpacity(uint8_t opacity)
{
    opacity_ = opacity;
    for (size_t i = 0; i < children_w_.size(); ++i)
        children_w_[i]->setOpacity(opacity);
}

void GUIFrame::setColor(const cocos2d::ccColor3B& color)
{
    color_ = color;
    for (size_t i = 0; i < children_w_.size(); ++i)
        children_w_[i]->setColor(color);
}

namespace {

enum class SearchKind { Name, Group, NameOrGroup };

bool searchMatches(const GUIWidget& w, const std::string& name, SearchKind kind)
{
    switch (kind) {
    case SearchKind::Name: return w.getName() == name;
    case SearchKind::Group: return w.getGroups().count(name) != 0;
    case SearchKind::NameOrGroup: return w.getName() == name || w.getGroups().count(name) != 0;
    }
    return false;
}

GUIWidgetPtr searchChildren(GUIFrame& frame, const std::string& name, bool recursive, bool visibleOnly,
                            SearchKind kind)
{
    if (name.empty())
        return nullptr;
    if (visibleOnly && (!frame.isVisible() || frame.isHidden()))
        return nullptr;
    const std::vector<GUIWidgetPtr> children = frame.getChildren();
    const bool backwards = frame.hasFlag(WidgetFlag::SearchBackwards);
    for (size_t k = 0; k < children.size(); ++k) {
        const GUIWidgetPtr& c = children[backwards ? children.size() - 1 - k : k];
        if (visibleOnly && (!c->isVisible() || c->isHidden()))
            continue;
        if (searchMatches(*c, name, kind))
            return c;
        if (recursive) {
            GUIWidgetPtr r;
            switch (kind) {
            case SearchKind::Name: r = c->findWidgetByName(name, true, visibleOnly); break;
            case SearchKind::Group: r = c->findWidgetByGroup(name, true, visibleOnly); break;
            case SearchKind::NameOrGroup: r = c->findWidgetByNameOrGroup(name, true, visibleOnly); break;
            }
            if (r)
                return r;
        }
    }
    return nullptr;
}

} // namespace

GUIWidgetPtr GUIFrame::findWidgetByName(const std::string& name, bool recursive, bool visibleOnly)
{
    return searchChildren(*this, name, recursive, visibleOnly, SearchKind::Name);
}

GUIWidgetPtr GUIFrame::findWidgetByGroup(const std::string& name, bool recursive, bool visibleOnly)
{
    return searchChildren(*this, name, recursive, visibleOnly, SearchKind::Group);
}

GUIWidgetPtr GUIFrame::findWidgetByNameOrGroup(const std::string& name, bool recursive, bool visibleOnly)
{
    return searchChildren(*this, name, recursive, visibleOnly, SearchKind::NameOrGroup);
}

cocos2d::CCRectangle GUIFrame::getContentBounds(bool visibleOnly)
{
    int32_t minX = 0, minY = 0, maxX = width_ - 1, maxY = height_ - 1;
    for (auto& c : children_w_) {
        if (visibleOnly && !c->isVisible())
            continue;
        const cocos2d::CCRectangle b = c->getContentBounds(visibleOnly);
        const int32_t ox = int32_t(b.origin.x) + c->getLeft();
        const int32_t oy = int32_t(b.origin.y) + c->getBottom();
        minX = std::min(minX, ox);
        minY = std::min(minY, oy);
        maxX = std::max(maxX, int32_t(float(ox) + b.size.width - 1.0f));
        maxY = std::max(maxY, int32_t(float(oy) + b.size.height - 1.0f));
    }
    return cocos2d::CCRectangle(float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1));
}

void GUIFrame::setHovered(bool hovered)
{
    GUIWidget::setHovered(hovered);
    if (isHovered())
        return;
    const std::vector<GUIWidgetPtr> children = children_w_;
    for (auto& c : children) {
        if (c->isHovered())
            c->setHovered(false);
    }
}

// --- Input routing ------------------------------------------------------------------

std::vector<GUIWidgetPtr> GUIFrame::widgetNodesByZ()
{
    if (reorderNeeded_ && !locked_) {
        sortChildrenByZ();
        reorderNeeded_ = false;
    }
    std::vector<GUIWidgetPtr> out;
    out.reserve(children_.size());
    for (auto& n : children_) {
        if (auto w = std::dynamic_pointer_cast<GUIWidget>(n))
            out.push_back(std::move(w));
    }
    return out;
}

bool GUIFrame::outsideClip(const CCPoint& p)
{
    if (!clipHorizontal_ && !clipVertical_)
        return false;
    const CCPoint a = convertToWorldSpace(CCPoint(0.0f, 0.0f));
    const CCPoint b = convertToWorldSpace(CCPoint(float(width_), float(height_)));
    if (clipHorizontal_ && (p.x < std::min(a.x, b.x) || p.x > std::max(a.x, b.x)))
        return true;
    if (clipVertical_ && (p.y < std::min(a.y, b.y) || p.y > std::max(a.y, b.y)))
        return true;
    return false;
}

namespace {

bool frameTakesPart(const GUIWidget& w)
{
    return (w.getFlags() & 0x203u) == 0x202u && w.isVisible();
}

} // namespace

bool GUIFrame::onTouchBegan(const cocos2d::CCTouchSet& touches)
{
    if (!frameTakesPart(*this))
        return false;
    if (children_w_.empty())
        return GUIWidget::onTouchBegan(touches);
    if (touches.empty())
        return false;
    const cocos2d::CCTouch& touch = **touches.begin();
    const CCPoint p = touchToGL(touch);
    if (capturedChild_) {
        GUIWidgetPtr c = capturedChild_;
        c->onTouchBegan(touches);
    } else {
        if (outsideClip(p))
            return false;
        const std::vector<GUIWidgetPtr> nodes = widgetNodesByZ();
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            if ((*it)->onTouchBegan(touches)) {
                setCapturedChild(*it);
                break;
            }
        }
    }
    if (!capturedChild_)
        return GUIWidget::onTouchBegan(touches);
    setPressed(true);
    if (flags_ & (WidgetFlag::DraggableX | WidgetFlag::DraggableY)) {
        setFlag(WidgetFlag::DragRefused, !canDragAt(p));
        storeTouchStart(p);
    }
    if (hitTestPoint(p) && getActionTarget()) {
        dispatchAction(touch.doubleClick ? Evt::WidgetDoubleClick : Evt::WidgetPress,
                       pointerParam(p, touch.wheelAmount));
        if (hasFlag(WidgetFlag::HoldEnabled))
            holdTimer_ = 0.5f;
    }
    return true;
}

bool GUIFrame::onTouchMoved(const cocos2d::CCTouchSet& touches)
{
    if (!frameTakesPart(*this))
        return false;
    hideTooltip(true);
    if (!capturedChild_)
        return GUIWidget::onTouchMoved(touches);
    GUIWidgetPtr c = capturedChild_;
    if (c->onTouchMoved(touches))
        return true;
    const bool moved = GUIWidget::onTouchMoved(touches);
    if ((flags_ & (WidgetFlag::DraggableX | WidgetFlag::DraggableY)) && moved) {
        setCapturedChild(nullptr);
        return true;
    }
    return moved;
}

bool GUIFrame::onTouchEnded(const cocos2d::CCTouchSet& touches)
{
    if (!frameTakesPart(*this))
        return false;
    hideTooltip(true);
    if (capturedChild_) {
        GUIWidgetPtr c = capturedChild_;
        c->onTouchEnded(touches);
        // The child finished its touch itself; the capture just ends.
        capturedChild_.reset();
    }
    return GUIWidget::onTouchEnded(touches);
}

void GUIFrame::cancelTouch(bool keepHover)
{
    const std::vector<GUIWidgetPtr> children = children_w_;
    for (auto& c : children)
        c->cancelTouch(keepHover);
    setCapturedChild(nullptr);
    GUIWidget::cancelTouch(keepHover);
}

bool GUIFrame::onMouseMoved(const cocos2d::CCTouchPtr& touch)
{
    // A frame that does not take part (closed, while its close animation
    // still shows it, for one) takes no hover; one it had is cleared.
    if (!touch || !frameTakesPart(*this)) {
        if (isHovered())
            setHovered(false);
        return false;
    }
    if (!children_w_.empty()) {
        const CCPoint p = touchToGL(*touch);
        if (outsideClip(p)) {
            const std::vector<GUIWidgetPtr> children = children_w_;
            for (auto& c : children) {
                if (c->isHovered())
                    c->setHovered(false);
            }
            return false;
        }
        const std::vector<GUIWidgetPtr> nodes = widgetNodesByZ();
        bool taken = false;
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            if (taken) {
                if ((*it)->isHovered())
                    (*it)->setHovered(false);
            } else if ((*it)->onMouseMoved(touch)) {
                taken = true;
            }
        }
        if (taken) {
            if (!isHovered())
                setHovered(true);
            if (hitTestPoint(p))
                dispatchAction(Evt::WidgetMouseMove, pointerParam(p, touch->wheelAmount));
            return true;
        }
    }
    const bool hovered = GUIWidget::onMouseMoved(touch);
    return hovered || hasFlag(WidgetFlag::SeparateLayer);
}

bool GUIFrame::onMouseWheel(const cocos2d::CCTouchPtr& touch)
{
    if (!touch || !frameTakesPart(*this))
        return false;
    const std::vector<GUIWidgetPtr> children = children_w_;
    for (auto& c : children) {
        if (c->onMouseWheel(touch))
            return true;
    }
    if (!isTouchEnabled())
        return false;
    if (hasFlag(WidgetFlag::SeparateLayer))
        return true;
    if (isVisible() && !isHidden() && (flags_ & (WidgetFlag::WheelEnabled | WidgetFlag::DragInsideParent)) &&
        isHovered()) {
        dispatchAction(Evt::WidgetWheel, pointerParam(touch->position, touch->wheelAmount));
        return true;
    }
    return false;
}

bool GUIFrame::hitTest(const CCPoint& point)
{
    if (isVisible() && !isHidden() && !isTouchTransparent() && hitTestPoint(point))
        return true;
    if (outsideClip(point))
        return false;
    for (auto& c : children_w_) {
        if (c->hitTest(point))
            return true;
    }
    return false;
}

// --- Drawing ---------------------------------------------------------------------------

namespace guiframe_snapshot_detail {

// What the open and close animation shows of a frame, in the frame's own
// coordinates: its rectangle joined with those of its children (a window's
// title panel may stand out above it).
struct Rect {
    int32_t left, bottom, width, height;
};

Rect snapshotRect(const GUIFrame& frame)
{
    int32_t l = 0, b = 0, r = frame.getWidth(), t = frame.getHeight();
    for (const GUIWidgetPtr& child : frame.getChildren()) {
        if (!child || !child->isVisible() || child->getWidth() <= 0 || child->getHeight() <= 0)
            continue;
        l = std::min(l, child->getLeft());
        b = std::min(b, child->getBottom());
        r = std::max(r, child->getLeft() + child->getWidth());
        t = std::max(t, child->getBottom() + child->getHeight());
    }
    return {l, b, r - l, t - b};
}

} // namespace guiframe_snapshot_detail

void GUIFrame::visit()
{
    if (!isVisible() || (flags_ & (WidgetFlag::Hidden | WidgetFlag::NotDrawn)))
        return;
    if (animTime_ > 0.0f && snapshot_) {
        // The snapshot holds the frame alone, but the picture scales about
        // the centre of the main window, as a picture of the whole screen
        // would: its centre moves away from the screen's centre by the scale.
        const guiframe_snapshot_detail::Rect r = guiframe_snapshot_detail::snapshotRect(*this);
        const CCSize size = snapshot_->getSprite() ? snapshot_->getSprite()->getContentSize() : CCSize();
        const CCSize screen = mainWindowSize();
        const float pivotX = float(int32_t(screen.width) / 2);
        const float pivotY = float(int32_t(screen.height) / 2);
        const float centreX = float(getLeft() + r.left + int32_t(size.width) / 2);
        const float centreY = float(getBottom() + r.bottom + int32_t(size.height) / 2);
        const float scale = snapshot_->getScaleX();
        snapshot_->CCNode::setPosition(
            CCPoint(pivotX + (centreX - pivotX) * scale, pivotY + (centreY - pivotY) * scale));
        snapshot_->visit();
        return;
    }
    visitClipped();
}

void GUIFrame::plainVisit()
{
    GUIWidget::visit();
}

void GUIFrame::visitClipped()
{
    if (!clipHorizontal_ && !clipVertical_) {
        plainVisit();
        return;
    }
    cocos2d::pushMatrix();
    cocos2d::multMatrix(cocos2d::Mat4::translation(float(getLeft()), float(getBottom()), 0.0f));
    visitAttachedNodes();
    const CCPoint inner = convertToWorldSpace(CCPoint(float(paddingLeft_), float(paddingBottom_)));
    const CCSize screen = cocos2d::CCDirector::sharedDirector()->getWindowSize();
    const float x = clipHorizontal_ ? inner.x : 0.0f;
    const float w = clipHorizontal_ ? float(getInnerWidth()) : screen.width;
    const float y = clipVertical_ ? inner.y : 0.0f;
    const float h = clipVertical_ ? float(getInnerHeight()) : screen.height;
    pushScissor(x, y, w, h);
    visitChildren();
    popScissor();
    cocos2d::popMatrix();
}

// --- Open/close animation ------------------------------------------------------------

void GUIFrame::setAnimateOpenClose(bool animate)
{
    setFlag(WidgetFlag::AnimateOpenClose, animate);
}

void GUIFrame::renderSnapshot()
{
    if (width_ <= 0 || height_ <= 0)
        return;
    // A texture the size of what the animation shows of the frame, not of
    // the whole window: making and filling it stays cheap for small frames.
    const guiframe_snapshot_detail::Rect r = guiframe_snapshot_detail::snapshotRect(*this);
    if (!snapshot_) {
        auto rt = cocos2d::CCRenderTexture::create();
        if (!rt->initWithSize("GUIWidget", r.width, r.height, false))
            return;
        snapshot_ = rt;
    }
    snapshot_->begin();
    clearTransparentGrey();
    // The frame drawn from the corner of that rectangle.
    cocos2d::pushMatrix();
    cocos2d::multMatrix(cocos2d::Mat4::translation(float(-getLeft() - r.left), float(-getBottom() - r.bottom), 0.0f));
    plainVisit();
    cocos2d::popMatrix();
    snapshot_->end();
}

void GUIFrame::onOpen()
{
    GUIWidget::onOpen();
    if (!hasFlag(WidgetFlag::AnimateOpenClose))
        return;
    renderSnapshot();
    if (snapshot_) {
        animTime_ = kAnimSeconds;
        if (auto s = snapshot_->getSprite())
            s->setOpacity(0);
    }
}

void GUIFrame::onClose()
{
    const bool animate = hasFlag(WidgetFlag::AnimateOpenClose);
    if (animate) {
        renderSnapshot();
        if (snapshot_) {
            animTime_ = kAnimSeconds;
            if (auto s = snapshot_->getSprite())
                s->setOpacity(255);
        }
    }
    GUIWidget::onClose();
    if (animate && snapshot_)
        CCNode::setVisible(true);
}

void GUIFrame::updateAnimation(float dt)
{
    if (animTime_ < 0.0f || !snapshot_)
        return;
    animTime_ -= dt;
    if (animTime_ >= 0.0f) {
        float progress;
        if (isOpen()) {
            renderSnapshot();
            progress = (kAnimSeconds - animTime_) * 4.0f;
        } else {
            progress = animTime_ * 4.0f;
        }
        animateOpenClose(progress);
        return;
    }
    animateOpenClose(-1.0f);
    animTime_ = 0.0f;
    snapshot_.reset();
    if (!isOpen())
        CCNode::setVisible(false);
}

void GUIFrame::animateOpenClose(float p)
{
    if (p < 0.0f || !snapshot_)
        return;
    const float scale = p < 0.5f ? 0.9f + (1.1f - 0.9f) * 2.0f * p : 1.1f + (1.0f - 1.1f) * 2.0f * (p - 0.5f);
    snapshot_->setScale(scale);
    if (auto s = snapshot_->getSprite())
        s->setOpacity(uint8_t(std::clamp(int32_t(p * 255.0f), 0, 255)));
}

// --- Free functions --------------------------------------------------------------------

void openModule(const std::string& name, int32_t id)
{
    EventParams p;
    p["module"] = name;
    p["id"] = id;
    Model::instance()->queueEvent(Evt::OpenModule, p);
}

void openModuleWithData(const std::string& name, const EventParams& data)
{
    EventParams p = data;
    p["module"] = name;
    Model::instance()->queueEvent(Evt::OpenModule, p);
}

void closeModule(const std::string& name)
{
    EventParams p;
    p["module"] = name;
    Model::instance()->queueEvent(Evt::CloseModule, p);
}

void centerOnScreen(const GUIWidgetPtr& widget)
{
    if (!widget)
        return;
    const CCSize s = mainWindowSize();
    widget->setPosition(int32_t(s.width * 0.5f), int32_t(s.height * 0.5f), 3);
}

CCPoint convertToMainGuiSpace(cocos2d::CCNode* node, const CCPoint& point)
{
    if (!node)
        return point;
    const CCPoint world = node->convertToWorldSpace(point);
    if (auto gui = guiMainWindow())
        return gui->convertToNodeSpace(world);
    return world;
}

bool isWidgetOutsideRect(GUIWidget* widget, const cocos2d::CCRectangle& rect)
{
    if (!widget)
        return true;
    const CCPoint o = widget->convertToWorldSpace(CCPoint(0.0f, 0.0f));
    const float w = float(widget->getWidth()), h = float(widget->getHeight());
    return o.x + w < rect.origin.x || o.x > rect.origin.x + rect.size.width || o.y + h < rect.origin.y ||
           o.y > rect.origin.y + rect.size.height;
}

void renderWidgetToTexture(GUIWidget* widget, cocos2d::CCRenderTexture* texture, const cocos2d::CCRectangle& rect)
{
    if (!widget || !texture || rect.size.width <= 0.0f || rect.size.height <= 0.0f || !texture->getSprite())
        return;
    texture->begin();
    clearTransparentGrey();
    cocos2d::pushMatrix();
    cocos2d::multMatrix(cocos2d::Mat4::translation(-rect.origin.x, -rect.origin.y, 0.0f));
    widget->visitAttachedNodes();
    widget->visitChildren();
    cocos2d::popMatrix();
    texture->end();
}

void drawScreenBackdrop(float opacity)
{
    float w = 0.0f, h = 0.0f;
    if (auto gui = guiMainWindow()) {
        w = float(gui->getWidth());
        h = float(gui->getHeight());
    }
    cocos2d::matrixMode(cocos2d::kGLModelView);
    cocos2d::pushMatrix();
    cocos2d::loadIdentity();
    cocos2d::setBlendFunction(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    cocos2d::setDrawColor(0.0f, 0.0f, 0.0f, opacity);
    cocos2d::drawSolidRect(-1.0f, -1.0f, w + 2.0f, h + 2.0f);
    cocos2d::popMatrix();
}
