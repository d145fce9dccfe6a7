#include "location/GUIMainAreaFrame.h"

#include "location/GUIMainArea.h"

std::shared_ptr<GUIMainAreaFrame> GUIMainAreaFrame::create()
{
    auto widget = std::make_shared<GUIMainAreaFrame>();
    widget->init_construct();
    return widget;
}

GUIMainAreaFrame::GUIMainAreaFrame()
{
    area_ = GUIMainArea::create();
    area_->setIgnoredByLayout(true);
    addWidget(area_, 0, 0.0f);
}

GUIMainAreaFrame::~GUIMainAreaFrame() = default;

void GUIMainAreaFrame::placeArea()
{
    area_->updateZoomLimits();
    area_->setPosition(getWidth() / 2, getHeight() / 2, 3);
}

int32_t GUIMainAreaFrame::getAreaId(const GUIMainAreaFrame* frame) { return frame ? frame->location_.id() : 0; }
