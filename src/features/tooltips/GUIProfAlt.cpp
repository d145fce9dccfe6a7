#include "features/tooltips/GUIProfAlt.h"

#include "core/Model.h"
#include "data/FarmPoint.h"
#include "data/World.h"
#include "engine/CCPoint.h"
#include "screens/main/MainGUI.h"
#include "screens/main/WindowShell.h"

#include <cmath>

std::shared_ptr<GUIProfAlt> GUIProfAlt::create()
{
    auto widget = std::make_shared<GUIProfAlt>();
    widget->init_construct();
    return widget;
}

GUIProfAlt::GUIProfAlt() : GUIWindow2("profAlt", 0, 0)
{
}

GUIProfAlt::~GUIProfAlt() { unsubscribe(); }

void GUIProfAlt::unsubscribe()
{
    if (!subscribed_)
        return;
    Model::instance()->removeListener(Evt::AreaFarmPointUpdated, this);
    Model::instance()->removeListener(Evt::FarmPointUpdated, this);
    subscribed_ = false;
}

void GUIProfAlt::onClose()
{
    GUIWindow2::onClose();
    unsubscribe();
}

bool GUIProfAlt::tryDirectAction() { return false; }

bool GUIProfAlt::updateContent()
{
    const auto& points = World::instance().getFarmPoints();
    return points.find(farmPointId_) != points.end();
}

namespace {
int32_t profAltTruncated(float value)
{
    if (!std::isfinite(value))
        return 0;
    if (value >= 2147483647.0f)
        return 2147483647;
    if (value <= -2147483648.0f)
        return -2147483647 - 1;
    return static_cast<int32_t>(value);
}
} // namespace

void GUIProfAlt::openForPoint(int32_t farmPointId, const cocos2d::CCPoint& screenPoint)
{
    const std::shared_ptr<MainGUI>& gui = World::instance().getMainGui();
    listMode_ = false;
    cocos2d::CCPoint point = gui ? gui->convertToNodeSpace(screenPoint) : screenPoint;
    setAutoHeight(true);
    awaitedSeq_ = -1;
    farmPointId_ = farmPointId;
    Model::instance()->addListener(Evt::AreaFarmPointUpdated, this);
    Model::instance()->addListener(Evt::FarmPointUpdated, this);
    subscribed_ = true;
    // The window grows from the point toward the middle of the screen.
    float cx = 0.0f;
    float cy = 0.0f;
    if (gui) {
        cx = static_cast<float>(gui->getPaddingLeft()) + static_cast<float>(gui->getInnerWidth()) * 0.5f;
        cy = static_cast<float>(gui->getPaddingBottom()) + static_cast<float>(gui->getInnerHeight()) * 0.5f;
    }
    const int32_t align = (point.x > cx ? WidgetAlign::Right : WidgetAlign::Left) |
                          (point.y < cy ? WidgetAlign::Bottom : WidgetAlign::Top);
    setPosition(profAltTruncated(point.x), profAltTruncated(point.y), align);
    if (updateContent() && !tryDirectAction())
        open();
}

void fillFarmPointsFrame(const GUIFramePtr& frame, const std::vector<int32_t>& ids)
{
    if (!frame)
        return;
    for (int32_t id : ids) {
        auto window = GUIProfAlt::create();
        window->setListMode(true);
        window->setFarmPointId(id);
        window->updateContent();
        frame->addWidget(window, 0, 0.0f);
    }
}

void fillProfAreaTooltip(GUIFrame& frame, const std::vector<int32_t>& ids)
{
    int32_t panels = 0;
    for (int32_t id : ids) {
        auto window = GUIProfAlt::create();
        window->setListMode(true);
        window->setFarmPointId(id);
        if (id == 0 || !window->updateContent())
            continue;
        frame.addWidget(window, frame.getChildCount(), 0.0f);
        ++panels;
    }
    frame.setAutoHeight(true);
    if (panels <= 2) {
        frame.setLayout(FrameLayout::Vertical, 0);
        frame.setAutoWidth(true);
    } else {
        frame.setWidth(WindowShell::scaled(panels <= 6 ? 1120.0f : 1680.0f));
        frame.setLayout(FrameLayout::Flow, 0);
    }
}
