#include "gui/windows/GUIPopup.h"

#include "app/GuiScale.h"
#include "core/Model.h"
#include "engine/CCIMEDispatcher.h"
#include "gui/core/Tileset.h"
#include "gui/widgets/GUISimpleGear.h"
#include "gui/widgets/GUISprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Gui {

Popup::Popup() = default;

Popup::~Popup()
{
    Model::instance()->removeListener(Evt::OpenWindow, this);
}

void Popup::init_construct()
{
    setRaiseOnSelect(true);
    setIgnoredByLayout(true);
    setTouchTransparent(false);
    setLayout(FrameLayout::Vertical, 0);
    arrowH_ = GUISprite::create("static/data/gui/map/back_teleport_arrow_right.png");
    arrowV_ = GUISprite::create("static/data/gui/map/back_teleport_arrow_up.png");
    for (const auto& arrow : {arrowH_, arrowV_}) {
        arrow->setHidden(true);
        arrow->setIgnoredByLayout(true);
        addWidget(arrow, -1, 0.0f);
    }
    setSize(0, 0);
    Model::instance()->addListener(Evt::OpenWindow, this);
}

void Popup::reset()
{
    if (onClose_) {
        auto callback = std::move(onClose_);
        onClose_ = nullptr;
        callback();
    }
    if (content_)
        removeWidget(content_, false);
    if (loadingFrame_)
        removeWidget(loadingFrame_, false);
    loadingFrame_.reset();
    for (const auto& arrow : {arrowH_, arrowV_}) {
        if (!arrow)
            continue;
        arrow->setHidden(true);
        arrow->setFlipX(false);
        arrow->setFlipY(false);
    }
    content_.reset();
    target_.reset();
    container_.reset();
    centreWidget_.reset();
    childPopup_.reset();
    left_ = bottom_ = right_ = top_ = centreX_ = centreY_ = 0;
    side_ = kind_ = 0;
    preferredSides_.clear();
    type_ = 0;
    pointAtCentre_ = false;
    touchSafe_.clear();
}

bool Popup::fitsOnSide(int32_t side, int32_t kind) const
{
    const GUIWidgetPtr container = container_.lock();
    if (!content_ || !container)
        return false;
    const int32_t bw = content_->getWidth(), bh = content_->getHeight();
    const int32_t cw = container->getWidth(), ch = container->getHeight();
    const int32_t ahw = arrowH_->getWidth(), ahh = arrowH_->getHeight();
    const int32_t avw = arrowV_->getWidth(), avh = arrowV_->getHeight();
    int64_t needed = 0, available = 0;
    bool condition = false;
    if (side == 1 || side == 2) {
        needed = int64_t(ahw) + bw;
        available = int64_t(side == 1 ? float(cw) - right_ : left_);
        const int64_t c = int64_t(centreY_);
        if (kind == 0)
            condition = bh / 2 < c && c < ch - bh / 2;
        else if (kind == 1)
            condition = c < ch - (bh - ahh / 2);
        else
            condition = bh - ahh / 2 < c;
    } else if (side == 3 || side == 4) {
        needed = int64_t(avh) + bh;
        available = int64_t(side == 3 ? float(ch) - top_ : bottom_);
        const int64_t c = int64_t(centreX_);
        if (kind == 0)
            condition = bw / 2 < c && c < cw - bw / 2;
        else if (kind == 1)
            condition = c < cw - (bw - avw / 2);
        else
            condition = bw - avw / 2 < c;
    }
    return condition && needed < available;
}

bool Popup::arrowOffset(const cocos2d::CCPoint& anchor, float& offset) const
{
    const GUIWidgetPtr container = container_.lock();
    if (!centreWidget_ || !container || !content_)
        return false;
    const cocos2d::CCPoint world = centreWidget_->convertToWorldSpace(
        cocos2d::CCPoint(float(centreWidget_->getWidth()) / 2.0f, float(centreWidget_->getHeight()) / 2.0f));
    const cocos2d::CCPoint c = container->convertToNodeSpace(world);
    const bool vertical = side_ == 1 || side_ == 2;
    const float position = vertical ? c.y : c.x;
    const float half = float((vertical ? content_->getHeight() : content_->getWidth()) / 2);
    const float extent = float(vertical ? container->getHeight() : container->getWidth());
    const float arrow = float(vertical ? arrowH_->getHeight() : arrowV_->getWidth());
    const float anchorAlong = vertical ? anchor.y : anchor.x;
    if (!(half < position && position < extent - half))
        return false;
    if (!(std::fabs(position - anchorAlong) < half - arrow))
        return false;
    offset = position - anchorAlong;
    return true;
}

