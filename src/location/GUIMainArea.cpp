#include "location/GUIMainArea.h"

#include "app/GuiScale.h"
#include "engine/CCNode.h"
#include "gui/core/Tileset.h"
#include "location/AreaMap.h"
#include "media/Audio.h"

#include <cmath>

std::shared_ptr<GUIMainArea> GUIMainArea::create()
{
    auto area = std::make_shared<GUIMainArea>();
    area->init_construct();
    return area;
}

void GUIMainArea::resetMusic()
{
    musicTrack.clear();
    ambientTrack.clear();
}

void GUIMainArea::setMode(int32_t mode)
{
    mode_ = mode;
    if (mode != 2)
        return;
    resetMusic();
    stopMusic();
}

GUIMainArea::GUIMainArea() : GUIArea(AreaMap::create())
{
    setName("area");
    contentNode_ = cocos2d::CCNode::create();
    contentNode_->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.5f));
    addChild(contentNode_, 0.0f);
    contentFrame_ = GUIFrame::create();
    contentFrame_->init_construct();
    contentNode_->addChild(contentFrame_, 0.0f);
    contentFrame_->addChild(getAreaMap(), 5.0f);

    dragCatcher_ = GUIFrame::createWithSize(200, 200);
    dragCatcher_->setTouchTransparent(false);
    dragCatcher_->setDraggable(true);
    dragCatcher_->setVisible(false);
    dragCatcher_->setIgnoredByLayout(true);
    dragCatcher_->setActionTarget(this, 0);
    addWidget(dragCatcher_, 0, 1.0f);

    const float s = getGuiScale();
    outline_ = GUIWidget::create();
    outline_->attachNode(createNineSliceTileset(0, "static/data/gui/tilesets/arealinks/locFrame", 8));
    outline_->setPosition(int32_t(-8.0f * s), int32_t(-8.0f * s), 0x24);
    outline_->setVisible(false);
    contentNode_->addChild(outline_, 6.0f);

    setClipping(true, true);
    setDraggable(true);
    setWheelEnabled(true);
    setTouchTransparent(false);
    setActionTarget(this, 0);
    soundByEvt()[Evt::WidgetClick] = "";
}

GUIMainArea::~GUIMainArea() = default;

void GUIMainArea::updateZoomLimits()
{
    if (!contentNode_)
        return;
    maxZoom_ = 1.5f;
    minZoom_ = 0.75f;
    const float contentWidth = contentNode_->getContentSize().width;
    if (getParent() && contentWidth > 0.0f) {
        const float k = getParent()->getContentSize().width / contentWidth;
        if (std::isfinite(k)) {
            maxZoom_ = 1.5f * k;
            minZoom_ = 0.75f * k;
        }
    }
    if (zoom_ < minZoom_ || zoom_ > maxZoom_)
        zoom_ = (maxZoom_ + minZoom_) / 2.0f;
}