void Popup::chooseSide()
{
    for (int32_t side : preferredSides_) {
        for (int32_t kind : {0, 1, 2}) {
            if (fitsOnSide(side, kind)) {
                side_ = side;
                kind_ = kind;
                return;
            }
        }
    }
    side_ = 0;
    kind_ = 0;
    static const std::pair<int32_t, int32_t> order[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 1}, {2, 1},
                                                         {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}};
    for (const auto& o : order) {
        if (fitsOnSide(o.first, o.second)) {
            side_ = o.first;
            kind_ = o.second;
            break;
        }
    }
    if (type_ == 13 && side_ == 2)
        kind_ = 1;
}

void Popup::setUp(const PopupDef& def, const GUIWidgetPtr& mainScreen)
{
    reset();
    type_ = def.type;
    content_ = def.content;
    if (content_)
        content_->setIgnoredByLayout(true);
    target_ = def.target;
    container_ = def.container ? def.container : mainScreen;
    pointAtCentre_ = def.pointAtCentre;
    centreWidget_ = def.centreWidget;
    preferredSides_ = def.preferredSides;
    onClose_ = def.onClose;
    touchSafe_ = def.touchSafeWidgets;
    const float s = getGuiScale();
    if (def.loading && !loadingFrame_) {
        loadingFrame_ = GUIFrame::create();
        loadingFrame_->init_construct();
        loadingFrame_->setAutoHeight(true);
        loadingFrame_->setAutoWidth(true);
        loadingFrame_->setLayout(FrameLayout::Vertical, 0);
        const int32_t pad = int32_t(12.0f * s);
        loadingFrame_->setPadding(pad, pad, pad, pad);
        if (auto bg = createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
            loadingFrame_->attachNode(bg);
        loadingFrame_->setIgnoredByLayout(true);
        loadingFrame_->addWidget(GUISimpleGear::create(), -1, 0.0f);
        addWidget(loadingFrame_, -1, 0.0f);
    }
    const GUIWidgetPtr container = container_.lock();
    if (target_ && container) {
        const cocos2d::CCPoint a = container->convertToNodeSpace(target_->convertToWorldSpace(cocos2d::CCPoint(0, 0)));
        const cocos2d::CCPoint b = container->convertToNodeSpace(target_->convertToWorldSpace(
            cocos2d::CCPoint(float(target_->getWidth()), float(target_->getHeight()))));
        left_ = std::min(a.x, b.x);
        right_ = std::max(a.x, b.x);
        bottom_ = std::min(a.y, b.y);
        top_ = std::max(a.y, b.y);
        centreX_ = (left_ + right_) * 0.5f;
        centreY_ = (bottom_ + top_) * 0.5f;
        if (pointAtCentre_) {
            left_ = right_ = centreX_;
            bottom_ = top_ = centreY_;
        }
    }
    if (content_ && container)
        chooseSide();
    place(mainScreen);
}

void Popup::place(const GUIWidgetPtr& mainScreen)
{
    const GUIWidgetPtr container = container_.lock();
    if (!container || !content_)
        return;
    // The 6·s overlap stays unrounded until the offset is placed.
    const float shift = 6.0f * getGuiScale();
    const int32_t ahw = arrowH_->getWidth(), ahh = arrowH_->getHeight();
    const int32_t avw = arrowV_->getWidth(), avh = arrowV_->getHeight();
    cocos2d::CCPoint anchor;
    std::shared_ptr<GUISprite> arrow;
    int32_t arrowAlign = 3, align = 3;
    float dx = 0.0f, dy = 0.0f;
    const int32_t along[3] = {0, -1, 1};
    switch (side_) {
    case 1:
        anchor = cocos2d::CCPoint(right_, centreY_);
        arrow = arrowH_;
        arrow->setFlipX(true);
        arrowAlign = 6;
        dx = float(ahw) - shift;
        dy = float(along[kind_] * ahh);
        align = kind_ == 0 ? 6 : kind_ == 1 ? 36 : 20;
        break;
    case 2:
        anchor = cocos2d::CCPoint(left_, centreY_);
        arrow = arrowH_;
        arrowAlign = 10;
        dx = shift - float(ahw);
        dy = float(along[kind_] * ahh);
        align = kind_ == 0 ? 10 : kind_ == 1 ? 40 : 24;
        break;
    case 3:
        anchor = cocos2d::CCPoint(centreX_, top_);
        arrow = arrowV_;
        arrow->setFlipY(true);
        arrowAlign = 33;
        dx = float(along[kind_] * avw);
        dy = float(avh) - shift;
        align = kind_ == 0 ? 33 : kind_ == 1 ? 36 : 40;
        break;
    case 4:
        anchor = cocos2d::CCPoint(centreX_, bottom_);
        arrow = arrowV_;
        arrowAlign = 17;
        dx = float(along[kind_] * avw);
        dy = shift - float(avh);
        align = kind_ == 0 ? 17 : kind_ == 1 ? 20 : 24;
        break;
    default:
        anchor = cocos2d::CCPoint(float(container->getWidth() / 2), float(container->getHeight() / 2));
        break;
    }
    float offset = 0.0f;
    if (side_ != 0 && centreWidget_ && arrowOffset(anchor, offset)) {
        if (side_ <= 2)
            dy += std::trunc(offset);
        else
            dx += std::trunc(offset);
        const int32_t centred[5] = {3, 6, 10, 33, 17};
        align = centred[side_];
    }
    const cocos2d::CCPoint onScreen =
        mainScreen ? mainScreen->convertToNodeSpace(container->convertToWorldSpace(anchor)) : anchor;
    setPosition(int32_t(onScreen.x), int32_t(onScreen.y), WidgetAlign::Left | WidgetAlign::Bottom);
    if (arrow) {
        arrow->setHidden(false);
        arrow->setPosition(0, 0, arrowAlign);
    }
    addWidget(content_, -1, 1.0f);
    content_->setPosition(int32_t(dx), int32_t(dy), align);
    if (loadingFrame_) {
        loadingFrame_->setPosition(int32_t(dx), int32_t(dy), align);
        loadingFrame_->setHidden(false);
    }
}

void Popup::removeLoadingFrame()
{
    if (!loadingFrame_)
        return;
    removeWidget(loadingFrame_, false);
    loadingFrame_.reset();
}

void Popup::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::OpenWindow && isOpen()) {
        bool closeIt = false;
        auto typeIt = params.find("type");
        if (typeIt != params.end()) {
            if (auto t = findAnyValue<PopupType>(params, "type"))
                closeIt = *t == 0 || *t == type_;
            else
                closeIt = true;
        } else if (auto types = findAnyValue<std::list<PopupType>>(params, "types")) {
            closeIt = std::find(types->begin(), types->end(), type_) != types->end();
        }
        if (closeIt)
            close();
    }
    GUIFrame::onEvent(code, sender, params);
}

void Popup::onClose()
{
    if (childPopup_)
        childPopup_->close();
    reset();
    GUIFrame::onClose();
}

} // namespace Gui

std::shared_ptr<GUIPopupManager> GUIPopupManager::create()
{
    auto manager = std::make_shared<GUIPopupManager>();
    manager->setSize(0, 0);
    manager->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
    manager->setStayOnTop(true);
    manager->init_construct();
    return manager;
}

bool GUIPopupManager::showPopup(const Gui::PopupDef& def, const GUIWidgetPtr& mainScreen)
{
    for (const auto& child : getChildren()) {
        auto popup = std::dynamic_pointer_cast<Gui::Popup>(child);
        if (popup && popup->isOpen() && popup->getTarget() == def.target && popup->getType() == def.type) {
            popup->close();
            return false;
        }
    }
    auto popup = std::make_shared<Gui::Popup>();
    popup->init_construct();

    std::shared_ptr<Gui::Popup> parentPopup;
    for (cocos2d::CCNode* node = def.target ? def.target->getParent() : nullptr; node; node = node->getParent()) {
        if (auto* p = dynamic_cast<Gui::Popup*>(node)) {
            parentPopup = std::static_pointer_cast<Gui::Popup>(p->selfPtr());
            break;
        }
    }
    const auto children = getChildren();
    if (parentPopup) {
        for (const auto& child : children) {
            if (child != parentPopup)
                removeWidget(child, false);
        }
        parentPopup->setChildPopup(popup);
        addWidget(popup, -1, parentPopup->getZOrder() + 1.0f);
    } else {
        for (const auto& child : children)
            removeWidget(child, false);
        addWidget(popup, -1, 1.0f);
    }
    popup->setUp(def, mainScreen);
    popup->open();
    if (def.hideKeyboard)
        cocos2d::CCIMEDispatcher::sharedDispatcher()->detachCurrentDelegate();
    if (auto* parent = getParentFrame())
        parent->bringChildToFront(selfPtr());
    return true;
}

bool GUIPopupManager::touchesPopup(const cocos2d::CCPoint& worldPoint)
{
    for (const auto& child : getChildren()) {
        auto popup = std::dynamic_pointer_cast<Gui::Popup>(child);
        if (!popup || !popup->isOpen())
            continue;
        if (popup->getContent() && popup->getContent()->hitTestPoint(worldPoint))
            return true;
        if (popup->getTarget() && popup->getTarget()->hitTestPoint(worldPoint))
            return true;
        for (const auto& safe : popup->getTouchSafeWidgets())
            if (safe && safe->hitTestPoint(worldPoint))
                return true;
    }
    return false;
}
